/*
 * Draws fraction exercises, puts them on a window's page and judges the typed answers. Choosing an
 * operation and then a lesson sets operation_ and lesson_, which together pick one generator from
 * a table. A generator multiplies operands together from small primes, so the drawn primes settle
 * what cancels, and stores the exact result in the same task. ShowTask writes the operands out,
 * Judge compares three typed texts with the stored result, and PoseNext draws another task of the
 * same lesson. The generators share the caller's prime table and flags, and the order of their
 * draws decides which task a random sequence yields.
 */
#include "lessons/add.h"

#include <utility>

#include "common/fraction_slots.h"
#include "common/marks.h"
#include "platform/rtl.h"

namespace {

// The captions are placeholders: FormCreate blanks all the labels and renames buttons 1 and 6 to
// 12, while buttons 2 to 5 keep their signs. The middle triple of FractionRows is the bar's image,
// so Image1 lies between Label4 and Label5.
FormSpec Layout() {
  const FontSpec f29 = Times(29), f32 = Times(32), f48 = Times(48);
  return FormSpec{.Number = 22,
                  .Controls = Join({
                      {
                          LabelAt(1, 384, 32, Times(37), "Label1"),
                          LabelAt(2, 264, 104, f32, "Label2"),
                          LabelAt(3, 40, 235, f29, "Label3"),
                      },
                      FractionRows({4, 96, 208}, {1, 95, 248}, {5, 96, 268}, f29),
                      {LabelAt(6, 163, 235, f29, "Label6")},
                      FractionRows({7, 232, 208}, {2, 231, 248}, {8, 232, 268}, f29),
                      MixedEditRows({1, 355, 237, 49}, {2, 411, 202, 86}, {3, 414, 248, 81},
                                    {3, 411, 267, 86}, 41, f29),
                      {
                          LabelAt(9, 560, 120, f29, "Label9"),
                          LabelAt(10, 534, 168, f29, "Label10"),
                          LabelAt(11, 528, 235, f29, "Label11"),
                      },
                      // the right answer's fraction, over the correction bar
                      FractionRows({12, 576, 208}, {4, 579, 248}, {13, 576, 268}, f29),
                      {
                          ImageAt(5, 17, 333, 536, 380),
                          ImageAt(6, 561, 620, 448, 70),
                          LabelAt(14, 585, 373, f29, "Label14"),
                          ButtonAt(1, 793, 24, 200, 41, f32, "Stop"),
                          ButtonAt(2, 808, 136, 49, 49, f48, "+"),
                          ButtonAt(3, 808, 216, 49, 49, f48, "-"),
                          ButtonAt(4, 808, 280, 49, 49, f48, "x"),
                          ButtonAt(5, 808, 344, 49, 49, f48, ":"),
                          ButtonAt(6, 880, 144, 121, 41, f32, "Urok1"),
                          ButtonAt(7, 880, 224, 121, 41, f32, "Urok2"),
                          ButtonAt(8, 880, 296, 121, 41, f32, "Urok3"),
                          ButtonAt(9, 880, 368, 121, 41, f32, "Urok4"),
                          ButtonAt(10, 880, 440, 121, 41, f32, "Urok5"),
                          ButtonAt(11, 793, 504, 200, 41, f32, "Proverka"),
                          ButtonAt(12, 793, 560, 200, 41, f32, "Dalee"),
                          ButtonAt(13, 697, 28, 25, 25, DefaultFont(), "Button13"),
                      },
                  })};
}

// A wrong answer is shown in full beside the verdict, over the bar of its fraction.
LessonSpec Spec() {
  // The numbers are control numbers from Layout, so a control renumbered there must change here
  // too, and in the loops of FormCreate and PoseNext.
  return LessonSpec{.CheckButton = 11,
                    .ContinueButton = 12,
                    .DumpButton = 13,
                    .TaskCounted = TaskCount::AtCheck,
                    .ContinueShows = LessonMoment::Last,
                    .Buttons = Handover::HideFirst,
                    .VerdictLabel = 9,
                    .RightAnswerLabel = 10,
                    .CorrectionBar = 4,
                    .CorrectionBarFile = kAnswerBar,
                    .ProgressImage = 5,
                    .ProgressFolder = "Add\\",
                    .CongratulationLabel = 1,
                    .GradeImage = 6,
                    .GradeFolder = "ADD\\",
                    .TimeLabel = 14,
                    .LogPath = "Add\\stat.txt"};
}

// The sign, whole part and proper fraction of an exact value.
void SetResult(ArithmeticTask& task, const ExactFraction& value) {
  // The parts hold the magnitude and Negative the sign: -13/6 gives W = 2, N = 1, D = 6.
  task.Negative = value.Negative();
  task.W = value.WholeOfMagnitude();
  const ExactFraction rest = value.ProperPartOfMagnitude();
  task.N = rest.Numerator();
  task.D = rest.Denominator();
  // A whole part of 0 cannot carry a minus, so the sign gets a text of its own: "-" for -1/6, but
  // nothing for -13/6.
  task.SignText = task.Negative && task.W == 0 ? "-" : "";
}

// The fraction need not be in lowest terms, and W = 0 leaves it alone: Operand(3, 2, 8) is 13/4.
ExactFraction Operand(int W, int N, int D) { return ExactFraction(W) + ExactFraction(N, D); }

// The three ways of drawing two denominators with a common part and different last primes.
enum class Way { A, B, C };

// Makes both denominators from one common part and two different primes, so the common part is
// exactly their greatest common divisor: 3 with 5 and 7 gives 15 and 21. Way A takes a single
// prime as the common part; B and C take a product of two, which may be the same prime twice, and
// C draws the first of the differing primes from a wider range. The flags must be clear on entry,
// or marks of an earlier task would bar primes here.
void DrawDenominators(ArithmeticTask& task, Way way, const PrimeTable& P, PrimeUsed& used) {
  int common = 0, i = 0, j = 0;
  switch (way) {
    case Way::A:
      common = P[RangeDraw(49, 10)];
      i = RangeDraw(49, 10);
      // Marked before the second draw, so that j cannot repeat i; equal indices would give equal
      // denominators.
      used[i] = 1;
      j = DistinctDraw(used, 49, 10, false);
      break;
    case Way::B:
      common = P[RangeDraw(39, 10)];
      common *= P[RangeDraw(39, 10)];
      i = RangeDraw(49, 10);
      used[i] = 1;
      j = DistinctDraw(used, 49, 10, false);
      break;
    case Way::C:
      common = P[RangeDraw(39, 10)];
      common *= P[RangeDraw(49, 10)];
      i = RangeDraw(89, 10);
      used[i] = 1;
      j = DistinctDraw(used, 49, 10, false);
      break;
  }
  task.D1 = common * P[i];
  task.D2 = common * P[j];
  // Drawn only once the denominator is known, which keeps the numerator at D - 3 or less and the
  // fraction proper. Nothing makes the two coprime, so 2/8 may be shown.
  task.N1 = NumeratorDraw(task.D1, 3);
  task.N2 = NumeratorDraw(task.D2, 3);
}

// Two fractions below 1 add up to less than 2, so the whole part is 0 or 1: 4/15 + 10/21 = 26/35.
ArithmeticTask Sum(Way way, const PrimeTable& P, PrimeUsed& used) {
  ArithmeticTask task;
  used.Clear();
  DrawDenominators(task, way, P, used);
  SetResult(task, ExactFraction(task.N1, task.D1) + ExactFraction(task.N2, task.D2));
  return task;
}

// Puts the larger fraction first and draws again when the two are equal, so the result is above 0.
ArithmeticTask Difference(Way way, const PrimeTable& P, PrimeUsed& used) {
  ArithmeticTask task;
  do {
    // A rejected round leaves its numbers and marks behind; both are reset so that the next round
    // draws from the full range.
    task = ArithmeticTask();
    used.Clear();
    DrawDenominators(task, way, P, used);
    if (ExactFraction(task.N2, task.D2) > ExactFraction(task.N1, task.D1)) {
      // Numerator and denominator move together: 1/20 and 1/8 drawn in this order become 1/8 -
      // 1/20 = 3/40.
      std::swap(task.N1, task.N2);
      std::swap(task.D1, task.D2);
    }
  } while (ExactFraction(task.N1, task.D1) == ExactFraction(task.N2, task.D2));
  SetResult(task, ExactFraction(task.N1, task.D1) - ExactFraction(task.N2, task.D2));
  return task;
}

// An improper operand shown as a mixed number by the strict split: a whole number k
// shows as k - 1 and a fraction equal to one.
void SplitForDisplay(int& W, int& N, int D) {
  // D comes by value and stays as it is; only W and N change, so 39/3 becomes 12 and 3/3.
  W = 0;
  SplitWholePart(N, D, W, SplitForm::Strict);
}

}  // namespace

