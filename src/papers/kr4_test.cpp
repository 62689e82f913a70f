/*
 * Checks the generators over many seeds and on scripted draws, then the whole window as a pupil
 * uses it. Expected values come from a second arithmetic, the fractions of Q and a long division,
 * so that an error in the page's own calculation cannot confirm itself. For the window,
 * RightAnswers solves the tasks from the captions, AnswerAll types the results and a press of
 * button 2 judges them. Random draws follow the RandomScope or the seed of the Page in force,
 * which must therefore exist before anything is drawn.
 */
#include "papers/kr4.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "testing/pages.h"
#include "testing/testing.h"

namespace {

constexpr std::uint32_t kSeeds = 2000;

using Shown = Kr4Numbers::Shown;

// Does not need a reduced or proper fraction, so a strict split such as 1 5/5 counts as 2.
Q Value(const Shown& m) { return Q(m.W) + Q(m.N, m.D); }
std::vector<std::string> Texts(const MixedTexts& t) {
  return {t.Whole, t.Numerator, t.Denominator};
}
bool LowestTerms(const Shown& f) { return std::gcd(f.N, f.D) == 1; }
// The numerator may equal the denominator, which is how a whole number is shown, but it may not be
// 0.
bool SplitStrictly(const Shown& m) { return m.N >= 1 && m.N <= m.D; }

// The repeating digits of n/d (0 < n < d, d coprime to 10) by long division.
std::string TruePeriod(long long n, long long d) {
  // The division is over when the remainder is n again, which a denominator coprime to 10
  // guarantees; with another one the loop might not end. For 5/99 the remainders are 50 and 5,
  // giving the digits 0 and 5, so leading zeros are kept.
  std::string digits;
  long long remainder = n;
  do {
    remainder *= 10;
    digits += static_cast<char>('0' + remainder / d);
    remainder %= d;
  } while (remainder != n);
  return digits;
}

using Page = KrPage<TForm6>;

std::vector<std::string> FractionTexts(Q q) { return {std::to_string(q.n), std::to_string(q.d)}; }

// A decimal in tenths as a label writes it: the two runs of digits around the comma.
long long TenthsIn(const std::vector<long long>& numbers, size_t at) {
  // Holds for a single digit after the comma: 12,5 is read as 12 and 5 and gives 125.
  return numbers.at(at) * 10 + numbers.at(at + 1);
}

// Works every task out from the page's own texts, as a pupil would.
std::vector<std::vector<std::string>> RightAnswers(TForm6& f) {
  // Labels are read by position, and the task's own number counts as an integer too. That is why
  // the divisor in label 19 and the distance in label 24 are at index 1, and the decimal in label
  // 30, after "3." and "1)", starts at index 2.
  const Q division = FractionIn(f, 4, 5) / FractionIn(f, 6, 7);
  const Q mixed = MixedIn(f, 10, 11, 12) / MixedIn(f, 13, 14, 15);
  const Q byWhole = FractionIn(f, 20, 21) / Q(Integers(f.Label(19).Caption())[1]);
  const Q train = Q(Integers(f.Label(24).Caption())[1]) / FractionIn(f, 25, 26);
  const Q xTenths = Q(TenthsIn(Integers(f.Label(30).Caption()), 2)) / FractionIn(f, 31, 32);
  const Q reciprocal = Q(1) / (Q(NumberIn(f, 34)) + FractionIn(f, 35, 36));
  const Q periodic = FractionIn(f, 40, 41);
  const Q v1 = Q(NumberIn(f, 44));
  // The first speed is a/b of the second, so dividing by that fraction gives the second, and the
  // sum is the speed at which the cars approach.
  const Q closing = v1 + v1 / FractionIn(f, 45, 46);
  const Q hours = Q(TenthsIn(Integers(f.Label(47).Caption()), 0), 10);
  const Q left = Q(NumberIn(f, 48)) - closing * hours;
  const auto chain = Integers(f.Label(50).Caption());  // "6.", w1, w2, W3, w4, n
  const Q difference = Q(chain[1]) + FractionIn(f, 51, 52) - (Q(chain[2]) + FractionIn(f, 53, 54));
  const Q sum = difference / (Q(chain[3]) + FractionIn(f, 55, 56)) +
                (Q(chain[4]) + FractionIn(f, 57, 58)) / Q(chain[5]);
  const Q percent(Integers(f.Label(62).Caption())[1], 100);
  // The birches are what remains after both shares are taken off, so dividing them by the
  // remaining part gives all trees.
  const Q trees = Q(NumberIn(f, 65)) / ((Q(1) - FractionIn(f, 63, 64)) * (Q(1) - percent));
  // Only the numerators are written out below, which would hide a fractional answer without this
  // check.
  EXPECT_TRUE(train.d == 1 && xTenths.d == 1 && left.d == 1 && trees.d == 1);
  // The rows follow the groups of the check and the entries of kGroupEdits. The two mixed answers
  // differ in their flag: in task 1.2 a whole part of 0 is left out, in the chain it is written.
  return {
      FractionTexts(division),
      WriteMixed(mixed, false).Texts(),
      FractionTexts(byWhole),
      {std::to_string(train.n)},
      {CommaText(xTenths.n, 1)},
      FractionTexts(reciprocal),
      {"0,(" + TruePeriod(periodic.n, periodic.d) + ")"},
      {std::to_string(left.n)},
      WriteMixed(sum, true).Texts(),
      {std::to_string(trees.n)},
  };
}

// The first edit of each group, in check order.
const int kGroupEdits[] = {1, 3, 6, 8, 9, 10, 12, 13, 14, 17};

void AnswerAll(TForm6& f, const std::vector<std::vector<std::string>>& answers) {
  // The texts of a group go into consecutive edits, so the three of group 1 fill edits 3, 4 and 5.
  for (size_t group = 0; group < answers.size(); ++group)
    TypeInto(f, kGroupEdits[group], answers[group]);
}

}  // namespace

