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

TEST(LessonResultCompletion, LatinCAndTwoBlanksBeforeTheLevel) {
  EXPECT_EQ(LessonResultCompletion(2, 312, LevelTail("1")), "2 час виконання 312 c  рівень 1");
  EXPECT_EQ(LessonResultCompletion(10, 86400, LevelTail("5")),
            "10 час виконання 86400 c  рівень 5");
}

TEST(GradePictureFile, NamesTheGrade) {
  EXPECT_EQ(GradePictureFile("NDD\\", 10), "NDD\\ocenka10.bmp");
  EXPECT_EQ(GradePictureFile("DD\\", 0, "s"), "DD\\ocenka0s.bmp");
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
  EXPECT_THROW(ProgressPicture(window.Image(1), "NDD\\", "01", 10, 2), EPlatformError);
  EXPECT_THROW(ProgressPicture(window.Image(1), "NDD\\", "01", 10, 3), EPlatformError);
  EXPECT_EQ(window.Image(1).PictureFile(), "NDD\\01(9).bmp");
}

class EndWindow : public TForm {
 public:
  EndWindow()
      : TForm(
            FormSpec{.Number = 92,
                     .Controls = {LabelAt(1, 0, 0, Times(24), ""), LabelAt(2, 0, 40, Times(24), ""),
                                  ImageAt(1, 0, 80, 100, 20)}}) {}
  LessonEnd End(LessonEnd::GradeOrder order) {
    return LessonEnd{.Congratulation = Label(1),
                     .GradeImage = Image(1),
                     .GradeFile = "NDD\\ocenka9.bmp",
                     .TimeLabel = Label(2),
                     .LogPath = "NDD\\stat.txt",
                     .Tail = LevelTail("3"),
                     .Order = order};
  }
};

TEST(LessonEnd, AMissingGradePictureDoesNotCostTheResultLine) {
  FixtureFolder folder;
  folder.Write("NDD/stat.txt", "");
  ErrorBoxRecorder boxes;
  ClockScope clock(TestMoment(23, 59, 50));
  EndWindow window;
  LessonFlow flow;
  flow.StartClock();
  flow.Errors = 1;
  clock.Set(TestMoment(0, 0, 20));
  RunLessonEnd(flow, window.End(LessonEnd::GradeOrder::BeforeClock));
  ASSERT_EQ(boxes.Messages().size(), 1u);
  EXPECT_NE(boxes.Messages()[0].find("ocenka9.bmp"), std::string::npos);
  EXPECT_EQ(window.Label(1).Caption(), "Поздоровляю!");
  EXPECT_EQ(window.Label(2).Caption(), "Час 30 c");
  EXPECT_EQ(folder.Read("NDD/stat.txt"),
            Utf8ToCp1251("дата 14.12.2026 час початку 23:59:50 помилок 1 час виконання 30 c  "
                         "рівень 3\r\n"));
}

TEST(LessonEnd, AMissingLogStopsBeforeTheTimeAndALastGrade) {
  FixtureFolder folder;
  folder.Write("NDD/ocenka9.bmp", FixtureBitmap());
  ClockScope clock(TestMoment(9, 5, 7));
  for (auto order : {LessonEnd::GradeOrder::BeforeClock, LessonEnd::GradeOrder::Last}) {
    EndWindow window;
    LessonFlow flow;
    flow.StartClock();
    try {
      RunLessonEnd(flow, window.End(order));
      ADD_FAILURE() << "the end block went on without its log";
    } catch (const EPlatformError& error) {
      EXPECT_STREQ(error.what(), "File not found");
    }
    EXPECT_EQ(window.Label(1).Caption(), "Поздоровляю!");
    EXPECT_EQ(window.Label(2).Caption(), "");
    EXPECT_EQ(window.Image(1).HasPicture(), order == LessonEnd::GradeOrder::BeforeClock);
    // The same second at the end as at the start counts a whole day.
    EXPECT_EQ(flow.Seconds, 86400);
    EXPECT_FALSE(folder.Exists("NDD/stat.txt"));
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
    for (const char* file :
         {"Vorl\\m222.bmp", "Vorl\\m11.bmp", "Vorl\\m1.bmp", "Vorl\\m22.bmp", "Vorl\\m1vis2.bmp"}) {
      reported.ReportOnceAndGoOn(file, [&] { window.Image(1).LoadFromFile(file); });
      ++steps;
    }
  }
  EXPECT_EQ(steps, 15);
  ASSERT_EQ(boxes.Messages().size(), 4u);
  EXPECT_NE(boxes.Messages()[0].find("Vorl/m222.bmp"), std::string::npos);
  EXPECT_EQ(boxes.Messages()[1], "Bitmap image is not valid.");  // names no file, still shown
  EXPECT_EQ(boxes.Messages()[2], "Bitmap image is not valid.");  // for the second file too
  EXPECT_NE(boxes.Messages()[3].find("Vorl/m1vis2.bmp"), std::string::npos);
  EXPECT_EQ(window.Image(1).PictureFile(), "Vorl\\m1.bmp");
  // A fault of the program's own is no missing file: it is not swallowed.
  EXPECT_THROW(reported.ReportOnceAndGoOn("x", [] { throw std::logic_error("fault"); }),
               std::logic_error);
}

}  // namespace