ArithmeticTask MakeAdditionTask1(const PrimeTable& P, PrimeUsed& used) {
  return Sum(Way::A, P, used);
}
ArithmeticTask MakeAdditionTask2(const PrimeTable& P, PrimeUsed& used) {
  return Sum(Way::B, P, used);
}
ArithmeticTask MakeAdditionTask3(const PrimeTable& P, PrimeUsed& used) {
  return Sum(Way::C, P, used);
}

ArithmeticTask MakeAdditionTask4(const PrimeTable& P, PrimeUsed& used) {
  ArithmeticTask task;
  used.Clear();
  DrawDenominators(task, Way::B, P, used);
  // Each whole part is 1 to 8. The fraction parts may carry into the whole part of the result: 3
  // 2/8 + 2 9/12 = 6.
  task.W1 = Random(8) + 1;
  task.W2 = Random(8) + 1;
  SetResult(task, Operand(task.W1, task.N1, task.D1) + Operand(task.W2, task.N2, task.D2));
  return task;
}

ArithmeticTask MakeSubtractionTask1(const PrimeTable& P, PrimeUsed& used) {
  return Difference(Way::A, P, used);
}
ArithmeticTask MakeSubtractionTask2(const PrimeTable& P, PrimeUsed& used) {
  return Difference(Way::B, P, used);
}
ArithmeticTask MakeSubtractionTask3(const PrimeTable& P, PrimeUsed& used) {
  return Difference(Way::C, P, used);
}