// ---- generators -----------------------------------------------------------------------

TEST(TForm6Generators, TheLargestPrimeDivisorTriesTwentyNineDownToTwo) {
  const PrimeTable primes(13);
  // 31, 37 and 41 are in the table but lie beyond its tenth prime, so 31 and 41·37 give 0 and 62
  // gives only 2. The negative case shows that the sign does not matter.
  const std::pair<long long, int> cases[] = {{6, 3}, {58, 29}, {62, 2},   {31, 0},
                                             {1, 0}, {0, 29},  {-58, 29}, {41 * 37, 0}};
  for (auto [x, divisor] : cases) EXPECT_EQ(LargestPrimeDivisor(x, primes), divisor) << x;
}

TEST(TForm6Generators, QuotientsAreExactInLowestTerms) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    // A failed ASSERT ends the test and prints the seed, which is enough to repeat the same draws.
    RandomScope random(seed);
    Kr4Numbers s;
    MakeDivisionTask(s);
    MakeMixedDivisionTask(s);
    MakeDivideByWholeTask(s);
    MakeReciprocalEquation(s);

    ASSERT_TRUE(Value(s.DivisionResult) == Q(s.DivisionA) / Q(s.DivisionB)) << seed;
    ASSERT_TRUE(LowestTerms(s.DivisionResult)) << seed;
    // Five primes go into the task and two of them cancel, leaving one over a product of two.
    ASSERT_EQ(PrimeFactors(s.DivisionResult.N).size(), 1u) << seed;
    ASSERT_EQ(PrimeFactors(s.DivisionResult.D).size(), 2u) << seed;

    ASSERT_TRUE(SplitStrictly(s.MixedA) && SplitStrictly(s.MixedB)) << seed;
    const Q mixed = Value(s.MixedA) / Value(s.MixedB);
    ASSERT_TRUE(mixed < Q(1)) << seed;
    ASSERT_EQ(Texts(s.MixedResult), WriteMixed(mixed, false).Texts()) << seed;

    const Q byWhole = Q(s.ByWholeFraction) / Q(s.ByWhole);
    ASSERT_TRUE(Value(s.ByWholeResult) == byWhole && LowestTerms(s.ByWholeResult)) << seed;

    const Shown& r = s.Reciprocal;
    ASSERT_TRUE(Value(s.ReciprocalResult) == Q(1) / Value(r)) << seed;
    // Turning W a/b over gives b over W·b + a, so these two checks also prove that nothing was
    // reduced away.
    ASSERT_EQ(s.ReciprocalResult.N, r.D) << seed;
    ASSERT_EQ(s.ReciprocalResult.D, r.D * r.W + r.N) << seed;
  }
  // 33/35 is shown with the whole part 0: B = 5·7, A = 3·11.
  RandomScope scripted(std::vector<int>{20, 0, 0, 10, 30});
  // The scripted numbers become the indexes 3, 2, 5, 6 and 4, the primes 5, 3, 11, 13 and 7. No
  // index repeats, so each draw is used once.
  Kr4Numbers s;
  MakeMixedDivisionTask(s);
  EXPECT_EQ(s.MixedA.W, 0);
  EXPECT_EQ(s.MixedA.N, 33);
  EXPECT_EQ(s.MixedA.D, 35);
}

