/*
 * Draws the numbers of seven maths tasks, writes them over a fixed layout and judges what is typed
 * into the page's edits. Several generators work backwards: they pick small primes, build the
 * answer from them and derive the shown numbers, so that factors cancel and answers stay short.
 * Tasks and answers share one Kr4Numbers, which WritePage reads for the labels and Button2Click
 * for the expected texts. FormCreate sets the order: the frame opens, the generators run, the
 * labels are written and the bars load last. Generators that need different primes share one set
 * of used flags and clear it before their first draw.
 */
#include "papers/kr4.h"

#include <vector>

#include "common/exact_fraction.h"
#include "common/layout_dump.h"
#include "common/page_places.h"
#include "platform/rtl.h"

namespace {

using Shown = Kr4Numbers::Shown;

// The count must not be negative, because it becomes an unsigned length. The captions use these
// runs to leave room for fractions that are separate labels lying on top, so changing a count
// shifts the text against its fractions.
std::string Blanks(int count) { return std::string(count, ' '); }

// ---- the page ---------------------------------------------------------------------------

const std::vector<int> kMarkLabels = {8,  9,  16, 17, 18, 22, 23, 29, 33,
                                      37, 38, 42, 49, 59, 60, 61, 66};

// The common bar and the shorter one.
const char* const kBar = "kr/chdr2.bmp";
// Image 13, the bar of the periodic decimal's fraction, uses the common bar; the other nineteen
// use this one.
const char* const kShortBar = "kr/chdr4.bmp";

// Every bar of the page, in image order.
const ImagePlace kImages[] = {{1, 268, 136, 41, 17, kShortBar},  {2, 320, 136, 41, 17, kShortBar},
                              {3, 382, 136, 41, 17, kShortBar},  {4, 496, 136, 41, 17, kShortBar},
                              {5, 564, 136, 41, 17, kShortBar},  {6, 664, 136, 41, 17, kShortBar},
                              {7, 745, 136, 41, 17, kShortBar},  {8, 848, 136, 41, 17, kShortBar},
                              {9, 185, 232, 41, 17, kShortBar},  {10, 279, 354, 41, 17, kShortBar},
                              {11, 570, 354, 41, 17, kShortBar}, {12, 712, 354, 41, 17, kShortBar},
                              {13, 653, 448, 41, 17, kBar},      {14, 422, 542, 41, 17, kShortBar},
                              {15, 216, 689, 41, 17, kShortBar}, {16, 282, 689, 41, 17, kShortBar},
                              {17, 359, 689, 41, 17, kShortBar}, {18, 432, 689, 41, 17, kShortBar},
                              {19, 600, 689, 41, 17, kShortBar}, {20, 252, 793, 41, 17, kShortBar}};

// Builds the empty form: what a control is and where it stands is fixed here, while the numbers
// come later from WritePage. The control numbers are the keys by which WritePage, kMarkLabels and
// Button2Click find their labels and edits, so renumbering one here means changing it there too.
FormSpec Kr4Layout() {
  const FontSpec text = Times(24);
  const FontSpec small = DefaultFont();
  const FontSpec title = Times(37);
  const FontSpec button = Times(29);
  FormSpec spec{.Number = 6, .PageWidth = 1003, .PageHeight = 882, .Controls = {}};
  auto& c = spec.Controls;

  c.push_back(ButtonAt(1, 801, 8, 202, 42, button, "Button1"));
  c.push_back(ButtonAt(2, 777, 826, 185, 48, button, "Button2"));
  c.push_back(ButtonAt(3, 208, 16, 25, 25, button, "Button3"));

  // Whole parts 39 wide, fraction parts 50, single answers 73.
  const EditPlace edits[] = {{1, 382, 101, 50},  {2, 382, 147, 50},  {3, 624, 123, 39},
                             {4, 664, 101, 50},  {5, 664, 147, 50},  {6, 848, 101, 50},
                             {7, 848, 147, 50},  {8, 397, 274, 73},  {9, 428, 339, 73},
                             {10, 714, 319, 50}, {11, 714, 365, 50}, {12, 744, 431, 121},
                             {13, 366, 619, 73}, {14, 536, 681, 39}, {15, 602, 651, 50},
                             {16, 602, 700, 50}, {17, 601, 847, 73}};
  AddEdits(c, edits, text);

  AddImages(c, kImages);

  // A label without a caption here gets one later or stays empty. The ones in the small font are
  // exactly those of kMarkLabels, standing above or below the edits to take the expected answers;
  // labels 1 and 2 belong to the frame, and WritePage fills the rest.
  const std::vector<LabelPlace> labels = {
      {1, 280, 24, title},
      {2, 56, 16, text},
      {3, 8, 128, text,
       "1. Виконайте ділення: 1)" + Blanks(8) + ":" + Blanks(8) + "=" + Blanks(12) + "2)" +
           Blanks(10) + ":" + Blanks(11) + "="},
      {4, 268, 112, text},
      {5, 268, 147, text},
      {6, 320, 112, text},
      {7, 320, 147, text},
      {8, 392, 88, small},
      {9, 392, 184, small},
      {10, 470, 128, text},
      {11, 501, 112, text},
      {12, 501, 147, text},
      {13, 537, 128, text},
      {14, 569, 112, text},
      {15, 569, 147, text},
      {16, 632, 112, small},
      {17, 672, 88, small},
      {18, 672, 184, small},
      {19, 720, 128, text},
      {20, 748, 112, text},
      {21, 748, 147, text},
      {22, 856, 88, small},
      {23, 856, 184, small},
      {24, 8, 224, text},
      {25, 192, 208, text},
      {26, 192, 243, text},
      {27, 604, 224, text, "Скільки кілометрів становить"},
      {28, 8, 281, text, "довжина всього шляху?" + Blanks(6) + "Відповідь:"},
      {29, 400, 264, small},
      {30, 8, 346, text},
      {31, 283, 330, text},
      {32, 283, 365, text},
      {33, 437, 328, small},
      {34, 544, 346, text},
      {35, 575, 330, text},
      {36, 575, 365, text},
      {37, 720, 308, small},
      {38, 720, 398, small},
      {39, 8, 440, text,
       "4. Перетворіть звичайний дріб у десятковий і вкажіть період:" + Blanks(16) + "="},
      {40, 656, 424, text},
      {41, 656, 459, text},
      {42, 760, 420, small},
      {43, 8, 489, text,
       "5. З двох міст одночасно назустріч один одному  вирушають два автомобілі. "
       "Швидкість одного з"},
      {44, 8, 534, text},
      {45, 422, 518, text},
      {46, 422, 553, text},
      {47, 8, 579, text},
      {48, 8, 624, text},
      {49, 375, 608, small},
      {50, 8, 682, text},
      {51, 216, 666, text},
      {52, 216, 701, text},
      {53, 282, 666, text},
      {54, 282, 701, text},
      {55, 359, 665, text},
      {56, 359, 701, text},
      {57, 432, 666, text},
      {58, 432, 701, text},
      {59, 544, 713, small},
      {60, 608, 639, small},
      {61, 608, 737, small},
      {62, 8, 785, text},
      {63, 255, 769, text},
      {64, 255, 804, text},
      {65, 8, 848, text},
      {66, 608, 835, small},
  };
  AddLabels(c, labels);
  return spec;
}

// ---- the page's arithmetic --------------------------------------------------------------

Shown Written(const ExactFraction& f) {
  // The whole part stays 0 even for a fraction above 1, since the answers written this way have
  // only two boxes, numerator and denominator.
  return {0, static_cast<int>(f.Numerator()), static_cast<int>(f.Denominator())};
}

// n/d split strictly: a whole number k stays k - 1 and d/d.
Shown StrictSplit(int n, int d) {
  // The split changes N and W in place and leaves D alone. 39/5 becomes 7 4/5, 33/35 keeps the
  // whole part 0, and 10/5 becomes 1 5/5, so the fraction shown is never 0/d.
  Shown shown{0, n, d};
  SplitWholePart(shown.N, d, shown.W, SplitForm::Strict);
  return shown;
}

// Adding the two parts also gives the right value for a strict split: 1 5/5 is 1 + 1 = 2.
ExactFraction Exact(const Shown& m) { return ExactFraction(m.W) + ExactFraction(m.N, m.D); }

// Gives an index into the prime table, not a prime, and a different one on each call until the
// flags are cleared. A range must therefore still hold an unused index when it is drawn from.
int FlaggedIndex(Kr4Numbers& s, int R, int K) { return DistinctDraw(s.Used, R, K, true); }
// Ignores the used flags, so it may repeat a prime. The index is a random number below R, plus K,
// divided by ten: R = 39 with K = 10 gives 1 to 4, the primes 2 to 7, and with K = 50 it gives 5
// to 8, the primes 11 to 19.
int PrimeAt(Kr4Numbers& s, int R, int K) { return s.Primes[RangeDraw(R, K)]; }

// Divides numerator and denominator by p while both are divisible by it.
void CancelWhileBoth(int& n, int& d, int p) {
  // Both numbers must be above 0, because 0 is divisible by p at every round. For 270/999 and p =
  // 3 the rounds give 90/333, 30/111 and 10/37, where 10 ends the loop.
  while (DivisibleTest(n, p) && DivisibleTest(d, p)) {
    n = n / p;
    d = d / p;
  }
}

}  // namespace

