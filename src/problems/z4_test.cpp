/*
 * Tests the generators and the window of set 4 by solving each problem a second time from what it
 * shows. PageOf turns a generated problem or the window into a ShownPage, and Solve works from
 * that page in exact fractions, so the stored answer plays no part. Expected puts the stored
 * answer in the same shape for comparison: one text for the distance, three for a mixed number.
 * The window tests type Solve's texts, right or deliberately spoiled, and check the verdict, bars,
 * messages and log.
 */
#include "problems/z4.h"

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

using Generator = Set4Problem (*)(const PrimeTable&, PrimeUsed&);

// The answer as it must be typed: the distance, or whole part, numerator, denominator.
std::vector<std::string> Solve(const ShownPage& page) {
  const auto n = Integers(page.Lines[page.Kind == 3 ? 1 : 0]);
  auto mixed = [](long long whole, Q part) { return Q(whole) + part; };
  Q value;
  switch (page.Kind) {
    case 1:  // hours, speed
      value = Q(n[1]) * mixed(n[0], page.Slots.at('A'));
      return {std::to_string(value.n)};
    case 2:  // mass, the 1 of "1 кг", price
      value = mixed(n[0], page.Slots.at('A')) * mixed(n[2], page.Slots.at('C'));
      break;
    case 3:  // steamer, boat, whole hours
      value = (mixed(n[0], page.Slots.at('D')) - mixed(n[1], page.Slots.at('E'))) *
              mixed(n[2], page.Slots.at('F'));
      break;
    case 4: {  // length, excess
      const Q length = mixed(n[0], page.Slots.at('A'));
      // The second number is how much the length exceeds the width, so the width is found by
      // subtraction: 7 1/4 - 2 1/6 = 61/12, and 29/4 x 61/12 = 1769/48, returned as 36, 41 and 48.
      value = length * (length - mixed(n[1], page.Slots.at('B')));
      break;
    }
    default: {  // side, the 1 of the factor
      const Q side = mixed(n[0], page.Slots.at('A'));
      value = side * side * mixed(n[1], page.Slots.at('B'));
      break;
    }
  }
  // The split relies on Q being in lowest terms, because the generators' answers are reduced and
  // the comparison is by text.
  return {std::to_string(value.n / value.d), std::to_string(value.n % value.d),
          std::to_string(value.d)};
}

std::vector<std::string> Expected(const Set4Problem& p) {
  if (p.Kind == 1) return {p.Whole};
  return {p.Whole, p.Numerator, p.Denominator};
}

}  // namespace

// Every problem is worked out again from what its lines and fractions show.
TEST(TForm27Generators, AnswersAreWhatTheShownNumbersGive) {
  const Generator generators[] = {MakeCarDistanceProblem, MakeBananasProblem, MakeShipsProblem,
                                  MakeRectangleDifferenceProblem, MakeRectangleRatioProblem};
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    // One scope serves the five generators in turn, so a change in how many draws one of them
    // takes also changes the problems that the later ones give for the same seed.
    RandomScope random(seed);
    for (Generator generator : generators) {
      const Set4Problem p = Generate(generator);
      const std::vector<std::string> answer = Solve(PageOf(p));
      ASSERT_EQ(Expected(p), answer) << seed << " kind " << p.Kind;
      if (p.Kind >= 2) {
        // Never a whole number, never a whole part of 0, always proper and reduced.
        ASSERT_NE(answer[0], "0") << seed;
        ASSERT_NE(answer[1], "0") << seed;
        ASSERT_EQ(std::gcd(std::stoll(answer[1]), std::stoll(answer[2])), 1) << seed;
      }
      for (const auto& [slot, f] : p.Slots) ASSERT_LT(f.N, f.D) << seed << " " << slot;
      if (p.Kind == 2) {
        ASSERT_NE(p.Slots.at('A').N, p.Slots.at('C').N) << seed;
        ASSERT_NE(p.Slots.at('A').D, p.Slots.at('C').D) << seed;
        const auto n = Integers(p.Lines[0]);
        ASSERT_NE(n[0], n[2]) << seed;
      }
      if (p.Kind == 3) {
        ASSERT_EQ(Integers(p.Lines[1])[2], 1) << seed;  // the time's whole hour
      }
    }
  }
}

