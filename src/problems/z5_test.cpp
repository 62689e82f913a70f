#include "problems/z5.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "testing/problem_sets.h"
#include "testing/testing.h"

namespace {

constexpr std::uint32_t kSeeds = 2000;

using Generator = Set5Problem (*)(const PrimeTable&, PrimeUsed&);

// The answer as it must be typed: one text, or numerator and denominator (kind 7).
std::vector<std::string> Solve(const ShownPage& page) {
  const auto first = Integers(page.Lines[0]);
  switch (page.Kind) {
    case 1:
      return {WholeText(Q(90) * page.Slots.at('A'))};
    case 2:
      return {WholeText(Q(180) * page.Slots.at('A'))};
    case 3:  // the mushrooms gathered
      return {WholeText(Q(first[0]) * page.Slots.at('A'))};
    case 4:  // kilograms, percentage
      return {WholeText(Q(first[0]) * Q(first[1], 100))};
    case 5:  // the alloy's mass, on the second line
      return {WholeText(Q(Integers(page.Lines[1])[0]) * page.Slots.at('A'))};
    case 6: {  // "0,X10", the percentage "d,d", N
      const Q X(first[1], 100), rate(10 * first[2] + first[3], 1000);
      const Q Z = rate * Q(first[4]) - page.Slots.at('A') * X;
      EXPECT_TRUE(Q(0) < Z) << page.Lines[0];
      return {ThousandthsText(Z)};
    }
    default: {
      const Q oaks = page.Slots.at('A') * page.Slots.at('B');
      return {std::to_string(oaks.n), std::to_string(oaks.d)};
    }
  }
}

std::vector<std::string> Expected(const Set5Problem& p) {
  if (p.Kind == 7) return {p.Numerator, p.Denominator};
  return {p.Answer};
}

}  // namespace

// Every problem is worked out again from what its lines and fractions show.
TEST(TForm28Generators, AnswersAreWhatTheShownNumbersGive) {
  const Generator generators[] = {
      MakeRightAngleProblem, MakeStraightAngleProblem,  MakeMushroomsProblem, MakeCucumbersProblem,
      MakeAlloyProblem,      MakeDecimalPercentProblem, MakeChestnutsProblem};
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    for (Generator generator : generators) {
      const Set5Problem p = Generate(generator);
      ASSERT_EQ(Expected(p), Solve(PageOf(p))) << seed << " kind " << p.Kind;
      if (p.Kind != 4 && p.Kind != 7) {
        // Numerators prime to their denominators.
        const auto& f = p.Slots.at('A');
        ASSERT_LT(f.N, f.D) << seed;
        ASSERT_EQ(std::gcd(f.N, f.D), 1) << seed << " kind " << p.Kind;
      }
      if (p.Kind == 6) {
        ASSERT_NE(Integers(p.Lines[0])[1] % 10, 0) << seed;  // X never ends in 0
      }
      if (p.Kind == 7) {
        ASSERT_EQ(std::gcd(std::stoll(p.Numerator), std::stoll(p.Denominator)), 1) << seed;
      }
    }
  }
}

TEST(TForm28Generators, WorkedExamplesReplayTheirDraws) {
  struct Example {
    Generator generator;
    std::vector<int> draws;
    std::string answer;
  };
  const Example examples[] = {
      // Four fifteenths of a right angle; 3/15 is drawn first and refused.
      {MakeRightAngleProblem, {60, 2, 3}, "24"},
      {MakeMushroomsProblem, {10, 4, 2}, "600"},
      {MakeCucumbersProblem, {60, 3}, "161"},
      {MakeAlloyProblem, {0, 2, 10}, "600"},
      // 0,10 (5 x 2) ends in 0 and 8/9 of 0,81 exceeds 1,5 % of 20: both drawn again;
      // then 1/4 of 0,12 less than 2,5 % of 40.
      {MakeDecimalPercentProblem, {30, 0, 70, 70, 7, 0, 0, 20, 10, 0, 30, 10}, "0,97"},
      {MakeDecimalPercentProblem, {0, 60, 0, 60, 2}, "1"},
      {MakeDecimalPercentProblem, {10, 50, 0, 60, 13}, "2"},
  };
  for (const Example& e : examples) {
    const Set5Problem p = Replay(e.generator, e.draws);
    EXPECT_EQ(p.Answer, e.answer);
    if (p.Kind == 6 && e.answer == "0,97") {
      EXPECT_EQ(p.Lines[0], std::string(43, ' ') + "На скільки" + std::string(8, ' ') +
                                "від числа 0,12 менше ніж 2,5% від числа 40?");
    }
  }
  const Set5Problem oaks = Replay(MakeChestnutsProblem, {0, 10, 10, 0, 20});
  EXPECT_TRUE(Q(oaks.Slots.at('A')) == Q(3, 14));
  EXPECT_EQ(oaks.Slots.at('B').N, 10);
  EXPECT_EQ(oaks.Slots.at('B').D, 33);
  EXPECT_EQ(oaks.Numerator, "5");
  EXPECT_EQ(oaks.Denominator, "77");
}

