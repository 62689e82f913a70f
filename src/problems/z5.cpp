/*
 * Draws seven kinds of fraction and percentage word problems, works out their answers and shows
 * them in a quiz window. The generators build the shown quantities as multiples of the
 * denominators, so the answers come out exact, and return the text lines, the fractions for the
 * blank gaps and the expected answer as text. The window holds the current one in the inherited
 * problem_: Pose writes it to labels and bar images, and Answers hands over the texts to judge
 * against. Both ask Parts which answer fields the kind uses, so the fields shown and the fields
 * judged agree.
 */
#include "problems/z5.h"

#include "common/problem_page.h"
#include "platform/rtl.h"

namespace {

// A numerator below D that shares no factor with it.
int PrimeNumerator(int D) {
  // The draw gives 1 to D - 1, so D must be at least 2. The loop can end because 1 is prime to
  // every D. With D = 15 a draw of 2 gives 3, which shares the factor 3 and is refused; the next
  // draw of 3 gives 4.
  int a = Random(D - 1) + 1;
  while (SubtractiveGcd(a, D) > 1) a = Random(D - 1) + 1;
  return a;
}

// a/D of a whole number of degrees; D is a divisor of it.
Set5Problem AngleProblem(int kind, int degrees, const int* divisors, int rows,
                         const std::string& angle) {
  Set5Problem problem;
  problem.Kind = kind;
  // The draw picks a row from 1 to rows, hence the - 1 for the index: a raw draw of 60 picks row
  // 7. rows must equal the length of the table, or the read runs past its end.
  const int D = divisors[RangeDraw(10 * rows - 1, 10) - 1];
  const int a = PrimeNumerator(D);
  // Dividing first loses nothing because D divides degrees: 4/15 of 90 is 4 * 6 = 24.
  problem.Answer = IntToStr(a * (degrees / D));
  problem.Lines[0] = "            Скільки градусів становлять           " + angle;
  problem.Slots['A'] = {a, D};
  return problem;
}

// Multiples of 10 from 100 to 390.
int Hundreds() { return (Random(30) + 10) * 10; }

}  // namespace

Set5Problem MakeRightAngleProblem(const PrimeTable&, PrimeUsed& used) {
  used.Clear();
  // The divisors of 90 without 1 and 90, so a proper fraction always exists and the answer is a
  // whole number of degrees. The count 10 below must follow the table.
  static constexpr int kDivisors[] = {2, 3, 5, 6, 9, 10, 15, 18, 30, 45};
  return AngleProblem(1, 90, kDivisors, 10, "прямого кута?");
}

Set5Problem MakeStraightAngleProblem(const PrimeTable&, PrimeUsed& used) {
  used.Clear();
  static constexpr int kDivisors[] = {2, 3, 4, 5, 6, 9, 10, 12, 15, 18, 20, 30, 36, 45, 60, 90};
  return AngleProblem(2, 180, kDivisors, 16, "розгорнутого кута?");
}

Set5Problem MakeMushroomsProblem(const PrimeTable& P, PrimeUsed& used) {
  used.Clear();
  Set5Problem problem;
  problem.Kind = 3;
  // Draws one of the primes 11 to 23. The total shown is m * D and the answer m * a, so no
  // division is needed: D = 13, a = 5 and m = 120 show 1560 mushrooms and expect 600.
  const int D = P[RangeDraw(49, 50)];
  const int a = PrimeNumerator(D);
  const int m = Hundreds();
  problem.Answer = IntToStr(m * a);
  problem.Lines[0] = "Михайлик зібрав " + IntToStr(m * D) +
                     " грибів, з них         становили білі." +
                     " Скільки білих грибів зібрав Михайлик?";
  problem.Slots['A'] = {a, D};
  return problem;
}

