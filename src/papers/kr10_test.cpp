/*
 * Tests the paper on two levels: the five generators alone, with their numbers put back into each
 * task over 5000 seeds, and the whole window, driven by typed answers and a press of button 2. Q
 * holds exact fractions, so decimal roots are compared without rounding. AnswerRight fills a page
 * with the answers held in the form's own Numbers; a case then replaces one item's answers and
 * reads the cost from the percent caption.
 */
#include "papers/kr10.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "testing/pages.h"
#include "testing/testing.h"

namespace {

using Page = KrPage<TForm12>;

// "-2,2" as an exact value.
Q Decimal(const std::string& text) {
  // The sign is kept apart from the digits because stoll turns "-0" into plain 0, and a text such
  // as "-0,5" would lose its minus.
  const bool negative = text[0] == '-';
  const auto comma = text.find(',');
  const std::string digits = text.substr(negative ? 1 : 0);
  if (comma == std::string::npos) return Q(std::stoll(text));
  // Exactly one digit after the comma is assumed: "-2,2" gives 2 * 10 + 2 = 22 tenths, then
  // -22/10. With two digits the scale breaks, "1,25" giving 10 + 25 = 35 tenths.
  const long long tenths =
      std::stoll(digits.substr(0, digits.find(','))) * 10 + std::stoll(text.substr(comma + 1));
  return Q(negative ? -tenths : tenths, 10);
}

// Must run after the page has drawn its numbers, since the answers are read from them.
void AnswerRight(TForm12& f) {
  const Kr10Numbers& s = f.Numbers;
  Type(f.Edit(1), std::to_string(s.LinearRoot));
  Type(f.Edit(2), std::to_string(s.TrainSpeed));
  Type(f.Edit(3), std::to_string(s.DecimalRoot));
  Type(f.Edit(4), std::to_string(s.Day1));
  Type(f.Edit(5), std::to_string(s.Day2));
  Type(f.Edit(6), std::to_string(s.Day3));
  Type(f.Edit(7), s.SecondRoot);  // either order
  Type(f.Edit(8), s.FirstRoot);
}

}  // namespace

TEST(TForm12Generators, EachRootSolvesItsEquationExactly) {
  std::set<std::string> firstRoots;
  for (std::uint32_t seed = 1; seed <= 5000; ++seed) {
    RandomScope random(seed);
    Kr10Numbers s;
    MakeLinearEquation(s);
    MakeTrainProblem(s);
    MakeDecimalEquation(s);
    MakeHikersProblem(s);
    MakeProductEquation(s);
    const long long m = s.LinearRoot;
    ASSERT_EQ(s.LinearA * m - s.LinearB, s.LinearC * m + s.LinearD) << seed;
    // Equal coefficients would cancel X, leaving either no root or endless ones.
    ASSERT_NE(s.LinearA, s.LinearC) << seed;
    // Positive b and d keep the printed minus and plus true to the equation.
    ASSERT_TRUE(s.LinearB >= 2 && s.LinearD >= 1) << seed;
    // Both trains cover one distance; the passenger train is the faster by the difference.
    const long long passenger = s.TrainSpeed, goods = s.TrainSpeed - s.TrainDifference;
    ASSERT_EQ(passenger * s.TrainT1, goods * s.TrainT2) << seed;
    // V/10 - (e/10)(x - f) = K(R - (s/10)x), and x alone solves it.
    const Q x(s.DecimalRoot);
    ASSERT_TRUE(Q(s.V, 10) - Q(s.E, 10) * (x - Q(s.F)) == Q(s.K) * (Q(s.R) - Q(s.S, 10) * x))
        << seed;
    // Opened up, the sides carry -(e/10)X and -(Ks/10)X; if e equalled K * s, X would drop out and
    // the root would not be the only one.
    ASSERT_NE(s.E, s.K * s.S) << seed;
    // V counts tenths, so this keeps a nonzero digit after the comma.
    ASSERT_NE(s.V % 10, 0) << seed;
    ASSERT_TRUE(s.V > -4109 && s.V < 3425) << seed;
    // The days: the second is 10q % of the first, the third r/5 of it.
    ASSERT_EQ(s.Day2 * 100, s.Day1 * 10 * s.HikeQ) << seed;
    ASSERT_EQ(s.Day3 * 5, s.Day1 * s.HikeR) << seed;
    // (aY + b)(c/10 - (t/10)Y) = 0 at both roots.
    const Q y1 = Decimal(s.FirstRoot), y2 = Decimal(s.SecondRoot);
    ASSERT_TRUE(Q(s.ProductA) * y1 + Q(s.ProductB) == Q(0)) << seed;
    ASSERT_TRUE(Q(s.ProductC, 10) - Q(s.ProductT, 10) * y2 == Q(0)) << seed;
    ASSERT_TRUE(s.ProductC >= 12 && s.ProductC <= 81) << seed;
    firstRoots.insert(s.FirstRoot);
  }
  // Comparing the whole set catches a value that should not occur as well as one of the four that
  // never came up.
  EXPECT_EQ(firstRoots, (std::set<std::string>{"-1,4", "-2,2", "-2,5", "-3,5"}));
}

