#include "lessons/delitelir.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/paths.h"
#include "testing/testing.h"

namespace {

TEST(FactorTask, ManySeedsAgainstAnIndependentFactorisation) {
  const int largest[] = {0, 7, 13, 29, 31, 31};
  PrimeTable primes(15);
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    RandomScope scope(seed);
    for (int lesson = 1; lesson <= 5; ++lesson)
      for (bool first : {true, false}) {
        const FactorTask task = DrawFactorTask(lesson, first, primes);
        ASSERT_EQ(static_cast<int>(task.Factors.size()), FactorCount(lesson));
        std::vector<int> sorted = task.Factors;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(PrimeFactors(task.Number), sorted) << "lesson " << lesson;
        ASSERT_LE(sorted.back(), largest[lesson]);
        if (lesson >= 4 && !first) {
          ASSERT_LE(task.Factors[0], 5);
          ASSERT_LE(task.Factors[1], 5);
        }
      }
  }
}

TEST(FactorTask, TheLargestNumbersOfLessonFive) {
  PrimeTable primes(15);
  RandomScope scope(std::vector<int>{108, 108, 108, 108, 108, 28, 28, 108, 108, 108});
  EXPECT_EQ(DrawFactorTask(5, true, primes).Number, 28629151);
  EXPECT_EQ(DrawFactorTask(5, false, primes).Number, 744775);
}

TEST(FactorLadder, FactorsInAnyOrderEachCopyOnce) {
  using E = FactorLadder::Entry;
  struct Case {
    std::vector<int> factors;
    std::vector<std::string> entries;  // factor, quotient, factor, ...
    std::vector<E> judged;
  };
  const E A = E::Accepted, S = E::Solved, W = E::Wrong;
  const Case cases[] = {
      {{2, 2, 2}, {"2", "4", "2", "2", "2"}, {A, A, A, A, S}},
      {{2, 3, 5}, {"5", "6", "2", "3", "3"}, {A, A, A, A, S}},
      {{2, 3, 5}, {"6"}, {W}},                   // composite
      {{2, 3, 5}, {"7"}, {W}},                   // no factor of it
      {{2, 3, 5}, {"2", "15", "2"}, {A, A, W}},  // its only 2 is used
      {{2, 3, 5}, {" 2"}, {W}},
      {{2, 3, 5}, {"2 "}, {W}},
      {{2, 3, 5}, {""}, {W}},
      {{2, 3, 5}, {"2", "015"}, {A, W}},
      {{3, 11, 2}, {"11", "6", "3", "2", "2"}, {A, A, A, A, S}},
  };
  for (const Case& c : cases) {
    FactorTask task{c.factors, 1};
    for (int f : c.factors) task.Number *= f;
    FactorLadder ladder(task);
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
      const E judged = i % 2 == 0 ? ladder.Factor(c.entries[i]) : ladder.Quotient(c.entries[i]);
      ASSERT_EQ(judged, c.judged[i])
          << task.Number << " entry " << i << " '" << c.entries[i] << "'";
    }
  }
}

// ---- the window, driven as a pupil would ------------------------------------------------

void LayDeliPictures(const FixtureFolder& folder, const std::string& series) {
  for (int k = 1; k <= 9; ++k)
    folder.Write("Deli/" + series + "(" + std::to_string(k) + ").bmp", FixtureBitmap());
  folder.Write("Deli/" + series + ".bmp", FixtureBitmap());
  for (int g = 0; g <= 10; ++g)
    folder.Write("Deli/ocenka" + std::to_string(g) + ".bmp", FixtureBitmap());
}

// Works the ladder of the number on the window, the largest factors first.
void SolveOnScreen(TForm19& w) {
  int n = std::stoi(w.Edit(1).Text());
  std::vector<int> factors = PrimeFactors(n);
  std::reverse(factors.begin(), factors.end());
  int box = 2;
  for (int factor : factors) {
    Type(w.Edit(box++), std::to_string(factor));
    Press(w.Button(3));
    n /= factor;
    if (n > 1) {
      Type(w.Edit(box++), std::to_string(n));
      Press(w.Button(3));
    }
  }
}

