/*
 * Drives TForm15 through its buttons, boxes and labels and checks the result against expectations
 * written out separately from sr1.cpp. ShapeOf and PiecePlaces restate the sheet format and the
 * piece positions, so a change there has to be made in both places. WorkOne wraps one window and
 * plays a run: Begin, then Check and Next for each task. Sheets come either from the laid assets
 * or from WriteTaggedSheets, whose lines name their own task and number.
 */
#include "works/sr1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/sheets.h"
#include "testing/testing.h"

namespace {

std::string Name(int k, int v) {
  return "n9/t" + std::to_string(k) + "v" + std::to_string(v) + ".txt";
}

// Lines of each sheet: the count, the text lines shown, and the first piece line.
struct SheetShape {
  int Lines, Shown, FirstPiece;
};
SheetShape ShapeOf(int k) {
  switch (k) {
    case 1:
    case 4:
      return {6, 3, 4};
    case 2:
      return {7, 3, 4};
    case 3:
      return {10, 5, 6};
    case 5:
      return {11, 6, 7};
    case 6:
      return {10, 4, 6};
  }
  return {5, 4, 0};
}

// Where the pieces stand (Left, Top of Label11 .. Label14), task by task and variant.
std::vector<std::pair<int, int>> PiecePlaces(int k, int v) {
  // The first index is the task number itself, hence the empty row 0. Rows shorter than eight
  // numbers are filled up with zeros.
  static const int places[7][4][8] = {
      {},
      {{15, 69, 15, 95}, {15, 69, 15, 95}, {15, 69, 15, 95}, {15, 69, 15, 95}},
      {{115, 69, 115, 95}, {115, 69, 115, 95}, {115, 69, 115, 95}, {115, 69, 115, 95}},
      {{240, 105, 240, 140, 265, 190, 265, 220},
       {145, 105, 145, 140, 185, 190, 185, 220},
       {400, 105, 400, 140, 265, 190, 265, 220},
       {330, 105, 330, 140, 265, 190, 265, 220}},
      {{280, 20, 280, 50}, {370, 20, 370, 50}, {310, 20, 310, 50}, {335, 20, 335, 50}},
      {{320, 65, 320, 95, 210, 105, 210, 135},
       {190, 65, 190, 95, 165, 105, 165, 135},
       {135, 105, 130, 140, 110, 155, 110, 185},
       {360, 105, 360, 135, 245, 155, 245, 185}},
      {{80, 65, 80, 95, 280, 65, 270, 95},
       {190, 65, 190, 95, 20, 105, 20, 135},
       {220, 20, 220, 50, 190, 65, 190, 95},
       {300, 65, 300, 95, 200, 105, 200, 135}},
  };
  std::vector<std::pair<int, int>> out;
  // The table ends at task 6; later tasks have no pieces.
  if (k > 6) return out;
  const int* p = places[k][v - 1];
  // A zero Left marks the end of a short row, which works because no listed piece stands at Left
  // 0. Task 4 so gives two places and task 3 four.
  for (int n = 0; n < 4 && p[2 * n] != 0; ++n) out.push_back({p[2 * n], p[2 * n + 1]});
  return out;
}

void WriteTaggedSheets(const FixtureFolder& folder, int v) {
  for (int k = 1; k <= 11; ++k) {
    std::vector<std::string> lines;
    for (int n = 1; n <= ShapeOf(k).Lines; ++n)
      lines.push_back("Текст " + std::to_string(k) + "." + std::to_string(n));
    WriteSheet(folder, Name(k, v), lines);
  }
}

struct WorkOne {
  // The member run has to stay declared before f: members are built in that order, and f refers to
  // the window inside run.
  explicit WorkOne(bool layAssets = false) : run({.LayAssets = layAssets}), f(run.window) {}
  // The variant comes first because the start button is disabled until one is chosen, and the
  // ticks come before the start, which locks the boxes.
  void Begin(int v, const std::vector<int>& ticks) {
    Press(f.Button(v));
    for (int k : ticks) Click(f.CheckBox(k));
    Press(f.Button(5));
  }
  void Check() { Press(f.Button(6)); }
  void Next() { Press(f.Button(7)); }
  WindowFixture<TForm15> run;
  TForm15& f;
};

}  // namespace