int LargestPrimeDivisor(long long x, const PrimeTable& primes) {
  // Going down from the tenth prime makes the first hit the largest. Larger primes are not tried
  // although the table holds some: 62 = 2·31 gives 2.
  for (int k = 10; k >= 1; --k)
    if (DivisibleTest(x, primes[k])) return primes[k];
  // 0 only says that no prime was found. Callers that multiply or divide by the result have to
  // replace it first, as MakeChainExpressionTask does.
  return 0;
}

// ---- generators -----------------------------------------------------------------------

void MakeDivisionTask(Kr4Numbers& s) {
  const PrimeTable& P = s.Primes;
  // Flags left by an earlier task would take indexes away from these draws, three of which share
  // the four indexes 1 to 4.
  s.Used.Clear();
  const int i1 = FlaggedIndex(s, 39, 10);
  const int i2 = FlaggedIndex(s, 39, 10);
  const int i3 = FlaggedIndex(s, 39, 10);
  const int i4 = FlaggedIndex(s, 39, 50);
  const int i5 = FlaggedIndex(s, 39, 50);
  // P[i1] stands in both numerators and P[i2] in both denominators, so both cancel and P[i4] /
  // (P[i3]·P[i5]) is left. With the primes 2, 3, 5, 11 and 13 the task is 2/39 : 10/33 and the
  // answer 11/65.
  s.DivisionA = {0, P[i1], P[i2] * P[i5]};
  s.DivisionB = {0, P[i1] * P[i3], P[i2] * P[i4]};
  s.DivisionResult = Written(Exact(s.DivisionA) / Exact(s.DivisionB));
}

