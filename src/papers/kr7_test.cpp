/*
 * Checks the rational-number page on two levels: the free functions that draw and judge its tasks,
 * and the whole window driven by clicks and typed text. The generator tests put a RandomScope in
 * force, seeded or scripted, fill a Kr7Numbers and compare it with values worked out separately in
 * exact fractions. The window tests build a page from a seed, may overwrite fields of Numbers,
 * enter answers and press button 2. Overwriting has to come before that press, because the check
 * reads Numbers at that moment and not the captions.
 */
#include "papers/kr7.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "data/number_strips.h"
#include "testing/pages.h"
#include "testing/testing.h"

namespace {

// The seeded loops run over seeds 1 to 3000, and a failure message carries the seed, so a bad draw
// can be repeated alone.
constexpr std::uint32_t kSeeds = 3000;

// Compares texts, not values, so 2/4 against 1/2 fails, and so does "0" against an empty box. The
// checks are non-fatal, which lets one call report all three boxes. Scripted callers pass 0 as the
// seed.
void ExpectTexts(const MixedTexts& got, const MixedBoxes& want, std::uint32_t seed) {
  EXPECT_EQ(got.Whole, want.Whole) << seed;
  EXPECT_EQ(got.Numerator, want.Numerator) << seed;
  EXPECT_EQ(got.Denominator, want.Denominator) << seed;
}

using Page = KrPage<TForm9>;

}  // namespace

// ---- generators -------------------------------------------------------------------------

TEST(TForm9Generators, FractionTasksMatchAnExactSumAndDifference) {
  const std::vector<int> primes = {2, 3, 5, 7, 11};
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr7Numbers s;
    MakeFractionSumTask(s);
    MakeAbsMixedDifferenceTask(s);
    const auto& sum = s.Sum;
    // Two products of three different primes of 2 .. 11 sharing the first.
    const long long g = std::gcd(sum.Q1, sum.Q2);
    ASSERT_TRUE(g == 2 || g == 3 || g == 5 || g == 7 || g == 11) << seed;
    ASSERT_NE(sum.Q1, sum.Q2) << seed;
    // The bounds keep both fractions proper and their numerators at least 1. With a denominator of
    // 10 the numerator is at most 5.
    ASSERT_TRUE(sum.U1 >= 1 && sum.U1 <= sum.Q1 - 5 && sum.U2 >= 1 && sum.U2 <= sum.Q2 - 5);
    ExpectTexts(sum.Expected, MixedBoxesOf(Q(sum.U1, sum.Q1) + Q(sum.U2, sum.Q2)), seed);

    const auto& d = s.Difference;
    const long long pA = std::gcd(d.Q1, d.Q2);
    ASSERT_TRUE(pA == 5 || pA == 7 || pA == 11) << seed;
    ASSERT_NE(d.Q1, d.Q2) << seed;
    const Q exact = Q(s.DifferenceWholeA) + Q(d.U1, d.Q1) - Q(s.DifferenceWholeB) - Q(d.U2, d.Q2);
    // The difference is at least 2, so the expected answer has neither a minus sign nor an empty
    // whole part.
    ASSERT_TRUE(Q(2) < exact || exact == Q(2)) << seed;
    ExpectTexts(d.Expected, MixedBoxesOf(exact), seed);
    // ExpectTexts only records a failure and lets the loop go on, so this stops at the first bad
    // seed instead of repeating the message for thousands.
    if (HasFailure()) return;
  }
}

TEST(TForm9Generators, TheWorkedFractionExamplesLeaveTheFractionBoxesEmpty) {
  {
    // 5/10 + 7/14 = 1.
    RandomScope scripted(std::vector<int>{0, 20, 30, 4, 6});
    Kr7Numbers s;
    MakeFractionSumTask(s);
    EXPECT_EQ(s.Sum.Q1, 10);
    EXPECT_EQ(s.Sum.Q2, 14);
    // A whole answer leaves both fraction boxes empty; a 0 over some denominator would not match.
    ExpectTexts(s.Sum.Expected, {"1", "", ""}, 0);
  }
  {
    // |-6 2/10| - |-1 3/15|: equal fractional parts, the answer is the whole 5 alone.
    RandomScope scripted(std::vector<int>{0, 0, 0, 0, 10, 1, 2});
    Kr7Numbers s;
    MakeAbsMixedDifferenceTask(s);
    EXPECT_EQ(s.Difference.Q1, 10);
    EXPECT_EQ(s.Difference.Q2, 15);
    EXPECT_EQ(s.Difference.U1, 2);
    EXPECT_EQ(s.Difference.U2, 3);
    // 2/10 and 3/15 are both 1/5, so the fractions cancel although their denominators differ, and
    // 6 - 1 leaves 5.
    ExpectTexts(s.Difference.Expected, {"5", "", ""}, 0);
  }
}

