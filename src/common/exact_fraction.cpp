/*
 * Carries out exact fraction arithmetic by forming each result as a 128-bit numerator and
 * denominator and passing both to one maker, which fixes the sign, reduces, checks the range and
 * fills the fields. The public constructor takes the same path, so comparison and whole-part code
 * can rely on lowest terms and a positive denominator.
 */
#include "common/exact_fraction.h"

#include <stdexcept>

namespace {

// __extension__ keeps pedantic builds from warning about the non-standard 128-bit type.
__extension__ typedef __int128 Wide;

// Euclid's method on magnitudes. Gcd(0, d) is d, which turns 0/5 into 0/1.
Wide Gcd(Wide a, Wide b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b != 0) {
    const Wide r = a % b;
    a = b;
    b = r;
  }
  return a;
}

}  // namespace

// Reduces in 128 bits, so an intermediate product never wraps; only a result that does
// not fit 64 bits once reduced is refused.
struct FractionMaker {
  static ExactFraction Make(Wide n, Wide d);
};

ExactFraction FractionMaker::Make(Wide n, Wide d) {
  if (d == 0) throw std::domain_error("fraction with denominator 0");
  if (d < 0) n = -n, d = -d;
  const Wide g = Gcd(n, d);
  if (g > 1) n /= g, d /= g;
  constexpr Wide kMax = INT64_MAX;
  // INT64_MIN is refused too, so negating a stored numerator cannot overflow.
  if (n > kMax || n < -kMax || d > kMax) throw std::overflow_error("fraction out of range");
  // Built by the default constructor and filled directly; the two-argument constructor calls Make
  // and would recurse.
  ExactFraction reduced;
  reduced.numerator_ = static_cast<std::int64_t>(n);
  reduced.denominator_ = static_cast<std::int64_t>(d);
  return reduced;
}

ExactFraction::ExactFraction(std::int64_t numerator, std::int64_t denominator) {
  *this = FractionMaker::Make(numerator, denominator);
}

std::int64_t ExactFraction::WholeOfMagnitude() const {
  return (numerator_ < 0 ? -numerator_ : numerator_) / denominator_;
}

ExactFraction ExactFraction::ProperPartOfMagnitude() const {
  return ExactFraction((numerator_ < 0 ? -numerator_ : numerator_) % denominator_, denominator_);
}

std::string ExactFraction::Text() const {
  if (denominator_ == 1) return std::to_string(numerator_);
  return std::to_string(numerator_) + "/" + std::to_string(denominator_);
}

// Two products of 64-bit magnitudes still fit 128 bits when added. 1/6 + 1/4 gives 10/24, reduced
// to 5/12.
ExactFraction operator+(const ExactFraction& a, const ExactFraction& b) {
  return FractionMaker::Make(
      Wide(a.numerator_) * b.denominator_ + Wide(b.numerator_) * a.denominator_,
      Wide(a.denominator_) * b.denominator_);
}

ExactFraction operator-(const ExactFraction& a, const ExactFraction& b) { return a + (-b); }

ExactFraction operator*(const ExactFraction& a, const ExactFraction& b) {
  return FractionMaker::Make(Wide(a.numerator_) * b.numerator_,
                             Wide(a.denominator_) * b.denominator_);
}

// A negative divisor puts the minus in the denominator, and Make moves it up.
ExactFraction operator/(const ExactFraction& a, const ExactFraction& b) {
  if (b.numerator_ == 0) throw std::domain_error("division by a zero fraction");
  return FractionMaker::Make(Wide(a.numerator_) * b.denominator_,
                             Wide(a.denominator_) * b.numerator_);
}

// Cross-multiplying keeps the order because both denominators are positive.
std::strong_ordering operator<=>(const ExactFraction& a, const ExactFraction& b) {
  return Wide(a.numerator_) * b.denominator_ <=> Wide(b.numerator_) * a.denominator_;
}

std::int64_t CommonDenominatorOf(std::int64_t b, std::int64_t d) {
  const ExactFraction ratio(b, d);  // b/d in lowest terms: b = g·p, d = g·q, lcm = b·q
  return b * ratio.Denominator();
}
