#include "problems/z4.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "testing/problem_sets.h"
#include "testing/testing.h"

namespace {

constexpr std::uint32_t kSeeds = 2000;

using Generator = Set4Problem (*)(const PrimeTable&, PrimeUsed&);

// What a pupil reads: the kind's lines and the fractions standing over them.
struct Page {
  int Kind = 0;
  std::string Lines[3];
  std::map<char, Q> Slots;
};

Page PageOf(const Set4Problem& p) {
  Page page{.Kind = p.Kind, .Lines = {p.Lines[0], p.Lines[1], p.Lines[2]}, .Slots = {}};
  for (const auto& [slot, f] : p.Slots) page.Slots[slot] = Q(f.N, f.D);
  return page;
}

// The answer as it must be typed: the distance, or whole part, numerator, denominator.
std::vector<std::string> Solve(const Page& page) {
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
      value = length * (length - mixed(n[1], page.Slots.at('B')));
      break;
    }
    default: {  // side, the 1 of the factor
      const Q side = mixed(n[0], page.Slots.at('A'));
      value = side * side * mixed(n[1], page.Slots.at('B'));
      break;
    }
  }
  return {std::to_string(value.n / value.d), std::to_string(value.n % value.d),
          std::to_string(value.d)};
}

std::vector<std::string> Expected(const Set4Problem& p) {
  if (p.Kind == 1) return {p.Whole};
  return {p.Whole, p.Numerator, p.Denominator};
}

Set4Problem Generate(Generator generator) {
  PrimeTable P(15);
  PrimeUsed used;
  return generator(P, used);
}

}  // namespace

