/*
 * Tests the second paper at two levels: its generators run on a bare Kr2Numbers, and its whole
 * window driven like a pupil's session. The generator tests redraw over many seeds and compare
 * stored results with exact rational arithmetic done here, then replay scripted random outcomes to
 * pin worked examples and redraws. The window tests type, choose and click, press button 2 once,
 * and read back colours, captions and the log. Controls are addressed by number throughout, so
 * renumbering them on the form breaks the helpers as well as the tests.
 */
#include "papers/kr2.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "testing/pages.h"
#include "testing/testing.h"

namespace {

// Property tests start a fresh random source for each seed from 1 to this count, so a seed printed
// in a failure is enough to replay that case.
constexpr std::uint32_t kSeeds = 2000;

using Mixed = Kr2Numbers::Mixed;

Q Value(const Mixed& m) { return Q(m.W) + Q(m.F); }
std::string Text(Q q) { return q.Text(); }

// A result written as whole part and proper fraction; a fraction part of 0 stands over
// the common denominator of the two fractions it came from.
::testing::AssertionResult WrittenAsMixed(const Mixed& m, Q exact, long long zeroDenominator) {
  // The value is compared first because it says nothing about the form: 2 7/4 and 3 3/4 are equal,
  // and only the later checks reject the first.
  if (!(Value(m) == exact))
    return ::testing::AssertionFailure() << Text(Value(m)) << " is not " << Text(exact);
  // This also rejects a denominator of 0, since 0 >= 0 holds. A caller passing 0 as
  // zeroDenominator therefore forbids a zero fraction altogether: no denominator can pass both
  // this check and the next.
  if (m.F.N < 0 || m.F.N >= m.F.D) return ::testing::AssertionFailure() << "not proper";
  if (m.F.N == 0 && m.F.D != zeroDenominator)
    return ::testing::AssertionFailure() << "0 over " << m.F.D;
  // Zero is exempt because gcd(0, 24) is 24, which would condemn the 0/24 that the previous check
  // has just accepted.
  if (m.F.N != 0 && std::gcd(m.F.N, m.F.D) != 1)
    return ::testing::AssertionFailure() << "not reduced";
  return ::testing::AssertionSuccess();
}

using Page = KrPage<TForm4>;

// Relies on the form numbering a fraction's numerator field directly before its denominator field.
// The value is typed in lowest terms, as Q keeps it.
void TypeFraction(TForm4& f, int upperEdit, Q q) {
  Type(f.Edit(upperEdit), std::to_string(q.n));
  Type(f.Edit(upperEdit + 1), std::to_string(q.d));
}

// Splits an improper value by integer division, so q must not be negative: 15/4 gives 3, then 3/4.
// The three fields must be numbered whole part, numerator, denominator. When nothing is left over,
// the reduced part has lost the denominator the page expects, so the caller supplies it. Callers
// pass 0 where the drawn task cannot give a whole number.
void TypeMixed(TForm4& f, int wholeEdit, Q q, long long zeroDenominator) {
  const long long whole = q.n / q.d;
  const Q part = q - Q(whole);
  Type(f.Edit(wholeEdit), std::to_string(whole));
  Type(f.Edit(wholeEdit + 1), std::to_string(part.n));
  Type(f.Edit(wholeEdit + 2), std::to_string(part.n == 0 ? zeroDenominator : part.d));
}

// Works every task out from the page's own texts, as a pupil would.
void AnswerEverythingRight(TForm4& f) {
  // The shown fraction is typed straight back: reading it into a Q already cancels the common
  // factor, for instance 4/6 to 2/3.
  TypeFraction(f, 1, FractionIn(f, 3, 4));
  TypeFraction(f, 3, FractionIn(f, 8, 9));
  TypeFraction(f, 5, FractionIn(f, 12, 13));
  // Label numbers for each pair, in the order left numerator, left denominator, right numerator,
  // right denominator.
  const int pairs[3][4] = {{18, 19, 20, 21}, {22, 23, 24, 25}, {26, 27, 28, 29}};
  for (int k = 0; k < 3; ++k) {
    const Q left = FractionIn(f, pairs[k][0], pairs[k][1]);
    const Q right = FractionIn(f, pairs[k][2], pairs[k][3]);
    // The choice is an index into the list ">", "<", "=", so it must follow the same order as
    // SignIndex.
    Choose(f.ComboBox(k + 1), right < left ? 0 : (left < right ? 1 : 2));
  }
  TypeFraction(f, 7, FractionIn(f, 32, 33) + FractionIn(f, 34, 35));
  TypeFraction(f, 9, FractionIn(f, 38, 39) - FractionIn(f, 40, 41));
  TypeFraction(f, 11, FractionIn(f, 45, 46) - FractionIn(f, 47, 48));

  // Takes label numbers, not values. The whole part comes first in the arguments although its
  // label may be numbered after the fraction's, as with 56, 52, 53.
  auto mixed = [&](int whole, int upper, int lower) {
    return Q(NumberIn(f, whole)) + FractionIn(f, upper, lower);
  };
  // The denominator expected under a zero fraction: with 8 and 12 below the lines, equal parts
  // leave 0 over 24.
  auto lcm = [&](int lower1, int lower2) {
    return std::lcm(NumberIn(f, lower1), NumberIn(f, lower2));
  };
  TypeMixed(f, 13, mixed(56, 52, 53) - mixed(57, 54, 55), lcm(53, 55));
  TypeMixed(f, 16, mixed(61, 62, 63) + mixed(64, 65, 66), lcm(63, 66));
  // There is one printed fraction here, so its own denominator serves as the common one.
  TypeMixed(f, 19, Q(NumberIn(f, 72)) - mixed(73, 74, 75), NumberIn(f, 75));

  // The task number is the first integer in the caption, which is why the whole parts start at
  // index 1.
  const auto days = Integers(f.Label(79).Caption());  // "4.", W1, W2
  const Q first = Q(days[1]) + FractionIn(f, 80, 81);
  const Q second = first - (Q(days[2]) + FractionIn(f, 82, 83));
  // The second amount is a difference from the first day, not that day's sales, so the total
  // counts the first day twice and takes the difference off once.
  TypeMixed(f, 22, first + second, 0);

  TypeMixed(f, 25, mixed(90, 91, 92) - mixed(93, 94, 95), lcm(92, 95));
  // The bracket equation (p/q + X) - r/s = t/u solved for X, which is t/u + r/s - p/q; the labels
  // are read in that order.
  TypeMixed(f, 28, FractionIn(f, 104, 105) + FractionIn(f, 102, 103) - FractionIn(f, 100, 101), 0);
  TypeFraction(f, 31, Q(1) - FractionIn(f, 110, 111) - FractionIn(f, 112, 113));

  const long long n = NumberIn(f, 120), m = NumberIn(f, 122), D = NumberIn(f, 123);
  // x/n < m/D is tested as x·D < m·n, which keeps to integers and is valid because both
  // denominators are positive. With n = 4, m = 15, D = 20, x = 2 gives 40 < 60 and is ticked,
  // while x = 3 gives 60 < 60 and is not. Each box is clicked at most once, since a second click
  // would untick it.
  for (int x = 1; x <= 20; ++x)
    if (x * D < m * n) Click(f.CheckBox(x));
}

}  // namespace

