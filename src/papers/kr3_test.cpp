/*
 * Checks the generators alone over many seeds, working each result again in exact fractions from
 * the numbers to be shown, and then the whole window as a pupil meets it. RightAnswers reads only
 * captions, so an operand written to the wrong label surfaces as a wrong answer. RandomScope fixes
 * the draws, by seed for broad checks or by a list of outcomes for worked cases, and has to exist
 * before the generator runs. In the window tests AnswerAll types the answers and Button 2 judges
 * them.
 */
#include "papers/kr3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "testing/pages.h"
#include "testing/testing.h"

namespace {

constexpr std::uint32_t kSeeds = 2000;

using Shown = Kr3Numbers::Shown;

Q Value(const Shown& m) { return Q(m.W) + Q(m.N, m.D); }
std::vector<std::string> Texts(const MixedTexts& t) {
  return {t.Whole, t.Numerator, t.Denominator};
}

// A strict split: 1 <= N <= D.
bool SplitStrictly(const Shown& m) { return m.N >= 1 && m.N <= m.D; }

using Page = KrPage<TForm5>;

// Works every task out from the page's own texts, as a pupil would.
std::vector<std::vector<std::string>> RightAnswers(TForm5& f) {
  const Q product = FractionIn(f, 4, 5) * FractionIn(f, 6, 7);
  const Q mixedProduct = MixedIn(f, 10, 11, 12) * MixedIn(f, 13, 14, 15);
  const Q timesWhole = FractionIn(f, 20, 21) * Q(NumberIn(f, 22));
  // The caption opens with the task number 2, so the total is the second integer in it.
  const Q notebooks = Q(Integers(f.Label(26).Caption())[1]) * FractionIn(f, 27, 28);
  const auto bracketWholes = Integers(f.Label(32).Caption());  // "3.", W1, W2
  const Q g = Q(bracketWholes[2]) + FractionIn(f, 35, 36);
  const Q bracket = (Q(bracketWholes[1]) - FractionIn(f, 33, 34) * g) * MixedIn(f, 37, 38, 39);
  const Q width = MixedIn(f, 45, 46, 47);
  const Q length = width * MixedIn(f, 49, 50, 51);
  // This caption has no task number, so the percentage is its first integer. The height is a part
  // of the length, not of the width.
  const Q height = length * Q(Integers(f.Label(52).Caption())[0], 100);
  const Q volume = width * length * height;
  // The page prints M three times; the copy in labels 59 to 61 is the one whose whole part has a
  // label to itself.
  const Q M = MixedIn(f, 59, 60, 61);
  const Q sum =
      MixedIn(f, 56, 57, 58) * M + MixedIn(f, 62, 63, 64) * M - M * MixedIn(f, 71, 72, 73);
  // The second fraction is taken of the rest, whose size is its denominator, so the three shares
  // all count T-ths and compare as integers: 5, 10 and 15 out of 30.
  const long long first = NumberIn(f, 78), total = NumberIn(f, 79), second = NumberIn(f, 81);
  const long long third = NumberIn(f, 82) - second;
  // The edits allow just one form for these answers: the product is typed without a whole part,
  // the notebooks and the volume as single integers.
  EXPECT_EQ(product.n < product.d && notebooks.d == 1 && volume.d == 1, true);
  return {
      {std::to_string(product.n), std::to_string(product.d)},
      WriteMixed(mixedProduct, true).Texts(),
      WriteMixed(timesWhole, true).Texts(),
      {std::to_string(notebooks.n)},
      WriteMixed(bracket, true).Texts(),
      {std::to_string(volume.n)},
      WriteMixed(sum, true).Texts(),
      {std::to_string(std::max({first, second, third})), std::to_string(total)},
  };
}

// The first edit of each item, in check order.
const int kItemEdits[] = {1, 3, 6, 9, 10, 13, 14, 17};

// An answer fills as many edits in a row as it has texts, starting from its item's first edit.
void AnswerAll(TForm5& f, const std::vector<std::vector<std::string>>& answers) {
  for (size_t item = 0; item < answers.size(); ++item) TypeInto(f, kItemEdits[item], answers[item]);
}

}  // namespace

// ---- generators -----------------------------------------------------------------------

