#include "lessons/add.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <tuple>

#include "platform/paths.h"
#include "testing/testing.h"

namespace {

Q Shown(int W, int N, int D) { return Q(W) + Q(N, D); }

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
  const int lessons[] = {4, 5, 4, 4};
  PrimeTable primes(15);
  PrimeUsed used(15);
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    RandomScope scope(seed);
    for (int O = 1; O <= 4; ++O)
      for (int L = 1; L <= lessons[O - 1]; ++L) {
        const ArithmeticTask t = MakeArithmeticTask(O, L, primes, used);
        const std::string where = "operation " + std::to_string(O) + " lesson " +
                                  std::to_string(L) + " seed " + std::to_string(seed);
        // The result is the exact value of the task as shown, reduced and proper.
        ASSERT_GE(t.N, 0) << where;
        ASSERT_LT(t.N, t.D) << where;
        if (t.N > 0) {
          ASSERT_EQ(std::gcd(t.N, t.D), 1) << where;
        }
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
          ASSERT_EQ(PrimeFactors(t.D1 / common).size(), 1u) << where;
          ASSERT_EQ(PrimeFactors(t.D2 / common).size(), 1u) << where;
        }
        if (O == 1 && L <= 3) {
          ASSERT_LE(t.W, 1) << where;
        }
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
          for (auto [W, N, D] : {std::tuple{t.W1, t.N1, t.D1}, std::tuple{t.W2, t.N2, t.D2}})
            if (W > 0) {
              ASSERT_TRUE(N >= 1 && N <= D) << where;
            }
        }
      }
  }
}

