/*
 * Drives the form as a pupil would, by pressing buttons, ticking boxes and typing, then compares
 * the captions, the bytes of the record and the results grid. WorkThree holds the window with its
 * folder and offers the steps of a run, which must come in the order Begin, Answer, Check, Next.
 * Most tests lay tagged sheets whose lines name their own task and line number, so a caption or
 * record entry shows which line it came from. ShapeOf supplies the expected layout for both the
 * tagged and the laid-out sheets.
 */
#include "works/sr3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "testing/sheets.h"
#include "testing/testing.h"

namespace {

// Uses a forward slash where the form uses a backslash; both lead to the same sheet in the
// fixture's folder.
std::string Name(int k, int v) {
  return "n8/t" + std::to_string(k) + "_v" + std::to_string(v) + ".txt";
}

// Each sheet as the work reads it: its lines, the lines shown in Label1, Label6, Label7
// (0: empty), the lines of parts 1 to 3 (0: no such part) and the first piece line.
struct SheetShape {
  int Lines;
  int Shown[3];
  int Parts[3];
  int Piece;
};
// Stated separately from WorkThreeTaskOf, so a wrong line number there fails a test instead of
// being copied into the expectation. A deliberate change of a sheet's layout has to be made in
// both.
SheetShape ShapeOf(int k, int v) {
  switch (k) {
    case 1:
      return {3, {1, 0, 0}, {2, 3, 0}, 0};
    case 2:
      return {4, {1, 0, 0}, {2, 3, 4}, 0};
    case 3:
      return {4, {1, 2, 3}, {4, 0, 0}, 0};
    case 4:
      return {5, {1, 2, 0}, {3, 4, 5}, 0};
    case 5:
      if (v == 1) return {7, {1, 2, 3}, {4, 5, 0}, 6};
      return {8, {1, 2, v == 4 ? 0 : 3}, {4, 5, 6}, 7};
    case 6:
      return {6, {1, 0, 0}, {2, 3, 4}, 5};
  }
  return {2, {1, 0, 0}, {2, 0, 0}, 0};
}

// Lays all eleven sheets of one variant, each exactly as long as its shape says. The tags leave
// out the variant, so they cannot tell one variant's sheet from another's.
void WriteTaggedSheets(const FixtureFolder& folder, int v) {
  for (int k = 1; k <= 11; ++k) {
    std::vector<std::string> lines;
    for (int n = 1; n <= ShapeOf(k, v).Lines; ++n)
      lines.push_back("Текст " + std::to_string(k) + "." + std::to_string(n));
    WriteSheet(folder, Name(k, v), lines);
  }
}

// Has to build the same text as WriteTaggedSheets, since Answer types it as the right answer.
std::string Tag(int k, int n) { return "Текст " + std::to_string(k) + "." + std::to_string(n); }

// The record is compared byte for byte: Windows-1251 text with CR LF after every line, the last
// one included.
std::string RecordBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += Utf8ToCp1251(line) + "\r\n";
  return bytes;
}

// With layAssets the window gets the laid-out sheets; with folder false "n8" is not made here,
// which lets a test see Start fail.
struct WorkThree {
  explicit WorkThree(bool layAssets = false, bool folder = true)
      : run({.LayAssets = layAssets}), f(run.window) {
    if (folder) run.folder.MakeFolder("n8");
  }
  // Variant v has button 4 + v. The ticks are real clicks, so naming a task twice ticks it and
  // unticks it again.
  void Begin(int v, const std::vector<int>& ticks) {
    Press(f.Button(4 + v));
    for (int k : ticks) Click(f.CheckBox(k));
    Press(f.Button(1));
  }
  // Types the task's parts from the sheet's tags, right unless a part is given.
  void Answer(int k, int v, std::vector<std::string> typed = {}) {
    const SheetShape s = ShapeOf(k, v);
    // The typed list is indexed by part, and a part beyond its end gets the right text: {"Текст
    // 1.2", "x"} for task 1 makes only the second part wrong.
    for (int part = 0; part < 3; ++part) {
      if (s.Parts[part] == 0) continue;
      Type(f.Edit(2 + part),
           part < static_cast<int>(typed.size()) ? typed[part] : Tag(k, s.Parts[part]));
    }
  }
  void Check() { Press(f.Button(2)); }
  void Next() { Press(f.Button(3)); }
  void Statistics() { Press(f.Button(20)); }
  std::string Record() { return run.folder.Read("n8/stat.txt"); }
  // Declared before f because members are initialised in this order and f refers to the window
  // inside it.
  WindowFixture<TForm17> run;
  TForm17& f;
};

