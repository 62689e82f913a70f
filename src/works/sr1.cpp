/*
 * Fits window 15 to TaskSheetWindow, which takes its control numbers from Spec and its extra
 * controls from Rows. PrepareTask undoes what earlier tasks changed, SheetLineCount gives the size
 * of a sheet, ShowTask puts its lines on labels, and Key pairs the edit boxes with the lines
 * expected in them. A sheet holds text first, then pieces, then answers, so WorkOneTextLines,
 * WorkOneSheetLines and WorkOnePieces have to change together.
 */
#include "works/sr1.h"

#include "common/layout_dump.h"
#include "platform/rtl.h"

namespace {

constexpr int kTasks = 11;

// The window's own rows; TaskSheetLayout adds those both works share.
std::vector<ControlSpec> Rows() {
  const FontSpec f = SansSerif(19);
  std::vector<ControlSpec> c;
  const int textTops[] = {32, 80, 120, 168, 204, 240};
  // Labels 2 to 7 take the text lines; six is the most a task shows (task 5).
  for (int line = 0; line < 6; ++line) c.push_back(LabelAt(2 + line, 16, textTops[line], f, ""));
  c.push_back(LabelAt(8, 16, 280, f, ""));
  // The four piece labels start on one spot, and ShowTask moves the ones a task uses.
  for (int piece = 0; piece < 4; ++piece) c.push_back(LabelAt(11 + piece, 600, 280, f, ""));
  c.push_back(LabelAt(9, 200, 220, f, "Відповідь"));
  c.push_back(EditAt(3, 479, 186, 100, 30, f));
  c.push_back(EditAt(2, 478, 233, 100, 30, f));
  c.push_back(EditAt(1, 440, 290, 153, 30, f));
  return c;
}

TaskSheetWindowSpec Spec() {
  return TaskSheetWindowSpec{.Number = 15,
                             .Font = SansSerif(19),
                             .VariantHeadingLabel = 1,
                             .VariantLabel = 10,
                             .VariantLabelLeft = 250,
                             .AnswerLabel = 9,
                             .FirstExercise = 92,
                             .EndButton = 8,
                             .EndButtonTop = 448,
                             .DumpButton = 20,
                             .Runner = {.Boxes = kTasks,
                                        .SheetPrefix = "n9\\t",
                                        .StartButton = 5,
                                        .CheckButton = 6,
                                        .ContinueButton = 7,
                                        .FirstVariantButton = 1,
                                        .RightHeadingLabel = 15,
                                        .CorrectionLabel = 16,
                                        .LocksBoxesAtStart = true,
                                        .VerdictOpenWhileWaiting = true}};
}

}  // namespace

int WorkOneTextLines(int task) {
  switch (task) {
    case 1:
    case 2:
    case 4:
      return 3;
    case 3:
      return 5;
    case 5:
      return 6;
  }
  return 4;  // task 6 reads a fifth line it does not show; tasks 7 to 11
}

// The count is text lines plus pieces plus answers: task 3 has 5 + 4 + 1 = 10, task 2 has 3 + 2 +
// 2 = 7, and task 6 adds its unshown line, 4 + 1 + 4 + 1 = 10.
int WorkOneSheetLines(int task) {
  switch (task) {
    case 1:
    case 4:
      return 6;
    case 2:
      return 7;
    case 3:
    case 6:
      return 10;
    case 5:
      return 11;
  }
  return 5;
}