using Lesson = CreatedWindow<TForm19>;

TEST(TForm19, CreationOffersTheFiveLessons) {
  Lesson lesson;
  TForm19& w = lesson.window;
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button2", "Button5", "Button6", "Button7",
                                                         "Button8", "Button1"}));
  const std::pair<int, std::string> captions[] = {
      {1, "Повернення"}, {2, "Урок 1"}, {3, "Перевірка"}, {4, "Продовження"},
      {5, "Урок 2"},     {6, "Урок 3"}, {7, "Урок 4"},    {8, "Урок 5"}};
  for (const auto& [button, caption] : captions) EXPECT_EQ(w.Button(button).Caption(), caption);
  for (int box = 1; box <= 11; ++box) EXPECT_FALSE(w.Edit(box).Visible()) << box;
  for (int l = 1; l <= 5; ++l) EXPECT_EQ(w.Label(l).Caption(), "") << l;
}

TEST(TForm19, TheLadderGrowsOneBoxPerAcceptedEntry) {
  FixtureFolder folder;
  LayDeliPictures(folder, "01");
  // 8 = 2 * 2 * 2, then 30 = 2 * 3 * 5
  RandomScope random(std::vector<int>{0, 0, 0, 0, 10, 20});
  Lesson lesson;
  TForm19& w = lesson.window;
  Press(w.Button(2));
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button3", "Button1"}));
  EXPECT_EQ(w.Label(1).Caption(), "Розкладіть число на прості множники:");
  EXPECT_EQ(w.Label(3).Caption(), "Урок №1");
  EXPECT_EQ(w.Edit(1).Text(), "8");
  EXPECT_FALSE(w.Edit(1).Enabled());
  EXPECT_TRUE(w.Edit(2).Focused());
  const char* entries[] = {"2", "4", "2", "2", "2"};
  for (int step = 1; step <= 5; ++step) {
    EXPECT_FALSE(w.Edit(step + 2).Visible());
    Type(w.Edit(step + 1), entries[step - 1]);
    if (step == 1) {
      // Enter in a ladder box checks nothing: only the button does.
      PressKey(w.Edit(2), VK_RETURN);
      EXPECT_TRUE(w.Edit(2).Enabled());
      EXPECT_FALSE(w.Edit(3).Visible());
    }
    Press(w.Button(3));
    EXPECT_FALSE(w.Edit(step + 1).Enabled());
    if (step < 5) {
      EXPECT_TRUE(w.Edit(step + 2).Focused());
      EXPECT_EQ(w.Label(2).Caption(), "");
    }
  }
  EXPECT_EQ(w.Label(2).Caption(), "Правильно");
  EXPECT_EQ(w.Label(1).Caption(), "");
  EXPECT_EQ(w.Edit(7).Text(), "1");
  EXPECT_FALSE(w.Edit(7).Enabled());
  EXPECT_EQ(w.Image(1).PictureFile(), "Deli\\01(9).bmp");
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button4", "Button1"}));

  Press(w.Button(4));
  EXPECT_EQ(w.Edit(1).Text(), "30");
  EXPECT_EQ(w.Edit(2).Text(), "");
  EXPECT_TRUE(w.Edit(2).Enabled());
  EXPECT_TRUE(w.Edit(2).Focused());
  EXPECT_FALSE(w.Edit(3).Visible());
  EXPECT_EQ(w.Label(2).Caption(), "");
  Type(w.Edit(2), "5");
  Press(w.Button(3));
  Type(w.Edit(3), "6");
  Press(w.Button(3));
  Type(w.Edit(4), "5");  // its 5 is used already
  Press(w.Button(3));
  EXPECT_EQ(w.Label(2).Caption(), "Неправильно");
  EXPECT_EQ(w.Edit(4).Text(), "5");
  EXPECT_FALSE(w.Edit(5).Visible());
  EXPECT_EQ(w.Flow().Errors, 1);
  EXPECT_EQ(w.Image(1).PictureFile(), "Deli\\01(9).bmp");
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button4", "Button1"}));
  EXPECT_TRUE(lesson.boxes.Messages().empty());
}