TEST(TForm12, EveryItemWrongScoresEightySevenAndTheDaysShowTheirDistances) {
  Page page(1);
  TForm12& f = page.window;
  // front() is evaluated only when the assertion fails, so an empty message list is never read.
  ASSERT_TRUE(page.boxes.Messages().empty()) << page.boxes.Messages().front();
  // Has to be read before the press, which puts the first day's distance in place of this heading.
  EXPECT_EQ(f.Label(16).Caption(), "Перший день");
  page.clock.AdvanceSeconds(95);
  Press(f.Button(2));
  // The two root boxes make one item, so eight red boxes stand for seven errors; 7 * 100 / 8 =
  // 87,5 is shown as 87.
  EXPECT_EQ(f.Label(2).Caption(), "Помилок 87%");
  EXPECT_EQ(RedCount(f, ControlKind::Edit, 1, 8), 8);
  EXPECT_EQ(f.Label(16).Caption(), std::to_string(f.Numbers.Day1));
  EXPECT_EQ(f.Label(18).Caption(), std::to_string(f.Numbers.Day3));
  EXPECT_EQ(f.Label(22).Caption(), f.Numbers.FirstRoot);
  EXPECT_EQ(f.Label(23).Caption(), f.Numbers.SecondRoot);
  EXPECT_FALSE(f.Button(2).Enabled());
  EXPECT_EQ(Cp1251ToUtf8(page.folder.Read("stat.txt")),
            "дата 14.12.2026 час початку 9:05:07 помилок 87% час виконання 95 c К.р.№10 "
            "Ваpіант № + \r\n");
}

TEST(TForm12, TheRootsAreOneItemInEitherOrderEachRootOnce) {
  struct Case {
    const char *first, *second;
    const char* percent;
    const char *firstMark, *secondMark;
  } cases[] = {
      {"7", "-2,2", "0", "", ""},      {"-2,2", "7", "0", "", ""},  {"7", "7", "12", "", "-2,2"},
      {"-2,2", "-2,2", "12", "", "7"}, {"", "7", "12", "-2,2", ""}, {"x", "y", "12", "-2,2", "7"},
      {"-2.2", "7", "12", "-2,2", ""},
  };
  // Each root can be used up once. In "7", "7" the first box takes the 7, so the second is marked
  // with the root still open, "-2,2"; in "", "7" the second box takes it and the empty first gets
  // "-2,2". A dot in place of the comma counts as wrong, and two wrong boxes still cost one item,
  // 12%.
  for (const Case& c : cases) {
    Page page(2);
    TForm12& f = page.window;
    AnswerRight(f);
    // The roots are overwritten after the page is drawn, so the cases can name fixed texts;
    // judging reads Numbers at the press.
    f.Numbers.FirstRoot = "-2,2";
    f.Numbers.SecondRoot = "7";
    Type(f.Edit(7), c.first);
    Type(f.Edit(8), c.second);
    Press(f.Button(2));
    EXPECT_EQ(f.Label(2).Caption(), std::string("Помилок ") + c.percent + "%")
        << c.first << " " << c.second;
    EXPECT_EQ(f.Label(22).Caption(), c.firstMark) << c.first << " " << c.second;
    EXPECT_EQ(f.Label(23).Caption(), c.secondMark) << c.first << " " << c.second;
  }
}

TEST(TForm12, ThePageShowsItsNumbers) {
  Page page(3);
  TForm12& f = page.window;
  const Kr10Numbers& s = f.Numbers;
  EXPECT_EQ(f.Label(1).Caption(), "Контрольна робота №10");
  EXPECT_EQ(f.Label(12).Caption(),
            "перший день, а за третій -            відстані, пройденої за перший день.Скільки "
            "кілометрів");
  // V and E are tenths and go through CommaText, while S is a single digit put straight after
  // "-0,".
  EXPECT_EQ(f.Label(9).Caption(), "3. Знайдіть корінь рівняння: " + CommaText(s.V, 1, true) + "-" +
                                      CommaText(s.E, 1) + "(X-" + std::to_string(s.F) +
                                      ")=" + std::to_string(s.K) + "(" + std::to_string(s.R) +
                                      "-0," + std::to_string(s.S) + "X)          X=");
  EXPECT_EQ(f.Image(1).PictureFile(), "kr\\chdr4.bmp");
  // The subscripts stay beside their Y whether a has one digit or two.
  EXPECT_EQ(f.Label(20).Left(), s.ProductA < 10 ? 525 : 537);
  EXPECT_EQ(f.Label(21).Left(), s.ProductA < 10 ? 704 : 716);
}