// Every problem is worked out again from what its lines and fractions show.
TEST(TForm27Generators, AnswersAreWhatTheShownNumbersGive) {
  const Generator generators[] = {MakeCarDistanceProblem, MakeBananasProblem, MakeShipsProblem,
                                  MakeRectangleDifferenceProblem, MakeRectangleRatioProblem};
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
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
    auto* script = new ScriptedRandom(e.draws);
    RandomScope random{std::unique_ptr<RandomSource>(script)};
    const Set4Problem p = Generate(e.generator);
    EXPECT_EQ(script->Left(), 0u) << e.answer[0];
    EXPECT_EQ(Expected(p), e.answer);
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

// ---- the window -----------------------------------------------------------------------

namespace {

struct SlotControls {
  char Letter;
  int Numerator, Bar, Denominator;
};
constexpr SlotControls kSlots[] = {{'A', 6, 1, 7},   {'B', 20, 8, 21}, {'C', 10, 4, 11},
                                   {'D', 14, 5, 15}, {'E', 16, 6, 17}, {'F', 18, 7, 19}};

// The page as the window shows it; a slot counts when its bar is shown.
Page PageOf(TForm27& w) {
  Page page{.Kind = w.Set().CurrentKind,
            .Lines = {w.Label(2).Caption(), w.Label(3).Caption(), w.Label(4).Caption()},
            .Slots = {}};
  for (const SlotControls& s : kSlots)
    if (w.Image(s.Bar).Visible())
      page.Slots[s.Letter] = Q(Integers(w.Label(s.Numerator).Caption()).at(0),
                               Integers(w.Label(s.Denominator).Caption()).at(0));
  return page;
}

void AnswerOnScreen(TForm27& w) {
  const std::vector<std::string> answer = Solve(PageOf(w));
  for (std::size_t e = 0; e < answer.size(); ++e) Type(w.Edit(static_cast<int>(e) + 1), answer[e]);
}

struct Set4Run : WindowFixture<TForm27> {
  // On the whole laid-out tree, or with stand-ins for the pictures the set loads.
  explicit Set4Run(std::uint32_t seed = 5, bool layAssets = false)
      : WindowFixture<TForm27>(
            WindowSetup{.Seed = seed, .LayAssets = layAssets, .Logs = {"z4/stat.txt"}}) {
    if (!layAssets) WriteStandInPictures(folder, window.Set().Spec());
  }
  std::string Log() const { return Cp1251ToUtf8(folder.Read("z4/stat.txt")); }
};

}  // namespace

TEST(TForm27, CreationAndTheLayoutOfItsLinesAndSlots) {
  Set4Run run;
  TForm27& w = run.window;
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button2", "Button1"}));
  EXPECT_EQ(w.Label(23).Caption(), "354-379  (5)");
  for (int l = 1; l <= 22; ++l) EXPECT_EQ(w.Label(l).Caption(), "") << l;
  for (int e = 1; e <= 3; ++e) EXPECT_FALSE(w.Edit(e).Visible()) << e;
  EXPECT_EQ(w.Timer(1).Interval(), 250);
  EXPECT_FALSE(w.Timer(1).TimerEnabled());
  for (int small : {8, 12, 13, 23}) EXPECT_EQ(w.Label(small).Font().Name, DefaultFont().Name);
  EXPECT_EQ(w.Image(9).Mode(), PictureMode::Natural);
  EXPECT_EQ(w.Image(9).Width(), 361);
  EXPECT_EQ(w.Image(3).Width(), 60);

  w.Button4Click();
  const std::vector<std::string> dump = ReadLines(run.folder.File("zzkf.txt"));
  for (const std::string line :
       {"label2.Left:=32;",   "label2.Top:=104;",   "label3.Top:=152;",   "label4.Top:=208;",
        "label6.Left:=409;",  "label6.Top:=80;",    "image1.Left:=408;",  "image1.Top:=115;",
        "label7.Top:=125;",   "label20.Left:=578;", "image8.Left:=573;",  "label10.Left:=937;",
        "image4.Left:=938;",  "label14.Left:=63;",  "label14.Top:=128;",  "image5.Left:=64;",
        "image5.Top:=161;",   "label15.Top:=173;",  "label16.Left:=435;", "image6.Left:=432;",
        "label18.Left:=943;", "image7.Left:=939;",  "label19.Top:=173;"})
    EXPECT_NE(std::find(dump.begin(), dump.end(), line), dump.end()) << line;
  EXPECT_EQ(std::find(dump.begin(), dump.end(), "button4.Left:=1000;"), dump.end());
  EXPECT_TRUE(run.boxes.Messages().empty());
}

TEST(TForm27, AFaultlessRunOnTheLaidOutTree) {
  Set4Run run(5, true);
  TForm27& w = run.window;
  std::vector<int> kinds;
  for (int problem = 1; problem <= 5; ++problem) {
    Press(w.Button(2));
    const int kind = w.Set().CurrentKind;
    kinds.push_back(kind);
    EXPECT_EQ(w.Label(1).Caption(), "Задача " + std::to_string(problem));
    EXPECT_EQ(w.Label(5).Caption(), "Відповідь: ");
    EXPECT_EQ(w.Edit(2).Visible(), kind >= 2);
    EXPECT_EQ(w.Image(3).Visible(), kind >= 2);
    if (kind >= 2) {
      EXPECT_EQ(w.Image(3).PictureFile(), "kr\\chdr2.bmp");
    }
    for (const SlotControls& s : kSlots) {
      if (w.Image(s.Bar).Visible()) {
        EXPECT_EQ(w.Image(s.Bar).PictureFile(), "kr\\chdr4.bmp");
      }
    }
    AnswerOnScreen(w);
    run.clock.AdvanceSeconds(40);
    Press(w.Button(3));
    EXPECT_EQ(w.Label(9).Caption(), "Правильно") << w.Label(2).Caption();
    EXPECT_EQ(w.Image(2).PictureFile(), "z4\\k1(" + std::to_string(std::min(problem, 4)) + ").bmp");
  }
  std::sort(kinds.begin(), kinds.end());
  EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(w.Label(1).Caption(), "Поздоровляю!");
  EXPECT_EQ(w.Image(9).PictureFile(), "z4\\ocenka5s.bmp");
  EXPECT_EQ(w.Label(22).Caption(), "Час 200 c");
  EXPECT_EQ(w.Label(23).Caption(), "354-379  (5)");
  EXPECT_EQ(run.Log(),
            "дата 14.12.2026 час початку 9:05:07 помилок 0 час виконання 200 c  рівень 4\r\n");
  for (int tick = 0; tick < 5; ++tick) w.Timer(1).Tick();
  EXPECT_EQ(w.Image(2).PictureFile(), "z4\\k1.bmp");
  EXPECT_TRUE(run.boxes.Messages().empty());
}

TEST(TForm27, AnswersMustMatchInEveryPartAndMissingBarsLeaveTheProblemAnswerable) {
  Set4Run run;
  TForm27& w = run.window;
  run.folder.Remove("kr/chdr2.bmp");
  int wrong = 0;
  for (int problem = 1; problem <= 5; ++problem) {
    Press(w.Button(2));
    const int kind = w.Set().CurrentKind;
    std::vector<std::string> answer = Solve(PageOf(w));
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
      const std::vector<std::string> right = Solve(PageOf(w));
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
  EXPECT_EQ(w.Image(9).PictureFile(), "z4\\ocenka3s.bmp");
  EXPECT_NE(run.Log().find(" помилок 2 час виконання "), std::string::npos);
}
