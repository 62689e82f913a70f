/*
 * Checks the task generators and the window's choice of operation and lesson. One test draws tasks
 * from many seeds and recomputes each result with the separate exact type Q; another feeds
 * scripted random outcomes and compares the shown numbers and the expected box texts. The last
 * opens windows and presses the operation buttons. RightAnswer and TypeAnswer act as the pupil:
 * one solves the task from the captions, the other fills the three boxes.
 */
#include "lessons/add.h"

#include <gtest/gtest.h>

#include <numeric>
#include <tuple>

#include "testing/lessons.h"
#include "testing/testing.h"

namespace {

Q Shown(int W, int N, int D) { return Q(W) + Q(N, D); }

// Works from the operands as shown, whole parts included, so it also catches a split for display
// that changes an operand's value.
Q Exact(int O, const ArithmeticTask& t) {
  const Q a = Shown(t.W1, t.N1, t.D1), b = Shown(t.W2, t.N2, t.D2);
  switch (O) {
    case 1:
      return a + b;
    case 2:
      return a - b;
    case 3:
      return a * b;
    default:
      return a / b;
  }
}

TEST(ArithmeticTask, ManySeedsAgainstExactFractions) {
  // Lessons per operation, in the order "+", "-", "x", ":"; going past a count would call an empty
  // entry of the generator table.
  const int lessons[] = {4, 5, 4, 4};
  PrimeTable primes(15);
  // One set of flags serves every task, so a generator that failed to clear it would be disturbed
  // by the one before.
  PrimeUsed used(15);
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    // The scope covers all the lessons of a seed, so a failing task depends on the draws of the
    // lessons before it.
    RandomScope scope(seed);
    for (int O = 1; O <= 4; ++O)
      for (int L = 1; L <= lessons[O - 1]; ++L) {
        const ArithmeticTask t = MakeArithmeticTask(O, L, primes, used);
        const std::string where = "operation " + std::to_string(O) + " lesson " +
                                  std::to_string(L) + " seed " + std::to_string(seed);
        // The result is the exact value of the task as shown, reduced and proper.
        ASSERT_GE(t.N, 0) << where;
        ASSERT_LT(t.N, t.D) << where;
        // A whole result has N = 0, and gcd(0, D) is D, so lowest terms are asked only of a real
        // fraction.
        if (t.N > 0) {
          ASSERT_EQ(std::gcd(t.N, t.D), 1) << where;
        }
        // The sign applies to the whole part and the fraction together: -2 1/6 is -(2 + 1/6), not
        // -2 + 1/6.
        const Q result = Q(t.Negative ? -1 : 1) * (Q(t.W) + Q(t.N, t.D));
        ASSERT_EQ(result, Exact(O, t)) << where << ": " << Exact(O, t).Text();
        ASSERT_EQ(t.SignText, t.Negative && t.W == 0 ? "-" : "") << where;
        if (t.Negative) {
          ASSERT_TRUE(O == 2 && L == 5) << where;
        }
        if (O <= 2) {
          // Proper fractions whose denominators share a part, their last primes apart.
          ASSERT_LE(t.N1, t.D1 - 3) << where;
          ASSERT_LE(t.N2, t.D2 - 3) << where;
          const int common = std::gcd(t.D1, t.D2);
          ASSERT_GT(common, 1) << where;
          ASSERT_NE(t.D1, t.D2) << where;
          // Once the common part is divided out, a single prime must remain in each denominator:
          // 15 and 21 leave 5 and 7.
          ASSERT_EQ(PrimeFactors(t.D1 / common).size(), 1u) << where;
          ASSERT_EQ(PrimeFactors(t.D2 / common).size(), 1u) << where;
        }
        if (O == 1 && L <= 3) {
          ASSERT_LE(t.W, 1) << where;
        }
        // Lesson 4 is left out because its whole parts, at least 5 and at most 4, already keep the
        // difference above 0.
        if (O == 2 && L != 4) {
          ASSERT_FALSE(result == Q(0)) << where;
        }
        if (O == 2 && L <= 3) {
          ASSERT_TRUE(t.W == 0 && !t.Negative) << where;
        }
        if (O == 2 && L == 4) {
          ASSERT_TRUE(t.W1 >= 5 && t.W2 <= 4) << where;
        }
        if (O == 3 && L <= 3) {
          ASSERT_TRUE(t.W == 0 && t.N > 0) << where;
        }
        if (O == 4 || (O == 3 && L == 4)) {
          ASSERT_GT(t.N, 0) << where << ": never whole";
        }
        if (O >= 3 && L == 4) {
          // Improper operands shown by the strict split: 1 <= numerator <= denominator.
          ASSERT_TRUE(t.W1 >= 1 || t.W2 >= 1) << where;
          // An operand with W = 0 may be an ordinary proper fraction, so the bounds are asked only
          // where a whole part was split off. N = D is allowed, as in 12 and 3/3.
          for (auto [W, N, D] : {std::tuple{t.W1, t.N1, t.D1}, std::tuple{t.W2, t.N2, t.D2}})
            if (W > 0) {
              ASSERT_TRUE(N >= 1 && N <= D) << where;
            }
        }
      }
  }
}

