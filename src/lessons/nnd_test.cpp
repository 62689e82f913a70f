#include "lessons/nnd.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "platform/paths.h"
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

// The answer to the task on the window, worked out from its text alone.
std::string AnswerOnScreen(TForm20& window) {
  const std::string text = window.Label(2).Caption();  // "НСД(A,B)=" or "НСК(A,B)="
  const std::size_t open = text.find('('), comma = text.find(','), close = text.find(')');
  const int a = std::stoi(text.substr(open + 1, comma - open - 1));
  const int b = std::stoi(text.substr(comma + 1, close - comma - 1));
  return std::to_string(text.rfind("НСД", 0) == 0 ? std::gcd(a, b) : std::lcm(a, b));
}

void LayNddPictures(const FixtureFolder& folder, const std::string& series) {
  for (int k = 1; k <= 9; ++k)
    folder.Write("NDD/" + series + "(" + std::to_string(k) + ").bmp", FixtureBitmap());
  folder.Write("NDD/" + series + ".bmp", FixtureBitmap());
  for (int g = 0; g <= 10; ++g)
    folder.Write("NDD/ocenka" + std::to_string(g) + ".bmp", FixtureBitmap());
}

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

TEST(TForm20, TenRightAnswersClimbTheSeriesAndLogOneLine) {
  FixtureFolder folder;
  LayNddPictures(folder, "01");
  folder.Write("NDD/stat.txt", "earlier line\r\n");
  ClockScope clock(TestMoment(9, 5, 7));
  RandomScope random(7u);
  Lesson lesson;
  TForm20& w = lesson.window;
  Press(w.Button(2));
  Press(w.Button(3));
  EXPECT_EQ(w.Label(7).Caption(), "Урок № 1");
  EXPECT_EQ(w.Label(1).Caption(), "Вкажіть найбільший спільний дільник двох чисел:");
  EXPECT_TRUE(w.Edit(1).Focused());
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button8", "Button1"}));
  for (int task = 1; task <= 10; ++task) {
    Type(w.Edit(1), AnswerOnScreen(w));
    if (task == 1) {
      // Enter in the answer box checks nothing: only the button does.
      PressKey(w.Edit(1), VK_RETURN);
      EXPECT_EQ(w.Label(3).Caption(), "");
      EXPECT_TRUE(w.Edit(1).Enabled());
    }
    if (task == 10) clock.AdvanceSeconds(312);
    Press(w.Button(8));
    EXPECT_EQ(w.Label(3).Caption(), "Правильно");
    EXPECT_EQ(w.Label(4).Caption(), "");
    EXPECT_EQ(w.Image(1).PictureFile(),
              task < 10 ? "NDD\\01(" + std::to_string(10 - task) + ").bmp" : "NDD\\01.bmp");
    if (task < 10) {
      EXPECT_FALSE(w.Edit(1).Enabled());
      Press(w.Button(9));
      EXPECT_EQ(w.Label(3).Caption(), "");
      EXPECT_EQ(w.Edit(1).Text(), "");
      EXPECT_TRUE(w.Edit(1).Focused());
    }
  }
  EXPECT_TRUE(lesson.boxes.Messages().empty());
  EXPECT_EQ(w.Label(1).Caption(), "Поздоровляю!");
  EXPECT_EQ(w.Image(2).PictureFile(), "NDD\\ocenka10.bmp");
  EXPECT_EQ(w.Label(6).Caption(), "Час 312 c");
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button1"}));
  EXPECT_EQ(folder.Read("NDD/stat.txt"),
            "earlier line\r\n" +
                Utf8ToCp1251("дата 14.12.2026 час початку 9:05:07 помилок 0 час виконання 312 c  "
                             "рівень 1") +
                "\r\n");
}

TEST(TForm20, OneWrongAnswerShowsTheCorrectionAndCostsOneGrade) {
  FixtureFolder folder;
  LayNddPictures(folder, "05");
  folder.Write("NDD/stat.txt", "");
  ClockScope clock(TestMoment(23, 59, 50));
  RandomScope random(11u);
  Lesson lesson;
  TForm20& w = lesson.window;
  Press(w.Button(6));
  Press(w.Button(4));
  EXPECT_EQ(w.Label(7).Caption(), "Урок № 2");
  EXPECT_EQ(w.Kind(), 5);
  EXPECT_EQ(w.Label(2).Caption().rfind("НСК(", 0), 0u);
  for (int task = 1; task <= 10; ++task) {
    const std::string right = AnswerOnScreen(w);
    Type(w.Edit(1), task == 4 ? right + " " : right);
    if (task == 10) clock.Set(TestMoment(0, 0, 20));
    Press(w.Button(8));
    if (task == 4) {
      EXPECT_EQ(w.Label(3).Caption(), "Неправильно");
      EXPECT_EQ(w.Label(4).Caption(), "Правильна відповідь:");
      EXPECT_EQ(w.Label(5).Caption(), right);
      EXPECT_EQ(w.Image(1).PictureFile(), "NDD\\05(7).bmp");  // kept from the third
    }
    if (task < 10) Press(w.Button(9));
  }
  EXPECT_EQ(w.Label(5).Caption(), "");
  EXPECT_EQ(w.Image(1).PictureFile(), "NDD\\05(1).bmp");
  EXPECT_EQ(w.Image(2).PictureFile(), "NDD\\ocenka9.bmp");
  EXPECT_EQ(w.Label(6).Caption(), "Час 30 c");
  EXPECT_EQ(folder.Read("NDD/stat.txt"),
            Utf8ToCp1251("дата 14.12.2026 час початку 23:59:50 помилок 1 час виконання 30 c  "
                         "рівень 5\r\n"));
}

