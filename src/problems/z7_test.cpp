#include "problems/z7.h"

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

// What a pupil reads: the kind's lines and the fractions, by their numerator label.
struct Page {
  int Kind = 0;
  std::string Lines[3];
  std::map<int, Q> Fractions;
};

Page PageOf(const Set7Problem& p) {
  Page page{.Kind = p.Kind, .Lines = {p.Lines[0], p.Lines[1], p.Lines[2]}, .Fractions = {}};
  for (const auto& [label, f] : p.Fractions) page.Fractions[label] = Q(f.N, f.D);
  return page;
}

std::string Whole(Q value) {
  EXPECT_EQ(value.d, 1) << value.Text();
  return std::to_string(value.n);
}

// The answer as it must be typed: Edit1, then Edit2 (kind 1) or Edit3 and Edit4 (kind 2).
std::vector<std::string> Solve(const Page& page) {
  const auto first = Integers(page.Lines[0]);
  const auto both = Integers(page.Lines[0] + " " + page.Lines[1]);
  switch (page.Kind) {
    case 1: {  // the total; the first tank holds W r/b times the second
      const Q ratio = Q(Integers(page.Lines[1])[0]) + page.Fractions.at(12);
      const Q second = Q(first[0]) / (Q(1) + ratio);
      return {Whole(Q(first[0]) - second), Whole(second)};
    }
    case 2: {  // km/h into metres per minute
      const Q perMinute(1000 * first[0], 60);
      return {std::to_string(perMinute.n / perMinute.d), std::to_string(perMinute.n % perMinute.d),
              std::to_string(perMinute.d)};
    }
    case 3: {  // the stops, then the route over the speed, as shown
      const Q route = Q(first[0]) + page.Fractions.at(17);
      const Q speed = Q(Integers(page.Lines[2])[0]) + page.Fractions.at(21);
      const Q perStop = Q(Integers(page.Lines[1])[0]) + page.Fractions.at(19);
      return {Whole(Q(first[1]) * perStop + Q(60) * route / speed)};
    }
    case 4:  // two painters' hours: together
      return {Whole(Q(1) / (Q(1, both[0]) + Q(1, both[1])))};
    default:  // together and one alone: the other alone
      return {Whole(Q(1) / (Q(1, both[0]) - Q(1, both[1])))};
  }
}

std::vector<std::string> Expected(const Set7Problem& p) {
  if (p.Kind == 1) return {p.Edit1, p.Edit2};
  if (p.Kind == 2) return {p.Edit1, p.Edit3, p.Edit4};
  return {p.Edit1};
}

std::string StopWord(long long stops) {
  if (stops == 21) return " зупинка";
  if (stops >= 22 && stops <= 24) return " зупинки";
  return " зупинок";
}

}  // namespace

