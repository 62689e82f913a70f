/*
 * Checks the progress picture names and loading, the lesson counters and clock, and the once-only
 * reporting of failures. The counter test presses real buttons on a small window, so the bindings
 * made by LessonWindow are exercised too. Fixture files, a set clock and a recorder for error
 * boxes stand in for the pupil's surroundings.
 */
#include "common/lesson_flow.h"

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "testing/testing.h"

namespace {

TEST(ProgressPicture, SeriesNamesCountDownToThePlainOne) {
  struct Case {
    std::string folder, series;
    int steps, right;
    std::string file;
  };
  // The number in brackets is steps less right answers: 10 - 1 gives (9), and 10 - 10 gives the
  // plain name. Counts of 0 and 11 lie outside the series and give no file.
  const Case cases[] = {
      {"NDD\\", "01", 10, 0, ""},
      {"NDD\\", "01", 10, 1, "NDD\\01(9).bmp"},
      {"NDD\\", "05", 10, 9, "NDD\\05(1).bmp"},
      {"NDD\\", "05", 10, 10, "NDD\\05.bmp"},
      {"NDD\\", "05", 10, 11, ""},
      {"dd\\", "s01", 5, 1, "dd\\s01(4).bmp"},
      {"dd\\", "s02", 5, 5, "dd\\s02.bmp"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ProgressPictureFile(c.folder, c.series, c.steps, c.right), c.file) << c.right;
}

TEST(ProgressPicture, KeepsThePictureWhenNothingOrNothingValidIsLoaded) {
  FixtureFolder folder;
  folder.Write("NDD/01(9).bmp", FixtureBitmap());
  folder.Write("NDD/01(8).bmp", "no bitmap at all");
  TForm window(FormSpec{.Number = 91, .Controls = {ImageAt(1, 0, 0, 100, 100)}});
  ProgressPicture(window.Image(1), "NDD\\", "01", 10, 0);
  EXPECT_FALSE(window.Image(1).HasPicture());
  ProgressPicture(window.Image(1), "NDD\\", "01", 10, 1);
  EXPECT_EQ(window.Image(1).PictureFile(), "NDD\\01(9).bmp");
  // Two different failures: 2 right answers lead to 01(8).bmp, which exists but holds no bitmap,
  // and 3 lead to 01(7).bmp, which was not written.
  EXPECT_THROW(ProgressPicture(window.Image(1), "NDD\\", "01", 10, 2), EPlatformError);
  EXPECT_THROW(ProgressPicture(window.Image(1), "NDD\\", "01", 10, 3), EPlatformError);
  // Neither failed load may disturb the picture loaded before it.
  EXPECT_EQ(window.Image(1).PictureFile(), "NDD\\01(9).bmp");
}

// A trainer of one box whose answer is right when it reads "r": enough to see what the
// engine counts.
class CountingWindow : public LessonWindow {
 public:
  // Button 1 is the return button by the spec's default. The labels and image for the end of a
  // lesson are not set, so a test with this window has to stop before the last task is checked.
  explicit CountingWindow(TaskCount counted)
      : LessonWindow(FormSpec{.Number = 93,
                              .Controls = {ButtonAt(1, 0, 0, 80, 30, Times(24), "Button1"),
                                           ButtonAt(2, 100, 0, 80, 30, Times(24), "Button2"),
                                           ButtonAt(3, 200, 0, 80, 30, Times(24), "Button3"),
                                           ButtonAt(4, 300, 0, 20, 20, DefaultFont(), "Button4"),
                                           LabelAt(1, 0, 40, Times(24), ""),
                                           EditAt(1, 0, 80, 80, 35, Times(24)),
                                           ImageAt(1, 0, 120, 100, 100)}},
                     LessonSpec{.CheckButton = 2,
                                .ContinueButton = 3,
                                .DumpButton = 4,
                                .TaskCounted = counted,
                                .VerdictLabel = 1,
                                .ProgressImage = 1}) {}
  // Trainer() gives only const access, while starting a lesson or its clock changes the trainer.
  LessonTrainer& Engine() { return trainer_; }

 private:
  std::optional<JudgedAnswer> Judge() override {
    // Boxes and corrections stay empty, so nothing is locked, and a wrong answer adds 1 by the
    // default count per answer.
    return JudgedAnswer{.Right = Edit(1).Text() == "r"};
  }
  void PoseNext() override {}
};

TEST(LessonTrainer, StartingALessonTakesItsPlanCountsFromNothingAndStartsTheClockUnlessItRuns) {
  // Both ways of counting must reach the same totals after the same presses; only the value right
  // after the start differs.
  for (TaskCount counted : {TaskCount::AtPosing, TaskCount::AtCheck}) {
    SCOPED_TRACE(counted == TaskCount::AtPosing ? "at posing" : "at check");
    const int firstTask = counted == TaskCount::AtPosing ? 1 : 0;
    ClockScope clock(kMorning);
    ErrorBoxRecorder boxes;  // the progress pictures are missing
    CountingWindow w(counted);
    // Moves the time on after the window is built, so a stamp taken at construction would not
    // match the one expected below.
    clock.AdvanceSeconds(5);
    // A lesson whose time starts with it stamps the clock as it starts.
    w.Engine().StartLesson({.Series = "01", .Tasks = 3});
    EXPECT_EQ(w.Trainer().Clock().Timing().PendingResultLine,
              "дата 14.12.2026 час початку 9:05:12 помилок ");
    // The start reading is in seconds since midnight: 32400 + 300 + 12 = 32712.
    EXPECT_EQ(w.Trainer().Clock().Timing().StartReading, 9 * 3600 + 5 * 60 + 12);
    EXPECT_EQ(w.Trainer().Task(), firstTask);
    Press(w.Button(2));  // wrong: nothing typed
    Press(w.Button(3));
    Type(w.Edit(1), "r");
    Press(w.Button(2));
    // At posing the count goes from 1 to 2 on Continue; at check it goes from 0 to 1 and 2 on the
    // two checks.
    EXPECT_EQ(w.Trainer().Task(), 2);
    EXPECT_EQ(w.Trainer().Right(), 1);
    EXPECT_EQ(w.Trainer().Errors(), 1);

    // A lesson whose time already runs, from a mode chosen before it, leaves the clock.
    clock.AdvanceSeconds(5);
    w.Engine().StartClock();
    const TimingState started = w.Trainer().Clock().Timing();
    // Without this gap, a clock wrongly started again by StartLesson would show the same stamp and
    // go unnoticed.
    clock.AdvanceSeconds(5);
    w.Engine().StartLesson({.Series = "02", .Tasks = 3, .ClockAlreadyRuns = true});
    EXPECT_EQ(w.Trainer().CurrentPlan().Series, "02");
    EXPECT_EQ(w.Trainer().Task(), firstTask);
    EXPECT_EQ(w.Trainer().Right(), 0);
    EXPECT_EQ(w.Trainer().Errors(), 0);
    EXPECT_EQ(w.Trainer().Clock().Timing().PendingResultLine, started.PendingResultLine);
    EXPECT_EQ(w.Trainer().Clock().Timing().StartReading, started.StartReading);
  }
}

TEST(ReportedFailures, EachFailingFileIsShownOnceAndTheCallerGoesOn) {
  FixtureFolder folder;
  folder.Write("Vorl/m1.bmp", FixtureBitmap());
  folder.Write("Vorl/m11.bmp", "no bitmap");
  folder.Write("Vorl/m22.bmp", "no bitmap either");
  ErrorBoxRecorder boxes;
  TForm window(FormSpec{.Number = 91, .Controls = {ImageAt(1, 0, 0, 100, 100)}});
  ReportedFailures reported;
  int steps = 0;
  for (int tick = 0; tick < 3; ++tick) {
    // Two of these files are missing, two hold no bitmap, and the good one stands between them, so
    // it is tried after failures and followed by more.
    for (const char* file :
         {"Vorl\\m222.bmp", "Vorl\\m11.bmp", "Vorl\\m1.bmp", "Vorl\\m22.bmp", "Vorl\\m1vis2.bmp"}) {
      reported.ReportOnceAndGoOn(file, [&] { window.Image(1).LoadFromFile(file); });
      ++steps;
    }
  }
  // Three ticks of five files: the count reaches 15 only if every failure returns to the loop.
  EXPECT_EQ(steps, 15);
  // Four files fail in each of three ticks, twelve failures in all, yet each file is shown once.
  ASSERT_EQ(boxes.Messages().size(), 4u);
  EXPECT_NE(boxes.Messages()[0].find("Vorl/m222.bmp"), std::string::npos);
  EXPECT_EQ(boxes.Messages()[1], "Bitmap image is not valid.");  // names no file, still shown
  EXPECT_EQ(boxes.Messages()[2], "Bitmap image is not valid.");  // for the second file too
  EXPECT_NE(boxes.Messages()[3].find("Vorl/m1vis2.bmp"), std::string::npos);
  // The good file is the only one that loads, and the failures after it leave its picture in
  // place.
  EXPECT_EQ(window.Image(1).PictureFile(), "Vorl\\m1.bmp");
  // A fault of the program's own is no missing file: it is not swallowed.
  EXPECT_THROW(reported.ReportOnceAndGoOn("x", [] { throw std::logic_error("fault"); }),
               std::logic_error);
}

}  // namespace