void MakeMixedDivisionTask(Kr4Numbers& s) {
  const PrimeTable& P = s.Primes;
  s.Used.Clear();
  const int i1 = FlaggedIndex(s, 39, 10);
  // The first prime goes into both denominators and the second into both numerators, to cancel in
  // the quotient. With 5 and 3, then 11, 13 and 7, the task is 33/35 : 39/5, shown as 0 33/35 and
  // 7 4/5, and the answer is 11/91.
  int B = P[i1], D = P[i1];
  const int i2 = FlaggedIndex(s, 39, 20);
  int A = P[i2], C = P[i2];
  A = A * P[FlaggedIndex(s, 39, 50)];
  C = C * P[FlaggedIndex(s, 39, 50)];
  B = B * P[FlaggedIndex(s, 39, 10)];
  s.MixedA = StrictSplit(A, B);
  // All five primes differ, so neither C/D nor A/B is a whole number and the d/d form does not
  // occur in this task.
  s.MixedB = StrictSplit(C, D);
  // The quotient P[i3] / (P[i4]·P[i5]) is always below 1: its whole box stays empty.
  const ExactFraction quotient = ExactFraction(A, B) / ExactFraction(C, D);
  s.MixedResult = MixedNumberAnswer(false, 0, static_cast<int>(quotient.Numerator()),
                                    static_cast<int>(quotient.Denominator()));
}

void MakeDivideByWholeTask(Kr4Numbers& s) {
  const PrimeTable& P = s.Primes;
  s.Used.Clear();
  const int i1 = FlaggedIndex(s, 39, 10);
  s.ByWhole = P[i1];
  // The divisor is a factor of A, so it cancels: with 7 and 3 over 7·11 the task is 21/77 : 7 and
  // the answer 3/77.
  const int A = P[i1] * P[FlaggedIndex(s, 39, 10)];
  // Unflagged: A/B is shown as drawn, reducible or not.
  const int B = PrimeAt(s, 39, 40) * PrimeAt(s, 39, 40);
  s.ByWholeFraction = {0, A, B};
  s.ByWholeResult = Written(ExactFraction(A, B) / ExactFraction(s.ByWhole));
}