TEST(TForm15, EverySheetShowsItsLinesAndPiecesInPlaceAndTakesItsAnswers) {
  for (int v = 1; v <= 4; ++v) {
    WorkOne w(true);
    // Ticking the first and the last box asks all eleven tasks in one run, so leftovers of one
    // task would show in the next.
    w.Begin(v, {1, 11});
    for (int box = 1; box <= 11; ++box) EXPECT_FALSE(w.f.CheckBox(box).Enabled());
    for (int k = 1; k <= 11; ++k) {
      const auto& sheet = LaidOutSheet(Name(k, v));
      const SheetShape shape = ShapeOf(k);
      // An assertion that stops the test, since the indexing below relies on this length.
      ASSERT_EQ(static_cast<int>(sheet.size()), shape.Lines);
      for (int line = 1; line <= 6; ++line)
        EXPECT_EQ(w.f.Label(1 + line).Caption(), line <= shape.Shown ? sheet[line - 1] : "")
            << k << "v" << v << " line " << line;
      const auto places = PiecePlaces(k, v);
      for (std::size_t p = 0; p < places.size(); ++p) {
        TLabel& piece = w.f.Label(11 + static_cast<int>(p));
        // FirstPiece counts from 1 and the vector from 0: piece 0 of task 3 is sheet[5], its sixth
        // line.
        EXPECT_EQ(piece.Caption(), sheet[shape.FirstPiece - 1 + p]) << k << "v" << v;
        EXPECT_EQ(piece.Left(), places[p].first) << k << "v" << v << " piece " << p;
        EXPECT_EQ(piece.Top(), places[p].second) << k << "v" << v << " piece " << p;
      }
      EXPECT_EQ(w.f.Edit(3).Visible(), k == 2);
      EXPECT_EQ(w.f.Label(9).Caption(), k == 2 ? "Площа:" : "Відповідь:");
      EXPECT_EQ(w.f.Label(9).Top(), k == 2 ? 230 : 240);
      EXPECT_EQ(w.f.Label(9).Left(), 380);
      if (k == 2) {
        EXPECT_EQ(w.f.Label(13).Caption(), "Периметр:");
        EXPECT_EQ(w.f.Label(13).Left(), 380);
        EXPECT_EQ(w.f.Label(13).Top(), 190);
        Type(w.f.Edit(3), sheet[5]);
      } else if (k > 6) {
        // Task 6 filled all four labels just before, so this shows that they are cleared for task
        // 7 and stay so.
        for (int piece = 11; piece <= 14; ++piece) EXPECT_EQ(w.f.Label(piece).Caption(), "");
      }
      // While a task waits, the verdict box is open and empty.
      EXPECT_TRUE(w.f.Edit(1).Enabled());
      EXPECT_EQ(w.f.Edit(1).Text(), "");
      Type(w.f.Edit(2), sheet.back());
      w.Check();
      EXPECT_EQ(w.f.Edit(1).Text(), "Правильно") << k << "v" << v;
      EXPECT_FALSE(w.f.Edit(1).Enabled());
      w.Next();
    }
    // After the last task the verdict box holds the summary: eleven answers, eleven right.
    EXPECT_EQ(w.f.Edit(1).Text(), "Відповідей-11 Правильних-11");
    for (int b : {5, 6, 7}) EXPECT_FALSE(w.f.Button(b).Enabled());
    EXPECT_FALSE(w.f.Edit(1).Enabled());
    EXPECT_TRUE(w.f.Button(8).Enabled());
    EXPECT_TRUE(w.run.boxes.Messages().empty());
  }
}

TEST(TForm15, PerimeterAndAreaAreRightOnlyTogetherAndOneAnswerShowsOneLine) {
  // The lines come from WriteTaggedSheets, so task 2 expects "Текст 2.7" in Edit(2) and "Текст
  // 2.6" in Edit(3). The wrong answers include a neighbouring line, an empty box, a trailing space
  // and a small first letter, as the comparison is exact.
  struct Case {
    int task;
    std::string edit2, edit3;
    bool right;
    std::string correction;
  } cases[] = {
      {2, "Текст 2.7", "Текст 2.6", true, ""},
      {2, "Текст 2.6", "Текст 2.6", false, "Текст 2.6   Текст 2.7"},
      {2, "Текст 2.7", "", false, "Текст 2.6   Текст 2.7"},
      {3, "Текст 3.10", "", true, ""},
      {3, "Текст 3.9", "", false, "Текст 3.10"},
      {6, "Текст 6.10", "", true, ""},
      {6, "Текст 6.10 ", "", false, "Текст 6.10"},
      {9, "текст 9.5", "", false, "Текст 9.5"},
  };
  for (const Case& c : cases) {
    WorkOne w;
    WriteTaggedSheets(w.run.folder, 1);
    w.Begin(1, {c.task});
    // Label 6 is the place of the fifth text line, and task 3 is the only one of these cases that
    // shows five.
    EXPECT_EQ(w.f.Label(6).Caption(), c.task == 3 ? "Текст 3.5" : "");  // task 6 hides line 5
    Type(w.f.Edit(2), c.edit2);
    if (c.task == 2) Type(w.f.Edit(3), c.edit3);
    w.Check();
    EXPECT_EQ(w.f.Edit(1).Text(), c.right ? "Правильно" : "Неправильно") << c.task << c.edit2;
    EXPECT_EQ(w.f.Label(15).Caption(), c.right ? "" : "Правильна відповідь:");
    EXPECT_EQ(w.f.Label(16).Caption(), c.correction);
  }
}

