/*
 * Checks the parts of the task sheet code that need no window: finding the range from the ticks,
 * reading sheets, reporting one that cannot be opened, and the fixed texts. Sheets come from a
 * fixture folder, and error boxes are recorded so their messages can be compared.
 */
#include "common/task_sheet.h"

#include <gtest/gtest.h>

#include "testing/sheets.h"
#include "testing/testing.h"

TEST(TaskRange, TheFirstTwoTicksBoundTheRun) {
  struct Case {
    std::vector<int> clicks;
    int first, last;
  } cases[] = {
      {{3, 7}, 3, 7}, {{7, 3}, 3, 7},    {{2, 5, 9}, 2, 5}, {{12}, 12, 0},        {{}, 0, 0},
      {{4, 4}, 0, 0}, {{4, 4, 6}, 6, 0}, {{1, 15}, 1, 15},  {{9, 2, 5, 2}, 5, 9},
  };
  for (const Case& c : cases) {
    TaskRangeFlags flags(15);
    // Each click toggles, so a repeated box cancels itself: {4, 4} leaves no tick, and {9, 2, 5,
    // 2} leaves 5 and 9.
    for (int box : c.clicks) flags.Toggle(box);
    for (int box : c.clicks) EXPECT_TRUE(flags.Value(box) == 0 || flags.Value(box) == box);
    const TaskRange range = ScanTaskRange(flags);
    EXPECT_EQ(range.First, c.first) << c.clicks.size();
    EXPECT_EQ(range.Last, c.last) << c.clicks.size();
  }
  EXPECT_LE((TaskRange{12, 0}.Count()), 0);
  EXPECT_EQ((TaskRange{3, 7}.Count()), 5);
}

TEST(TaskSheetReading, AFixedCountOfWholeLinesIsRead) {
  FixtureFolder folder;
  WriteSheet(folder, "n5/t1v1.txt", {"  Перший рядок ", "", "84"});
  EXPECT_EQ(ReadTaskSheet("n5\\t1v1.txt", 3),
            (std::vector<std::string>{"  Перший рядок ", "", "84"}));
  // Lines past the end read empty; lines after the count are not read.
  EXPECT_EQ(ReadTaskSheet("n5\\t1v1.txt", 5),
            (std::vector<std::string>{"  Перший рядок ", "", "84", "", ""}));
  // The same sheet is found with forward slashes and capitals, so names need not match the disk's
  // case.
  EXPECT_EQ(ReadTaskSheet("N5/T1V1.TXT", 1), (std::vector<std::string>{"  Перший рядок "}));
}

TEST(TaskSheetReading, ASheetThatCannotBeOpenedIsReportedByName) {
  FixtureFolder folder;
  // Only n5 exists, so the two loads fail differently: a missing file in a present folder, then a
  // missing folder.
  folder.MakeFolder("n5");
  ErrorBoxRecorder boxes;
  std::vector<std::string> lines = {"kept"};
  EXPECT_FALSE(LoadTaskSheet("n5\\t2v1.txt", 3, lines));
  EXPECT_FALSE(LoadTaskSheet("n9\\t2v1.txt", 3, lines));
  EXPECT_EQ(lines, std::vector<std::string>{"kept"});
  EXPECT_EQ(boxes.Messages(), (std::vector<std::string>{"n5\\t2v1.txt: File not found.",
                                                        "n9\\t2v1.txt: Invalid filename."}));
}

TEST(TaskSheetTexts, SummaryAndTwoAnswers) {
  EXPECT_EQ(TaskSummary(5, 3), "Відповідей-5 Правильних-3");
  EXPECT_EQ(TwoAnswersText("12", "20"), "12   20");
}
