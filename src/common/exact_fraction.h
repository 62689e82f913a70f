// Exact common fractions for the pages that add, subtract, multiply and divide them.
// An ExactFraction is always in lowest terms: the sign sits on the numerator, the denominator is
// positive, and both are divided by the greatest common divisor of their magnitudes. How a
// value is shown (a whole part, an unreduced form, an improper one) is the caller's rule.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

class ExactFraction {
 public:
  ExactFraction() = default;
  ExactFraction(std::int64_t numerator, std::int64_t denominator = 1);  // denominator != 0

  std::int64_t Numerator() const { return numerator_; }
  std::int64_t Denominator() const { return denominator_; }
  bool Negative() const { return numerator_ < 0; }
  bool IsWhole() const { return denominator_ == 1; }
  ExactFraction Magnitude() const { return numerator_ < 0 ? -*this : *this; }

  // The whole units of the magnitude and what is left of it: 7/3 and -7/3 both give 2 and
  // 1/3; the sign is Negative()'s.
  std::int64_t WholeOfMagnitude() const;
  ExactFraction ProperPartOfMagnitude() const;

  // "n/d", or "n" for a whole number: for messages and test failures.
  std::string Text() const;

  friend ExactFraction operator+(const ExactFraction& a, const ExactFraction& b);
  friend ExactFraction operator-(const ExactFraction& a, const ExactFraction& b);
  friend ExactFraction operator*(const ExactFraction& a, const ExactFraction& b);
  friend ExactFraction operator/(const ExactFraction& a, const ExactFraction& b);  // b != 0
  ExactFraction operator-() const { return ExactFraction(-numerator_, denominator_); }
  ExactFraction& operator+=(const ExactFraction& b) { return *this = *this + b; }
  ExactFraction& operator-=(const ExactFraction& b) { return *this = *this - b; }
  ExactFraction& operator*=(const ExactFraction& b) { return *this = *this * b; }
  ExactFraction& operator/=(const ExactFraction& b) { return *this = *this / b; }

  friend bool operator==(const ExactFraction& a, const ExactFraction& b) = default;
  friend std::strong_ordering operator<=>(const ExactFraction& a, const ExactFraction& b);

 private:
  friend struct FractionMaker;  // reduces in wide arithmetic
  std::int64_t numerator_ = 0;
  std::int64_t denominator_ = 1;
};

// The least common multiple of two positive denominators.
std::int64_t CommonDenominatorOf(std::int64_t b, std::int64_t d);