const char* const kExercises[] = {"134", "135", "136", "137", "139", "140",
                                  "145", "146", "147", "148", "149"};

}  // namespace

// Runs all eleven tasks of each variant on the laid-out sheets with every answer right. Ticking 1
// and 11 selects everything between them.
TEST(TForm17, EverySheetRunsAndTheRecordAndTheGridAgreeWithTheChecks) {
  const int pieceLefts[2][4] = {{105, 90, 355, 360}, {465, 595, 445, 610}};
  for (int v = 1; v <= 4; ++v) {
    WorkThree w(true);
    w.Begin(v, {1, 11});
    std::vector<std::string> record;
    for (int k = 1; k <= 11; ++k) {
      const auto& sheet = LaidOutSheet(Name(k, v));
      const SheetShape s = ShapeOf(k, v);
      // An assertion that stops the test, since the lines below index the sheet by the numbers of
      // the shape.
      ASSERT_EQ(static_cast<int>(sheet.size()), s.Lines) << k << "v" << v;
      EXPECT_EQ(w.f.Label(4).Caption(), "Bаріант " + std::to_string(v) + " №" + kExercises[k - 1]);
      const int textLabels[] = {1, 6, 7};
      for (int l = 0; l < 3; ++l)
        EXPECT_EQ(w.f.Label(textLabels[l]).Caption(), s.Shown[l] ? sheet[s.Shown[l] - 1] : "")
            << k << "v" << v;
      // The number of parts alone decides the captions: one part is headed as a plain answer, two
      // leave the third caption empty.
      const int parts = (s.Parts[0] != 0) + (s.Parts[1] != 0) + (s.Parts[2] != 0);
      EXPECT_EQ(w.f.Label(2).Caption(), parts == 1 ? "Відповідь" : "Перша частина");
      EXPECT_EQ(w.f.Label(3).Caption(), parts == 1 ? "" : "Друга частина");
      EXPECT_EQ(w.f.Label(5).Caption(), parts == 3 ? "Третя частина" : "");
      for (int part = 0; part < 3; ++part)
        EXPECT_EQ(w.f.Edit(2 + part).Visible(), s.Parts[part] != 0) << k << "v" << v;
      // Only tasks 5 and 6 have pieces, so k - 5 picks the row of pieceLefts. Piece counts from 1,
      // which makes sheet[s.Piece] the line after the upper piece.
      if (s.Piece != 0) {
        EXPECT_EQ(w.f.Label(8).Caption(), sheet[s.Piece - 1]);
        EXPECT_EQ(w.f.Label(9).Caption(), sheet[s.Piece]);
        EXPECT_EQ(w.f.Label(8).Left(), pieceLefts[k - 5][v - 1]);
        EXPECT_EQ(w.f.Label(9).Left(), pieceLefts[k - 5][v - 1]);
        const int upper = k == 6 ? 20 : (v == 4 ? 60 : 110);
        const int lower = k == 6 ? 60 : (v == 4 ? 105 : 150);
        EXPECT_EQ(w.f.Label(8).Top(), upper);
        EXPECT_EQ(w.f.Label(9).Top(), lower);
      } else {
        EXPECT_EQ(w.f.Label(8).Caption(), "");
        EXPECT_EQ(w.f.Label(9).Caption(), "");
      }
      // Up to task 6 the two labels stay visible even when they are empty; from task 7 on they are
      // hidden.
      EXPECT_EQ(w.f.Label(8).Visible(), k < 7);
      std::vector<std::string> typed;
      for (int part = 0; part < 3; ++part) {
        if (s.Parts[part] == 0) continue;
        Type(w.f.Edit(2 + part), sheet[s.Parts[part] - 1]);
      }
      // Right answers make both halves of an entry equal, so the same three lines are added twice:
      // six lines a task and 66 for the run.
      for (int part = 0; part < 3; ++part)
        record.push_back(s.Parts[part] ? sheet[s.Parts[part] - 1] : "*");
      for (int part = 0; part < 3; ++part)
        record.push_back(s.Parts[part] ? sheet[s.Parts[part] - 1] : "*");
      w.Check();
      EXPECT_EQ(w.f.Edit(1).Text(), "Правильно") << k << "v" << v;
      w.Next();
    }
    EXPECT_EQ(w.f.Edit(1).Text(), "Відповідей-11 Правильних-11");
    EXPECT_EQ(w.f.Edit(1).Left(), 40);
    EXPECT_FALSE(w.f.Edit(1).Enabled());
    EXPECT_FALSE(w.f.Button(3).Enabled());
    EXPECT_EQ(w.Record(), RecordBytes(record));
    w.Statistics();
    TStringGrid& grid = w.f.StringGrid(1);
    EXPECT_EQ(grid.ColCount(), 8);
    EXPECT_EQ(grid.RowCount(), 12);
    EXPECT_EQ(grid.Cell(7, 0), "Результат");
    for (int row = 1; row <= 11; ++row) {
      EXPECT_EQ(grid.Cell(0, row), std::to_string(row));
      // Entry row starts at index 6 * (row - 1): row 2 begins with record[6], the first expected
      // part of task 2.
      EXPECT_EQ(grid.Cell(1, row), record[6 * (row - 1)]);
      EXPECT_EQ(grid.Cell(7, row), "Правильно") << row;
    }
    EXPECT_TRUE(w.run.boxes.Messages().empty());
  }
}

