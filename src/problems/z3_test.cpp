/*
 * Checks the generators by working their answers out again in exact fractions, then drives the
 * window as a pupil would. The generator tests compare the returned numbers, slots and groups,
 * once over many seeds and once with scripted draws. The window tests go by the page instead:
 * SolveOnScreen tells the problem by its opening words and returns one fraction for each answer
 * group, and Answer types these into the edits. Both need a problem already posed, since they
 * depend on what the window shows at that moment.
 */
#include "problems/z3.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "testing/problem_sets.h"
#include "testing/testing.h"

namespace {

Q Whole(int w) { return Q(w); }
Q Slot(const Set3Problem& p, char slot) { return Q(p.Slots.at(slot).N, p.Slots.at(slot).D); }
Q Mixed(const GroupAnswer& a) { return Q(a.W) + Q(a.N, a.D); }
// An expected fraction is shown as computed: proper and in lowest terms.
void ExpectLowestProper(const GroupAnswer& a) {
  // The ASSERT macros leave just this helper, not the test that called it, so the seed loop goes
  // on after a failure here. A numerator of at least 1 also rules out a whole-number answer.
  ASSERT_GE(a.N, 1);
  ASSERT_LT(a.N, a.D);
  ASSERT_EQ(std::gcd(a.N, a.D), 1) << a.N << "/" << a.D;
}

TEST(Set3Generators, ManySeedsAgainstExactFractions) {
  const PrimeTable P(15);
  // One set of flags serves all the calls below, which works because each generator clears it
  // before drawing.
  PrimeUsed used(15);
  for (std::uint32_t seed = 1; seed <= 1500; ++seed) {
    RandomScope scope(seed);
    {
      const Set3Problem p = MakeOrangeBoxesProblem(P, used);
      const Q box1 = Mixed(p.Group[0]), box2 = Mixed(p.Group[1]), box3 = Mixed(p.Group[2]);
      // Slots a, d and f go with the three whole numbers in turn: all the boxes, the first two,
      // and the first with the third. Three sums are enough to fix three boxes.
      ASSERT_EQ(Whole(p.Numbers[0]) + Slot(p, 'a'), box1 + box2 + box3);
      ASSERT_EQ(Whole(p.Numbers[1]) + Slot(p, 'd'), box1 + box2);
      ASSERT_EQ(Whole(p.Numbers[2]) + Slot(p, 'f'), box1 + box3);
      std::set<int> wholes;
      for (const GroupAnswer& box : p.Group) {
        ExpectLowestProper(box);
        ASSERT_GE(box.W, 10);
        ASSERT_LE(box.W, 19);
        wholes.insert(box.W);
      }
      ASSERT_EQ(wholes.size(), 3u);
      ASSERT_NE(p.Group[0].D, p.Group[1].D);
      for (char slot : {'a', 'd', 'f'}) ASSERT_TRUE(Slot(p, slot) < Q(1)) << slot;
    }
    {
      const Set3Problem p = MakeTrianglePerimeterProblem(P, used);
      const Q a = Whole(p.Numbers[0]) + Slot(p, 'b');
      const Q shorter = Whole(p.Numbers[1]) + Slot(p, 'c');
      const Q longer = Whole(p.Numbers[2]) + Slot(p, 'f');
      ASSERT_EQ(Mixed(p.Group[0]), a + (a - shorter) + (a + longer));
      ExpectLowestProper(p.Group[0]);
      ASSERT_NE(p.Numbers[1], p.Numbers[2]);
    }
    {
      const Set3Problem p = MakeTreasureProblem(P, used);
      const int limits[] = {6, 5, 4};
      const char slots[] = {'d', 'e', 'f'};
      Q shared;
      for (int finder = 0; finder < 3; ++finder) {
        const auto [n, d] = p.Slots.at(slots[finder]);
        // The share is the largest n/d that does not pass 1/limit, and hitting the limit exactly
        // is allowed. For d = 14 and a limit of 1/4, 3/14 fits because 12 is at most 14, while
        // 4/14 does not because 16 is more.
        ASSERT_FALSE(Q(1, limits[finder]) < Q(n, d));     // not above its limit
        ASSERT_TRUE(Q(1, limits[finder]) < Q(n + 1, d));  // and the largest so
        shared = shared + Q(n, d);
      }
      ASSERT_EQ(Mixed(p.Group[0]), Q(1) - shared);
      ExpectLowestProper(p.Group[0]);
    }
    {
      const Set3Problem p = MakePloughingProblem(P, used);
      ASSERT_GT(p.Numbers[0], p.Numbers[1]);
      const Q hour = Q(1, p.Numbers[0]) + Q(1, p.Numbers[1]);
      ASSERT_EQ(Mixed(p.Group[0]), hour);
      ASSERT_EQ(Mixed(p.Group[1]), Q(2) * hour);
      ExpectLowestProper(p.Group[0]);
      ExpectLowestProper(p.Group[1]);
    }
    {
      const Set3Problem p = MakeFencePaintingProblem(P, used);
      const Q hour = Q(1, p.Numbers[0]) + Q(1, p.Numbers[1]) + Q(1, p.Numbers[2]);
      ASSERT_EQ(Mixed(p.Group[0]), hour);
      ASSERT_EQ(Mixed(p.Group[1]), Q(3) * hour);
      ExpectLowestProper(p.Group[1]);
    }
    {
      const Set3Problem p = MakeWatermelonProblem(P, used);
      ASSERT_EQ(Mixed(p.Group[0]), Q(1) - Q(1, p.Numbers[0]) - Q(1, p.Numbers[1]));
      ExpectLowestProper(p.Group[0]);
    }
    {
      const Set3Problem p = MakeFillDrainProblem(P, used);
      ASSERT_LT(p.Numbers[0], p.Numbers[1]);
      ASSERT_EQ(Mixed(p.Group[0]), Q(1) - (Q(1, p.Numbers[0]) - Q(1, p.Numbers[1])));
      ExpectLowestProper(p.Group[0]);
    }
    {
      const Set3Problem p = MakeTwoPipesProblem(P, used);
      ASSERT_EQ(Mixed(p.Group[0]), Q(1, p.Numbers[0]) - Q(1, p.Numbers[1]));
      ExpectLowestProper(p.Group[0]);
    }
  }
}

TEST(Set3Generators, WorkedExamplesFromScriptedDraws) {
  const PrimeTable P(15);
  PrimeUsed used(15);
  {
    // Shares of 1/6 and 2/10 exactly, and 3/14: Diamantov gets 44/105.
    RandomScope scope(std::vector<int>{0, 10, 20, 30});
    const Set3Problem p = MakeTreasureProblem(P, used);
    const auto drawn = [&p](char slot) {
      return std::make_pair(p.Slots.at(slot).N, p.Slots.at(slot).D);
    };
    EXPECT_EQ(drawn('d'), std::make_pair(1, 6));
    EXPECT_EQ(drawn('e'), std::make_pair(2, 10));
    EXPECT_EQ(drawn('f'), std::make_pair(3, 14));
    // In 210ths the shares are 35, 42 and 45, which leaves 88/210, reduced to 44/105.
    EXPECT_EQ(std::make_pair(p.Group[0].N, p.Group[0].D), std::make_pair(44, 105));
  }
  {
    // Side 50 1/49, 10 11/14 more than the second, 11 1/11 less than the third: the
    // fraction parts fall short, so one whole is borrowed: 150 395/1078.
    RandomScope scope(std::vector<int>{0, 0, 1, 30, 30, 0, 0, 0, 10, 0});
    const Set3Problem p = MakeTrianglePerimeterProblem(P, used);
    EXPECT_EQ(p.Numbers, (std::vector<int>{50, 10, 11}));
    // The whole parts give 150 - 10 + 11 = 151. Over 1078 the fractions give 66 - 847 + 98 = -683,
    // so one whole is broken up: 1078 - 683 = 395, with 150 left.
    EXPECT_EQ(std::vector<int>({p.Group[0].W, p.Group[0].N, p.Group[0].D}),
              std::vector<int>({150, 395, 1078}));
  }
}

// ---- the window, driven as a pupil would ------------------------------------------------

Q Shown(TForm26& w, int numerator, int denominator) {
  return Q(std::stoi(w.Label(numerator).Caption()), std::stoi(w.Label(denominator).Caption()));
}

// The answer groups a pupil fills in, worked out from the page alone.
std::vector<Q> SolveOnScreen(TForm26& w) {
  const std::string line2 = w.Label(2).Caption(), line4 = w.Label(4).Caption();
  // A line without numbers gives an empty list, so an element may be read only after the opening
  // words have told which problem is on the page.
  const std::vector<long long> n2 = Integers(line2), n3 = Integers(w.Label(3).Caption()),
                               n4 = Integers(line4), n5 = Integers(w.Label(5).Caption());
  if (line2.starts_with("В трьох")) {
    const Q total = Q(n2[0]) + Shown(w, 7, 8), first = Q(n2[1]) + Shown(w, 9, 10),
            second = Q(n3[0]) + Shown(w, 11, 12);
    // The total less boxes 1 and 2 is box 3, and the total less boxes 1 and 3 is box 2; box 1 then
    // follows from the first sum.
    const Q box3 = total - first, box2 = total - second;
    return {first - box2, box2, box3};
  }
  if (line2.starts_with("Довжина")) {
    const Q a = Q(n2[0]) + Shown(w, 26, 27);
    return {a + (a - Q(n2[1]) - Shown(w, 28, 29)) + (a + Q(n3[0]) + Shown(w, 11, 12))};
  }
  if (line2.starts_with(" Золотов"))
    return {Q(1) - Shown(w, 9, 10) - Shown(w, 30, 31) - Shown(w, 11, 12)};
  if (line4.starts_with("Івасик")) {
    const Q hour = Q(1, n4[0]) + Q(1, n4[1]);
    return {hour, Q(2) * hour};
  }
  if (line4.starts_with("Один")) {
    const Q hour = Q(1, n4[0]) + Q(1, n4[1]) + Q(1, n4[2]);
    return {hour, Q(3) * hour};
  }
  if (line4.starts_with("Михайлик")) return {Q(1) - Q(1, n4[0]) - Q(1, n4[1])};
  if (line4.starts_with("Басейн")) return {Q(1) - Q(1, n4[0]) + Q(1, n4[1])};
  return {Q(1, n4[0]) - Q(1, n5.back())};
}

// Group g owns edits 3g + 1 to 3g + 3 for whole part, numerator and denominator, so the third
// group uses 7, 8 and 9. A value of 25/2 is typed as 12, 1 and 2. Where the whole-part edit is
// hidden nothing is typed for it, so the value has to be below 1 there.
void Answer(TForm26& w, const std::vector<Q>& groups) {
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const int first = 3 * static_cast<int>(g) + 1;
    const Q q = groups[g];
    if (w.Edit(first).Visible()) Type(w.Edit(first), std::to_string(q.n / q.d));
    Type(w.Edit(first + 1), std::to_string(q.n % q.d));
    Type(w.Edit(first + 2), std::to_string(q.d));
  }
}

