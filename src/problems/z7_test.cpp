#include "problems/z7.h"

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

using Generator = Set7Problem (*)(const PrimeTable&, PrimeUsed&);

Q Shown(const Set7Problem& p, char slot) { return Q(p.Slots.at(slot).N, p.Slots.at(slot).D); }

// The answer as it must be typed: Edit1, then Edit2 (kind 1) or Edit3 and Edit4 (kind 2).
std::vector<std::string> Solve(const ShownPage& page) {
  const auto first = Integers(page.Lines[0]);
  const auto both = Integers(page.Lines[0] + " " + page.Lines[1]);
  switch (page.Kind) {
    case 1: {  // the total; the first tank holds W r/b times the second
      const Q ratio = Q(Integers(page.Lines[1])[0]) + page.Slots.at('A');
      const Q second = Q(first[0]) / (Q(1) + ratio);
      return {WholeText(Q(first[0]) - second), WholeText(second)};
    }
    case 2: {  // km/h into metres per minute
      const Q perMinute(1000 * first[0], 60);
      return {std::to_string(perMinute.n / perMinute.d), std::to_string(perMinute.n % perMinute.d),
              std::to_string(perMinute.d)};
    }
    case 3: {  // the stops, then the route over the speed, as shown
      const Q route = Q(first[0]) + page.Slots.at('B');
      const Q speed = Q(Integers(page.Lines[2])[0]) + page.Slots.at('D');
      const Q perStop = Q(Integers(page.Lines[1])[0]) + page.Slots.at('C');
      return {WholeText(Q(first[1]) * perStop + Q(60) * route / speed)};
    }
    case 4:  // two painters' hours: together
      return {WholeText(Q(1) / (Q(1, both[0]) + Q(1, both[1])))};
    default:  // together and one alone: the other alone
      return {WholeText(Q(1) / (Q(1, both[0]) - Q(1, both[1])))};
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
        ASSERT_LT(p.Slots.at('A').N, p.Slots.at('A').D) << seed;
        ASSERT_GE(p.Slots.at('A').N, 1) << seed;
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
  EXPECT_EQ(oil.Slots.at('A').N, 3);
  EXPECT_EQ(oil.Slots.at('A').D, 7);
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
  EXPECT_EQ(tram.Slots.at('B').N, 3);
  EXPECT_EQ(tram.Slots.at('D').D, 10);
  EXPECT_EQ(tram.Edit1, "535");
  // With the fifth prime 3 (p3 5, p4 7) the answer still follows the speed as shown:
  // 10 stops of 1 1/2 minutes, 20 3/7 km at 3 13/14 km/h.
  const Set7Problem three = Replay(MakeTramRouteProblem, {0, 10, 10, 20, 10, 0, 0});
  EXPECT_TRUE(Shown(three, 'D') == Q(13, 14));
  EXPECT_EQ(three.Edit1, "327");

  EXPECT_EQ(Replay(MakePaintersProblem, {1, 2}).Edit1, "42");
  EXPECT_EQ(Replay(MakeWorkersProblem, {1, 2}).Edit1, "294");
}

// ---- the window -----------------------------------------------------------------------

namespace {

// Where the window shows the fractions of the lines (the tanks' ratio, the tram's route,
// stop and speed), by the numbers of their labels and bars alone: the pupil reads what
// they show, wherever they stand.
const std::vector<FractionSlot> kSlots = {
    {'A', {12}, {1}, {13}}, {'B', {17}, {4}, {18}}, {'C', {19}, {5}, {20}}, {'D', {21}, {6}, {22}}};

ShownPage PageOn(TForm30& w) { return PageOf(w, 3, kSlots); }

// The edits each kind is answered in.
std::vector<int> AnswerEdits(int kind) {
  if (kind == 1) return {1, 2};
  if (kind == 2) return {1, 3, 4};
  return {1};
}

void Answer(TForm30& w, const std::vector<std::string>& answer) {
  const std::vector<int> edits = AnswerEdits(w.Set().CurrentKind());
  for (std::size_t k = 0; k < edits.size(); ++k) Type(w.Edit(edits[k]), answer[k]);
}

}  // namespace

void AnswerRightly(TForm30& w) { Answer(w, Solve(PageOn(w))); }

TEST(TForm30, EachKindShowsItsAnswerFieldsCaptionsAndBars) {
  ProblemSetRun<TForm30> run(3);
  TForm30& w = run.window;
  RunFiveProblems(w, [&](int) {
    const int kind = w.Set().CurrentKind();
    const std::vector<int> edits = AnswerEdits(kind);
    for (int e = 1; e <= 4; ++e)
      EXPECT_EQ(w.Edit(e).Visible(), std::count(edits.begin(), edits.end(), e) == 1) << e;
    if (kind == 1) {
      EXPECT_EQ(w.Label(6).Caption(), "Перший резервуар");
      EXPECT_EQ(w.Label(7).Caption(), "Другий резервуар");
    }
    EXPECT_EQ(w.Image(3).Visible(), kind == 2);
    if (kind == 2) {
      EXPECT_EQ(w.Image(3).PictureFile(), "kr\\chdr4.bmp");
    }
    EXPECT_EQ(w.Label(16).Caption(), kind == 3 ? "хв" : "");
    for (const FractionSlot& s : kSlots)
      EXPECT_EQ(w.Image(s.Bar.Number).Visible(), !w.Label(s.Numerator.Number).Caption().empty())
          << s.Name;
    AnswerRightly(w);
  });
  EXPECT_TRUE(run.boxes.Messages().empty());
}

TEST(TForm30, WrongAnswersShowEveryExpectedValueAndColourNothing) {
  ProblemSetRun<TForm30> run(3);
  TForm30& w = run.window;
  for (int problem = 1; problem <= 5; ++problem) {
    Press(w.Button(2));
    const int kind = w.Set().CurrentKind();
    std::vector<std::string> answer = Solve(PageOn(w));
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
  ProblemSetRun<TForm30> run(3);
  TForm30& w = run.window;
  run.folder.Remove("kr/chdr4.bmp");
  for (int problem = 1; problem <= 5; ++problem) {
    Press(w.Button(2));
    const int kind = w.Set().CurrentKind();
    if (kind == 3) {
      EXPECT_TRUE(w.Image(4).Visible());
      EXPECT_FALSE(w.Image(5).Visible());
      EXPECT_FALSE(w.Image(6).Visible());
      EXPECT_EQ(w.Label(16).Caption(), "хв");
      EXPECT_NE(w.Label(22).Caption(), "");  // every fraction's text is in place
    }
    Answer(w, Solve(PageOn(w)));
    Press(w.Button(3));
    EXPECT_EQ(w.Label(10).Caption(), "Правильно") << kind;
  }
  EXPECT_EQ(run.boxes.Messages().size(), 3u);  // kinds 1, 2 and 3 each stop at a bar
  EXPECT_EQ(w.Image(7).PictureFile(), "z7\\ocenka5s.bmp");
}