TEST(TForm5Generators, ProductsAreExactInLowestTermsWithTheirSplits) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr3Numbers s;
    MakeProductTask(s);
    MakeMixedProductTask(s);
    MakeTimesWholeTask(s);

    const Q product = Q(s.Product1) * Q(s.Product2);
    ASSERT_TRUE(product == Q(s.ProductResult)) << seed;
    ASSERT_EQ(std::gcd(s.ProductResult.N, s.ProductResult.D), 1) << seed;
    ASSERT_LT(s.ProductResult.N, s.ProductResult.D) << seed;
    const int p =
        std::gcd(std::gcd(s.Product1.N, s.Product1.D), std::gcd(s.Product2.N, s.Product2.D));
    ASSERT_GE(p, 2) << seed;  // both fractions are built on one prime

    ASSERT_TRUE(SplitStrictly(s.Mixed1) && SplitStrictly(s.Mixed2)) << seed;
    const Q mixed = Value(s.Mixed1) * Value(s.Mixed2);
    // Once the primes cancel, each factor contributes at least 7/6, and 7/6 · 7/6 is 49/36.
    ASSERT_TRUE(Q(49, 36) < mixed || mixed == Q(49, 36)) << seed;
    ASSERT_EQ(Texts(s.MixedResult), WriteMixed(mixed, true).Texts()) << seed;

    const Shown& f = s.TimesFraction;
    ASSERT_TRUE(f.N < f.D && std::gcd(f.N, f.D) == 1) << seed << ": " << f.N << "/" << f.D;
    const Q times = Q(f.N, f.D) * Q(s.TimesWhole);
    ASSERT_NE(times.d, 1) << seed;
    ASSERT_EQ(Texts(s.TimesResult), WriteMixed(times, true).Texts()) << seed;
  }
}

TEST(TForm5Generators, TheWorkedProductsComeOutAsWorked) {
  {
    // 6 4/6 times 1 12/15 is 12: both fraction texts empty.
    RandomScope scripted(std::vector<int>{10, 20, 0, 10, 10, 20});
    Kr3Numbers s;
    // In order the outcomes give p1 = 3 and p2 = 5, then 5 · 8 over 3 · 2 for the first factor and
    // 3 · 9 over 5 · 3 for the second: 40/6 · 27/15 = 1080/90.
    MakeMixedProductTask(s);
    EXPECT_EQ(Value(s.Mixed1), Q(40, 6));
    EXPECT_EQ(s.Mixed1.W, 6);
    EXPECT_EQ(s.Mixed1.N, 4);
    EXPECT_EQ(s.Mixed2.W, 1);
    EXPECT_EQ(s.Mixed2.N, 12);
    EXPECT_EQ(s.Mixed2.D, 15);
    EXPECT_EQ(Texts(s.MixedResult), (std::vector<std::string>{"12", "", ""}));
  }
  {
    // p1 = 11, p2 = 2: the first factor 14/66 is shown with the whole part 0.
    RandomScope scripted(std::vector<int>{40, 0, 40, 0, 0, 0});
    Kr3Numbers s;
    // The first factor is 2 · 7 over 11 · 6. A value below 1 is allowed; only a tie makes the
    // generator draw again.
    MakeMixedProductTask(s);
    EXPECT_EQ(s.Mixed1.W, 0);
    EXPECT_EQ(s.Mixed1.N, 14);
    EXPECT_EQ(s.Mixed1.D, 66);
  }
  {
    // 4/145 times 15: "0", "12", "29".
    RandomScope scripted(std::vector<int>{0, 0, 20, 90, 10});
    Kr3Numbers s;
    // N is 2 · 2, den is 5 · 29 and the whole number is 5 · 3; the 5 cancels, leaving 4 · 3 over
    // 29.
    MakeTimesWholeTask(s);
    EXPECT_EQ(s.TimesFraction.N, 4);
    EXPECT_EQ(s.TimesFraction.D, 145);
    EXPECT_EQ(s.TimesWhole, 15);
    EXPECT_EQ(Texts(s.TimesResult), (std::vector<std::string>{"0", "12", "29"}));
    // The script is used up, so another draw throws. This shows that den was accepted on the first
    // pass, with five draws in all.
    EXPECT_THROW(Random(2), std::logic_error);
  }
}

