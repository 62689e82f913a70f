/*
 * Checks the generators by themselves and then the window as a whole. Many seeds are measured
 * against std::gcd and std::lcm, and some generators also run on scripted draws with results
 * worked out by hand. For the window, SolveOnScreen computes the answer from the captions without
 * looking at the generator's struct, Answer enters it, and the tests compare labels, pictures, the
 * log and message boxes.
 */
#include "problems/z1.h"

#include <gtest/gtest.h>

#include <numeric>

#include "platform/paths.h"
#include "testing/problem_sets.h"
#include "testing/testing.h"

namespace {

// Takes the first number and ignores any count word; at(0) throws if the text has no number.
long long Number(const std::string& text) { return Integers(text).at(0); }

TEST(Set1Generators, ManySeedsAgainstTheLibrary) {
  const PrimeTable P(15);
  PrimeUsed used(15);
  for (std::uint32_t seed = 1; seed <= 1500; ++seed) {
    // The blocks below draw in turn from one scope, so an added draw in one generator changes the
    // problems of those after it.
    RandomScope scope(seed);
    {
      const Set1Problem p = MakeDictionariesProblem(P, used);
      const long long f = Number(p.T1), s = Number(p.T2), lower = Number(p.T3);
      ASSERT_EQ(p.X1, std::gcd(f, s)) << f << " " << s;
      ASSERT_GE(lower, p.X1 - 5);
      ASSERT_LE(lower, p.X1 - 1);
      int divisorsFromLower = 0;
      // Counts the common divisors from the bound up. Exactly one means the text has a single
      // answer; f is a sufficient end, since no divisor of f is larger.
      for (long long d = lower; d <= f; ++d) divisorsFromLower += f % d == 0 && s % d == 0;
      ASSERT_EQ(divisorsFromLower, 1) << f << " " << s << " from " << lower;
    }
    {
      const Set1Problem p = MakeGiftsProblem(P, used);
      const long long c = Number(p.T1), o = Number(p.T2), b = Number(p.T3);
      const long long g = std::gcd(std::gcd(c, o), b);
      ASSERT_EQ(p.X1, g);
      // The limits are 2 x 2 x 2 and 7 x 7 x 5, the smallest and largest common part.
      ASSERT_GE(g, 8);
      ASSERT_LE(g, 245);
      ASSERT_EQ(p.X2, c / g);
      ASSERT_EQ(p.X3, o / g);
      ASSERT_EQ(p.X4, b / g);
      ASSERT_TRUE(p.T1.ends_with(", ") && p.T2.ends_with(", ") && p.T3.ends_with(". "));
    }
    {
      const Set1Problem p = MakeBouquetsProblem(P, used);
      const long long y = Number(p.T1), w = Number(p.T2), r = Number(p.T3);
      ASSERT_EQ(p.X1, std::gcd(std::gcd(y, w), r));
    }
    {
      const Set1Problem p = MakeStepsProblem(P, used);
      ASSERT_EQ(p.X1, std::lcm(Number(p.T1), Number(p.T2)));
      // The limits are 2 x 2 x 11 and 7 x 7 x 13.
      ASSERT_GE(p.X1, 44);
      ASSERT_LE(p.X1, 637);
    }
    {
      const Set1Problem p = MakePoolVisitsProblem(P, used);
      const long long a = Number(p.T1), b = Number(p.T2), c = Number(p.T3);
      ASSERT_TRUE(a != b && b != c && a != c);
      for (long long period : {a, b, c}) {
        ASSERT_GE(period, 2);
        ASSERT_LE(period, 6);
      }
      ASSERT_EQ(p.X1, std::lcm(std::lcm(a, b), c));
      ASSERT_GE(p.LastMeeting, 1);
      ASSERT_LE(p.LastMeeting, 7);
      // Reaches the weekday by another route, counting from 0: a Sunday and 60 days give (6 + 60)
      // % 7 + 1 = 4.
      ASSERT_EQ(p.E, (p.LastMeeting - 1 + p.X1) % 7 + 1);
      ASSERT_EQ(p.T1, std::to_string(a) + (a <= 4 ? " дні" : " днів"));
    }
    {
      const Set1Problem p = MakeCandiesProblem(P, used);
      const long long pack = std::lcm(Number(p.T1), Number(p.T2));
      const long long lower = Number(p.T3), upper = Number(p.T4);
      ASSERT_EQ(p.X1 % pack, 0);
      ASSERT_LT(lower, p.X1);
      ASSERT_GT(upper, p.X1);
      // Counts the multiples above lower and up to upper: for 1733, 1886 and 105 that is 17 - 16 =
      // 1.
      ASSERT_EQ(upper / pack - lower / pack, 1) << lower << " " << upper << " " << pack;
    }
  }
}

// Scripted values are used up in the order of the random calls, redraws included, so reordering
// the draws in a generator breaks these examples even if its problems stay right.
TEST(Set1Generators, WorkedExamplesFromScriptedDraws) {
  const PrimeTable P(15);
  PrimeUsed used(15);
  {
    // a = 2, b = 23, the bound 43; the first extra prime redraws 2 (taken) and gets 3,
    // the second redraws 3 (taken by the first) and gets 5.
    RandomScope scope(std::vector<int>{0, 0, 2, 0, 10, 10, 20});
    const Set1Problem p = MakeDictionariesProblem(P, used);
    EXPECT_EQ(std::vector<std::string>({p.T1, p.T2, p.T3}),
              std::vector<std::string>({"138", "230", "43"}));
    EXPECT_EQ(p.X1, 46);
  }
  {
    // 63 gifts (3 x 7 x 3): 504 chocolates, 693 oranges, 1071 bananas.
    RandomScope scope(std::vector<int>{10, 30, 10, 0, 0, 0, 0, 0});
    const Set1Problem p = MakeGiftsProblem(P, used);
    // The two blanks before "і" come from the end of T2 and the start of the joining text.
    EXPECT_EQ(p.T1 + p.T2 + " і " + p.T3, "504 шоколадки, 693 апельсини,  і 1071 банан. ");
    EXPECT_EQ(std::vector<int>({p.X1, p.X2, p.X3, p.X4}), std::vector<int>({63, 8, 11, 17}));
  }
  {
    // Periods 4, 5 and 6 (the second draw of 5 repeats 4); they last met on a Sunday.
    RandomScope scope(std::vector<int>{20, 20, 30, 20, 30, 40, 60});
    const Set1Problem p = MakePoolVisitsProblem(P, used);
    EXPECT_EQ(p.T1 + "|" + p.T2 + "|" + p.T3, "4 дні|5 днів|6 днів");
    EXPECT_EQ(p.X1, 60);
    EXPECT_EQ(p.LastMeeting, 7);
    EXPECT_EQ(p.E, 4);  // 60 days after a Sunday is a Thursday
  }
  {
    // Periods 2, 3 and 4, 12 days, after a Sunday: 7 + 5 - 7 = 5, "п`ятницю".
    RandomScope scope(std::vector<int>{0, 10, 20, 60});
    const Set1Problem p = MakePoolVisitsProblem(P, used);
    EXPECT_EQ(p.X1, 12);
    EXPECT_EQ(WeekdayNames()[p.E - 1], "п`ятницю");
  }
  {
    // Packs of 15 and 21 (the third prime redraws the taken 5), 17 x 105 candies.
    RandomScope scope(std::vector<int>{0, 10, 10, 20, 0, 0, 49});
    const Set1Problem p = MakeCandiesProblem(P, used);
    // The bounds are 1785 - 52 - 0 and 1785 + 52 + 49, with 52 as half of 105 rounded down.
    EXPECT_EQ(std::vector<std::string>({p.T1, p.T2, p.T3, p.T4}),
              std::vector<std::string>({"15", "21 штуці ", "1733", "1886"}));
    EXPECT_EQ(p.X1, 1785);
  }
}

// ---- the window, driven as a pupil would ------------------------------------------------

// What a pupil types, worked out from the problem text alone.
struct Solution {
  std::vector<std::string> Edits;
  int Weekday = -1;  // the list item, when the problem asks for a day of the week
};

// Tells the kind by the opening words of the first line. The last return serves the candies, so if
// another text gets a new opening, it falls through to there.
Solution SolveOnScreen(TForm24& w) {
  const std::string line1 = w.Label(2).Caption(), line3 = w.Label(3).Caption();
  const std::vector<long long> n1 = Integers(line1), n2 = Integers(line3),
                               n3 = Integers(w.Label(4).Caption());
  auto text = [](long long v) { return std::to_string(v); };
  if (line1.starts_with("Між шкільними")) return {{text(std::gcd(n1[0], n1[1]))}};
  if (line1.starts_with("Для новорічних")) {
    const long long g = std::gcd(std::gcd(n1[0], n1[1]), n1[2]);
    return {{text(g), text(n1[0] / g), text(n1[1] / g), text(n1[2] / g)}};
  }
  if (line1.starts_with("Із ")) return {{text(std::gcd(std::gcd(n1[0], n1[1]), n1[2]))}};
  if (line1.starts_with("Довжина кроку")) return {{text(std::lcm(n1[0], n1[1]))}};
  if (line1.starts_with("Сашко")) {
    const long long days = std::lcm(std::lcm(n1[0], n1[1]), n1[2]);
    int met = 0;
    // The words around the name tie the match to the day of the meeting. The index counts from 0,
    // as the list does, so the sum below needs no shift.
    for (int d = 0; d < 7; ++d)
      if (line3.find(" у " + WeekdayNames()[d] + ".") != std::string::npos) met = d;
    return {{text(days)}, static_cast<int>((met + days) % 7)};
  }
  const long long pack = std::lcm(n2[0], n2[1]);
  // The smallest multiple above the lower bound: 1733 / 105 is 16, so the answer is 17 x 105 =
  // 1785. The upper bound isn't needed, as only one multiple lies between the two.
  return {{text((n3[0] / pack + 1) * pack)}};
}

// Entry e goes to edit e + 1. A Weekday of -1 leaves the list alone, which matters for the kinds
// that keep it hidden.
void Answer(TForm24& w, const Solution& s) {
  for (std::size_t e = 0; e < s.Edits.size(); ++e)
    Type(w.Edit(static_cast<int>(e) + 1), s.Edits[e]);
  if (s.Weekday >= 0) Choose(w.ComboBox(1), s.Weekday);
}

TEST(TForm24, FourRightAndAPaddedFifthGradeFourWithoutReward) {
  ProblemSetRun<TForm24> run(3);
  TForm24& w = run.window;
  RunFiveProblems(w, [&](int problem) {
    Solution s = SolveOnScreen(w);
    if (problem == 5) s.Edits[0] = " " + s.Edits[0];  // a blank before the number is wrong
    Answer(w, s);
    run.clock.AdvanceSeconds(30);
  });
  EXPECT_EQ(w.Label(8).Caption(), "Неправильно");
  EXPECT_EQ(w.Label(9).Caption(), "Правильна відповідь:");
  EXPECT_EQ(" " + w.Label(10).Caption(), w.Edit(1).Text());  // the typed text stays
  EXPECT_EQ(w.Image(1).PictureFile(), "z1\\g1(4).bmp");
  EXPECT_EQ(w.Image(2).PictureFile(), "z1\\ocenka4s.bmp");
  EXPECT_FALSE(w.Timer(1).TimerEnabled());
  // The timer is already off after a round with an error; ticks sent by hand must not change the
  // picture either.
  for (int tick = 0; tick < 6; ++tick) w.Timer(1).Tick();
  EXPECT_EQ(w.Image(1).PictureFile(), "z1\\g1(4).bmp");
  EXPECT_NE(run.Log().find(" помилок 1 час виконання 150 c  рівень 1\r\n"), std::string::npos);
  EXPECT_TRUE(run.boxes.Messages().empty());
}

TEST(TForm24, FiveWrongAnswersLeaveTheProgressEmpty) {
  ProblemSetRun<TForm24> run(3);
  TForm24& w = run.window;
  RunFiveProblems(
      w, [](int) {},  // nothing typed, nothing chosen
      [&](int) {
        EXPECT_EQ(w.Label(8).Caption(), "Неправильно");
        // The problem text is still on screen after the check, so it can be solved there and
        // compared with the answer shown.
        EXPECT_EQ(w.Label(10).Caption(), SolveOnScreen(w).Edits[0]);
      });
  EXPECT_FALSE(w.Image(1).HasPicture());
  EXPECT_EQ(w.Image(2).PictureFile(), "z1\\ocenka0s.bmp");
  EXPECT_NE(run.Log().find(" помилок 5 час виконання "), std::string::npos);
}

TEST(TForm24, EveryFieldOfAKindMustMatch) {
  {
    ProblemSetRun<TForm24> run(SeedPosing<TForm24>({2}));
    TForm24& w = run.window;
    Press(w.Button(2));
    EXPECT_EQ(w.Label(11).Caption(), "шоколадок");
    EXPECT_EQ(w.Label(17).Caption(), "подарунків");
    Solution s = SolveOnScreen(w);
    s.Edits[2] = "0" + s.Edits[2];  // a leading zero
    Answer(w, s);
    Press(w.Button(3));
    EXPECT_EQ(w.Label(8).Caption(), "Неправильно");
    // Solved afresh because s now holds the wrong entry. The right answers must appear for all
    // four fields, including the three that were typed correctly.
    const Solution right = SolveOnScreen(w);
    EXPECT_EQ(std::vector<std::string>({w.Label(10).Caption(), w.Label(14).Caption(),
                                        w.Label(15).Caption(), w.Label(16).Caption()}),
              right.Edits);
    for (int e = 1; e <= 4; ++e) EXPECT_FALSE(w.Edit(e).Enabled()) << e;
    // The next problem hides the extra edits and clears the feedback again.
    Press(w.Button(2));
    for (int e = 2; e <= 4; ++e) EXPECT_FALSE(w.Edit(e).Visible()) << e;
    for (int l = 8; l <= 17; ++l) EXPECT_EQ(w.Label(l).Caption(), "") << l;
  }
  {
    ProblemSetRun<TForm24> run(SeedPosing<TForm24>({5}));
    TForm24& w = run.window;
    Press(w.Button(2));
    EXPECT_TRUE(w.ComboBox(1).Visible() && w.ComboBox(1).Enabled());
    // Keeps the two copies of the weekday list, in the form's rows and in WeekdayNames, from
    // drifting apart.
    EXPECT_EQ(w.ComboBox(1).Items(), WeekdayNames());
    EXPECT_EQ(w.ComboBox(1).ItemIndex(), -1);
    Solution s = SolveOnScreen(w);
    s.Weekday = (s.Weekday + 1) % 7;  // the right number of days, the wrong weekday
    Answer(w, s);
    Press(w.Button(3));
    EXPECT_EQ(w.Label(8).Caption(), "Неправильно");
    EXPECT_EQ(w.Label(10).Caption(), s.Edits[0]);
    // s was moved on by one day, and six more days modulo 7 bring back the right one.
    EXPECT_EQ(w.Label(14).Caption(), WeekdayNames()[(s.Weekday + 6) % 7]);
    EXPECT_FALSE(w.ComboBox(1).Enabled());
  }
}

TEST(TForm24, MissingFilesAreReportedAndTheRunStillCloses) {
  {
    // A right fifth answer after an error needs the fourth picture at the fifth check.
    ProblemSetRun<TForm24> run(3);
    TForm24& w = run.window;
    run.folder.Remove("z1/g1(4).bmp");
    run.folder.Remove("z1/ocenka4s.bmp");
    RunFiveProblems(w, [&](int problem) {
      // The first problem is left blank, so four are right; five times 20 seconds make the 100 in
      // the log.
      if (problem > 1) Answer(w, SolveOnScreen(w));
      run.clock.AdvanceSeconds(20);
    });
    // One message for each missing picture, and the round still reaches its closing caption, log
    // line and time.
    ASSERT_EQ(run.boxes.Messages().size(), 2u);
    EXPECT_NE(run.boxes.Messages()[0].find("g1(4).bmp"), std::string::npos);
    EXPECT_NE(run.boxes.Messages()[1].find("ocenka4s.bmp"), std::string::npos);
    EXPECT_EQ(w.Label(1).Caption(), "Поздоровляю!");
    EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button1"}));
    EXPECT_NE(run.Log().find(" помилок 1 час виконання 100 c  рівень 1\r\n"), std::string::npos);
    EXPECT_EQ(w.Label(6).Caption(), "Час 100 c");
  }
  {
    // No log: the line and the time are not written; a missing frame is told once.
    ProblemSetRun<TForm24> run(3);
    TForm24& w = run.window;
    run.folder.Remove("z1/stat.txt");
    run.folder.Remove("z1/g3.bmp");
    RunFiveProblems(w);
    // Only the log has been missed so far; g3.bmp isn't asked for until the timer ticks below.
    ASSERT_EQ(run.boxes.Messages().size(), 1u);
    EXPECT_EQ(run.boxes.Messages()[0], "File not found.");
    EXPECT_EQ(w.Image(2).PictureFile(), "z1\\ocenka5s.bmp");
    EXPECT_EQ(w.Label(6).Caption(), "");
    EXPECT_FALSE(run.folder.Exists("z1/stat.txt"));
    // Thirty ticks run past the missing frame. They must add one message, not one per tick, and
    // the frame before it stays in view.
    for (int tick = 0; tick < 30; ++tick) w.Timer(1).Tick();
    ASSERT_EQ(run.boxes.Messages().size(), 2u);
    EXPECT_NE(run.boxes.Messages()[1].find("g3.bmp"), std::string::npos);
    EXPECT_EQ(w.Image(1).PictureFile(), "z1\\g2.bmp");
  }
}

}  // namespace

// Stands outside the unnamed namespace and so has external linkage, while the two helpers it calls
// stay local to this translation unit.
void AnswerRightly(TForm24& window) { Answer(window, SolveOnScreen(window)); }