void MakeTrainPathProblem(Kr4Numbers& s) {
  // TrainA is 2, 3 or 5 and TrainB is 7, 11 or 13, so the part is less than the whole without a
  // check. Both distances are multiples of m: 3/7 of the way with m = 11 is 33 km out of 77.
  s.TrainA = PrimeAt(s, 29, 10);
  s.TrainB = PrimeAt(s, 29, 40);
  const int m = PrimeAt(s, 49, 40);
  s.TrainDistance = m * s.TrainA;
  s.TrainWhole = m * s.TrainB;
}

void MakeFractionCoefficientEquation(Kr4Numbers& s) {
  const int a = PrimeAt(s, 29, 30);
  // Starting b at a makes the loop draw at least once. It can end for every a, because a is at
  // most 11 and b can reach 19.
  int b = a;
  while (b <= a) b = PrimeAt(s, 39, 50);
  const int m = PrimeAt(s, 39, 20);
  s.EquationA = a;
  s.EquationB = b;
  // With a = 5, b = 13 and m = 3 the page shows 5/13 X = 1,5 and the root is 3,9. Both m and b are
  // odd and neither product with a factor 2 arises, so the root is not a whole number.
  s.EquationRightTenths = m * a;
  s.EquationXTenths = m * b;
}

void MakeReciprocalEquation(Kr4Numbers& s) {
  const int a = PrimeAt(s, 39, 10);
  const int b = PrimeAt(s, 39, 50);
  // The whole part is 2 to 6. The answer is the improper fraction turned over: 3 2/11 is 35/11,
  // which gives 11/35. It needs no reducing, as a and b are different primes.
  const int W = Random(5) + 2;
  s.Reciprocal = {W, a, b};
  s.ReciprocalResult = Written(ExactFraction(1) / Exact(s.Reciprocal));
}

void MakePeriodicDecimalTask(Kr4Numbers& s) {
  // L is 1 to 4 and sets both the length of the period and the number of nines in the denominator.
  const int L = RangeDraw(39, 10);
  int r = 0, denominator = 9;
  switch (L) {
    case 1:
      r = RangeDraw(79, 10);
      break;
    case 2:
      denominator = 99;
      do {
        // A multiple of 11 over 99 repeats after one digit, as 33/99 = 0,(3), so it is drawn
        // again. The multiples of 111 over 999 are refused below for the same reason.
        r = RangeDraw(979, 10);
      } while (DivisibleTest(r, 11));
      break;
    case 3:
      denominator = 999;
      do {
        r = RangeDraw(9799, 100);
      } while (DivisibleTest(r, 111));
      break;
    default:
      // A multiple of 101 over 9999 repeats after two digits, not four: drawn again too.
      denominator = 9999;
      do {
        r = RangeDraw(97999, 1000);
      } while (DivisibleTest(r, 1111) || DivisibleTest(r, 101));
      break;
  }
  int n = r, d = denominator;
  // 9, 99, 999 and 9999 have no prime factors but 3, 11, 37 and 101, so trying these is enough for
  // lowest terms. r itself is left alone, since the period is written from it: 37/999 is shown as
  // 1/27.
  CancelWhileBoth(n, d, 3);
  CancelWhileBoth(n, d, 11);
  if (L == 3) CancelWhileBoth(n, d, 37);
  if (L == 4) CancelWhileBoth(n, d, 101);
  s.PeriodLength = L;
  s.PeriodNumerator = r;
  s.PeriodFraction = {0, n, d};
  // Leading zeros belong to the period: 5 over 99 is 0,(05) and 37 over 999 is 0,(037).
  s.Period = IntToStr(r);
  while (static_cast<int>(s.Period.size()) < L) s.Period = "0" + s.Period;
}