ArithmeticTask MakeSubtractionTask4(const PrimeTable& P, PrimeUsed& used) {
  ArithmeticTask task;
  used.Clear();
  DrawDenominators(task, Way::B, P, used);
  // W1 is 5 to 8 and W2 is 1 to 4, so they differ by at least 1 while the fraction parts differ by
  // less than 1. The difference is above 0 without any redraw, even when it borrows: 5 2/12 - 4
  // 4/8 = 2/3.
  task.W1 = Random(4) + 5;
  task.W2 = Random(4) + 1;
  // The minuend keeps its drawn whole part on the page, whatever is borrowed from it.
  SetResult(task, Operand(task.W1, task.N1, task.D1) - Operand(task.W2, task.N2, task.D2));
  return task;
}

// Both whole parts come from 1 to 8, so the difference may take either sign: 2 4/12 - 4 4/8 = -2
// 1/6. Only a difference of exactly 0 is drawn again.
ArithmeticTask MakeSubtractionTask5(const PrimeTable& P, PrimeUsed& used) {
  ArithmeticTask task;
  ExactFraction difference;
  do {
    task = ArithmeticTask();
    used.Clear();
    DrawDenominators(task, Way::B, P, used);
    task.W1 = Random(8) + 1;
    task.W2 = Random(8) + 1;
    difference = Operand(task.W1, task.N1, task.D1) - Operand(task.W2, task.N2, task.D2);
  } while (difference == ExactFraction(0));
  SetResult(task, difference);
  return task;
}

// The prime s cancels between one operand's denominator and the other's numerator; the branch
// decides in which direction it crosses. Either way the product is P[j] * P[k] over P[i] * P[m].
// With s = 3 and 11, 5, 2, 13 for i, j, k, m the first branch shows 2/33 x 15/13 = 10/143.
ArithmeticTask MakeMultiplicationTask1(const PrimeTable& P, PrimeUsed& used) {
  ArithmeticTask task;
  used.Clear();
  const bool yes = ChanceDraw();
  const int s = P[RangeDraw(39, 10)];
  // The four indices are kept apart through the flags, so nothing but s cancels in the product.
  // The index of s is not marked, so s may equal one of the other primes and an operand may be
  // reducible by itself.
  const int i = RangeDraw(49, 40);
  used[i] = 1;
  const int j = DistinctDraw(used, 39, 10, true);
  const int k = DistinctDraw(used, 39, 10, true);
  const int m = DistinctDraw(used, 49, 40, false);
  if (yes) {
    task.D1 = s * P[i];
    task.N2 = s * P[j];
    task.N1 = P[k];
    task.D2 = P[m];
  } else {
    task.D2 = s * P[i];
    task.N1 = s * P[j];
    task.N2 = P[k];
    task.D1 = P[m];
  }
  SetResult(task, ExactFraction(task.N1, task.D1) * ExactFraction(task.N2, task.D2));
  return task;
}

