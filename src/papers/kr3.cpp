/*
 * Draws one page of eight judged arithmetic items, shows them in fixed-position labels and
 * pictures, and compares typed answers with stored texts. The constructor builds the controls;
 * FormCreate then runs the generators, which fill the shared Numbers with both the operands and
 * the expected results, writes the captions from it and loads the pictures last. The check reads
 * the same Numbers and works nothing out again. Control numbers tie the layout, the page writer
 * and the check together, so they must change in all three at once.
 */
#include "papers/kr3.h"

#include <vector>

#include "common/exact_fraction.h"
#include "common/layout_dump.h"
#include "common/page_places.h"
#include "common/plural.h"
#include "platform/rtl.h"

namespace {

using Shown = Kr3Numbers::Shown;

std::string Blanks(int count) { return std::string(count, ' '); }

// ---- the page ---------------------------------------------------------------------------

// The common bar, the shorter one and the multiplication dot.
const char* const kBar = "kr/chdr2.bmp";
const char* const kShortBar = "kr/chdr4.bmp";
const char* const kDot = "kr/umn.bmp";

// Every bar and dot of the page, in image order.
const ImagePlace kImages[] = {{1, 303, 120, 41, 17, kShortBar},  {2, 343, 120, 10, 10, kDot},
                              {3, 364, 120, 41, 17, kShortBar},  {4, 416, 120, 41, 17, kBar},
                              {5, 531, 120, 41, 17, kShortBar},  {6, 569, 120, 10, 10, kDot},
                              {7, 608, 120, 41, 17, kShortBar},  {8, 716, 120, 41, 17, kBar},
                              {9, 790, 120, 41, 17, kBar},       {10, 836, 120, 10, 10, kDot},
                              {11, 951, 120, 41, 17, kBar},      {12, 408, 216, 41, 17, kBar},
                              {13, 253, 344, 41, 17, kBar},      {14, 298, 344, 10, 10, kDot},
                              {15, 347, 344, 41, 17, kBar},      {16, 419, 344, 10, 10, kDot},
                              {17, 441, 344, 41, 17, kBar},      {18, 668, 344, 41, 17, kBar},
                              {19, 590, 424, 41, 17, kShortBar}, {20, 867, 424, 41, 17, kShortBar},
                              {21, 428, 544, 41, 17, kShortBar}, {22, 464, 544, 10, 10, kDot},
                              {23, 503, 544, 41, 17, kShortBar}, {24, 570, 544, 41, 17, kShortBar},
                              {25, 610, 544, 10, 10, kDot},      {26, 648, 544, 41, 17, kShortBar},
                              {27, 725, 544, 41, 17, kShortBar}, {28, 766, 544, 10, 10, kDot},
                              {29, 805, 544, 41, 17, kShortBar}, {30, 899, 552, 41, 17, kBar},
                              {31, 8, 656, 41, 17, kShortBar},   {32, 254, 656, 41, 17, kShortBar},
                              {33, 906, 656, 41, 17, kShortBar}};

// One label for each of the 18 edits, the place where its correct text appears after a wrong
// answer. Button2Click pairs these same numbers with the edits.
const std::vector<int> kMarkLabels = {8,  9,  17, 18, 19, 23, 24, 25, 31,
                                      41, 42, 43, 54, 74, 75, 76, 83, 84};

// Labels without a caption here are filled at run time, by WritePage or by the frame. The two
// labels of a fraction stand above and below its bar: tops 96 and 131 around the bar at 120 in the
// first row.
FormSpec Kr3Layout() {
  const FontSpec text = Times(24);
  const FontSpec small = DefaultFont();
  const FontSpec title = Times(37);
  const FontSpec button = Times(29);
  FormSpec spec{.Number = 5, .PageWidth = 1003, .PageHeight = 699, .Controls = {}};
  auto& c = spec.Controls;

  c.push_back(ButtonAt(1, 801, 15, 202, 42, button, "Button1"));
  c.push_back(ButtonAt(2, 809, 280, 185, 48, button, "Button2"));
  c.push_back(ButtonAt(3, 233, 15, 25, 25, button, "Button3"));

  // For a mixed answer the edits run whole part, numerator, denominator, as 3, 4 and 5 do. The
  // check reaches the last two by adding 1 and 2 to the first, so this numbering must hold.
  const EditPlace edits[] = {{1, 418, 82, 50},   {2, 418, 129, 50},  {3, 671, 108, 39},
                             {4, 715, 82, 45},   {5, 715, 129, 45},  {6, 903, 108, 39},
                             {7, 953, 82, 45},   {8, 953, 129, 45},  {9, 464, 256, 50},
                             {10, 620, 334, 39}, {11, 666, 307, 78}, {12, 666, 355, 78},
                             {13, 912, 472, 78}, {14, 861, 532, 33}, {15, 898, 516, 50},
                             {16, 898, 562, 50}, {17, 906, 618, 50}, {18, 906, 664, 50}};
  AddEdits(c, edits, text);

  AddImages(c, kImages);

  // The fixed texts of the page are in the layout; the rest are written at creation over
  // placeholder captions.
  const std::vector<LabelPlace> labels = {
      {1, 288, 24, title},
      {2, 40, 16, text},
      {3, 9, 112, text, "1. Виконайте множення:  1)" + Blanks(18) + "=" + Blanks(11) + "2)"},
      {4, 303, 96, text},
      {5, 303, 131, text},
      {6, 364, 96, text},
      {7, 364, 131, text},
      {8, 424, 71, small},
      {9, 424, 166, small},
      {10, 514, 112, text},
      {11, 535, 96, text},
      {12, 535, 131, text},
      {13, 589, 112, text},
      {14, 610, 96, text},
      {15, 610, 131, text},
      {16, 650, 112, text, "=" + Blanks(17) + "3)" + Blanks(17) + "="},
      {17, 694, 144, small},
      {18, 726, 71, small},
      {19, 726, 166, small},
      {20, 790, 96, text},
      {21, 790, 131, text},
      {22, 852, 112, text},
      {23, 911, 144, small},
      {24, 959, 71, small},
      {25, 959, 166, small},
      {26, 9, 208, text},
      {27, 416, 192, text},
      {28, 416, 227, text},
      {29, 760, 208, text, " Скільки зошитів"},
      {30, 9, 262, text, "у клітинку було у хлопчика?" + Blanks(5) + "Відповідь:"},
      {31, 475, 291, small},
      {32, 9, 336, text},
      {33, 253, 320, text},
      {34, 253, 355, text},
      {35, 350, 320, text},
      {36, 350, 355, text},
      {37, 438, 336, text},
      {38, 457, 320, text},
      {39, 457, 355, text},
      {40, 509, 336, text, "="},
      {41, 631, 368, small},
      {42, 679, 296, small},
      {43, 679, 392, small},
      {44, 9, 416, text,
       "4. Ширина прямокутного паралелепіпеда дорівнює" + Blanks(16) + "см, його "},
      {45, 552, 416, text},
      {46, 595, 400, text},
      {47, 595, 435, text},
      {48, 728, 416, text, "довжина в" + Blanks(14) + "раза"},
      {49, 849, 416, text},
      {50, 872, 400, text},
      {51, 872, 435, text},
      {52, 9, 475, text},
      {53, 741, 475, text, "паралелепіпеда."},
      {54, 932, 506, small},
      {55, 9, 536, text, "5. Обчисліть найзручнішим способом:" + Blanks(23) + "+"},
      {56, 412, 536, text},
      {57, 434, 520, text},
      {58, 434, 555, text},
      {59, 485, 536, text},
      {60, 508, 520, text},
      {61, 508, 555, text},
      {62, 554, 536, text},
      {63, 574, 520, text},
      {64, 574, 555, text},
      {65, 631, 536, text},
      {66, 648, 520, text},
      {67, 648, 555, text},
      {68, 705, 536, text},
      {69, 729, 520, text},
      {70, 729, 555, text},
      {71, 788, 536, text},
      {72, 809, 520, text},
      {73, 809, 555, text},
      {74, 947, 528, small},
      {75, 951, 576, small},
      {76, 875, 576, small},
      {77, 9, 594, text},
      {78, 12, 632, text},
      {79, 12, 667, text},
      {80, 60, 648, text},
      {81, 260, 632, text},
      {82, 260, 667, text},
      {83, 961, 631, small},
      {84, 961, 679, small},
  };
  AddLabels(c, labels);
  return spec;
}

// ---- the page's arithmetic --------------------------------------------------------------

// n/d split strictly: a whole number k stays k - 1 and d/d.
Shown StrictSplit(int n, int d) {
  // Expects a positive n, and leaves a remainder from 1 to d in N: 40/6 becomes 6 and 4/6, 14/66
  // becomes 0 and 14/66, and 88/8 becomes 10 and 8/8.
  Shown shown{0, n, d};
  SplitWholePart(shown.N, d, shown.W, SplitForm::Strict);
  return shown;
}

// The expected texts of a positive result: whole part, remainder and denominator, both
// fraction texts empty for a whole number. A whole part of 0 is written "0" here.
MixedTexts ResultTexts(const ExactFraction& value) {
  const ExactFraction part = value.ProperPartOfMagnitude();
  MixedTexts texts =
      MixedNumberAnswer(false, static_cast<int>(value.WholeOfMagnitude()),
                        static_cast<int>(part.Numerator()), static_cast<int>(part.Denominator()));
  // The check compares texts, so a pupil has to type the 0. Among the callers only the convenient
  // sum can fall below 1, when C nearly equals A + B.
  if (texts.Whole.empty()) texts.Whole = "0";
  return texts;
}

// Indexes count from 1: with R = 49 and K = 10 they run from 1 to 5, and outcome 40 gives index 5,
// the prime 11. Repeats are possible.
int PrimeAt(Kr3Numbers& s, int R, int K) { return s.Primes[RangeDraw(R, K)]; }
// Marks the drawn index in s.Used so that later flagged draws pass over it. The marks outlive the
// call, so a generator clears them before its first flagged draw.
int FlaggedPrime(Kr3Numbers& s, int R, int K) { return s.Primes[DistinctDraw(s.Used, R, K, true)]; }

}  // namespace

