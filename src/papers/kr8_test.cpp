/*
 * Tests the signed-number paper at two levels. The generator tests run the Make functions on a
 * bare Kr8Numbers inside a RandomScope, which either takes a seed or replays listed draws, and
 * recompute the answers from the stored operands with integers or exact fractions. The window
 * tests open a whole page, type into its numbered controls, press button 2 and read back colours,
 * mark labels and the percentage. Both levels meet in Numbers: the window tests take many of their
 * right answers from it, so they check the judging and rely on the generator tests for the
 * arithmetic.
 */
#include "papers/kr8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "testing/pages.h"
#include "testing/testing.h"

namespace {

constexpr std::uint32_t kSeeds = 3000;

using Page = KrPage<TForm10>;

}  // namespace

// ---- generators -------------------------------------------------------------------------

TEST(TForm10Generators, SignedSumsAreExactAndNeverEndInZero) {
  // A seed makes the draws repeatable, and the assertions print it, so a failing page can be
  // rebuilt from the message alone.
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr8Numbers s;
    MakeSignedSum1(s);
    MakeSignedSum2(s);
    MakeSignedSum3(s);
    MakeOppositeSum(s);
    MakeSignedSum5(s);
    MakeSignedSum6(s);
    MakeSignedSum7(s);
    MakeLinearEquation1(s);
    // a+(-b), -a+b, -a+(-b), -a+a, a-b, -a-b, -a-(-b) in tenths; a+X=b in hundredths.
    const auto& t = s.Sums;
    // The stored operands carry no minus sign, so the signs of each task are applied here. For
    // -a+b with A = 45 and B = 12 the value is 12 - 45 = -33 tenths, or -3,3.
    const long long values[7] = {t[0].A - t[0].B, t[1].B - t[1].A,  -t[2].A - t[2].B, 0,
                                 t[4].A - t[4].B, -t[5].A - t[5].B, t[6].B - t[6].A};
    for (int item = 0; item < 7; ++item) {
      ASSERT_NE(t[item].A % 10, 0) << seed << " item " << item + 1;
      ASSERT_NE(t[item].B % 10, 0) << seed << " item " << item + 1;
      ASSERT_GE(t[item].A, 10) << seed;
      // Item 4 shows A twice and its answer is the bare text "0", so neither the B formula nor the
      // ban on a final zero fits it.
      if (item == 3) continue;
      ASSERT_EQ(t[item].Expected, CommaText(values[item], 1)) << seed << " item " << item + 1;
      ASSERT_NE(t[item].Expected.back(), '0') << seed;
    }
    EXPECT_EQ(t[3].Expected, "0");
    ASSERT_EQ(s.Linear.Expected, CommaText(s.Linear.B - s.Linear.A, 2)) << seed;
    ASSERT_NE(s.Linear.Expected.back(), '0') << seed;
    // These bounds keep X = b - a negative: at the closest it is 488 - 600 = -112 hundredths, or
    // -1,12.
    ASSERT_TRUE(s.Linear.A >= 600 && s.Linear.B <= 488) << seed;
  }
}

TEST(TForm10Generators, TheWorkedSumsAndRootsComeOutAsWorked) {
  // The pairs are raw draws, not the decimals shown. The text -8,2 means 82 tenths while 35 + 27
  // is only 62, so the generator adds 20 over the two operands; likewise 54 + 48 = 102 becomes
  // 122.
  for (auto [a, b, text] : {std::tuple{35, 27, "-8,2"}, std::tuple{54, 48, "-12,2"}}) {
    RandomScope scripted(std::vector<int>{a, b});
    Kr8Numbers s;
    MakeSignedSum3(s);
    EXPECT_EQ(s.Sums[2].Expected, text);
  }
  {
    // -7 1/3 - Y = -2 7/15: Y = -4 13/15.
    RandomScope scripted(std::vector<int>{2, 1, 0, 20, 0, 6});
    Kr8Numbers s;
    MakeMixedEquation(s);
    EXPECT_EQ(s.MixedY.Whole, "-4");
    EXPECT_EQ(s.MixedY.Numerator, "13");
    EXPECT_EQ(s.MixedY.Denominator, "15");
  }
  {
    // ||X| - 3| = 6.
    RandomScope scripted(std::vector<int>{0, 2, 1});
    Kr8Numbers s;
    MakeNestedAbsEquation(s);
    EXPECT_EQ(s.AbsSign, "-3");
    EXPECT_EQ(s.PositiveRoot, "9");
    EXPECT_EQ(s.NegativeRoot, "-9");
  }
}

