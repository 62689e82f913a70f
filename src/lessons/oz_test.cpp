/*
 * Checks the generator of fraction tasks by itself, then the trainer window that poses them. The
 * generator runs over many seeds against properties worked out with lcm and gcd, and over scripted
 * random outcomes whose tasks are known exactly. For the window, RightAnswer reads the fractions
 * off the labels, TypeAnswer fills the boxes, and the test presses check and continue in turn.
 * Error counts carry over between tasks, so later expectations rest on the earlier presses.
 */
#include "lessons/oz.h"

#include <gtest/gtest.h>

#include <numeric>

#include "testing/lessons.h"
#include "testing/testing.h"

namespace {

TEST(CommonDenominatorTask, ManySeedsAgainstTheLeastCommonDenominatorAndLowestTerms) {
  PrimeTable primes(15);
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    RandomScope scope(seed);
    for (int kind = 1; kind <= 5; ++kind) {
      PrimeUsed used(15);
      const CommonDenominatorTask t = DrawCommonDenominatorTask(kind, primes, used);
      const std::string where = "kind " + std::to_string(kind) + " seed " + std::to_string(seed);
      ASSERT_GE(t.N1, 1) << where;
      if (kind <= 2) {
        ASSERT_EQ(t.Expected.size(), 4u) << where;
        const long long L = std::lcm(t.D1, t.D2);
        ASSERT_EQ(t.Expected[1], L) << where;
        ASSERT_EQ(t.Expected[3], L) << where;
        // Since the denominator is already known to be L, equal value pins the numerator down: 1/4
        // over 12 can only be 3/12.
        ASSERT_EQ(Q(t.Expected[0], L), Q(t.N1, t.D1)) << where;
        ASSERT_EQ(Q(t.Expected[2], L), Q(t.N2, t.D2)) << where;
        ASSERT_LE(t.N1, t.D1 - 3) << where;
        ASSERT_LE(t.N2, t.D2 - 3) << where;
        ASSERT_LE(std::max(t.D1, t.D2), kind == 1 ? 121 : 1331) << where;
        // The bounds are the largest denominators times one more prime: 121 * 7 = 847 and 1331 * 7
        // = 9317.
        ASSERT_LE(L, kind == 1 ? 847 : 9317) << where;
      } else {
        ASSERT_EQ(t.Expected.size(), 2u) << where;
        // The given fraction is not in lowest terms; the expected one is, and equals it.
        ASSERT_GT(std::gcd(t.N1, t.D1), 1) << where;
        ASSERT_EQ(std::gcd(t.Expected[0], t.Expected[1]), 1) << where;
        ASSERT_EQ(Q(t.Expected[0], t.Expected[1]), Q(t.N1, t.D1)) << where;
        if (kind == 3) {
          ASSERT_EQ(t.Expected[0], 1) << where;
        }
        ASSERT_LE(t.D1, 11011) << where;
      }
    }
  }
}

// Outcomes 0, 10, 20 and 30 pick the primes 2, 3, 5 and 7, and a numerator is its outcome plus
// one. In the first case 2 * 2 and 2 * 3 give the denominators 4 and 6, outcomes 0 and 2 give the
// numerators 1 and 3, and over 12 these become 3 and 6.
TEST(CommonDenominatorTask, ScriptedDraws) {
  struct Case {
    int kind;
    std::vector<int> outcomes;
    std::vector<int> given, expected;
  } cases[] = {
      // P1 = P2 = 2, P3 = 3: the first numerator can only be 1 (Random(1))
      {1, {0, 0, 10, 0, 2}, {1, 4, 3, 6}, {3, 12, 6, 12}},
      // P3 first draws 2 again (flagged), then 5
      {1, {10, 0, 0, 20, 1, 4}, {2, 6, 5, 15}, {10, 30, 10, 30}},
      // b = 2 * 3, P3 = 5, P4 = 7
      {2, {0, 10, 20, 30, 6, 36}, {7, 30, 37, 42}, {49, 210, 185, 210}},
      {3, {20, 40}, {5, 55}, {1, 11}},
      // a = 3, b = 11, c = 7
      {4, {10, 10, 30}, {21, 77}, {3, 11}},
      // a = 2; c draws 2 (flagged), then 3; b = 13, d = 5, e = 11
      {5, {0, 20, 0, 10, 20, 40}, {110, 2145}, {2, 39}},
  };
  PrimeTable primes(15);
  for (const Case& c : cases) {
    auto source = std::make_unique<ScriptedRandom>(c.outcomes);
    // The scope takes ownership of the source, so a plain pointer is kept for the final count; it
    // must not be used after this pass of the loop.
    ScriptedRandom* script = source.get();
    RandomScope scope(std::move(source));
    PrimeUsed used(15);
    const CommonDenominatorTask t = DrawCommonDenominatorTask(c.kind, primes, used);
    std::vector<int> given = {t.N1, t.D1};
    if (c.kind <= 2) given.insert(given.end(), {t.N2, t.D2});
    EXPECT_EQ(given, c.given) << c.kind;
    EXPECT_EQ(t.Expected, c.expected) << c.kind;
    EXPECT_EQ(script->Left(), 0u) << c.kind;
  }
}

