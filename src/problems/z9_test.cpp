/*
 * Tests the generators and the window against answers worked out anew from the displayed text, not
 * from the stored problem. Seeded runs check ranges and sums, and scripted draws pin the exact
 * wording and the order of draws. The window tests go through a fixture that presses start, reads
 * the captions, types the parts and presses check; they then compare captions, pictures, the timer
 * and the log.
 */
#include "problems/z9.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/paths.h"
#include "testing/testing.h"

namespace {

// The parts worked out from the lines alone: the number to divide and the ratio terms,
// each part the number times its term over the sum of the terms. The chained ratio
// X:Y = a:b, Y:Z = c:d is brought to one, ac:bc:bd.
std::vector<std::string> Solve(const std::string& line1, const std::string& line2) {
  // The number comes first in line1. The ratio follows it there, except for the triangle, whose
  // terms stand in line2, and the chained problem, which splits them over both. at() throws when a
  // line holds too few numbers.
  const std::vector<long long> first = Integers(line1), second = Integers(line2);
  const long long number = first.at(0);
  std::vector<long long> terms;
  if (line1.find("X:Y=") != std::string::npos) {
    const long long a = first.at(1), b = first.at(2), c = second.at(0), d = second.at(1);
    // Both ratios are scaled to a common Y: 11:3 and 2:5 become 22:6 and 6:15.
    terms = {a * c, b * c, b * d};
  } else if (line1.rfind("Периметр", 0) == 0) {
    terms = second;
  } else {
    terms.assign(first.begin() + 1, first.end());
  }
  const long long sum = std::accumulate(terms.begin(), terms.end(), 0LL);
  std::vector<std::string> parts;
  for (long long term : terms) {
    // The division below would drop a remainder unseen, so it is checked first: 172 * 22 leaves 0
    // on division by 43, and the part is 88.
    EXPECT_EQ(number * term % sum, 0) << line1 << " / " << line2;
    parts.push_back(std::to_string(number * term / sum));
  }
  return parts;
}

struct Generator {
  ShareProblem (*make)();
  std::size_t parts;
};
const Generator kGenerators[] = {{MakeTwoPartsProblem, 2},
                                 {MakeThreePartsProblem, 3},
                                 {MakeTriangleSidesProblem, 3},
                                 {MakeFourPartsProblem, 4},
                                 {MakeChainedRatioProblem, 3}};

TEST(ShareGenerators, EveryPartIsTheNumberShownInTheRatioShown) {
  for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
    // One scope feeds all five generators in turn, so the order of kGenerators decides which draws
    // each one gets.
    RandomScope random(seed);
    for (const Generator& g : kGenerators) {
      const ShareProblem p = g.make();
      ASSERT_EQ(p.ExpectedShares.size(), g.parts) << p.Line1;
      ASSERT_EQ(p.ExpectedShares, Solve(p.Line1, p.Line2)) << p.Line1 << " / " << p.Line2;
      // The parts must also add up to the number, a check that does not go through Solve.
      long long sum = 0;
      for (const std::string& share : p.ExpectedShares) sum += std::stoll(share);
      ASSERT_EQ(sum, Integers(p.Line1).at(0)) << p.Line1;
    }
  }
}

TEST(ShareGenerators, TermsAreDistinctWhereTheyMustBe) {
  std::set<long long> factors, fourthTerms;
  for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
    RandomScope random(seed);
    const std::vector<long long> four = Integers(MakeFourPartsProblem().Line1);  // N a b c d
    ASSERT_TRUE(four[4] != four[1] && four[4] != four[2] && four[4] != four[3]) << seed;
    fourthTerms.insert(four[4]);

    const ShareProblem chained = MakeChainedRatioProblem();
    const std::vector<long long> first = Integers(chained.Line1), second = Integers(chained.Line2);
    const long long a = first[1], b = first[2], c = second[0], d = second[1];
    ASSERT_EQ(std::set<long long>({a, b, c, d}).size(), 4u) << chained.Line1 << chained.Line2;
    // b and c come from the first four primes, a and d from the first six. A number whose factor
    // list is just itself is prime.
    for (long long p : {b, c}) ASSERT_TRUE(p == 2 || p == 3 || p == 5 || p == 7) << p;
    for (long long p : {a, d}) ASSERT_EQ(PrimeFactors(p), std::vector<int>{int(p)}) << p;
    ASSERT_LE(std::max(a, d), 13);
    // X:Y = a:b and Y:Z = c:d hold of the expected parts themselves.
    const long long x = std::stoll(chained.ExpectedShares[0]),
                    y = std::stoll(chained.ExpectedShares[1]),
                    z = std::stoll(chained.ExpectedShares[2]);
    ASSERT_EQ(x * b, y * a);
    ASSERT_EQ(y * d, z * c);
    // x is k * a * c, so this recovers the multiplier. The set must match exactly at the end: 3 to
    // 8, from (0 + 30) / 10 up to (58 + 30) / 10 rounded down, with none absent.
    factors.insert(x / (a * c));
  }
  EXPECT_EQ(factors, (std::set<long long>{3, 4, 5, 6, 7, 8}));
  // The extremes of the fourth term: (0 + 60) / 10 = 6, and (198 + 60) / 10 rounded down is 25.
  EXPECT_EQ(*fourthTerms.begin(), 6);
  EXPECT_EQ(*fourthTerms.rbegin(), 25);
}