// Each outcome is the raw value of one random draw, taken in the generator's order. In the first
// case 10, 20 and 30 pick the primes 3, 5 and 7, and 3 and 9 give the numerators 4 and 10, so the
// sum is 78/105 = 26/35.
TEST(ArithmeticTask, WorkedExamplesWithScriptedOutcomes) {
  struct Case {
    int O, L;
    std::vector<int> outcomes;
    std::vector<int> shown;  // W1, N1, D1, W2, N2, D2
    // Texts of the whole, numerator and denominator boxes; a missing part is empty, and a negative
    // result below 1 in size has "-" alone as its whole part.
    MixedBoxes expected;
  };
  const Case cases[] = {
      // p = 3; 5 and 7; 4/15 + 10/21
      {1, 1, {10, 20, 30, 3, 9}, {0, 4, 15, 0, 10, 21}, {"", "26", "35"}},
      // b = 4; 2 and 3; numerators 2 and 9; whole parts 3 and 2
      {1, 4, {0, 0, 0, 10, 1, 8, 2, 1}, {3, 2, 8, 2, 9, 12}, {"6", "", ""}},
      // b = 4; 3 and 2; borrowing leaves the minuend's 5 on the page
      {2, 4, {0, 0, 10, 0, 1, 3, 0, 3}, {5, 2, 12, 4, 4, 8}, {"", "2", "3"}},
      // 5/20 - 3/12 is 0 and is drawn again, flags cleared: then 1/8 - 1/20
      {2, 2, {0, 0, 20, 10, 4, 2, 0, 0, 0, 20, 0, 0}, {0, 1, 8, 0, 1, 20}, {"", "3", "40"}},
      // the signed differences of lesson 5
      {2, 5, {0, 0, 10, 0, 3, 3, 1, 3}, {2, 4, 12, 4, 4, 8}, {"-2", "1", "6"}},
      {2, 5, {0, 0, 10, 0, 3, 3, 2, 2}, {3, 4, 12, 3, 4, 8}, {"-", "1", "6"}},
      {2, 5, {0, 0, 0, 10, 3, 3, 2, 2}, {3, 4, 8, 3, 4, 12}, {"", "1", "6"}},
      {2, 5, {0, 10, 20, 30, 19, 6, 1, 3}, {2, 20, 30, 4, 7, 42}, {"-1", "1", "2"}},
      {2, 5, {0, 0, 20, 10, 4, 2, 5, 1}, {6, 5, 20, 2, 3, 12}, {"4", "", ""}},
      {2, 5, {0, 0, 20, 10, 4, 2, 2, 4}, {3, 5, 20, 5, 3, 12}, {"-2", "", ""}},
      // chance yes; s = 3: 11/15 x 39/3, the whole number shown as 12 and 3/3
      {3, 4, {51, 10, 20, 10, 0, 10}, {0, 11, 15, 12, 3, 3}, {"9", "8", "15"}},
  };
  PrimeTable primes(15);
  PrimeUsed used(15);
  for (const Case& c : cases) {
    auto source = std::make_unique<ScriptedRandom>(c.outcomes);
    // Kept because the scope takes over the pointer; it stays usable until the scope ends with
    // this round of the loop.
    ScriptedRandom* script = source.get();
    RandomScope scope(std::move(source));
    const ArithmeticTask t = MakeArithmeticTask(c.O, c.L, primes, used);
    EXPECT_EQ((std::vector<int>{t.W1, t.N1, t.D1, t.W2, t.N2, t.D2}), c.shown) << c.O << "/" << c.L;
    const MixedTexts texts = MixedNumberAnswer(t.Negative, static_cast<int>(t.W),
                                               static_cast<int>(t.N), static_cast<int>(t.D));
    EXPECT_EQ((MixedBoxes{texts.Whole, texts.Numerator, texts.Denominator}), c.expected)
        << c.O << "/" << c.L << " " << c.expected.Whole << " " << c.expected.Numerator;
    // Leftover outcomes would mean that the generator drew fewer numbers than the case describes,
    // for instance by skipping a redraw.
    EXPECT_EQ(script->Left(), 0u) << c.O << "/" << c.L;
  }
  EXPECT_EQ(ArithmeticSignLine(3, 4, 12), "x 12             =");
  EXPECT_EQ(ArithmeticSignLine(1, 5, 0), "+              =");
  EXPECT_EQ(ArithmeticSignLine(4, 2, 0), ":               =");
  EXPECT_EQ(ArithmeticSeries(2, 2), "06");
  EXPECT_EQ(ArithmeticSeries(4, 4), "17");
  EXPECT_EQ(OperationWord(1), " додавання ");
  EXPECT_EQ(OperationWord(4), " ділення ");
}