// ---- generators -----------------------------------------------------------------------

TEST(Kr2Generators, ReducedFractionsAreTheShownOnesInLowestTerms) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr2Numbers s;
    MakeReduceTask(s);
    for (int k = 0; k < 3; ++k) {
      const WrittenFraction& shown = s.ReduceShown[k];
      const WrittenFraction& reduced = s.Reduced[k];
      ASSERT_TRUE(Q(shown) == Q(reduced)) << seed;
      ASSERT_EQ(std::gcd(reduced.N, reduced.D), 1) << seed;
      ASSERT_LT(reduced.N, reduced.D) << seed;
      ASSERT_GT(shown.N, reduced.N) << seed;  // there is always something to cancel
    }
    // Two of the shown fractions count as a repeat only when numerator and denominator both agree;
    // sharing one of them is allowed.
    ASSERT_FALSE(s.ReduceShown[0].N == s.ReduceShown[1].N &&
                 s.ReduceShown[0].D == s.ReduceShown[1].D);
    ASSERT_GE(s.ReduceShown[2].N, 22) << seed;
  }
  // The script must give 2·2 over 2·3 for the first fraction, so both the multiplied form and the
  // answer 2/3 are pinned.
  RandomScope scripted(std::vector<int>{0, 0, 10, 0, 0, 20, 0, 0, 10});
  Kr2Numbers s;
  MakeReduceTask(s);
  EXPECT_EQ(s.ReduceShown[0].N, 4);
  EXPECT_EQ(s.ReduceShown[0].D, 6);
  EXPECT_EQ(s.Reduced[0].N, 2);
  EXPECT_EQ(s.Reduced[0].D, 3);
}

