// The fractions a word problem writes over the blank runs its lines leave: a numerator
// label, a bar below it and a denominator label below that. The bars are pictures, loaded
// as the last step of a posing, so that a missing bar leaves the problem readable and
// answerable.
#pragma once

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