// The order of the result matters, because ShowTask gives consecutive sheet lines to the pieces in
// this order. Tasks without pieces yield an empty list.
std::vector<PiecePlace> WorkOnePieces(int task, int variant) {
  // The tables below have four rows, so another variant must not reach them.
  if (variant < 1 || variant > 4) return {};
  const int v = variant - 1;
  // Two pieces, upper then lower, go to labels first and first + 1.
  auto pair = [](int left, int top, int lowerLeft, int lowerTop, int first) {
    return std::vector<PiecePlace>{{first, left, top}, {first + 1, lowerLeft, lowerTop}};
  };
  auto two = [](std::vector<PiecePlace> a, const std::vector<PiecePlace>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  switch (task) {
    case 1:
      return pair(15, 69, 15, 95, 11);
    case 2:
      return pair(115, 69, 115, 95, 11);
    case 3: {
      const int upper[] = {240, 145, 400, 330};
      const int lower[] = {265, 185, 265, 265};
      return two(pair(upper[v], 105, upper[v], 140, 11), pair(lower[v], 190, lower[v], 220, 13));
    }
    case 4: {
      const int lefts[] = {280, 370, 310, 335};
      return pair(lefts[v], 20, lefts[v], 50, 11);
    }
    case 5: {
      // Each row holds Left and Top for labels 11 to 14 in turn; variant 3 puts label 12 at 130,
      // 140.
      static const int places[4][8] = {{320, 65, 320, 95, 210, 105, 210, 135},
                                       {190, 65, 190, 95, 165, 105, 165, 135},
                                       {135, 105, 130, 140, 110, 155, 110, 185},
                                       {360, 105, 360, 135, 245, 155, 245, 185}};
      const int* p = places[v];
      return two(pair(p[0], p[1], p[2], p[3], 11), pair(p[4], p[5], p[6], p[7], 13));
    }
    case 6: {
      static const int places[4][8] = {{80, 65, 80, 95, 280, 65, 270, 95},
                                       {190, 65, 190, 95, 20, 105, 20, 135},
                                       {220, 20, 220, 50, 190, 65, 190, 95},
                                       {300, 65, 300, 95, 200, 105, 200, 135}};
      const int* p = places[v];
      return two(pair(p[0], p[1], p[2], p[3], 11), pair(p[4], p[5], p[6], p[7], 13));
    }
  }
  return {};
}

TForm15::TForm15() : TaskSheetWindow(Spec(), Rows()) {
  Button(20).OnClick = [this] { Button20Click(); };
}

void TForm15::ChooseVariant(int variant) {
  // The number moves from the Left of 250 given in Spec to 200.
  Label(10).SetLeft(200);
  Label(10).SetTop(8);
  TaskSheetWindow::ChooseVariant(variant);
  Button(8).SetEnabled(true);
}

void TForm15::Button20Click() { LayoutDump(*this, 20); }

// The reset is the same for every task; the special look of task 2 is added later, in ShowTask.
void TForm15::PrepareTask(int, int) {
  Edit(1).SetText("");
  Edit(2).SetText("");
  Edit(3).Hide();
  Label(9).SetLeft(380);
  Label(9).SetTop(240);
  Label(9).SetCaption("Відповідь:");
  // The two loops step over label 9, the answer caption set above, and label 10, which keeps the
  // variant number.
  for (int l = 2; l <= 8; ++l) Label(l).SetCaption("");
  for (int l = 11; l <= 16; ++l) Label(l).SetCaption("");
}

int TForm15::SheetLineCount(int task, int) const { return WorkOneSheetLines(task); }

// Lines are indexed without a check, so the caller must pass as many as SheetLineCount returns.
void TForm15::ShowTask(int task, int variant, const std::vector<std::string>& lines) {
  for (int line = 0; line < WorkOneTextLines(task); ++line) Label(2 + line).SetCaption(lines[line]);
  // The pieces follow the text lines (task 6: after its unshown fifth line).
  int pieceLine = task == 6 ? 5 : WorkOneTextLines(task);
  for (const PiecePlace& piece : WorkOnePieces(task, variant)) {
    TLabel& label = Label(piece.Label);
    label.SetTop(piece.Top);
    label.SetLeft(piece.Left);
    label.SetCaption(lines[pieceLine++]);
  }
  // Task 2 asks for two values. Its pieces use only labels 11 and 12, which leaves label 13 free
  // to caption the second box.
  if (task == 2) {
    Label(9).SetLeft(380);
    Label(9).SetTop(230);
    Label(9).SetCaption("Площа:");
    Label(13).SetLeft(380);
    Label(13).SetTop(190);
    Label(13).Show();
    Label(13).SetCaption("Периметр:");
    Edit(3).Show();
  }
}

SheetKey TForm15::Key(int task, int, const std::vector<std::string>& lines) {
  // The answers close the sheet. In task 2 the perimeter is lines[5], for Edit(3), and the area
  // lines[6], for Edit(2).
  const int last = WorkOneSheetLines(task) - 1;
  if (task == 2)
    return {{{&Edit(3), lines[last - 1]}, {&Edit(2), lines[last]}},
            TwoAnswersText(lines[last - 1], lines[last])};
  return {{{&Edit(2), lines[last]}}, lines[last]};
}
