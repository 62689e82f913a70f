/*
 * Checks the signed-sum trainer through its displayed text: the terms are read back, added in
 * tenths and compared with the expected answer. Seeded and scripted draws cover the generators,
 * their bands and the form of the text. The window tests play lessons by button and by Enter and
 * compare the outcomes. The functions at the end offer the same reading and typing outside the
 * unnamed namespace.
 */
#include "rational/finger.h"

#include <gtest/gtest.h>

#include <regex>

#include "common/draws.h"
#include "testing/lessons.h"
#include "testing/testing.h"

namespace {

// The terms a sum's text shows, in tenths, read back from the text alone.
std::vector<long long> TermsOnScreen(const std::string& text) {
  std::vector<long long> terms;
  // Sign, whole part and at most one digit after a comma. "4-1,3+2-2,5=" reads as 40, -13, 20,
  // -25; a term without a comma gets 0 tenths. Being static, the pattern is compiled once.
  static const std::regex term("([+-]?)([0-9]+)(,([0-9]))?");
  for (std::sregex_iterator it(text.begin(), text.end(), term), end; it != end; ++it) {
    long long tenths = std::stoll((*it)[2]) * 10 + ((*it)[4].matched ? std::stoi((*it)[4]) : 0);
    terms.push_back((*it)[1] == "-" ? -tenths : tenths);
  }
  return terms;
}

// Formats with CommaText instead of SignedTenthsText, which has its own test below.
std::string AnswerOnScreen(const std::string& text) {
  long long sum = 0;
  for (long long term : TermsOnScreen(text)) sum += term;
  return CommaText(sum, 1, true);
}

TEST(SignedTenthsText, WritesTheTrainersSignedDecimals) {
  // -7 is the awkward row: its whole part is 0 and has no sign, yet the minus must show. Round
  // tenths drop the comma, and the last row needs more than 32 bits.
  const std::pair<long long, std::string> table[] = {{0, "0"},
                                                     {30, "3"},
                                                     {-120, "-12"},
                                                     {7, "0,7"},
                                                     {-7, "-0,7"},
                                                     {23, "2,3"},
                                                     {-123, "-12,3"},
                                                     {-477, "-47,7"},
                                                     {999, "99,9"},
                                                     {-10, "-1"},
                                                     {123456789012LL, "12345678901,2"}};
  for (const auto& [tenths, text] : table) EXPECT_EQ(SignedTenthsText(tenths), text) << tenths;
}

TEST(SignedSum, EveryGeneratorOverManySeeds) {
  struct Band {
    SignedSum (*make)();
    int count;
    bool decimal;
    long long smallest, largest;  // the size of a whole-number term
  };
  const Band bands[] = {
      {MakeIntegerSumA, 4, false, 1, 5},   {MakeIntegerSumB, 4, false, 10, 20},
      {MakeIntegerSumC, 5, false, 10, 60}, {MakeIntegerSumD, 6, false, 10, 100},
      {MakeDecimalSumA, 4, true, 1, 10},   {MakeDecimalSumB, 5, true, 1, 10},
      {MakeDecimalSumC, 6, true, 1, 10},
  };
  int minusOne = 0, five = 0, wholeFirst = 0, negativeTerms = 0, terms = 0;
  for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
    RandomScope random(seed);
    for (const Band& band : bands) {
      const SignedSum sum = band.make();
      const std::string display = SumDisplay(sum);
      ASSERT_EQ(sum.TermValue.size(), static_cast<std::size_t>(band.count)) << display;
      ASSERT_EQ(display.find(' '), std::string::npos);
      ASSERT_EQ(display.back(), '=');
      const std::vector<long long> shown = TermsOnScreen(display);
      ASSERT_EQ(shown.size(), sum.TermValue.size()) << display;
      long long total = 0;
      int decimals = 0;
      for (long long tenths : shown) {
        total += tenths;
        const long long size = tenths < 0 ? -tenths : tenths;
        // MakeIntegerSumA draws its sign along with the size, so it would distort the share of
        // negatives measured here.
        if (band.make != MakeIntegerSumA) {
          ++terms;
          negativeTerms += tenths < 0;
        }
        if (size % 10 != 0) {
          // A decimal term is never whole: 1,1 to 5,9 without 2,0 .. 5,0.
          ++decimals;
          ASSERT_TRUE(band.decimal) << display;
          ASSERT_GE(size, 11) << display;
          ASSERT_LE(size, 59) << display;
        } else {
          ASSERT_GE(size / 10, band.smallest) << display;
          ASSERT_LE(size / 10, band.largest) << display;
        }
      }
      if (band.decimal) {
        // Four terms hold 2 decimals, five also 2 and six 3; the fifth term is a whole number.
        ASSERT_EQ(decimals, band.count == 5 ? 2 : band.count / 2) << display;
        wholeFirst += shown[0] % 10 == 0;
      }
      ASSERT_EQ(sum.ExpectedText, CommaText(total, 1, true)) << display;
      if (band.make == MakeIntegerSumA) {
        // In tenths, so -10 is the term -1 and 50 the term 5. Of 109 raw draws, 40..59 end as -1
        // and 100..108 as 5: 20 against 9, hence the demand for more than double.
        minusOne += std::count(shown.begin(), shown.end(), -10);
        five += std::count(shown.begin(), shown.end(), 50);
      }
    }
  }
  // -1 takes the place of 0 too, so it comes about twice as often as any other term.
  EXPECT_GT(minusOne, 2 * five);
  // 3000 seeds times three decimal generators give 9000 sums; the swap, a chance of one half, must
  // show in 3600 to 5400.
  EXPECT_GT(wholeFirst, 3000 * 3 * 4 / 10);
  EXPECT_LT(wholeFirst, 3000 * 3 * 6 / 10);
  // The trainer's own chance: a term is negative in 59 of 100 draws.
  EXPECT_NEAR(static_cast<double>(negativeTerms) / terms, 0.59, 0.01);
}

