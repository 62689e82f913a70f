#include "lessons/dd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "platform/paths.h"
#include "testing/lessons.h"
#include "testing/testing.h"

namespace {

Q ValueOf(const ThreeFractions& e) {
  const Q a(e.N1, e.D1), b(e.N2, e.D2), c(e.N3, e.D3);
  const Q ab = e.Sign1 == "+" ? a + b : a - b;
  return e.Sign2 == "+" ? ab + c : ab - c;
}

Q Expected(const ExpressionTask& t) { return Q(t.W) + Q(t.n, t.d); }

bool IsPrime(long long n) { return n >= 2 && PrimeFactors(n).size() == 1; }

TEST(ExpressionTask, ManySeedsAgainstExactFractions) {
  PrimeTable primes(15);
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    RandomScope scope(seed);
    for (int kind = 1; kind <= 4; ++kind) {
      PrimeUsed used(15);
      const ExpressionTask t = MakeExpressionTask(kind, primes, used);
      const ThreeFractions& e = t.Fractions;
      const std::string where = "kind " + std::to_string(kind) + " seed " + std::to_string(seed);
      ASSERT_TRUE(t.n >= 0 && t.n < t.d) << where;
      if (t.n > 0) {
        ASSERT_EQ(std::gcd(t.n, t.d), 1) << where;
      }
      ASSERT_LE(e.N2, e.D2 - 3) << where;
      ASSERT_LE(e.N3, e.D3 - 3) << where;
      ASSERT_TRUE(e.N1 >= 1 && e.N1 < e.D1) << where;
      if (kind == 4) {
        // a, b and c are three different primes 11..29 in tenths; Di = Pi * qi.
        const std::vector<long long> digits = Integers(t.A + " " + t.B + " " + t.C);
        ASSERT_EQ(digits.size(), 6u) << where;
        std::vector<long long> P;
        for (int i = 0; i < 3; ++i) P.push_back(digits[2 * i] * 10 + digits[2 * i + 1]);
        const int D[] = {e.D1, e.D2, e.D3}, N[] = {e.N1, e.N2, e.N3};
        Q sum;
        for (int i = 0; i < 3; ++i) {
          ASSERT_TRUE(IsPrime(P[i]) && P[i] >= 11 && P[i] <= 29) << where;
          ASSERT_EQ(D[i] % P[i], 0) << where;
          ASSERT_LE(D[i] / P[i], 7) << where;
          ASSERT_TRUE(IsPrime(D[i] / P[i])) << where;
          sum = sum + Q(N[i], D[i]) * Q(P[i], 10);
        }
        ASSERT_TRUE(P[0] != P[1] && P[1] != P[2] && P[0] != P[2]) << where;
        ASSERT_EQ(Expected(t), sum) << where;
        continue;
      }
      // A common factor f of 2..7 and three different primes of 2..11.
      bool shared = false;
      for (int f : {2, 3, 5, 7}) {
        if (e.D1 % f || e.D2 % f || e.D3 % f) continue;
        const int q[] = {e.D1 / f, e.D2 / f, e.D3 / f};
        if (std::all_of(q, q + 3, [](int p) { return IsPrime(p) && p <= 11; }) && q[0] != q[1] &&
            q[1] != q[2] && q[0] != q[2])
          shared = true;
      }
      ASSERT_TRUE(shared) << where << ": " << e.D1 << " " << e.D2 << " " << e.D3;
      ASSERT_TRUE((e.Sign1 == "+" && e.Sign2 == "-") || (e.Sign1 == "-" && e.Sign2 == "+"))
          << where;
      const Q V = ValueOf(e);
      ASSERT_TRUE(Q(0) < V && V < Q(2)) << where << ": " << V.Text();
      ASSERT_EQ(Q(e.Value.Numerator(), e.Value.Denominator()), V) << where;
      if (kind == 2) {
        ASSERT_NE(std::string("abcdmn").find(t.Letter), std::string::npos) << where;
        ASSERT_EQ(t.Letter.size(), 1u) << where;
      }
      if (kind != 3) {
        ASSERT_EQ(Expected(t), V) << where;
        continue;
      }
      // X from the coefficient's denominator; the right side K·X is never whole.
      const std::vector<int> factors = PrimeFactors(V.d);
      const Q X = V.d == 1 ? Q(1, 2) : Q(factors.back(), factors.front());
      ASSERT_EQ(Expected(t), X) << where;
      ASSERT_EQ(t.Letter, "X");
      ASSERT_TRUE(t.RightN > 0 && t.RightN < t.RightD) << where;
      ASSERT_EQ(Q(t.RightWhole) + Q(t.RightN, t.RightD), V * X) << where;
    }
  }
}

