// Exact common fractions for the pages that add, subtract, multiply and divide them.
// A Fraction is always in lowest terms: the sign sits on the numerator, the denominator is
// positive, and both are divided by the greatest common divisor of their magnitudes. How a
// value is shown (a whole part, an unreduced form, an improper one) is the caller's rule.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

class Fraction {
 public:
  Fraction() = default;
  Fraction(std::int64_t numerator, std::int64_t denominator = 1);  // denominator != 0

  std::int64_t Numerator() const { return numerator_; }
  std::int64_t Denominator() const { return denominator_; }
  bool Negative() const { return numerator_ < 0; }
  bool IsWhole() const { return denominator_ == 1; }
  Fraction Magnitude() const { return numerator_ < 0 ? -*this : *this; }

  // The whole units of the magnitude and what is left of it: 7/3 and -7/3 both give 2 and
  // 1/3; the sign is Negative()'s.
  std::int64_t WholeOfMagnitude() const;
  Fraction ProperPartOfMagnitude() const;

  // "n/d", or "n" for a whole number: for messages and test failures.
  std::string Text() const;

  friend Fraction operator+(const Fraction& a, const Fraction& b);
  friend Fraction operator-(const Fraction& a, const Fraction& b);
  friend Fraction operator*(const Fraction& a, const Fraction& b);
  friend Fraction operator/(const Fraction& a, const Fraction& b);  // b != 0
  Fraction operator-() const { return Fraction(-numerator_, denominator_); }
  Fraction& operator+=(const Fraction& b) { return *this = *this + b; }
  Fraction& operator-=(const Fraction& b) { return *this = *this - b; }
  Fraction& operator*=(const Fraction& b) { return *this = *this * b; }
  Fraction& operator/=(const Fraction& b) { return *this = *this / b; }

  friend bool operator==(const Fraction& a, const Fraction& b) = default;
  friend std::strong_ordering operator<=>(const Fraction& a, const Fraction& b);

 private:
  friend struct FractionMaker;  // reduces in wide arithmetic
  std::int64_t numerator_ = 0;
  std::int64_t denominator_ = 1;
};

// The least common multiple of two positive denominators.
std::int64_t CommonDenominatorOf(std::int64_t b, std::int64_t d);