void MakeCarsProblem(Kr4Numbers& s) {
  const PrimeTable& P = s.Primes;
  s.Used.Clear();
  const int a = P[FlaggedIndex(s, 29, 30)];
  int index = 0;
  do {
    // The second car has to be the faster one, so an index is refused when its prime is not above
    // a. The largest a is 11 and this range reaches 17, so the loop can end.
    index = RangeDraw(39, 40);
  } while (s.Used[index] == 1 || P[index] <= a);
  const int b = P[index];
  const int m = PrimeAt(s, 39, 10);
  // The speeds are 2·m·a and 2·m·b, which keeps their ratio at a/b and makes their sum S even.
  const int V1 = 2 * m * a;
  const int S = V1 + 2 * m * b;
  // Either way S·t is a whole number of tens.
  int t = 0;
  if (DivisibleTest(S, 10)) {
    do {
      t = Random(69) + 20;
    } while (DivisibleTest(t, 10));
  } else {
    // S is even, so a time ending in 5 tenths is enough: with a = 5, b = 7 and m = 2 the speeds
    // are 20 and 28, S = 48, and 2,5 hours give 120 km.
    t = 10 * (Random(6) + 2) + 5;
  }
  const int d = Random(49) + 40;
  s.CarsA = a;
  s.CarsB = b;
  s.CarsSpeed = V1;
  s.CarsTenths = t;
  s.CarsLeft = d;
  // The product comes before the division by ten, which is then exact. The start is built from the
  // answer: 120 km driven and 40 km left make 160 km.
  s.CarsStart = S * t / 10 + d;
}

void MakeChainExpressionTask(Kr4Numbers& s) {
  const PrimeTable& P = s.Primes;
  s.Used.Clear();
  const int i1 = FlaggedIndex(s, 39, 30);
  const int i2 = FlaggedIndex(s, 39, 30);
  const int i3 = FlaggedIndex(s, 39, 30);
  const int X1 = P[i1] * P[i2], X2 = P[i1] * P[i3];
  int e1 = 3, e2 = 2;
  if (ChanceDraw()) {
    e1 = 2;
    e2 = 3;
  }
  // The first whole part is 4 to 7 and the second 1 to 3. They differ by at least 1 and both
  // fractions are below 1, which keeps the difference above 0.
  const int w1 = Random(4) + 4;
  const int w2 = Random(3) + 1;
  s.ChainFirst = {w1, e1, X1};
  s.ChainSecond = {w2, e2, X2};

  // The difference N/M in lowest terms; always positive.
  const ExactFraction difference = Exact(s.ChainFirst) - Exact(s.ChainSecond);
  // The divisor Z/Y is built to cancel with the difference: Y takes a prime of its denominator and
  // Z one of its numerator. For 4 3/35 - 1 2/55 = 1174/385, Y starts as 11 and Z as 2; extra
  // factors 2 and 7 make them 22 and 14.
  int Y = LargestPrimeDivisor(difference.Denominator(), P);
  if (Y == 0) Y = 1;
  Y = Y * PrimeAt(s, 29, 10);
  int Z = LargestPrimeDivisor(difference.Numerator(), P);
  if (Z == 0) Z = 1;
  Z = Z * PrimeAt(s, 29, 40);
  while (Z <= Y) Z = ChanceDraw() ? Z * 2 : Z * 3;
  const ExactFraction divisor(Z, Y);
  s.ChainDivisor =
      StrictSplit(static_cast<int>(divisor.Numerator()), static_cast<int>(divisor.Denominator()));
  const ExactFraction quotient = difference / divisor;

  const int n = PrimeAt(s, 39, 10);
  const int w4 = Random(3) + 3;
  // A prime of the quotient's denominator keeps the common denominator of the last addition small.
  // In the example the quotient is 587/245 and d4 is 7.
  int d4 = LargestPrimeDivisor(quotient.Denominator(), P);
  if (d4 == 0) d4 = PrimeAt(s, 39, 50);
  int k4 = 1;
  while (!DivisibleTest(w4 * d4 + k4, n)) ++k4;
  s.ChainN = n;
  // Shown as drawn: k4 may equal or exceed d4.
  s.ChainFourth = {w4, k4, d4};

  const ExactFraction sum = quotient + Exact(s.ChainFourth) / ExactFraction(n);
  const ExactFraction part = sum.ProperPartOfMagnitude();
  s.ChainResult =
      MixedNumberAnswer(false, static_cast<int>(sum.WholeOfMagnitude()),
                        static_cast<int>(part.Numerator()), static_cast<int>(part.Denominator()));
  // Here a whole part of 0 is written out.
  if (s.ChainResult.Whole.empty()) s.ChainResult.Whole = "0";
}

