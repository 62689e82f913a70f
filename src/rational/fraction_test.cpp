/*
 * Checks the drawn sums against a second exact arithmetic and then drives the window through its
 * buttons and labels. The generator tests run MakeSignedMixedSum under seeded or scripted draws
 * and compare its Expected texts with values computed in Q. The window tests press the start
 * button with and without the bar picture in the fixture folder. RightAnswer and TypeAnswer solve
 * a problem from the captions alone and fill in the boxes.
 */
#include "rational/fraction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "testing/lessons.h"
#include "testing/testing.h"

namespace {

// The fraction goes in as drawn, for instance 4/6, and reducing it is left to Q.
Q Term(const SignedMixedSum& s, int t) {
  return Q(s.TermWhole[t]) + Q(s.TermNumerator[t], s.TermDenominator[t]);
}

MixedBoxes Expected(const SignedMixedSum& s) {
  return {s.Expected.Whole, s.Expected.Numerator, s.Expected.Denominator};
}

// Covers the ranges, the sign rule and the answer over 20000 seeds, and counts the kinds of result
// so that none of them goes untested.
TEST(SignedMixedSum, ManySeedsAgainstExactArithmetic) {
  int negativeAboveMinusOne = 0, negativeBelow = 0, positiveBelowOne = 0, whole = 0;
  int pairs[3] = {0, 0, 0};  // (+,-), (-,+), (-,-)
  for (std::uint32_t seed = 1; seed <= 20000; ++seed) {
    RandomScope random(seed);
    const SignedMixedSum s = MakeSignedMixedSum();
    // Denominators: one common factor times 2, 3 and 5 in some order.
    std::vector<int> d(s.TermDenominator, s.TermDenominator + 3);
    // The smallest denominator is always the common factor times 2, so 14 gives 7.
    const int common = *std::min_element(d.begin(), d.end()) / 2;
    ASSERT_TRUE(common == 2 || common == 3 || common == 5 || common == 7) << d[0];
    std::sort(d.begin(), d.end());
    ASSERT_EQ(d, (std::vector<int>{2 * common, 3 * common, 5 * common}));
    for (int t = 0; t < 3; ++t) {
      ASSERT_GE(s.TermNumerator[t], 1);
      ASSERT_LE(s.TermNumerator[t], s.TermDenominator[t] - 2);
      ASSERT_GE(s.TermWhole[t], 1);
      ASSERT_LE(s.TermWhole[t], 9);
    }
    ASSERT_FALSE(s.FirstSign == "+" && s.SecondSign == "+");
    pairs[s.FirstSign == "+" ? 0 : s.SecondSign == "+" ? 1 : 2]++;
    // Recomputed from the drawn terms without ExactFraction, so a slip in the generator's own
    // arithmetic cannot hide itself.
    Q value = Term(s, 0);
    value = s.FirstSign == "+" ? value + Term(s, 1) : value - Term(s, 1);
    value = s.SecondSign == "+" ? value + Term(s, 2) : value - Term(s, 2);
    ASSERT_EQ(Expected(s), MixedBoxesOf(value)) << value.Text();
    negativeAboveMinusOne += value.n < 0 && -value.n < value.d;
    // Below -1 with a fraction left over: -187/60 counts, while -3 has denominator 1 and falls
    // under whole.
    negativeBelow += value.n < 0 && -value.n > value.d && value.d > 1;
    positiveBelowOne += value.n > 0 && value.n < value.d;
    whole += value.d == 1;
  }
  // Each way a sum can be written comes up.
  EXPECT_GT(negativeAboveMinusOne, 0);
  EXPECT_GT(negativeBelow, 0);
  EXPECT_GT(positiveBelowOne, 0);
  EXPECT_GT(whole, 0);
  EXPECT_NEAR(pairs[0] / 20000.0, 0.49, 0.015);
  // A first minus followed by a second plus: 0.51 * 0.49 = 0.2499, given that a chance draw
  // succeeds about 49 times in 100.
  EXPECT_NEAR(pairs[1] / 20000.0, 0.2499, 0.015);
}

TEST(SignedMixedSum, ANegativeSumIsInLowestTerms) {
  // 1 1/4 + (-2 4/6) + (-1 7/10) = -3 7/60: common factor 2; the factors 2, 3, 5; the
  // numerators 1, 4, 7; the whole parts 1, 2, 1; both signs minus.
  RandomScope random(std::vector<int>{0, 0, 10, 20, 0, 3, 6, 0, 10, 0, 0, 0});
  // The script is consumed in drawing order: one common factor, three factors, three numerators,
  // three whole parts, two chances. Moving or adding a draw in the generator shifts every later
  // value. The sum is 75/60 - 160/60 - 102/60 = -187/60.
  const SignedMixedSum s = MakeSignedMixedSum();
  EXPECT_EQ(s.FirstSign, "-");
  EXPECT_EQ(s.SecondSign, "-");
  EXPECT_EQ(Expected(s), (MixedBoxes{"-3", "7", "60"}));
}

// ---- the window, driven as a pupil would ------------------------------------------------

using Trainer = WindowFixture<TForm35>;

WindowSetup LessonSetup(std::uint32_t seed = 1) {
  return WindowSetup{.Seed = seed, .Moment = TestMoment(9, 5, 7), .Logs = {"vch/stat.txt"}};
}

void LayBars(const FixtureFolder& folder) { folder.Write("vch/chdr2.bmp", FixtureBitmap()); }

TEST(TForm35, TheTaskLineHasItsThreeShapes) {
  std::set<std::string> shapes;
  // Stops as soon as all three shapes have been seen; the bound on seeds keeps a missing shape
  // from looping forever.
  for (std::uint32_t seed = 1; shapes.size() < 3 && seed < 100; ++seed) {
    Trainer t(LessonSetup(seed));
    LayBars(t.folder);
    Press(t.window.Button(2));
    std::string shape = t.window.Label(5).Caption() + "|" + t.window.Label(8).Caption();
    // Whole parts run from 1 to 9, so each becomes exactly one W.
    shape = std::regex_replace(shape, std::regex("[0-9]"), "W");
    shapes.insert(shape);
  }
  EXPECT_EQ(shapes, (std::set<std::string>{
                        "+W|+(-W          )=", "+(-W|)+W          =", "+(-W|)+(-W          )="}));
}

TEST(TForm35, AMissingBarStopsTheStartAndAnotherPressTriesAgain) {
  Trainer t(LessonSetup(2));
  TForm35& w = t.window;
  Press(w.Button(2));
  ASSERT_EQ(t.boxes.Messages().size(), 1u);
  EXPECT_NE(t.boxes.Messages()[0].find("vch/chdr2.bmp"), std::string::npos);
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button2", "Button1"}));
  EXPECT_EQ(w.Label(2).Caption(), "");
  t.clock.AdvanceSeconds(30);
  LayBars(t.folder);
  Press(w.Button(2));
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button3", "Button1"}));
  EXPECT_NE(w.Label(2).Caption(), "");
  // The clock began at 9:05:07 and moved on 30 seconds, so the line holds the time of the second
  // press, not of the failed one.
  EXPECT_EQ(w.Trainer().Clock().Timing().PendingResultLine,
            "дата 14.12.2026 час початку 9:05:37 помилок ");
}

}  // namespace