// ---- the window -----------------------------------------------------------------------

namespace {

// Where the window shows the fractions of the first line, by the numbers of their labels
// and bars alone: the pupil reads what they show, wherever they stand.
const std::vector<FractionSlot> kSlots = {{'A', {6}, {1}, {7}}, {'B', {12}, {4}, {13}}};

ShownPage PageOn(TForm28& w) { return PageOf(w, 2, kSlots); }

// Kind 7 is typed as numerator and denominator, the others in Edit1.
void Answer(TForm28& w, const std::vector<std::string>& answer) {
  if (answer.size() == 2) {
    Type(w.Edit(2), answer[0]);
    Type(w.Edit(3), answer[1]);
  } else {
    Type(w.Edit(1), answer[0]);
  }
}

}  // namespace

void AnswerRightly(TForm28& w) { Answer(w, Solve(PageOn(w))); }

TEST(TForm28, EachKindShowsItsAnswerFieldsAndTheBarsOfItsFractions) {
  ProblemSetRun<TForm28> run(7);
  TForm28& w = run.window;
  RunFiveProblems(w, [&](int) {
    const int kind = w.Set().CurrentKind();
    EXPECT_EQ(w.Edit(1).Visible(), kind != 7);
    EXPECT_EQ(w.Edit(2).Visible(), kind == 7);
    EXPECT_EQ(w.Edit(3).Visible(), kind == 7);
    EXPECT_EQ(w.Image(3).Visible(), kind == 7);
    EXPECT_EQ(w.Image(1).Visible(), kind != 4);
    for (const FractionSlot& s : kSlots)
      EXPECT_EQ(w.Image(s.Bar.Number).Visible(), !w.Label(s.Numerator.Number).Caption().empty())
          << s.Name;
    AnswerRightly(w);
  });
  EXPECT_TRUE(run.boxes.Messages().empty());
}

TEST(TForm28, ADecimalAnswerIsRightOnlyWithACommaAndNoTrailingZero) {
  for (const std::string variant : {"point", "zero", "as shown"}) {
    bool judged = false;
    for (std::uint32_t seed = 1; !judged; ++seed) {
      ProblemSetRun<TForm28> run(seed);
      TForm28& w = run.window;
      for (int problem = 1; problem <= 5; ++problem) {
        Press(w.Button(2));
        const std::vector<std::string> answer = Solve(PageOn(w));
        if (w.Set().CurrentKind() != 6) {
          Answer(w, answer);
          Press(w.Button(3));
          continue;
        }
        std::string typed = answer[0];
        if (variant == "point" && typed.find(',') != std::string::npos)
          typed[typed.find(',')] = '.';
        else if (variant == "zero")
          typed += typed.find(',') == std::string::npos ? ",0" : "0";
        Type(w.Edit(1), typed);
        Press(w.Button(3));
        const bool right = typed == answer[0];
        EXPECT_EQ(w.Label(8).Caption(), right ? "Правильно" : "Неправильно") << typed;
        EXPECT_EQ(w.Label(9).Caption(), right ? "" : answer[0]);
        judged = true;
      }
    }
  }
}
