/*
 * Works out expected answers from plain numbers and texts. Two scanners turn text into integers or
 * into units with a place count, a form CommaText can write back. The mixed-number helpers pass
 * between Q and the answer boxes, relying on Q being in lowest terms.
 */
#include "testing/oracles.h"

#include <regex>

std::vector<int> PrimeFactors(long long n) {
  std::vector<int> factors;
  // The bound shrinks with n: 12 gives 2, 2 and leaves 3, where the loop ends.
  for (long long p = 2; p * p <= n; ++p)
    while (n % p == 0) {
      factors.push_back(static_cast<int>(p));
      n /= p;
    }
  // What is left above 1 has no smaller divisor, so it is prime; n = 1 gives an empty list.
  if (n > 1) factors.push_back(static_cast<int>(n));
  return factors;
}

std::vector<long long> Integers(const std::string& text) {
  std::vector<long long> numbers;
  static const std::regex digits("[0-9]+");
  for (std::sregex_iterator it(text.begin(), text.end(), digits), end; it != end; ++it)
    numbers.push_back(std::stoll(it->str()));
  return numbers;
}

std::vector<CommaNumber> CommaNumbers(const std::string& text) {
  std::vector<CommaNumber> numbers;
  static const std::regex number("([0-9]+)(,([0-9]+))?");
  for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) {
    const std::string fraction = (*it)[3].str();
    // Joining the digits keeps trailing zeros: "3,70" becomes 370 with 2 places.
    numbers.push_back({std::stoll((*it)[1].str() + fraction), static_cast<int>(fraction.size())});
  }
  return numbers;
}

std::string CommaText(long long units, int places, bool dropZeros) {
  std::string text = std::to_string(units < 0 ? -units : units);
  const std::string sign = units < 0 ? "-" : "";
  if (places == 0) return sign + text;
  while (static_cast<int>(text.size()) <= places) text = "0" + text;
  const std::string whole = text.substr(0, text.size() - places);
  const std::string fraction = text.substr(text.size() - places);
  if (dropZeros && fraction == std::string(places, '0')) return sign + whole;
  return sign + whole + "," + fraction;
}

MixedBoxes MixedBoxesOf(Q value) {
  const bool negative = value.n < 0;
  const long long magnitude = negative ? -value.n : value.n;
  const long long whole = magnitude / value.d, rest = magnitude % value.d;
  MixedBoxes boxes;
  if (whole > 0) boxes.Whole = (negative ? "-" : "") + std::to_string(whole);
  if (whole == 0 && negative) boxes.Whole = "-";
  // The remainder needs no reducing because value is already in lowest terms: -7/3 gives "-2",
  // "1", "3".
  if (rest != 0) {
    boxes.Numerator = std::to_string(rest);
    boxes.Denominator = std::to_string(value.d);
  }
  return boxes;
}

Q MixedValue(const std::string& whole, long long numerator, long long denominator) {
  const long long w = whole.empty() ? 0 : std::stoll(whole);
  return Q(w) + Q(numerator, denominator);
}

bool BelongsInGridRow(NumberKind kind, int row) {
  const bool positive = kind == NumberKind::Natural || kind == NumberKind::PositiveFraction;
  const bool negative = kind == NumberKind::NegativeInteger || kind == NumberKind::NegativeFraction;
  const bool whole = kind != NumberKind::PositiveFraction && kind != NumberKind::NegativeFraction;
  // Entry i answers for row i + 1. A kind that is neither positive nor negative here counts as
  // whole and fits row 2 alone.
  const bool in[5] = {whole && positive, whole, positive, whole && negative, !whole && negative};
  return row >= 1 && row <= 5 && in[row - 1];
}