// Two primes cancel, s in one direction and t in the other. With s = 3, t = 2 and the further
// primes 11, 5, 13 the first branch shows 2/33 x 15/26 = 5/143.
ArithmeticTask MakeMultiplicationTask2(const PrimeTable& P, PrimeUsed& used) {
  ArithmeticTask task;
  used.Clear();
  if (ChanceDraw()) {
    const int s = P[RangeDraw(39, 10)];
    task.D1 = s * P[RangeDraw(39, 50)];
    task.N2 = s * P[RangeDraw(39, 10)];
    const int t = P[RangeDraw(39, 10)];
    task.N1 = t;
    task.D2 = t * P[RangeDraw(39, 50)];
  } else {
    const int s = P[RangeDraw(39, 10)];
    task.D2 = s * P[RangeDraw(39, 50)];
    task.N1 = s * P[RangeDraw(39, 10)];
    const int t = P[RangeDraw(39, 10)];
    task.N2 = t;
    task.D1 = t * P[RangeDraw(49, 40)];
  }
  SetResult(task, ExactFraction(task.N1, task.D1) * ExactFraction(task.N2, task.D2));
  return task;
}

// Cancels s and t crosswise as lesson 2 does, but the numerator with t gets a further prime, so
// two primes are left on top: with an added 7 the example of lesson 2 becomes 14/33 x 15/26 =
// 35/143.
ArithmeticTask MakeMultiplicationTask3(const PrimeTable& P, PrimeUsed& used) {
  ArithmeticTask task;
  used.Clear();
  if (ChanceDraw()) {
    const int s = P[RangeDraw(39, 10)];
    task.D1 = s * P[RangeDraw(39, 50)];
    task.N2 = s * P[RangeDraw(39, 10)];
    const int t = P[RangeDraw(39, 10)];
    task.N1 = t * P[RangeDraw(39, 10)];
    task.D2 = t * P[RangeDraw(39, 50)];
  } else {
    const int s = P[RangeDraw(39, 10)];
    task.D2 = s * P[RangeDraw(39, 50)];
    task.N1 = s * P[RangeDraw(39, 10)];
    const int t = P[RangeDraw(39, 10)];
    task.N2 = t * P[RangeDraw(39, 10)];
    task.D1 = t * P[RangeDraw(49, 40)];
  }
  SetResult(task, ExactFraction(task.N1, task.D1) * ExactFraction(task.N2, task.D2));
  return task;
}

// The numerators take primes from 11 up and the denominators smaller ones. The operand with s in
// its numerator is therefore above 1, and the denominators' own primes never cancel, so the
// product is not whole.
ArithmeticTask MakeMultiplicationTask4(const PrimeTable& P, PrimeUsed& used) {
  ArithmeticTask task;
  used.Clear();
  const bool yes = ChanceDraw();
  const int s = P[RangeDraw(39, 10)];
  if (yes) {
    task.D1 = s * P[RangeDraw(39, 10)];
    task.N2 = s * P[RangeDraw(39, 50)];
    task.N1 = P[RangeDraw(39, 50)];
    task.D2 = P[RangeDraw(39, 10)];
  } else {
    task.D2 = s * P[RangeDraw(39, 10)];
    task.N1 = s * P[RangeDraw(39, 50)];
    task.N2 = P[RangeDraw(39, 50)];
    task.D1 = P[RangeDraw(39, 10)];
  }
  SetResult(task, ExactFraction(task.N1, task.D1) * ExactFraction(task.N2, task.D2));
  // The split comes after the result, because the product reads only N and D and would lose the
  // whole parts taken out here. For 11/15 x 39/3 the first operand keeps W1 = 0 and the second
  // becomes 12 and 3/3.
  SplitForDisplay(task.W1, task.N1, task.D1);
  SplitForDisplay(task.W2, task.N2, task.D2);
  return task;
}

