#include "common/problem_page.h"

#include "platform/rtl.h"

namespace {

// The answer row and what stands over and under its boxes.
constexpr int kBoxTop = 324, kBoxHeight = 35;
constexpr int kCaptionTop = 306, kMarkTop = 362;
constexpr int kFractionWidth = 60;
constexpr int kNumeratorMarkTop = 284, kNumeratorTop = 298, kBarTop = 335;
constexpr int kDenominatorTop = 354, kDenominatorMarkTop = 392;
constexpr int kLeftEdge = 32, kAnswerLabelTop = 328, kTimeTop = 484;

std::string LabelName(int number) { return "Label" + IntToStr(number); }

ControlSpec LargeLabel(int number, int left, int top) {
  return LabelAt(number, left, top, Times(24), LabelName(number));
}

ControlSpec SmallLabel(int number, int left, int top) {
  return LabelAt(number, left, top, DefaultFont(), LabelName(number));
}

ControlSpec BoxEdit(const AnswerBox& box) {
  return EditAt(box.Edit, box.Left, kBoxTop, box.Width, kBoxHeight, Times(24));
}

bool HasFraction(AnswerParts parts) {
  return parts == AnswerParts::Fraction || parts == AnswerParts::Mixed;
}

bool HasWhole(AnswerParts parts) { return parts != AnswerParts::Fraction; }

}  // namespace

std::vector<ControlSpec> ProblemLineRows() {
  return {LargeLabel(2, kLeftEdge, 104), LargeLabel(3, kLeftEdge, 152),
          LargeLabel(4, kLeftEdge, 208)};
}

std::vector<ControlSpec> ProblemPageRows(const AnswerArea& area,
                                         const std::vector<ControlSpec>& slots) {
  const AnswerFraction& fraction = area.Fraction;
  const bool hasFraction = fraction.Numerator != 0;
  const bool hasSecond = area.Second.Edit != 0;

  std::vector<ControlSpec> rows = JoinRows({ProblemLineRows(), slots});
  rows.push_back(LargeLabel(area.VerdictLabel, area.Whole.Left, area.VerdictTop));
  if (hasFraction)
    rows.push_back(SmallLabel(fraction.NumeratorMark, fraction.Left, kNumeratorMarkTop));
  for (const AnswerBox* box : {&area.Whole, &area.Second})
    if (box->Caption != 0) rows.push_back(SmallLabel(box->Caption, box->Left, kCaptionTop));
  rows.push_back(LargeLabel(area.AnswerLabel, kLeftEdge, kAnswerLabelTop));
  rows.push_back(BoxEdit(area.Whole));
  if (area.UnitLabel != 0)
    rows.push_back(LargeLabel(area.UnitLabel, area.UnitLeft, kAnswerLabelTop));
  if (hasFraction) {
    const std::vector<ControlSpec> edits =
        FractionEditRows({fraction.Numerator, fraction.Left, kNumeratorTop, kFractionWidth},
                         {fraction.Bar, fraction.Left, kBarTop, kFractionWidth},
                         {fraction.Denominator, fraction.Left, kDenominatorTop, kFractionWidth},
                         kBoxHeight, Times(24));
    rows.insert(rows.end(), edits.begin(), edits.end());
  }
  if (hasSecond) rows.push_back(BoxEdit(area.Second));
  rows.push_back(SmallLabel(area.Whole.Mark, area.Whole.Left, kMarkTop));
  if (hasSecond) rows.push_back(SmallLabel(area.Second.Mark, area.Second.Left, kMarkTop));
  if (hasFraction)
    rows.push_back(SmallLabel(fraction.DenominatorMark, fraction.Left, kDenominatorMarkTop));
  rows.push_back(LargeLabel(area.TimeLabel, kLeftEdge, kTimeTop));
  return rows;
}

void ReadyAnswerArea(TForm& form, const AnswerArea& area, AnswerParts parts) {
  if (HasWhole(parts)) ReadyAnswer(form.Edit(area.Whole.Edit));
  if (parts == AnswerParts::TwoWholes) ReadyAnswer(form.Edit(area.Second.Edit));
  if (HasFraction(parts)) {
    ReadyAnswer(form.Edit(area.Fraction.Numerator));
    ReadyAnswer(form.Edit(area.Fraction.Denominator));
  }
}

void AddAnswerBar(std::vector<FractionBar>& bars, const AnswerArea& area, AnswerParts parts) {
  if (HasFraction(parts)) bars.push_back({area.Fraction.Bar, area.Fraction.BarPicture});
}

std::vector<AnswerField> AnswerAreaFields(TForm& form, const AnswerArea& area, AnswerParts parts,
                                          const ExpectedAnswer& expected) {
  std::vector<AnswerField> fields;
  auto typed = [&form, &fields](int edit, const std::string& text, int mark) {
    fields.push_back(TypedAnswer(form.Edit(edit), text, form.Label(mark)));
  };
  if (HasWhole(parts)) typed(area.Whole.Edit, expected.Whole, area.Whole.Mark);
  if (parts == AnswerParts::TwoWholes) typed(area.Second.Edit, expected.Second, area.Second.Mark);
  if (HasFraction(parts)) {
    typed(area.Fraction.Numerator, expected.Numerator, area.Fraction.NumeratorMark);
    typed(area.Fraction.Denominator, expected.Denominator, area.Fraction.DenominatorMark);
  }
  return fields;
}