TEST(ShareGenerators, WorkedExamplesReplayTheirDraws) {
  // draws holds raw values, before RangeDraw scales them: in the first case 20, 20 and 10 become
  // 12, 5 and 4, so the number is 17 * 4 = 68.
  struct Case {
    ShareProblem (*make)();
    std::vector<int> draws;
    std::string line1, line2;
    std::vector<std::string> shares;
  };
  const Case cases[] = {
      {MakeTwoPartsProblem,
       {20, 20, 10},
       "Поділіть число 68 на дві частини у відношенні 12:5",
       "",
       {"48", "20"}},
      {MakeThreePartsProblem,
       {0, 0, 0, 0},
       "Поділіть число 99 на три частини у відношенні 20:3:10",
       "",
       {"60", "9", "30"}},
      {MakeTriangleSidesProblem,
       {0, 0, 90, 0},
       "Периметр трикутника дорівнює 213 см, а довжини його сторін відносяться ",
       "як 20:21:30 Знайдіть сторони трикутника.",
       {"60", "63", "90"}},
      // d draws 20 (= a) and 10 (= c) before 7.
      {MakeFourPartsProblem,
       {0, 0, 0, 140, 40, 10, 0},
       "Поділіть число 120 на чотири частини у відношенні 20:3:10:7",
       "",
       {"60", "9", "30", "21"}},
      // b = 3, c = 2, a = 11, d = 5: c first draws 3 again, d draws 2 and 11 again.
      {MakeChainedRatioProblem,
       {10, 10, 0, 40, 0, 40, 20, 10},
       "Поділіть число 172 на три частини X, Y i Z так, щоб X:Y=11:3,",
       "a Y:Z=2:5",
       {"88", "24", "60"}},
  };
  for (const Case& c : cases) {
    auto source = std::make_unique<ScriptedRandom>(c.draws);
    // The scope takes ownership on the next line; the plain pointer stays usable while the scope
    // lives, to the end of this pass.
    ScriptedRandom* script = source.get();
    RandomScope scope(std::move(source));
    const ShareProblem p = c.make();
    EXPECT_EQ(p.Line1, c.line1);
    EXPECT_EQ(p.Line2, c.line2);
    EXPECT_EQ(p.ExpectedShares, c.shares) << c.line1;
    // Leftover draws would mean the generator asked for fewer than the script foresees.
    EXPECT_EQ(script->Left(), 0u) << c.line1;
  }
}

// ---- the window, driven as a pupil would ------------------------------------------------

struct Proportions : WindowFixture<TForm32> {
  Proportions() : WindowFixture<TForm32>({.Seed = 11, .LayAssets = true}) {}
  TForm32& w = window;