TEST(TForm27Generators, WorkedExamplesReplayTheirDraws) {
  struct Example {
    Generator generator;
    std::vector<int> draws;
    std::vector<std::string> answer;
    std::string line;
  };
  const Example examples[] = {
      {MakeCarDistanceProblem,
       {3, 1, 1, 10},
       {"481"},
       "Яку відстань проїде автомобіль за 5         год, якщо його швидкість становить 91 км/год?"},
      {MakeBananasProblem,
       {0, 1, 0, 10, 0, 10},
       {"21", "125", "143"},
       "                          Скільки коштують 4         кг бананів, якщо ціна 1 кг бананів "
       "становить 5        грн?"},
      // 40 1/6 and 25 1/4 km/h: the time 1 3/6, the distance 22 3/8.
      {MakeShipsProblem, {8, 5, 0, 10, 0, 0, 0}, {"22", "3", "8"}, ""},
      // 32 3/6 and 20 1/4 km/h would be 14 km apart, a whole number: drawn again.
      {MakeShipsProblem, {0, 0, 0, 10, 0, 2, 0, 8, 5, 0, 10, 0, 0, 0}, {"22", "3", "8"}, ""},
      {MakeRectangleDifferenceProblem,
       {0, 0, 0, 0, 10, 0, 0},
       {"36", "41", "48"},
       "Довжина прямокутника дорівнює 7         дм, що на 2          дм більше за ширину. "
       "Обчисліть"},
      {MakeRectangleRatioProblem,
       {0, 0, 0, 0},
       {"77", "1", "24"},
       "Сторона прямокутника дорівнює 7         дм, інша в 1          дм більше за неї. "
       "Обчисліть"},
  };
  for (const Example& e : examples) {
    // The draws are used in the order the generator asks for them: for the car, 3, 1, 1 and 10
    // give D = 7, 5 whole hours, N = 2 and the prime 13, so the answer is 13 x 37 = 481.
    // Reordering the draws in a generator breaks these examples even if its problems stay right.
    const Set4Problem p = Replay(e.generator, e.draws);
    EXPECT_EQ(Expected(p), e.answer);
    if (!e.line.empty()) {
      EXPECT_EQ(p.Lines[0], e.line);
    }
    // Both ship examples end on the same problem, since the longer list repeats the shorter one
    // after seven rejected draws, so one set of checks serves both.
    if (p.Kind == 3) {
      EXPECT_EQ(p.Lines[1],
                "40        км/год, а швидкість катера - 25        км/год. Якою буде відстань між "
                "ними через 1");
      EXPECT_EQ(p.Slots.at('F').N, 3);
      EXPECT_EQ(p.Slots.at('F').D, 6);  // shown as drawn, not reduced
    }
  }
}

// ---- the window -----------------------------------------------------------------------

namespace {

// Where the window shows the fractions of the lines, by the numbers of their labels and
// bars alone: the pupil reads what they show, wherever they stand.
const std::vector<FractionSlot> kSlots = {{'A', {6}, {1}, {7}},   {'B', {20}, {8}, {21}},
                                          {'C', {10}, {4}, {11}}, {'D', {14}, {5}, {15}},
                                          {'E', {16}, {6}, {17}}, {'F', {18}, {7}, {19}}};

ShownPage PageOn(TForm27& w) { return PageOf(w, 3, kSlots); }

}  // namespace

// Kind 1 has one text and fills edit 1 alone; the other kinds fill edits 1 to 3 with whole part,
// numerator and denominator. A problem must be on the page first.
void AnswerRightly(TForm27& w) {
  const std::vector<std::string> answer = Solve(PageOn(w));
  for (std::size_t e = 0; e < answer.size(); ++e) Type(w.Edit(static_cast<int>(e) + 1), answer[e]);
}