TEST(TForm6Generators, TheWordProblemsAgreeWithTheirShownNumbers) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr4Numbers s;
    MakeTrainPathProblem(s);
    MakeFractionCoefficientEquation(s);
    MakeCarsProblem(s);
    MakeTreesProblem(s);

    ASSERT_TRUE(Q(s.TrainWhole) * Q(s.TrainA, s.TrainB) == Q(s.TrainDistance)) << seed;
    const Q x = Q(s.EquationRightTenths, 10) / Q(s.EquationA, s.EquationB);
    ASSERT_TRUE(Q(s.EquationXTenths, 10) == x) << seed;
    // The root has to keep a digit other than 0 after the comma, or it could also be written as a
    // whole number.
    ASSERT_NE(s.EquationXTenths % 10, 0) << seed;
    ASSERT_TRUE(s.EquationA < s.EquationB) << seed;

    ASSERT_TRUE(s.CarsA < s.CarsB) << seed;
    ASSERT_NE(s.CarsTenths % 10, 0) << seed;
    const Q closing = Q(s.CarsSpeed) + Q(s.CarsSpeed) * Q(s.CarsB, s.CarsA);
    const Q left = Q(s.CarsStart) - closing * Q(s.CarsTenths, 10);
    ASSERT_TRUE(left == Q(s.CarsLeft)) << seed;
    ASSERT_TRUE(s.CarsLeft >= 40 && s.CarsLeft <= 88) << seed;

    const Q total(s.TreesTotal);
    const Q chestnuts = total * Q(s.TreesA, s.TreesB);
    const Q maples = (total - chestnuts) * Q(s.TreesPercent, 100);
    // Trees cannot be split, so both shares have to be whole numbers.
    ASSERT_TRUE(chestnuts.d == 1 && maples.d == 1) << seed;
    ASSERT_TRUE(chestnuts + maples + Q(s.TreesBirches) == total) << seed;
    // The total is 20 or 30 times an odd number from 21 to 29: 20·21 = 420 and 30·29 = 870.
    ASSERT_TRUE(s.TreesTotal >= 420 && s.TreesTotal <= 870) << seed;
  }
}

TEST(TForm6Generators, TheExpectedPeriodIsTheTruePeriodOfTheShownFraction) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr4Numbers s;
    MakePeriodicDecimalTask(s);
    const Shown& f = s.PeriodFraction;
    long long nines = 9;
    // Builds 9, 99, 999 or 9999 to match the period's length.
    for (int k = 1; k < s.PeriodLength; ++k) nines = nines * 10 + 9;
    ASSERT_TRUE(Q(f.N, f.D) == Q(s.PeriodNumerator, nines) && LowestTerms(f)) << seed;
    ASSERT_EQ(s.Period, TruePeriod(f.N, f.D)) << seed << ": " << f.N << "/" << f.D;
  }
  // The first draw picks the length and each later one a numerator, both as (draw + K) / 10: 10
  // gives length 2, and 40 then gives 5, so the fraction is 5/99. For 20 and 270 it is 37/999,
  // reduced to 1/27.
  const struct {
    std::vector<int> draws;
    int n, d;
    std::string period;
  } cases[] = {
      {{0, 50}, 2, 3, "6"},
      {{10, 40}, 5, 99, "05"},
      {{20, 270}, 1, 27, "037"},
      // 1212 (4/33) and 909 (1/11) repeat after two digits: drawn again, then 1234.
      {{30, 11120, 8090, 11340}, 1234, 9999, "1234"},
  };
  for (const auto& c : cases) {
    RandomScope scripted(c.draws);
    Kr4Numbers s;
    MakePeriodicDecimalTask(s);
    EXPECT_EQ(s.PeriodFraction.N, c.n);
    EXPECT_EQ(s.PeriodFraction.D, c.d);
    EXPECT_EQ(s.Period, c.period);
  }
}