Set5Problem MakeCucumbersProblem(const PrimeTable&, PrimeUsed&) {
  Set5Problem problem;
  problem.Kind = 4;
  // 5 to 95 in steps of 5. With sold a multiple of 20, the product is a multiple of 100 and the
  // answer is whole: 35 % of 460 is 161.
  const int percent = RangeDraw(189, 10) * 5;
  const int sold = (Random(30) + 20) * 20;
  problem.Answer = IntToStr(Trunc(sold * percent / 100.0));
  problem.Lines[0] = "Магазин продав " + IntToStr(sold) +
                     " кг огірків і помідорів, причому огірки" + " становили " + IntToStr(percent) +
                     " % цих овочів.";
  problem.Lines[1] = "Слільки кілограмів огірків продали?";
  return problem;
}

Set5Problem MakeAlloyProblem(const PrimeTable& P, PrimeUsed& used) {
  used.Clear();
  Set5Problem problem;
  problem.Kind = 5;
  // Draws one of the primes 7 to 17; as with the mushrooms, the mass shown is m * D. D = 7, a = 3
  // and m = 200 give 1400 kg of alloy and 600 kg of copper.
  const int D = P[RangeDraw(39, 40)];
  const int a = PrimeNumerator(D);
  const int m = Hundreds();
  problem.Answer = IntToStr(m * a);
  problem.Lines[0] =
      std::string("                                   Мідь становить        маси сплаву.") +
      " Скільки кілограмів міді міститься";
  problem.Lines[1] = "у " + IntToStr(m * D) + " кг такого сплаву?";
  problem.Slots['A'] = {a, D};
  return problem;
}

Set5Problem MakeDecimalPercentProblem(const PrimeTable&, PrimeUsed&) {
  Set5Problem problem;
  problem.Kind = 6;
  int D, X10, a, p10, N, Z;
  do {
    do {
      D = RangeDraw(79, 20);
      // D is 2 to 9, so the starting 1 always fails the test below and c is drawn at least once.
      // X10 then has exactly two digits, which the "0," put before it in the text needs.
      int c = 1;
      while (D * c < 10) c = RangeDraw(79, 20);
      X10 = D * c;  // X = 0,X10
    } while (DivisibleTest(X10, 10));
    a = PrimeNumerator(D);
    int q = RangeDraw(69, 20);
    // An odd q keeps a 5 in the tenths of the percentage, so it never shows as a whole number.
    if (DivisibleTest(q, 2)) ++q;
    p10 = 5 * q;  // the percentage in tenths, 1,5 to 4,5
    // N is even, from 20 to 58, which makes p10 * N a multiple of 10 and leaves Z at most two
    // decimals. For 2,5 % of 40 less 1/4 of 0,12, Z = 25 * 40 - 10 * 3 = 970, shown as 0,97.
    N = (Random(20) + 10) * 2;
    // p % of N less a/D of X, in thousandths.
    Z = p10 * N - 10 * static_cast<int>(Trunc(static_cast<double>(a) * X10 / D));
  } while (Z <= 0);
  problem.Answer = DecimalCommaText(Z, 3, DecimalForm::TrailingZerosDropped);
  problem.Lines[0] = "                                           На скільки        від числа " +
                     ("0," + IntToStr(X10)) + " менше ніж " + TwoDigitCommaText(p10) +
                     "% від числа " + IntToStr(N) + "?";
  problem.Slots['A'] = {a, D};
  return problem;
}

Set5Problem MakeChestnutsProblem(const PrimeTable& P, PrimeUsed& used) {
  used.Clear();
  Set5Problem problem;
  problem.Kind = 7;
  const int i1 = RangeDraw(39, 10);
  used[i1] = 1;
  const int i2 = RangeDraw(29, 30);
  used[i2] = 1;
  // i3 must differ from i1 and i2, or the first fraction P[i3] / (P[i1] * P[i2]) would not be in
  // lowest terms.
  const int i3 = DistinctDraw(used, 29, 10, false);
  const int i4 = RangeDraw(29, 50);
  const int i5 = RangeDraw(29, 10);
  const int A1 = P[i3], B1 = P[i1] * P[i2];
  const int A2 = P[i1] * P[i5], B2 = P[i3] * P[i4];
  int n = A1 * A2, d = B1 * B2;
  // P[i1] and P[i3] stand above and below the line and cancel: 3/14 of 10/33 is 30/462, reduced to
  // 5/77. i5 is not kept apart from i2, so a further 5 may cancel too.
  ReduceFraction(n, d);
  problem.Numerator = IntToStr(n);
  problem.Denominator = IntToStr(d);
  problem.Lines[0] = "                          Каштани становлять         усіх дерев " +
                     std::string(" що ростуть у парку, а дуби -           від");
  problem.Lines[1] =
      std::string("кількості каштанів. Яку частину всіх дерев у парку становлять") + " дуби?";
  problem.Slots['A'] = {A1, B1};
  problem.Slots['B'] = {A2, B2};
  return problem;
}