TEST(ArithmeticTask, WorkedExamplesWithScriptedOutcomes) {
  struct Case {
    int O, L;
    std::vector<int> outcomes;
    std::vector<int> shown;  // W1, N1, D1, W2, N2, D2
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
    ScriptedRandom* script = source.get();
    RandomScope scope(std::move(source));
    const ArithmeticTask t = MakeArithmeticTask(c.O, c.L, primes, used);
    EXPECT_EQ((std::vector<int>{t.W1, t.N1, t.D1, t.W2, t.N2, t.D2}), c.shown) << c.O << "/" << c.L;
    const MixedTexts texts = MixedNumberAnswer(t.Negative, static_cast<int>(t.W),
                                               static_cast<int>(t.N), static_cast<int>(t.D));
    EXPECT_EQ((MixedBoxes{texts.Whole, texts.Numerator, texts.Denominator}), c.expected)
        << c.O << "/" << c.L << " " << c.expected.Whole << " " << c.expected.Numerator;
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

// The right answer worked out from the page alone.
MixedBoxes AnswerOnScreen(TForm22& w) {
  const std::string signLine = w.Label(6).Caption();
  const std::vector<long long> second = Integers(signLine);
  const Q a = MixedValue(w.Label(3).Caption(), std::stoll(w.Label(4).Caption()),
                         std::stoll(w.Label(5).Caption()));
  const Q b = Q(second.empty() ? 0 : second[0]) +
              Q(std::stoll(w.Label(7).Caption()), std::stoll(w.Label(8).Caption()));
  switch (signLine[0]) {
    case '+':
      return MixedBoxesOf(a + b);
    case '-':
      return MixedBoxesOf(a - b);
    case 'x':
      return MixedBoxesOf(a * b);
    default:
      return MixedBoxesOf(a / b);
  }
}

void Answer(TForm22& w, const MixedBoxes& boxes) {
  Type(w.Edit(1), boxes.Whole);
  Type(w.Edit(2), boxes.Numerator);
  Type(w.Edit(3), boxes.Denominator);
}

using Lesson = WindowFixture<TForm22>;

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

TEST(TForm22, TenRightAnswersClimbTheSeriesAndLogTheOperation) {
  Lesson lesson({.Seed = 5, .LayAssets = true});
  TForm22& w = lesson.window;
  Press(w.Button(3));
  Press(w.Button(8));
  EXPECT_EQ(w.Label(2).Caption(), "Урок 3");
  EXPECT_EQ(w.Label(1).Caption(), "Обчисліть");
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button1", "Button11"}));
  EXPECT_FALSE(w.Edit(1).Focused() || w.Edit(2).Focused() || w.Edit(3).Focused());
  EXPECT_EQ(w.Image(3).PictureFile(), "kr\\chdr2.bmp");
  for (int task = 1; task <= 10; ++task) {
    EXPECT_EQ(w.Label(6).Caption(), "-               =");
    Answer(w, AnswerOnScreen(w));
    if (task == 10) lesson.clock.AdvanceSeconds(315);
    Press(w.Button(11));
    EXPECT_EQ(w.Label(9).Caption(), "Правильно");
    EXPECT_EQ(w.Image(5).PictureFile(),
              task < 10 ? "Add\\07(" + std::to_string(10 - task) + ").bmp" : "Add\\07.bmp");
    EXPECT_FALSE(w.Edit(2).Enabled());
    if (task < 10) {
      EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button1", "Button12"}));
      Press(w.Button(12));
      EXPECT_EQ(w.Edit(2).Text(), "");
      EXPECT_EQ(w.Label(9).Caption(), "");
    }
  }
  EXPECT_TRUE(lesson.boxes.Messages().empty());
  EXPECT_EQ(w.Label(1).Caption(), "Поздоровляю!");
  EXPECT_EQ(w.Image(6).PictureFile(), "ADD\\ocenka10.bmp");
  EXPECT_EQ(w.Label(14).Caption(), "Час 315 c");
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button1"}));
  EXPECT_EQ(lesson.folder.Read("Add/stat.txt"),
            Utf8ToCp1251("дата 14.12.2026 час початку 9:05:07 помилок 0 час виконання 315 c  урок "
                         "3 віднімання \r\n"));
}

TEST(TForm22, AWrongAnswerShowsTheRightOneUncolouredAndCostsAGrade) {
  Lesson lesson({.Seed = 9, .LayAssets = true});
  TForm22& w = lesson.window;
  Press(w.Button(2));
  Press(w.Button(6));
  for (int task = 1; task <= 10; ++task) {
    MixedBoxes right = AnswerOnScreen(w);
    MixedBoxes typed = right;
    // A zero whole part typed as "0" is wrong.
    if (task == 3) typed.Whole = right.Whole.empty() ? "0" : right.Whole + "0";
    Answer(w, typed);
    Press(w.Button(11));
    if (task == 3) {
      EXPECT_EQ(w.Label(9).Caption(), "Неправильно");
      EXPECT_EQ(w.Label(10).Caption(), "Правильна відповідь:");
      EXPECT_EQ((MixedBoxes{w.Label(11).Caption(), w.Label(12).Caption(), w.Label(13).Caption()}),
                right);
      EXPECT_TRUE(w.Image(4).Visible());
      EXPECT_EQ(w.Image(4).PictureFile(), "kr\\chdr2.bmp");
      EXPECT_EQ(RedCount(w, ControlKind::Edit, 1, 3), 0);
      EXPECT_EQ(w.Image(5).PictureFile(), "Add\\01(8).bmp");  // kept from the second
      Press(w.Button(12));
      EXPECT_FALSE(w.Image(4).Visible());
      for (int l : {10, 11, 12, 13}) EXPECT_EQ(w.Label(l).Caption(), "") << l;
      continue;
    }
    if (task < 10) Press(w.Button(12));
  }
  EXPECT_EQ(w.Image(5).PictureFile(), "Add\\01(1).bmp");
  EXPECT_EQ(w.Image(6).PictureFile(), "ADD\\ocenka9.bmp");
  EXPECT_NE(lesson.folder.Read("Add/stat.txt")
                .find(Utf8ToCp1251("помилок 1 час виконання 86400 c  урок 1 додавання \r\n")),
            std::string::npos);
}

// Nine right answers, then the tenth as given, after `beforeLast`.
void LessonOfTen(TForm22& w, bool lastRight, const std::function<void()>& beforeLast) {
  Press(w.Button(4));
  Press(w.Button(9));
  for (int task = 1; task <= 10; ++task) {
    MixedBoxes answer = AnswerOnScreen(w);
    if (task == 10 && !lastRight) answer.Denominator += "0";
    Answer(w, answer);
    if (task == 10) beforeLast();
    Press(w.Button(11));
    if (task < 10) Press(w.Button(12));
  }
}

TEST(TForm22, PicturesTheLastCheckCannotLoadAreReportedAndTheLessonStillEnds) {
  struct Case {
    std::string missing;
    bool lastRight;
    std::string box, line;
  } cases[] = {
      {"Add/13.bmp", true, "13.bmp", "помилок 0"},              // the last progress step
      {"Add/ocenka10.bmp", true, "ocenka10.bmp", "помилок 0"},  // the grade
      {"kr/chdr2.bmp", false, "chdr2.bmp", "помилок 1"},        // the correction's bar
  };
  for (const Case& c : cases) {
    Lesson lesson({.Seed = 3, .LayAssets = true});
    TForm22& w = lesson.window;
    LessonOfTen(w, c.lastRight, [&] { lesson.folder.Remove(c.missing); });
    ASSERT_EQ(lesson.boxes.Messages().size(), 1u) << c.missing;
    EXPECT_NE(lesson.boxes.Messages()[0].find(c.box), std::string::npos) << c.missing;
    EXPECT_EQ(w.Label(1).Caption(), "Поздоровляю!") << c.missing;
    EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button1"})) << c.missing;
    EXPECT_EQ(w.Label(14).Caption(), "Час 86400 c") << c.missing;
    EXPECT_NE(lesson.folder.Read("Add/stat.txt")
                  .find(Utf8ToCp1251(c.line + " час виконання 86400 c  урок 4 множення \r\n")),
              std::string::npos)
        << c.missing;
  }
}

TEST(TForm22, LayoutDumpWritesThirtyFiveEntries) {
  Lesson lesson;
  Dispatch([&] { lesson.window.Button(13).OnClick(); });
  const std::vector<std::string> lines = ReadLines(lesson.folder.File("zzkf.txt"));
  ASSERT_EQ(lines.size(), 70u);
  EXPECT_EQ(lines[0], "button1.Left:=793;");
  EXPECT_EQ(lines[22], "button12.Left:=793;");
  EXPECT_EQ(lines[24], "edit1.Left:=355;");
  EXPECT_EQ(lines[30], "image1.Left:=95;");
  EXPECT_EQ(lines[69], "label14.Top:=373;");
}

}  // namespace

namespace {

TEST(TForm22, EveryLessonPlaysThroughOnTheLaidOutTree) {
  // The real pictures: a series or grade the generator names differently fails here.
  FixtureFolder folder(true);
  for (int O = 1; O <= 4; ++O)
    for (int L = 1; L <= (O == 2 ? 5 : 4); ++L) {
      RandomScope random(static_cast<std::uint32_t>(O * 10 + L));
      CreatedWindow<TForm22> trainer;
      TForm22& w = trainer.window;
      Press(w.Button(O + 1));
      Press(w.Button(L + 5));
      for (int task = 1; task <= 10; ++task) {
        MixedBoxes answer = AnswerOnScreen(w);
        if (task == 6) answer.Numerator += "0";
        Answer(w, answer);
        Press(w.Button(11));
        if (task < 10) Press(w.Button(12));
      }
      const std::string where = std::to_string(O) + "/" + std::to_string(L);
      EXPECT_TRUE(trainer.boxes.Messages().empty())
          << where << ": " << trainer.boxes.Messages().front();
      EXPECT_EQ(w.Flow().Errors, 1) << where;
      EXPECT_EQ(w.Label(1).Caption(), "Поздоровляю!") << where;
      EXPECT_EQ(w.Image(5).PictureFile(), "Add\\" + ArithmeticSeries(O, L) + "(1).bmp") << where;
      EXPECT_EQ(w.Image(6).PictureFile(), "ADD\\ocenka9.bmp") << where;
    }
}

}  // namespace
