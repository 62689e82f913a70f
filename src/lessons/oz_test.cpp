#include "lessons/oz.h"

#include <gtest/gtest.h>

#include <numeric>

#include "platform/paths.h"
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
        ASSERT_EQ(Q(t.Expected[0], L), Q(t.N1, t.D1)) << where;
        ASSERT_EQ(Q(t.Expected[2], L), Q(t.N2, t.D2)) << where;
        ASSERT_LE(t.N1, t.D1 - 3) << where;
        ASSERT_LE(t.N2, t.D2 - 3) << where;
        ASSERT_LE(std::max(t.D1, t.D2), kind == 1 ? 121 : 1331) << where;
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

// The boxes' right texts worked out from the page alone.
std::vector<std::string> AnswerOnScreen(TForm21& w) {
  const long long n1 = std::stoll(w.Label(2).Caption()), d1 = std::stoll(w.Label(3).Caption());
  if (w.Label(4).Caption().empty()) {
    const Q reduced(n1, d1);
    return {std::to_string(reduced.n), std::to_string(reduced.d)};
  }
  const long long n2 = std::stoll(w.Label(4).Caption()), d2 = std::stoll(w.Label(5).Caption());
  const long long L = std::lcm(d1, d2);
  return {std::to_string(n1 * (L / d1)), std::to_string(L), std::to_string(n2 * (L / d2)),
          std::to_string(L)};
}

void Answer(TForm21& w, const std::vector<std::string>& texts) {
  for (std::size_t box = 0; box < texts.size(); ++box)
    Type(w.Edit(static_cast<int>(box) + 1), texts[box]);
}

using Lesson = WindowFixture<TForm21>;

TEST(TForm21, AFaultlessLessonClimbsItsSeriesAndLogsTheKind) {
  Lesson lesson({.Seed = 4, .LayAssets = true});
  TForm21& w = lesson.window;
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button2", "Button3", "Button1"}));
  for (int l = 1; l <= 14; ++l) EXPECT_EQ(w.Label(l).Caption(), "") << l;
  // The time runs from the choice of the mode.
  Press(w.Button(3));
  EXPECT_EQ(VisibleButtons(w),
            (std::vector<std::string>{"Button4", "Button5", "Button6", "Button1"}));
  lesson.clock.AdvanceSeconds(20);
  Press(w.Button(5));
  EXPECT_EQ(w.Kind(), 4);
  EXPECT_EQ(w.Label(14).Caption(), "Урок № 2");
  EXPECT_EQ(w.Label(1).Caption(), "Скоротіть дріб");
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button7", "Button1"}));
  EXPECT_TRUE(w.Edit(1).Visible() && w.Edit(2).Visible());
  EXPECT_FALSE(w.Edit(3).Visible() || w.Edit(4).Visible());
  EXPECT_FALSE(w.Edit(1).Focused() || w.Edit(2).Focused());
  EXPECT_EQ(w.Image(5).PictureFile(), "kr\\chdr2.bmp");
  EXPECT_FALSE(w.Image(2).HasPicture());
  for (int task = 1; task <= 10; ++task) {
    Answer(w, AnswerOnScreen(w));
    if (task == 10) lesson.clock.AdvanceSeconds(300);
    Press(w.Button(7));
    EXPECT_EQ(w.Label(8).Caption(), "Правильно");
    EXPECT_EQ(w.Image(3).PictureFile(),
              task < 10 ? "OZ\\04(" + std::to_string(10 - task) + ").bmp" : "OZ\\04.bmp");
    if (task < 10) {
      EXPECT_FALSE(w.Edit(1).Enabled());
      Press(w.Button(8));
    }
  }
  EXPECT_TRUE(lesson.boxes.Messages().empty());
  EXPECT_EQ(w.Label(1).Caption(), "Поздоровляю!");
  EXPECT_EQ(w.Image(4).PictureFile(), "NDD\\ocenka10.bmp");
  EXPECT_EQ(w.Label(13).Caption(), "Час 320 c");
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button1"}));
  EXPECT_TRUE(w.Edit(1).Enabled());  // the last task's boxes stay as they were
  EXPECT_EQ(lesson.folder.Read("OZ/stat.txt"),
            Utf8ToCp1251("дата 14.12.2026 час початку 9:05:07 помилок 0 час виконання 320 c  "
                         "рівень 4\r\n"));
}

