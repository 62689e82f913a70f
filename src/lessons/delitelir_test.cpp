/*
 * Checks the factor drill at three levels: the drawn numbers, the ladder that judges entries, and
 * the window itself. The draws are compared with a separate factorisation over many seeds, while
 * scripted random outcomes pin down exact numbers. RightAnswer and TypeAnswer work from the
 * visible number alone, so they do not depend on the task the window holds.
 */
#include "lessons/delitelir.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "testing/lessons.h"
#include "testing/testing.h"

namespace {

TEST(FactorTask, ManySeedsAgainstAnIndependentFactorisation) {
  // Indexed by lesson, with entry 0 as filler. Each bound is the last prime the lesson's range can
  // reach: in lesson 2 the highest draw is 58, and (58 + 10) / 10 is index 6, the prime 13.
  const int largest[] = {0, 7, 13, 29, 31, 31};
  PrimeTable primes(15);
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    RandomScope scope(seed);
    for (int lesson = 1; lesson <= 5; ++lesson)
      for (bool first : {true, false}) {
        const FactorTask task = DrawFactorTask(lesson, first, primes);
        ASSERT_EQ(static_cast<int>(task.Factors.size()), FactorCount(lesson));
        // Sorts a copy, because the checks on the first two factors below need the order in which
        // they were drawn.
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
  // Five outcomes per task. 108 leads to index 11, the prime 31, and 28 to index 3, the prime 5.
  // The first task is therefore 31 to the fifth power, the second 5 * 5 * 31 * 31 * 31.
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
      // Entries at even positions are factors and those at odd positions quotients, the same
      // alternation that the window derives from its step count.
      const E judged = i % 2 == 0 ? ladder.Factor(c.entries[i]) : ladder.Quotient(c.entries[i]);
      ASSERT_EQ(judged, c.judged[i])
          << task.Number << " entry " << i << " '" << c.entries[i] << "'";
    }
  }
}

// ---- the window, driven as a pupil would ------------------------------------------------

}  // namespace

// The ladder of the number on the window, the largest factors first.
AnswerTexts RightAnswer(TForm19& w) {
  int n = std::stoi(w.Edit(1).Text());
  std::vector<int> factors = PrimeFactors(n);
  std::reverse(factors.begin(), factors.end());
  AnswerTexts entries;
  // n holds what is left to divide. For 30 the entries are 5, 6, 3, 2, 2: factor 5 leaves 6,
  // factor 3 leaves 2, and factor 2 leaves 1.
  for (int factor : factors) {
    entries.push_back(std::to_string(factor));
    n /= factor;
    // The closing 1 is left out, since the window writes it itself once the last factor is
    // accepted.
    if (n > 1) entries.push_back(std::to_string(n));
  }
  return entries;
}

void TypeAnswer(TForm19& w, const AnswerTexts& entries) {
  for (std::size_t entry = 0; entry < entries.size(); ++entry) {
    // Each press checks the entry typed in the round before and opens the box for this one. The
    // last entry stays unchecked, so the caller makes the deciding press.
    if (entry > 0) Press(w.Button(3));
    Type(w.Edit(static_cast<int>(entry) + 2), entries[entry]);
  }
}

namespace {

using Lesson = CreatedWindow<TForm19>;

TEST(TForm19, CreationOffersTheFiveLessons) {
  Lesson lesson;
  TForm19& w = lesson.window;
  // The names are expected in the order of the controls in Layout, which puts the return button
  // after the lesson buttons.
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
  // Series 01 is the one StartLesson(1) asks for.
  WriteLessonPictures(folder, "Deli", {"01"});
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
    // The next box has to stay hidden until the current entry is checked; at step 5 this is box 7,
    // which ShowSolved opens.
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
  // The previous task left this box disabled, so this shows that PoseNext enabled it again.
  EXPECT_TRUE(w.Edit(2).Enabled());
  EXPECT_TRUE(w.Edit(2).Focused());
  EXPECT_FALSE(w.Edit(3).Visible());
  EXPECT_EQ(w.Label(2).Caption(), "");
  // The factors were drawn as 2, 3, 5; starting with 5 shows that the window accepts them in
  // another order.
  Type(w.Edit(2), "5");
  Press(w.Button(3));
  Type(w.Edit(3), "6");
  Press(w.Button(3));
  Type(w.Edit(4), "5");  // its 5 is used already
  Press(w.Button(3));
  EXPECT_EQ(w.Label(2).Caption(), "Неправильно");
  EXPECT_EQ(w.Edit(4).Text(), "5");
  EXPECT_FALSE(w.Edit(5).Visible());
  EXPECT_EQ(w.Trainer().Errors(), 1);
  // A wrong answer leaves the progress picture where the one solved task put it.
  EXPECT_EQ(w.Image(1).PictureFile(), "Deli\\01(9).bmp");
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button4", "Button1"}));
  EXPECT_TRUE(lesson.boxes.Messages().empty());
}

}  // namespace
