/*
 * Drives TForm16 through whole runs and checks layout, verdicts, corrections and summaries.
 * ShapeOf restates which sheet lines are answers, apart from the functions in sr2.cpp, and has to
 * follow any change of the sheet format. WorkTwo wraps one window and plays a run: Begin chooses a
 * variant, ticks boxes and starts, then Check and Next follow for each task. The first test uses
 * the laid assets, and those on ticks, verdicts and missing sheets use tagged lines from
 * WriteTaggedSheets.
 */
#include "works/sr2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/sheets.h"
#include "testing/testing.h"

namespace {

// What each sheet of work No. 2 holds: its line count and the lines of its answers.
struct SheetShape {
  int Lines;
  std::vector<int> Answers;  // Edit2's line, then Edit3's
};
SheetShape ShapeOf(int k, int v) {
  if (k == 1) return {3, {3}};
  if (k == 2 || k == 5) return v == 2 ? SheetShape{4, {4}} : SheetShape{3, {3}};
  if (k == 3) return {5, {4, 5}};
  if (k == 8 || k == 9 || k == 15) return {v <= 2 ? 6 : 5, {5}};
  if (k == 13) return v <= 2 ? SheetShape{6, {5, 6}} : SheetShape{5, {5}};
  return {4, {4}};
}

std::string Name(int k, int v) {
  return "n5/t" + std::to_string(k) + "v" + std::to_string(v) + ".txt";
}

// Sheets whose lines say what they are: "Текст 7.2" for text line 2 of task 7, "А7" and
// "Б7" for its answers.
void WriteTaggedSheets(const FixtureFolder& folder, int v) {
  for (int k = 1; k <= 15; ++k) {
    const SheetShape shape = ShapeOf(k, v);
    std::vector<std::string> lines;
    for (int n = 1; n <= shape.Lines; ++n)
      lines.push_back("Текст " + std::to_string(k) + "." + std::to_string(n));
    lines[shape.Answers[0] - 1] = "А" + std::to_string(k);
    if (shape.Answers.size() == 2) lines[shape.Answers[1] - 1] = "Б" + std::to_string(k);
    WriteSheet(folder, Name(k, v), lines);
  }
}

struct WorkTwo {
  // The member run is declared before f and so built first, as f refers to the window inside it.
  explicit WorkTwo(bool layAssets = false) : run({.LayAssets = layAssets}), f(run.window) {}
  // The order is fixed: the start button is disabled until a variant is chosen, and ticks made
  // after the start have no effect.
  void Begin(int v, const std::vector<int>& ticks) {
    Press(f.Button(v));
    for (int k : ticks) Click(f.CheckBox(k));
    Press(f.Button(8));
  }
  void Check() { Press(f.Button(7)); }
  void Next() { Press(f.Button(6)); }
  WindowFixture<TForm16> run;
  TForm16& f;
};

}  // namespace