TEST(TForm10Generators, TheMixedEquationAndExpressionMatchExactValues) {
  int negative = 0, belowOne = 0;
  for (std::uint32_t seed = 1; seed <= 20000; ++seed) {
    RandomScope random(seed);
    Kr8Numbers s;
    MakeMixedEquation(s);
    MakeMixedExpression(s);
    // Y is isolated by hand: -W1 N1/P1 - Y = -W2 N2/D gives Y = -W1 N1/P1 + W2 N2/D. With -7 1/3
    // and -2 7/15 that is -110/15 + 37/15 = -73/15.
    const Q y = Q(-s.MixedW1) - Q(s.MixedN1, s.MixedP1) + Q(s.MixedW2) + Q(s.MixedN2, s.MixedD);
    // Being below -1, Y has a whole part, so the first of its three boxes has a number to hold.
    ASSERT_TRUE(y < Q(-1)) << seed;
    const MixedBoxes want = MixedBoxesOf(y);
    ASSERT_EQ(s.MixedY.Whole, want.Whole) << seed;
    ASSERT_EQ(s.MixedY.Numerator, want.Numerator) << seed;
    ASSERT_EQ(s.MixedY.Denominator, want.Denominator) << seed;
    // The second numerator must not divide its denominator, which also rules out a numerator of 1.
    ASSERT_EQ(s.MixedD % s.MixedN2 == 0, false) << seed;

    Q v = Q(s.W1) + Q(s.N[0], s.D[0]) + Q(s.W2) + Q(s.N[1], s.D[1]) - Q(s.N[2], s.D[2]) +
          Q(s.N[3], s.D[3]) - Q(s.W3) - Q(s.N[4], s.D[4]);
    ASSERT_TRUE(Q(-2) < v) << seed;
    const MixedBoxes value = MixedBoxesOf(v);
    // When the terms cancel to zero the expected whole part is the empty string, not what
    // MixedBoxesOf gives.
    ASSERT_EQ(s.Value.Whole, v.n == 0 ? "" : value.Whole) << seed;
    ASSERT_EQ(s.Value.Numerator, value.Numerator) << seed;
    ASSERT_EQ(s.Value.Denominator, value.Denominator) << seed;
    ASSERT_TRUE(s.W1 != s.W2 && s.W3 != s.W1 && s.W3 != s.W2) << seed;
    ASSERT_TRUE(s.D[2] != s.D[0] && s.D[4] != s.D[1]) << seed;
    for (int k : {0, 2, 3}) ASSERT_EQ(std::gcd(s.N[k], s.D[k]), 1) << seed;
    negative += v < Q(0);
    belowOne += Q(-1) < v && v < Q(1);
  }
  // The two counters prove that the sweep reached negative values and values between -1 and 1;
  // without them those branches could go untested unnoticed.
  EXPECT_GT(negative, 0);
  EXPECT_GT(belowOne, 0);
}

// ---- the window -------------------------------------------------------------------------

TEST(TForm10, AnUntouchedPageHasEverySeventeenthItemWrong) {
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    Page page(seed);
    TForm10& f = page.window;
    ASSERT_TRUE(page.boxes.Messages().empty()) << page.boxes.Messages().front();
    // The clock moves before the press, so the log line below must report 61 seconds.
    page.clock.AdvanceSeconds(61);
    Press(f.Button(2));
    EXPECT_EQ(f.Label(2).Caption(), "Помилок 100%");
    // There are more red boxes than items, 19 edits and 2 lists against 17, because boxes that
    // hold parts of one answer share an item.
    EXPECT_EQ(RedCount(f, ControlKind::Edit, 1, 19), 19);
    EXPECT_EQ(RedCount(f, ControlKind::ComboBox, 1, 2), 2);
    EXPECT_EQ(f.Label(8).Caption(), "0");
    EXPECT_EQ(f.Label(45).Caption(), f.Numbers.PositiveRoot);
    EXPECT_EQ(f.Label(46).Caption(), f.Numbers.NegativeRoot);
    EXPECT_FALSE(f.Button(2).Enabled());
    EXPECT_FALSE(f.ComboBox(2).Enabled());
    EXPECT_EQ(Cp1251ToUtf8(page.folder.Read("stat.txt")),
              "дата 14.12.2026 час початку 9:05:07 помилок 100% час виконання 61 c К.р.№8 "
              "Ваpіант № + \r\n");
  }
}

TEST(TForm10, APupilWhoWorksFromThePageGetsNoErrors) {
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    Page page(seed);
    TForm10& f = page.window;
    const Kr8Numbers& s = f.Numbers;
    for (int item = 0; item < 7; ++item) Type(f.Edit(item + 1), s.Sums[item].Expected);
    Type(f.Edit(8), s.Linear.Expected);
    Type(f.Edit(9), s.MixedY.Whole);
    Type(f.Edit(10), s.MixedY.Numerator);
    Type(f.Edit(11), s.MixedY.Denominator);
    Type(f.Edit(12), std::to_string(s.IntValue));
    Type(f.Edit(13), s.Value.Whole);
    Type(f.Edit(14), s.Value.Numerator);
    Type(f.Edit(15), s.Value.Denominator);
    Choose(f.ComboBox(1), 1);
    Choose(f.ComboBox(2), 0);
    // One number answers both boxes when y = x - 2. For x = 7 and y = 5 the integers run from -4
    // to 6: there are 11 of them, -4 to 4 cancel, and 5 + 6 = 11 = 2 * 7 - 3.
    const std::string between = std::to_string(2 * s.BetweenX - 3);
    Type(f.Edit(16), between);
    Type(f.Edit(17), between);
    Type(f.Edit(18), s.NegativeRoot);  // either order
    Type(f.Edit(19), s.PositiveRoot);
    Press(f.Button(2));
    EXPECT_EQ(f.Label(2).Caption(), "Помилок 0%") << seed;
  }
}

