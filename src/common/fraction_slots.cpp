#include "common/fraction_slots.h"

#include "platform/rtl.h"

std::vector<FractionBar> WriteFractions(TForm& form, const std::vector<FractionSlot>& slots,
                                        const ShownFractions& shown) {
  std::vector<FractionBar> bars;
  for (const FractionSlot& slot : slots) {
    const auto fraction = shown.find(slot.Name);
    if (fraction == shown.end()) continue;
    form.Label(slot.Numerator).SetCaption(IntToStr(fraction->second.N));
    form.Label(slot.Denominator).SetCaption(IntToStr(fraction->second.D));
    bars.push_back({slot.Bar, kLineBar});
  }
  return bars;
}

void LoadBars(TForm& form, const std::vector<FractionBar>& bars, BarLoading loading) {
  if (loading == BarLoading::AllShownFirst)
    for (const FractionBar& bar : bars) form.Image(bar.Image).Show();
  for (const FractionBar& bar : bars) {
    if (loading == BarLoading::OneAfterAnother) form.Image(bar.Image).Show();
    form.Image(bar.Image).LoadFromFile(bar.Picture);
  }
}

namespace {
std::string LabelName(int number) { return "Label" + IntToStr(number); }
}  // namespace

std::vector<ControlSpec> FractionRows(FractionPart numerator, FractionPart bar,
                                      FractionPart denominator, const FontSpec& font) {
  return {
      LabelAt(numerator.Number, numerator.Left, numerator.Top, font, LabelName(numerator.Number)),
      ImageAt(bar.Number, bar.Left, bar.Top, 41, 17),
      LabelAt(denominator.Number, denominator.Left, denominator.Top, font,
              LabelName(denominator.Number)),
  };
}

std::vector<ControlSpec> FractionEditRows(FractionPart numerator, FractionPart bar,
                                          FractionPart denominator, int height,
                                          const FontSpec& font) {
  return {
      EditAt(numerator.Number, numerator.Left, numerator.Top, numerator.Width, height, font),
      ImageAt(bar.Number, bar.Left, bar.Top, bar.Width, 17),
      EditAt(denominator.Number, denominator.Left, denominator.Top, denominator.Width, height,
             font),
  };
}

std::vector<ControlSpec> MixedEditRows(FractionPart whole, FractionPart numerator, FractionPart bar,
                                       FractionPart denominator, int height, const FontSpec& font) {
  return JoinRows({{EditAt(whole.Number, whole.Left, whole.Top, whole.Width, height, font)},
                   FractionEditRows(numerator, bar, denominator, height, font)});
}

std::vector<ControlSpec> JoinRows(std::initializer_list<std::vector<ControlSpec>> groups) {
  std::vector<ControlSpec> rows;
  for (const std::vector<ControlSpec>& group : groups)
    rows.insert(rows.end(), group.begin(), group.end());
  return rows;
}
