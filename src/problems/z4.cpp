/*
 * Builds five kinds of problems on mixed numbers and shows them in a window with a matching answer
 * area. Each generator works its answer out in integers and returns the lines, the fractions for
 * the lettered slots and the answer as text. For kinds 2 to 5, MixedAnswer decides whether a draw
 * is kept: a whole-number answer sends the generator back to draw afresh. Pose shows the stored
 * problem and Answers hands over its texts; both go through Parts, so the fields shown and judged
 * agree.
 */
#include "problems/z4.h"

#include "common/problem_page.h"
#include "platform/rtl.h"

namespace {

// Draws i from 1 to 4 and from 5 to 8.
int LowIndex() { return RangeDraw(39, 10); }
int HighIndex() { return RangeDraw(39, 50); }

// The reduced, split answer of kinds 2 to 5; false when it came out a whole number.
bool MixedAnswer(int n, int d, Set4Problem& problem) {
  // n and d are copies, so the caller keeps its own values. A whole-number answer must leave the
  // strict split with n not below d, as the next test looks for that; the problem is then
  // untouched and the caller draws again.
  ReduceFraction(n, d);
  int whole = 0;
  SplitWholePart(n, d, whole, SplitForm::Strict);
  if (n >= d) return false;
  problem.Whole = IntToStr(whole);
  problem.Numerator = IntToStr(n);
  problem.Denominator = IntToStr(d);
  return true;
}

// Two denominators sharing one prime: p(i) x p(j) and p(i) x p(l), l apart from j.
struct SharedDenominators {
  int D1, D2, N1, N2;
};
SharedDenominators DrawSharedDenominators(const PrimeTable& P, PrimeUsed& used) {
  SharedDenominators s{};
  const int i = LowIndex();
  s.D1 = s.D2 = P[i];
  const int j = LowIndex();
  // i is not marked, so j or l may equal it and a denominator may be a square such as 2 x 2.
  // Marking j keeps l apart from it, which makes D1 and D2 differ.
  used[j] = 1;
  s.D1 *= P[j];
  s.D2 *= P[DistinctDraw(used, 39, 10, false)];
  s.N1 = Random(s.D1 - 3) + 1;
  s.N2 = Random(s.D2 - 3) + 1;
  return s;
}

}  // namespace

Set4Problem MakeCarDistanceProblem(const PrimeTable& P, PrimeUsed& used) {
  used.Clear();
  Set4Problem problem;
  problem.Kind = 1;
  const int D = Random(6) + 4;
  const int H = Random(3) + 4;
  const int N = NumeratorDraw(D, 3);
  const int p = P[HighIndex()];
  // The speed is a multiple of D, so the time's denominator cancels and the distance is whole: 91
  // km/h for 5 2/7 hours is 13 x 37 = 481.
  problem.Whole = IntToStr(p * (H * D + N));
  problem.Lines[0] = "Яку відстань проїде автомобіль за " + IntToStr(H) +
                     "         год, якщо його " + "швидкість становить " + IntToStr(p * D) +
                     " км/год?";
  problem.Slots['A'] = {N, D};
  return problem;
}

Set4Problem MakeBananasProblem(const PrimeTable& P, PrimeUsed& used) {
  Set4Problem problem;
  problem.Kind = 2;
  int W1, W2, N1, N2, D1, D2;
  do {
    used.Clear();
    W1 = Random(4) + 4;
    W2 = Random(4) + 4;
    while (W2 == W1) W2 = Random(4) + 4;
    const int i = LowIndex();
    used[i] = 1;
    // Numerators come from the primes 2 to 7 and denominators from 11 to 19, so both fractions are
    // proper and in lowest terms. Both pairs share one set of flags without clashing, as their
    // index ranges do not meet.
    N1 = P[i];
    N2 = P[DistinctDraw(used, 39, 10, false)];
    const int k = HighIndex();
    used[k] = 1;
    D1 = P[k];
    D2 = P[DistinctDraw(used, 39, 50, false)];
  } while (!MixedAnswer((W1 * D1 + N1) * (W2 * D2 + N2), D1 * D2, problem));
  problem.Lines[0] = "                          Скільки коштують " + IntToStr(W1) +
                     "         кг бананів, " + "якщо ціна 1 кг бананів становить " + IntToStr(W2) +
                     "        грн?";
  problem.Slots['A'] = {N1, D1};
  problem.Slots['C'] = {N2, D2};
  return problem;
}