TEST(TForm10, TheRootsCountOneItemEachAndARepeatedRootIsWrong) {
  struct Case {
    const char *first, *second;
    int percent;  // 15 other items wrong: 15 of 17 is 88 %, 16 is 94 %, 17 is 100 %
    const char *firstMark, *secondMark;
  } cases[] = {
      {"9", "-9", 88, "", ""},   {"-9", "9", 88, "", ""},  {"9", "9", 94, "", "-9"},
      {"-9", "-9", 94, "", "9"}, {"5", "9", 94, "-9", ""}, {"9", "x", 94, "", "-9"},
      {"-9", "", 94, "", "9"},   {"", "", 100, "9", "-9"}, {"", "-9", 94, "9", ""},
  };
  for (const Case& c : cases) {
    Page page(3);
    TForm10& f = page.window;
    // The roots are replaced after the page was drawn. This works because the judging reads
    // Numbers at the press, and it lets the table use fixed texts.
    f.Numbers.PositiveRoot = "9";
    f.Numbers.NegativeRoot = "-9";
    Type(f.Edit(18), c.first);
    Type(f.Edit(19), c.second);
    Press(f.Button(2));
    EXPECT_EQ(f.Frame.Errors(), c.percent) << c.first << " " << c.second;
    // A wrong box is marked with the root the other box did not take: after "5" and "9" the first
    // mark is -9, and after "9" twice the second is. With both wrong, the marks are 9 and then -9.
    EXPECT_EQ(f.Label(45).Caption(), c.firstMark) << c.first << " " << c.second;
    EXPECT_EQ(f.Label(46).Caption(), c.secondMark) << c.first << " " << c.second;
  }
}

TEST(TForm10, DecimalsAreExactTexts) {
  Page page(4);
  TForm10& f = page.window;
  const std::string expected = f.Numbers.Sums[0].Expected;  // "-d,d"
  std::string point = expected;
  // Index 2 is the comma only while the answer has the form "-d,d", so the seed of this page has
  // to keep giving such a sum.
  point[2] = '.';
  Type(f.Edit(1), point);
  // A trailing zero leaves the value equal but the text different, and the box must still turn
  // red; "-0" for "0" is treated alike.
  Type(f.Edit(2), f.Numbers.Sums[1].Expected + "0");
  Type(f.Edit(4), "-0");
  Type(f.Edit(5), f.Numbers.Sums[4].Expected);
  Press(f.Button(2));
  EXPECT_EQ(f.Edit(1).Color(), clRed);
  EXPECT_EQ(f.Label(4).Caption(), expected);
  EXPECT_EQ(f.Edit(2).Color(), clRed);
  EXPECT_EQ(f.Edit(4).Color(), clRed);
  EXPECT_NE(f.Edit(5).Color(), clRed);
  EXPECT_EQ(f.Label(9).Caption(), "");
}

TEST(TForm10, ThePageShowsItsNumbers) {
  Page page(5);
  TForm10& f = page.window;
  const Kr8Numbers& s = f.Numbers;
  EXPECT_EQ(f.Label(1).Caption(), "Контрольна робота №8");
  // Captions are compared space by space, since the runs of blanks are part of the page's layout.
  EXPECT_EQ(f.Label(38).Caption(), "дорівнює їх сума?     Cкільки чисел =          Сума чисел=");
  EXPECT_EQ(f.Label(41).Caption(), "6. Розв`яжіть рівняння:     X  " + s.AbsSign + "  =" +
                                       std::to_string(s.AbsB) + "       X  =");
  EXPECT_EQ(f.Label(37).Caption(),
            "5. Скільки цілих чисел розташовано на координатній прямій між числами -" +
                std::to_string(s.BetweenY) + " та " + std::to_string(s.BetweenX) + "? Чому ");
  EXPECT_EQ(f.Image(3).PictureFile(), "kr\\chdr2.bmp");
  EXPECT_EQ(f.Image(13).PictureFile(), "kr\\mod.bmp");
  // Index -1 means no choice has been made, so the page must not open with an answer already
  // selected.
  EXPECT_EQ(f.ComboBox(1).ItemIndex(), -1);
}
