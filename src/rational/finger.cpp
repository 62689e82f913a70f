/*
 * Runs a trainer in signed addition: it poses a sum, judges the typed text and poses the next,
 * harder as right answers add up. A lesson button calls StartLesson, which sets the lesson and the
 * trainer before the first sum is drawn. The lesson engine then calls back into Judge for a check
 * and PoseNext for the next sum. They meet in sum_, which ShowSum overwrites, so the text shown
 * and the text expected belong to the same sum. Decimals are reckoned as whole counts of tenths,
 * so no rounding enters.
 */
#include "rational/finger.h"

#include <utility>

#include "common/draws.h"
#include "common/marks.h"
#include "platform/rtl.h"

namespace {

FormSpec Layout() {
  const FontSpec f32 = Times(32);
  return FormSpec{.Number = 34,
                  .Controls = {
                      LabelAt(1, 16, 8, Times(37), "Label1"),
                      LabelAt(2, 16, 80, f32, "Label2"),
                      EditAt(1, 470, 72, 180, 48, SansSerif(32)),
                      LabelAt(3, 16, 150, f32, "Label3"),
                      LabelAt(4, 230, 150, f32, "Label4"),
                      LabelAt(5, 540, 150, f32, "Label5"),
                      ImageAt(1, 16, 216, 512, 489),
                      LabelAt(7, 560, 300, Times(37), "Label7"),
                      LabelAt(6, 560, 370, f32, "Label6"),
                      ImageAt(2, 560, 640, 433, 65),
                      ButtonAt(4, 790, 72, 220, 50, f32, "Urok1"),
                      ButtonAt(5, 790, 140, 220, 50, f32, "Urok2"),
                      ButtonAt(3, 790, 216, 220, 50, f32, "Proverka"),
                      ButtonAt(2, 790, 284, 220, 50, f32, "Dalee"),
                      ButtonAt(1, 790, 560, 220, 50, f32, "Stop"),
                      ButtonAt(6, 756, 8, 25, 25, DefaultFont(), "Button6"),
                  }};
}

// A wrong answer is marked red beside its correction.
LessonSpec Spec() {
  return LessonSpec{.CheckButton = 3,
                    .ContinueButton = 2,
                    .DumpButton = 6,
                    .TaskCounted = TaskCount::AtCheck,
                    .Buttons = Handover::HideFirst,
                    .VerdictLabel = 3,
                    .RightAnswerLabel = 4,
                    .MarksWrongBoxes = true,
                    .ProgressImage = 1,
                    .ProgressFolder = "vch\\",
                    .CongratulationLabel = 7,
                    .GradeImage = 2,
                    .GradeFolder = "vch\\",
                    .TimeLabel = 6,
                    .LogPath = "vch\\stat.txt"};
}

// The trainer's own sign chance: negative in 59 draws of 100.
bool NegativeDraw() { return Random(100) > 40; }

SignedSum WholeSum(const std::vector<long long>& terms) {
  SignedSum sum;
  sum.TermValue = terms;
  for (long long term : terms) {
    sum.TermText.push_back(IntToStr(term));
    sum.SumValue += term;
  }
  sum.ExpectedText = IntToStr(sum.SumValue);
  return sum;
}

// `count` terms, each its size by RangeDraw(R, 100) and then its sign.
SignedSum SizedIntegerSum(int count, int R) {
  std::vector<long long> terms;
  for (int i = 0; i < count; ++i) {
    // This is (draw + 100) / 10 rounded down, with the draw from 0 to R - 1. R = 109 gives 10..20
    // and R = 909 gives 10..100, so a term is never zero.
    long long size = RangeDraw(R, 100);
    if (NegativeDraw()) size = -size;
    terms.push_back(size);
  }
  return WholeSum(terms);
}

// Terms 1 and 3 (and 6 with six terms) are tenths, the others whole numbers. The whole
// numbers are drawn first, then the tenths, which are drawn again until they are no whole
// number; then a whole number comes first in half of the sums.
SignedSum DecimalSum(int count) {
  // Six entries: a count above six would read past the end.
  const std::vector<bool> tenths = {true, false, true, false, false, true};
  std::vector<long long> value(count, 0);
  for (int i = 0; i < count; ++i) {
    if (tenths[i]) continue;
    value[i] = RangeDraw(99, 10);
    if (NegativeDraw()) value[i] = -value[i];
  }
  for (int i = 0; i < count; ++i) {
    if (!tenths[i]) continue;
    // A multiple of ten, to make the loop draw at least once. The size lies in 10..59 tenths; 10,
    // 20, 30, 40 and 50 are refused, whatever the sign, which leaves 1,1 to 5,9. Each new try
    // draws a new sign as well.
    value[i] = 10;
    while (value[i] % 10 == 0) {
      value[i] = RangeDraw(499, 100);
      if (NegativeDraw()) value[i] = -value[i];
    }
  }
  SignedSum sum;
  for (int i = 0; i < count; ++i) {
    sum.TermValue.push_back(value[i]);
    sum.TermText.push_back(tenths[i] ? SignedTenthsText(value[i]) : IntToStr(value[i]));
    // Whole terms are scaled to tenths: 4 - 1,3 + 2 - 2,5 is 40 - 13 + 20 - 25 = 22, written 2,2.
    // TermValue keeps the unscaled 4 and 2.
    sum.SumValue += tenths[i] ? value[i] : 10 * value[i];
  }
  sum.ExpectedText = SignedTenthsText(sum.SumValue);
  if (Random(100) < 50) {
    // Pairs of a decimal and a whole term; in a sum of five the last whole term stays.
    std::vector<int> firsts = {0, 2};
    if (count == 6) firsts.push_back(4);
    for (int first : firsts) {
      // Value and text move together, because SumDisplay decides on the plus by the value and then
      // writes the text. The sum does not depend on the order.
      std::swap(sum.TermValue[first], sum.TermValue[first + 1]);
      std::swap(sum.TermText[first], sum.TermText[first + 1]);
    }
  }
  return sum;
}

}  // namespace