TEST(TForm15, TheTicksChooseTheRunAndTheEmptyTaskIsJudgedAsNothing) {
  // The run goes from the lowest ticked box to the next ticked one: 4, 6 and 9 ask 4 to 6, and the
  // third tick has no effect. A second click takes a tick away, so {2, 2} equals no ticks and
  // gives the empty task 0.
  struct Case {
    std::vector<int> ticks;
    std::vector<int> asked;
  } cases[] = {{{4, 6, 9}, {4, 5, 6}}, {{8}, {8}}, {{}, {0}}, {{2, 2}, {0}}, {{11, 10}, {10, 11}}};
  for (const Case& c : cases) {
    WorkOne w;
    WriteTaggedSheets(w.run.folder, 4);
    w.Begin(4, c.ticks);
    for (int k : c.asked) {
      EXPECT_EQ(w.f.Label(2).Caption(), k == 0 ? "" : "Текст " + std::to_string(k) + ".1");
      // For task 0 this types "Текст 0.5", which still gets no verdict.
      Type(w.f.Edit(2), "Текст " + std::to_string(k) + "." + std::to_string(ShapeOf(k).Lines));
      w.Check();
      EXPECT_EQ(w.f.Edit(1).Text(), k == 0 ? "" : "Правильно");
      w.Next();
    }
    // The empty task counts as asked but not as right, so its summary is 1 and 0.
    const int right = c.asked[0] == 0 ? 0 : static_cast<int>(c.asked.size());
    EXPECT_EQ(w.f.Edit(1).Text(), "Відповідей-" + std::to_string(c.asked.size()) + " Правильних-" +
                                      std::to_string(right));
  }
}

TEST(TForm15, AMissingSheetLeavesAClearedTaskThatIsNotJudged) {
  WorkOne w;
  WriteTaggedSheets(w.run.folder, 2);
  w.run.folder.Remove("n9/t1v2.txt");
  w.run.folder.Remove("n9/t2v2.txt");
  // Ticks 1 and 3 ask tasks 1, 2 and 3, of which only the last still has a sheet.
  w.Begin(2, {1, 3});
  ASSERT_EQ(w.run.boxes.Messages(), std::vector<std::string>{"n9\\t1v2.txt: File not found."});
  w.Check();
  EXPECT_EQ(w.f.Edit(1).Text(), "");
  w.Next();
  // Task 2 without its sheet: no piece, no perimeter box, the answer caption as usual.
  EXPECT_EQ(w.run.boxes.Messages().back(), "n9\\t2v2.txt: File not found.");
  // The perimeter layout is made in ShowTask, which needs the lines, so without a sheet the state
  // left by PrepareTask remains.
  EXPECT_EQ(w.f.Label(9).Caption(), "Відповідь:");
  EXPECT_EQ(w.f.Label(9).Top(), 240);
  EXPECT_FALSE(w.f.Edit(3).Visible());
  for (int label : {2, 3, 4, 11, 12, 13}) EXPECT_EQ(w.f.Label(label).Caption(), "");
  w.Check();
  EXPECT_EQ(w.f.Edit(1).Text(), "");
  w.Next();
  EXPECT_EQ(w.f.Label(2).Caption(), "Текст 3.1");
  Type(w.f.Edit(2), "Текст 3.10");
  w.Check();
  w.Next();
  // Both tasks without a sheet count as asked, and only task 3 as right.
  EXPECT_EQ(w.f.Edit(1).Text(), "Відповідей-3 Правильних-1");
}

TEST(TForm15, CreationVariantAndTheLayoutDump) {
  WorkOne w;
  TForm15& f = w.f;
  EXPECT_EQ(f.Label(9).Caption(), "Відповідь:");
  // Before a variant is chosen the label stands where Rows put it; PrepareTask moves it to 380,
  // 240.
  EXPECT_EQ(f.Label(9).Left(), 200);
  EXPECT_EQ(f.Label(9).Top(), 220);
  for (int b = 9; b <= 19; ++b) {
    EXPECT_FALSE(f.Button(b).Enabled());
    // Buttons 9 to 19 carry the exercise numbers: 83 + 9 = 92 up to 83 + 19 = 102.
    EXPECT_EQ(f.Button(b).Caption(), std::to_string(83 + b));
  }
  for (int b : {5, 6, 7}) EXPECT_FALSE(f.Button(b).Enabled());
  Press(f.Button(4));
  EXPECT_EQ(f.Label(10).Caption(), "4");
  EXPECT_EQ(f.Label(10).Left(), 200);
  EXPECT_FALSE(f.Edit(3).Visible());
  EXPECT_TRUE(f.Button(5).Enabled());
  // Choosing a variant disables all four variant buttons.
  for (int b = 1; b <= 4; ++b) EXPECT_FALSE(f.Button(b).Enabled());
  Dispatch([&] { f.Button20Click(); });
  const auto lines = ReadLines(w.run.folder.File("zzkf.txt"));
  // Two lines, Left and Top, for each of 49 controls: 19 buttons, 11 check boxes, 3 edits and 16
  // labels. The dump button, number 20, is left out, so the buttons end at index 37.
  ASSERT_EQ(lines.size(), 98u);
  EXPECT_EQ(lines[37], "button19.Top:=416;");
  EXPECT_EQ(lines[38], "checkbox1.Left:=761;");
  EXPECT_EQ(lines[60], "edit1.Left:=440;");
  EXPECT_EQ(lines[66], "label1.Left:=104;");
  EXPECT_EQ(lines.back(), "label16.Top:=340;");
}