Set4Problem MakeShipsProblem(const PrimeTable& P, PrimeUsed& used) {
  Set4Problem problem;
  problem.Kind = 3;
  int V1, V2, TN, TD;
  SharedDenominators s;
  for (;;) {
    used.Clear();
    // The first speed is above 32 km/h and the second below 30, so the difference stays above 2
    // and dn is positive.
    V1 = Random(20) + 32;
    V2 = Random(10) + 20;
    s = DrawSharedDenominators(P, used);
    int dn = (V1 * s.D1 + s.N1) * s.D2 - (V2 * s.D2 + s.N2) * s.D1;
    int dd = s.D1 * s.D2;
    ReduceFraction(dn, dd);
    // The time's denominator: the least prime up to 29 that divides the difference's
    // numerator times the least that does not, so the distance comes out small.
    int P1 = 3, P2 = 2;
    // If no prime up to 29 divides dn, P1 keeps its 3 and P2 becomes 2: dn = 179 gives TD = 6.
    for (int k = 1; k <= 10; ++k)
      if (DivisibleTest(dn, P[k])) {
        P1 = P[k];
        break;
      }
    for (int k = 1; k <= 10; ++k)
      if (!DivisibleTest(dn, P[k])) {
        P2 = P[k];
        break;
      }
    TD = P1 * P2;
    int q = 0;
    for (int k = 11; k >= 1; --k)
      if (DivisibleTest(dd, P[k])) {
        q = P[k];
        break;
      }
    // Keeps the time between 1 and 2 hours. dd has no prime factor above 7 and TD is at least 6,
    // so q passes TD just in the case of 7 over 6. With dd = 12 and TD = 6, q is 3 and the time is
    // 9/6, shown as 1 3/6.
    TN = q == 0 ? TD + 1 : (q < TD ? q + TD : q);
    if (MixedAnswer(dn * TN, dd * TD, problem)) break;
  }
  int TW = 0;
  while (TN > TD) {
    TN -= TD;
    ++TW;
  }
  problem.Lines[0] =
      std::string("З одного порту в інший одночасно вийшли теплохід і катер. Швидкість") +
      " теплохода дорівнює";
  problem.Lines[1] = IntToStr(V1) + "        км/год, а швидкість катера - " + IntToStr(V2) +
                     "        км/год. Якою " + "буде відстань між ними через " + IntToStr(TW);
  problem.Lines[2] = "год після початку руху?";
  problem.Slots['D'] = {s.N1, s.D1};
  problem.Slots['E'] = {s.N2, s.D2};
  problem.Slots['F'] = {TN, TD};
  return problem;
}

Set4Problem MakeRectangleDifferenceProblem(const PrimeTable& P, PrimeUsed& used) {
  Set4Problem problem;
  problem.Kind = 4;
  int L, E;
  SharedDenominators s;
  for (;;) {
    used.Clear();
    L = Random(3) + 7;
    E = Random(3) + 2;
    s = DrawSharedDenominators(P, used);
    const int length = L * s.D1 + s.N1;
    int wn = length * s.D2 - (E * s.D2 + s.N2) * s.D1;
    int wd = s.D1 * s.D2;
    ReduceFraction(wn, wd);
    if (MixedAnswer(length * wn, s.D1 * wd, problem)) break;
  }
  problem.Lines[0] = "Довжина прямокутника дорівнює " + IntToStr(L) + "         дм, що на " +
                     IntToStr(E) + "          дм більше за ширину. Обчисліть";
  problem.Lines[1] = "площу прямокутника.";
  problem.Slots['A'] = {s.N1, s.D1};
  problem.Slots['B'] = {s.N2, s.D2};
  return problem;
}