  // Solves from the captions, so a wrong or stale line on the screen makes the typed answer fail.
  std::vector<std::string> OnScreen() { return Solve(w.Label(2).Caption(), w.Label(3).Caption()); }
  std::vector<int> VisibleEdits() {
    std::vector<int> visible;
    for (int e = 1; e <= 4; ++e) {
      if (w.Edit(e).Visible()) visible.push_back(e);
    }
    return visible;
  }
  void Answer(const std::vector<std::string>& parts) {
    // Part e goes into Edit(e + 1), as the edits count from 1. A problem must be posed already.
    for (std::size_t e = 0; e < parts.size(); ++e) Type(w.Edit(int(e) + 1), parts[e]);
    Press(w.Button(3));
  }
  void Right() {
    Press(w.Button(2));
    Answer(OnScreen());
  }
  void Wrong() {
    Press(w.Button(2));
    std::vector<std::string> parts = OnScreen();
    parts.back() = "";  // one edit left empty
    Answer(parts);
  }
  std::vector<std::string> Log() {
    std::vector<std::string> lines = ReadLines(folder.File("z8/stat.txt"));
    for (std::string& line : lines) line = Cp1251ToUtf8(line);
    return lines;
  }
};

TEST(TForm32, FiveRightAnswersClimbToTheTopAndLoopTheFrames) {
  Proportions s;
  EXPECT_EQ(VisibleButtons(s.w), (std::vector<std::string>{"Button2", "Button1"}));
  EXPECT_TRUE(s.VisibleEdits().empty());
  for (int l = 1; l <= 10; ++l) EXPECT_EQ(s.w.Label(l).Caption(), "") << l;
  EXPECT_EQ(s.w.Timer(1).Interval(), 1000);
  EXPECT_FALSE(s.w.Timer(1).TimerEnabled());
  // Level 4 goes back to three edits, so Edit4 must have vanished again.
  const std::vector<int> edits[] = {{1, 2}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3, 4}, {1, 2, 3}};
  std::vector<std::string> progress;
  for (int n = 1; n <= 5; ++n) {
    Press(s.w.Button(2));
    EXPECT_EQ(s.w.Label(1).Caption(), "Задача " + std::to_string(n));
    EXPECT_EQ(s.VisibleEdits(), edits[n - 1]) << n;
    // Five tasks of 30 seconds make the 150 that Label10 and the log must show.
    s.clock.AdvanceSeconds(30);
    s.Answer(s.OnScreen());
    EXPECT_EQ(s.w.Label(9).Caption(), "Правильно");
    for (int e : edits[n - 1]) EXPECT_FALSE(s.w.Edit(e).Enabled()) << e;
    progress.push_back(s.w.Image(1).PictureFile());
  }
  // The fifth answer loads no progress picture, so the fourth is still there.
  EXPECT_EQ(progress, (std::vector<std::string>{"z8\\e1(1).bmp", "z8\\e1(2).bmp", "z8\\e1(3).bmp",
                                                "z8\\e1(4).bmp", "z8\\e1(4).bmp"}));
  EXPECT_EQ(s.w.Label(1).Caption(), "Поздоровляю!");
  EXPECT_EQ(VisibleButtons(s.w), (std::vector<std::string>{"Button1"}));
  EXPECT_EQ(s.w.Image(2).PictureFile(), "z8\\ocenka5s.bmp");
  EXPECT_TRUE(s.w.Timer(1).TimerEnabled());
  EXPECT_EQ(s.w.Label(10).Caption(), "Час 150 c");
  EXPECT_EQ(s.Log(), (std::vector<std::string>{"дата 14.12.2026 час початку 9:05:07 помилок 0 "
                                               "час виконання 150 c  рівень 8"}));
  std::vector<std::string> frames;
  // Six ticks over five frames show the return to the first.
  for (int tick = 0; tick < 6; ++tick) {
    s.w.Timer(1).Tick();
    frames.push_back(s.w.Image(1).PictureFile());
  }
  EXPECT_EQ(frames, (std::vector<std::string>{"z8\\e1.bmp", "z8\\e2.bmp", "z8\\e3.bmp",
                                              "z8\\e4.bmp", "z8\\e5.bmp", "z8\\e1.bmp"}));
  EXPECT_TRUE(s.boxes.Messages().empty());
}

