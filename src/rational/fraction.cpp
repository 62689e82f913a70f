/*
 * Draws a sum of three mixed numbers, works out its value exactly, shows it across labels and bar
 * images, and judges the three typed boxes against the answer texts. MakeSignedMixedSum fills a
 * SignedMixedSum, ShowProblem writes problem_ to the page, and Judge compares the boxes with
 * problem_.Expected. Button2Click opens the lesson with the first problem and PoseNext replaces it
 * with the next. Both must store the new problem_ before calling ShowProblem, because the page and
 * the judging read that one field.
 */
#include "rational/fraction.h"

#include "common/exact_fraction.h"
#include "common/fraction_slots.h"
#include "common/marks.h"
#include "platform/rtl.h"

namespace {

// The task reads W1 N1/D1 +(-W2 N2/D2 )+(-W3 N3/D3 )=: each fraction stands over a bar
// just after its whole part; the third stands in the run of blanks of the closing label.
FormSpec Layout() {
  const FontSpec f32 = Times(32);
  const FontSpec small = DefaultFont();
  // The control numbers are used again by the code below. Each FractionRows call takes the
  // numerator label, the bar image and the denominator label in that order, so the first one puts
  // Label3 over Image1 over Label4.
  return FormSpec{.Number = 35,
                  .Controls = Join({
                      {LabelAt(2, 40, 110, f32, "Label2")},
                      FractionRows({3, 66, 90}, {1, 62, 122}, {4, 66, 134}, f32),
                      {LabelAt(5, 108, 110, f32, "Label5")},
                      FractionRows({6, 174, 90}, {2, 170, 122}, {7, 174, 134}, f32),
                      {LabelAt(8, 216, 110, f32, "Label8")},
                      FractionRows({9, 292, 90}, {3, 288, 122}, {10, 292, 134}, f32),
                      MixedEditRows({1, 410, 106, 59}, {2, 484, 72, 59}, {4, 493, 122, 41},
                                    {3, 484, 144, 59}, 44, f32),
                      {
                          LabelAt(13, 414, 154, small, "Label13"),
                          LabelAt(14, 550, 86, small, "Label14"),
                          LabelAt(15, 550, 158, small, "Label15"),
                          LabelAt(11, 560, 250, f32, "Label11"),
                          LabelAt(1, 545, 320, Times(48), "Label1"),
                          LabelAt(12, 560, 400, f32, "Label12"),
                          ImageAt(6, 16, 216, 512, 489),
                          ImageAt(5, 560, 560, 433, 65),
                          ButtonAt(2, 790, 72, 220, 50, f32, "Start"),
                          ButtonAt(3, 790, 140, 220, 50, f32, "Proverka"),
                          ButtonAt(4, 790, 208, 220, 50, f32, "Dalee"),
                          ButtonAt(1, 790, 660, 220, 50, f32, "Stop"),
                          ButtonAt(5, 756, 8, 25, 25, DefaultFont(), "Button5"),
                      },
                  })};
}

// A wrong answer's boxes are all marked red, whichever of them was wrong.
LessonSpec Spec() {
  // These numbers refer to controls placed by Layout, so renumbering one there needs the same
  // change here.
  return LessonSpec{.CheckButton = 3,
                    .ContinueButton = 4,
                    .DumpButton = 5,
                    .TaskCounted = TaskCount::AtCheck,
                    .Buttons = Handover::HideFirst,
                    .VerdictLabel = 11,
                    .MarksWrongBoxes = true,
                    .ProgressImage = 6,
                    .ProgressFolder = "vch\\",
                    .CongratulationLabel = 1,
                    .GradeImage = 5,
                    .GradeFolder = "vch\\",
                    .TimeLabel = 12,
                    .LogPath = "vch\\stat.txt"};
}

// Turns a mixed number into one improper fraction: 2 4/6 becomes (2 * 6 + 4)/6 = 16/6. The whole
// part must not be negative, because the numerator is added to it: -1 with 1/2 would give -1/2.
// The cast makes the product 64-bit.
ExactFraction MixedValue(int whole, int numerator, int denominator) {
  return ExactFraction(static_cast<std::int64_t>(whole) * denominator + numerator, denominator);
}

}  // namespace

