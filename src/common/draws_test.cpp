/*
 * Pins the number helpers to worked values and edge cases. Where the result hangs on chance, a
 * test first puts a RandomScope in place, usually with a scripted list of outcomes, so that each
 * draw can be predicted and, for small ranges, every outcome tried once. The remaining tests are
 * tables of inputs and expected results run through one loop, with the inputs streamed into most
 * failure messages. The last two tests cover the extremes: a range with no free index, the most
 * negative 64-bit value and arguments outside the accepted span.
 */
#include "common/draws.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <numeric>

#include "testing/testing.h"

namespace {

// The script 0, 1 .. n-1, which makes a draw from n outcomes run through each of them exactly
// once.
std::vector<int> AllOutcomes(int n) {
  std::vector<int> outcomes(n);
  std::iota(outcomes.begin(), outcomes.end(), 0);
  return outcomes;
}

// How often each value comes out when every outcome 0..R-1 is drawn once.
std::map<int, int> RangeDrawCounts(int R, int K) {
  // The script holds R values and the loop makes R draws, so the counts are exact frequencies and
  // not samples.
  RandomScope scope(AllOutcomes(R));
  std::map<int, int> counts;
  for (int i = 0; i < R; ++i) ++counts[RangeDraw(R, K)];
  return counts;
}

// The last index of a range comes out one time fewer when R ends in 9: with R = 39 and K = 10 the
// sums run from 10 to 48, so 1, 2 and 3 each get ten outcomes and 4 gets only the nine from 40 to
// 48.
TEST(RangeDraw, EveryOutcomeOfTheCommonRanges) {
  struct Case {
    int R, K;
    std::map<int, int> counts;
  };
  const Case cases[] = {
      {39, 10, {{1, 10}, {2, 10}, {3, 10}, {4, 9}}},
      {29, 90, {{9, 10}, {10, 10}, {11, 9}}},
      {49, 10, {{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 9}}},
      {39, 20, {{2, 10}, {3, 10}, {4, 10}, {5, 9}}},
      {39, 50, {{5, 10}, {6, 10}, {7, 10}, {8, 9}}},
      {29, 50, {{5, 10}, {6, 10}, {7, 9}}},
      {109,
       10,
       {{1, 10},
        {2, 10},
        {3, 10},
        {4, 10},
        {5, 10},
        {6, 10},
        {7, 10},
        {8, 10},
        {9, 10},
        {10, 10},
        {11, 9}}},
      {1, 10, {{1, 1}}},
  };
  for (const Case& c : cases) EXPECT_EQ(RangeDrawCounts(c.R, c.K), c.counts) << c.R << "," << c.K;
}

TEST(RangeDraw, ConsumesExactlyOneRandomCall) {
  auto source = std::make_unique<ScriptedRandom>(std::vector<int>{38, 0, 5});
  // The scope takes over the source, so this plain pointer is kept to ask how much of the script
  // is left; it is valid only while the scope holds the source.
  ScriptedRandom* raw = source.get();
  RandomScope scope(std::move(source));
  // 38 is the highest outcome of Random(39): (38 + 10) / 10 = 4.8, chopped to 4.
  EXPECT_EQ(RangeDraw(39, 10), 4);
  EXPECT_EQ(raw->Left(), 2u);
  EXPECT_EQ(RangeDraw(39, 10), 1);
  EXPECT_EQ(NumeratorDraw(9, 3), 6);
  EXPECT_EQ(raw->Left(), 0u);
}

TEST(NumeratorDraw, StaysBelowTheDenominator) {
  {
    // Random(4 - 3) has the single outcome 0, so 1 is the only numerator possible.
    RandomScope scope(std::vector<int>{0, 0});
    EXPECT_EQ(NumeratorDraw(4, 3), 1);
    EXPECT_EQ(NumeratorDraw(4, 3), 1);
  }
  RandomScope scope(AllOutcomes(3));
  EXPECT_EQ(NumeratorDraw(6, 3), 1);
  EXPECT_EQ(NumeratorDraw(6, 3), 2);
  EXPECT_EQ(NumeratorDraw(6, 3), 3);
}

// The comparison is strict: 50 itself is a no, which leaves 51 to 99, 49 outcomes, as yes.
TEST(ChanceDraw, YesAboveFiftyOnly) {
  RandomScope scope(AllOutcomes(100));
  for (int outcome = 0; outcome < 100; ++outcome) EXPECT_EQ(ChanceDraw(), outcome > 50) << outcome;
}

TEST(PrimeTable, HoldsTheFirstPrimesOneBased) {
  PrimeTable fifteen(15);
  const int primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47};
  ASSERT_EQ(fifteen.Size(), 15);
  for (int i = 1; i <= 15; ++i) EXPECT_EQ(fifteen[i], primes[i - 1]);
  PrimeTable ten(10);
  EXPECT_EQ(ten.Size(), 10);
  EXPECT_EQ(ten[10], 29);
  // Index 11 would be a valid prime in the full table; the bound is the number of entries filled,
  // not the 15 available.
  EXPECT_THROW(ten[11], std::out_of_range);
  EXPECT_THROW(ten[0], std::out_of_range);
}