void MakeTreesProblem(Kr4Numbers& s) {
  int a = 0, b = 0;
  do {
    a = Random(8) + 8;
    // Even draws move up by one, which leaves a odd from 9 to 15 and b odd from 21 to 29. The
    // totals below rely on both being odd.
    if (a % 2 == 0) a = a + 1;
    b = Random(10) + 20;
    if (b % 2 == 0) b = b + 1;
  } while (SubtractiveGcd(a, b) != 1);
  const int p = 5 * RangeDraw(89, 10);
  // Chestnuts and maples together are G/(100·b) of all trees. G equals p·(b - a) + 100·a, a
  // multiple of ten, because p is a multiple of 5 and b - a is even.
  const int G = p * b + (100 - p) * a;
  int X = G / 10;
  X = ChanceDraw() ? X * 2 : X * 3;
  s.TreesA = a;
  s.TreesB = b;
  s.TreesPercent = p;
  // X is the chestnuts and maples together, and the total comes out as 20·b or 30·b. For a = 11, b
  // = 25 and p = 20, G is 1380, X is 276 when doubled, the total is 500 and 224 birches are left.
  s.TreesTotal = X * 100 * b / G;
  s.TreesBirches = s.TreesTotal - X;
}

// ---- the window -----------------------------------------------------------------------

TForm6::TForm6()
    : TForm(Kr4Layout()),
      Frame({.Title = "Контрольна робота №4",
             .ResultLabel = 2,
             .DumpButton = 3,
             .Lock = CheckButtonLock::Hide,
             .Tail = " c К.р.№4 Ваpіант № + "}) {
  Button(1).OnClick = [this] { Button1Click(); };
  Button(2).OnClick = [this] { Button2Click(); };
  Button(3).OnClick = [this] { Button3Click(); };
}

void TForm6::FormCreate() {
  // The mark labels are listed in the order of the edits, one for each of the 17.
  Frame.Open(*this, kMarkLabels);
  MakeDivisionTask(Numbers);
  MakeMixedDivisionTask(Numbers);
  MakeDivideByWholeTask(Numbers);
  MakeTrainPathProblem(Numbers);
  MakeFractionCoefficientEquation(Numbers);
  MakeReciprocalEquation(Numbers);
  MakePeriodicDecimalTask(Numbers);
  MakeCarsProblem(Numbers);
  MakeChainExpressionTask(Numbers);
  MakeTreesProblem(Numbers);
  WritePage();
  // A picture that fails ends the loading, so the texts must already be on the page by now.
  LoadBars();
}

void TForm6::WritePage() {
  const Kr4Numbers& s = Numbers;
  auto number = [this](int label, int value) { Label(label).SetCaption(IntToStr(value)); };
  auto fraction = [&](int upper, int lower, const Shown& f) {
    number(upper, f.N);
    number(lower, f.D);
  };

  fraction(4, 5, s.DivisionA);
  fraction(6, 7, s.DivisionB);
  number(10, s.MixedA.W);
  fraction(11, 12, s.MixedA);
  number(13, s.MixedB.W);
  fraction(14, 15, s.MixedB);
  // The divisor is part of this caption, while its dividend is the fraction of labels 20 and 21.
  Label(19).SetCaption("3)" + Blanks(8) + ":" + IntToStr(s.ByWhole) + Blanks(2) + "=");
  fraction(20, 21, s.ByWholeFraction);

  Label(24).SetCaption("2. Поїзд пойшов" + Blanks(10) + "усього шляху, що становило " +
                       IntToStr(s.TrainDistance) + " км.");
  number(25, s.TrainA);
  number(26, s.TrainB);

  // The apostrophe of "Розв`яжіть" is a grave accent.
  Label(30).SetCaption("3. Розв`яжіть рівняння: 1)" + Blanks(7) +
                       "X=" + DecimalCommaText(s.EquationRightTenths, 1, false) +
                       "; X=" + Blanks(14) + "2)");
  number(31, s.EquationA);
  number(32, s.EquationB);
  Label(34).SetCaption(IntToStr(s.Reciprocal.W) + Blanks(8) + "X=1;  X=");
  fraction(35, 36, s.Reciprocal);

  fraction(40, 41, s.PeriodFraction);

  // The sentence runs on through labels 43, 44, 47 and 48, and the gap here is for the fraction of
  // labels 45 and 46. The speed shown is the first car's; the second one's has to be worked out.
  Label(44).SetCaption("них дорівнює " + IntToStr(s.CarsSpeed) + " км/год, що становить" +
                       Blanks(11) + "швидкості другого. Якою буде відстань між");
  number(45, s.CarsA);
  number(46, s.CarsB);
  Label(47).SetCaption("автомобілями через " + TwoDigitCommaText(s.CarsTenths) +
                       " год після початку руху, якщо відомо, що відстань між автомобілями");
  Label(48).SetCaption("дорівнює " + IntToStr(s.CarsStart) + " км?" + Blanks(6) + "Відповідь:");

  // Each 8-blank run holds the fraction of the number before it.
  Label(50).SetCaption("6. Виконайте дії: (" + IntToStr(s.ChainFirst.W) + Blanks(8) + "-" +
                       IntToStr(s.ChainSecond.W) + Blanks(8) + "):" + IntToStr(s.ChainDivisor.W) +
                       Blanks(8) + "+" + IntToStr(s.ChainFourth.W) + Blanks(8) + ":" +
                       IntToStr(s.ChainN) + Blanks(3) + "=");
  fraction(51, 52, s.ChainFirst);
  fraction(53, 54, s.ChainSecond);
  fraction(55, 56, s.ChainDivisor);
  fraction(57, 58, s.ChainFourth);

  Label(62).SetCaption("7. Каштани становили" + Blanks(11) + "дерев, що росли в парку, клени - " +
                       IntToStr(s.TreesPercent) + "%" + " остачі, а берези - решту дерев");
  number(63, s.TreesA);
  number(64, s.TreesB);
  Label(65).SetCaption(IntToStr(s.TreesBirches) + ". Скільки всього дерев росло в парку?" +
                       Blanks(3) + "Відповідь: ");
}