TEST(TForm5Generators, NotebooksAreAFractionOfTheTotalWithItsCountNoun) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr3Numbers s;
    MakeNotebooksProblem(s);
    ASSERT_EQ(PrimeFactors(s.NotebookD).size(), 1u) << seed;
    ASSERT_TRUE(s.NotebookD >= 7 && s.NotebookD <= 29) << seed;
    ASSERT_TRUE(s.NotebookN >= 2 && s.NotebookN < s.NotebookD) << seed;
    const int m = s.NotebookTotal / s.NotebookD;
    ASSERT_EQ(m * s.NotebookD, s.NotebookTotal) << seed;
    ASSERT_TRUE(m >= 2 && m <= 10) << seed;
    ASSERT_EQ(s.NotebookAnswer, m * s.NotebookN) << seed;
  }
  // Totals d·m with d = P[index]: the index outcome, then n's, then m - 2.
  const struct {
    // The totals cover the three noun forms of Ukrainian counting: 21 and 161 take the singular,
    // 22, 102, 104 and 203 the form for 2 to 4, and 14, 110, 115 and 119 the form for many.
    int indexOutcome, m, total;
    std::string noun;
  } cases[] = {
      {0, 3, 21, " зошит, "},      {50, 7, 161, " зошит, "},   {0, 2, 14, " зошитів, "},
      {10, 10, 110, " зошитів, "}, {50, 5, 115, " зошитів, "}, {30, 7, 119, " зошитів, "},
      {10, 2, 22, " зошити, "},    {30, 6, 102, " зошити, "},  {20, 8, 104, " зошити, "},
      {60, 7, 203, " зошити, "},
  };
  for (const auto& c : cases) {
    // Outcome 0 in the middle makes n = 2. An index outcome of 50 gives index 9, the prime 23, and
    // 23 · 7 is 161.
    RandomScope scripted(std::vector<int>{c.indexOutcome, 0, c.m - 2});
    Kr3Numbers s;
    MakeNotebooksProblem(s);
    EXPECT_EQ(s.NotebookTotal, c.total);
    EXPECT_EQ(s.NotebookNoun, c.noun) << c.total;
  }
}

TEST(TForm5Generators, TheBracketIsWorkedOutFromTheShownNumbers) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr3Numbers s;
    MakeBracketExpressionTask(s);
    ASSERT_TRUE(s.BracketWhole >= 12 && s.BracketWhole <= 15) << seed;
    ASSERT_TRUE(SplitStrictly(s.BracketG) && SplitStrictly(s.BracketH)) << seed;
    ASSERT_GE(s.BracketG.W, 1) << seed;
    ASSERT_TRUE(s.BracketH.D == 31 || s.BracketH.D == 37 || s.BracketH.D == 41) << seed;
    const Q value = (Q(s.BracketWhole) - Q(s.BracketF) * Value(s.BracketG)) * Value(s.BracketH);
    // f · g stays below 19/2, so the bracket exceeds 12 - 9.5 = 2.5, and h is greater than 1.
    ASSERT_GE(value.n / value.d, 2) << seed;
    ASSERT_EQ(Texts(s.BracketResult), WriteMixed(value, true).Texts()) << seed;
  }
}

TEST(TForm5Generators, TheBoxHasAWholeLengthAndAWholeVolume) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr3Numbers s;
    MakeBoxVolumeProblem(s);
    ASSERT_TRUE(SplitStrictly(s.BoxWidth) && SplitStrictly(s.BoxRatio)) << seed;
    ASSERT_EQ(std::gcd(s.BoxWidth.N, s.BoxWidth.D), 1) << seed;
    const Q width = Value(s.BoxWidth);
    const Q length = width * Value(s.BoxRatio);
    ASSERT_EQ(length.d, 1) << seed;
    ASSERT_TRUE(length.n % 10 == 0 && length.n >= 10 && length.n <= 90) << seed;
    const Q volume = width * length * (length * Q(s.BoxPercent, 100));
    // The width's denominator p cancels against the 2p per cent, and the cube of a multiple of 10
    // absorbs the 100.
    ASSERT_EQ(volume.d, 1) << seed;
    ASSERT_EQ(s.BoxVolume, volume.n) << seed;
  }
}