TEST(TForm26, TheOrangeBoxesShowEveryFieldAndTheirCorrections) {
  ProblemSetRun<TForm26> run(SeedPosing<TForm26>({1}));
  TForm26& w = run.window;
  Press(w.Button(2));
  EXPECT_EQ(std::vector<std::string>(
                {w.Label(23).Caption(), w.Label(24).Caption(), w.Label(25).Caption()}),
            std::vector<std::string>({"перший", "другий", "третій"}));
  for (int image : {1, 2, 3, 5, 6, 7}) EXPECT_TRUE(w.Image(image).HasPicture()) << image;
  for (int image : {8, 9, 10}) EXPECT_FALSE(w.Image(image).Visible()) << image;
  const std::vector<Q> boxes = SolveOnScreen(w);
  Answer(w, boxes);
  // The value is still right, but the verdict below must be wrong: answers are compared as text,
  // blanks included.
  Type(w.Edit(9), w.Edit(9).Text() + " ");  // a trailing blank
  Press(w.Button(3));
  EXPECT_EQ(w.Label(13).Caption(), "Неправильно");
  for (int g = 0; g < 3; ++g) {
    EXPECT_EQ(w.Label(14 + 3 * g).Caption(), std::to_string(boxes[g].n / boxes[g].d));
    EXPECT_EQ(w.Label(15 + 3 * g).Caption(), std::to_string(boxes[g].n % boxes[g].d));
    EXPECT_EQ(w.Label(16 + 3 * g).Caption(), std::to_string(boxes[g].d));
  }
}