TEST(DistinctDraw, DrawsAgainWhileFlaggedAndMarksWhenAsked) {
  PrimeUsed used(15);
  used[1] = 1;
  used[2] = 1;
  // Outcomes 0 and 15 give the flagged indices 1 and 2; 25 gives the free index 3.
  RandomScope scope(std::vector<int>{0, 15, 25, 30});
  // Takes three outcomes from the script, two refused and one kept, which leaves 30 for the next
  // call: (30 + 10) / 10 = 4.
  EXPECT_EQ(DistinctDraw(used, 39, 10, true), 3);
  EXPECT_EQ(used[3], 1);
  EXPECT_EQ(DistinctDraw(used, 39, 10, false), 4);
  EXPECT_EQ(used[4], 0);
  used.Clear();
  for (int i = 1; i <= used.Size(); ++i) EXPECT_EQ(used[i], 0);
}

// The sign plays no part, as the remainder is taken of magnitudes: 27 leaves 1 over 13, so -27
// fails while -26 passes. Zero is divisible by any k but 0.
TEST(DivisibleTest, ByQuotientAndItsTruncation) {
  struct Case {
    long long x, k;
    bool divisible;
  };
  const Case cases[] = {{91, 7, true},     {91, 11, false},      {0, 13, true},
                        {-26, 13, true},   {-27, 13, false},     {1, 1, true},
                        {46189, 17, true}, {2147483646, 2, true}};
  for (const Case& c : cases) EXPECT_EQ(DivisibleTest(c.x, c.k), c.divisible) << c.x << "/" << c.k;
}

// For 2145 and 286, seven subtractions bring 2145 to 143, and one more brings 286 to 143. An
// operand of 0 or less must return 1 before the loop: subtracting 0 from 9 would never make the
// two equal.
TEST(SubtractiveGcd, WorkedValuesAndOperandsOfZeroOrLess) {
  struct Case {
    int a, b, g;
  };
  const Case cases[] = {{18, 12, 6}, {12, 18, 6}, {17, 17, 17}, {1, 40, 1}, {0, 9, 1},
                        {9, 0, 1},   {-3, 9, 1},  {-4, 6, 1},   {7, 7, 7},  {2145, 286, 143}};
  for (const Case& c : cases) {
    int a = c.a, b = c.b;
    EXPECT_EQ(SubtractiveGcd(a, b), c.g) << c.a << "," << c.b;
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(b, c.b);
  }
}

TEST(SubtractiveGcd, AgreesWithTheLibraryOverSmallOperands) {
  for (int a = 1; a <= 120; ++a)
    for (int b = 1; b <= 120; ++b) ASSERT_EQ(SubtractiveGcd(a, b), std::gcd(a, b)) << a << "," << b;
}

