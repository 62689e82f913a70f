#include "problems/z6.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "testing/testing.h"

namespace {

constexpr std::uint32_t kSeeds = 2000;

using Generator = Set6Problem (*)(const PrimeTable&, PrimeUsed&);

Set6Problem Generate(Generator generator) {
  PrimeTable P(15);
  PrimeUsed used;
  return generator(P, used);
}

Set6Problem Replay(Generator generator, std::vector<int> draws) {
  auto* script = new ScriptedRandom(std::move(draws));
  RandomScope random{std::unique_ptr<RandomSource>(script)};
  Set6Problem problem = Generate(generator);
  EXPECT_EQ(script->Left(), 0u) << problem.Answer;
  return problem;
}

Q Slot(const Set6Problem& p, char slot) { return Q(p.Slots.at(slot).N, p.Slots.at(slot).D); }

// Metres with at most three decimals as the pupil must type them.
std::string CommaText(Q metres) {
  const long long mm = metres.n * (1000 / metres.d);
  std::string decimals = std::to_string(1000 + mm % 1000).substr(1);
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  return std::to_string(mm / 1000) + (decimals.empty() ? "" : "," + decimals);
}

}  // namespace

// Every problem is worked out again from what its lines and fractions show.
TEST(TForm29Generators, AnswersAreWhatTheShownNumbersGive) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    const Set6Problem boxes = Generate(MakeCandyBoxesProblem);
    const Q T(Integers(boxes.Lines[0])[0]);
    const Q rest = T - T * Slot(boxes, 'A');
    const Q third = rest - rest * Slot(boxes, 'B');
    ASSERT_EQ(third.d, 1) << seed;
    ASSERT_EQ(boxes.Answer, std::to_string(third.n)) << seed;
    ASSERT_EQ(std::gcd(boxes.Slots.at('A').N, boxes.Slots.at('A').D), 1) << seed;
    ASSERT_LT(boxes.Slots.at('B').N, boxes.Slots.at('B').D) << seed;

    const Set6Problem bank = Generate(MakeBankProfitProblem);
    const auto b = Integers(bank.Lines[0]);  // June, the 0 of "0,Q", Q
    const Q june(b[0]), july = june * Q(b[2], 100), august = july * Slot(bank, 'C');
    ASSERT_EQ((june + july + august).d, 1) << seed;
    ASSERT_EQ(bank.Answer, std::to_string((june + july + august).n)) << seed;
    const int D = bank.Slots.at('C').D;
    ASSERT_EQ(bank.Trace.size(), 3u);
    ASSERT_EQ(bank.Trace[0], D);
    ASSERT_EQ(bank.Trace[2], b[2]);
    ASSERT_TRUE(b[2] == 5 * D || (b[2] == 7 * D && D <= 13)) << seed;

    const Set6Problem vegetables = Generate(MakeVegetablesProblem);
    const auto v = Integers(vegetables.Lines[0] + vegetables.Lines[1]);  // total, c1, c2
    const Q cabbage = Q(v[0]) / Q(100 + v[1] + v[2], 100);
    ASSERT_EQ(vegetables.Answer, std::to_string(cabbage.n)) << seed;
    ASSERT_EQ(cabbage.d, 1);

    const Set6Problem cord = Generate(MakeCordProblem);
    const Q L(Integers(cord.Lines[0])[0]);
    const Q left = (L - L * Slot(cord, 'A') - L * Slot(cord, 'B')) * (Q(1) - Slot(cord, 'D'));
    ASSERT_EQ(cord.Answer, CommaText(left)) << seed;
  }
}

TEST(TForm29Generators, CandyBoxesCountWordsAndWorkedExamples) {
  struct Example {
    std::vector<int> draws;
    std::string total, answer;
  };
  const Example examples[] = {
      {{0, 0, 10, 10, 30, 70}, "220 коробок", "38"},
      {{0, 0, 10, 10, 30, 30}, "330 коробок", "57"},
      {{10, 10, 0, 30, 20, 0}, "1071 коробка", "57"},
      {{10, 0, 10, 20, 20, 70}, "364 коробки", "58"},
      // 7 x 11 of the second week is not below 2 x 13: i4 and i5 are drawn again.
      {{0, 30, 0, 20, 40, 30, 10, 70}, "1190 коробок", "26"},
  };
  for (const Example& e : examples) {
    const Set6Problem p = Replay(MakeCandyBoxesProblem, e.draws);
    EXPECT_EQ(p.Lines[0].substr(0, p.Lines[0].find(" цукерок")), "За три тижні продали " + e.total);
    EXPECT_EQ(p.Answer, e.answer);
  }
  const Set6Problem p = Replay(MakeCandyBoxesProblem, examples[0].draws);
  EXPECT_EQ(p.Lines[0],
            "За три тижні продали 220 коробок цукерок. За перший тиждень продали           цієї "
            "кількості,");
  EXPECT_EQ(p.Slots.at('A').N, 7);
  EXPECT_EQ(p.Slots.at('A').D, 10);
  EXPECT_EQ(p.Slots.at('B').N, 14);
  EXPECT_EQ(p.Slots.at('B').D, 33);
}

