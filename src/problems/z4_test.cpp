#include "problems/z4.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "testing/testing.h"

namespace {

constexpr std::uint32_t kSeeds = 2000;

using Generator = Set4Problem (*)(const PrimeTable&, PrimeUsed&);

Q Slot(const Set4Problem& p, char slot) { return Q(p.Slots.at(slot).N, p.Slots.at(slot).D); }

// The expected mixed number: its value, and that it is written as a pupil must type it.
::testing::AssertionResult ExpectsMixed(const Set4Problem& p, Q exact) {
  const long long W = std::stoll(p.Whole), n = std::stoll(p.Numerator),
                  d = std::stoll(p.Denominator);
  if (!(Q(W) + Q(n, d) == exact))
    return ::testing::AssertionFailure()
           << p.Whole << " " << n << "/" << d << " is not " << exact.Text();
  if (W < 1) return ::testing::AssertionFailure() << "whole part " << W;
  if (n < 1 || n >= d) return ::testing::AssertionFailure() << n << "/" << d << " not proper";
  if (std::gcd(n, d) != 1) return ::testing::AssertionFailure() << n << "/" << d << " not reduced";
  return ::testing::AssertionSuccess();
}

Set4Problem Generate(Generator generator) {
  PrimeTable P(15);
  PrimeUsed used;
  return generator(P, used);
}

}  // namespace

// Every problem is worked out again from what its lines and fractions show.
TEST(TForm27Generators, AnswersAreWhatTheShownNumbersGive) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    const Set4Problem car = Generate(MakeCarDistanceProblem);
    const auto carNumbers = Integers(car.Lines[0]);  // hours, speed
    const Q distance = Q(carNumbers[1]) * (Q(carNumbers[0]) + Slot(car, 'A'));
    ASSERT_EQ(distance.d, 1) << seed;
    ASSERT_EQ(car.Whole, std::to_string(distance.n)) << seed;
    ASSERT_TRUE(car.Numerator.empty() && car.Denominator.empty());

    const Set4Problem bananas = Generate(MakeBananasProblem);
    const auto b = Integers(bananas.Lines[0]);  // mass, the 1 of "1 кг", price
    ASSERT_NE(b[0], b[2]) << seed;
    ASSERT_TRUE(
        ExpectsMixed(bananas, (Q(b[0]) + Slot(bananas, 'A')) * (Q(b[2]) + Slot(bananas, 'C'))))
        << seed;
    ASSERT_NE(bananas.Slots.at('A').N, bananas.Slots.at('C').N) << seed;
    ASSERT_NE(bananas.Slots.at('A').D, bananas.Slots.at('C').D) << seed;

    const Set4Problem ships = Generate(MakeShipsProblem);
    const auto s = Integers(ships.Lines[1]);  // steamer, boat, whole hours
    const Q time = Q(s[2]) + Slot(ships, 'F');
    ASSERT_EQ(s[2], 1) << seed;
    ASSERT_LT(ships.Slots.at('F').N, ships.Slots.at('F').D) << seed;
    ASSERT_TRUE(
        ExpectsMixed(ships, (Q(s[0]) + Slot(ships, 'D') - Q(s[1]) - Slot(ships, 'E')) * time))
        << seed;

    const Set4Problem difference = Generate(MakeRectangleDifferenceProblem);
    const auto d = Integers(difference.Lines[0]);  // length, excess
    const Q length = Q(d[0]) + Slot(difference, 'A');
    ASSERT_TRUE(ExpectsMixed(difference, length * (length - Q(d[1]) - Slot(difference, 'B'))))
        << seed;

    const Set4Problem ratio = Generate(MakeRectangleRatioProblem);
    const auto r = Integers(ratio.Lines[0]);  // side, the 1 of the factor
    const Q side = Q(r[0]) + Slot(ratio, 'A');
    ASSERT_EQ(r[1], 1);
    ASSERT_TRUE(ExpectsMixed(ratio, side * side * (Q(1) + Slot(ratio, 'B')))) << seed;

    for (const Set4Problem* p : {&car, &bananas, &ships, &difference, &ratio})
      for (const auto& [slot, f] : p->Slots) ASSERT_LT(f.N, f.D) << seed << " " << slot;
  }
}

TEST(TForm27Generators, WorkedExamplesReplayTheirDraws) {
  struct Example {
    Generator generator;
    std::vector<int> draws;
    std::string whole, numerator, denominator, line;
  };
  const Example examples[] = {
      {MakeCarDistanceProblem,
       {3, 1, 1, 10},
       "481",
       "",
       "",
       "Яку відстань проїде автомобіль за 5         год, якщо його швидкість становить 91 км/год?"},
      {MakeBananasProblem,
       {0, 1, 0, 10, 0, 10},
       "21",
       "125",
       "143",
       "                          Скільки коштують 4         кг бананів, якщо ціна 1 кг бананів "
       "становить 5        грн?"},
      // 40 1/6 and 25 1/4 km/h: the time 1 3/6, the distance 22 3/8.
      {MakeShipsProblem, {8, 5, 0, 10, 0, 0, 0}, "22", "3", "8", ""},
      // 32 3/6 and 20 1/4 km/h would be 14 km apart, a whole number: drawn again.
      {MakeShipsProblem, {0, 0, 0, 10, 0, 2, 0, 8, 5, 0, 10, 0, 0, 0}, "22", "3", "8", ""},
      {MakeRectangleDifferenceProblem,
       {0, 0, 0, 0, 10, 0, 0},
       "36",
       "41",
       "48",
       "Довжина прямокутника дорівнює 7         дм, що на 2          дм більше за ширину. "
       "Обчисліть"},
      {MakeRectangleRatioProblem,
       {0, 0, 0, 0},
       "77",
       "1",
       "24",
       "Сторона прямокутника дорівнює 7         дм, інша в 1          дм більше за неї. "
       "Обчисліть"},
  };
  for (const Example& e : examples) {
    auto* script = new ScriptedRandom(e.draws);
    RandomScope random{std::unique_ptr<RandomSource>(script)};
    const Set4Problem p = Generate(e.generator);
    EXPECT_EQ(script->Left(), 0u) << e.whole;
    EXPECT_EQ(p.Whole, e.whole);
    EXPECT_EQ(p.Numerator, e.numerator);
    EXPECT_EQ(p.Denominator, e.denominator);
    if (!e.line.empty()) {
      EXPECT_EQ(p.Lines[0], e.line);
    }
    if (p.Kind == 3) {
      EXPECT_EQ(p.Lines[1],
                "40        км/год, а швидкість катера - 25        км/год. Якою буде відстань між "
                "ними через 1");
      EXPECT_EQ(p.Slots.at('F').N, 3);
      EXPECT_EQ(p.Slots.at('F').D, 6);  // shown as drawn, not reduced
    }
  }
}