TEST(TForm16, EverySheetOfEveryVariantRunsWithItsOwnAnswerLine) {
  // The answer line each task lays out: the unit label beside the narrow box, a widened
  // box, or the second box with its headers.
  struct Look {
    // The defaults describe the plain case, one narrow box without a unit, which lookOf returns as
    // Look{}.
    int Width = 59;
    std::string Unit;
    int UnitLeft = 180;
    std::string Header8, Header9;
  };
  auto lookOf = [](int k, int v) {
    const char* firsts[] = {"олія", "мідь", "папір", "крохмал"};
    const char* seconds[] = {"льон", "сплав", "макулатура", "картопля"};
    // Task 3 is the only one with both headers; its unit is "ц" in variant 1 and "кг" in the
    // others.
    if (k == 3) return Look{59, v == 1 ? "ц" : "кг", 264, firsts[v - 1], seconds[v - 1]};
    if (k == 13 && v <= 2) return Look{59, "%", 260, "вартість", ""};
    // This has to come before the test for task 6 alone, which would otherwise give variant 2 a
    // narrow box with "км".
    if ((k == 6 && v == 2) || (k == 7 && v <= 2) || (k == 8 && v >= 3)) return Look{150};
    if (k == 5 && v == 2) return Look{59, "см"};
    if (k == 6) return Look{59, "км"};
    if ((k == 7 && v >= 3) || (k == 8 && v == 1)) return Look{59, "cм"};
    if ((k == 8 && v == 2) || (k == 9 && v <= 2)) return Look{59, "%"};
    if (k == 9) return Look{59, "см"};
    return Look{};
  };
  for (int v = 1; v <= 4; ++v) {
    WorkTwo w(true);
    // Ticks 1 and 15 ask all fifteen tasks in one window, so a width, unit or header left over
    // from one task would fail the next.
    w.Begin(v, {1, 15});
    for (int k = 1; k <= 15; ++k) {
      const std::vector<std::string>& sheet = LaidOutSheet(Name(k, v));
      const SheetShape shape = ShapeOf(k, v);
      ASSERT_EQ(w.f.Label(4).Caption(), sheet[0]) << k << "v" << v;
      const Look look = lookOf(k, v);
      EXPECT_EQ(w.f.Edit(2).Width(), look.Width) << k << "v" << v;
      // An empty Unit means that label 10 is hidden; its caption and place are then not compared.
      EXPECT_EQ(w.f.Label(10).Visible(), !look.Unit.empty()) << k << "v" << v;
      if (!look.Unit.empty()) {
        EXPECT_EQ(w.f.Label(10).Caption(), look.Unit) << k << "v" << v;
        EXPECT_EQ(w.f.Label(10).Left(), look.UnitLeft) << k << "v" << v;
      }
      EXPECT_EQ(w.f.Label(8).Visible(), !look.Header8.empty()) << k << "v" << v;
      EXPECT_EQ(w.f.Label(9).Visible(), !look.Header9.empty()) << k << "v" << v;
      if (!look.Header8.empty()) {
        EXPECT_EQ(w.f.Label(8).Caption(), look.Header8);
      }
      if (!look.Header9.empty()) {
        EXPECT_EQ(w.f.Label(9).Caption(), look.Header9);
      }
      EXPECT_EQ(w.f.Edit(3).Visible(), shape.Answers.size() == 2) << k << "v" << v;
      EXPECT_EQ(w.f.Edit(3).Text(), "");
      // Answers are typed as they stand in the sheet, so the test also shows that Key reads the
      // same lines as ShapeOf names.
      Type(w.f.Edit(2), sheet[shape.Answers[0] - 1]);
      if (shape.Answers.size() == 2) Type(w.f.Edit(3), sheet[shape.Answers[1] - 1]);
      w.Check();
      EXPECT_EQ(w.f.Edit(1).Text(), "Правильно") << k << "v" << v;
      w.Next();
    }
    EXPECT_EQ(w.f.Edit(1).Text(), "Відповідей-15 Правильних-15");
    // For the summary the box is moved and widened from the 103 and 200 given in Rows.
    EXPECT_EQ(w.f.Edit(1).Left(), 40);
    EXPECT_EQ(w.f.Edit(1).Width(), 300);
    EXPECT_FALSE(w.f.Button(6).Enabled());
    EXPECT_FALSE(w.f.Button(7).Enabled());
    EXPECT_TRUE(w.run.boxes.Messages().empty()) << w.run.boxes.Messages()[0];
  }
}

TEST(TForm16, TheTicksChooseWhichTasksAreAskedAndTheSummaryFollows) {
  // The run goes from the lowest ticked box to the next ticked one, so 2, 5 and 9 ask 2 to 5. A
  // second click clears a box: in the last case 9 is clicked twice, which leaves 4 and 11 and asks
  // eight tasks.
  struct Case {
    std::vector<int> ticks;
    std::vector<int> asked;  // 0: the empty task 0
  } cases[] = {
      {{3, 7}, {3, 4, 5, 6, 7}},
      {{2, 5, 9}, {2, 3, 4, 5}},
      {{12}, {12}},
      {{}, {0}},
      {{4, 4}, {0}},
      {{9, 4, 9, 11}, {4, 5, 6, 7, 8, 9, 10, 11}},
  };
  for (const Case& c : cases) {
    WorkTwo w;
    WriteTaggedSheets(w.run.folder, 2);
    w.Begin(2, c.ticks);
    // Boxes changed after Start change nothing.
    Click(w.f.CheckBox(14));
    int right = 0;
    for (std::size_t n = 0; n < c.asked.size(); ++n) {
      const int k = c.asked[n];
      EXPECT_EQ(w.f.Label(4).Caption(), k == 0 ? "" : "Текст " + std::to_string(k) + ".1");
      EXPECT_TRUE(w.f.Button(7).Enabled());
      // Continue stays disabled until the answer has been checked, so a task can't be skipped.
      EXPECT_FALSE(w.f.Button(6).Enabled());
      // Every other task is answered right.
      if (n % 2 == 0) {
        Type(w.f.Edit(2), "А" + std::to_string(k));
        // In variant 2 the second box is open for tasks 3 and 13, and both answers are needed for
        // a right verdict.
        if (w.f.Edit(3).Visible()) Type(w.f.Edit(3), "Б" + std::to_string(k));
      }
      w.Check();
      // Task 0 has no sheet, so "А0" typed above gets an empty verdict and adds nothing to the
      // right answers.
      const bool judged = k != 0;
      if (judged && n % 2 == 0) ++right;
      // The tasks in between keep empty boxes, and an empty answer is wrong. For tasks 3 to 7 this
      // makes 3, 5 and 7 right, three of five.
      EXPECT_EQ(w.f.Edit(1).Text(), !judged ? "" : (n % 2 == 0 ? "Правильно" : "Неправильно"));
      EXPECT_FALSE(w.f.Edit(1).Enabled());
      EXPECT_FALSE(w.f.Edit(2).Enabled());
      w.Next();
    }
    EXPECT_EQ(w.f.Edit(1).Text(), "Відповідей-" + std::to_string(c.asked.size()) + " Правильних-" +
                                      std::to_string(right));
    EXPECT_FALSE(w.f.Button(6).Enabled());
    EXPECT_FALSE(w.f.Button(7).Enabled());
    EXPECT_TRUE(w.run.boxes.Messages().empty());
  }
}