// ---- generators -----------------------------------------------------------------------

void MakeProductTask(Kr3Numbers& s) {
  // Multipliers of 2 to 6 stand over multipliers of 7 to 11, so both fractions are below 1. The
  // prime p cancels: p = 3 with 2, 8, 3 and 9 shows 6/24 · 9/27, and the answer is 1/12.
  const int p = PrimeAt(s, 49, 10);
  const int m1 = RangeDraw(49, 20);
  const int m2 = RangeDraw(49, 70);
  const int m3 = RangeDraw(49, 20);
  const int m4 = RangeDraw(49, 70);
  s.Product1 = {0, p * m1, p * m2};
  s.Product2 = {0, p * m3, p * m4};
  const ExactFraction product =
      ExactFraction(s.Product1.N, s.Product1.D) * ExactFraction(s.Product2.N, s.Product2.D);
  s.ProductResult = {0, static_cast<int>(product.Numerator()),
                     static_cast<int>(product.Denominator())};
}

void MakeMixedProductTask(Kr3Numbers& s) {
  // The primes cross over: c/a carries p2 over p1 and d/b carries p1 over p2, so they cancel in
  // the product. Equal primes would already cancel inside each factor.
  const int p1 = PrimeAt(s, 49, 10);
  int p2 = 0;
  do {
    p2 = PrimeAt(s, 49, 10);
  } while (p2 == p1);
  int a = p1, d = p1, b = p2, c = p2;
  // The products accumulate: after a tie both numbers take new multipliers.
  do {
    // A tie would make the factor exactly 1. Primes 7 and 2 with multipliers 2 and 7 give 14 and
    // 14; the next round multiplies by at most 6 and at least 7, so a second tie is impossible.
    a = a * RangeDraw(49, 20);
    c = c * RangeDraw(49, 70);
  } while (a == c);
  do {
    b = b * RangeDraw(49, 20);
    d = d * RangeDraw(49, 70);
  } while (b == d);
  s.Mixed1 = StrictSplit(c, a);
  s.Mixed2 = StrictSplit(d, b);
  // Never below 49/36, so the whole part is at least 1.
  s.MixedResult = ResultTexts(ExactFraction(c, a) * ExactFraction(d, b));
}