TEST(TForm19, TenSolvedTasksEndWithTheLineTheTimeAndTheGrade) {
  FixtureFolder folder;
  LayDeliPictures(folder, "02");
  folder.Write("Deli/stat.txt", "earlier line\r\n");
  ClockScope clock(TestMoment(14, 5, 7));
  RandomScope random(5u);
  Lesson lesson;
  TForm19& w = lesson.window;
  Press(w.Button(5));
  for (int task = 1; task <= 10; ++task) {
    if (task == 10) clock.AdvanceSeconds(75);
    SolveOnScreen(w);
    EXPECT_EQ(w.Label(2).Caption(), "Правильно");
    if (task < 10) Press(w.Button(4));
  }
  EXPECT_TRUE(lesson.boxes.Messages().empty());
  EXPECT_EQ(w.Label(5).Caption(), "Поздоровляю!");
  EXPECT_EQ(w.Label(4).Caption(), "Час 75 c");
  EXPECT_EQ(w.Image(1).PictureFile(), "Deli\\02.bmp");
  EXPECT_EQ(w.Image(2).PictureFile(), "deli\\ocenka10.bmp");
  EXPECT_EQ(w.Edit(7).Text(), "1");
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button1"}));
  EXPECT_EQ(folder.Read("Deli/stat.txt"),
            "earlier line\r\n" +
                Utf8ToCp1251("дата 14.12.2026 час початку 14:05:07 помилок 0 час виконання 75 c  "
                             "рівень 2") +
                "\r\n");
}

TEST(TForm19, TenWrongTasksGradeZeroAndLeaveTheProgressEmpty) {
  FixtureFolder folder;
  LayDeliPictures(folder, "03");
  folder.Write("Deli/stat.txt", "");
  ClockScope clock(TestMoment(8, 0, 0));
  Lesson lesson;
  TForm19& w = lesson.window;
  Press(w.Button(6));
  for (int task = 1; task <= 10; ++task) {
    Type(w.Edit(2), "1");
    clock.AdvanceSeconds(2);
    Press(w.Button(3));
    if (task < 10) Press(w.Button(4));
  }
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button1"}));
  EXPECT_FALSE(w.Image(1).HasPicture());
  EXPECT_EQ(w.Image(2).PictureFile(), "deli\\ocenka0.bmp");
  EXPECT_EQ(w.Label(4).Caption(), "Час 20 c");
  EXPECT_EQ(folder.Read("Deli/stat.txt"),
            Utf8ToCp1251("дата 14.12.2026 час початку 8:00:00 помилок 10 час виконання 20 c  "
                         "рівень 3\r\n"));
}

TEST(TForm19, ASolvedLastTaskShowsItsVerdictEvenWhenTheEndFails) {
  for (const bool withoutLog : {true, false}) {
    FixtureFolder folder;
    LayDeliPictures(folder, "04");
    if (!withoutLog) {
      folder.Write("Deli/stat.txt", "");
      folder.Remove("Deli/ocenka10.bmp");
    }
    Lesson lesson;
    TForm19& w = lesson.window;
    Press(w.Button(7));
    for (int task = 1; task <= 10; ++task) {
      SolveOnScreen(w);
      if (task < 10) Press(w.Button(4));
    }
    const auto& boxes = lesson.boxes.Messages();
    ASSERT_EQ(boxes.size(), 1u);
    if (withoutLog) {
      EXPECT_EQ(boxes[0], "File not found.");
      EXPECT_EQ(w.Label(4).Caption(), "");
    } else {
      EXPECT_NE(boxes[0].find("ocenka10.bmp"), std::string::npos) << boxes[0];
      EXPECT_EQ(w.Label(4).Caption().rfind("Час ", 0), 0u);
      EXPECT_NE(folder.Read("Deli/stat.txt").find(Utf8ToCp1251("помилок 0 час")),
                std::string::npos);
    }
    EXPECT_FALSE(w.Image(2).HasPicture());
    EXPECT_EQ(w.Label(5).Caption(), "Поздоровляю!");
    EXPECT_EQ(w.Label(2).Caption(), "Правильно");
    EXPECT_EQ(w.Edit(9).Text(), "1");
    EXPECT_EQ(w.Image(1).PictureFile(), "Deli\\04.bmp");
    EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button1"}));
  }
}