TEST(SignedSum, TheBandGrowsWithTheRightAnswers) {
  // Levels 2, 5 and 7 are the last of their bands in lesson 1, and 6 is the first of the third.
  const std::pair<int, std::size_t> lesson1[] = {{0, 4}, {2, 4}, {5, 4}, {6, 5}, {7, 5}, {9, 6}};
  const std::pair<int, std::size_t> lesson2[] = {{0, 4}, {3, 5}, {5, 5}, {6, 6}, {9, 6}};
  RandomScope random(5u);
  for (const auto& [level, count] : lesson1) {
    const SignedSum sum = MakeSignedSum(1, level);
    EXPECT_EQ(sum.TermValue.size(), count) << level;
    const long long largest = level <= 2 ? 5 : level <= 5 ? 20 : level <= 7 ? 60 : 100;
    for (long long term : sum.TermValue) EXPECT_LE(term < 0 ? -term : term, largest) << level;
  }
  for (const auto& [level, count] : lesson2)
    EXPECT_EQ(MakeSignedSum(2, level).TermValue.size(), count) << level;
}

TEST(SignedSum, ScriptedDecimalSumShowsItsTermsWithoutBlanks) {
  // Whole terms 4 and 2 (not negative); the first decimal draws 2,0 and again -1,3; the
  // second -2,5; then the whole number comes first.
  RandomScope random(std::vector<int>{30, 0, 10, 0, 100, 5, 30, 41, 150, 99, 0});
  // The last draw, 0, is below 50 and swaps the pairs; a sign draw above 40, such as 41, makes its
  // term negative.
  const SignedSum sum = MakeDecimalSumA();
  EXPECT_EQ(SumDisplay(sum), "4-1,3+2-2,5=");
  EXPECT_EQ(sum.SumValue, 22);
  EXPECT_EQ(sum.ExpectedText, "2,2");
  // A zero among the first draws becomes -1; "-13+12-17+15=" reads as it is written.
  RandomScope whole(std::vector<int>{50, 0, 108, 10});
  // Draw 108 gives (108 + 50) / 10 - 10 = 5 and draw 10 gives -4. The draws come from the inner
  // scope, whose script differs from the first.
  const SignedSum small = MakeIntegerSumA();
  EXPECT_EQ(SumDisplay(small), "-1-5+5-4=");
  EXPECT_EQ(small.ExpectedText, "-5");
  SignedSum shown;
  shown.TermValue = {-13, 12, -17, 15};
  shown.TermText = {"-13", "12", "-17", "15"};
  EXPECT_EQ(SumDisplay(shown), "-13+12-17+15=");
}

// ---- the window, driven as a pupil would ------------------------------------------------

using Trainer = WindowFixture<TForm34>;

// Sets the seed, the moment and the log file. The pictures are laid by WriteLessonPictures in the
// tests that look at them.
WindowSetup WithPictures(std::uint32_t seed = 1) {
  return WindowSetup{.Seed = seed, .Moment = TestMoment(9, 5, 7), .Logs = {"vch/stat.txt"}};
}