// Runs a whole lesson of kind 1 with right answers only.
void RightLesson(TForm20& w) {
  Press(w.Button(2));
  Press(w.Button(3));
  for (int task = 1; task <= 10; ++task) {
    Type(w.Edit(1), AnswerOnScreen(w));
    Press(w.Button(8));
    if (task < 10) Press(w.Button(9));
  }
}

TEST(TForm20, WithoutItsPicturesTheLessonStillEndsAndKeepsItsLine) {
  FixtureFolder folder;
  folder.Write("NDD/stat.txt", "");
  ClockScope clock(TestMoment(10, 0, 0));
  Lesson lesson;
  TForm20& w = lesson.window;
  RightLesson(w);
  const auto& boxes = lesson.boxes.Messages();
  ASSERT_EQ(boxes.size(), 11u);
  EXPECT_NE(boxes[0].find("01(9).bmp"), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[9].find("01.bmp"), std::string::npos) << boxes[9];
  EXPECT_NE(boxes[10].find("ocenka10.bmp"), std::string::npos) << boxes[10];
  EXPECT_FALSE(w.Image(1).HasPicture());
  EXPECT_EQ(w.Label(1).Caption(), "Поздоровляю!");
  EXPECT_EQ(w.Label(6).Caption(), "Час 86400 c");
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button1"}));
  EXPECT_NE(
      folder.Read("NDD/stat.txt").find(Utf8ToCp1251("помилок 0 час виконання 86400 c  рівень 1")),
      std::string::npos);
}

TEST(TForm20, WithoutItsFolderEveryRightAnswerReportsAndTheLessonEnds) {
  FixtureFolder folder;
  Lesson lesson;
  TForm20& w = lesson.window;
  RightLesson(w);
  const auto& boxes = lesson.boxes.Messages();
  ASSERT_EQ(boxes.size(), 12u);  // ten progress steps, the grade, the log
  EXPECT_EQ(boxes[11], "Invalid filename.");
  EXPECT_EQ(w.Label(1).Caption(), "Поздоровляю!");
  EXPECT_EQ(w.Label(6).Caption(), "");
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button1"}));
  EXPECT_FALSE(folder.Exists("NDD"));
}

TEST(TForm20, LayoutDumpWritesTwentyEntries) {
  FixtureFolder folder;
  Lesson lesson;
  Dispatch([&] { lesson.window.Button(10).OnClick(); });
  const std::vector<std::string> lines = ReadLines(folder.File("zzkf.txt"));
  ASSERT_EQ(lines.size(), 40u);
  EXPECT_EQ(lines[0], "button1.Left:=704;");
  EXPECT_EQ(lines[1], "button1.Top:=640;");
  EXPECT_EQ(lines[2], "button2.Left:=665;");
  EXPECT_EQ(lines[18], "edit1.Left:=228;");
  EXPECT_EQ(lines[39], "label8.Top:=72;");
}

}  // namespace

TEST(TForm20, EveryLessonPlaysThroughOnTheLaidOutTree) {
  // The real pictures: a series or grade the generator names differently fails here.
  FixtureFolder folder(true);
  const std::pair<int, int> lessons[] = {{2, 3}, {2, 4}, {2, 5}, {6, 3}, {6, 4}};
  for (const auto& [mode, lessonButton] : lessons) {
    RandomScope random(static_cast<std::uint32_t>(mode * 10 + lessonButton));
    Lesson trainer;
    TForm20& w = trainer.window;
    Press(w.Button(mode));
    Press(w.Button(lessonButton));
    for (int task = 1; task <= 10; ++task) {
      Type(w.Edit(1), task == 3 ? "0" : AnswerOnScreen(w));
      Press(w.Button(8));
      if (task < 10) Press(w.Button(9));
    }
    EXPECT_TRUE(trainer.boxes.Messages().empty())
        << mode << "/" << lessonButton << ": " << trainer.boxes.Messages().front();
    EXPECT_EQ(w.Label(1).Caption(), "Поздоровляю!");
    EXPECT_TRUE(w.Image(1).HasPicture());
    EXPECT_TRUE(w.Image(2).HasPicture());
  }
}
