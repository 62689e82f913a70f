/*
 * Reads exercise values from a form's labels and writes answers into its edits. NumberIn feeds
 * FractionIn and MixedIn, which build exact values. WriteMixed turns a value into texts that
 * TypeInto can enter in consecutive edits.
 */
#include "testing/pages.h"

#include <regex>

#include "asset_tree.h"
#include "testing/testing.h"

WindowSetup KrWindowSetup(std::uint32_t seed, const KrPageSetup& setup) {
  return {.Seed = seed,
          .Moment = kMorning,
          .Logs = setup.WithLog ? std::vector<std::string>{"stat.txt"} : std::vector<std::string>{},
          .Lay = LayPaperPictures,
          .Missing = setup.Missing};
}

// A caption without digits makes at(0) throw; a minus sign is not read.
long long NumberIn(TForm& form, int label) { return Integers(form.Label(label).Caption()).at(0); }

Q FractionIn(TForm& form, int upper, int lower) {
  return Q(NumberIn(form, upper), NumberIn(form, lower));
}

Q MixedIn(TForm& form, int whole, int upper, int lower) {
  return Q(NumberIn(form, whole)) + FractionIn(form, upper, lower);
}

MixedWriting WriteMixed(Q value, bool zeroWholeWritten) {
  const long long whole = value.n / value.d;
  // The proper part comes out reduced: 7/3 leaves 1/3 beside whole 2.
  const Q part = value - Q(whole);
  MixedWriting w;
  // With zeroWholeWritten false, a value of 0 leaves all three texts empty.
  w.Whole = whole == 0 && !zeroWholeWritten ? "" : std::to_string(whole);
  if (part.n != 0) {
    w.Numerator = std::to_string(part.n);
    w.Denominator = std::to_string(part.d);
  }
  return w;
}

void TypeInto(TForm& form, int first, const std::vector<std::string>& texts) {
  for (size_t i = 0; i < texts.size(); ++i) Type(form.Edit(first + static_cast<int>(i)), texts[i]);
}

std::vector<long long> DecimalsIn(const std::string& text, int digits) {
  std::vector<long long> numbers;
  static const std::regex number("([0-9]+)(,([0-9]+))?");
  for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) {
    long long value = std::stoll((*it)[1]);
    std::string fraction = (*it)[3].matched ? (*it)[3].str() : "";
    // Pads or cuts to exactly `digits` places, so with 1 digit "14,35" gives 143.
    fraction.resize(digits, '0');
    for (char c : fraction) value = value * 10 + (c - '0');
    numbers.push_back(value);
  }
  return numbers;
}