// Every problem is worked out again from what its lines and fractions show; the tram's
// answer follows the route and the speed as shown, whatever the fifth prime.
TEST(TForm30Generators, AnswersAreWhatTheShownNumbersGive) {
  const Generator generators[] = {MakeOilTanksProblem, MakeCarSpeedProblem, MakeTramRouteProblem,
                                  MakePaintersProblem, MakeWorkersProblem};
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    for (Generator generator : generators) {
      const Set7Problem p = Generate(generator);
      ASSERT_EQ(Expected(p), Solve(PageOf(p))) << seed << " kind " << p.Kind;
      if (p.Kind == 1) {
        ASSERT_LT(p.Fractions.at(12).N, p.Fractions.at(12).D) << seed;
        ASSERT_GE(p.Fractions.at(12).N, 1) << seed;
      }
      if (p.Kind == 2) {
        ASSERT_EQ(p.Edit4, "3") << seed;
      }
      if (p.Kind == 3) {
        const long long stops = Integers(p.Lines[0])[1];
        ASSERT_NE(p.Lines[0].find(std::to_string(stops) + StopWord(stops) + ", на кожну з"),
                  std::string::npos)
            << p.Lines[0];
      }
    }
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

// ---- the window -----------------------------------------------------------------------

namespace {

struct FractionControls {
  int Numerator, Bar, Denominator;
};
constexpr FractionControls kFractions[] = {{12, 1, 13}, {17, 4, 18}, {19, 5, 20}, {21, 6, 22}};

// The page as the window shows it; a fraction counts when its numerator is written.
Page PageOf(TForm30& w) {
  Page page{.Kind = w.Set().CurrentKind,
            .Lines = {w.Label(2).Caption(), w.Label(3).Caption(), w.Label(4).Caption()},
            .Fractions = {}};
  for (const FractionControls& f : kFractions)
    if (!w.Label(f.Numerator).Caption().empty())
      page.Fractions[f.Numerator] = Q(Integers(w.Label(f.Numerator).Caption()).at(0),
                                      Integers(w.Label(f.Denominator).Caption()).at(0));
  return page;
}

// The edits each kind is answered in.
std::vector<int> AnswerEdits(int kind) {
  if (kind == 1) return {1, 2};
  if (kind == 2) return {1, 3, 4};
  return {1};
}

void Answer(TForm30& w, const std::vector<std::string>& answer) {
  const std::vector<int> edits = AnswerEdits(w.Set().CurrentKind);
  for (std::size_t k = 0; k < edits.size(); ++k) Type(w.Edit(edits[k]), answer[k]);
}

struct Set7Run : WindowFixture<TForm30> {
  // On the whole laid-out tree, or with stand-ins for the pictures the set loads.
  explicit Set7Run(std::uint32_t seed = 3, bool layAssets = false)
      : WindowFixture<TForm30>(
            WindowSetup{.Seed = seed, .LayAssets = layAssets, .Logs = {"z7/stat.txt"}}) {
    if (!layAssets) WriteStandInPictures(folder, window.Set().Spec());
  }
  std::string Log() const { return Cp1251ToUtf8(folder.Read("z7/stat.txt")); }
};

}  // namespace

TEST(TForm30, CreationAndItsLayoutDump) {
  Set7Run run;
  TForm30& w = run.window;
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button2", "Button1"}));
  for (int l = 1; l <= 23; ++l) EXPECT_EQ(w.Label(l).Caption(), l == 11 ? "475-497  (5)" : "") << l;
  for (int e = 1; e <= 4; ++e) EXPECT_FALSE(w.Edit(e).Visible()) << e;
  EXPECT_EQ(w.Timer(1).Interval(), 250);
  EXPECT_FALSE(w.Timer(1).TimerEnabled());
  for (int small : {6, 7, 8, 9, 11, 14, 15})
    EXPECT_EQ(w.Label(small).Font().Name, DefaultFont().Name) << small;
  for (int large : {2, 5, 10, 12, 16, 23}) EXPECT_EQ(w.Label(large).Font().Height, 24) << large;

  w.Button4Click();
  const std::vector<std::string> dump = ReadLines(run.folder.File("zzkf.txt"));
  ASSERT_EQ(dump.size(), 2u * (3 + 4 + 7 + 23));
  EXPECT_EQ(dump[0], "button1.Left:=32;");
  EXPECT_EQ(dump[6], "edit1.Left:=170;");
  EXPECT_EQ(dump[14], "image1.Left:=183;");
  EXPECT_EQ(dump[28], "label1.Left:=32;");
  EXPECT_EQ(dump.back(), "label23.Top:=484;");
  EXPECT_TRUE(run.boxes.Messages().empty());
}

TEST(TForm30, AFaultlessRunOnTheLaidOutTree) {
  Set7Run run(3, true);
  TForm30& w = run.window;
  std::vector<int> kinds;
  for (int problem = 1; problem <= 5; ++problem) {
    Press(w.Button(2));
    const int kind = w.Set().CurrentKind;
    kinds.push_back(kind);
    EXPECT_EQ(w.Label(11).Caption(), "");  // the reference goes with the first problem
    EXPECT_EQ(w.Label(5).Caption(), "Відповідь: ");
    for (int e = 1; e <= 4; ++e) {
      const std::vector<int> edits = AnswerEdits(kind);
      EXPECT_EQ(w.Edit(e).Visible(), std::count(edits.begin(), edits.end(), e) == 1) << e;
    }
    if (kind == 1) {
      EXPECT_EQ(w.Label(6).Caption(), "Перший резервуар");
      EXPECT_EQ(w.Label(7).Caption(), "Другий резервуар");
    }
    if (kind == 2) {
      EXPECT_EQ(w.Image(3).PictureFile(), "kr\\chdr4.bmp");
    }
    EXPECT_EQ(w.Label(16).Caption(), kind == 3 ? "хв" : "");
    Answer(w, Solve(PageOf(w)));
    run.clock.AdvanceSeconds(50);
    Press(w.Button(3));
    EXPECT_EQ(w.Label(10).Caption(), "Правильно") << w.Label(2).Caption();
    EXPECT_EQ(w.Image(2).PictureFile(),
              "z7\\o1(" + std::to_string(5 - std::min(problem, 4)) + ").bmp");
  }
  std::sort(kinds.begin(), kinds.end());
  EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(w.Label(11).Caption(), "");
  EXPECT_EQ(w.Image(7).PictureFile(), "z7\\ocenka5s.bmp");
  EXPECT_EQ(w.Label(23).Caption(), "Час 250 c");
  EXPECT_EQ(run.Log(),
            "дата 14.12.2026 час початку 9:05:07 помилок 0 час виконання 250 c  рівень 7\r\n");
  std::vector<std::string> frames;
  for (int tick = 0; tick < 11; ++tick) {
    w.Timer(1).Tick();
    frames.push_back(w.Image(2).PictureFile());
  }
  EXPECT_EQ(frames.front(), "z7\\o1.bmp");
  EXPECT_EQ(frames[9], "z7\\o10.bmp");
  EXPECT_EQ(frames.back(), "z7\\o1.bmp");
  EXPECT_TRUE(run.boxes.Messages().empty());
}

TEST(TForm30, WrongAnswersShowEveryExpectedValueAndColourNothing) {
  Set7Run run;
  TForm30& w = run.window;
  for (int problem = 1; problem <= 5; ++problem) {
    Press(w.Button(2));
    const int kind = w.Set().CurrentKind;
    std::vector<std::string> answer = Solve(PageOf(w));
    const std::vector<std::string> right = answer;
    answer.back() += "0";  // only the last field is wrong
    Answer(w, answer);
    Press(w.Button(3));
    EXPECT_EQ(w.Label(10).Caption(), "Неправильно");
    EXPECT_EQ(w.Label(8).Caption(), right[0]);
    if (kind == 1) {
      EXPECT_EQ(w.Label(9).Caption(), right[1]);
    }
    if (kind == 2) {
      EXPECT_EQ(w.Label(14).Caption(), right[1]);
      EXPECT_EQ(w.Label(15).Caption(), right[2]);
    }
    for (int e : AnswerEdits(kind)) EXPECT_FALSE(w.Edit(e).Enabled());
    EXPECT_EQ(RedCount(w, ControlKind::Edit, 1, 4), 0);
  }
  EXPECT_EQ(w.Image(7).PictureFile(), "z7\\ocenka0s.bmp");
  EXPECT_FALSE(w.Image(2).HasPicture());
  EXPECT_NE(run.Log().find(" помилок 5 час виконання "), std::string::npos);
}

TEST(TForm30, AMissingBarLeavesTheProblemAnswerableAndTheLaterBarsHidden) {
  Set7Run run;
  TForm30& w = run.window;
  run.folder.Remove("kr/chdr4.bmp");
  for (int problem = 1; problem <= 5; ++problem) {
    Press(w.Button(2));
    const int kind = w.Set().CurrentKind;
    if (kind == 3) {
      EXPECT_TRUE(w.Image(4).Visible());
      EXPECT_FALSE(w.Image(5).Visible());
      EXPECT_FALSE(w.Image(6).Visible());
      EXPECT_EQ(w.Label(16).Caption(), "хв");
      EXPECT_NE(w.Label(22).Caption(), "");  // every fraction's text is in place
    }
    Answer(w, Solve(PageOf(w)));
    Press(w.Button(3));
    EXPECT_EQ(w.Label(10).Caption(), "Правильно") << kind;
  }
  EXPECT_EQ(run.boxes.Messages().size(), 3u);  // kinds 1, 2 and 3 each stop at a bar
  EXPECT_EQ(w.Image(7).PictureFile(), "z7\\ocenka5s.bmp");
}
