/*
 * Checks the set 6 generators and their window by solving each problem again with exact fractions,
 * working from the text and fractions on display. Seeded runs cover many random problems, while
 * replayed draws pin down single table rows, word forms and worked sums. The window tests then go
 * through five problems with the buttons and follow the trace file, both when it can be written
 * and when a folder stands in its place. Solve and PageOn link the two halves: one reads the
 * window into a page, the other answers it.
 */
#include "problems/z6.h"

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

using Generator = Set6Problem (*)(const PrimeTable&, PrimeUsed&);

// The answer as it must be typed in Edit1.
std::string Solve(const ShownPage& page) {
  // The numbers come in reading order, so the indices below depend on the wording: a new number in
  // the text would shift those after it.
  const auto n = Integers(page.Lines[0] + " " + page.Lines[1]);
  switch (page.Kind) {
    case 1: {  // boxes in three weeks
      // What the first week leaves; the second fraction applies to this and not to the total.
      const Q rest = Q(n[0]) - Q(n[0]) * page.Slots.at('A');
      return WholeText(rest - rest * page.Slots.at('B'));
    }
    case 2: {  // June, the 0 of "0,Q", Q
      // The comma splits "0,91" into 0 and 91, so n is {400, 0, 91}. Dividing by 100 relies on the
      // generator printing two digits.
      const Q june(n[0]), july = june * Q(n[2], 100);
      return WholeText(june + july + july * page.Slots.at('C'));
    }
    case 3:  // the total, carrots and potatoes in per cent of the cabbage
      // The cabbage counts as 100 %, so a total of 10000 with 25 % and 125 % is divided by
      // 250/100, giving 4000.
      return WholeText(Q(n[0]) / Q(100 + n[1] + n[2], 100));
    case 4:  // trees; a % of the apple trees is b % of the pear trees
      // From a * A = b * (T - A) follows A = b * T / (a + b): for 100 trees, 80 % and 320 %, that
      // is 32000 / 400 = 80.
      return WholeText(Q(n[2] * n[0], n[1] + n[2]));
    default: {
      const Q L(n[0]);
      return ThousandthsText((L - L * page.Slots.at('A') - L * page.Slots.at('B')) *
                             (Q(1) - page.Slots.at('D')));
    }
  }
}

}  // namespace

// Every problem is worked out again from what its lines and fractions show.
TEST(TForm29Generators, AnswersAreWhatTheShownNumbersGive) {
  const Generator generators[] = {MakeCandyBoxesProblem, MakeBankProfitProblem,
                                  MakeVegetablesProblem, MakeOrchardProblem, MakeCordProblem};
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    // The five generators share one random stream per seed, so a failure at a later kind is
    // repeated only if the earlier ones run before it.
    RandomScope random(seed);
    for (Generator generator : generators) {
      const Set6Problem p = Generate(generator);
      ASSERT_EQ(p.Answer, Solve(PageOf(p))) << seed << " kind " << p.Kind;
      // The bank problem alone carries a trace.
      ASSERT_EQ(p.Trace.empty(), p.Kind != 2);
      if (p.Kind == 1) {
        ASSERT_EQ(std::gcd(p.Slots.at('A').N, p.Slots.at('A').D), 1) << seed;
        ASSERT_LT(p.Slots.at('B').N, p.Slots.at('B').D) << seed;
      }
      if (p.Kind == 2) {
        const int D = p.Slots.at('C').D, Q = p.Trace[2];
        ASSERT_EQ(p.Trace[0], D);
        ASSERT_EQ(Integers(p.Lines[0])[2], Q);
        // The factor 7 is allowed up to D = 13 only, because 7 * 17 = 119 would no longer fit the
        // two digits after "0,".
        ASSERT_TRUE(Q == 5 * D || (Q == 7 * D && D <= 13)) << seed;
        // This also holds for 17 and 19: the second trace value is then the prime's index, 7 or 8,
        // and Q is 5 * D.
        ASSERT_EQ(p.Trace[1] > 50, Q == 7 * D) << seed;
      }
    }
  }
}

