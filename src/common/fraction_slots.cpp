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
