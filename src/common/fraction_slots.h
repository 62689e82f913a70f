// Fractions as a page stands them: a numerator over a bar over a denominator, written in
// labels, or typed by the pupil into edits. A word problem writes its fractions over the
// blank runs its lines leave; the bars are pictures, loaded as the last step of a posing,
// so that a missing bar leaves the problem readable and answerable. The layout rows of
// both kinds are written here once, for every window that shows them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/page_places.h"
#include "platform/forms.h"

// A fraction as the page writes it, or as a check expects it typed: its numerator and
// denominator as they stand, in lowest terms or not.
struct WrittenFraction {
  int N = 0, D = 1;
};
// A problem's fractions by the name of the slot each stands in ('A', 'B', ...).
using WrittenFractions = std::map<char, WrittenFraction>;

// A slot of a window: where its numerator label, its bar image and its denominator label
// stand. A window's one table of slots gives both its layout rows and the labels its
// fractions are written into.
struct FractionSlot {
  char Name;
  ControlPoint Numerator, Bar, Denominator;
};

// The bar inside a line of text, and the longer one between an answer's numerator and
// denominator edits.
inline const std::string kLineBar = "kr\\chdr4.bmp";
inline const std::string kAnswerBar = "kr\\chdr2.bmp";

// A bar's image and the picture it is to show.
struct BarImage {
  int Image;
  std::string Picture;
};

// Writes each fraction into its slot's labels; gives the bars of those slots, in the order
// of `slots`, each with the line bar.
std::vector<BarImage> WriteFractions(TForm& form, const std::vector<FractionSlot>& slots,
                                     const WrittenFractions& written);

enum class BarLoading {
  AllShownFirst,    // every bar shown, then the pictures loaded in order
  OneAfterAnother,  // each bar shown and loaded in turn: a missing picture leaves the later
                    // bars hidden
};
// Shows the bars and loads their pictures; a missing picture ends the loading there.
void LoadBars(TForm& form, const std::vector<BarImage>& bars,
              BarLoading loading = BarLoading::AllShownFirst);

// The rows of a fraction the page writes: the numerator label, the 41 × 17 bar under it
// and the denominator label under that, the labels in `font`, the bar shown in `mode`.
std::vector<ControlSpec> FractionRows(ControlPoint numerator, ControlPoint bar,
                                      ControlPoint denominator, const FontSpec& font,
                                      PictureMode mode = PictureMode::Proportional);

// The rows of a window's slots, one fraction after another in the order of `slots`.
std::vector<ControlSpec> SlotRows(const std::vector<FractionSlot>& slots, const FontSpec& font,
                                  PictureMode mode = PictureMode::Proportional);

// The rows of a fraction the pupil types: the numerator edit, the bar under it (as wide as
// its place says, 17 high) and the denominator edit under that, the edits `height` high in
// `font`, the bar shown in `mode`.
std::vector<ControlSpec> FractionEditRows(ControlPlace numerator, ControlPlace bar,
                                          ControlPlace denominator, int height,
                                          const FontSpec& font,
                                          PictureMode mode = PictureMode::Proportional);

// The rows of a mixed number the pupil types: the whole part's edit, then the fraction's
// rows as FractionEditRows gives them.
std::vector<ControlSpec> MixedEditRows(ControlPlace whole, ControlPlace numerator, ControlPlace bar,
                                       ControlPlace denominator, int height, const FontSpec& font);
