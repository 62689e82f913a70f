/*
 * Translates one AnswerArea description into layout rows, readied edits, a bar picture and the
 * fields to be checked. The rows are made once, from every box the area has, while the other
 * functions take an AnswerParts and touch just the boxes one kind uses. Both sides find controls
 * by the numbers in the same area, so a box a kind needs must be present in the area the layout
 * was built from.
 */
#include "common/problem_page.h"

namespace {

ControlSpec LargeLabel(const ControlPoint& at) {
  return PlaceholderLabelAt(at.Number, at.Left, at.Top, Times(24));
}

ControlSpec SmallLabel(const ControlPoint& at) {
  return PlaceholderLabelAt(at.Number, at.Left, at.Top, DefaultFont());
}

ControlSpec BoxEdit(const ControlPlace& at) {
  return EditAt(at.Number, at.Left, at.Top, at.Width, kEditHeight, Times(24));
}

bool HasFraction(AnswerParts parts) {
  return parts == AnswerParts::Fraction || parts == AnswerParts::Mixed;
}

// True for TwoWholes and Mixed too: the lone fraction is the one answer without the first box.
bool HasWhole(AnswerParts parts) { return parts != AnswerParts::Fraction; }

}  // namespace

std::vector<ControlSpec> ProblemLineRows() {
  return {LargeLabel({2, 32, 104}), LargeLabel({3, 32, 152}), LargeLabel({4, 32, 208})};
}

std::vector<ControlSpec> ProblemPageRows(const AnswerArea& area,
                                         const std::vector<FractionSlot>& slots) {
  const AnswerFraction& fraction = area.Fraction;
  std::vector<ControlSpec> rows = Join({ProblemLineRows(), SlotRows(slots, Times(24))});
  rows.push_back(LargeLabel(area.VerdictLabel));
  if (area.HasFraction()) rows.push_back(SmallLabel(fraction.NumeratorCorrectionLabel));
  // A caption number of 0 means the box has no caption, so it gets no row; the unit label below
  // follows the same rule.
  for (const AnswerBox* box : {&area.Whole, &area.Second})
    if (box->Caption.Number != 0) rows.push_back(SmallLabel(box->Caption));
  rows.push_back(LargeLabel(area.AnswerLabel));
  rows.push_back(BoxEdit(area.Whole.Edit));
  if (area.UnitLabel.Number != 0) rows.push_back(LargeLabel(area.UnitLabel));
  // This asks whether the area has a fraction at all, unlike the HasFraction above, which asks
  // about one kind's parts.
  if (area.HasFraction()) {
    const std::vector<ControlSpec> edits = FractionEditRows(
        fraction.Numerator, fraction.Bar, fraction.Denominator, kEditHeight, Times(24));
    rows.insert(rows.end(), edits.begin(), edits.end());
  }
  if (area.HasSecond()) rows.push_back(BoxEdit(area.Second.Edit));
  rows.push_back(SmallLabel(area.Whole.CorrectionLabel));
  if (area.HasSecond()) rows.push_back(SmallLabel(area.Second.CorrectionLabel));
  if (area.HasFraction()) rows.push_back(SmallLabel(fraction.DenominatorCorrectionLabel));
  rows.push_back(LargeLabel(area.TimeLabel));
  return rows;
}

ControlList SlotBars(const std::vector<FractionSlot>& slots) {
  ControlList bars;
  // Each entry pairs a kind with a number, the shape in which ProblemSet walks its lists of
  // controls to hide.
  for (const FractionSlot& slot : slots) bars.emplace_back(ControlKind::Image, slot.Bar.Number);
  return bars;
}

// Boxes outside `parts` keep their state, so they must have been hidden beforehand, as
// ProblemSet::ResetAnswerArea does before a problem is posed.
void ReadyAnswerArea(TForm& form, const AnswerArea& area, AnswerParts parts) {
  if (HasWhole(parts)) ReadyAnswer(form.Edit(area.Whole.Edit.Number));
  if (parts == AnswerParts::TwoWholes) ReadyAnswer(form.Edit(area.Second.Edit.Number));
  if (HasFraction(parts)) {
    ReadyAnswer(form.Edit(area.Fraction.Numerator.Number));
    ReadyAnswer(form.Edit(area.Fraction.Denominator.Number));
  }
}

void AddAnswerBar(std::vector<BarImage>& bars, const AnswerArea& area, AnswerParts parts) {
  if (HasFraction(parts)) bars.push_back({area.Fraction.Bar.Number, area.Fraction.BarPicture});
}

std::vector<AnswerField> AnswerAreaFields(TForm& form, const AnswerArea& area, AnswerParts parts,
                                          const ExpectedAnswer& expected) {
  std::vector<AnswerField> fields;
  // Each call appends one field, so the order of the calls below is the order in which the check
  // reads the boxes.
  auto typed = [&form, &fields](const ControlPlace& edit, const std::string& text,
                                const ControlPoint& correction) {
    fields.push_back(TypedAnswer(form.Edit(edit.Number), text, form.Label(correction.Number)));
  };
  const AnswerFraction& fraction = area.Fraction;
  if (HasWhole(parts)) typed(area.Whole.Edit, expected.Whole, area.Whole.CorrectionLabel);
  if (parts == AnswerParts::TwoWholes)
    typed(area.Second.Edit, expected.Second, area.Second.CorrectionLabel);
  if (HasFraction(parts)) {
    typed(fraction.Numerator, expected.Numerator, fraction.NumeratorCorrectionLabel);
    typed(fraction.Denominator, expected.Denominator, fraction.DenominatorCorrectionLabel);
  }
  return fields;
}