// Each case is a run of one task, judged three times over: by the verdict box, by the entry in the
// record and by the grid. The last case types a trailing space and is wrong, which pins the
// comparison as exact.
TEST(TForm17, EachTaskKindWritesItsSixLinesAndTheGridJudgesThemAsTheCheckDid) {
  struct Case {
    int task, variant;
    std::vector<std::string> typed;  // "" parts typed empty; fewer: the rest typed right
    std::vector<std::string> entry;
    bool right;
  } cases[] = {
      {3, 1, {"Текст 3.4"}, {"Текст 3.4", "*", "*", "Текст 3.4", "*", "*"}, true},
      {1, 2, {"Текст 1.2", "x"}, {"Текст 1.2", "Текст 1.3", "*", "Текст 1.2", "x", "*"}, false},
      {5,
       2,
       {"Текст 5.4", "Текст 5.5", "5"},
       {"Текст 5.4", "Текст 5.5", "Текст 5.6", "Текст 5.4", "Текст 5.5", "5"},
       false},
      {5, 1, {}, {"Текст 5.4", "Текст 5.5", "*", "Текст 5.4", "Текст 5.5", "*"}, true},
      {2,
       3,
       {"", "Текст 2.3", "Текст 2.4"},
       {"Текст 2.2", "Текст 2.3", "Текст 2.4", "", "Текст 2.3", "Текст 2.4"},
       false},
      {9, 4, {"Текст 9.2 "}, {"Текст 9.2", "*", "*", "Текст 9.2 ", "*", "*"}, false},
  };
  // A new window for each case, because the variant can be chosen only once in a window.
  for (const Case& c : cases) {
    WorkThree w;
    WriteTaggedSheets(w.run.folder, c.variant);
    // Typing in the third box before Start: task 5 of variant 1 hides it and must not
    // judge or record what stands there.
    Type(w.f.Edit(4), "вгадую");
    w.Begin(c.variant, {c.task});
    w.Answer(c.task, c.variant, c.typed);
    w.Check();
    EXPECT_EQ(w.f.Edit(1).Text(), c.right ? "Правильно" : "Неправильно") << c.task;
    EXPECT_EQ(w.Record(), RecordBytes(c.entry)) << c.task;
    if (!c.right) {
      // A wrong answer reveals the expected parts, but the "*" of a missing part must not appear
      // on screen.
      EXPECT_EQ(w.f.Label(10).Caption(), c.entry[0]);
      EXPECT_EQ(w.f.Label(11).Caption(), c.entry[1] == "*" ? "" : c.entry[1]);
    }
    w.Statistics();
    EXPECT_EQ(w.f.StringGrid(1).Cell(7, 1), c.right ? "Правильно" : "Неправильно") << c.task;
    w.Next();
    EXPECT_EQ(w.f.Edit(1).Text(), std::string("Відповідей-1 Правильних-") + (c.right ? "1" : "0"));
  }
}