TEST(TForm6Generators, TheChainIsTheValueOfItsShownNumbers) {
  // These count two rare shapes, a whole divisor and a fourth fraction not below 1. Without the
  // totals checked at the end, the seeds could miss them unnoticed.
  int wholeDivisors = 0, largeFourths = 0;
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr4Numbers s;
    MakeChainExpressionTask(s);
    ASSERT_TRUE(SplitStrictly(s.ChainDivisor)) << seed;
    const Q divisor = Value(s.ChainDivisor);
    ASSERT_TRUE(Q(1) < divisor) << seed;
    if (divisor.d == 1) {
      ++wholeDivisors;
      // A whole divisor k has to appear as k - 1 and 1/1, because it was reduced before the split.
      ASSERT_TRUE(s.ChainDivisor.N == 1 && s.ChainDivisor.D == 1) << seed;
    }
    if (s.ChainFourth.N >= s.ChainFourth.D) ++largeFourths;
    const Q value =
        (Value(s.ChainFirst) - Value(s.ChainSecond)) / divisor + Value(s.ChainFourth) / Q(s.ChainN);
    ASSERT_EQ(Texts(s.ChainResult), WriteMixed(value, true).Texts()) << seed;
  }
  EXPECT_GT(wholeDivisors, 50);
  EXPECT_GT(largeFourths, 0);
}

// ---- the window -----------------------------------------------------------------------

TEST(TForm6, APupilWhoWorksFromThePageGetsNoErrors) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    Page page(seed);
    AnswerAll(page.window, RightAnswers(page.window));
    Press(page.window.Button(2));
    EXPECT_EQ(page.window.Label(2).Caption(), "Помилок 0%") << seed;
    EXPECT_EQ(RedCount(page.window, ControlKind::Edit, 1, 17), 0) << seed;
    // A right answer leaves its mark label empty.
    EXPECT_EQ(page.window.Label(42).Caption(), "") << seed;
  }
}

TEST(TForm6, AnUntouchedPageHasEveryGroupWrongAndLogsTheLine) {
  Page page(3);
  const Kr4Numbers& s = page.window.Numbers;
  // The seconds between building the page and the press reappear in the log line as the time
  // taken.
  page.clock.AdvanceSeconds(1234);
  Press(page.window.Button(2));
  TForm6& f = page.window;
  EXPECT_EQ(f.Label(2).Caption(), "Помилок 100%");
  EXPECT_EQ(f.Label(2).Color(), clYellow);
  // All 17 edits turn red, including the whole box of task 1.2, whose expected text is empty: a
  // box that matches is still red when its group is wrong.
  EXPECT_EQ(RedCount(f, ControlKind::Edit, 1, 17), 17);
  EXPECT_EQ(f.Label(16).Caption(), "");
  EXPECT_EQ(f.Label(18).Caption(), s.MixedResult.Denominator);
  EXPECT_EQ(f.Label(33).Caption(), CommaText(s.EquationXTenths, 1));
  EXPECT_EQ(f.Label(42).Caption(),
            "0,(" + TruePeriod(s.PeriodFraction.N, s.PeriodFraction.D) + ")");
  EXPECT_EQ(f.Label(59).Caption(), s.ChainResult.Whole);
  EXPECT_EQ(f.Label(66).Caption(), std::to_string(s.TreesTotal));
  for (int n = 1; n <= 17; ++n) EXPECT_FALSE(f.Edit(n).Enabled());
  EXPECT_FALSE(f.Button(2).Visible());
  // The log is stored in code page 1251 and its line ends in a carriage return and a line feed, so
  // the text is converted before it is compared.
  EXPECT_EQ(Cp1251ToUtf8(page.folder.Read("stat.txt")),
            "дата 14.12.2026 час початку 9:05:07 помилок 100% час виконання 1234 "
            "c К.р.№4 Ваpіант № + \r\n");
}