TEST(TForm9Generators, DrawsStayInTheirRangesAndSkipMultiplesOfTen) {
  // Eleven slots let the strip number 1 to 10 serve as the index directly; slot 0 stays at zero.
  int strips[11] = {};
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr7Numbers s;
    PickNumberStrip(s);
    MakeCompareTask(s);
    MakeAbsEquationTask(s);
    MakeMissingDigitTask(s);
    MakeBetweenFractionsTask(s);
    ASSERT_TRUE(s.Strip >= 1 && s.Strip <= 10);
    // The fatal range check just above must come first, since it keeps this index inside the
    // array.
    ++strips[s.Strip];
    ASSERT_EQ(s.StripPicture, "t" + std::to_string(s.Strip) + ".bmp");
    ASSERT_TRUE(s.CompareA > 50 && s.CompareA < 90 && s.CompareA % 10 != 0) << seed;
    ASSERT_TRUE(s.CompareB > 10 && s.CompareB < 49 && s.CompareB % 10 != 0) << seed;
    // C is smaller than D, so -C/10 is the larger of the two numbers in every draw and the right
    // sign does not depend on the seed.
    ASSERT_TRUE(s.CompareD - s.CompareC >= 3 && s.CompareD - s.CompareC <= 5) << seed;
    ASSERT_TRUE(s.AbsA % 10 != 0 && s.AbsB % 10 != 0) << seed;
    ASSERT_TRUE(s.DigitD >= 5 && s.DigitD <= 8 && s.DigitF == s.DigitE + 1) << seed;
    ASSERT_TRUE(s.BetweenQ == 7 || s.BetweenQ == 11 || s.BetweenQ == 13) << seed;
    ASSERT_TRUE(s.BetweenM >= 2 && s.BetweenM <= s.BetweenQ - 2) << seed;
    // The digit key: d in place of the star makes -A,BdF > -A,BDE exactly when d < D.
    for (int digit = 0; digit <= 9; ++digit) {
      // Only the last two decimals differ, so they are compared as one number, and the smaller one
      // gives the larger negative value. With D = 5, E = 3 and F = 4, digit 4 gives 44 < 53 and is
      // right, while digit 5 gives 54 and is wrong.
      const int left = 10 * digit + s.DigitF, right = 10 * s.DigitD + s.DigitE;
      ASSERT_EQ(DigitKeyTicked(s, digit), left < right) << seed;
    }
  }
  // Over all the seeds each strip has to turn up at least once, which would expose a draw that
  // can't reach 1 or 10.
  for (int strip = 1; strip <= 10; ++strip) EXPECT_GT(strips[strip], 0) << strip;
}

TEST(TForm9Generators, EveryStripHasOneZeroAndItsKeyFollowsTheKinds) {
  for (int strip = 1; strip <= 10; ++strip) {
    int zeros = 0;
    // The grid has five rows of eleven boxes, numbered row by row from 1. Row 2 at place 1 is
    // therefore box 11 + 1 + 1 = 13.
    for (int place = 0; place < 11; ++place) {
      const NumberKind kind = NumberStripKey[strip - 1][place];
      zeros += kind == NumberKind::Zero;
      for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(StripKeyTicked(strip, 11 * (row - 1) + place + 1), BelongsInGridRow(kind, row))
            << strip;
    }
    EXPECT_EQ(zeros, 1) << strip;
  }
  // Strip 1 opens N, I, Z: box 1 (natural), 13 (integer: the -), 14 (zero is an integer).
  EXPECT_TRUE(StripKeyTicked(1, 1));
  // Box 2 asks whether the negative integer at place 1 is natural. Box 25 below asks whether zero
  // is positive, and box 35 whether that same integer is a negative one.
  EXPECT_FALSE(StripKeyTicked(1, 2));
  EXPECT_TRUE(StripKeyTicked(1, 13));
  EXPECT_TRUE(StripKeyTicked(1, 14));
  EXPECT_FALSE(StripKeyTicked(1, 25));
  EXPECT_TRUE(StripKeyTicked(1, 35));
}

