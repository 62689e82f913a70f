#include "lessons/nnd.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "testing/lessons.h"
#include "testing/testing.h"

namespace {

GcdTask Draw(int kind) {
  PrimeTable primes(15);
  PrimeUsed used(15);
  return DrawGcdTask(kind, primes, used);
}

TEST(GcdTask, ManySeedsAgainstTheLibraryAndTheirFactors) {
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    RandomScope scope(seed);
    for (int kind = 1; kind <= 5; ++kind) {
      const GcdTask task = Draw(kind);
      const int expected = kind <= 3 ? std::gcd(task.A, task.B) : std::lcm(task.A, task.B);
      ASSERT_EQ(task.R, expected) << "kind " << kind << ": " << task.A << "," << task.B;
      ASSERT_NE(task.A, task.B);
      const std::vector<int> a = PrimeFactors(task.A), b = PrimeFactors(task.B);
      const int gcd = std::gcd(task.A, task.B);
      const std::vector<int> base = PrimeFactors(gcd);
      // What A and B have beyond their common part: one prime each (two for B in kind 3),
      // all of them different from one another and from the base.
      const std::vector<int> restA = PrimeFactors(task.A / gcd), restB = PrimeFactors(task.B / gcd);
      ASSERT_EQ(restA.size(), 1u);
      ASSERT_EQ(restB.size(), kind == 3 ? 2u : 1u);
      std::set<int> rest(restA.begin(), restA.end());
      rest.insert(restB.begin(), restB.end());
      ASSERT_EQ(rest.size(), restA.size() + restB.size());
      for (int p : rest) ASSERT_NE(gcd % p, 0) << p;  // never a prime of the base
      switch (kind) {
        case 1:
        case 4:
          ASSERT_EQ(base.size(), 1u);
          ASSERT_LE(*std::max_element(a.begin(), a.end()), 11);
          ASSERT_LE(*std::max_element(b.begin(), b.end()), 11);
          ASSERT_LE(std::max(task.A, task.B), 77);
          break;
        case 2:
        case 5:
          ASSERT_EQ(base.size(), 2u);
          ASSERT_LE(base.back(), 11);
          ASSERT_LE(*rest.rbegin(), 13);
          break;
        case 3:
          ASSERT_EQ(base.size(), 2u);
          ASSERT_NE(base[0], base[1]);
          ASSERT_GE(base[0], 11);
          ASSERT_LE(base[1], 19);
          ASSERT_LE(restA[0], 7);
          ASSERT_LE(*rest.rbegin(), 13);
          ASSERT_LE(task.A, 2261);
          ASSERT_LE(task.B, 46189);
          break;
      }
    }
  }
}

TEST(GcdTask, WorkedExamplesWithScriptedOutcomes) {
  struct Case {
    int kind;
    std::vector<int> outcomes;
    std::string text;
    int answer;
  };
  const Case cases[] = {
      // c = 3, p = 5, q = 7
      {1, {10, 20, 30}, "НСД(15,21)=", 3},
      {4, {10, 20, 30}, "НСК(15,21)=", 105},
      // both base primes 2 (a square base), p = 3, q = 5
      {2, {0, 0, 10, 20}, "НСД(12,20)=", 4},
      {5, {0, 0, 10, 20}, "НСК(12,20)=", 60},
      // base 11 * 13, p = 2, q = 3, r = 5
      {3, {0, 10, 0, 10, 20}, "НСД(286,2145)=", 143},
      // c = 3; p first draws 3 again (flagged) and then 2; q draws 2 (flagged) and then 5
      {1, {10, 15, 0, 5, 20}, "НСД(6,15)=", 3},
  };
  for (const Case& c : cases) {
    auto source = std::make_unique<ScriptedRandom>(c.outcomes);
    ScriptedRandom* script = source.get();
    RandomScope scope(std::move(source));
    const GcdTask task = Draw(c.kind);
    EXPECT_EQ(GcdTaskText(c.kind, task), c.text);
    EXPECT_EQ(task.R, c.answer) << c.text;
    EXPECT_EQ(script->Left(), 0u) << c.text;
  }
  EXPECT_EQ(GcdInstruction(2), "Вкажіть найбільший спільний дільник двох чисел:");
  EXPECT_EQ(GcdInstruction(5), "Вкажіть найменше спільне кратне двох чисел:");
}

// ---- the window, driven as a pupil would ------------------------------------------------

}  // namespace

// The answer to the task on the window, worked out from its text alone.
AnswerTexts RightAnswer(TForm20& window) {
  const std::string text = window.Label(2).Caption();  // "НСД(A,B)=" or "НСК(A,B)="
  const std::size_t open = text.find('('), comma = text.find(','), close = text.find(')');
  const int a = std::stoi(text.substr(open + 1, comma - open - 1));
  const int b = std::stoi(text.substr(comma + 1, close - comma - 1));
  return {std::to_string(text.rfind("НСД", 0) == 0 ? std::gcd(a, b) : std::lcm(a, b))};
}

void TypeAnswer(TForm20& window, const AnswerTexts& texts) { Type(window.Edit(1), texts.at(0)); }

namespace {

using Lesson = CreatedWindow<TForm20>;

TEST(TForm20, CreationShowsOnlyTheModesAndTheReturn) {
  Lesson lesson;
  TForm20& w = lesson.window;
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button2", "Button6", "Button1"}));
  EXPECT_EQ(w.Button(2).Caption(), "НСД");
  EXPECT_EQ(w.Button(6).Caption(), "НСК");
  EXPECT_EQ(w.Button(1).Caption(), "Повернення");
  EXPECT_EQ(w.Button(8).Caption(), "Перевірка");
  EXPECT_EQ(w.Button(9).Caption(), "Продовження");
  EXPECT_FALSE(w.Edit(1).Visible());
  for (int l = 1; l <= 8; ++l) EXPECT_EQ(w.Label(l).Caption(), "") << l;
  EXPECT_FALSE(w.Image(1).HasPicture());

  // "НСК" offers two lessons, and the modes are gone for the run.
  Press(w.Button(6));
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button3", "Button4", "Button1"}));
  EXPECT_THROW(Press(w.Button(2)), std::logic_error);
  EXPECT_THROW(Press(w.Button(5)), std::logic_error);

  // "НСД" offers three, and its third lesson is kind 3.
  Lesson gcd;
  Press(gcd.window.Button(2));
  EXPECT_EQ(VisibleButtons(gcd.window),
            (std::vector<std::string>{"Button3", "Button4", "Button5", "Button1"}));
  Press(gcd.window.Button(5));
  EXPECT_EQ(gcd.window.Kind(), 3);
  EXPECT_EQ(gcd.window.Label(7).Caption(), "Урок № 3");
  EXPECT_EQ(VisibleButtons(gcd.window), (std::vector<std::string>{"Button8", "Button1"}));
}

}  // namespace