void MakeTimesWholeTask(Kr3Numbers& s) {
  const PrimeTable& P = s.Primes;
  s.Used.Clear();
  const int i1 = RangeDraw(39, 10);
  const int i2 = RangeDraw(39, 10);
  s.Used[i1] = 1;
  s.Used[i2] = 1;
  const int N = P[i1] * P[i2];
  int den = N - 1;
  int ia = 0;
  // A rejected pair stays flagged. Two distinct free primes with a product below N must include 2
  // or 3, so at most two pairs fail, and no more than nine of the ten indexes are used, counting
  // i1, i2 and ic.
  while (den <= N) {
    ia = DistinctDraw(s.Used, 99, 10, true);
    const int ib = DistinctDraw(s.Used, 99, 10, true);
    den = P[ia] * P[ib];
  }
  // The whole number shares P[ia] with den, which gives one factor to cancel. P[ic] differs from
  // P[ib], so P[ib] stays in the denominator.
  const int ic = DistinctDraw(s.Used, 99, 10, true);
  s.TimesFraction = {0, N, den};
  s.TimesWhole = P[ia] * P[ic];
  // N·k/den in lowest terms is N·P[ic] over P[ib]: never whole, and its whole part is
  // written "0" when there is none.
  const ExactFraction product = ExactFraction(N, den) * ExactFraction(s.TimesWhole);
  const Shown split =
      StrictSplit(static_cast<int>(product.Numerator()), static_cast<int>(product.Denominator()));
  s.TimesResult = {IntToStr(split.W), IntToStr(split.N), IntToStr(split.D)};
}