TEST(TForm9Generators, TheBetweenAnswerIsJudgedExactlyWhateverIsTyped) {
  Kr7Numbers s;
  s.BetweenQ = 13;
  s.BetweenM = 7;  // between -7/13 and -6/13
  struct Case {
    const char *numerator, *denominator;
    bool right;
    long long N, D;
  } cases[] = {
      {"13", "26", true, 13, 26},                           // -1/2
      {"7", "13", false, 7, 13},                            // a bound itself
      {"6", "13", false, 6, 13},                            // the other bound
      {"", "", false, 1, 1},                                // empty reads as -1/1
      {"0", "26", false, 1, 26},                            // a 0 numerator reads as 1
      {"-13", "26", false, -13, 26},                        // a positive value
      {"13", "-26", false, 13, -26},                        // so is this one
      {"-13", "-26", true, -13, -26},                       // -(-13)/(-26) = -1/2
      {"  25x", "50", true, 25, 50},                        // leading blanks, digits up to the x
      {"99999999999999999999", "1", false, 2147483647, 1},  // saturates, far below
      {"1", "99999999999999999999", false, 1, 2147483647},  // just below zero
      {"1000000001", "2000000001", true, 1000000001, 2000000001},
  };
  // The values as read are compared along with the verdict, because a misread number could still
  // give the right verdict by chance. In the last case a product with 13 is 13000000013 or more,
  // which no longer fits in 32 bits.
  for (const Case& c : cases) {
    const BetweenAnswer a = JudgeBetween(s, c.numerator, c.denominator);
    EXPECT_EQ(a.Right, c.right) << c.numerator << "/" << c.denominator;
    EXPECT_EQ(a.N, c.N) << c.numerator;
    EXPECT_EQ(a.D, c.D) << c.denominator;
  }
  // The decimals are cut, not rounded: 1/13 is 0.0769 and gives 076. The sign belongs to the exact
  // value, so it stays even when all the printed digits are zero.
  struct Hint {
    long long n, d;
    const char* text;
  } hints[] = {{-7, 13, "-0,538"},
               {-1, 13, "-0,076"},
               {-3, 10, "-0,300"},
               {5, 13, "0,384"},
               {-2, 1, "-2,000"},
               {13, -26, "-0,500"},
               {-2147483647, 1, "-2147483647,000"},
               {-1, 2147483647, "-0,000"}};
  for (const Hint& h : hints) EXPECT_EQ(ThreeDecimalsText(h.n, h.d), h.text) << h.n << "/" << h.d;
}

// ---- the window -------------------------------------------------------------------------