TEST(Kr2Generators, ComparedPairsAreDifferentProperFractionsWithTheRightSign) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr2Numbers s;
    // Each left side must be drawn before its right side, because the right one is drawn again
    // while it equals the left and the sign depends on both.
    MakeCompareLeft1(s);
    MakeCompareRight1(s);
    MakeCompareLeft2(s);
    MakeCompareRight2(s);
    MakeCompareLeft3(s);
    MakeCompareRight3(s);
    for (int k = 0; k < 3; ++k) {
      for (const WrittenFraction& f : {s.CompareLeft[k], s.CompareRight[k]}) {
        ASSERT_LT(f.N, f.D) << seed;
        ASSERT_EQ(std::gcd(f.N, f.D), 1) << seed << ": " << f.N << "/" << f.D;
      }
      const Q left(s.CompareLeft[k]), right(s.CompareRight[k]);
      // Neither branch expects "=", so a generator that stored it would fail here.
      ASSERT_EQ(s.CompareSign[k], right < left ? ">" : "<") << seed;
      ASSERT_EQ(SignIndex(s.CompareSign[k]), right < left ? 0 : 1);
    }
  }
}

TEST(Kr2Generators, SumsAndDifferencesOfFractionsAreExactAndBelowOne) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr2Numbers s;
    MakeSumTask(s);
    MakeDifferenceTaskA(s);
    MakeDifferenceTaskB(s);
    MakeTouristProblem(s);
    // Both addends below a half are what keep the sum below 1, as the range check further down
    // requires.
    ASSERT_TRUE(Q(s.Sum.First) < Q(1, 2) && Q(s.Sum.Second) < Q(1, 2)) << seed;
    for (const auto* pair : {&s.Sum, &s.DifferenceA, &s.DifferenceB})
      ASSERT_NE(pair->First.D, pair->Second.D) << seed;
    // Pairs each stored result with the same task computed independently. The task is held by
    // reference, so the table must not outlive s.
    const struct {
      const Kr2Numbers::FractionPair& task;
      Q exact;
    } tasks[] = {
        {s.Sum, Q(s.Sum.First) + Q(s.Sum.Second)},
        {s.DifferenceA, Q(s.DifferenceA.First) - Q(s.DifferenceA.Second)},
        {s.DifferenceB, Q(s.DifferenceB.First) - Q(s.DifferenceB.Second)},
        {s.Tourist, Q(1) - Q(s.Tourist.First) - Q(s.Tourist.Second)},
    };
    for (const auto& t : tasks) {
      ASSERT_TRUE(Q(t.task.Result) == t.exact) << seed << ": " << Text(Q(t.task.Result));
      // The values are already known to be equal, so equal numerators force equal denominators. An
      // unreduced 6/8 would pass the value check against 3/4 but fail here on 6 against 3.
      ASSERT_EQ(t.task.Result.N, t.exact.n) << seed;  // written in lowest terms
      ASSERT_TRUE(Q(0) < t.exact && t.exact < Q(1)) << seed << ": " << Text(t.exact);
    }
  }
}