void MakeNotebooksProblem(Kr3Numbers& s) {
  const int d = PrimeAt(s, 69, 40);
  // n runs from 2 to d - 1, and a total of m·d makes the answer whole: d = 7, n = 2 and m = 3 give
  // 21 notebooks, of which 2/7 is 6.
  const int n = Random(d - 2) + 2;
  const int m = Random(9) + 2;
  s.NotebookN = n;
  s.NotebookD = d;
  s.NotebookTotal = m * d;
  s.NotebookAnswer = m * n;
  s.NotebookNoun = PluralForm(s.NotebookTotal, " зошит, ", " зошити, ", " зошитів, ");
}

void MakeBracketExpressionTask(Kr3Numbers& s) {
  s.Used.Clear();
  // a is at most 5 and b at least 7; with y below x as well, f is below 1. The four primes are
  // distinct, so f is in lowest terms.
  const int a = FlaggedPrime(s, 29, 10);
  const int b = FlaggedPrime(s, 29, 40);
  int x = FlaggedPrime(s, 39, 50);
  int y = FlaggedPrime(s, 39, 50);
  if (y > x) std::swap(x, y);
  s.BracketF = {0, a * y, b * x};

  int x2 = FlaggedPrime(s, 79, 10);
  int y2 = FlaggedPrime(s, 79, 10);
  if (y2 > x2) std::swap(x2, y2);
  s.BracketG = StrictSplit(b * x2, a * y2);

  // In f · g the primes a and b cancel, leaving (y/x) · (x2/y2), which is below 19/2. A whole
  // number from 12 to 15 therefore keeps the bracket above 2.
  s.BracketWhole = Random(4) + 12;

  // Indexes 11 to 13 lie past the ten flags, hence the plain draw. The sum is at least e + 2, so h
  // exceeds 1; e = 31 with a sum of 62 is shown as 1 and 31/31.
  const int e = PrimeAt(s, 29, 110);
  const int sum = Random(50) + e + 2;
  s.BracketH = StrictSplit(sum, e);

  const ExactFraction bracket =
      ExactFraction(s.BracketWhole) - ExactFraction(a * y, b * x) * ExactFraction(b * x2, a * y2);
  s.BracketResult = ResultTexts(bracket * ExactFraction(sum, e));
}

void MakeBoxVolumeProblem(Kr3Numbers& s) {
  const int t = (Random(9) + 1) * 10;
  int q = 0, p = 0;
  do {
    // Both shown fractions must be in lowest terms. As t·q ends in 0, only 7, 9, 11 and 13 can
    // pass for p, and 11 fits every t and q, so the loop can end.
    q = Random(3) + 3;
    p = Random(10) + 6;
  } while (!(SubtractiveGcd(p, q) == 1 && SubtractiveGcd(t * q, p) == 1));
  s.BoxWidth = StrictSplit(t * q, p);
  s.BoxRatio = StrictSplit(p, q);
  s.BoxPercent = 2 * p;
  // Width t·q/p, length t, height 2p per cent of t.
  s.BoxVolume = 2 * q * t * t * t / 100;
}