TEST(TForm9, AnUntouchedPageCostsTheKeysTicksTwelveItemsAndTheDigitsBelowD) {
  // Worked by hand from the strips' kinds. Strip 1 (N I Z P F P P P N I F) ticks 2
  // natural numbers, 5 integers, 6 positive numbers, 2 negative integers and 2 negative
  // fractions: 17 boxes. With the twelve items and the 5 digits below D = 5 that is 34
  // errors in 80, 42 %.
  struct Case {
    // The percentage is 100 * (12 + keyTicks + digitD) / 80 with the remainder dropped. For strip
    // 5 that is 12 + 23 + 8 = 43 errors, 53.75, shown as 53.
    int strip, digitD, keyTicks, percent;
  } cases[] = {{1, 5, 17, 42}, {5, 8, 23, 53}, {7, 7, 21, 50}, {9, 6, 18, 45}};
  std::uint32_t seed = 0;
  for (const Case& c : cases) {
    Page page(++seed);
    TForm9& f = page.window;
    ASSERT_TRUE(page.boxes.Messages().empty()) << page.boxes.Messages().front();
    // Set after the page is drawn, so the picture may show another strip; the judgement follows
    // this field alone.
    f.Numbers.Strip = c.strip;
    f.Numbers.DigitD = c.digitD;
    page.clock.AdvanceSeconds(754);
    Press(f.Button(2));
    const std::string percent = std::to_string(c.percent);
    EXPECT_EQ(f.Label(2).Caption(), "Помилок " + percent + "%") << c.strip;
    EXPECT_EQ(f.Label(2).Color(), clYellow);
    // After the check Errors() holds the percentage, not the number of wrong items: 42 for strip
    // 1, not 34.
    EXPECT_EQ(f.Frame.Errors(), c.percent) << c.strip;
    EXPECT_FALSE(f.Button(2).Visible());
    EXPECT_EQ(RedCount(f, ControlKind::CheckBox, 1, 55), c.keyTicks) << c.strip;
    // These thirteen boxes make only seven items: two mixed numbers of three boxes, three single
    // answers and two fractions of two boxes. With the two lists and three ticks of the absolute
    // value task they give the twelve.
    EXPECT_EQ(RedCount(f, ControlKind::Edit, 1, 13), 13);
    EXPECT_EQ(RedCount(f, ControlKind::ComboBox, 1, 2), 2);
    EXPECT_EQ(RedCount(f, ControlKind::CheckBox, 56, 61), 3);
    EXPECT_EQ(RedCount(f, ControlKind::CheckBox, 62, 71), c.digitD);
    for (int n = 1; n <= 13; ++n) EXPECT_FALSE(f.Edit(n).Enabled());
    for (int n = 1; n <= 71; ++n) EXPECT_FALSE(f.CheckBox(n).Enabled());
    EXPECT_FALSE(f.ComboBox(1).Enabled());
    // The check also writes the expected answers into labels beside the boxes.
    EXPECT_EQ(f.Label(28).Caption(), std::to_string(f.Numbers.OppositeA));
    EXPECT_EQ(f.Label(33).Caption(), "-" + std::to_string(f.Numbers.LargestA));
    // The whole file is compared, so the check must have written exactly one line, and in the
    // Windows-1251 encoding.
    EXPECT_EQ(Cp1251ToUtf8(page.folder.Read("stat.txt")),
              "дата 14.12.2026 час початку 9:05:07 помилок " + percent +
                  "% час виконання 754 c К.р.№7 Ваpіант № + \r\n");
  }
}

// Answers come from the captions wherever the page shows the numbers, so the test fails if the
// text and the key drift apart.
TEST(TForm9, APupilWhoWorksFromThePageGetsNoErrors) {
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    Page page(seed);
    TForm9& f = page.window;
    const Kr7Numbers& s = f.Numbers;
    // The strip is read off the name of its picture, "t<strip>.bmp".
    const auto strip = Integers(f.Image(1).PictureFile()).at(0);
    for (int row = 1; row <= 5; ++row)
      for (int place = 0; place < 11; ++place)
        if (BelongsInGridRow(NumberStripKey[strip - 1][place], row))
          Click(f.CheckBox(11 * (row - 1) + place + 1));
    // -A/10 is negative and B/10 positive, and C is below D, so these two choices are right for
    // any draw.
    Choose(f.ComboBox(1), 1);
    Choose(f.ComboBox(2), 0);
    // Fills three neighbouring edits in the order whole, numerator, denominator, and relies on
    // their numbers being consecutive.
    auto mixed = [&](int edit, Q value) {
      const MixedBoxes t = MixedBoxesOf(value);
      Type(f.Edit(edit), t.Whole);
      Type(f.Edit(edit + 1), t.Numerator);
      Type(f.Edit(edit + 2), t.Denominator);
    };
    auto number = [&](int label) { return Integers(f.Label(label).Caption()).at(0); };
    mixed(1, Q(number(11), number(12)) + Q(number(13), number(14)));
    mixed(4, Q(number(20)) + Q(number(18), number(19)) - Q(Integers(f.Label(21).Caption()).at(0)) -
                 Q(number(22), number(23)));
    Type(f.Edit(7), std::to_string(s.OppositeA));
    const std::string b = std::to_string(s.OppositeB);
    // OppositeB counts tenths and is taken to have two digits: 47 is typed as "4,7".
    Type(f.Edit(8), b.substr(0, 1) + "," + b.substr(1));
    // The first equation has the roots -A and A. The second sets an absolute value equal to a
    // negative number, so its only right tick is box 61.
    for (int box : {56, 57, 61}) Click(f.CheckBox(box));
    Type(f.Edit(9), "-" + std::to_string(s.LargestA));
    for (int digit = 0; digit < s.DigitD; ++digit) Click(f.CheckBox(62 + digit));
    // -(2m-1)/(2q) lies halfway between the bounds.
    for (int edit : {10, 12}) {
      // Both answers get the same fraction, and the check accepts the repeat. For m = 7 and q = 13
      // it is 13/26, typed without a minus because the judged value is already -N/D.
      Type(f.Edit(edit), std::to_string(2 * number(40) - 1));
      Type(f.Edit(edit + 1), std::to_string(2 * number(41)));
    }
    Press(f.Button(2));
    EXPECT_EQ(f.Label(2).Caption(), "Помилок 0%") << seed;
  }
}