// The first two ticked tasks bound the range, so 4, 6 and 9 ask 4 to 6 and the third tick has no
// effect. Clicking 10 twice leaves it unticked, which gives the same empty run as no tick at all.
TEST(TForm17, TheRangeRuleAndTheEmptyRun) {
  struct Case {
    std::vector<int> ticks;
    std::vector<int> asked;
  } cases[] = {{{4, 6, 9}, {4, 5, 6}}, {{7}, {7}}, {{}, {0}}, {{10, 10}, {0}}};
  for (const Case& c : cases) {
    WorkThree w;
    WriteTaggedSheets(w.run.folder, 3);
    w.Begin(3, c.ticks);
    for (int k : c.asked) {
      EXPECT_EQ(w.f.Label(4).Caption(),
                k == 0 ? "Bаріант 3" : "Bаріант 3 №" + std::string(kExercises[k - 1]));
      EXPECT_EQ(w.f.Label(1).Caption(), k == 0 ? "" : Tag(k, 1));
      if (k != 0) w.Answer(k, 3);
      w.Check();
      EXPECT_EQ(w.f.Edit(1).Text(), k == 0 ? "" : "Правильно");
      w.Next();
    }
    // The empty run still counts one check but judges nothing, so its summary reads 1 answer and 0
    // right.
    const int judged = c.asked[0] == 0 ? 0 : static_cast<int>(c.asked.size());
    EXPECT_EQ(w.f.Edit(1).Text(), "Відповідей-" + std::to_string(c.asked.size()) + " Правильних-" +
                                      std::to_string(judged));
    // For the empty run this is 0 lines in a file that exists all the same, because Start creates
    // it.
    EXPECT_EQ(ReadLines(w.run.folder.File("n8/stat.txt")).size(), 6u * judged);
    w.Statistics();
    EXPECT_EQ(w.f.StringGrid(1).Cell(0, 0), "Номер завдання");
    // The row after the last entry carries no number. With nothing judged, row 0 is the last one
    // filled and holds the header.
    EXPECT_EQ(w.f.StringGrid(1).Cell(0, judged + 1), "");
    EXPECT_EQ(w.f.StringGrid(1).Cell(0, judged),
              judged ? std::to_string(judged) : "Номер завдання");
  }
}

// Before any run the file is missing: the platform's message appears and the grid keeps its five
// columns.
TEST(TForm17, StatisticsBeforeARunBetweenTwoChecksAndAfterIt) {
  WorkThree w;
  WriteTaggedSheets(w.run.folder, 1);
  w.Statistics();
  EXPECT_EQ(w.run.boxes.Messages(), std::vector<std::string>{"File not found."});
  EXPECT_EQ(w.f.StringGrid(1).ColCount(), 5);
  w.Begin(1, {7, 8});
  w.Answer(7, 1);
  w.Check();
  // The record is still open for writing here; the grid's own reader must already find the first
  // entry complete.
  w.Statistics();
  EXPECT_EQ(w.f.StringGrid(1).Cell(7, 1), "Правильно");
  EXPECT_EQ(w.f.StringGrid(1).Cell(0, 2), "");
  w.Next();
  w.Answer(8, 1, {"ні"});
  w.Check();
  w.Next();
  EXPECT_EQ(w.f.Edit(1).Text(), "Відповідей-2 Правильних-1");
  w.Statistics();
  EXPECT_EQ(w.f.StringGrid(1).Cell(0, 2), "2");
  EXPECT_EQ(w.f.StringGrid(1).Cell(4, 2), "ні");
  EXPECT_EQ(w.f.StringGrid(1).Cell(7, 2), "Неправильно");
  EXPECT_EQ(w.run.boxes.Messages().size(), 1u);  // the record was closed once, quietly
}

TEST(TForm17, ALongerRecordGrowsTheGridAndAShorterOneClearsWhatItLeft) {
  WorkThree w;
  std::vector<std::string> lines;
  // Thirteen entries of six lines and one line more make 79 lines, read as 14 entries; with the
  // header that is 15 rows.
  for (int entry = 1; entry <= 13; ++entry)
    for (const char* line : {"1", "*", "*", "1", "*", "*"}) lines.push_back(line);
  lines.push_back("7");  // a last, short entry
  WriteSheet(w.run.folder, "n8/stat.txt", lines);
  w.Statistics();
  TStringGrid& grid = w.f.StringGrid(1);
  EXPECT_EQ(grid.RowCount(), 15);
  EXPECT_EQ(grid.Cell(0, 13), "13");
  EXPECT_EQ(grid.Cell(7, 13), "Правильно");
  EXPECT_EQ(grid.Cell(1, 14), "7");
  EXPECT_EQ(grid.Cell(2, 14), "");
  // The expected first part is "7" while the typed one is missing and so empty.
  EXPECT_EQ(grid.Cell(7, 14), "Неправильно");
  WriteSheet(w.run.folder, "n8/stat.txt", {"2", "*", "*", "2", "*", "*"});
  w.Statistics();
  EXPECT_EQ(grid.RowCount(), 12);
  EXPECT_EQ(grid.Cell(0, 1), "1");
  EXPECT_EQ(grid.Cell(1, 1), "2");
  // Rows 12 to 14 lie beyond the new row count and are checked as well: their texts must be
  // emptied, not merely cut off from view.
  for (int row = 2; row <= 14; ++row) EXPECT_EQ(grid.Cell(0, row), "") << row;
}