void MakeConvenientSumTask(Kr3Numbers& s) {
  const int WM = Random(3) + 1;
  const int NM = Random(5) + 5;
  const int DM = Random(10) + 10;
  s.SumM = {WM, NM, DM};
  int dA = 0, dB = 0, dC = 0;
  do {
    // A pass takes four of the six indexes open to it. Without clearing, a retry would look for
    // four more among the two left.
    s.Used.Clear();
    const int c = FlaggedPrime(s, 29, 10);
    // The denominators share c but differ from each other: c = 2 with 3, 5 and 7 gives 6, 10 and
    // 14. If DM were 10, that set would be drawn again.
    dA = c * FlaggedPrime(s, 59, 10);
    dB = c * FlaggedPrime(s, 59, 10);
    dC = c * FlaggedPrime(s, 59, 10);
  } while (dA == DM || dB == DM || dC == DM);
  const int nA = Random(dA - 2) + 1;
  const int nB = Random(dB - 2) + 1;
  const int nC = Random(dC - 2) + 1;
  const int WA = Random(5) + 5;
  const int WB = Random(5) + 5;
  const int WC = Random(5) + 5;
  s.SumA = {WA, nA, dA};
  s.SumB = {WB, nB, dB};
  s.SumC = {WC, nC, dC};
  auto value = [](const Shown& m) { return ExactFraction(m.W) + ExactFraction(m.N, m.D); };
  // A + B is above 10 and C below 10, so the value is positive, as ResultTexts needs. The factored
  // form equals the three products on the page.
  s.SumResult = ResultTexts(value(s.SumM) * (value(s.SumA) + value(s.SumB) - value(s.SumC)));
}

void MakeSchoolsProblem(Kr3Numbers& s) {
  const int T = Random(30) + 20;
  // The first share is at most T/3 + 2, so the rest never drops under 12 and the next draw has a
  // positive range: T = 20 gives at most 8.
  const int s1 = static_cast<int>(Trunc(Random(T + 1) / 3.0)) + 2;
  const int rest = T - s1;
  // The second and third shares are counted in T-ths like the first: T = 30, s1 = 5 and s2 = 10
  // leave 15 for the third, so the answer is 15/30.
  const int s2 = Random(rest - 2) + 1;
  const int s3 = rest - s2;
  s.SchoolsTotal = T;
  s.SchoolsFirst = s1;
  s.SchoolsRest = rest;
  s.SchoolsSecond = s2;
  s.SchoolsLargest = std::max({s1, s2, s3});
}

// ---- the window -----------------------------------------------------------------------

TForm5::TForm5()
    : TForm(Kr3Layout()),
      Frame({.Title = "Контрольна робота № 3",
             .ResultLabel = 2,
             .DumpButton = 3,
             .Lock = CheckButtonLock::Hide,
             .Tail = " c К.р.№3 Ваpіант № + "}) {
  Button(1).OnClick = [this] { Button1Click(); };
  Button(2).OnClick = [this] { Button2Click(); };
  Button(3).OnClick = [this] { Button3Click(); };
}

void TForm5::FormCreate() {
  Frame.Open(*this, kMarkLabels);
  // Numbers must be complete before WritePage reads it. The generators share one random stream, so
  // another order would give a different page for the same seed.
  MakeProductTask(Numbers);
  MakeMixedProductTask(Numbers);
  MakeTimesWholeTask(Numbers);
  MakeNotebooksProblem(Numbers);
  MakeBracketExpressionTask(Numbers);
  MakeBoxVolumeProblem(Numbers);
  MakeConvenientSumTask(Numbers);
  MakeSchoolsProblem(Numbers);
  WritePage();
  // A missing picture raises a message box, and by now the page behind it is fully written.
  LoadBars();
}