// In a quotient like parts cancel, so s stands in both denominators or in both numerators. The
// other four primes are kept apart, so nothing else cancels and the quotient is not whole: 2/33 :
// 5/39 = 26/55 with s = 3.
ArithmeticTask MakeDivisionTask1(const PrimeTable& P, PrimeUsed& used) {
  ArithmeticTask task;
  used.Clear();
  const bool yes = ChanceDraw();
  const int s = P[RangeDraw(39, 10)];
  if (yes) {
    const int i = RangeDraw(39, 50);
    used[i] = 1;
    task.D1 = s * P[i];
    task.D2 = s * P[DistinctDraw(used, 39, 50, true)];
    task.N1 = P[DistinctDraw(used, 39, 10, true)];
    task.N2 = P[DistinctDraw(used, 39, 20, false)];
  } else {
    const int i = RangeDraw(39, 10);
    used[i] = 1;
    task.N2 = s * P[i];
    task.N1 = s * P[DistinctDraw(used, 39, 10, true)];
    task.D2 = P[DistinctDraw(used, 39, 50, true)];
    task.D1 = P[DistinctDraw(used, 39, 50, false)];
  }
  SetResult(task, ExactFraction(task.N1, task.D1) / ExactFraction(task.N2, task.D2));
  return task;
}

namespace {

// Lessons 2 and 3 of ":": two primes cancel; lesson 3 gives each denominator one more
// prime from 23, 29, 31 right after both are formed.
ArithmeticTask TwoPrimeQuotient(bool largeDenominators, const PrimeTable& P, PrimeUsed& used) {
  ArithmeticTask task;
  used.Clear();
  // The two extra primes are drawn independently and may be equal, in which case they cancel as
  // well. The first branch calls this before it draws the numerators; moving the call would change
  // the task a random sequence gives.
  auto enlarge = [&] {
    if (!largeDenominators) return;
    task.D1 *= P[RangeDraw(29, 90)];
    task.D2 *= P[RangeDraw(29, 90)];
  };
  // Both branches put s in the denominators and t in the numerators, as in 14/33 : 10/39 = 91/55
  // with s = 3 and t = 2. They differ in the draw order, in the range of s and in the marking: in
  // the second the numerators' own primes may coincide.
  if (ChanceDraw()) {
    const int s = P[RangeDraw(39, 10)];
    const int i = RangeDraw(39, 50);
    used[i] = 1;
    task.D1 = s * P[i];
    task.D2 = s * P[DistinctDraw(used, 39, 50, false)];
    enlarge();
    const int k = RangeDraw(39, 10);
    // The mark of i is still set, so the last prime of N2 differs from P[i], t and P[m]. The draw
    // of m itself is free and may repeat k.
    used[k] = 1;
    const int t = P[k];
    const int m = RangeDraw(39, 10);
    used[m] = 1;
    task.N1 = t * P[m];
    task.N2 = t * P[DistinctDraw(used, 39, 20, false)];
  } else {
    const int t = P[RangeDraw(39, 10)];
    task.N2 = t * P[RangeDraw(39, 10)];
    task.N1 = t * P[RangeDraw(39, 10)];
    const int s = P[RangeDraw(39, 50)];
    const int i = RangeDraw(39, 50);
    used[i] = 1;
    task.D2 = s * P[i];
    task.D1 = s * P[DistinctDraw(used, 39, 50, false)];
    enlarge();
  }
  SetResult(task, ExactFraction(task.N1, task.D1) / ExactFraction(task.N2, task.D2));
  return task;
}

}  // namespace

ArithmeticTask MakeDivisionTask2(const PrimeTable& P, PrimeUsed& used) {
  return TwoPrimeQuotient(false, P, used);
}
ArithmeticTask MakeDivisionTask3(const PrimeTable& P, PrimeUsed& used) {
  return TwoPrimeQuotient(true, P, used);
}

// Here the denominators are built from primes up to 7 and the numerators from primes starting at
// 11. A numerator is thus at least 121 and a denominator at most 49, so both operands are improper
// and get a whole part from the split below.
ArithmeticTask MakeDivisionTask4(const PrimeTable& P, PrimeUsed& used) {
  ArithmeticTask task;
  used.Clear();
  if (ChanceDraw()) {
    const int s = P[RangeDraw(39, 10)];
    const int i = RangeDraw(39, 10);
    used[i] = 1;
    task.D1 = s * P[i];
    task.D2 = s * P[DistinctDraw(used, 39, 10, false)];
    const int k = RangeDraw(39, 50);
    used[k] = 1;
    const int t = P[k];
    const int m = RangeDraw(39, 50);
    used[m] = 1;
    task.N1 = t * P[m];
    task.N2 = t * P[DistinctDraw(used, 39, 50, false)];
  } else {
    const int t = P[RangeDraw(39, 50)];
    task.N2 = t * P[RangeDraw(39, 50)];
    task.N1 = t * P[RangeDraw(39, 50)];
    const int s = P[RangeDraw(39, 10)];
    const int i = RangeDraw(39, 10);
    used[i] = 1;
    task.D2 = s * P[i];
    task.D1 = s * P[DistinctDraw(used, 39, 10, false)];
  }
  SetResult(task, ExactFraction(task.N1, task.D1) / ExactFraction(task.N2, task.D2));
  SplitForDisplay(task.W1, task.N1, task.D1);
  SplitForDisplay(task.W2, task.N2, task.D2);
  return task;
}