TEST(Kr2Generators, MixedResultsAreExactProperAndReduced) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr2Numbers s;
    MakeMixedDifferenceTask(s);
    MakeMixedSumTask(s);
    MakeWholeMinusMixedTask(s);
    MakeApplesProblem(s);
    MakeSubtractionEquation(s);
    MakeBracketEquation(s);
    auto mixed = [](int w, const WrittenFraction& f) { return Q(w) + Q(f); };
    auto lcm = [](const Kr2Numbers::MixedPair& t) { return std::lcm(t.First.D, t.Second.D); };

    const auto& d = s.MixedDifference;
    // Equal fraction parts are allowed in this task, so a zero fraction is accepted over the
    // common denominator. The sum below passes 0 instead, which means its fraction must not
    // vanish.
    ASSERT_TRUE(WrittenAsMixed(d.Result, mixed(d.W1, d.First) - mixed(d.W2, d.Second), lcm(d)))
        << seed;
    // A whole part of 0 is a legal outcome: borrowing can use up the last unit, and the pupil must
    // then type the 0.
    ASSERT_TRUE(d.Result.W >= 0 && d.Result.W <= 8) << seed;
    const auto& a = s.MixedSum;
    ASSERT_TRUE(WrittenAsMixed(a.Result, mixed(a.W1, a.First) + mixed(a.W2, a.Second), 0)) << seed;
    ASSERT_NE(a.Result.F.N, 0) << seed;
    ASSERT_TRUE(WrittenAsMixed(s.WholeResult, Q(s.WholeW1) - mixed(s.WholeW2, s.WholePart), 0))
        << seed;
    ASSERT_TRUE(s.WholeResult.W >= 1 && s.WholeResult.W <= 7) << seed;

    const auto& p = s.Apples;
    const Q firstDay = mixed(p.W1, p.First);
    const Q secondDay = firstDay - mixed(p.W2, p.Second);
    ASSERT_TRUE(WrittenAsMixed(p.Result, firstDay + secondDay, 0)) << seed;
    ASSERT_NE(p.Result.F.N, 0) << seed;  // a whole number of centners is drawn anew

    const auto& e = s.Equation;
    ASSERT_TRUE(WrittenAsMixed(e.Result, mixed(e.W1, e.First) - mixed(e.W2, e.Second), lcm(e)))
        << seed;
    ASSERT_TRUE(e.Result.W >= 1 && e.Result.W <= 14) << seed;

    // Recomputed from the three shown fractions by moving them across the equation, independently
    // of how the generator reached BracketX.
    const Q x = Q(s.BracketT) + Q(s.BracketR) - Q(s.BracketP);
    ASSERT_TRUE(WrittenAsMixed(s.BracketX, x, 0)) << seed;
    // These bounds keep the whole part at 0 or 1, and leaving out exactly 1 keeps the fraction
    // part from being zero.
    ASSERT_TRUE(Q(59, 100) < x && x < Q(165, 100) && !(x == Q(1))) << seed << ": " << Text(x);
  }
}

TEST(Kr2Generators, TheWorkedMixedExamplesComeOutAsWorked) {
  Kr2Numbers s;
  {
    // 5 6/8 - 2 9/12: equal fractions leave 0 over 24.
    RandomScope scripted(std::vector<int>{0, 1, 1, 1, 4, 2});
    MakeMixedDifferenceTask(s);
    EXPECT_EQ(s.MixedDifference.Result.W, 3);
    EXPECT_EQ(s.MixedDifference.Result.F.N, 0);
    EXPECT_EQ(s.MixedDifference.Result.F.D, 24);
  }
  {
    // 5 5/10 - 4 9/10: the borrow leaves a whole part of 0 and 3/5.
    RandomScope scripted(std::vector<int>{0, 3, 0, 4, 4, 0});
    // 5/10 is less than 9/10, so one unit is borrowed: 4 15/10 - 4 9/10 leaves 6/10, reduced to
    // 3/5.
    MakeMixedDifferenceTask(s);
    EXPECT_EQ(s.MixedDifference.Result.W, 0);
    EXPECT_EQ(s.MixedDifference.Result.F.N, 3);
    EXPECT_EQ(s.MixedDifference.Result.F.D, 5);
  }
  {
    // 5 6/8, then 2 9/12 less: the second day is 3 exactly, the two days 8 3/4.
    RandomScope scripted(std::vector<int>{0, 1, 1, 1, 4, 2});
    // The same script as the first mixed difference gives the same two numbers, but here that
    // difference of 3 is an intermediate step: 5 3/4 + 3 = 8 3/4.
    MakeApplesProblem(s);
    EXPECT_EQ(s.Apples.Result.W, 8);
    EXPECT_EQ(s.Apples.Result.F.N, 3);
    EXPECT_EQ(s.Apples.Result.F.D, 4);
  }
  {
    // (2/10 + X) - 2/5 = 10/11: X = 1 6/55.
    RandomScope scripted(std::vector<int>{0, 0, 0, 0, 0, 0});
    // Over 55 this is 50/55 + 22/55 - 11/55 = 61/55, so one whole is split off.
    MakeBracketEquation(s);
    EXPECT_EQ(s.BracketX.W, 1);
    EXPECT_EQ(s.BracketX.F.N, 6);
    EXPECT_EQ(s.BracketX.F.D, 55);
  }
  {
    // (4/10 + X) - 2/9 = 10/13: X = 346/585, below 1.
    RandomScope scripted(std::vector<int>{2, 0, 0, 4, 0, 2});
    // Over 585 this is 450 + 130 - 234 = 346, which shares no factor with 585 and stays below one
    // whole.
    MakeBracketEquation(s);
    EXPECT_EQ(s.BracketX.W, 0);
    EXPECT_EQ(s.BracketX.F.N, 346);
    EXPECT_EQ(s.BracketX.F.D, 585);
  }
}

