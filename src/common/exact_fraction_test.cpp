/*
 * Checks exact fractions by worked cases, by 20000 random comparisons with the separate fraction
 * type Q, and at the edge of the 64-bit range, where a result must either reduce to fit or throw.
 */
#include "common/exact_fraction.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "testing/testing.h"

namespace {

TEST(ExactFraction, LowestTermsWithTheSignOnTheNumerator) {
  const struct {
    long long n, d, wantN, wantD;
  } cases[] = {{6, 8, 3, 4},  {-6, 8, -3, 4}, {6, -8, -3, 4}, {-6, -8, 3, 4},
               {0, -5, 0, 1}, {12, 4, 3, 1},  {-7, 1, -7, 1}, {INT64_MAX, INT64_MAX, 1, 1}};
  for (const auto& c : cases) {
    const ExactFraction f(c.n, c.d);
    EXPECT_EQ(f.Numerator(), c.wantN) << c.n << "/" << c.d;
    EXPECT_EQ(f.Denominator(), c.wantD) << c.n << "/" << c.d;
  }
  EXPECT_THROW(ExactFraction(1, 0), std::domain_error);
  EXPECT_THROW(ExactFraction(1) / ExactFraction(0), std::domain_error);
}

// Numerators run from -200 to 200 and denominators from 1 to 60, so zero and negative operands
// occur while a zero denominator cannot.
TEST(ExactFraction, ArithmeticAgreesWithThePlainOracle) {
  RandomScope random(7);
  for (int k = 0; k < 20000; ++k) {
    const long long a = Random(401) - 200, b = Random(60) + 1, c = Random(401) - 200,
                    d = Random(60) + 1;
    const ExactFraction x(a, b), y(c, d);
    const Q qx(a, b), qy(c, d);
    // Compares the fields and not the values, so a result left unreduced would fail.
    const auto same = [](const ExactFraction& f, Q q) {
      return f.Numerator() == q.n && f.Denominator() == q.d;
    };
    ASSERT_TRUE(same(x + y, qx + qy)) << a << "/" << b << " + " << c << "/" << d;
    ASSERT_TRUE(same(x - y, qx - qy)) << a << "/" << b << " - " << c << "/" << d;
    ASSERT_TRUE(same(x * y, qx * qy)) << a << "/" << b << " x " << c << "/" << d;
    // A zero c makes y zero, and dividing by it throws.
    if (c != 0) {
      ASSERT_TRUE(same(x / y, qx / qy)) << a << "/" << b << " : " << c << "/" << d;
    }
    ASSERT_EQ(x < y, qx < qy);
    ASSERT_EQ(x == y, qx == qy);
  }
}

// 6/3 is stored as 2/1, so its rest is 0/1.
TEST(ExactFraction, WholePartOfTheMagnitude) {
  const struct {
    long long n, d, whole, restN, restD;
  } cases[] = {
      {7, 3, 2, 1, 3}, {-7, 3, 2, 1, 3}, {6, 3, 2, 0, 1}, {2, 5, 0, 2, 5}, {0, 4, 0, 0, 1}};
  for (const auto& c : cases) {
    const ExactFraction f(c.n, c.d);
    EXPECT_EQ(f.WholeOfMagnitude(), c.whole) << f.Text();
    EXPECT_EQ(f.ProperPartOfMagnitude(), ExactFraction(c.restN, c.restD)) << f.Text();
  }
  EXPECT_EQ(CommonDenominatorOf(15, 21), 105);
  EXPECT_EQ(CommonDenominatorOf(4, 8), 8);
}

// INT64_MAX - 1 is divisible by 3, so big is stored as a whole number and the second factor as its
// reciprocal. The square of big has denominator 1, so nothing cancels and it cannot fit 64 bits.
TEST(ExactFraction, WideProductsThatReduceStayExact) {
  const ExactFraction big(INT64_MAX - 1, 3);
  EXPECT_EQ(big * ExactFraction(3, INT64_MAX - 1), ExactFraction(1));
  EXPECT_THROW(big * big, std::overflow_error);
}

}  // namespace