// 0/30 stays 0/30 and does not become 0/1, because the divisor found for a numerator of 0 is 1.
TEST(ReduceFraction, LowestTermsAndZeroLeftAlone) {
  struct Case {
    int n, d, rn, rd;
  };
  const Case cases[] = {{18, 24, 3, 4}, {5, 7, 5, 7}, {0, 30, 0, 30}, {10, 5, 2, 1}, {6, 6, 1, 1}};
  for (const Case& c : cases) {
    int n = c.n, d = c.d;
    ReduceFraction(n, d);
    EXPECT_EQ(n, c.rn) << c.n << "/" << c.d;
    EXPECT_EQ(d, c.rd) << c.n << "/" << c.d;
  }
}

// The forms differ only when d divides a positive n: 10/5 stops at 5 with one unit taken in the
// strict form, but goes on to 0 with two in the full one. Units are added to the W passed in, so
// 17/5 with W = 4 ends at 7.
TEST(SplitWholePart, StrictAndFullForms) {
  struct Case {
    int n, d, W;
    SplitForm form;
    int rn, rW;
  };
  const Case cases[] = {
      {17, 5, 0, SplitForm::Strict, 2, 3}, {17, 5, 0, SplitForm::Full, 2, 3},
      {10, 5, 0, SplitForm::Strict, 5, 1}, {10, 5, 0, SplitForm::Full, 0, 2},
      {3, 5, 0, SplitForm::Strict, 3, 0},  {3, 5, 0, SplitForm::Full, 3, 0},
      {17, 5, 4, SplitForm::Strict, 2, 7}, {0, 5, 1, SplitForm::Full, 0, 1},
  };
  for (const Case& c : cases) {
    int n = c.n, W = c.W;
    SplitWholePart(n, c.d, W, c.form);
    EXPECT_EQ(n, c.rn) << c.n << "/" << c.d << (c.form == SplitForm::Strict ? " strict" : " full");
    EXPECT_EQ(W, c.rW) << c.n << "/" << c.d << (c.form == SplitForm::Strict ? " strict" : " full");
  }
}

// A negative answer without a whole part leaves a lone "-" in the whole box, since the sign has no
// other place. A numerator of 0 empties both fraction boxes, whatever the denominator.
TEST(MixedNumberAnswer, ExpectedTextsOfTheThreeBoxes) {
  struct Case {
    bool negative;
    int W, n, d;
    std::string whole, numerator, denominator;
  };
  const Case cases[] = {
      {false, 2, 1, 3, "2", "1", "3"}, {false, 0, 2, 3, "", "2", "3"},
      {true, 1, 5, 6, "-1", "5", "6"}, {true, 0, 1, 6, "-", "1", "6"},
      {false, 3, 0, 1, "3", "", ""},   {true, 12, 0, 7, "-12", "", ""},
  };
  for (const Case& c : cases) {
    const MixedTexts texts = MixedNumberAnswer(c.negative, c.W, c.n, c.d);
    EXPECT_EQ(texts.Whole, c.whole);
    EXPECT_EQ(texts.Numerator, c.numerator);
    EXPECT_EQ(texts.Denominator, c.denominator);
  }
}