// Every bar, in image order, once the whole page is written.
void TForm6::LoadBars() { LoadPictures(*this, kImages); }

void TForm6::Button1Click() { Close(); }

void TForm6::Button3Click() { LayoutDump(*this, 3); }

void TForm6::Button2Click() {
  const Kr4Numbers& s = Numbers;
  // Binds one edit to its mark label and expected text. The parts passed together to JudgeEdits
  // form one group: a single wrong part makes the whole group wrong.
  auto part = [this](int edit, int mark, const std::string& expected) {
    return AnswerPart{&Edit(edit), &Label(mark), expected};
  };
  auto fraction = [&](int upperEdit, int upperMark, int lowerMark, const Shown& f) {
    Frame.JudgeEdits(
        {part(upperEdit, upperMark, IntToStr(f.N)), part(upperEdit + 1, lowerMark, IntToStr(f.D))});
  };
  auto mixed = [&](int wholeEdit, int wholeMark, int upperMark, int lowerMark,
                   const MixedTexts& t) {
    Frame.JudgeEdits({part(wholeEdit, wholeMark, t.Whole),
                      part(wholeEdit + 1, upperMark, t.Numerator),
                      part(wholeEdit + 2, lowerMark, t.Denominator)});
  };
  // The comma form is expected and shown; the dot form is accepted too.
  auto commaOrDot = [&](int edit, int mark, const std::string& comma) {
    // Applies to the root and to the period alike: 0,(037) may be typed as 0.(037).
    std::string dot = comma;
    std::replace(dot.begin(), dot.end(), ',', '.');
    AnswerPart answer = part(edit, mark, comma);
    answer.AlsoAccepted = {dot};
    Frame.JudgeEdits({answer});
  };

  fraction(1, 8, 9, s.DivisionResult);
  mixed(3, 16, 17, 18, s.MixedResult);
  fraction(6, 22, 23, s.ByWholeResult);
  Frame.JudgeEdits({part(8, 29, IntToStr(s.TrainWhole))});
  commaOrDot(9, 33, DecimalCommaText(s.EquationXTenths, 1, false));
  fraction(10, 37, 38, s.ReciprocalResult);
  commaOrDot(12, 42, "0,(" + s.Period + ")");
  Frame.JudgeEdits({part(13, 49, IntToStr(s.CarsLeft))});
  mixed(14, 59, 60, 61, s.ChainResult);
  Frame.JudgeEdits({part(17, 66, IntToStr(s.TreesTotal))});

  // Ten is the number of JudgeEdits calls above, so one wrong group counts 10%. A task added or
  // removed has to change it, and the edit range with it.
  Frame.Finish(*this, 10, {{ControlKind::Edit, 1, 17}});
}