// O must be 1 to 4 and L 1 to 4, with 5 allowed for O = 2 alone: the other rows hold a null
// pointer there, and the call does not test for it. The window keeps this rule by showing the
// lesson 5 button only for "-".
ArithmeticTask MakeArithmeticTask(int O, int L, const PrimeTable& P, PrimeUsed& used) {
  using Generator = ArithmeticTask (*)(const PrimeTable&, PrimeUsed&);
  static const Generator kGenerators[4][5] = {
      {MakeAdditionTask1, MakeAdditionTask2, MakeAdditionTask3, MakeAdditionTask4, nullptr},
      {MakeSubtractionTask1, MakeSubtractionTask2, MakeSubtractionTask3, MakeSubtractionTask4,
       MakeSubtractionTask5},
      {MakeMultiplicationTask1, MakeMultiplicationTask2, MakeMultiplicationTask3,
       MakeMultiplicationTask4, nullptr},
      {MakeDivisionTask1, MakeDivisionTask2, MakeDivisionTask3, MakeDivisionTask4, nullptr},
  };
  return kGenerators[O - 1][L - 1](P, used);
}

// Numbers the lessons of all operations in one run, so the starts follow from the lesson counts 4,
// 5, 4 and 4. Operation 2, lesson 2 gives 5 + 2 - 1 = 6, or "06". A lesson added to one operation
// would shift the starts after it.
std::string ArithmeticSeries(int O, int L) {
  static const int kFirst[] = {1, 5, 10, 14};
  const int series = kFirst[O - 1] + L - 1;
  return (series < 10 ? "0" : "") + IntToStr(series);
}

std::string OperationWord(int O) {
  static const char* const kWords[] = {" додавання ", " віднімання ", " множення ", " ділення "};
  return kWords[O - 1];
}

std::string ArithmeticSignLine(int O, int L, int W2) {
  static const char* const kSigns[] = {"+", "-", "x", ":"};
  const std::string sign = kSigns[O - 1];
  if (L <= 3) return sign + std::string(15, ' ') + "=";
  // A second operand without a whole part is possible in lesson 4 of "x", and then no 0 is
  // written. With W2 = 12 the line is "x 12", 13 blanks and "=".
  return sign + " " + (W2 == 0 ? "" : IntToStr(W2)) + std::string(13, ' ') + "=";
}

TForm22::TForm22() : LessonWindow(Layout(), Spec()) {
  Button(2).OnClick = [this] { Button2Click(); };
  Button(3).OnClick = [this] { Button3Click(); };
  Button(4).OnClick = [this] { Button4Click(); };
  Button(5).OnClick = [this] { Button5Click(); };
  Button(6).OnClick = [this] { Button6Click(); };
  Button(7).OnClick = [this] { Button7Click(); };
  Button(8).OnClick = [this] { Button8Click(); };
  Button(9).OnClick = [this] { Button9Click(); };
  Button(10).OnClick = [this] { Button10Click(); };
}

void TForm22::FormCreate() {
  Button(13).Hide();
  for (int l = 1; l <= 14; ++l) Label(l).SetCaption("");
  Button(1).SetCaption(kReturnCaption);
  for (int b = 6; b <= 10; ++b) Button(b).SetCaption("Урок " + IntToStr(b - 5));
  Button(11).SetCaption(kCheckCaption);
  Button(12).SetCaption(kContinueCaption);
  for (int e = 1; e <= 3; ++e) Edit(e).Hide();
  // With the lesson buttons hidden an operation has to be chosen first; until then operation_ is
  // 0, which would index before the start of the tables.
  for (int b = 6; b <= 12; ++b) Button(b).Hide();
  // The table must be filled before the first lesson draws from it. The flags are made for the
  // same 15, so an index into one fits the other.
  primes_.Fill(15);
}