// ---- the window -------------------------------------------------------------------------

namespace {

constexpr ControlKind kLabel = ControlKind::Label;

// The fraction slots over the blank runs of the first problem line.
const std::vector<FractionSlot> kSlots = {
    {'A', {6, 409, 84}, {1, 409, 112}, {7, 409, 125}},
    {'B', {12, 876, 84}, {4, 876, 112}, {13, 876, 125}},
};

// Kind 7 asks for a fraction, in the column that stands where the others' whole number
// does.
const AnswerArea kAnswer = {
    .VerdictLabel = {8, 170, 252},
    .AnswerLabel = {5, 32, 328},
    .Whole = {.Edit = {1, 170, 324, 110}, .CorrectionLabel = {9, 170, 362}},
    .Fraction = {.NumeratorCorrectionLabel = {10, 170, 284},
                 .Numerator = {2, 170, 298, 60},
                 .Bar = {3, 170, 335, 60},
                 .Denominator = {3, 170, 354, 60},
                 .DenominatorCorrectionLabel = {11, 170, 392}},
    .TimeLabel = {14, 32, 484},
};

// Kind 7 fills Numerator and Denominator and leaves Answer empty; the other kinds do the reverse.
AnswerParts Parts(int kind) { return kind == 7 ? AnswerParts::Fraction : AnswerParts::Whole; }

ProblemSetSpec Spec() {
  return ProblemSetSpec{
      .Pictures = kSet5Pictures,
      .ReferenceLabel = 15,
      .ReferenceText = "404-423  (7)",
      .Answer = kAnswer,
      .CreationCleared = Span(kLabel, 1, 14),
      .PosingCleared = Span(kLabel, 1, 13),
      .PosingHidden = SlotBars(kSlots),
      .ResetAfterGenerator = true,
      .ProgressImage = 2,
      .GradeImage = 5,
      .Level = "5",
      .GradeMode = PictureMode::Natural,
      .RewardInterval = 250,
  };
}

}  // namespace

// The generators stand in the order of the Kind they set. Parts tests for 7, so the chestnuts
// problem must stay the one posed under that number.
TForm28::TForm28()
    : ProblemSetWindowOf(28, ProblemPageRows(kAnswer, kSlots), Spec(),
                         {MakeRightAngleProblem, MakeStraightAngleProblem, MakeMushroomsProblem,
                          MakeCucumbersProblem, MakeAlloyProblem, MakeDecimalPercentProblem,
                          MakeChestnutsProblem}) {}

void TForm28::Pose(int kind) {
  const Set5Problem& p = problem_;
  ReadyAnswerArea(*this, kAnswer, Parts(kind));
  Label(2).SetCaption(p.Lines[0]);
  Label(3).SetCaption(p.Lines[1]);
  std::vector<BarImage> bars = WriteFractions(*this, kSlots, p.Slots);
  // The bar of a fraction answer joins the bars of the text here, because LoadBars takes the
  // complete list in one call.
  AddAnswerBar(bars, kAnswer, Parts(kind));
  LoadBars(*this, bars);
}

std::vector<AnswerField> TForm28::Answers(int kind) {
  const Set5Problem& p = problem_;
  return AnswerAreaFields(
      *this, kAnswer, Parts(kind),
      {.Whole = p.Answer, .Numerator = p.Numerator, .Denominator = p.Denominator});
}
