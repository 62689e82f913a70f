#include "rational/fraction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "platform/paths.h"
#include "testing/testing.h"

namespace {

Q Term(const SignedMixedSum& s, int t) {
  return Q(s.TermWhole[t]) + Q(s.TermNumerator[t], s.TermDenominator[t]);
}

MixedBoxes Expected(const SignedMixedSum& s) {
  return {s.Expected.Whole, s.Expected.Numerator, s.Expected.Denominator};
}

TEST(SignedMixedSum, ManySeedsAgainstExactArithmetic) {
  int negativeAboveMinusOne = 0, negativeBelow = 0, positiveBelowOne = 0, whole = 0;
  int pairs[3] = {0, 0, 0};  // (+,-), (-,+), (-,-)
  for (std::uint32_t seed = 1; seed <= 20000; ++seed) {
    RandomScope random(seed);
    const SignedMixedSum s = MakeSignedMixedSum();
    // Denominators: one common factor times 2, 3 and 5 in some order.
    std::vector<int> d(s.TermDenominator, s.TermDenominator + 3);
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
    Q value = Term(s, 0);
    value = s.FirstSign == "+" ? value + Term(s, 1) : value - Term(s, 1);
    value = s.SecondSign == "+" ? value + Term(s, 2) : value - Term(s, 2);
    ASSERT_EQ(Expected(s), MixedBoxesOf(value)) << value.Text();
    negativeAboveMinusOne += value.n < 0 && -value.n < value.d;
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
  EXPECT_NEAR(pairs[1] / 20000.0, 0.2499, 0.015);
}

TEST(SignedMixedSum, ANegativeSumIsInLowestTerms) {
  // 1 1/4 + (-2 4/6) + (-1 7/10) = -3 7/60: common factor 2; the factors 2, 3, 5; the
  // numerators 1, 4, 7; the whole parts 1, 2, 1; both signs minus.
  RandomScope random(std::vector<int>{0, 0, 10, 20, 0, 3, 6, 0, 10, 0, 0, 0});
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

// The task as the page shows it, worked out from its labels alone.
MixedBoxes AnswerOnScreen(TForm35& w) {
  auto mixed = [&](int whole, int n, int d) {
    return Q(std::stoll(w.Label(n).Caption()), std::stoll(w.Label(d).Caption())) + Q(whole);
  };
  const std::string second = w.Label(5).Caption(), third = w.Label(8).Caption();
  const long long w2 = Integers(second).at(0), w3 = Integers(third).at(0);
  Q value = mixed(std::stoi(w.Label(2).Caption()), 3, 4);
  const Q b = mixed(w2, 6, 7), c = mixed(w3, 9, 10);
  value = second.rfind("+(-", 0) == 0 ? value - b : value + b;
  value = third.find("+(-") != std::string::npos ? value - c : value + c;
  return MixedBoxesOf(value);
}

void Answer(TForm35& w, const MixedBoxes& texts) {
  Type(w.Edit(1), texts.Whole);
  Type(w.Edit(2), texts.Numerator);
  Type(w.Edit(3), texts.Denominator);
}

TEST(TForm35, TheTaskLineHasItsThreeShapes) {
  std::set<std::string> shapes;
  for (std::uint32_t seed = 1; shapes.size() < 3 && seed < 100; ++seed) {
    Trainer t(LessonSetup(seed));
    LayBars(t.folder);
    Press(t.window.Button(2));
    std::string shape = t.window.Label(5).Caption() + "|" + t.window.Label(8).Caption();
    shape = std::regex_replace(shape, std::regex("[0-9]"), "W");
    shapes.insert(shape);
  }
  EXPECT_EQ(shapes, (std::set<std::string>{
                        "+W|+(-W          )=", "+(-W|)+W          =", "+(-W|)+(-W          )="}));
}

TEST(TForm35, ALessonWithOneWrongAnswerMarksAllThreeBoxes) {
  Trainer t(LessonSetup(17));
  LayBars(t.folder);
  WriteLessonPictures(t.folder, "vch", {"01"});
  TForm35& w = t.window;
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button2", "Button1"}));
  EXPECT_EQ(w.Button(2).Caption(), "Початок");
  for (int e = 1; e <= 3; ++e) EXPECT_FALSE(w.Edit(e).Visible());
  Press(w.Button(2));
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button3", "Button1"}));
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(w.Image(i).PictureFile(), "vch\\chdr2.bmp");
  for (int task = 1; task <= 10; ++task) {
    const MixedBoxes right = AnswerOnScreen(w);
    MixedBoxes typed = right;
    if (task == 3) typed.Numerator += " ";
    Answer(w, typed);
    if (task == 10) t.clock.AdvanceSeconds(61);
    Press(w.Button(3));
    if (task == 3) {
      EXPECT_EQ(w.Label(11).Caption(), "Неправильно");
      EXPECT_EQ(RedCount(w, ControlKind::Edit, 1, 3), 3);
      EXPECT_EQ(w.Label(13).Caption(), right.Whole);
      EXPECT_EQ(w.Label(14).Caption(), right.Numerator);
      EXPECT_EQ(w.Label(15).Caption(), right.Denominator);
      EXPECT_EQ(w.Image(6).PictureFile(), "vch\\01(8).bmp");
    } else {
      EXPECT_EQ(w.Label(11).Caption(), "Правильно");
    }
    for (int e = 1; e <= 3; ++e) EXPECT_FALSE(w.Edit(e).Enabled());
    if (task < 10) {
      Press(w.Button(4));
      EXPECT_EQ(RedCount(w, ControlKind::Edit, 1, 3), 0);
      EXPECT_EQ(w.Label(13).Caption() + w.Label(11).Caption() + w.Edit(2).Text(), "");
    }
  }
  EXPECT_TRUE(t.boxes.Messages().empty());
  EXPECT_EQ(w.Image(6).PictureFile(), "vch\\01(1).bmp");
  EXPECT_EQ(w.Image(5).PictureFile(), "vch\\ocenka9.bmp");
  EXPECT_EQ(w.Label(1).Caption(), "Поздоровляю!");
  EXPECT_EQ(w.Label(12).Caption(), "Час 61 c");
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button1"}));
  EXPECT_EQ(t.folder.Read("vch/stat.txt"),
            Utf8ToCp1251("дата 14.12.2026 час початку 9:05:07 помилок 1 час виконання 61 c  "
                         "рівень 3\r\n"));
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
  EXPECT_EQ(w.Flow().Timing.PendingResultLine, "дата 14.12.2026 час початку 9:05:37 помилок ");
}

TEST(TForm35, MissingProgressAndGradePicturesStillEndTheLessonWithItsLine) {
  Trainer t(LessonSetup(5));
  LayBars(t.folder);
  TForm35& w = t.window;
  Press(w.Button(2));
  for (int task = 1; task <= 10; ++task) {
    Answer(w, AnswerOnScreen(w));
    Press(w.Button(3));
    if (task < 10) Press(w.Button(4));
  }
  ASSERT_EQ(t.boxes.Messages().size(), 11u);
  EXPECT_NE(t.boxes.Messages()[9].find("vch/01.bmp"), std::string::npos);
  EXPECT_EQ(w.Label(1).Caption(), "Поздоровляю!");
  EXPECT_EQ(w.Label(12).Caption(), "Час 86400 c");
  EXPECT_EQ(t.folder.Read("vch/stat.txt"),
            Utf8ToCp1251("дата 14.12.2026 час початку 9:05:07 помилок 0 час виконання 86400 c  "
                         "рівень 3\r\n"));
}

TEST(TForm35, LayoutDumpWritesTwentyEightEntries) {
  Trainer t;
  Dispatch([&] { t.window.Button(5).OnClick(); });
  const std::vector<std::string> lines = ReadLines(t.folder.File("zzkf.txt"));
  ASSERT_EQ(lines.size(), 56u);
  EXPECT_EQ(lines[0], "button1.Left:=790;");
  EXPECT_EQ(lines[8], "edit1.Left:=410;");
  EXPECT_EQ(lines[14], "image1.Left:=62;");
  EXPECT_EQ(lines[26], "label1.Left:=545;");
  EXPECT_EQ(lines[55], "label15.Top:=158;");
}

}  // namespace