TEST(TForm29Generators, CandyBoxesCountWordsAndWorkedExamples) {
  struct Example {
    std::vector<int> draws;
    std::string total, answer;
  };
  // The draws choose i1 to i5 and then the factor 2 or 3. In the first row they give the primes 5,
  // 2, 3, 11 and 7 and the factor 2, so the total is 5 * 2 * 11 * 2 = 220. The totals 220, 1071
  // and 364 call for the three different forms of the counted word.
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
  // The draws give D = 13, the numerator 15, then 70, which is above 50 and so selects 7 * 13 =
  // 91, and m = 4.
  const Set6Problem thirteen = Replay(MakeBankProfitProblem, {10, 1, 70, 20});
  EXPECT_EQ(thirteen.Answer, "1184");
  EXPECT_EQ(thirteen.Trace, (std::vector<int>{13, 70, 91}));
  EXPECT_EQ(thirteen.Lines[0],
            "Банк \"Ламаний гріш\" отримав у червні 400 сольдо прибутку, у липні - 0,91 від "
            "прибутку");
  EXPECT_EQ(thirteen.Slots.at('C').N, 15);
  // Three draws are enough here: 19 takes no draw for Q, and its index 8 appears as the second
  // trace value.
  const Set6Problem nineteen = Replay(MakeBankProfitProblem, {30, 0, 0});
  EXPECT_EQ(nineteen.Trace, (std::vector<int>{19, 8, 95}));

  FixtureFolder folder;
  WriteBankProblemTrace(thirteen.Trace);
  EXPECT_EQ(folder.Read("otlz6.txt"), "13\r\n70\r\n91\r\n");
  // The second write must replace the first one's lines, not add to them.
  WriteBankProblemTrace(nineteen.Trace);
  EXPECT_EQ(folder.Read("otlz6.txt"), "19\r\n8\r\n95\r\n");
}

TEST(TForm29Generators, VegetablePercentagesSkipTheTens) {
  std::map<long long, int> carrots;
  // Runs through all 38 outcomes of the percentage draw. Both percentages get the same outcome, so
  // they must differ by exactly 100.
  for (int outcome = 0; outcome < 38; ++outcome) {
    const Set6Problem p = Replay(MakeVegetablesProblem, {outcome, outcome, 0});
    const auto v = Integers(p.Lines[1]);
    ++carrots[v[0]];
    EXPECT_EQ(v[1], v[0] + 100);
  }
  // 20, 30 and 40 never appear, and their outcomes go to 19, 29 and 39, which are therefore
  // counted twice.
  for (long long c = 12; c <= 49; ++c)
    EXPECT_EQ(carrots[c], c % 10 == 0 ? 0 : (c == 19 || c == 29 || c == 39 ? 2 : 1)) << c;
  EXPECT_EQ(Replay(MakeVegetablesProblem, {13, 13, 200}).Answer, "4000");
}

TEST(TForm29Generators, OrchardRowsHoldTheirEquality) {
  for (int row = 1; row <= 21; ++row) {
    // A draw of 10 * (row - 1) selects that row of the table, so the loop reaches all 21.
    const Set6Problem p = Replay(MakeOrchardProblem, {10 * (row - 1)});
    const auto n = Integers(p.Lines[0] + p.Lines[1]);  // T, a, b
    const long long A = std::stoll(p.Answer);
    // Checks the equality in the problem's own words: a % of the apple trees is b % of the rest.
    EXPECT_EQ(n[1] * A, n[2] * (n[0] - A)) << row;
    EXPECT_TRUE(0 < A && A < n[0]) << row;
  }
  EXPECT_EQ(Replay(MakeOrchardProblem, {20}).Answer, "80");
}

TEST(TForm29Generators, CordRowsGiveTheirMetres) {
  const char* rows[] = {"5",     "7,2", "6",    "8,64", "7,5",   "10,8",  "8",
                        "11,52", "10",  "14,4", "12",   "17,28", "15,84", "13"};
  // These rows carry their own cuts and use a single draw.
  for (int row = 1; row <= 14; ++row)
    EXPECT_EQ(Replay(MakeCordProblem, {10 * (row - 1)}).Answer, rows[row - 1]) << row;
  // One line for each of the rows 15 to 21, one column for each pair of cuts. The first entry is
  // 22 m less 1/2 and 1/4 of it, 5,5 m, less 1/11 of that, which leaves 5.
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
  // The widths of the blank runs matter: the fraction labels stand at fixed places over them.
  EXPECT_EQ(first.Lines[0], std::string(36, ' ') + "Від шнура, довжина якого  10 м,  спочатку " +
                                "відрізали" + std::string(11, ' ') + "його довжини,");
}

// ---- the window -----------------------------------------------------------------------

