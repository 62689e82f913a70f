/*
 * Checks the path of a result line: the stamp that begins it, the clock readings and elapsed
 * seconds, and the append that completes it in the log. A fixed clock makes the times exact, and a
 * fixture folder lets the log be compared byte by byte or be absent.
 */
#include "common/timing.h"

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "testing/testing.h"

namespace {

TEST(ClockSecondsOfText, BothTimeForms) {
  // The second character picks the form. "x:1y:zz" has a colon there, so its parts are "x", "1y"
  // and "zz", read as 0, 1 and 0, which makes 60. The empty text takes the two-digit form and each
  // part reads 0.
  const std::pair<std::string, int> cases[] = {
      {"9:05:07", 9 * 3600 + 5 * 60 + 7},
      {"09:05:07", 9 * 3600 + 5 * 60 + 7},
      {"14:05:07", 14 * 3600 + 5 * 60 + 7},
      {"0:00:00", 0},
      {"23:59:59", 86399},
      {"0:00:20", 20},
      {"", 0},
      {"x:1y:zz", 60},
  };
  for (const auto& [text, seconds] : cases) EXPECT_EQ(ClockSecondsOfText(text), seconds) << text;
}

TEST(ElapsedSeconds, PastMidnightAndTheSameSecond) {
  struct Case {
    int start, end, elapsed;
  };
  const Case cases[] = {
      {100, 412, 312},   {23 * 3600 + 59 * 60 + 50, 20, 30},  // 23:59:50 to 0:00:20
      {500, 500, 86400},  // the same clock second counts a whole day
      {0, 86399, 86399}, {86399, 0, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(ElapsedSeconds(c.start, c.end), c.elapsed);
}

TEST(StampStartTime, BeginsTheLineAndClockSecondsKeepsIt) {
  ClockScope clock(TestMoment(9, 5, 7));
  TimingState state;
  // Shows that the stamp replaces the pending line instead of adding to it.
  state.PendingResultLine = "left over";
  StampStartTime(state);
  EXPECT_EQ(state.DateText, "14.12.2026");
  EXPECT_EQ(state.TimeText, "9:05:07");
  EXPECT_EQ(state.PendingResultLine, "дата 14.12.2026 час початку 9:05:07 помилок ");

  // 312 seconds are 5:12, which moves 9:05:07 to 9:10:19.
  clock.AdvanceSeconds(312);
  EXPECT_EQ(ClockSeconds(state), 9 * 3600 + 10 * 60 + 19);
  EXPECT_EQ(state.Clock, 9 * 3600 + 10 * 60 + 19);
  EXPECT_EQ(state.TimeText, "9:10:19");
  EXPECT_EQ(state.PendingResultLine, "дата 14.12.2026 час початку 9:05:07 помилок ");

  // A line without an errors field ends the stamp with one blank.
  StampStartTime(state, " ");
  EXPECT_EQ(state.PendingResultLine, "дата 14.12.2026 час початку 9:10:19 ");
}

TEST(StatisticsLog, AppendsOneLineInWindows1251WithCrLf) {
  FixtureFolder folder;
  folder.Write("NDD/stat.txt", "old\r\n");
  TimingState state;
  state.PendingResultLine = "рівень ";
  AppendCompletedLine(state, "NDD\\stat.txt", "1");
  // The completion is added to the pending line in place, so without this reset the second record
  // would begin with the first one's text.
  state.PendingResultLine = "";
  AppendCompletedLine(state, "ndd/STAT.txt", "c");
  EXPECT_EQ(folder.Read("NDD/stat.txt"), "old\r\n" + Utf8ToCp1251("рівень 1") + "\r\nc\r\n");
}

TEST(StatisticsLog, NeverCreatesTheLog) {
  FixtureFolder folder;
  folder.Write("NDD/other.txt", "");
  try {
    TimingState state;
    AppendCompletedLine(state, "NDD\\stat.txt", "line");
    ADD_FAILURE() << "appended to a log that does not exist";
  } catch (const EPlatformError& error) {
    EXPECT_STREQ(error.what(), "File not found");
  }
  EXPECT_FALSE(folder.Exists("NDD/stat.txt"));
  TimingState state;
  // Here the folder is missing as well, and the failed append must not create it either.
  EXPECT_THROW(AppendCompletedLine(state, "deli\\stat.txt", "line"), EPlatformError);
  EXPECT_FALSE(folder.Exists("deli"));
}

TEST(StatisticsLog, LessonLineIsCompletedOnlyOnceTheLogIsOpen) {
  FixtureFolder folder;
  ClockScope clock(TestMoment(9, 5, 7));
  TimingState state;
  StampStartTime(state);
  const std::string stamped = state.PendingResultLine;
  EXPECT_THROW(AppendCompletedLine(state, "NDD\\stat.txt", "2 час виконання 312 c  рівень 1"),
               EPlatformError);
  EXPECT_EQ(state.PendingResultLine, stamped);

  folder.Write("NDD/stat.txt", "");
  // The same state is used again after the failure. Had the first call added its completion before
  // opening the log, the text would now stand in the line twice.
  AppendCompletedLine(state, "NDD\\stat.txt", "2 час виконання 312 c  рівень 1");
  EXPECT_EQ(folder.Read("NDD/stat.txt"),
            Utf8ToCp1251("дата 14.12.2026 час початку 9:05:07 помилок 2 час виконання 312 c "
                         " рівень 1") +
                "\r\n");
}

}  // namespace