TEST(ExpressionTask, WorkedExamplesWithScriptedOutcomes) {
  struct Case {
    int kind;
    std::vector<int> outcomes;
    std::vector<int> shown;  // N1, D1, N2, D2, N3, D3
    MixedBoxes expected;
    std::string extra;  // the letter, the right side or the values of a, b and c
  };
  // f = 2; 11, 3, 5: no second fraction passes 1/22 until it is raised to 4/22, each
  // raise after more than 1000 redraws.
  std::vector<int> raised = {0, 40, 10, 20, 0, 0};
  raised.insert(raised.end(), 1 + 3 * 1001, 0);
  raised.push_back(0);
  const Case cases[] = {
      {1, {20, 0, 10, 20, 2, 51, 1, 0}, {3, 10, 2, 15, 1, 25}, {"", "59", "150"}, ""},
      // the third fraction equal to the sum of the first two is drawn again with the second
      {1, {30, 0, 10, 20, 3, 51, 8, 24, 0, 0}, {4, 14, 1, 21, 1, 35}, {"", "32", "105"}, ""},
      // equal first and second fractions are accepted
      {1, {20, 0, 10, 30, 1, 0, 2, 0}, {2, 10, 3, 15, 1, 35}, {"", "1", "35"}, ""},
      {1, raised, {4, 22, 1, 6, 1, 10}, {"", "19", "165"}, ""},
      {2, {40, 10, 10, 20, 0, 5, 51, 9, 1}, {6, 9, 10, 15, 2, 6}, {"1", "", ""}, "m"},
      {3, {0, 0, 10, 20, 0, 51, 2, 4}, {1, 4, 3, 6, 5, 10}, {"1", "", ""}, "0 1/4"},
      {3, {10, 10, 0, 20, 5, 0, 1, 9}, {6, 9, 2, 6, 10, 15}, {"", "1", "2"}, "0 1/2"},
      {3, {0, 20, 30, 10, 4, 51, 6, 0}, {5, 10, 7, 14, 1, 6}, {"1", "1", "2"}, "1 1/4"},
      {4, {0, 0, 0, 10, 0, 0, 20, 0, 17}, {1, 22, 1, 26, 18, 34}, {"1", "", ""}, "1,1 1,3 1,7"},
  };
  PrimeTable primes(15);
  for (const Case& c : cases) {
    auto source = std::make_unique<ScriptedRandom>(c.outcomes);
    ScriptedRandom* script = source.get();
    RandomScope scope(std::move(source));
    PrimeUsed used(15);
    const ExpressionTask t = MakeExpressionTask(c.kind, primes, used);
    const ThreeFractions& e = t.Fractions;
    const std::string where = std::to_string(c.kind) + ": " + c.expected.Numerator;
    EXPECT_EQ((std::vector<int>{e.N1, e.D1, e.N2, e.D2, e.N3, e.D3}), c.shown) << where;
    const MixedTexts texts = MixedNumberAnswer(false, static_cast<int>(t.W), static_cast<int>(t.n),
                                               static_cast<int>(t.d));
    EXPECT_EQ((MixedBoxes{texts.Whole, texts.Numerator, texts.Denominator}), c.expected) << where;
    if (c.kind == 2) {
      EXPECT_EQ(t.Letter, c.extra);
    }
    if (c.kind == 3) {
      EXPECT_EQ(std::to_string(t.RightWhole) + " " + std::to_string(t.RightN) + "/" +
                    std::to_string(t.RightD),
                c.extra);
    }
    if (c.kind == 4) {
      EXPECT_EQ(t.A + " " + t.B + " " + t.C, c.extra);
    }
    EXPECT_EQ(script->Left(), 0u) << where;
  }
}

// ---- the window, driven as a pupil would ------------------------------------------------

long long Number(TLabel& label) { return std::stoll(label.Caption()); }

// The kind of the task on show, told from the page: the equation shows "X=", the decimal
// values stand under the expression, and a letter stands over the first fraction's bar.
int KindOnScreen(TForm23& w) {
  if (w.Label(17).Caption() == "X=") return 3;
  if (!w.Label(21).Caption().empty()) return 4;
  return w.Label(3).Caption().empty() ? 1 : 2;
}

