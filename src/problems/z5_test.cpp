#include "problems/z5.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "testing/testing.h"

namespace {

constexpr std::uint32_t kSeeds = 2000;

using Generator = Set5Problem (*)(const PrimeTable&, PrimeUsed&);

Set5Problem Generate(Generator generator) {
  PrimeTable P(15);
  PrimeUsed used;
  return generator(P, used);
}

Q Slot(const Set5Problem& p, char slot) { return Q(p.Slots.at(slot).N, p.Slots.at(slot).D); }

// A value with at most three decimals as the pupil must type it: a comma, no trailing
// zero, no comma without decimals.
std::string CommaText(Q value) {
  const long long thousandths = value.n * (1000 / value.d);
  std::string text = std::to_string(thousandths / 1000);
  std::string decimals = std::to_string(1000 + thousandths % 1000).substr(1);
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  return decimals.empty() ? text : text + "," + decimals;
}

}  // namespace

// Every problem is worked out again from what its lines and fractions show.
TEST(TForm28Generators, AnswersAreWhatTheShownNumbersGive) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    for (auto [generator, degrees] :
         {std::pair{&MakeRightAngleProblem, 90}, std::pair{&MakeStraightAngleProblem, 180}}) {
      const Set5Problem angle = Generate(generator);
      const auto& f = angle.Slots.at('A');
      ASSERT_EQ(degrees % f.D, 0) << seed;
      ASSERT_EQ(std::gcd(f.N, f.D), 1) << seed;
      ASSERT_LT(f.N, f.D) << seed;
      ASSERT_EQ(angle.Answer, std::to_string(degrees * f.N / f.D)) << seed;
    }
    const Set5Problem mushrooms = Generate(MakeMushroomsProblem);
    const Q white = Q(Integers(mushrooms.Lines[0])[0]) * Slot(mushrooms, 'A');
    ASSERT_EQ(white.d, 1) << seed;
    ASSERT_EQ(mushrooms.Answer, std::to_string(white.n)) << seed;

    const Set5Problem cucumbers = Generate(MakeCucumbersProblem);
    const auto c = Integers(cucumbers.Lines[0]);  // kilograms, percentage
    ASSERT_EQ(c[0] * c[1] % 100, 0) << seed;
    ASSERT_EQ(cucumbers.Answer, std::to_string(c[0] * c[1] / 100)) << seed;

    const Set5Problem alloy = Generate(MakeAlloyProblem);
    const Q copper = Q(Integers(alloy.Lines[1])[0]) * Slot(alloy, 'A');
    ASSERT_EQ(copper.d, 1) << seed;
    ASSERT_EQ(alloy.Answer, std::to_string(copper.n)) << seed;

    // "0,X10", then the percentage "d,d", then N.
    const Set5Problem percent = Generate(MakeDecimalPercentProblem);
    const auto p = Integers(percent.Lines[0]);
    ASSERT_EQ(p[0], 0);
    ASSERT_NE(p[1] % 10, 0) << seed;  // X never ends in 0
    const Q X(p[1], 100), rate(10 * p[2] + p[3], 1000);
    const Q Z = rate * Q(p[4]) - Slot(percent, 'A') * X;
    ASSERT_TRUE(Q(0) < Z) << seed;
    ASSERT_EQ(percent.Answer, CommaText(Z)) << seed;
    ASSERT_EQ(std::gcd(percent.Slots.at('A').N, percent.Slots.at('A').D), 1) << seed;

    const Set5Problem oaks = Generate(MakeChestnutsProblem);
    const Q part = Slot(oaks, 'A') * Slot(oaks, 'B');
    ASSERT_EQ(oaks.Numerator, std::to_string(part.n)) << seed;
    ASSERT_EQ(oaks.Denominator, std::to_string(part.d)) << seed;
    ASSERT_LT(oaks.Slots.at('A').N, oaks.Slots.at('A').D) << seed;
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
    auto* script = new ScriptedRandom(e.draws);
    RandomScope random{std::unique_ptr<RandomSource>(script)};
    const Set5Problem p = Generate(e.generator);
    EXPECT_EQ(script->Left(), 0u) << e.answer;
    EXPECT_EQ(p.Answer, e.answer);
    if (p.Kind == 6 && e.answer == "0,97") {
      EXPECT_EQ(p.Lines[0], std::string(43, ' ') + "На скільки" + std::string(8, ' ') +
                                "від числа 0,12 менше ніж 2,5% від числа 40?");
    }
  }
  auto* script = new ScriptedRandom({0, 10, 10, 0, 20});
  RandomScope random{std::unique_ptr<RandomSource>(script)};
  const Set5Problem oaks = Generate(MakeChestnutsProblem);
  EXPECT_EQ(oaks.Slots.at('A').N, 3);
  EXPECT_EQ(oaks.Slots.at('A').D, 14);
  EXPECT_EQ(oaks.Slots.at('B').N, 10);
  EXPECT_EQ(oaks.Slots.at('B').D, 33);
  EXPECT_EQ(oaks.Numerator, "5");
  EXPECT_EQ(oaks.Denominator, "77");
}