// ---- the window, driven as a pupil would ------------------------------------------------

}  // namespace

// The right answer worked out from the page alone.
AnswerTexts RightAnswer(TForm22& w) {
  // The line starts with the sign and may hold the second whole part: "x 12" gives 'x' and 12.
  // Without a number there, the second operand is its fraction alone.
  const std::string signLine = w.Label(6).Caption();
  const std::vector<long long> second = Integers(signLine);
  const Q a = MixedValue(w.Label(3).Caption(), std::stoll(w.Label(4).Caption()),
                         std::stoll(w.Label(5).Caption()));
  const Q b = Q(second.empty() ? 0 : second[0]) +
              Q(std::stoll(w.Label(7).Caption()), std::stoll(w.Label(8).Caption()));
  MixedBoxes boxes;
  switch (signLine[0]) {
    case '+':
      boxes = MixedBoxesOf(a + b);
      break;
    case '-':
      boxes = MixedBoxesOf(a - b);
      break;
    case 'x':
      boxes = MixedBoxesOf(a * b);
      break;
    default:
      boxes = MixedBoxesOf(a / b);
  }
  return {boxes.Whole, boxes.Numerator, boxes.Denominator};
}

void TypeAnswer(TForm22& w, const AnswerTexts& texts) {
  Type(w.Edit(1), texts.at(0));
  Type(w.Edit(2), texts.at(1));
  Type(w.Edit(3), texts.at(2));
}

namespace {

using Lesson = WindowFixture<TForm22>;

// A choice hides the sign buttons, so the second operation needs a fresh window. "x" must offer
// four lessons and "-" five.
TEST(TForm22, OperationsOfferTheirLessons) {
  Lesson times;
  TForm22& w = times.window;
  EXPECT_EQ(VisibleButtons(w),
            (std::vector<std::string>{"Button1", "Button2", "Button3", "Button4", "Button5"}));
  EXPECT_EQ(w.Button(4).Caption(), "x");
  for (int l = 1; l <= 14; ++l) EXPECT_EQ(w.Label(l).Caption(), "") << l;
  Press(w.Button(4));
  EXPECT_EQ(VisibleButtons(w),
            (std::vector<std::string>{"Button1", "Button6", "Button7", "Button8", "Button9"}));
  EXPECT_EQ(w.Button(9).Caption(), "Урок 4");
  Lesson minus;
  Press(minus.window.Button(3));
  EXPECT_EQ(VisibleButtons(minus.window),
            (std::vector<std::string>{"Button1", "Button6", "Button7", "Button8", "Button9",
                                      "Button10"}));
}

}  // namespace