TEST(TForm32, AWrongFirstAnswerCostsTheTopGrade) {
  Proportions s;
  s.Wrong();
  EXPECT_EQ(s.w.Label(9).Caption(), "Неправильно");
  EXPECT_EQ(s.w.Ladder().Level(), 0);
  // Both edits of level 0 turn red, though only the last was left empty.
  EXPECT_EQ(RedCount(s.w, ControlKind::Edit, 1, 4), 2);
  // A wrong answer uses up a task: the four right ones that follow reach level 4, not the top.
  for (int n = 2; n <= 5; ++n) s.Right();
  EXPECT_EQ(s.w.Ladder().Level(), 4);
  EXPECT_EQ(s.w.Image(2).PictureFile(), "z8\\ocenka4s.bmp");
  ASSERT_EQ(s.Log().size(), 1u);
  EXPECT_NE(s.Log()[0].find(" помилок 1 час виконання "), std::string::npos) << s.Log()[0];
  EXPECT_EQ(s.w.AnimationFrame(), 0);
  EXPECT_FALSE(s.w.Timer(1).TimerEnabled());
  s.w.Timer(1).Tick();
  EXPECT_EQ(s.w.Image(1).PictureFile(), "z8\\e1(4).bmp");
  EXPECT_TRUE(s.boxes.Messages().empty());
}

TEST(TForm32, AWrongFourPartAnswerMarksAllFourEditsAndShowsEveryPart) {
  Proportions s;
  for (int n = 1; n <= 3; ++n) s.Right();
  Press(s.w.Button(2));
  const std::vector<std::string> parts = s.OnScreen();
  ASSERT_EQ(parts.size(), 4u);
  EXPECT_EQ(s.w.Label(3).Caption(), "");
  // One digit too many in the last part alone; the other three are right and still get marked.
  s.Answer({parts[0], parts[1], parts[2], parts[3] + "0"});
  EXPECT_EQ(s.w.Label(9).Caption(), "Неправильно");
  EXPECT_EQ(RedCount(s.w, ControlKind::Edit, 1, 4), 4);
  for (int e = 1; e <= 4; ++e) {
    EXPECT_EQ(s.w.Label(4 + e).Caption(), parts[e - 1]) << e;
    EXPECT_FALSE(s.w.Edit(e).Enabled()) << e;
  }
  // The same level again: four white, empty edits and no shares left under them.
  Press(s.w.Button(2));
  EXPECT_EQ(s.VisibleEdits(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(RedCount(s.w, ControlKind::Edit, 1, 4), 0);
  for (int e = 1; e <= 4; ++e) EXPECT_EQ(s.w.Label(4 + e).Caption(), "") << e;
  s.Answer(s.OnScreen());
  EXPECT_EQ(s.w.Ladder().Level(), 4);
  EXPECT_EQ(s.w.Image(2).PictureFile(), "z8\\ocenka4s.bmp");
}

TEST(TForm32, AFinishedWindowOpenedAgainStaysFinished) {
  Proportions s;
  for (int n = 1; n <= 5; ++n) s.Wrong();
  EXPECT_EQ(s.w.Image(2).PictureFile(), "z8\\ocenka0s.bmp");
  EXPECT_FALSE(s.w.Image(1).HasPicture());
  EXPECT_NE(s.Log().at(0).find(" помилок 5 час"), std::string::npos);
  std::vector<std::string> seen;
  // The driver acts while ShowModal runs, so it is set up first and closes the window through the
  // return button.
  ModalDriver driver([&](TForm& form) {
    seen = VisibleButtons(form);
    Press(s.w.Button(1));
  });
  s.w.ShowModal();
  EXPECT_EQ(seen, (std::vector<std::string>{"Button1"}));
  // Had FormCreate run again, this caption would be blank.
  EXPECT_EQ(s.w.Label(1).Caption(), "Поздоровляю!");
}

TEST(TForm32, TheLayoutDumpListsButtonsEditsImagesAndLabels) {
  Proportions s;
  s.w.Button4Click();
  const auto lines = ReadLines(s.folder.File("zzkf.txt"));
  // Each listed control gives two lines, Left and Top. Three buttons fill 0 to 5, four edits 6 to
  // 13, two images 14 to 17 and ten labels 18 to 37.
  ASSERT_EQ(lines.size(), 2u * (3 + 4 + 2 + 10));
  EXPECT_EQ(lines[0].rfind("button1.Left:=", 0), 0u);
  EXPECT_EQ(lines[4].rfind("button3.Left:=", 0), 0u);
  EXPECT_EQ(lines[6].rfind("edit1.Left:=", 0), 0u);
  EXPECT_EQ(lines[14].rfind("image1.Left:=", 0), 0u);
  EXPECT_EQ(lines[18].rfind("label1.Left:=", 0), 0u);
  EXPECT_EQ(lines[37].rfind("label10.Top:=", 0), 0u);
}

}  // namespace