// Replayed outcome by outcome: what is drawn again, and nothing drawn beyond (a further
// Random finds the script used up).
TEST(Kr2Generators, ReplayedRedrawsComeWhereTheyBelong) {
  {
    // Left: 2/4 is reducible and drawn again as 1/4. Right: 1/4 again, then 5/8.
    RandomScope scripted(std::vector<int>{1, 0, 0, 0, 0, 0, 4, 4});
    Kr2Numbers s;
    // The eight outcomes make four fractions: two attempts for the left side and two for the
    // right. The same 1/4 is accepted on the left and refused on the right, so the two sides have
    // different reasons to redraw.
    MakeCompareLeft1(s);
    MakeCompareRight1(s);
    EXPECT_EQ(s.CompareLeft[0].N, 1);
    EXPECT_EQ(s.CompareLeft[0].D, 4);
    EXPECT_EQ(s.CompareRight[0].N, 5);
    EXPECT_EQ(s.CompareRight[0].D, 8);
    EXPECT_EQ(s.CompareSign[0], "<");
    EXPECT_THROW(Random(2), std::logic_error);
  }
  {
    // 5 5/6, and 1 6/9 less on the second day: 4 1/6, so the two days make exactly 10 and
    // everything is drawn anew: 5 5/7, and 1 5/6 less: 5 5/7 + 3 37/42 = 9 25/42.
    RandomScope scripted(std::vector<int>{0, 0, 0, 0, 1, 2, 0, 0, 0, 1, 0, 0});
    Kr2Numbers s;
    // The twelve outcomes are two full rounds of six, so a rejected total discards both numbers
    // and not just the second. In the second round, 5 30/42 + 3 37/42 = 8 67/42, which carries to
    // 9 25/42.
    MakeApplesProblem(s);
    EXPECT_EQ(s.Apples.W1, 5);
    EXPECT_EQ(s.Apples.First.D, 7);
    EXPECT_EQ(s.Apples.Result.W, 9);
    EXPECT_EQ(s.Apples.Result.F.N, 25);
    EXPECT_EQ(s.Apples.Result.F.D, 42);
    EXPECT_THROW(Random(2), std::logic_error);
  }
}

TEST(Kr2Generators, TheInequalityCountsEveryNaturalSolution) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr2Numbers s;
    MakeInequalityTask(s);
    int count = 0;
    // Counts by trying each number that has a box on the page, adding the comparison as 0 or 1.
    // The limit of 20 is enough because the count may not exceed 8.
    for (int x = 1; x <= 20; ++x) count += Q(x, s.InequalityN) < Q(s.InequalityM, s.InequalityD);
    ASSERT_EQ(s.Solutions, count) << seed;
    ASSERT_TRUE(count >= 2 && count <= 8) << seed;
    ASSERT_TRUE(s.InequalityD >= 20 && s.InequalityD <= 99) << seed;
  }
  // n = 4, p = 5: D = 20; m = 15 allows X = 1, 2 (3/4 is no solution), m = 16 three.
  for (auto [outcome, solutions] : {std::pair{4, 2}, std::pair{5, 3}}) {
    // Only the last outcome varies, and it moves m by one. Over 20 the inequality reads 5X < m: m
    // = 15 stops at 2 because 15 < 15 fails, and m = 16 lets 3 in.
    RandomScope scripted(std::vector<int>{0, 0, outcome});
    Kr2Numbers s;
    MakeInequalityTask(s);
    EXPECT_EQ(s.InequalityD, 20);
    EXPECT_EQ(s.Solutions, solutions) << s.InequalityM;
  }
}

// ---- the window -----------------------------------------------------------------------