void TForm5::WritePage() {
  const Kr3Numbers& s = Numbers;
  auto number = [this](int label, int value) { Label(label).SetCaption(IntToStr(value)); };
  auto fraction = [&](int upper, int lower, const Shown& f) {
    number(upper, f.N);
    number(lower, f.D);
  };
  auto mixed = [&](int whole, const Shown& m) {
    number(whole, m.W);
    fraction(whole + 1, whole + 2, m);
  };

  fraction(4, 5, s.Product1);
  fraction(6, 7, s.Product2);
  mixed(10, s.Mixed1);
  mixed(13, s.Mixed2);
  fraction(20, 21, s.TimesFraction);
  number(22, s.TimesWhole);

  // The c of "cтановили" is a Latin letter.
  Label(26).SetCaption("2. У хлопчика було " + IntToStr(s.NotebookTotal) + s.NotebookNoun +
                       "з них" + Blanks(12) + "cтановили зошити в клітинку.");
  number(27, s.NotebookN);
  number(28, s.NotebookD);

  Label(32).SetCaption("3. Виконайте дії: (" + IntToStr(s.BracketWhole) + " -" + Blanks(14) +
                       IntToStr(s.BracketG.W) + Blanks(11) + ")");
  fraction(33, 34, s.BracketF);
  fraction(35, 36, s.BracketG);
  mixed(37, s.BracketH);

  mixed(45, s.BoxWidth);
  mixed(49, s.BoxRatio);
  // The apostrophe of "об`єм" is a grave accent.
  Label(52).SetCaption("більша за ширину,  а висота становить " + IntToStr(s.BoxPercent) +
                       "% довжини. Обчисліть об`єм");

  mixed(56, s.SumA);
  mixed(59, s.SumM);
  mixed(62, s.SumB);
  // M's whole part and the sign after its fraction share one label. The next such caption has a
  // wider gap because C also stands before its equals sign.
  Label(65).SetCaption(IntToStr(s.SumM.W) + Blanks(8) + "-");
  fraction(66, 67, s.SumM);
  Label(68).SetCaption(IntToStr(s.SumM.W) + Blanks(21) + "=");
  fraction(69, 70, s.SumM);
  mixed(71, s.SumC);

  Label(77).SetCaption(
      "6. Між трьома школами розподілили гроші на придбання комп`ютерів. "
      "Перша школа отримала");
  number(78, s.SchoolsFirst);
  number(79, s.SchoolsTotal);
  Label(80).SetCaption("усієї суми, друга -" + Blanks(10) +
                       "остачі, а третя - решту. Яка найбільша сума? Відповідь:");
  number(81, s.SchoolsSecond);
  number(82, s.SchoolsRest);
}

// Bars and dots in image order, once the whole page is written.
void TForm5::LoadBars() { LoadPictures(*this, kImages); }

void TForm5::Button1Click() { Close(); }

void TForm5::Button3Click() { LayoutDump(*this, 3); }

void TForm5::Button2Click() {
  const Kr3Numbers& s = Numbers;
  auto part = [this](int edit, int mark, const std::string& expected) {
    return AnswerPart{&Edit(edit), &Label(mark), expected};
  };
  // The marks are passed one by one because their order varies: the sum uses 76 for the whole
  // part, then 74 and 75.
  auto mixed = [&](int wholeEdit, int wholeMark, int upperMark, int lowerMark,
                   const MixedTexts& t) {
    Frame.JudgeEdits({part(wholeEdit, wholeMark, t.Whole),
                      part(wholeEdit + 1, upperMark, t.Numerator),
                      part(wholeEdit + 2, lowerMark, t.Denominator)});
  };

  // Each call judges its group as a single item, so one wrong part costs the whole group. The
  // eight groups must match the 8 handed to Finish.
  Frame.JudgeEdits(
      {part(1, 8, IntToStr(s.ProductResult.N)), part(2, 9, IntToStr(s.ProductResult.D))});
  mixed(3, 17, 18, 19, s.MixedResult);
  mixed(6, 23, 24, 25, s.TimesResult);
  Frame.JudgeEdits({part(9, 31, IntToStr(s.NotebookAnswer))});
  mixed(10, 41, 42, 43, s.BracketResult);
  Frame.JudgeEdits({part(13, 54, IntToStr(s.BoxVolume))});
  mixed(14, 76, 74, 75, s.SumResult);
  // The largest share over the whole sum, as it stands: not reduced.
  Frame.JudgeEdits(
      {part(17, 83, IntToStr(s.SchoolsLargest)), part(18, 84, IntToStr(s.SchoolsTotal))});

  // Comes after all the judging: it shows the percentage, locks edits 1 to 18 and hides the check
  // button, so a page is judged once.
  Frame.Finish(*this, 8, {{ControlKind::Edit, 1, 18}});
}
