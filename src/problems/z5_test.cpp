#include "problems/z5.h"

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

using Generator = Set5Problem (*)(const PrimeTable&, PrimeUsed&);

// What a pupil reads: the kind's lines and the fractions standing over them.
struct Page {
  int Kind = 0;
  std::string Lines[2];
  std::map<char, Q> Slots;
};

Page PageOf(const Set5Problem& p) {
  Page page{.Kind = p.Kind, .Lines = {p.Lines[0], p.Lines[1]}, .Slots = {}};
  for (const auto& [slot, f] : p.Slots) page.Slots[slot] = Q(f.N, f.D);
  return page;
}

std::string Whole(Q value) {
  EXPECT_EQ(value.d, 1) << value.Text();
  return std::to_string(value.n);
}

// The answer as it must be typed: one text, or numerator and denominator (kind 7).
std::vector<std::string> Solve(const Page& page) {
  const auto first = Integers(page.Lines[0]);
  switch (page.Kind) {
    case 1:
      return {Whole(Q(90) * page.Slots.at('A'))};
    case 2:
      return {Whole(Q(180) * page.Slots.at('A'))};
    case 3:  // the mushrooms gathered
      return {Whole(Q(first[0]) * page.Slots.at('A'))};
    case 4:  // kilograms, percentage
      return {Whole(Q(first[0]) * Q(first[1], 100))};
    case 5:  // the alloy's mass, on the second line
      return {Whole(Q(Integers(page.Lines[1])[0]) * page.Slots.at('A'))};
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

Set5Problem Generate(Generator generator) {
  PrimeTable P(15);
  PrimeUsed used;
  return generator(P, used);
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
  EXPECT_TRUE(Q(oaks.Slots.at('A')) == Q(3, 14));
  EXPECT_EQ(oaks.Slots.at('B').N, 10);
  EXPECT_EQ(oaks.Slots.at('B').D, 33);
  EXPECT_EQ(oaks.Numerator, "5");
  EXPECT_EQ(oaks.Denominator, "77");
}

// ---- the window -----------------------------------------------------------------------

namespace {

struct SlotControls {
  char Letter;
  int Numerator, Bar, Denominator;
};
constexpr SlotControls kSlots[] = {{'A', 6, 1, 7}, {'B', 12, 4, 13}};

// The page as the window shows it; a slot counts when its bar is shown.
Page PageOf(TForm28& w) {
  Page page{.Kind = w.Set().CurrentKind,
            .Lines = {w.Label(2).Caption(), w.Label(3).Caption()},
            .Slots = {}};
  for (const SlotControls& s : kSlots)
    if (w.Image(s.Bar).Visible())
      page.Slots[s.Letter] = Q(Integers(w.Label(s.Numerator).Caption()).at(0),
                               Integers(w.Label(s.Denominator).Caption()).at(0));
  return page;
}

// Kind 7 is typed as numerator and denominator, the others in Edit1.
void Answer(TForm28& w, const std::vector<std::string>& answer) {
  if (answer.size() == 2) {
    Type(w.Edit(2), answer[0]);
    Type(w.Edit(3), answer[1]);
  } else {
    Type(w.Edit(1), answer[0]);
  }
}

struct Set5Run : WindowFixture<TForm28> {
  // On the whole laid-out tree, or with stand-ins for the pictures the set loads.
  explicit Set5Run(std::uint32_t seed = 7, bool layAssets = false)
      : WindowFixture<TForm28>(
            WindowSetup{.Seed = seed, .LayAssets = layAssets, .Logs = {"z5/stat.txt"}}) {
    if (!layAssets) WriteStandInPictures(folder, window.Set().Spec());
  }
  std::string Log() const { return Cp1251ToUtf8(folder.Read("z5/stat.txt")); }
};

}  // namespace

TEST(TForm28, CreationAndTheLayoutOfItsLinesAndSlots) {
  Set5Run run;
  TForm28& w = run.window;
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button2", "Button1"}));
  EXPECT_EQ(w.Label(15).Caption(), "404-423  (7)");
  for (int l = 1; l <= 14; ++l) EXPECT_EQ(w.Label(l).Caption(), "") << l;
  for (int e = 1; e <= 3; ++e) EXPECT_FALSE(w.Edit(e).Visible()) << e;
  EXPECT_EQ(w.Timer(1).Interval(), 250);
  EXPECT_FALSE(w.Timer(1).TimerEnabled());
  for (int small : {9, 10, 11, 15}) EXPECT_EQ(w.Label(small).Font().Name, DefaultFont().Name);
  EXPECT_EQ(w.Image(5).Mode(), PictureMode::Natural);

  w.Button4Click();
  const std::vector<std::string> dump = ReadLines(run.folder.File("zzkf.txt"));
  for (const std::string line :
       {"label2.Left:=32;", "label2.Top:=104;", "label3.Top:=152;", "label4.Top:=208;",
        "label6.Left:=409;", "label6.Top:=84;", "image1.Left:=409;", "image1.Top:=112;",
        "label7.Top:=125;", "label12.Left:=876;", "label12.Top:=84;", "image4.Left:=876;",
        "image4.Top:=112;", "label13.Left:=876;", "label13.Top:=125;"})
    EXPECT_NE(std::find(dump.begin(), dump.end(), line), dump.end()) << line;
  EXPECT_TRUE(run.boxes.Messages().empty());
}

TEST(TForm28, AFaultlessRunOnTheLaidOutTree) {
  Set5Run run(7, true);
  TForm28& w = run.window;
  std::vector<int> kinds;
  for (int problem = 1; problem <= 5; ++problem) {
    Press(w.Button(2));
    const int kind = w.Set().CurrentKind;
    kinds.push_back(kind);
    EXPECT_EQ(w.Label(1).Caption(), "Задача " + std::to_string(problem));
    EXPECT_EQ(w.Edit(1).Visible(), kind != 7);
    EXPECT_EQ(w.Edit(2).Visible(), kind == 7);
    EXPECT_EQ(w.Image(3).Visible(), kind == 7);
    EXPECT_EQ(w.Image(1).Visible(), kind != 4);
    Answer(w, Solve(PageOf(w)));
    run.clock.AdvanceSeconds(33);
    Press(w.Button(3));
    EXPECT_EQ(w.Label(8).Caption(), "Правильно") << w.Label(2).Caption();
    EXPECT_EQ(w.Image(2).PictureFile(),
              "z5\\n1(" + std::to_string(5 - std::min(problem, 4)) + ").bmp");
  }
  std::sort(kinds.begin(), kinds.end());
  EXPECT_EQ(std::adjacent_find(kinds.begin(), kinds.end()), kinds.end());
  EXPECT_EQ(w.Image(5).PictureFile(), "z5\\ocenka5s.bmp");
  EXPECT_EQ(w.Label(14).Caption(), "Час 165 c");
  EXPECT_EQ(run.Log(),
            "дата 14.12.2026 час початку 9:05:07 помилок 0 час виконання 165 c  рівень 5\r\n");
  for (int tick = 0; tick < 6; ++tick) w.Timer(1).Tick();
  EXPECT_EQ(w.Image(2).PictureFile(), "z5\\n2.bmp");
  EXPECT_TRUE(run.boxes.Messages().empty());
}

TEST(TForm28, ADecimalAnswerIsRightOnlyWithACommaAndNoTrailingZero) {
  for (const std::string variant : {"point", "zero", "as shown"}) {
    bool judged = false;
    for (std::uint32_t seed = 1; !judged; ++seed) {
      Set5Run run(seed);
      TForm28& w = run.window;
      for (int problem = 1; problem <= 5; ++problem) {
        Press(w.Button(2));
        const std::vector<std::string> answer = Solve(PageOf(w));
        if (w.Set().CurrentKind != 6) {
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