TEST(TForm19, WithoutItsFolderEverySolvedTaskReportsAndTheLessonEnds) {
  FixtureFolder folder;
  Lesson lesson;
  TForm19& w = lesson.window;
  Press(w.Button(8));
  for (int task = 1; task <= 10; ++task) {
    SolveOnScreen(w);
    if (task < 10) Press(w.Button(4));
  }
  const auto& boxes = lesson.boxes.Messages();
  ASSERT_EQ(boxes.size(), 11u);  // nine progress steps, the log, the last progress step
  EXPECT_NE(boxes[0].find("05(9).bmp"), std::string::npos) << boxes[0];
  EXPECT_EQ(boxes[9], "Invalid filename.");
  EXPECT_NE(boxes[10].find("05.bmp"), std::string::npos) << boxes[10];
  EXPECT_EQ(w.Label(5).Caption(), "Поздоровляю!");
  EXPECT_EQ(w.Label(2).Caption(), "Правильно");
  EXPECT_EQ(w.Edit(11).Text(), "1");
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button1"}));
}

TEST(TForm19, LayoutDumpWritesTwentySixEntries) {
  FixtureFolder folder;
  Lesson lesson;
  Dispatch([&] { lesson.window.Button(9).OnClick(); });
  const std::vector<std::string> lines = ReadLines(folder.File("zzkf.txt"));
  ASSERT_EQ(lines.size(), 52u);
  const char* first[] = {"button1.Left:=800;", "button1.Top:=664;", "button2.Left:=920;",
                         "button2.Top:=8;"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[i], first[i]);
  const char* ladder[] = {"edit1.Left:=4;",  "edit1.Top:=104;", "edit2.Left:=274;",
                          "edit2.Top:=104;", "edit3.Left:=4;",  "edit3.Top:=186;"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(lines[16 + i], ladder[i]);
  EXPECT_EQ(lines[51], "label5.Top:=64;");
}

}  // namespace

TEST(TForm19, EveryLessonPlaysThroughOnTheLaidOutTree) {
  // The real pictures: a series or grade the generator names differently fails here.
  FixtureFolder folder(true);
  for (int lesson = 1; lesson <= 5; ++lesson) {
    RandomScope random(static_cast<std::uint32_t>(lesson));
    Lesson trainer;
    TForm19& w = trainer.window;
    const int lessonButtons[] = {2, 5, 6, 7, 8};
    Press(w.Button(lessonButtons[lesson - 1]));
    for (int task = 1; task <= 10; ++task) {
      if (task == 4) {
        Type(w.Edit(2), "1");  // a wrong entry costs the task its progress step
        Press(w.Button(3));
      } else {
        SolveOnScreen(w);
      }
      if (task < 10) Press(w.Button(4));
    }
    EXPECT_TRUE(trainer.boxes.Messages().empty())
        << "lesson " << lesson << ": " << trainer.boxes.Messages().front();
    EXPECT_EQ(w.Label(5).Caption(), "Поздоровляю!") << lesson;
    EXPECT_TRUE(w.Image(1).HasPicture()) << lesson;
    EXPECT_TRUE(w.Image(2).HasPicture()) << lesson;
  }
}