TEST(TForm27, EachKindShowsItsAnswerFieldsAndTheBarsOfItsFractions) {
  ProblemSetRun<TForm27> run(5);
  TForm27& w = run.window;
  EXPECT_EQ(w.Image(3).Width(), 60);  // the answer's bar, as wide as its edits
  RunFiveProblems(w, [&](int) {
    const int kind = w.Set().CurrentKind();
    EXPECT_EQ(w.Edit(2).Visible(), kind >= 2);
    EXPECT_EQ(w.Edit(3).Visible(), kind >= 2);
    EXPECT_EQ(w.Image(3).Visible(), kind >= 2);
    if (kind >= 2) {
      EXPECT_EQ(w.Image(3).PictureFile(), "kr\\chdr2.bmp");
    }
    for (const FractionSlot& s : kSlots) {
      // A bar must be visible exactly when its numerator label has text, so a bar left over from
      // the previous problem would fail here.
      EXPECT_EQ(w.Image(s.Bar.Number).Visible(), !w.Label(s.Numerator.Number).Caption().empty())
          << s.Name;
      if (w.Image(s.Bar.Number).Visible()) {
        EXPECT_EQ(w.Image(s.Bar.Number).PictureFile(), "kr\\chdr4.bmp");
      }
    }
    AnswerRightly(w);
  });
  EXPECT_TRUE(run.boxes.Messages().empty());
}

TEST(TForm27, AnswersMustMatchInEveryPartAndMissingBarsLeaveTheProblemAnswerable) {
  ProblemSetRun<TForm27> run(5);
  TForm27& w = run.window;
  run.folder.Remove("kr/chdr2.bmp");
  int wrong = 0;
  for (int problem = 1; problem <= 5; ++problem) {
    // Kinds 2 to 5 need the missing bar and kind 1 does not, which is why five posings bring four
    // boxes in the count below.
    Press(w.Button(2));
    const int kind = w.Set().CurrentKind();
    std::vector<std::string> answer = Solve(PageOn(w));
    // The first two mixed answers are spoiled without changing their value: a fraction such as 3/8
    // becomes 6/16, then a blank goes before the whole part. Both must be judged wrong, which pins
    // the comparison down as one of texts.
    if (kind >= 2 && wrong == 0) {
      // Unreduced, as a pupil who forgot to cancel would type it.
      answer[1] = std::to_string(2 * std::stoll(answer[1]));
      answer[2] = std::to_string(2 * std::stoll(answer[2]));
    } else if (kind >= 2 && wrong == 1) {
      answer[0] = " " + answer[0];
    }
    for (std::size_t e = 0; e < answer.size(); ++e)
      Type(w.Edit(static_cast<int>(e) + 1), answer[e]);
    Press(w.Button(3));
    if (kind >= 2 && wrong < 2) {
      ++wrong;
      EXPECT_EQ(w.Label(9).Caption(), "Неправильно");
      const std::vector<std::string> right = Solve(PageOn(w));
      EXPECT_EQ(w.Label(8).Caption(), right[0]);
      EXPECT_EQ(w.Label(12).Caption(), right[1]);
      EXPECT_EQ(w.Label(13).Caption(), right[2]);
      for (int e = 1; e <= 3; ++e) EXPECT_FALSE(w.Edit(e).Enabled());
    } else {
      EXPECT_EQ(w.Label(9).Caption(), "Правильно");
    }
  }
  // One box per posing that reached the answer bar.
  EXPECT_EQ(run.boxes.Messages().size(), 4u);
  // Two wrong answers out of five lead to this grade picture, and the log must record the same
  // count.
  EXPECT_EQ(w.Image(9).PictureFile(), "z4\\ocenka3s.bmp");
  EXPECT_NE(run.Log().find(" помилок 2 час виконання "), std::string::npos);
}