TEST(TForm4, APupilWhoWorksFromThePageGetsNoErrors) {
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    Page page(seed);
    // The answers come from the captions and not from Numbers, so a label showing something other
    // than the stored task would also surface as errors.
    AnswerEverythingRight(page.window);
    Press(page.window.Button(2));
    EXPECT_EQ(page.window.Label(5).Caption(), "Помилок 0 %") << seed;
    EXPECT_EQ(RedCount(page.window, ControlKind::Edit, 1, 32) +
                  RedCount(page.window, ControlKind::CheckBox, 1, 20) +
                  RedCount(page.window, ControlKind::ComboBox, 1, 3),
              0)
        << seed;
  }
}

TEST(TForm4, AnUntouchedPageHasEveryGroupWrongAndTheSolutionBoxes) {
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    Page page(seed);
    // The 16 groups are three reductions, three comparisons, six results in task 3, the apples,
    // two equations and the tourist. Each solution box left unticked adds one more error. With 3
    // solutions that is 19 errors, and 1900 / 35 truncates to 54.
    const int errors = 16 + page.window.Numbers.Solutions;
    const std::string percent = std::to_string(errors * 100 / 35);
    // The clock must move before the press, because the duration written to the log is the time
    // elapsed when the check runs.
    page.clock.AdvanceSeconds(600);
    Press(page.window.Button(2));
    EXPECT_EQ(page.window.Label(5).Caption(), "Помилок " + percent + " %");
    EXPECT_EQ(page.window.Label(5).Color(), clYellow);
    EXPECT_EQ(RedCount(page.window, ControlKind::Edit, 1, 32), 32);
    EXPECT_EQ(RedCount(page.window, ControlKind::ComboBox, 1, 3), 3);
    // After a wrong answer the page shows the correct one beside it; one fraction label and one
    // whole-part label are sampled here.
    EXPECT_EQ(page.window.Label(7).Caption(), std::to_string(page.window.Numbers.Reduced[0].D));
    EXPECT_EQ(page.window.Label(106).Caption(), std::to_string(page.window.Numbers.BracketX.W));
    // The check locks the inputs and its own button, so a page can be judged once and leaves a
    // single record in the log.
    for (int n = 1; n <= 32; ++n) EXPECT_FALSE(page.window.Edit(n).Enabled());
    for (int n = 1; n <= 20; ++n) EXPECT_FALSE(page.window.CheckBox(n).Enabled());
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(page.window.ComboBox(n).Enabled());
    EXPECT_FALSE(page.window.Button(2).Enabled());
    // The log keeps "%" without the blank.
    EXPECT_EQ(Cp1251ToUtf8(page.folder.Read("stat.txt")),
              "дата 14.12.2026 час початку 9:05:07 помилок " + percent +
                  "% час виконання 600 c К.р.№2 Ваpіант № + \r\n");
  }
}

TEST(TForm4, EveryItemWrongScoresPastAHundred) {
  Page page(4);
  for (int edit = 1; edit <= 32; ++edit) Type(page.window.Edit(edit), "x");
  for (int list = 1; list <= 3; ++list) Choose(page.window.ComboBox(list), 2);  // "=" never is
  // Clicks just the boxes that are not solutions and leaves the real ones empty, which makes all
  // twenty wrong.
  for (int box = page.window.Numbers.Solutions + 1; box <= 20; ++box)
    Click(page.window.CheckBox(box));
  Press(page.window.Button(2));
  // 16 groups and 20 boxes make 36 errors, and 3600 / 35 truncates to 102.
  EXPECT_EQ(page.window.Label(5).Caption(), "Помилок 102 %");
}

TEST(TForm4, EachSolutionBoxIsAnItemJudgedByItsFlag) {
  struct Case {
    std::vector<int> clicks;
    int red;
  } cases[] = {
      {{1, 2, 3}, 0}, {{1, 2, 3, 4}, 1}, {{}, 3}, {{1, 2, 3, 1}, 1}, {{}, 17},
  };
  // Fills the last case, whose index depends on the order of the table. With every box ticked, the
  // three solutions are right and the other 17 are red.
  for (int n = 1; n <= 20; ++n) cases[4].clicks.push_back(n);
  for (const Case& c : cases) {
    Page page(6);
    // The check reads Solutions when the button is pressed, so it can be replaced after the page
    // is built. A box is right when its tick matches whether its number is at most 3; the repeated
    // click on box 1 unticks it and costs one error.
    page.window.Numbers.Solutions = 3;
    for (int box : c.clicks) Click(page.window.CheckBox(box));
    Press(page.window.Button(2));
    EXPECT_EQ(RedCount(page.window, ControlKind::CheckBox, 1, 20), c.red) << c.clicks.size();
  }
}

