/*
 * Places fractions on a window and fills them in. One slot table serves both ends: SlotRows turns
 * it into layout rows, and WriteFractions later finds the same labels by their numbers. The bar
 * list WriteFractions returns is what LoadBars takes, so the captions are already written before a
 * picture file is opened.
 */
#include "common/fraction_slots.h"

#include "platform/rtl.h"

std::vector<BarImage> WriteFractions(TForm& form, const std::vector<FractionSlot>& slots,
                                     const WrittenFractions& written) {
  std::vector<BarImage> bars;
  for (const FractionSlot& slot : slots) {
    const auto fraction = written.find(slot.Name);
    // A slot with no fraction in `written` keeps its captions and yields no bar, so the result can
    // be shorter than `slots`.
    if (fraction == written.end()) continue;
    form.Label(slot.Numerator.Number).SetCaption(IntToStr(fraction->second.N));
    form.Label(slot.Denominator.Number).SetCaption(IntToStr(fraction->second.D));
    bars.push_back({slot.Bar.Number, kLineBar});
  }
  return bars;
}

void LoadBars(TForm& form, const std::vector<BarImage>& bars, BarLoading loading) {
  // Showing needs its own pass because a load that throws leaves the function at once. If the
  // second of three bars fails, all three are visible here, but only the first two with
  // OneAfterAnother.
  if (loading == BarLoading::AllShownFirst)
    for (const BarImage& bar : bars) form.Image(bar.Image).Show();
  for (const BarImage& bar : bars) {
    if (loading == BarLoading::OneAfterAnother) form.Image(bar.Image).Show();
    form.Image(bar.Image).LoadFromFile(bar.Picture);
  }
}

std::vector<ControlSpec> FractionRows(ControlPoint numerator, ControlPoint bar,
                                      ControlPoint denominator, const FontSpec& font,
                                      PictureMode mode) {
  return {
      PlaceholderLabelAt(numerator.Number, numerator.Left, numerator.Top, font),
      ImageAt(bar.Number, bar.Left, bar.Top, 41, 17, mode),
      PlaceholderLabelAt(denominator.Number, denominator.Left, denominator.Top, font),
  };
}

std::vector<ControlSpec> SlotRows(const std::vector<FractionSlot>& slots, const FontSpec& font,
                                  PictureMode mode) {
  std::vector<ControlSpec> rows;
  for (const FractionSlot& slot : slots) {
    const std::vector<ControlSpec> fraction =
        FractionRows(slot.Numerator, slot.Bar, slot.Denominator, font, mode);
    rows.insert(rows.end(), fraction.begin(), fraction.end());
  }
  return rows;
}

std::vector<ControlSpec> FractionEditRows(ControlPlace numerator, ControlPlace bar,
                                          ControlPlace denominator, int height,
                                          const FontSpec& font, PictureMode mode) {
  return {
      EditAt(numerator.Number, numerator.Left, numerator.Top, numerator.Width, height, font),
      ImageAt(bar.Number, bar.Left, bar.Top, bar.Width, 17, mode),
      EditAt(denominator.Number, denominator.Left, denominator.Top, denominator.Width, height,
             font),
  };
}

std::vector<ControlSpec> MixedEditRows(ControlPlace whole, ControlPlace numerator, ControlPlace bar,
                                       ControlPlace denominator, int height, const FontSpec& font) {
  // The whole part is wrapped as a one-row list so that Join can put it before the three fraction
  // rows. No picture mode is passed on, so the bar takes the default, Proportional.
  return Join({{EditAt(whole.Number, whole.Left, whole.Top, whole.Width, height, font)},
               FractionEditRows(numerator, bar, denominator, height, font)});
}
