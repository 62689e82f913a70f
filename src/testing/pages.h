// A pupil's test page created for a test, read as a pupil reads it and answered as a pupil
// writes answers. The reading and writing are done apart from the program's own arithmetic
// and text rules, like the oracles.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms.h"
#include "testing/oracles.h"
#include "testing/testing.h"

// What a test takes away from a pupil's test page before it is created.
struct KrPageSetup {
  std::vector<std::string> Missing = {};  // pictures, e.g. "kr/chdr4.bmp"
  bool WithLog = true;                    // false: no "stat.txt" to append to
};
WindowSetup KrWindowSetup(std::uint32_t seed, const KrPageSetup& setup = {});

// A pupil's test window created as start-up creates it, in its own working folder: the
// clock at kMorning, the draws from the seed, the tests' pictures laid out and an empty
// "stat.txt" written first, every error box recorded.
template <class Window>
struct KrPage : WindowFixture<Window> {
  explicit KrPage(std::uint32_t seed, const KrPageSetup& setup = {})
      : WindowFixture<Window>(KrWindowSetup(seed, setup)) {}
};

// The first run of digits in a label's caption.
long long NumberIn(TForm& form, int label);
// A fraction shown as numerator label over denominator label.
Q FractionIn(TForm& form, int upper, int lower);
// A mixed number shown as whole label beside numerator over denominator.
Q MixedIn(TForm& form, int whole, int upper, int lower);

// The three texts of a mixed-number answer for a value >= 0: whole part, numerator and
// denominator of the proper part in lowest terms, both fraction texts empty for a whole
// number. A whole part of 0 is "0" or empty, as the page asks.
struct MixedWriting {
  std::string Whole, Numerator, Denominator;
  std::vector<std::string> Texts() const { return {Whole, Numerator, Denominator}; }
};
MixedWriting WriteMixed(Q value, bool zeroWholeWritten);

// The numbers of a text, each with its decimal comma and up to `digits` digits after it,
// in units of 10^-digits: with 1 digit "1" is 10 and "14,3" is 143.
std::vector<long long> DecimalsIn(const std::string& text, int digits);

// Types the texts into the edits first, first + 1, ...
void TypeInto(TForm& form, int first, const std::vector<std::string>& texts);
