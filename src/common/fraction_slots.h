// Fractions as a page stands them: a numerator over a bar over a denominator, written in
// labels, or typed by the pupil into edits. A word problem writes its fractions over the
// blank runs its lines leave; the bars are pictures, loaded as the last step of a posing,
// so that a missing bar leaves the problem readable and answerable. The layout rows of
// both kinds are written here once, for every window that shows them.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "platform/forms.h"

// A fraction as a problem line shows it: as drawn, not reduced.
struct ShownFraction {
  int N = 0, D = 1;
};
// A problem's fractions by the name of the slot each stands in ('A', 'B', ...).
using ShownFractions = std::map<char, ShownFraction>;

// Where a slot of a window stands: its numerator label, bar image and denominator label.
struct FractionSlot {
  char Name;
  int Numerator, Bar, Denominator;
};

// The bar inside a line of text, and the longer one between an answer's numerator and
// denominator edits.
inline const std::string kLineBar = "kr\\chdr4.bmp";
inline const std::string kAnswerBar = "kr\\chdr2.bmp";

// A bar image and the picture it shows.
struct FractionBar {
  int Image;
  std::string Picture;
};

// Writes each shown fraction into its slot's labels; gives the bars of those slots, in the
// order of `slots`, each with the line bar.
std::vector<FractionBar> WriteFractions(TForm& form, const std::vector<FractionSlot>& slots,
                                        const ShownFractions& shown);

enum class BarLoading {
  AllShownFirst,    // every bar shown, then the pictures loaded in order
  OneAfterAnother,  // each bar shown and loaded in turn: a missing picture leaves the later
                    // bars hidden
};
// Shows the bars and loads their pictures; a missing picture ends the loading there.
void LoadBars(TForm& form, const std::vector<FractionBar>& bars,
              BarLoading loading = BarLoading::AllShownFirst);

// One control of a fraction on the page: its number, its left edge and top, and for an
// edit or an answer's bar its width.
struct FractionPart {
  int Number = 0, Left = 0, Top = 0, Width = 0;
};

// The rows of a fraction the page writes: the numerator label, the 41 × 17 bar under it and
// the denominator label under that, the labels in `font`.
std::vector<ControlSpec> FractionRows(FractionPart numerator, FractionPart bar,
                                      FractionPart denominator, const FontSpec& font);

// The rows of a fraction the pupil types: the numerator edit, the bar under it (17 high)
// and the denominator edit under that, the edits `height` high in `font`.
std::vector<ControlSpec> FractionEditRows(FractionPart numerator, FractionPart bar,
                                          FractionPart denominator, int height,
                                          const FontSpec& font);

// The rows of a mixed number the pupil types: the whole part's edit, then the fraction's
// rows as FractionEditRows gives them.
std::vector<ControlSpec> MixedEditRows(FractionPart whole, FractionPart numerator, FractionPart bar,
                                       FractionPart denominator, int height, const FontSpec& font);

// The groups of rows one after another, as one layout table.
std::vector<ControlSpec> JoinRows(std::initializer_list<std::vector<ControlSpec>> groups);