SignedSum MakeIntegerSumA() {
  std::vector<long long> terms;
  for (int i = 0; i < 4; ++i) {
    // RangeDraw yields 5..15, so the term lies in -5..5. A raw draw of 50 gives (50 + 50) / 10 -
    // 10 = 0 and becomes -1.
    long long term = RangeDraw(109, 50) - 10;
    if (term == 0) term = -1;
    terms.push_back(term);
  }
  return WholeSum(terms);
}

SignedSum MakeIntegerSumB() { return SizedIntegerSum(4, 109); }
SignedSum MakeIntegerSumC() { return SizedIntegerSum(5, 509); }
SignedSum MakeIntegerSumD() { return SizedIntegerSum(6, 909); }
SignedSum MakeDecimalSumA() { return DecimalSum(4); }
SignedSum MakeDecimalSumB() { return DecimalSum(5); }
SignedSum MakeDecimalSumC() { return DecimalSum(6); }

SignedSum MakeSignedSum(int lesson, int level) {
  // level counts right answers: 0..2, 3..5, 6..7 and 8 upwards pick the four bands of lesson 1.
  // Lesson 2 has three, the last from 6 on; a lesson number other than 1 lands there too.
  if (lesson == 1) {
    if (level <= 2) return MakeIntegerSumA();
    if (level <= 5) return MakeIntegerSumB();
    if (level <= 7) return MakeIntegerSumC();
    return MakeIntegerSumD();
  }
  if (level <= 2) return MakeDecimalSumA();
  if (level <= 5) return MakeDecimalSumB();
  return MakeDecimalSumC();
}

std::string SumDisplay(const SignedSum& sum) {
  std::string text;
  for (std::size_t i = 0; i < sum.TermText.size(); ++i) {
    // A negative term brings its own minus in the text, and the first term gets no plus.
    if (i > 0 && sum.TermValue[i] >= 0) text += "+";
    text += sum.TermText[i];
  }
  return text + "=";
}

TForm34::TForm34() : LessonWindow(Layout(), Spec()) {
  Button(4).OnClick = [this] { Button4Click(); };
  Button(5).OnClick = [this] { Button5Click(); };
  Edit(1).OnKeyDown = [this](int key) { Edit1KeyDown(key); };
}

void TForm34::FormCreate() {
  Button(6).Hide();
  Button(1).SetCaption(kReturnCaption);
  Button(2).SetCaption(kContinueCaption);
  Button(3).SetCaption(kCheckCaption);
  Button(4).SetCaption("Урок 1");
  Button(5).SetCaption("Урок 2");
  Button(2).Hide();
  Button(3).Hide();
  Edit(1).Hide();
  for (int l = 1; l <= 7; ++l) Label(l).SetCaption("");
}

void TForm34::Button4Click() { StartLesson(1); }
void TForm34::Button5Click() { StartLesson(2); }

void TForm34::StartLesson(int lesson) {
  // Set before ShowSum, which picks the generator by lesson_ and by the trainer's count of right
  // answers. The trainer is started first too, so that the count belongs to this lesson.
  lesson_ = lesson;
  trainer_.StartLesson({.Series = "0" + IntToStr(lesson), .Tail = LevelTail(IntToStr(lesson))});
  Button(4).Hide();
  Button(5).Hide();
  Button(3).Show();
  Edit(1).Show();
  Edit(1).SetFocus();
  Label(1).SetCaption("Урок " + IntToStr(lesson));
  for (int l : {3, 4, 5}) Label(l).SetCaption("");
  ShowSum();
}

void TForm34::ShowSum() {
  sum_ = MakeSignedSum(lesson_, trainer_.Right());
  Label(2).SetCaption(SumDisplay(sum_));
}

void TForm34::Edit1KeyDown(int key) {
  // The edit is enabled exactly while the check button is shown: Enter checks only when
  // the button could. The key itself goes on to the edit untouched.
  if (key == VK_RETURN && Edit(1).Enabled()) trainer_.Check();
}

std::optional<JudgedAnswer> TForm34::Judge() {
  // The text must match to the character, so a blank after the right digits is wrong. An answer is
  // returned in every case: an empty edit is judged, not refused.
  return JudgedAnswer{.Right = ExactTextCheck(Edit(1).Text(), sum_.ExpectedText),
                      .Boxes = {&Edit(1)},
                      .Corrections = {{&Edit(1), &Label(5), sum_.ExpectedText}}};
}

void TForm34::PoseNext() {
  // Undoes the judged state, in which the box is disabled and perhaps red. It is enabled before it
  // takes the focus.
  Edit(1).SetEnabled(true);
  Edit(1).SetText("");
  Edit(1).SetColor(clWhite);
  Edit(1).SetFocus();
  for (int l : {3, 4, 5}) Label(l).SetCaption("");
  ShowSum();
}