Set4Problem MakeRectangleRatioProblem(const PrimeTable& P, PrimeUsed& used) {
  Set4Problem problem;
  problem.Kind = 5;
  int L, F, D1, N1;
  for (;;) {
    used.Clear();
    L = Random(3) + 7;
    // p is 3, 5 or 7; with 2, F would be 1 and the slot would show 1/1. D1 is a multiple of p, so
    // p cancels from the second side: 43/6 x 3/2 = 43/4, and the area is 1849/24 = 77 1/24.
    const int p = P[RangeDraw(29, 20)];
    F = p - 1;  // the factor 1 1/F is p / F
    D1 = p * P[LowIndex()];
    N1 = Random(D1 - 3) + 1;
    const int side = L * D1 + N1;
    int on = side * p;
    int od = D1 * F;
    ReduceFraction(on, od);
    if (MixedAnswer(side * on, D1 * od, problem)) break;
  }
  problem.Lines[0] = "Сторона прямокутника дорівнює " + IntToStr(L) + "         дм, інша в " + "1" +
                     "          дм більше за неї. Обчисліть";
  problem.Lines[1] = "площу прямокутника.";
  problem.Slots['A'] = {N1, D1};
  problem.Slots['B'] = {1, F};
  return problem;
}

// ---- the window -------------------------------------------------------------------------

namespace {

constexpr ControlKind kLabel = ControlKind::Label;

// The fraction slots over the blank runs of the problem lines.
const std::vector<FractionSlot> kSlots = {
    {'A', {6, 409, 80}, {1, 408, 115}, {7, 409, 125}},
    {'B', {20, 578, 80}, {8, 573, 115}, {21, 578, 125}},
    {'C', {10, 937, 80}, {4, 938, 115}, {11, 937, 125}},
    {'D', {14, 63, 128}, {5, 64, 161}, {15, 63, 173}},
    {'E', {16, 435, 128}, {6, 432, 161}, {17, 435, 173}},
    {'F', {18, 943, 128}, {7, 939, 161}, {19, 943, 173}},
};

// Kind 1 asks for a distance, the others for a mixed number: the whole part, and the
// fraction column beside it.
const AnswerArea kAnswer = {
    .VerdictLabel = {9, 170, 252},
    .AnswerLabel = {5, 32, 328},
    .Whole = {.Edit = {1, 170, 324, 65}, .CorrectionLabel = {8, 170, 362}},
    .Fraction = {.NumeratorCorrectionLabel = {12, 250, 284},
                 .Numerator = {2, 250, 298, 60},
                 .Bar = {3, 250, 335, 60},
                 .Denominator = {3, 250, 354, 60},
                 .DenominatorCorrectionLabel = {13, 250, 392}},
    .TimeLabel = {22, 32, 484},
};

AnswerParts Parts(int kind) { return kind == 1 ? AnswerParts::Whole : AnswerParts::Mixed; }

// Label 22 holds the time, so it is left out of the span cleared at posing. The slot bars are
// hidden then because a kind uses just some of the slots.
ProblemSetSpec Spec() {
  return ProblemSetSpec{
      .Pictures = kSet4Pictures,
      .ReferenceLabel = 23,
      .ReferenceText = "354-379  (5)",
      .Answer = kAnswer,
      .CreationCleared = Span(kLabel, 1, 22),
      .PosingCleared = Span(kLabel, 1, 21),
      .PosingHidden = SlotBars(kSlots),
      .ResetAfterGenerator = true,
      .ProgressImage = 2,
      .GradeImage = 9,
      .Level = "4",
      .GradeMode = PictureMode::Natural,
      .RewardInterval = 250,
  };
}

}  // namespace

TForm27::TForm27()
    : ProblemSetWindowOf(27, ProblemPageRows(kAnswer, kSlots), Spec(),
                         {MakeCarDistanceProblem, MakeBananasProblem, MakeShipsProblem,
                          MakeRectangleDifferenceProblem, MakeRectangleRatioProblem}) {}

void TForm27::Pose(int kind) {
  const Set4Problem& p = problem_;
  ReadyAnswerArea(*this, kAnswer, Parts(kind));
  Label(2).SetCaption(p.Lines[0]);
  Label(3).SetCaption(p.Lines[1]);
  Label(4).SetCaption(p.Lines[2]);
  std::vector<BarImage> bars = WriteFractions(*this, kSlots, p.Slots);
  AddAnswerBar(bars, kAnswer, Parts(kind));
  // Loading comes last, so the lines and fraction numbers already stand on the page if a bar's
  // picture cannot be loaded.
  LoadBars(*this, bars);
}

std::vector<AnswerField> TForm27::Answers(int kind) {
  const Set4Problem& p = problem_;
  return AnswerAreaFields(
      *this, kAnswer, Parts(kind),
      {.Whole = p.Whole, .Numerator = p.Numerator, .Denominator = p.Denominator});
}