TEST(TForm16, OnlyTheExactTextIsRightAndAWrongAnswerShowsTheSheetsLines) {
  // Spaces before or after the text, a small letter and an empty box all make an answer wrong.
  // With two answers one right box is not enough, and the correction then shows both lines.
  struct Case {
    int task, variant;
    std::string edit2, edit3;
    bool right;
    std::string correction;
  } cases[] = {
      {7, 1, "А7", "", true, ""},
      {7, 1, "А7 ", "", false, "А7"},
      {7, 1, " А7", "", false, "А7"},
      {7, 1, "а7", "", false, "А7"},
      {7, 1, "", "", false, "А7"},
      {3, 1, "А3", "Б3", true, ""},
      {3, 1, "А3", "Б", false, "А3   Б3"},
      {3, 1, "", "Б3", false, "А3   Б3"},
      {13, 2, "А13", "Б13", true, ""},
      {13, 2, "Б13", "А13", false, "Б13   А13"},  // the second box's answer first
      {13, 2, "А13", "", false, "Б13   А13"},
      {13, 3, "А13", "Б13", true, ""},  // one answer there; Edit3 is hidden
  };
  for (const Case& c : cases) {
    WorkTwo w;
    WriteTaggedSheets(w.run.folder, c.variant);
    w.Begin(c.variant, {c.task});
    Type(w.f.Edit(2), c.edit2);
    // In the last case the box is hidden, so its "Б13" is never typed and "А13" alone decides.
    if (w.f.Edit(3).Visible()) Type(w.f.Edit(3), c.edit3);
    w.Check();
    EXPECT_EQ(w.f.Edit(1).Text(), c.right ? "Правильно" : "Неправильно") << c.task << c.edit2;
    EXPECT_EQ(w.f.Label(11).Caption(), c.right ? "" : "Правильна відповідь:");
    EXPECT_EQ(w.f.Label(12).Caption(), c.correction) << c.task << c.edit2;
    w.Next();
    EXPECT_EQ(w.f.Edit(1).Text(), std::string("Відповідей-1 Правильних-") + (c.right ? "1" : "0"));
  }
}

