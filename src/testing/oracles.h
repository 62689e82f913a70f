// Independent computations the window tests check generators and pages against. They are
// written apart from the program's own arithmetic on purpose: a shared fault cannot hide.
#pragma once

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "data/number_strips.h"
#include "platform/rtl.h"

// 14 December 2026, 9:05:07: the moment most window tests set the clock to.
inline constexpr TDateTime kMorning{
    .Year = 2026, .Month = 12, .Day = 14, .Hour = 9, .Minute = 5, .Second = 7};

// The prime factors of n (n >= 1) by trial division, ascending.
std::vector<int> PrimeFactors(long long n);

// The runs of decimal digits in a text, as numbers, left to right ("7 і 12" -> 7, 12).
std::vector<long long> Integers(const std::string& text);

// A number written with a decimal comma, as a whole count of its last place: "3,7" is 37
// tenths, "929,44" 92944 hundredths, "12" 12 units.
struct CommaNumber {
  long long Units = 0;
  int Places = 0;
};
// The numbers of a text, left to right, a comma between two digits read as the decimal
// comma ("3,7 cм." -> 37 tenths; "11:3," -> 11, 3).
std::vector<CommaNumber> CommaNumbers(const std::string& text);
// The text of `units` of the place 10^-places with a decimal comma, written digit by digit
// ("-" for a negative value); with dropZeros a value with no fraction digits is whole.
std::string CommaText(long long units, int places, bool dropZeros = false);

// Exact rational arithmetic with a plain long long pair, kept in lowest terms with a
// positive denominator; small enough to trust at a glance.
struct Q {
  long long n = 0, d = 1;
  Q(long long num = 0, long long den = 1) : n(num), d(den) {
    if (d < 0) n = -n, d = -d;
    const long long g = std::gcd(n, d);
    if (g > 1) n /= g, d /= g;
  }
  // Any page's fraction with members N and D.
  template <class F>
  requires requires(const F& f) { f.N + f.D; }
  Q(const F& f) : Q(f.N, f.D) {}
  std::string Text() const { return std::to_string(n) + "/" + std::to_string(d); }
};
inline Q operator+(Q a, Q b) { return {a.n * b.d + b.n * a.d, a.d * b.d}; }
inline Q operator-(Q a, Q b) { return {a.n * b.d - b.n * a.d, a.d * b.d}; }
inline Q operator*(Q a, Q b) { return {a.n * b.n, a.d * b.d}; }
inline Q operator/(Q a, Q b) { return {a.n * b.d, a.d * b.n}; }
inline bool operator==(Q a, Q b) { return a.n == b.n && a.d == b.d; }
inline bool operator<(Q a, Q b) { return a.n * b.d < b.n * a.d; }

// How a pupil writes an exact value in a whole box, a numerator box and a denominator box:
// the whole part ("" for none, "-" alone for a negative value below 1 in magnitude) and
// the proper fraction in lowest terms (both "" for a whole number).
struct MixedBoxes {
  std::string Whole, Numerator, Denominator;
  bool operator==(const MixedBoxes&) const = default;
};
MixedBoxes MixedBoxesOf(Q value);
// A whole part typed or shown beside a fraction, as a value: "" is 0.
Q MixedValue(const std::string& whole, long long numerator, long long denominator);

// Whether a number of the kind belongs in row 1 .. 5 of the rational numbers test's answer
// grid (natural numbers, integers, positive numbers, negative integers, negative
// fractions), told from the number's sign and whether it is whole.
bool BelongsInGridRow(NumberKind kind, int row);