// -5 tenths shows why the sign is written apart: the integer part is 0 and would lose it. 7
// hundredths needs its fraction padded to "07", or it would read as 0,7.
TEST(DecimalCommaText, TenthsHundredthsAndTheZeroRule) {
  struct Case {
    long long v;
    int k;
    bool zeroRule;
    std::string text;
  };
  const Case cases[] = {
      {13, 1, false, "1,3"},     {5, 1, false, "0,5"},    {-5, 1, false, "-0,5"},
      {-123, 1, false, "-12,3"}, {420, 2, false, "4,20"}, {7, 2, false, "0,07"},
      {19, 1, false, "1,9"},     {253, 1, false, "25,3"}, {40, 1, false, "4,0"},
      {30, 1, true, "3"},        {-120, 1, true, "-12"},  {0, 1, true, "0"},
      {0, 1, false, "0,0"},      {40, 1, true, "4"},      {-7, 1, true, "-0,7"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecimalCommaText(c.v, c.k, c.zeroRule), c.text) << c.v;
}

// The comma goes in a step of its own, after the zeros, so zeros of the integer part survive:
// 10000 becomes "10,000", then "10," and then "10".
TEST(DecimalCommaText, TrailingZerosDroppedThenABareComma) {
  const std::pair<long long, std::string> thousandths[] = {
      {970, "0,97"},  {10, "0,01"},   {1000, "1"},      {1500, "1,5"},   {100, "0,1"},
      {2590, "2,59"}, {5, "0,005"},   {11520, "11,52"}, {5000, "5"},     {10000, "10"},
      {7200, "7,2"},  {8640, "8,64"}, {46860, "46,86"}, {-1200, "-1,2"}, {0, "0"}};
  for (const auto& [v, text] : thousandths)
    EXPECT_EQ(DecimalCommaText(v, 3, DecimalForm::TrailingZerosDropped), text) << v;
  EXPECT_EQ(DecimalCommaText(40, 1, DecimalForm::TrailingZerosDropped), "4");
  EXPECT_EQ(DecimalCommaText(1000, 3, false), "1,000");  // the plain form keeps its zeros
}

// The two-digit form keeps a zero decimal, 10 giving "1,0", whereas signed tenths drop it, 70
// giving "7".
TEST(DecimalCommaText, TwoDigitAndSignedTenthsForms) {
  EXPECT_EQ(TwoDigitCommaText(19), "1,9");
  EXPECT_EQ(TwoDigitCommaText(10), "1,0");
  EXPECT_EQ(TwoDigitCommaText(99), "9,9");
  const std::pair<int, std::string> tenths[] = {{0, "0"},        {70, "7"},    {-120, "-12"},
                                                {3, "0,3"},      {-9, "-0,9"}, {253, "25,3"},
                                                {-999, "-99,9"}, {11, "1,1"}};
  for (const auto& [v, text] : tenths) EXPECT_EQ(SignedTenthsText(v), text) << v;
}

}  // namespace

TEST(DistinctDraw, ARangeWithEveryIndexUsedIsAFaultNotAHang) {
  PrimeUsed used(15);
  for (int i = 1; i <= 4; ++i) used[i] = 1;
  // The first call throws before it draws. In the second only index 4 is free, so the result is 4
  // whatever order the outcomes come in.
  RandomScope random(3);
  // Random(39) + 10 gives the indices 1 to 4 only.
  EXPECT_THROW(DistinctDraw(used, 39, 10, true), std::logic_error);
  used[4] = 0;
  EXPECT_EQ(DistinctDraw(used, 39, 10, true), 4);
  EXPECT_EQ(used[4], 1);
}

// The magnitude of LLONG_MIN does not fit a signed 64-bit value, and dividing it by -1 would
// overflow, so these cases hold only because the work is done unsigned.
TEST(DrawsAtTheEdgesOfTheirRange, NoOverflowAndNoSilentNonsense) {
  EXPECT_TRUE(DivisibleTest(LLONG_MIN, -1));
  EXPECT_TRUE(DivisibleTest(LLONG_MIN, 2));
  EXPECT_FALSE(DivisibleTest(LLONG_MIN + 1, 2));
  // The magnitude 9223372036854775808 splits at 100 into 92233720368547758 and 8, which is padded
  // to "08".
  EXPECT_EQ(DecimalCommaText(LLONG_MIN, 2, false), "-92233720368547758,08");
  EXPECT_EQ(DecimalCommaText(LLONG_MIN, 0, true), "-9223372036854775808");
  EXPECT_THROW(TwoDigitCommaText(5), std::out_of_range);
  EXPECT_THROW(TwoDigitCommaText(-11), std::out_of_range);
  EXPECT_THROW(TwoDigitCommaText(100), std::out_of_range);
  EXPECT_EQ(TwoDigitCommaText(10), "1,0");
}