TEST(TForm26, MissingBarsEndOnlyTheBarLoading) {
  ProblemSetRun<TForm26> run(SeedPosing<TForm26>({3}));
  TForm26& w = run.window;
  run.folder.Remove("kr/chdr2.bmp");
  run.folder.Remove("kr/chdr4.bmp");
  Press(w.Button(2));
  // Two files are gone but one box appears, naming the first: loading stops at that failure, while
  // the lines and fractions are still written.
  ASSERT_EQ(run.boxes.Messages().size(), 1u);
  EXPECT_NE(run.boxes.Messages()[0].find("chdr2.bmp"), std::string::npos);
  EXPECT_EQ(w.Label(4).Caption(), "отримав Діамантов?");
  EXPECT_NE(w.Label(30).Caption(), "");
  EXPECT_FALSE(w.Edit(1).Visible());
  EXPECT_TRUE(w.Edit(2).Visible() && w.Edit(3).Visible());
  Answer(w, SolveOnScreen(w));
  Press(w.Button(3));
  EXPECT_EQ(w.Label(13).Caption(), "Правильно");
}

// The time takes the place of the second group's caption in a larger type: it must stay
// clear of the corrections a wrong last problem shows beside that group.
TEST(TForm26, TheTimeStaysClearOfTheLastCorrections) {
  int checked = 0;
  for (std::uint32_t seed = 1; checked < 3; ++seed) {
    ProblemSetRun<TForm26> run(seed);
    TForm26& w = run.window;
    // Nothing is typed, so the last problem is judged wrong and shows its corrections. Five steps
    // of 125 seconds make 625, which takes the time past ten minutes.
    RunFiveProblems(w, [&](int) { run.clock.AdvanceSeconds(125); });
    if (w.Label(18).Caption().empty()) continue;  // the last problem had no second group
    ++checked;
    const TLabel& time = w.Label(24);
    for (int shown : {13, 17, 18, 19, 25}) {
      const TLabel& other = w.Label(shown);
      const bool apart = time.Left() + time.Width() <= other.Left() ||
                         other.Left() + other.Width() <= time.Left() ||
                         time.Top() + time.Height() <= other.Top() ||
                         other.Top() + other.Height() <= time.Top();
      EXPECT_TRUE(apart) << "seed " << seed << ": " << time.Caption() << " over Label" << shown;
    }
  }
}

}  // namespace

// Outside the unnamed namespace, so code in other source files can link to it. It types the
// answers but does not submit them.
void AnswerRightly(TForm26& window) { Answer(window, SolveOnScreen(window)); }