TEST(TForm16, AMissingSheetIsReportedAndJudgedAsNoTaskAndTheRunGoesOn) {
  // At Start: the first sheet is missing.
  {
    WorkTwo w;
    WriteTaggedSheets(w.run.folder, 1);
    w.run.folder.Remove("n5/t5v1.txt");
    // Task 5 has lost its sheet, while task 6 still has one.
    w.Begin(1, {5, 6});
    EXPECT_EQ(w.run.boxes.Messages(), std::vector<std::string>{"n5\\t5v1.txt: File not found."});
    EXPECT_EQ(w.f.Label(4).Caption(), "");
    EXPECT_TRUE(w.f.Button(7).Enabled());
    // An empty box must not pass as a match for a sheet that was not read.
    Type(w.f.Edit(2), "");
    w.Check();
    EXPECT_EQ(w.f.Edit(1).Text(), "");
    EXPECT_EQ(w.f.Label(12).Caption(), "");
    w.Next();
    EXPECT_EQ(w.f.Label(4).Caption(), "Текст 6.1");
    Type(w.f.Edit(2), "А6");
    w.Check();
    w.Next();
    // The task without a sheet counts as asked but not as right.
    EXPECT_EQ(w.f.Edit(1).Text(), "Відповідей-2 Правильних-1");
  }
  // At Continue: the previous task's lines are not judged again.
  {
    WorkTwo w;
    WriteTaggedSheets(w.run.folder, 1);
    w.run.folder.Remove("n5/t3v1.txt");
    // Ticks 2 and 4 put the missing task 3 in the middle of the run.
    w.Begin(1, {2, 4});
    Type(w.f.Edit(2), "А2");
    w.Check();
    w.Next();
    EXPECT_EQ(w.run.boxes.Messages(), std::vector<std::string>{"n5\\t3v1.txt: File not found."});
    EXPECT_EQ(w.f.Label(4).Caption(), "");
    EXPECT_TRUE(w.f.Edit(3).Visible());  // the task's own layout still applies
    // This was the right answer to task 2, so a verdict here would mean that the old key was still
    // in use.
    Type(w.f.Edit(2), "А2");
    w.Check();
    EXPECT_EQ(w.f.Edit(1).Text(), "");
    w.Next();
    EXPECT_EQ(w.f.Label(4).Caption(), "Текст 4.1");
    w.Check();
    w.Next();
    // Only task 2 is right: task 3 had no sheet and task 4 was checked with an empty box.
    EXPECT_EQ(w.f.Edit(1).Text(), "Відповідей-3 Правильних-1");
  }
  // No folder at all.
  {
    WorkTwo w;
    // No sheets were written for this window, so the folder n5 itself is absent, and the message
    // differs from that for a single missing file.
    w.Begin(4, {1});
    EXPECT_EQ(w.run.boxes.Messages(), std::vector<std::string>{"n5\\t1v4.txt: Invalid filename."});
    w.Check();
    w.Next();
    EXPECT_EQ(w.f.Edit(1).Text(), "Відповідей-1 Правильних-0");
  }
}

TEST(TForm16, OneVariantPerRunAndTheExerciseNumbersNeverAct) {
  WorkTwo w;
  TForm16& f = w.f;
  EXPECT_EQ(f.Button(5).Caption(), "Завершення");
  EXPECT_EQ(f.Button(8).Caption(), "Старт");
  EXPECT_EQ(f.Label(1).Caption(), "Відповідь:");
  EXPECT_EQ(f.Label(2).Caption(), "Варіант №");
  for (int b : {6, 7, 8}) EXPECT_FALSE(f.Button(b).Enabled());
  for (int b = 9; b <= 23; ++b) {
    EXPECT_FALSE(f.Button(b).Enabled());
    // Buttons 9 to 23 carry the exercise numbers: 107 + 9 = 116 up to 107 + 23 = 130.
    EXPECT_EQ(f.Button(b).Caption(), std::to_string(107 + b));
  }
  // The second box is visible until a variant is chosen, and hidden after that until a task needs
  // it.
  EXPECT_TRUE(f.Edit(3).Visible());
  Press(f.Button(3));
  EXPECT_EQ(f.Label(3).Caption(), "3");
  EXPECT_FALSE(f.Edit(3).Visible());
  for (int b = 1; b <= 4; ++b) EXPECT_FALSE(f.Button(b).Enabled());
  EXPECT_TRUE(f.Button(8).Enabled());
  EXPECT_FALSE(f.Button(24).Visible());
}

TEST(TForm16, TheLayoutDumpListsFiftyThreeControls) {
  WorkTwo w;
  // The dump button is hidden, so the handler is called directly instead of through Press.
  Dispatch([&] { w.f.Button24Click(); });
  const auto lines = ReadLines(w.run.folder.File("zzkf.txt"));
  // Two lines, Left and Top, for each of 23 buttons, 15 check boxes, 3 edits and 12 labels: 2 * 53
  // = 106. The check boxes therefore start at index 46 and the edits at 46 + 30 = 76.
  ASSERT_EQ(lines.size(), 106u);
  EXPECT_EQ(lines[0], "button1.Left:=93;");
  EXPECT_EQ(lines[45], "button23.Top:=544;");
  EXPECT_EQ(lines[46], "checkbox1.Left:=761;");
  EXPECT_EQ(lines[76], "edit1.Left:=103;");
  EXPECT_EQ(lines.back(), "label12.Top:=340;");
}