// ---- the window, driven as a pupil would ------------------------------------------------

}  // namespace

// The boxes' right texts worked out from the page alone.
AnswerTexts RightAnswer(TForm21& w) {
  const long long n1 = std::stoll(w.Label(2).Caption()), d1 = std::stoll(w.Label(3).Caption());
  // An empty fourth label marks a task with a single fraction, which has two boxes instead of
  // four.
  if (w.Label(4).Caption().empty()) {
    const Q reduced(n1, d1);
    return {std::to_string(reduced.n), std::to_string(reduced.d)};
  }
  const long long n2 = std::stoll(w.Label(4).Caption()), d2 = std::stoll(w.Label(5).Caption());
  const long long L = std::lcm(d1, d2);
  return {std::to_string(n1 * (L / d1)), std::to_string(L), std::to_string(n2 * (L / d2)),
          std::to_string(L)};
}

void TypeAnswer(TForm21& w, const AnswerTexts& texts) {
  for (std::size_t box = 0; box < texts.size(); ++box)
    Type(w.Edit(static_cast<int>(box) + 1), texts[box]);
}

namespace {

using Lesson = WindowFixture<TForm21>;

TEST(TForm21, EachWrongBoxCountsAndIsMarkedAlone) {
  Lesson lesson({.Seed = 8, .LayAssets = true});
  TForm21& w = lesson.window;
  Press(w.Button(2));
  Press(w.Button(4));
  EXPECT_EQ(w.Label(1).Caption(), "Зведіть дроби до спільного знаменника");
  EXPECT_EQ(w.Label(6).Caption(), "=");
  EXPECT_EQ(w.Label(7).Caption(), "=");
  // The first task right, the second with one wrong box.
  TypeAnswer(w, RightAnswer(w));
  Press(w.Button(7));
  Press(w.Button(8));
  std::vector<std::string> right = RightAnswer(w), typed = right;
  // The leading space alone makes the box wrong; the number in it is still right.
  typed[2] = " " + right[2];
  TypeAnswer(w, typed);
  Press(w.Button(7));
  EXPECT_EQ(w.Trainer().Errors(), 1);
  EXPECT_EQ(w.Trainer().Right(), 1);
  EXPECT_EQ(w.Label(8).Caption(), "Неправильно");
  EXPECT_EQ(w.Edit(3).Color(), clRed);
  EXPECT_EQ(RedCount(w, ControlKind::Edit, 1, 4), 1);
  // Labels 9 to 12 belong to boxes 1 to 4, so a right text appears under the wrong box alone.
  EXPECT_EQ(w.Label(11).Caption(), right[2]);
  for (int l : {9, 10, 12}) EXPECT_EQ(w.Label(l).Caption(), "") << l;
  EXPECT_EQ(w.Image(3).PictureFile(), "OZ\\01(9).bmp");  // no progress step
  EXPECT_FALSE(w.Edit(3).Enabled());
  Press(w.Button(8));
  EXPECT_EQ(w.Edit(3).Color(), clWhite);
  EXPECT_TRUE(w.Edit(3).Enabled());
  EXPECT_EQ(w.Label(11).Caption(), "");
  EXPECT_EQ(w.Edit(3).Text(), "");
  // Over the product of the denominators every box is wrong.
  const long long n1 = std::stoll(w.Label(2).Caption()), d1 = std::stoll(w.Label(3).Caption());
  const long long n2 = std::stoll(w.Label(4).Caption()), d2 = std::stoll(w.Label(5).Caption());
  const std::string product = std::to_string(d1 * d2);
  // The denominators share a factor, so their product exceeds the least common one: 1/4 and 3/6
  // would give 6/24 and 12/24 where 3/12 and 6/12 are expected.
  TypeAnswer(w, {std::to_string(n1 * d2), product, std::to_string(n2 * d1), product});
  Press(w.Button(7));
  // One error from the second task plus four from this one.
  EXPECT_EQ(w.Trainer().Errors(), 5);
  EXPECT_EQ(RedCount(w, ControlKind::Edit, 1, 4), 4);
}

}  // namespace
