/*
 * Fits window 16 to TaskSheetWindow, with the answer row as the part that varies by task and
 * variant. PrepareTask lays out that row before any sheet line is needed, using UnitOf, WideAnswer
 * and its own cases for tasks 3 and 13. ShowTask then fills the text labels, and Key says which
 * line belongs in which box. TwoAnswers and WorkTwoTextLines fix where the answers stand in a
 * sheet, so layout, line count and key have to agree on them.
 */
#include "works/sr2.h"

#include "common/layout_dump.h"
#include "platform/rtl.h"

namespace {

constexpr int kTasks = 15;
constexpr int kNarrowAnswer = 59;
constexpr int kWideAnswer = 150;

// The window's own rows; TaskSheetLayout adds those both works share.
std::vector<ControlSpec> Rows() {
  const FontSpec f = Times(19);
  std::vector<ControlSpec> c;
  const int textTops[] = {48, 84, 120, 156};
  for (int line = 0; line < 4; ++line) c.push_back(LabelAt(4 + line, 16, textTops[line], f, ""));
  c.push_back(LabelAt(8, 103, 206, f, ""));
  c.push_back(LabelAt(9, 168, 206, f, ""));
  c.push_back(LabelAt(10, 264, 234, f, ""));
  c.push_back(LabelAt(1, 12, 234, f, "Відповідь"));
  // The narrow box ends at 103 + 59 = 162, just before Edit(3) at 168. Widened to 150 it reaches
  // 253 and covers that place, so a wide answer needs Edit(3) hidden.
  c.push_back(EditAt(2, 103, 230, kNarrowAnswer, 30, f));
  c.push_back(EditAt(3, 168, 230, 82, 30, f));
  c.push_back(EditAt(1, 103, 290, 200, 30, f));
  return c;
}

// Runner fields not named here keep their defaults; the tests find start, check and continue on
// buttons 8, 7 and 6.
TaskSheetWindowSpec Spec() {
  return TaskSheetWindowSpec{.Number = 16,
                             .Font = Times(19),
                             .VariantHeadingLabel = 2,
                             .VariantLabel = 3,
                             .VariantLabelLeft = 200,
                             .AnswerLabel = 1,
                             .FirstExercise = 116,
                             .EndButton = 5,
                             .EndButtonTop = 592,
                             .DumpButton = 24,
                             .Runner = {.Boxes = kTasks, .SheetPrefix = "n5\\t"}};
}

bool TwoAnswers(int task, int variant) { return task == 3 || (task == 13 && variant <= 2); }

// The unit label beside the narrow box, or "" where the box stands alone or is widened.
std::string UnitOf(int task, int variant) {
  switch (task) {
    case 5:
      return variant == 2 ? "см" : "";
    case 6:
      return variant == 2 ? "" : "км";
    case 7:
      return variant >= 3 ? "cм" : "";
    case 8:
      return variant == 1 ? "cм" : (variant == 2 ? "%" : "");
    case 9:
      return variant <= 2 ? "%" : "см";
  }
  return "";
}

// None of these cases has a unit in UnitOf, as the wide box would run over the label at 180.
bool WideAnswer(int task, int variant) {
  return (task == 6 && variant == 2) || (task == 7 && variant <= 2) || (task == 8 && variant >= 3);
}

}  // namespace

int WorkTwoTextLines(int task, int variant) {
  if (task == 1) return 2;
  if (task == 2 || task == 5) return variant == 2 ? 3 : 2;
  if (task == 8 || task == 9 || task == 13 || task == 15) return 4;
  return 3;
}

// The answers follow the text: task 13 has 4 + 2 = 6 lines in variant 2 but 4 + 1 = 5 in variant
// 3.
int WorkTwoSheetLines(int task, int variant) {
  return WorkTwoTextLines(task, variant) + (TwoAnswers(task, variant) ? 2 : 1);
}

TForm16::TForm16() : TaskSheetWindow(Spec(), Rows()) {
  Button(24).OnClick = [this] { Button24Click(); };
}

void TForm16::Button24Click() { LayoutDump(*this, 24); }

// Everything a task may change is reset first, so each branch below sets only what differs from
// one narrow box without a unit.
void TForm16::PrepareTask(int task, int variant) {
  Edit(2).SetText("");
  Edit(3).SetText("");
  for (int l : {4, 5, 6, 7, 11, 12}) Label(l).SetCaption("");
  Edit(3).Hide();
  for (int l : {8, 9, 10}) Label(l).Hide();
  // A wide task before this one leaves the box at 150.
  Edit(2).SetWidth(kNarrowAnswer);

  if (task == 3) {
    static const char* const headers[4][3] = {{"олія", "льон", "ц"},
                                              {"мідь", "сплав", "кг"},
                                              {"папір", "макулатура", "кг"},
                                              {"крохмал", "картопля", "кг"}};
    // The headers table has four rows; with another variant the extra controls stay hidden.
    if (variant < 1 || variant > 4) return;
    Edit(3).Show();
    // Labels 8 and 9 head the two boxes, and label 10 is the unit to their right.
    for (int h = 0; h < 3; ++h) {
      Label(8 + h).SetCaption(headers[variant - 1][h]);
      Label(8 + h).Show();
    }
    // Label 10 is shared by three layouts with different positions, so each of them sets Left
    // again.
    Label(10).SetLeft(264);
  } else if (task == 13 && variant <= 2) {
    Edit(3).Show();
    Label(8).SetCaption("вартість");
    Label(8).Show();
    Label(10).SetCaption("%");
    Label(10).SetLeft(260);
    Label(10).Show();
  } else if (const std::string unit = UnitOf(task, variant); !unit.empty()) {
    Label(10).SetCaption(unit);
    // The unit stands where Edit(3) would be, which is hidden in this branch.
    Label(10).SetLeft(180);
    Label(10).Show();
  } else if (WideAnswer(task, variant)) {
    Edit(2).SetWidth(kWideAnswer);
  }
}

int TForm16::SheetLineCount(int task, int variant) const {
  return WorkTwoSheetLines(task, variant);
}

void TForm16::ShowTask(int task, int variant, const std::vector<std::string>& lines) {
  for (int line = 0; line < WorkTwoTextLines(task, variant); ++line)
    Label(4 + line).SetCaption(lines[line]);
}

SheetKey TForm16::Key(int task, int variant, const std::vector<std::string>& lines) {
  // Counting from 0, the number of text lines is also the index of the first answer: 3 for task 3,
  // whose answers are lines[3] and lines[4].
  const int first = WorkTwoTextLines(task, variant);
  if (!TwoAnswers(task, variant)) return {{{&Edit(2), lines[first]}}, lines[first]};
  const std::vector<SheetAnswer> answers = {{&Edit(2), lines[first]}, {&Edit(3), lines[first + 1]}};
  if (task == 3) return {answers, TwoAnswersText(lines[first], lines[first + 1])};
  // Every other task's correction shows the second box's answer first.
  return {answers, TwoAnswersText(lines[first + 1], lines[first])};
}