SignedMixedSum MakeSignedMixedSum() {
  PrimeTable primes(8);
  // Fresh marks for each problem keep its three factors distinct and carry nothing over to the
  // next problem.
  PrimeUsed used(8);
  SignedMixedSum sum;
  const int common = primes[RangeDraw(39, 10)];
  // The common factor may equal one of the three: a common 2 gives 4, 6 and 10, whose least common
  // multiple is 60.
  for (int& d : sum.TermDenominator) d = common * primes[DistinctDraw(used, 29, 10, true)];
  // A numerator may share a factor with its denominator, as in 4/6; only the answer is reduced.
  for (int t = 0; t < 3; ++t) sum.TermNumerator[t] = NumeratorDraw(sum.TermDenominator[t], 2);
  for (int& w : sum.TermWhole) w = RangeDraw(89, 10);
  sum.FirstSign = "-";
  sum.SecondSign = "-";
  if (ChanceDraw()) sum.FirstSign = "+";
  // Drawn even when the first sign is plus, so every problem uses the same number of chance draws.
  // The result counts only after a first minus, which is why two pluses never occur together.
  const bool secondChance = ChanceDraw();
  if (secondChance && sum.FirstSign == "-") sum.SecondSign = "+";

  ExactFraction value = MixedValue(sum.TermWhole[0], sum.TermNumerator[0], sum.TermDenominator[0]);
  const ExactFraction second =
      MixedValue(sum.TermWhole[1], sum.TermNumerator[1], sum.TermDenominator[1]);
  const ExactFraction third =
      MixedValue(sum.TermWhole[2], sum.TermNumerator[2], sum.TermDenominator[2]);
  // The signs apply from left to right: 1 1/4 - 2 4/6 - 1 7/10 is 75/60 - 160/60 - 102/60 =
  // -187/60.
  value = sum.FirstSign == "+" ? value + second : value - second;
  value = sum.SecondSign == "+" ? value + third : value - third;
  // The fraction part in lowest terms by the magnitudes, whatever the sign of the sum.
  const ExactFraction rest = value.ProperPartOfMagnitude();
  // The sign travels apart from the whole part because a whole part of 0 cannot carry it, as in
  // -7/60.
  sum.Expected =
      MixedNumberAnswer(value.Negative(), static_cast<int>(value.WholeOfMagnitude()),
                        static_cast<int>(rest.Numerator()), static_cast<int>(rest.Denominator()));
  return sum;
}

TForm35::TForm35() : LessonWindow(Layout(), Spec()) {
  Button(2).OnClick = [this] { Button2Click(); };
}

void TForm35::FormCreate() {
  Button(5).Hide();
  Button(2).SetCaption("Початок");
  Button(3).SetCaption(kCheckCaption);
  Button(4).SetCaption(kContinueCaption);
  Button(1).SetCaption(kReturnCaption);
  Button(4).Hide();
  Button(3).Hide();
  for (int l = 1; l <= 15; ++l) Label(l).SetCaption("");
  for (int e = 1; e <= 3; ++e) Edit(e).Hide();
}

void TForm35::Button2Click() {
  // This runs before the bars load, so a press that follows a failed one stamps a new start time.
  trainer_.StartLesson({.Series = "01", .Tail = LevelTail("3")});
  // A missing bar stops the start here; the button stays for another try.
  for (int i = 1; i <= 4; ++i) Image(i).LoadFromFile("vch\\chdr2.bmp");
  Button(2).Hide();
  Button(3).Show();
  for (int e = 1; e <= 3; ++e) Edit(e).Show();
  problem_ = MakeSignedMixedSum();
  ShowProblem();
}

// Spreads the sum over the labels. A bracket opened at the end of the first sign in Label5 is
// closed at the start of Label8, so the two captions must be built from the same pair of signs.
void TForm35::ShowProblem() {
  const SignedMixedSum& p = problem_;
  Label(2).SetCaption(IntToStr(p.TermWhole[0]));
  Label(3).SetCaption(IntToStr(p.TermNumerator[0]));
  Label(4).SetCaption(IntToStr(p.TermDenominator[0]));
  Label(5).SetCaption((p.FirstSign == "+" ? "+" : "+(-") + IntToStr(p.TermWhole[1]));
  Label(6).SetCaption(IntToStr(p.TermNumerator[1]));
  Label(7).SetCaption(IntToStr(p.TermDenominator[1]));
  const std::string third = IntToStr(p.TermWhole[2]) + "          ";
  // A second plus implies a first minus, so there is always an open bracket for this caption to
  // close.
  if (p.SecondSign == "+")
    Label(8).SetCaption(")+" + third + "=");
  else if (p.FirstSign == "+")
    Label(8).SetCaption("+(-" + third + ")=");
  else
    Label(8).SetCaption(")+(-" + third + ")=");
  Label(9).SetCaption(IntToStr(p.TermNumerator[2]));
  Label(10).SetCaption(IntToStr(p.TermDenominator[2]));
}

// Compares box by box with the reduced texts, so 14/120 does not pass for 7/60. Each correction
// ties a box to the label beside it and to the text expected there.
std::optional<JudgedAnswer> TForm35::Judge() {
  const MixedTexts& expected = problem_.Expected;
  return JudgedAnswer{.Right = ExactTextCheck(Edit(1).Text(), expected.Whole) &&
                               ExactTextCheck(Edit(2).Text(), expected.Numerator) &&
                               ExactTextCheck(Edit(3).Text(), expected.Denominator),
                      .Boxes = {&Edit(1), &Edit(2), &Edit(3)},
                      .Corrections = {{&Edit(1), &Label(13), expected.Whole},
                                      {&Edit(2), &Label(14), expected.Numerator},
                                      {&Edit(3), &Label(15), expected.Denominator}}};
}

void TForm35::PoseNext() {
  problem_ = MakeSignedMixedSum();
  Label(11).SetCaption("");
  for (int l : {13, 14, 15}) Label(l).SetCaption("");
  for (int e = 1; e <= 3; ++e) {
    // Undoes what judging may have left on the boxes: disabled, coloured and filled.
    Edit(e).SetEnabled(true);
    Edit(e).SetColor(clWhite);
    Edit(e).SetText("");
  }
  ShowProblem();
}