TEST(TForm9, ExactTextsAndTheTickedNoRootsBoxAreWrong) {
  Page page(7);
  TForm9& f = page.window;
  f.Numbers.OppositeB = 30;
  Type(f.Edit(8), "3");                                 // 3,0 expected
  for (int box : {56, 57, 58}) Click(f.CheckBox(box));  // -A, A and "немає коренів"
  Click(f.CheckBox(59));
  Click(f.CheckBox(59));  // ticked and unticked again: the flag is back at 0
  Press(f.Button(2));
  EXPECT_EQ(f.Edit(8).Color(), clRed);
  EXPECT_EQ(f.Label(29).Caption(), "3,0");
  EXPECT_EQ(RedCount(f, ControlKind::CheckBox, 56, 61), 2);  // CheckBox58 and CheckBox61
  EXPECT_EQ(f.CheckBox(58).Color(), clRed);
  // Box 61 is red for the opposite reason to box 58: its tick was due and is missing.
  EXPECT_EQ(f.CheckBox(61).Color(), clRed);
}

TEST(TForm9, AWrongBetweenAnswerShowsTheBoundsAndTheTypedValue) {
  Page page(8);
  TForm9& f = page.window;
  f.Numbers.BetweenQ = 13;
  f.Numbers.BetweenM = 7;
  Type(f.Edit(10), "7");
  Type(f.Edit(11), "13");
  Type(f.Edit(12), "99999999999999999999");
  Type(f.Edit(13), "");
  Press(f.Button(2));
  // The typed value is printed between the bounds even when the inequality then reads false, as
  // here, where it equals the lower bound.
  EXPECT_EQ(f.Label(42).Caption(), "-0,538<-0,538<-0,461");
  EXPECT_EQ(f.Label(43).Caption(), "-0,538<-2147483647,000<-0,461");
  EXPECT_EQ(RedCount(f, ControlKind::Edit, 10, 13), 4);
}

TEST(TForm9, ThePicturesLoadLastAndTheFirstMissingOneStopsThem) {
  Page page(9);
  TForm9& f = page.window;
  EXPECT_EQ(f.Image(1).PictureFile(), "kr\\" + f.Numbers.StripPicture);
  EXPECT_EQ(f.Image(8).PictureFile(), "kr\\chdr2.bmp");
  EXPECT_EQ(f.Image(20).PictureFile(), "kr\\ner.bmp");
  EXPECT_EQ(f.Image(24).PictureFile(), "kr\\chdr2.bmp");
  EXPECT_FALSE(f.Button(3).Visible());
  EXPECT_EQ(f.Label(1).Caption(), "Контрольна робота №7");
  EXPECT_EQ(f.Label(7).Caption(), "цілі від`ємні");

  // Image 4 is the first to need this file. Images 1 to 3 stay loaded, the rest are never tried,
  // and a single message appears instead of one per picture.
  Page without(9, {.Missing = {"kr/mod.bmp"}});
  ASSERT_EQ(without.boxes.Messages().size(), 1u);
  EXPECT_NE(without.boxes.Messages()[0].find("/kr/mod.bmp"), std::string::npos);
  EXPECT_TRUE(without.window.Image(3).HasPicture());
  for (int image = 4; image <= 24; ++image) EXPECT_FALSE(without.window.Image(image).HasPicture());
  // The captions are complete although loading stopped, because they are written before the
  // pictures.
  EXPECT_EQ(without.window.Label(41).Caption(), std::to_string(without.window.Numbers.BetweenQ));
}