TEST(TForm5Generators, TheConvenientSumIsTheExactProductWithItsCommonFactor) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr3Numbers s;
    MakeConvenientSumTask(s);
    const Shown* terms[] = {&s.SumA, &s.SumB, &s.SumC};
    std::set<int> denominators;
    for (const Shown* t : terms) {
      ASSERT_TRUE(t->W >= 5 && t->W <= 9) << seed;
      ASSERT_TRUE(t->N >= 1 && t->N <= t->D - 2) << seed;
      ASSERT_NE(t->D, s.SumM.D) << seed;
      denominators.insert(t->D);
    }
    // Equal denominators would collapse in the set, so three entries mean three distinct ones. The
    // gcd below then finds the prime they share.
    ASSERT_EQ(denominators.size(), 3u) << seed;
    ASSERT_GT(std::gcd(std::gcd(s.SumA.D, s.SumB.D), s.SumC.D), 1) << seed;
    const Q value = Value(s.SumM) * (Value(s.SumA) + Value(s.SumB) - Value(s.SumC));
    ASSERT_EQ(Texts(s.SumResult), WriteMixed(value, true).Texts()) << seed;
  }
}

TEST(TForm5Generators, TheLargestShareStandsOverTheWholeSum) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr3Numbers s;
    MakeSchoolsProblem(s);
    const int third = s.SchoolsRest - s.SchoolsSecond;
    ASSERT_TRUE(s.SchoolsTotal >= 20 && s.SchoolsTotal <= 49) << seed;
    ASSERT_EQ(s.SchoolsRest, s.SchoolsTotal - s.SchoolsFirst) << seed;
    // The second share stops at rest - 2, so the third is in fact at least 2.
    ASSERT_TRUE(s.SchoolsSecond >= 1 && third >= 1) << seed;
    ASSERT_EQ(s.SchoolsLargest, std::max({s.SchoolsFirst, s.SchoolsSecond, third})) << seed;
  }
}

// ---- the window -----------------------------------------------------------------------

TEST(TForm5, APupilWhoWorksFromThePageGetsNoErrors) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    Page page(seed);
    AnswerAll(page.window, RightAnswers(page.window));
    Press(page.window.Button(2));
    EXPECT_EQ(page.window.Label(2).Caption(), "Помилок 0%") << seed;
    EXPECT_EQ(RedCount(page.window, ControlKind::Edit, 1, 18), 0) << seed;
    // A right answer leaves its mark label empty.
    EXPECT_EQ(page.window.Label(17).Caption(), "") << seed;
  }
}

TEST(TForm5, AnUntouchedPageHasEveryItemWrongAndLogsTheLine) {
  Page page(3);
  const Kr3Numbers& s = page.window.Numbers;
  // These 3675 seconds come back in the log line as the time taken, beside the start time.
  page.clock.AdvanceSeconds(3600 + 75);  // checked an hour after start-up
  Press(page.window.Button(2));
  TForm5& f = page.window;
  EXPECT_EQ(f.Label(2).Caption(), "Помилок 100%");
  EXPECT_EQ(f.Label(2).Color(), clYellow);
  // Every group expects at least one non-empty text, if only a whole part of "0", so blank edits
  // can't pass by accident.
  EXPECT_EQ(RedCount(f, ControlKind::Edit, 1, 18), 18);
  EXPECT_EQ(f.Label(9).Caption(), std::to_string(s.ProductResult.D));
  EXPECT_EQ(f.Label(17).Caption(), s.MixedResult.Whole);
  EXPECT_EQ(f.Label(23).Caption(), s.TimesResult.Whole);
  EXPECT_EQ(f.Label(31).Caption(), std::to_string(s.NotebookAnswer));
  EXPECT_EQ(f.Label(54).Caption(), std::to_string(s.BoxVolume));
  EXPECT_EQ(f.Label(76).Caption(), s.SumResult.Whole);
  EXPECT_EQ(f.Label(74).Caption(), s.SumResult.Numerator);
  EXPECT_EQ(f.Label(84).Caption(), std::to_string(s.SchoolsTotal));
  for (int n = 1; n <= 18; ++n) EXPECT_FALSE(f.Edit(n).Enabled());
  EXPECT_FALSE(f.Button(2).Visible());
  EXPECT_EQ(Cp1251ToUtf8(page.folder.Read("stat.txt")),
            "дата 14.12.2026 час початку 9:05:07 помилок 100% час виконання 3675 "
            "c К.р.№3 Ваpіант № + \r\n");
}