// The pupil answers every sum; the ones in `wrong` with a blank after the right answer.
// `enter` checks by the Enter key instead of the button.
void RunLesson(TForm34& w, int lesson, const std::set<int>& wrong, bool enter) {
  Press(w.Button(lesson == 1 ? 4 : 5));
  for (int task = 1; task <= 10; ++task) {
    const std::string right = AnswerOnScreen(w.Label(2).Caption());
    // The added blank is enough for a wrong answer, as the comparison is exact.
    Type(w.Edit(1), wrong.count(task) ? right + " " : right);
    if (enter)
      PressKey(w.Edit(1), VK_RETURN);
    else
      Press(w.Button(3));
    // The tenth answer ends the lesson, so there is nothing to continue after it.
    if (task < 10) Press(w.Button(2));
  }
}

TEST(TForm34, CreationOffersTheTwoLessons) {
  Trainer t(WithPictures());
  TForm34& w = t.window;
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button4", "Button5", "Button1"}));
  EXPECT_EQ(w.Button(4).Caption(), "Урок 1");
  EXPECT_EQ(w.Button(5).Caption(), "Урок 2");
  EXPECT_EQ(w.Button(2).Caption(), "Продовження");
  EXPECT_EQ(w.Button(3).Caption(), "Перевірка");
  EXPECT_EQ(w.Button(1).Caption(), "Повернення");
  EXPECT_FALSE(w.Edit(1).Visible());
  for (int l = 1; l <= 7; ++l) EXPECT_EQ(w.Label(l).Caption(), "") << l;

  Press(w.Button(5));
  EXPECT_EQ(w.Label(1).Caption(), "Урок 2");
  EXPECT_EQ(w.Lesson(), 2);
  EXPECT_TRUE(w.Edit(1).Focused());
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button3", "Button1"}));
  EXPECT_EQ(TermsOnScreen(w.Label(2).Caption()).size(), 4u);
}

TEST(TForm34, EnterChecksExactlyAsTheButtonDoes) {
  std::string lines[2], captions[2];
  for (bool enter : {false, true}) {
    // The same seed both times, so the two runs meet the same sums and differ in the way of
    // checking alone.
    Trainer t(WithPictures(21));
    WriteLessonPictures(t.folder, "vch", {"01", "02"});
    TForm34& w = t.window;
    RunLesson(w, 2, {2, 7}, enter);
    EXPECT_TRUE(t.boxes.Messages().empty());
    lines[enter] = t.folder.Read("vch/stat.txt");
    for (int l = 1; l <= 7; ++l) captions[enter] += w.Label(l).Caption() + "|";
    captions[enter] += w.Image(1).PictureFile() + "|" + w.Image(2).PictureFile();
  }
  EXPECT_EQ(captions[0], captions[1]);
  EXPECT_EQ(lines[0], lines[1]);
  // Two wrong answers of ten leave eight right, hence the picture for 8.
  EXPECT_NE(captions[1].find("vch\\02(2).bmp|vch\\ocenka8.bmp"), std::string::npos) << captions[1];
}

TEST(TForm34, EnterIsInertWhileTheAnswerIsJudgedAndOtherKeysCheckNothing) {
  Trainer t(WithPictures(3));
  WriteLessonPictures(t.folder, "vch", {"01"});
  TForm34& w = t.window;
  Press(w.Button(4));
  Type(w.Edit(1), "x");
  // The text is wrong on purpose: had this key triggered a check, the error count would not be 0.
  PressKey(w.Edit(1), 'A');
  EXPECT_EQ(w.Label(3).Caption(), "");
  EXPECT_EQ(w.Trainer().Errors(), 0);
  PressKey(w.Edit(1), VK_RETURN);
  EXPECT_EQ(w.Label(3).Caption(), "Неправильно");
  EXPECT_FALSE(w.Edit(1).Enabled());
  // A key that still reached the disabled box changes nothing.
  Dispatch([&] { w.Edit(1).OnKeyDown(VK_RETURN); });
  // A second check would have raised this to 2.
  EXPECT_EQ(w.Trainer().Errors(), 1);
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button2", "Button1"}));
}

}  // namespace

// Outside the unnamed namespace, so this and the next two functions can be called from other
// source files, which TermsOnScreen and AnswerOnScreen cannot.
std::vector<long long> SumTermsOnScreen(TForm34& window) {
  return TermsOnScreen(window.Label(2).Caption());
}

// One text, as the window has one edit to fill; TypeAnswer takes it with at(0).
AnswerTexts RightAnswer(TForm34& window) { return {AnswerOnScreen(window.Label(2).Caption())}; }

void TypeAnswer(TForm34& window, const AnswerTexts& texts) { Type(window.Edit(1), texts.at(0)); }