TEST(TForm4, AWholePartOfZeroMustBeWrittenOut) {
  for (auto [whole, red] : {std::pair{"", true}, std::pair{"0", false}}) {
    Page page(8);
    // Replaces the stored answer with 0 3/5 after creation. The captions still show the drawn
    // task, which does not matter because the check compares with Numbers.
    page.window.Numbers.MixedDifference.Result = {0, {3, 5}};
    Type(page.window.Edit(13), whole);
    Type(page.window.Edit(14), "3");
    Type(page.window.Edit(15), "5");
    Press(page.window.Button(2));
    EXPECT_EQ(page.window.Edit(13).Color() == clRed, red);
    // The numerator is correct in both cases, yet it turns red with the missing whole part: the
    // three fields are judged as one item.
    EXPECT_EQ(page.window.Edit(14).Color() == clRed, red);
    // The correction labels are filled only when the item is wrong and stay empty otherwise. The
    // whole part's label is numbered after the two of the fraction.
    EXPECT_EQ(page.window.Label(60).Caption(), red ? "0" : "");
    EXPECT_EQ(page.window.Label(58).Caption(), red ? "3" : "");
    EXPECT_EQ(page.window.Label(59).Caption(), red ? "5" : "");
  }
}

TEST(TForm4, TheBarsLoadLastInImageOrder) {
  Page page(9);
  EXPECT_TRUE(page.boxes.Messages().empty());
  for (int image = 1; image <= 45; ++image) {
    // The long bar is not used by a continuous run: images 40 and 43 take the short one, although
    // they come after the first long bar.
    const bool inText = image == 37 || image == 38 || image == 39 || image == 41 || image == 42 ||
                        image == 44 || image == 45;
    EXPECT_EQ(page.window.Image(image).PictureFile(), inText ? "kr/chdr4.bmp" : "kr/chdr2.bmp");
  }
  EXPECT_EQ(page.window.Image(2).Mode(), PictureMode::Natural);
  EXPECT_EQ(page.window.Image(1).Mode(), PictureMode::Proportional);

  // Without the long bar, creation stops at the first image that needs it; the page is
  // complete all the same.
  Page without(9, {.Missing = {"kr/chdr4.bmp"}});
  ASSERT_EQ(without.boxes.Messages().size(), 1u);
  EXPECT_NE(without.boxes.Messages()[0].find("/kr/chdr4.bmp"), std::string::npos);
  EXPECT_TRUE(without.window.Image(36).HasPicture());
  // Images 40 and 43 stay empty too, even though their own file is present, because loading stops
  // at the first failure instead of skipping it.
  for (int image = 37; image <= 45; ++image) EXPECT_FALSE(without.window.Image(image).HasPicture());
  // The last task's caption is already filled, which shows that the texts are written before the
  // bars are loaded.
  EXPECT_EQ(without.window.Label(123).Caption(),
            std::to_string(without.window.Numbers.InequalityD));
}

TEST(TForm4, ThePageIsBuiltAtCreationWithItsDumpButtonHidden) {
  Page page(10);
  TForm4& f = page.window;
  EXPECT_FALSE(f.Button(3).Visible());
  EXPECT_EQ(f.Label(1).Caption(), "Контрольна робота № 2");
  EXPECT_EQ(f.Label(5).Caption(), "");
  EXPECT_EQ(f.Label(6).Caption(), "");
  EXPECT_EQ(f.Label(117).Caption(), "");
  // AnswerEverythingRight takes the integers of this caption by position, so no other number may
  // come before or between the two whole parts.
  EXPECT_EQ(f.Label(79).Caption(), "4. Першого дня продали " + std::to_string(f.Numbers.Apples.W1) +
                                       "          ц яблук, а другого - на " +
                                       std::to_string(f.Numbers.Apples.W2));
  // An unticked box holds -1 and not 0, in the MinusPlus form chosen for Ticks.
  for (int n = 1; n <= 20; ++n) EXPECT_EQ(f.Ticks.Value(n), -1);
  // This order is shared with SignIndex; changing one without the other would make the check
  // compare the wrong signs.
  EXPECT_EQ(f.ComboBox(2).Items(), (std::vector<std::string>{">", "<", "="}));
  EXPECT_EQ(f.PageWidth(), 1003);
  EXPECT_EQ(f.PageHeight(), 1191);
}
