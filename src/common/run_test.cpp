/*
 * Checks how a run ends: the text that completes its result line, the name of the grade picture,
 * and how far EndRun gets when a file is missing. The end tests run a real RunClock under a fixed
 * clock and over a fixture folder, so elapsed seconds and log bytes can be compared exactly.
 * EndWindow supplies the labels and the image EndRun fills, and the assertions read those same
 * controls to see which steps were reached.
 */
#include "common/run.h"

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "testing/testing.h"

namespace {

TEST(RunResultCompletion, LatinCAndTwoBlanksBeforeTheLevel) {
  EXPECT_EQ(RunResultCompletion(2, 312, LevelTail("1")), "2 час виконання 312 c  рівень 1");
  EXPECT_EQ(RunResultCompletion(10, 86400, LevelTail("5")), "10 час виконання 86400 c  рівень 5");
}

TEST(GradePictureFile, NamesTheGrade) {
  EXPECT_EQ(GradePictureFile("NDD\\", 10), "NDD\\ocenka10.bmp");
  EXPECT_EQ(GradePictureFile("DD\\", 0, "s"), "DD\\ocenka0s.bmp");
}

class EndWindow : public TForm {
 public:
  EndWindow()
      : TForm(
            FormSpec{.Number = 92,
                     .Controls = {LabelAt(1, 0, 0, Times(24), ""), LabelAt(2, 0, 40, Times(24), ""),
                                  ImageAt(1, 0, 80, 100, 20)}}) {}
  RunEnd End(RunEnd::GradeOrder order, int errors = 0) {
    return RunEnd{.Congratulation = Label(1),
                  .GradeImage = Image(1),
                  .GradeFile = "NDD\\ocenka9.bmp",
                  .TimeLabel = Label(2),
                  .LogPath = "NDD\\stat.txt",
                  .Errors = errors,
                  .Tail = LevelTail("3"),
                  .Order = order};
  }
};

TEST(RunEnd, AMissingGradePictureDoesNotCostTheResultLine) {
  FixtureFolder folder;
  // The log has to exist beforehand, since appending never creates it; left empty, it must
  // afterwards hold just the one result line.
  folder.Write("NDD/stat.txt", "");
  ErrorBoxRecorder boxes;
  ClockScope clock(TestMoment(23, 59, 50));
  EndWindow window;
  RunClock run;
  run.Start();
  // Crosses midnight: 0:00:20 is 20 and 23:59:50 is 86390, so the run lasts 20 - 86390 + 86400 =
  // 30 seconds.
  clock.Set(TestMoment(0, 0, 20));
  EndRun(run, window.End(RunEnd::GradeOrder::BeforeClock, 1));
  ASSERT_EQ(boxes.Messages().size(), 1u);
  EXPECT_NE(boxes.Messages()[0].find("ocenka9.bmp"), std::string::npos);
  EXPECT_EQ(window.Label(1).Caption(), "Поздоровляю!");
  EXPECT_EQ(window.Label(2).Caption(), "Час 30 c");
  EXPECT_EQ(run.Seconds(), 30);
  EXPECT_EQ(folder.Read("NDD/stat.txt"),
            Utf8ToCp1251("дата 14.12.2026 час початку 23:59:50 помилок 1 час виконання 30 c  "
                         "рівень 3\r\n"));
}

TEST(RunEnd, AMissingLogStopsBeforeTheTimeAndALastGrade) {
  FixtureFolder folder;
  folder.Write("NDD/ocenka9.bmp", FixtureBitmap());
  ClockScope clock(TestMoment(9, 5, 7));
  for (auto order : {RunEnd::GradeOrder::BeforeClock, RunEnd::GradeOrder::Last}) {
    EndWindow window;
    RunClock run;
    run.Start();
    try {
      EndRun(run, window.End(order));
      ADD_FAILURE() << "the end block went on without its log";
    } catch (const EPlatformError& error) {
      EXPECT_STREQ(error.what(), "File not found");
    }
    EXPECT_EQ(window.Label(1).Caption(), "Поздоровляю!");
    EXPECT_EQ(window.Label(2).Caption(), "");
    // The missing log throws between the two grade positions, so the picture is loaded only when
    // the grade comes before the clock.
    EXPECT_EQ(window.Image(1).HasPicture(), order == RunEnd::GradeOrder::BeforeClock);
    // The same second at the end as at the start counts a whole day.
    EXPECT_EQ(run.Seconds(), 86400);
    EXPECT_EQ(run.Timing().PendingResultLine, "дата 14.12.2026 час початку 9:05:07 помилок ");
    EXPECT_FALSE(folder.Exists("NDD/stat.txt"));
  }
}

}  // namespace