// The task as the page shows it, worked out from its labels alone.
AnswerTexts RightAnswer(TForm35& w) {
  // The whole part comes as a value, but n and d are label numbers whose captions are read here.
  auto mixed = [&](int whole, int n, int d) {
    return Q(std::stoll(w.Label(n).Caption()), std::stoll(w.Label(d).Caption())) + Q(whole);
  };
  const std::string second = w.Label(5).Caption(), third = w.Label(8).Caption();
  // Bare magnitudes are needed here, because the signs are read from the captions below.
  const long long w2 = Integers(second).at(0), w3 = Integers(third).at(0);
  Q value = mixed(std::stoi(w.Label(2).Caption()), 3, 4);
  const Q b = mixed(w2, 6, 7), c = mixed(w3, 9, 10);
  value = second.rfind("+(-", 0) == 0 ? value - b : value + b;
  // Searched anywhere in the caption, since a closing bracket may come before the sign, as in
  // ")+(-".
  value = third.find("+(-") != std::string::npos ? value - c : value + c;
  const MixedBoxes boxes = MixedBoxesOf(value);
  return {boxes.Whole, boxes.Numerator, boxes.Denominator};
}

// Boxes count from 1 and texts from 0; at() throws if fewer than three texts are given.
void TypeAnswer(TForm35& w, const AnswerTexts& texts) {
  for (int e = 1; e <= 3; ++e) Type(w.Edit(e), texts.at(e - 1));
}
