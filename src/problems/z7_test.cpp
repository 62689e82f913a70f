#include "problems/z7.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "testing/testing.h"

namespace {

constexpr std::uint32_t kSeeds = 2000;

using Generator = Set7Problem (*)(const PrimeTable&, PrimeUsed&);

Set7Problem Generate(Generator generator) {
  PrimeTable P(15);
  PrimeUsed used;
  return generator(P, used);
}

Set7Problem Replay(Generator generator, std::vector<int> draws) {
  auto* script = new ScriptedRandom(std::move(draws));
  RandomScope random{std::unique_ptr<RandomSource>(script)};
  Set7Problem problem = Generate(generator);
  EXPECT_EQ(script->Left(), 0u) << problem.Edit1;
  return problem;
}

Q Shown(const Set7Problem& p, int label) {
  return Q(p.Fractions.at(label).N, p.Fractions.at(label).D);
}

// The tram's minutes from the lines as shown: the stops, then the route over the speed.
Q TramMinutes(const Set7Problem& p) {
  const auto first = Integers(p.Lines[0]);  // whole kilometres, stops
  const auto third = Integers(p.Lines[2]);  // whole km/h
  const Q route = Q(first[0]) + Shown(p, 17);
  const Q speed = Q(third[0]) + Shown(p, 21);
  const Q perStop = Q(Integers(p.Lines[1])[0]) + Shown(p, 19);
  return Q(first[1]) * perStop + Q(60) * route / speed;
}

std::string StopWord(long long stops) {
  if (stops == 21) return " зупинка";
  if (stops >= 22 && stops <= 24) return " зупинки";
  return " зупинок";
}

}  // namespace

// Every problem is worked out again from what its lines and fractions show.
TEST(TForm30Generators, AnswersAreWhatTheShownNumbersGive) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    const Set7Problem oil = Generate(MakeOilTanksProblem);
    const Q total(Integers(oil.Lines[0])[0]);
    const Q ratio = Q(Integers(oil.Lines[1])[0]) + Shown(oil, 12);
    const Q second = total / (Q(1) + ratio);
    ASSERT_EQ(second.d, 1) << seed;
    ASSERT_EQ(oil.Edit2, std::to_string(second.n)) << seed;
    ASSERT_EQ(oil.Edit1, std::to_string((total - second).n)) << seed;
    ASSERT_LT(oil.Fractions.at(12).N, oil.Fractions.at(12).D) << seed;

    const Set7Problem car = Generate(MakeCarSpeedProblem);
    const Q perMinute = Q(1000 * Integers(car.Lines[0])[0], 60);
    ASSERT_EQ(car.Edit1, std::to_string(perMinute.n / perMinute.d)) << seed;
    ASSERT_EQ(car.Edit3, std::to_string(perMinute.n % perMinute.d)) << seed;
    ASSERT_EQ(car.Edit4, std::to_string(perMinute.d)) << seed;
    ASSERT_EQ(perMinute.d, 3) << seed;

    const Set7Problem tram = Generate(MakeTramRouteProblem);
    const Q minutes = TramMinutes(tram);
    ASSERT_EQ(minutes.d, 1) << seed;
    ASSERT_EQ(tram.Edit1, std::to_string(minutes.n)) << seed;
    const long long stops = Integers(tram.Lines[0])[1];
    ASSERT_NE(tram.Lines[0].find(std::to_string(stops) + StopWord(stops) + ", на кожну з"),
              std::string::npos)
        << tram.Lines[0];

    const Set7Problem painters = Generate(MakePaintersProblem);
    const auto h = Integers(painters.Lines[0] + " " + painters.Lines[1]);
    ASSERT_TRUE(Q(1, h[0]) + Q(1, h[1]) == Q(1, std::stoll(painters.Edit1))) << seed;

    const Set7Problem workers = Generate(MakeWorkersProblem);
    const auto w = Integers(workers.Lines[0] + " " + workers.Lines[1]);
    ASSERT_TRUE(Q(1, w[0]) - Q(1, w[1]) == Q(1, std::stoll(workers.Edit1))) << seed;
  }
}

TEST(TForm30Generators, WorkedExamplesReplayTheirDraws) {
  // 42 and 7 share a factor and are drawn again; then 45 and 7.
  const Set7Problem oil = Replay(MakeOilTanksProblem, {2, 0, 5, 0, 0});
  EXPECT_EQ(oil.Lines[0],
            "У двох резервуарах було 135 т нафти. Скільки тонн нафти було  в кожній цистерні, "
            "якщо в одній ");
  EXPECT_EQ(oil.Lines[1], "з них було в 5          раза більше нафти ніж у другій?");
  EXPECT_EQ(oil.Fractions.at(12).N, 3);
  EXPECT_EQ(oil.Fractions.at(12).D, 7);
  EXPECT_EQ(oil.Edit1, "114");
  EXPECT_EQ(oil.Edit2, "21");

  const Set7Problem fifty = Replay(MakeCarSpeedProblem, {0});
  EXPECT_EQ(fifty.Edit1 + " " + fifty.Edit3 + "/" + fifty.Edit4, "833 1/3");
  const Set7Problem fiftyOne = Replay(MakeCarSpeedProblem, {1});
  EXPECT_EQ(fiftyOne.Edit1 + " " + fiftyOne.Edit3 + "/" + fiftyOne.Edit4, "866 2/3");
  EXPECT_NE(fiftyOne.Lines[0].find(" 52 км/год"), std::string::npos);

  const Set7Problem tram = Replay(MakeTramRouteProblem, {0, 10, 0, 10, 0, 0, 0});
  EXPECT_EQ(tram.Lines[0],
            "Довжина трамвайного маршруту дорівнює 28           км. На маршруті є 10 зупинок, на "
            "кожну з");
  EXPECT_EQ(tram.Lines[2], "його швидкість дорівнює 3          км/год.");
  EXPECT_EQ(tram.Fractions.at(17).N, 3);
  EXPECT_EQ(tram.Fractions.at(21).D, 10);
  EXPECT_EQ(tram.Edit1, "535");
  // With the fifth prime 3 (p3 5, p4 7) the answer still follows the speed as shown:
  // 10 stops of 1 1/2 minutes, 20 3/7 km at 3 13/14 km/h.
  const Set7Problem three = Replay(MakeTramRouteProblem, {0, 10, 10, 20, 10, 0, 0});
  EXPECT_TRUE(Shown(three, 21) == Q(13, 14));
  EXPECT_EQ(three.Edit1, "327");

  EXPECT_EQ(Replay(MakePaintersProblem, {1, 2}).Edit1, "42");
  EXPECT_EQ(Replay(MakeWorkersProblem, {1, 2}).Edit1, "294");
}