TEST(TForm6, AGroupIsOneItemJudgedByItsTextsOrItsOtherForm) {
  // The typed list needs a text for every edit of its group, since its length is also the number
  // of edits expected to turn red.
  struct Case {
    const char* what;
    int group;
    std::vector<std::string> typed;
    bool wrong;
  } cases[] = {
      {"the equation's root with a comma", 4, {"3,9"}, false},
      {"the equation's root with a dot", 4, {"3.9"}, false},
      {"a trailing zero", 4, {"3,90"}, true},
      {"a blank after the comma", 4, {"3, 9"}, true},
      {"a leading blank", 4, {" 3,9"}, true},
      {"the period with a dot", 6, {"0.(037)"}, false},
      {"the period written shorter", 6, {"0,(37)"}, true},
      {"a whole part of 0 typed in task 1.2", 1, {"0", "2", "7"}, true},
      {"task 1.2 with its whole box empty", 1, {"", "2", "7"}, false},
      {"the chain's whole part 0 left empty", 8, {"", "5", "6"}, true},
      {"the chain's whole part 0 written out", 8, {"0", "5", "6"}, false},
      {"the chain's denominator alone wrong", 8, {"0", "5", "7"}, true},
  };
  for (const Case& c : cases) {
    Page page(5);
    Kr4Numbers& s = page.window.Numbers;
    // The expected texts are replaced after the page was written, so the labels still show the
    // tasks drawn from the seed. The answers worked out from the page must therefore be replaced
    // in the same four groups.
    s.EquationXTenths = 39;
    s.Period = "037";
    s.MixedResult = {"", "2", "7"};
    s.ChainResult = {"0", "5", "6"};
    auto answers = RightAnswers(page.window);
    answers[4] = {"3,9"};
    answers[6] = {"0,(037)"};
    answers[1] = {"", "2", "7"};
    answers[8] = {"0", "5", "6"};
    // Comes after the four right answers, so that the case under test overrides its own group and
    // nothing else.
    answers[c.group] = c.typed;
    AnswerAll(page.window, answers);
    Press(page.window.Button(2));
    const int edits = static_cast<int>(c.typed.size());
    const int first = kGroupEdits[c.group];
    EXPECT_EQ(RedCount(page.window, ControlKind::Edit, first, first + edits - 1),
              c.wrong ? edits : 0)
        << c.what;
    // The same count over the whole page shows that no other group was affected.
    EXPECT_EQ(RedCount(page.window, ControlKind::Edit, 1, 17), c.wrong ? edits : 0) << c.what;
    EXPECT_EQ(page.window.Label(2).Caption(), c.wrong ? "Помилок 10%" : "Помилок 0%") << c.what;
  }
  // A wrong root shows the comma form, however it was typed.
  Page page(5);
  page.window.Numbers.EquationXTenths = 39;
  // The other edits stay empty and are wrong too, but only the mark of this one matters here.
  Type(page.window.Edit(9), "3.8");
  Press(page.window.Button(2));
  EXPECT_EQ(page.window.Label(33).Caption(), "3,9");
}

TEST(TForm6, ThePageIsBuiltAtCreationAndItsBarsLoadLast) {
  Page page(8);
  TForm6& f = page.window;
  // No message means that no picture failed to load.
  EXPECT_TRUE(page.boxes.Messages().empty());
  EXPECT_FALSE(f.Button(3).Visible());
  EXPECT_EQ(f.Label(1).Caption(), "Контрольна робота №4");
  EXPECT_EQ(f.Label(2).Caption(), "");
  EXPECT_EQ(f.Label(24).Caption(), "2. Поїзд пойшов          усього шляху, що становило " +
                                       std::to_string(f.Numbers.TrainDistance) + " км.");
  EXPECT_EQ(f.Image(13).PictureFile(), "kr/chdr2.bmp");
  EXPECT_EQ(f.Image(20).PictureFile(), "kr/chdr4.bmp");
  EXPECT_EQ(f.PageHeight(), 882);

  // The first failing picture ends the loading; the page is complete all the same.
  for (auto [missing, firstEmpty] : {std::pair{"kr/chdr4.bmp", 1}, std::pair{"kr/chdr2.bmp", 13}}) {
    Page without(8, {.Missing = {missing}});
    // One message is enough even for the file that nineteen images use, because nothing is tried
    // after the first failure.
    ASSERT_EQ(without.boxes.Messages().size(), 1u) << missing;
    EXPECT_NE(without.boxes.Messages()[0].find(missing), std::string::npos);
    for (int image = 1; image <= 20; ++image)
      EXPECT_EQ(without.window.Image(image).HasPicture(), image < firstEmpty) << image;
    // This label is filled by WritePage, so its text proves that the page was written before the
    // loading broke off.
    EXPECT_EQ(without.window.Label(64).Caption(), std::to_string(without.window.Numbers.TreesB));
  }
}