TEST(TForm29Generators, BankProfitAndItsTrace) {
  const Set6Problem thirteen = Replay(MakeBankProfitProblem, {10, 1, 70, 20});
  EXPECT_EQ(thirteen.Answer, "1184");
  EXPECT_EQ(thirteen.Trace, (std::vector<int>{13, 70, 91}));
  EXPECT_EQ(thirteen.Lines[0],
            "Банк \"Ламаний гріш\" отримав у червні 400 сольдо прибутку, у липні - 0,91 від "
            "прибутку");
  EXPECT_EQ(thirteen.Slots.at('C').N, 15);
  const Set6Problem nineteen = Replay(MakeBankProfitProblem, {30, 0, 0});
  EXPECT_EQ(nineteen.Trace, (std::vector<int>{19, 8, 95}));

  FixtureFolder folder;
  WriteBankProblemTrace(thirteen.Trace);
  EXPECT_EQ(folder.Read("otlz6.txt"), "13\r\n70\r\n91\r\n");
  WriteBankProblemTrace(nineteen.Trace);
  EXPECT_EQ(folder.Read("otlz6.txt"), "19\r\n8\r\n95\r\n");
}

TEST(TForm29Generators, VegetablePercentagesSkipTheTens) {
  std::map<long long, int> carrots;
  for (int outcome = 0; outcome < 38; ++outcome) {
    const Set6Problem p = Replay(MakeVegetablesProblem, {outcome, outcome, 0});
    const auto v = Integers(p.Lines[1]);
    ++carrots[v[0]];
    EXPECT_EQ(v[1], v[0] + 100);
  }
  for (long long c = 12; c <= 49; ++c)
    EXPECT_EQ(carrots[c], c % 10 == 0 ? 0 : (c == 19 || c == 29 || c == 39 ? 2 : 1)) << c;
  EXPECT_EQ(Replay(MakeVegetablesProblem, {13, 13, 200}).Answer, "4000");
}

TEST(TForm29Generators, OrchardRowsHoldTheirEquality) {
  for (int row = 1; row <= 21; ++row) {
    const Set6Problem p = Replay(MakeOrchardProblem, {10 * (row - 1)});
    const auto n = Integers(p.Lines[0] + p.Lines[1]);  // T, a, b
    const long long A = std::stoll(p.Answer);
    EXPECT_EQ(n[1] * A, n[2] * (n[0] - A)) << row;
    EXPECT_TRUE(0 < A && A < n[0]) << row;
  }
  EXPECT_EQ(Replay(MakeOrchardProblem, {20}).Answer, "80");
}

TEST(TForm29Generators, CordRowsGiveTheirMetres) {
  const char* rows[] = {"5",     "7,2", "6",    "8,64", "7,5",   "10,8",  "8",
                        "11,52", "10",  "14,4", "12",   "17,28", "15,84", "13"};
  for (int row = 1; row <= 14; ++row)
    EXPECT_EQ(Replay(MakeCordProblem, {10 * (row - 1)}).Answer, rows[row - 1]) << row;
  const char* bySecondDraw[7][6] = {{"5", "6", "9,2", "11", "14,2", "15,2"},
                                    {"4,5", "5,4", "8,28", "9,9", "12,78", "13,68"},
                                    {"6", "7,2", "11,04", "13,2", "17,04", "18,24"},
                                    {"8", "9,6", "14,72", "17,6", "22,72", "24,32"},
                                    {"9", "10,8", "16,56", "19,8", "25,56", "27,36"},
                                    {"16,5", "19,8", "30,36", "36,3", "46,86", "50,16"},
                                    {"17,5", "21", "32,2", "38,5", "49,7", "53,2"}};
  for (int row = 15; row <= 21; ++row)
    for (int s = 1; s <= 6; ++s)
      EXPECT_EQ(Replay(MakeCordProblem, {10 * (row - 1), 10 * (s - 1)}).Answer,
                bySecondDraw[row - 15][s - 1])
          << row << " " << s;
  const Set6Problem first = Replay(MakeCordProblem, {0});
  EXPECT_EQ(first.Lines[0], std::string(36, ' ') + "Від шнура, довжина якого  10 м,  спочатку " +
                                "відрізали" + std::string(11, ' ') + "його довжини,");
}