// The value of the left side as the page shows it.
Q LeftSide(TForm23& w, int kind) {
  Q a(Number(w.Label(4)), Number(w.Label(5))), b(Number(w.Label(7)), Number(w.Label(8))),
      c(Number(w.Label(10)), Number(w.Label(11)));
  if (kind == 4) {
    const std::vector<long long> v = Integers(w.Label(21).Caption());
    a = a * Q(v[0] * 10 + v[1], 10);
    b = b * Q(v[2] * 10 + v[3], 10);
    c = c * Q(v[4] * 10 + v[5], 10);
  }
  const Q ab = w.Label(6).Caption()[0] == '+' ? a + b : a - b;
  return w.Label(9).Caption()[0] == '+' ? ab + c : ab - c;
}

}  // namespace

// The answer boxes' right texts, worked out from the page alone: X in the equation, the
// value otherwise, and the letter after it in the letter lesson.
AnswerTexts RightAnswer(TForm23& w) {
  const int kind = KindOnScreen(w);
  const Q left = LeftSide(w, kind);
  if (kind == 3) {
    const Q right = MixedValue(w.Label(18).Caption(), Number(w.Label(19)), Number(w.Label(20)));
    const MixedBoxes x = MixedBoxesOf(right / left);
    return {x.Whole, x.Numerator, x.Denominator};
  }
  const MixedBoxes v = MixedBoxesOf(left);
  AnswerTexts texts = {v.Whole, v.Numerator, v.Denominator};
  if (kind == 2) texts.push_back(w.Label(3).Caption().substr(15));
  return texts;
}

// The texts go into the answer boxes the page shows, in order.
void TypeAnswer(TForm23& w, const AnswerTexts& texts) {
  std::size_t next = 0;
  for (int box = 1; box <= 7 && next < texts.size(); ++box)
    if (w.Edit(box).Visible()) Type(w.Edit(box), texts[next++]);
}

namespace {

using Lesson = WindowFixture<TForm23>;

TEST(TForm23, WithoutTheBarEveryTaskIsStillDrawnAndJudgedByItsOwnAnswer) {
  Lesson lesson({.Seed = 21, .LayAssets = true});
  TForm23& w = lesson.window;
  lesson.folder.Remove("kr/chdr2.bmp");
  lesson.folder.Remove("dd/ocenka4s.bmp");
  Press(w.Button(8));
  ASSERT_EQ(lesson.boxes.Messages().size(), 1u);
  EXPECT_NE(lesson.boxes.Messages()[0].find("chdr2.bmp"), std::string::npos);
  for (int task = 1; task <= 5; ++task) {
    EXPECT_NE(w.Label(4).Caption(), "") << task;
    EXPECT_EQ(w.Label(1).Caption(), "Обчисліть значення виразу:");
    AnswerTexts answer = RightAnswer(w);
    if (task == 5) answer[2] += "0";
    TypeAnswer(w, answer);
    Press(w.Button(3));
    EXPECT_EQ(w.Label(12).Caption(), task < 5 ? "Правильно" : "Неправильно") << task;
    if (task < 5) {
      Press(w.Button(4));
      EXPECT_EQ(lesson.boxes.Messages().size(), 1u + task) << "a box at each Continue";
    }
  }
  // The last correction's bar and the grade fail; the lesson ends and keeps its line.
  ASSERT_EQ(lesson.boxes.Messages().size(), 7u);
  EXPECT_NE(lesson.boxes.Messages()[5].find("chdr2.bmp"), std::string::npos);
  EXPECT_NE(lesson.boxes.Messages()[6].find("ocenka4s.bmp"), std::string::npos);
  EXPECT_EQ(w.Image(7).PictureFile(), "dd\\s01(1).bmp");
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button1"}));
  EXPECT_EQ(w.Label(1).Caption(), "Поздоровляю!");
  EXPECT_EQ(w.Label(22).Caption(), "Час 86400 c");
  EXPECT_NE(lesson.folder.Read("dd/stat.txt")
                .find(Utf8ToCp1251("помилок 1 час виконання 86400 c  рівень 1 короткий\r\n")),
            std::string::npos);
}

TEST(TForm23, TheLetterLessonLoadsItsBarsOnlyAtTheStart) {
  Lesson lesson({.Seed = 21, .LayAssets = true});
  TForm23& w = lesson.window;
  lesson.folder.Remove("kr/chdr2.bmp");
  Press(w.Button(9));
  ASSERT_EQ(lesson.boxes.Messages().size(), 1u);
  for (int task = 1; task <= 2; ++task) {
    TypeAnswer(w, RightAnswer(w));
    Press(w.Button(3));
    EXPECT_EQ(w.Label(12).Caption(), "Правильно") << task;
    Press(w.Button(4));
  }
  EXPECT_EQ(lesson.boxes.Messages().size(), 1u) << "no box at Continue";
  EXPECT_EQ(w.Label(1).Caption(), "Спростіть вираз:");
}

}  // namespace