namespace {

// How long filling a grid of the results grid's size takes, cell by cell, in this build on
// this machine at this moment: what showing a record of as many entries should cost.
double SecondsToFillAGrid(int columns, int rows) {
  // The same size and cell measures as the form's own grid, so that the two timings can be
  // compared.
  ControlSpec spec = StringGridAt(1, 24, 496, 1000, 203, columns, 12, DefaultFont());
  spec.CellWidth = 120;
  spec.CellHeight = 20;
  TForm plain(FormSpec{.Number = 95, .Controls = {spec}});
  // Creates the widgets before the clock starts, so only the filling is measured.
  plain.Widgets();
  TStringGrid& grid = plain.StringGrid(1);
  const auto start = std::chrono::steady_clock::now();
  // Set once, as ShowAnswerRecord does, so the measured time grows with the number of cells.
  grid.SetRowCount(rows);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
      grid.SetCell(column, row, "Текст " + std::to_string(row));
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

TEST(TForm17, ARecordOfAThousandEntriesShowsInOnePass) {
  // 6,000 lines, as a record the teacher keeps and copies may grow. Showing it costs about
  // twice what filling a grid of its size cell by cell does; grown a row at a time, with
  // every cell shown again at each row, it cost two hundred times that (2 s in an optimised
  // build, 15 s in a sanitized one). The bound, twenty times the fill and at least half a
  // second, holds in any build on a loaded machine and still refuses a fill of quadratic time.
  WorkThree w;
  std::vector<std::string> lines;
  for (int entry = 1; entry <= 1000; ++entry) {
    const std::string n = std::to_string(entry);
    // Every third entry is wrong: 999 divides by 3 and 1000 does not, which is why the last two
    // rows must show different verdicts.
    const std::string typed = entry % 3 == 0 ? "ні" : "Текст " + n;
    for (const std::string& line :
         {n + "/7", "Текст " + n, std::string("*"), n + "/7", typed, std::string("*")})
      lines.push_back(line);
  }
  WriteSheet(w.run.folder, "n8/stat.txt", lines);
  // 1,001 rows are the thousand entries and the header. A fill of 0.01 s gives 0.2 s and the half
  // second applies; a fill of 0.05 s gives a bound of 1 s.
  const double bound = std::max(0.5, 20 * SecondsToFillAGrid(8, 1001));
  w.f.Widgets();  // the grid made, as on the window a pupil sees
  const auto start = std::chrono::steady_clock::now();
  w.Statistics();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  EXPECT_LT(took.count(), bound);
  TStringGrid& grid = w.f.StringGrid(1);
  EXPECT_EQ(grid.RowCount(), 1001);
  EXPECT_EQ(grid.Cell(0, 1000), "1000");
  EXPECT_EQ(grid.Cell(2, 1000), "Текст 1000");
  EXPECT_EQ(grid.Cell(7, 999), "Неправильно");
  EXPECT_EQ(grid.Cell(7, 1000), "Правильно");
  EXPECT_TRUE(w.run.boxes.Messages().empty());
}

TEST(TForm17, AFullDiskLosesTheEntryButNotTheVerdict) {
  WorkThree w;
  WriteTaggedSheets(w.run.folder, 2);
  w.Begin(2, {3});
  w.Answer(3, 2);
  {
    FileSizeLimit diskFull(4);  // room for a few bytes of the entry, not for all of it
    // The limit covers the check alone and is lifted before Continue closes the record.
    w.Check();
  }
  EXPECT_EQ(w.run.boxes.Messages(), std::vector<std::string>{"Disk full."});
  // Not even the first bytes of the entry may remain, as a fragment would shift every later entry.
  EXPECT_EQ(w.Record(), "");
  EXPECT_EQ(w.f.Edit(1).Text(), "Правильно");
  // Button2Click enables Continue before it writes, so the failed write does not hold up the run.
  EXPECT_TRUE(w.f.Button(3).Enabled());
  w.Next();
  EXPECT_EQ(w.f.Edit(1).Text(), "Відповідей-1 Правильних-1");
}

// Opening the record is the first step of Start, so its failure leaves the buttons as the variant
// choice set them: Start enabled, Check disabled.
TEST(TForm17, WithoutItsFolderStartFailsAndStaysOpen) {
  WorkThree w(false, false);
  w.Begin(1, {1});
  EXPECT_EQ(w.run.boxes.Messages(), std::vector<std::string>{"Invalid filename."});
  EXPECT_TRUE(w.f.Button(1).Enabled());
  EXPECT_FALSE(w.f.Button(2).Enabled());
  w.Statistics();
  EXPECT_EQ(w.run.boxes.Messages().back(), "Invalid filename.");
}

TEST(TForm17, AMissingSheetIsCountedButNeitherJudgedNorRecorded) {
  // Ticks 2 and 4 ask tasks 2, 3 and 4. The missing sheet is the first of them or the middle one,
  // so it is met once in Start and once in Continue.
  for (bool atStart : {true, false}) {
    WorkThree w;
    WriteTaggedSheets(w.run.folder, 4);
    w.run.folder.Remove(atStart ? "n8/t2_v4.txt" : "n8/t3_v4.txt");
    w.Begin(4, {2, 4});
    if (!atStart) {
      w.Answer(2, 4);
      w.Check();
      w.Next();
    }
    const std::string missing = atStart ? "n8\\t2_v4.txt" : "n8\\t3_v4.txt";
    EXPECT_EQ(w.run.boxes.Messages(), std::vector<std::string>{missing + ": File not found."});
    // The header is set before the sheet is read, so it names the exercise whose sheet is missing.
    EXPECT_EQ(w.f.Label(4).Caption(), atStart ? "Bаріант 4 №135" : "Bаріант 4 №136");
    for (int label : {1, 6, 7, 8, 9}) EXPECT_EQ(w.f.Label(label).Caption(), "") << label;
    // Check has to stay enabled, since it is the only way on to Continue.
    EXPECT_TRUE(w.f.Button(2).Enabled());
    w.Check();
    EXPECT_EQ(w.f.Edit(1).Text(), "");
    w.Next();
    if (atStart) {
      w.Answer(3, 4);
      w.Check();
      w.Next();
    }
    EXPECT_EQ(w.f.Label(1).Caption(), Tag(4, 1));
    w.Answer(4, 4);
    w.Check();
    w.Next();
    // Three checks, of which two were judged and right, and so two entries of six lines in the
    // record.
    EXPECT_EQ(w.f.Edit(1).Text(), "Відповідей-3 Правильних-2");
    EXPECT_EQ(ReadLines(w.run.folder.File("n8/stat.txt")).size(), 12u);
  }
}

TEST(TForm17, CreationVariantAndTheLayoutDump) {
  WorkThree w;
  TForm17& f = w.f;
  // FormCreate clears only some of the labels; this one keeps its caption from the layout until a
  // task is loaded.
  EXPECT_EQ(f.Label(5).Caption(), "Третя частина");
  for (int b : {1, 2, 3}) EXPECT_FALSE(f.Button(b).Enabled());
  for (int b = 9; b <= 19; ++b) EXPECT_EQ(f.Button(b).Caption(), kExercises[b - 9]);
  EXPECT_TRUE(f.Button(20).Enabled());
  Press(f.Button(7));
  EXPECT_EQ(f.Label(4).Caption(), "Bаріант 3");
  EXPECT_NE(f.Label(4).Caption(), "Варіант 3");  // its first letter is a Latin B
  for (int b = 5; b <= 8; ++b) EXPECT_FALSE(f.Button(b).Enabled());
  EXPECT_TRUE(f.Button(1).Enabled());
  // Button 21 is hidden by FormCreate, so its handler is called directly.
  Dispatch([&] { f.Button21Click(); });
  const auto lines = ReadLines(w.run.folder.File("zzkf.txt"));
  // Two lines, Left and Top, for each of 48 controls: 20 buttons, 11 check boxes, 4 edits, 12
  // labels and the grid. Button 21 is not among them. The 20 buttons fill indexes 0 to 39, and the
  // check boxes run up to 61, so edit 1 starts at 62.
  ASSERT_EQ(lines.size(), 96u);
  EXPECT_EQ(lines[39], "button20.Top:=447;");
  EXPECT_EQ(lines[62], "edit1.Left:=205;");
  EXPECT_EQ(lines[94], "stringgrid1.Left:=24;");
  EXPECT_EQ(lines[95], "stringgrid1.Top:=496;");
}