TEST(TForm21, EachWrongBoxCountsAndIsMarkedAlone) {
  Lesson lesson({.Seed = 8, .LayAssets = true});
  TForm21& w = lesson.window;
  Press(w.Button(2));
  Press(w.Button(4));
  EXPECT_EQ(w.Label(1).Caption(), "Зведіть дроби до спільного знаменника");
  EXPECT_EQ(w.Label(6).Caption(), "=");
  EXPECT_EQ(w.Label(7).Caption(), "=");
  // The first task right, the second with one wrong box.
  Answer(w, AnswerOnScreen(w));
  Press(w.Button(7));
  Press(w.Button(8));
  std::vector<std::string> right = AnswerOnScreen(w), typed = right;
  typed[2] = " " + right[2];
  Answer(w, typed);
  Press(w.Button(7));
  EXPECT_EQ(w.Flow().Errors, 1);
  EXPECT_EQ(w.Flow().Right, 1);
  EXPECT_EQ(w.Label(8).Caption(), "Неправильно");
  EXPECT_EQ(w.Edit(3).Color(), clRed);
  EXPECT_EQ(RedCount(w, ControlKind::Edit, 1, 4), 1);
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
  Answer(w, {std::to_string(n1 * d2), product, std::to_string(n2 * d1), product});
  Press(w.Button(7));
  EXPECT_EQ(w.Flow().Errors, 5);
  EXPECT_EQ(RedCount(w, ControlKind::Edit, 1, 4), 4);
}

TEST(TForm21, EveryBoxWrongWithoutTheGradePictureStillLogsForty) {
  Lesson lesson({.Seed = 2, .LayAssets = true});
  TForm21& w = lesson.window;
  lesson.folder.Remove("NDD/ocenka0.bmp");
  Press(w.Button(2));
  Press(w.Button(5));
  for (int task = 1; task <= 10; ++task) {
    Answer(w, {"01", "0", "0", "0"});
    Press(w.Button(7));
    if (task < 10) Press(w.Button(8));
  }
  ASSERT_EQ(lesson.boxes.Messages().size(), 1u);
  EXPECT_NE(lesson.boxes.Messages()[0].find("ocenka0.bmp"), std::string::npos);
  EXPECT_FALSE(w.Image(3).HasPicture());
  EXPECT_EQ(w.Label(1).Caption(), "Поздоровляю!");
  EXPECT_EQ(w.Label(13).Caption(), "Час 86400 c");
  EXPECT_EQ(RedCount(w, ControlKind::Edit, 1, 4), 4);
  EXPECT_EQ(lesson.folder.Read("OZ/stat.txt"),
            Utf8ToCp1251("дата 14.12.2026 час початку 9:05:07 помилок 40 час виконання 86400 c  "
                         "рівень 2\r\n"));
}

TEST(TForm21, LayoutDumpWritesThirtyTwoEntries) {
  Lesson lesson;
  Dispatch([&] { lesson.window.Button(9).OnClick(); });
  const std::vector<std::string> lines = ReadLines(lesson.folder.File("zzkf.txt"));
  ASSERT_EQ(lines.size(), 64u);
  EXPECT_EQ(lines[0], "button1.Left:=744;");
  EXPECT_EQ(lines[16], "edit1.Left:=91;");
  EXPECT_EQ(lines[24], "image1.Left:=16;");
  EXPECT_EQ(lines[63], "label14.Top:=64;");
}

}  // namespace

namespace {

TEST(TForm21, EveryLessonPlaysThroughOnTheLaidOutTree) {
  // The real pictures: a series or grade the generator names differently fails here.
  FixtureFolder folder(true);
  const std::pair<int, int> lessons[] = {{2, 4}, {2, 5}, {3, 4}, {3, 5}, {3, 6}};
  for (const auto& [mode, lessonButton] : lessons) {
    RandomScope random(static_cast<std::uint32_t>(mode * 10 + lessonButton));
    CreatedWindow<TForm21> trainer;
    TForm21& w = trainer.window;
    Press(w.Button(mode));
    Press(w.Button(lessonButton));
    for (int task = 1; task <= 10; ++task) {
      std::vector<std::string> answer = AnswerOnScreen(w);
      if (task == 6) answer[0] += "0";
      Answer(w, answer);
      Press(w.Button(7));
      if (task < 10) Press(w.Button(8));
    }
    EXPECT_TRUE(trainer.boxes.Messages().empty())
        << mode << "/" << lessonButton << ": " << trainer.boxes.Messages().front();
    EXPECT_EQ(w.Flow().Errors, 1);
    EXPECT_EQ(w.Label(1).Caption(), "Поздоровляю!");
    EXPECT_EQ(w.Image(3).PictureFile(), "OZ\\0" + std::to_string(w.Kind()) + "(1).bmp");
    EXPECT_EQ(w.Image(4).PictureFile(), "NDD\\ocenka9.bmp");
  }
}

}  // namespace