void TForm22::Button2Click() { ChooseOperation(1); }
void TForm22::Button3Click() { ChooseOperation(2); }
void TForm22::Button4Click() { ChooseOperation(3); }
void TForm22::Button5Click() { ChooseOperation(4); }
void TForm22::Button6Click() { StartLesson(1); }
void TForm22::Button7Click() { StartLesson(2); }
void TForm22::Button8Click() { StartLesson(3); }
void TForm22::Button9Click() { StartLesson(4); }
void TForm22::Button10Click() { StartLesson(5); }

void TForm22::ChooseOperation(int operation) {
  operation_ = operation;
  for (int b = 6; b <= 9; ++b) Button(b).Show();
  if (operation == 2) Button(10).Show();  // only "-" has a lesson 5
  for (int b = 2; b <= 5; ++b) Button(b).Hide();
}

void TForm22::StartLesson(int lesson) {
  // Set before anything else, since the series, the tail and the generator below all read it.
  lesson_ = lesson;
  trainer_.StartLesson({.Series = ArithmeticSeries(operation_, lesson_),
                        .Tail = " c  урок " + IntToStr(lesson_) + OperationWord(operation_)});
  Label(2).SetCaption("Урок " + IntToStr(lesson_));
  task_ = MakeArithmeticTask(operation_, lesson_, primes_, used_);
  for (int b = 6; b <= 10; ++b) Button(b).Hide();
  Button(11).Show();
  for (int e = 1; e <= 3; ++e) Edit(e).Show();
  ShowTask();
}

void TForm22::ShowTask() {
  Label(1).SetCaption("Обчисліть");
  Label(4).SetCaption(IntToStr(task_.N1));
  Label(5).SetCaption(IntToStr(task_.D1));
  Label(7).SetCaption(IntToStr(task_.N2));
  Label(8).SetCaption(IntToStr(task_.D2));
  // The second whole part is written inside the sign line, while the first has a label of its own,
  // left blank when there is none.
  Label(6).SetCaption(ArithmeticSignLine(operation_, lesson_, task_.W2));
  Label(3).SetCaption(lesson_ >= 4 && task_.W1 != 0 ? IntToStr(task_.W1) : "");
  // The bars last: a missing bar leaves the task readable.
  Image(1).LoadFromFile(kAnswerBar);
  Image(2).LoadFromFile(kAnswerBar);
  Image(3).LoadFromFile(kAnswerBar);
}

// Compares texts, not values, with the result in lowest terms: for 26/35 the whole box must stay
// empty and 52/70 does not match. A result of 6 wants both fraction boxes empty, and -1/6 wants
// "-", "1" and "6".
std::optional<JudgedAnswer> TForm22::Judge() {
  const std::string whole = Edit(1).Text(), numerator = Edit(2).Text(),
                    denominator = Edit(3).Text();
  const MixedTexts expected =
      MixedNumberAnswer(task_.Negative, static_cast<int>(task_.W), static_cast<int>(task_.N),
                        static_cast<int>(task_.D));
  const bool right = ExactTextCheck(whole, expected.Whole) &&
                     ExactTextCheck(numerator, expected.Numerator) &&
                     ExactTextCheck(denominator, expected.Denominator);
  return JudgedAnswer{.Right = right,
                      .Boxes = {&Edit(1), &Edit(2), &Edit(3)},
                      .Corrections = {{&Edit(1), &Label(11), expected.Whole},
                                      {&Edit(2), &Label(12), expected.Numerator},
                                      {&Edit(3), &Label(13), expected.Denominator}}};
}

void TForm22::PoseNext() {
  Label(2).SetCaption("Урок " + IntToStr(lesson_));
  task_ = MakeArithmeticTask(operation_, lesson_, primes_, used_);
  // Labels 9 to 13 still hold the last verdict and corrections. Labels 4, 5, 7 and 8 are left out
  // because ShowTask overwrites them in any case.
  for (int l : {3, 6, 9, 10, 11, 12, 13}) Label(l).SetCaption("");
  for (int e = 1; e <= 3; ++e) {
    Edit(e).SetEnabled(true);
    Edit(e).SetText("");
  }
  ShowTask();
}