namespace {

// Where the window shows the fractions of the lines, by the numbers of their labels and
// bars alone: the pupil reads what they show, wherever they stand.
const std::vector<FractionSlot> kSlots = {
    {'A', {7}, {1}, {8}}, {'B', {9}, {3}, {10}}, {'C', {13}, {4}, {14}}, {'D', {15}, {5}, {16}}};

ShownPage PageOn(TForm29& w) { return PageOf(w, 3, kSlots); }

}  // namespace

// Solves from what the window shows, so a wrong caption or fraction leads to a wrong answer even
// when the stored one is right.
void AnswerRightly(TForm29& w) { Type(w.Edit(1), Solve(PageOn(w))); }

TEST(TForm29, EveryBankProblemRewritesTheTrace) {
  ProblemSetRun<TForm29> run(4);
  TForm29& w = run.window;
  std::vector<int> kinds;
  RunFiveProblems(w, [&](int) {
    kinds.push_back(w.Set().CurrentKind());
    if (kinds.back() == 2) {
      const Set6Problem& p = w.Problem();
      EXPECT_EQ(run.folder.Read("otlz6.txt"), std::to_string(p.Trace[0]) + "\r\n" +
                                                  std::to_string(p.Trace[1]) + "\r\n" +
                                                  std::to_string(p.Trace[2]) + "\r\n");
    } else {
      // There is no file before the bank problem comes up, and later problems leave it in place.
      EXPECT_EQ(run.folder.Exists("otlz6.txt"), std::count(kinds.begin(), kinds.end(), 2) > 0);
    }
    // A bar may be visible only where its slot has a numerator, so nothing stays behind from the
    // problem before.
    for (const FractionSlot& s : kSlots)
      EXPECT_EQ(w.Image(s.Bar.Number).Visible(), !w.Label(s.Numerator.Number).Caption().empty())
          << s.Name;
    AnswerRightly(w);
  });
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 2), 1);
  EXPECT_TRUE(run.boxes.Messages().empty());
}

TEST(TForm29, AnUnwritableTraceIsReportedAndTheBankProblemIsStillPosedAndJudged) {
  ProblemSetRun<TForm29> run(4);
  TForm29& w = run.window;
  // Opening the trace for writing fails because its name is taken by a folder.
  run.folder.MakeFolder("otlz6.txt");  // a folder where the trace would go
  bool posed = false;
  for (int problem = 1; problem <= 5; ++problem) {
    Press(w.Button(2));
    const bool bank = w.Set().CurrentKind() == 2;
    // Stays true once the bank problem has come up: its one message is expected from then on, and
    // no further one.
    posed = posed || bank;
    EXPECT_EQ(run.boxes.Messages().size(), posed ? 1u : 0u);
    if (bank) {
      EXPECT_EQ(w.Label(1).Caption(), "Задача " + std::to_string(problem));
      EXPECT_TRUE(w.Label(2).Caption().starts_with("Банк \"Ламаний гріш\" отримав"));
      EXPECT_TRUE(w.Image(4).Visible());
      EXPECT_TRUE(w.Edit(1).Visible() && w.Edit(1).Enabled());
      // Judged against its own answer: a wrong one shows the bank's sum.
      Type(w.Edit(1), "0");
      Press(w.Button(3));
      EXPECT_EQ(w.Label(11).Caption(), "Неправильно");
      // The correction shows the sum solved from the page, so the failed write has not disturbed
      // the problem.
      EXPECT_EQ(w.Label(12).Caption(), Solve(PageOn(w)));
    } else {
      Type(w.Edit(1), Solve(PageOn(w)));
      Press(w.Button(3));
      EXPECT_EQ(w.Label(11).Caption(), "Правильно");
    }
    // The fifth answer comes after four of these steps, which gives the 36 seconds expected in the
    // log.
    run.clock.AdvanceSeconds(9);
  }
  ASSERT_EQ(run.boxes.Messages().size(), 1u);
  EXPECT_EQ(w.Set().ProblemCount(), 5);
  EXPECT_EQ(w.Label(1).Caption(), "Поздоровляю!");
  // The deliberate "0" is the one mistake in five, matching the grade picture here and the error
  // count in the log line.
  EXPECT_EQ(w.Image(6).PictureFile(), "z6\\ocenka4s.bmp");
  EXPECT_NE(run.Log().find(" помилок 1 час виконання 36 c  рівень 6\r\n"), std::string::npos);
}