TEST(TForm5, AGroupIsOneItemJudgedByItsExactTexts) {
  struct Case {
    const char* what;
    int item;
    std::vector<std::string> typed;
    bool wrong;
  } cases[] = {
      {"a whole product with its fraction texts empty", 1, {"12", "", ""}, false},
      {"a whole product written as 12 and 1/1", 1, {"12", "1", "1"}, true},
      {"the denominator alone wrong", 1, {"12", "", "x"}, true},
      {"the largest share unreduced", 7, {"12", "24"}, false},
      {"the largest share reduced", 7, {"1", "2"}, true},
      {"a blank before the volume", 5, {" 60"}, true},
  };
  for (const Case& c : cases) {
    Page page(5);
    Kr3Numbers& s = page.window.Numbers;
    // Numbers is changed after the captions were written: the check follows Numbers, while the
    // page still shows the drawn tasks. Items 1, 5 and 7 therefore need their answers replaced
    // below.
    s.MixedResult = {"12", "", ""};
    s.SchoolsLargest = 12;
    s.SchoolsTotal = 24;
    s.BoxVolume = 60;
    auto answers = RightAnswers(page.window);
    answers[1] = {"12", "", ""};
    answers[5] = {"60"};
    answers[7] = {"12", "24"};
    // Goes in last, over a full set of right answers, so no other item can be wrong.
    answers[c.item] = c.typed;
    AnswerAll(page.window, answers);
    Press(page.window.Button(2));
    const int edits = static_cast<int>(c.typed.size());
    const int first = kItemEdits[c.item];
    // One wrong part reddens its whole group: "x" in the denominator alone still marks three
    // edits.
    EXPECT_EQ(RedCount(page.window, ControlKind::Edit, first, first + edits - 1),
              c.wrong ? edits : 0)
        << c.what;
    EXPECT_EQ(RedCount(page.window, ControlKind::Edit, 1, 18), c.wrong ? edits : 0) << c.what;
    // One wrong item of eight is 12.5 per cent, shown as 12.
    EXPECT_EQ(page.window.Label(2).Caption(), c.wrong ? "Помилок 12%" : "Помилок 0%") << c.what;
  }
}

TEST(TForm5, ThePageIsBuiltAtCreationAndItsPicturesLoadLast) {
  Page page(8);
  TForm5& f = page.window;
  EXPECT_TRUE(page.boxes.Messages().empty());
  EXPECT_FALSE(f.Button(3).Visible());
  EXPECT_EQ(f.Label(1).Caption(), "Контрольна робота № 3");
  EXPECT_EQ(f.Button(1).Caption(), "Повернення");
  EXPECT_EQ(f.Label(2).Caption(), "");
  EXPECT_EQ(f.Label(84).Caption(), "");
  EXPECT_EQ(f.Label(26).Caption(), "2. У хлопчика було " + std::to_string(f.Numbers.NotebookTotal) +
                                       f.Numbers.NotebookNoun +
                                       "з них            cтановили зошити в клітинку.");
  EXPECT_EQ(f.Image(1).PictureFile(), "kr/chdr4.bmp");
  EXPECT_EQ(f.Image(2).PictureFile(), "kr/umn.bmp");
  EXPECT_EQ(f.Image(30).PictureFile(), "kr/chdr2.bmp");
  EXPECT_EQ(f.PageWidth(), 1003);
  EXPECT_EQ(f.PageHeight(), 699);

  // Without the first picture: one box, no picture, every text in place.
  Page without(8, {.Missing = {"kr/chdr4.bmp"}});
  // Image 1 already needs the absent file. One box and no picture at all, even for the dot that is
  // present, show that loading stops at the first failure.
  ASSERT_EQ(without.boxes.Messages().size(), 1u);
  EXPECT_NE(without.boxes.Messages()[0].find("/kr/chdr4.bmp"), std::string::npos);
  for (int image = 1; image <= 33; ++image) EXPECT_FALSE(without.window.Image(image).HasPicture());
  // Label 82 is the last one WritePage fills, so its text shows that a failed picture costs the
  // page none of its captions.
  EXPECT_EQ(without.window.Label(82).Caption(), std::to_string(without.window.Numbers.SchoolsRest));
}
