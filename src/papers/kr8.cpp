/*
 * Draws a page of signed-number tasks, writes it out and judges the typed answers as texts.
 * Creating the form runs the generators one after another; they store the drawn numbers and most
 * of the expected texts in Numbers, which the captions and the check both read. Minus signs are
 * mostly literals in the captions while the stored numbers are positive, so a generator's formula
 * and its caption have to change together. The control numbers tie the layout, the captions and
 * the check to each other.
 */
#include "papers/kr8.h"

#include <functional>
#include <vector>

#include "common/exact_fraction.h"
#include "common/layout_dump.h"
#include "common/page_places.h"
#include "platform/rtl.h"

namespace {

// The gaps leave room for edit boxes, stacked fractions and lists that lie at fixed pixel places
// over the captions. A changed caption, font or count shifts the text against them.
std::string Blanks(int count) { return std::string(count, ' '); }

// ---- the page ---------------------------------------------------------------------------

FormSpec Kr8Layout() {
  const FontSpec text = Times(24);
  const FontSpec small = DefaultFont();
  const FontSpec button = Times(27);
  FormSpec spec{.Number = 10, .PageWidth = 1024, .PageHeight = 750, .Controls = {}};
  auto& c = spec.Controls;

  c.push_back(ButtonAt(1, 800, 8, 203, 57, button, "Button1"));
  c.push_back(ButtonAt(2, 856, 690, 131, 51, button, "Button2"));
  c.push_back(ButtonAt(3, 764, 8, 25, 25, small, "Button3"));

  // The check names the right sign by its position here, 0 for ">" and 1 for "<", so the order
  // must stay.
  const std::vector<std::string> signs = {">", "<", "="};
  c.push_back(ComboBoxAt(1, 428, 436, 49, SansSerif(24), signs));
  c.push_back(ComboBoxAt(2, 907, 436, 49, SansSerif(24), signs));

  // The first value is the number used with Edit(n). Edits 9 to 11 and 13 to 15 are the whole,
  // numerator and denominator of one answer and must stay consecutive, because the check counts on
  // from the first.
  const EditPlace edits[] = {
      {1, 332, 66, 64},   {2, 531, 66, 64},   {3, 754, 66, 64},   {4, 137, 126, 54},
      {5, 307, 126, 64},  {6, 518, 126, 64},  {7, 753, 126, 64},  {8, 527, 227, 64},
      {9, 860, 227, 32},  {10, 896, 201, 45}, {11, 896, 254, 45}, {12, 428, 347, 56},
      {13, 878, 347, 32}, {14, 914, 321, 45}, {15, 914, 374, 45}, {16, 392, 529, 56},
      {17, 583, 529, 56}, {18, 456, 597, 45}, {19, 568, 597, 45}};
  AddEdits(c, edits, text);

  // Images 1 to 9 are the horizontal fraction bars. Images 10 to 13 are narrow and tall, the two
  // pairs of absolute value bars in the last equation.
  const ImagePlace images[] = {{1, 655, 240, 41, 17}, {2, 766, 240, 41, 17}, {3, 898, 240, 41, 17},
                               {4, 531, 360, 41, 17}, {5, 606, 360, 34, 17}, {6, 681, 360, 34, 17},
                               {7, 752, 360, 41, 17}, {8, 825, 360, 34, 17}, {9, 916, 360, 41, 17},
                               {10, 252, 594, 6, 40}, {11, 264, 594, 6, 40}, {12, 295, 594, 6, 40},
                               {13, 332, 594, 6, 40}};
  AddImages(c, images);

  // Labels 14 to 17 and 23 to 32 are fractions split in two, with the even or odd partner 40
  // pixels lower and a bar from the image table between them.
  const LabelPlace labels[] = {
      {1, 300, 4, Times(37)}, {2, 560, 702, text},   {3, 8, 70, text},      {4, 334, 102, small},
      {5, 533, 102, small},   {6, 756, 102, small},  {7, 8, 130, text},     {8, 139, 162, small},
      {9, 309, 162, small},   {10, 520, 162, small}, {11, 755, 162, small}, {12, 8, 230, text},
      {13, 529, 263, small},  {14, 662, 216, text},  {15, 662, 256, text},  {16, 772, 216, text},
      {17, 772, 256, text},   {18, 862, 263, small}, {19, 898, 188, small}, {20, 898, 290, small},
      {21, 8, 350, text},     {22, 430, 383, small}, {23, 538, 336, text},  {24, 538, 376, text},
      {25, 610, 336, text},   {26, 610, 376, text},  {27, 685, 336, text},  {28, 685, 376, text},
      {29, 758, 336, text},   {30, 758, 376, text},  {31, 829, 336, text},  {32, 829, 376, text},
      {33, 880, 383, small},  {34, 916, 308, small}, {35, 916, 410, small}, {36, 8, 440, text},
      {37, 8, 500, text},     {38, 8, 532, text},    {39, 394, 566, small}, {40, 585, 566, small},
      {41, 8, 600, text},     {42, 422, 616, small}, {43, 521, 600, text},  {44, 539, 616, small},
      {45, 458, 634, small},  {46, 570, 634, small}};
  AddLabels(c, labels);
  return spec;
}

// One label for each of the 19 edits, the same ones the check passes along with them; a new edit
// needs its label in both places.
const std::vector<int> kMarkLabels = {4,  5,  6,  8,  9,  10, 11, 13, 18, 19,
                                      20, 22, 33, 34, 35, 39, 40, 45, 46};

// ---- drawing rules ----------------------------------------------------------------------

// Drawn again while a multiple of 10; the first draw always happens.
int NotMultipleOfTen(const std::function<int()>& draw) {
  int v = 10;
  while (DivisibleTest(v, 10)) v = draw();
  return v;
}

// Names the result that must not end in zero, so it has to match the arithmetic of the task that
// uses it.
enum class PairRule { Difference, Sum };

// Both drawn again, each under its own rule, while their difference (or sum) is a multiple
// of 10, so no answer ends in a zero digit.
void DrawPair(int& A, int& B, int spanA, int fromA, int spanB, int fromB, PairRule rule) {
  // Redrawing only one number would favour some pairs, so both go: 12 and 62 differ by 50 and are
  // dropped, 12 and 67 differ by 55 and stay.
  do {
    A = NotMultipleOfTen([&] { return Random(spanA) + fromA; });
    B = NotMultipleOfTen([&] { return Random(spanB) + fromB; });
  } while (DivisibleTest(rule == PairRule::Sum ? A + B : A - B, 10));
}

// Decimals are kept as whole numbers of tenths, or of hundredths below, so the arithmetic is exact
// and the comma appears only in the text.
std::string Tenths(long long v) { return DecimalCommaText(v, 1, false); }
std::string Hundredths(long long v) { return DecimalCommaText(v, 2, false); }

// Separate calls may return the same prime, so a product of two draws can be a square.
int PrimeDraw(const Kr8Numbers& s) { return s.Primes[RangeDraw(29, 10)]; }

// Draws from 1 to D - 2 until nothing cancels, which gives a proper fraction in lowest terms. For
// D = 6 the candidates are 1 to 4 and only 1 passes. D must be above 2; since 1 is always
// acceptable, the loop can end.
int CoprimeNumerator(int D) {
  int n = 0;
  do n = Random(D - 2) + 1;
  while (SubtractiveGcd(n, D) != 1);
  return n;
}

}  // namespace

// ---- generators -------------------------------------------------------------------------

void MakeSignedSum1(Kr8Numbers& s) {
  auto& t = s.Sums[0];
  // A is 10 to 38 and B is 50 to 98, so B is always larger and A + (-B) is negative. For 23 and 71
  // the answer is -4,8.
  DrawPair(t.A, t.B, 29, 10, 49, 50, PairRule::Difference);
  t.Expected = "-" + Tenths(t.B - t.A);
}

void MakeSignedSum2(Kr8Numbers& s) {
  auto& t = s.Sums[1];
  DrawPair(t.A, t.B, 29, 10, 49, 50, PairRule::Difference);
  // The same ranges as in the first sum, but here the minus stands before A, so the answer is
  // positive.
  t.Expected = Tenths(t.B - t.A);
}

void MakeSignedSum3(Kr8Numbers& s) {
  auto& t = s.Sums[2];
  DrawPair(t.A, t.B, 89, 10, 89, 10, PairRule::Sum);
  t.Expected = "-" + Tenths(t.A + t.B);
}

void MakeOppositeSum(Kr8Numbers& s) {
  auto& t = s.Sums[3];
  t.A = NotMultipleOfTen([] { return Random(89) + 10; });
  // The page prints A twice; B is filled only to keep the pair consistent. The expected text is
  // the bare "0", without decimals.
  t.B = t.A;
  t.Expected = "0";
}

void MakeSignedSum5(Kr8Numbers& s) {
  auto& t = s.Sums[4];
  DrawPair(t.A, t.B, 29, 10, 49, 50, PairRule::Difference);
  t.Expected = "-" + Tenths(t.B - t.A);
}

void MakeSignedSum6(Kr8Numbers& s) {
  auto& t = s.Sums[5];
  DrawPair(t.A, t.B, 89, 100, 89, 10, PairRule::Sum);
  t.Expected = "-" + Tenths(t.A + t.B);
}

void MakeSignedSum7(Kr8Numbers& s) {
  auto& t = s.Sums[6];
  // A stays below 100 and B is at least 200, so -A - (-B) is positive.
  DrawPair(t.A, t.B, 89, 10, 89, 200, PairRule::Difference);
  t.Expected = Tenths(t.B - t.A);
}

void MakeLinearEquation1(Kr8Numbers& s) {
  auto& t = s.Linear;
  // A is 600 to 988 and B 100 to 488, in hundredths, so X = B - A is always negative. For 745 and
  // 312 it is -4,33.
  DrawPair(t.A, t.B, 389, 600, 389, 100, PairRule::Difference);
  t.Expected = "-" + Hundredths(t.A - t.B);
}

void MakeMixedEquation(Kr8Numbers& s) {
  // The whole parts are 5 to 9 and 1 to 3, so their difference is at least 2 and stays at least 1
  // after a borrow.
  s.MixedW1 = Random(5) + 5;
  s.MixedW2 = Random(3) + 1;
  int P2 = 1;
  // The attempt is repeated while both fractional parts are equal, since the answer would then
  // have no fraction. The used marks are made afresh each time, so rejected attempts don't use up
  // primes.
  do {
    PrimeUsed used(13);
    const int i1 = RangeDraw(29, 20);
    s.MixedP1 = s.Primes[i1];
    // Marking the first prime makes the second one different, so MixedD is a product of two
    // distinct primes.
    used[i1] = 1;
    P2 = s.Primes[DistinctDraw(used, 39, 10, false)];
    s.MixedD = s.MixedP1 * P2;
    s.MixedN1 = Random(s.MixedP1 - 2) + 1;
    s.MixedN2 = 0;
    // Divisors of the denominator are refused: for 35 these are 1, 5 and 7. A numerator such as 10
    // still passes, so the printed fraction need not be in lowest terms.
    do s.MixedN2 = Random(s.MixedD - 2) + 1;
    while (DivisibleTest(s.MixedD, s.MixedN2));
  } while (s.MixedN1 * P2 == s.MixedN2);
  int W = s.MixedW1 - s.MixedW2;
  int RN = s.MixedN1 * P2 - s.MixedN2;
  int RD = s.MixedD;
  // Borrows one from the whole part when the first fraction is the smaller. For 6 2/5 - 2 17/35
  // the numerator is 14 - 17 = -3, so 4 becomes 3 and the fraction 32/35.
  if (RN < 0) {
    W -= 1;
    RN += RD;
  }
  // The difference can cancel even over distinct primes: 2/5 - 4/35 is 10/35, expected as 2/7.
  ReduceFraction(RN, RD);
  s.MixedY = {"-" + IntToStr(W), IntToStr(RN), IntToStr(RD)};
}

void MakeIntegerExpression(Kr8Numbers& s) {
  s.IntA = Random(5) + 5;
  do s.IntB = Random(5) + 5;
  while (s.IntB == s.IntA);
  s.IntC = Random(9) + 10;
  s.IntD = Random(9) + 20;
  // The caption prints a + (-b) - (-c) - (-a) + c - d, where a and c come twice. With 6, 8, 12 and
  // 25 the value is 12 - 8 + 24 - 25 = 3; it can also be negative.
  s.IntValue = 2 * s.IntA - s.IntB + 2 * s.IntC - s.IntD;
}

void MakeMixedExpression(Kr8Numbers& s) {
  s.W1 = Random(5) + 3;
  do s.W2 = Random(6) + 2;
  while (s.W2 == s.W1);
  // At most two of the five possible values are excluded, so the loop can end.
  do s.W3 = Random(5) + 1;
  while (s.W3 == s.W1 || s.W3 == s.W2);

  auto& D = s.D;
  D[0] = PrimeDraw(s) * PrimeDraw(s);
  D[1] = PrimeDraw(s);
  do D[2] = PrimeDraw(s) * PrimeDraw(s);
  while (D[2] == D[0]);
  D[3] = PrimeDraw(s) * PrimeDraw(s) * PrimeDraw(s);
  do D[4] = PrimeDraw(s);
  while (D[4] == D[1]);

  auto& N = s.N;
  N[0] = CoprimeNumerator(D[0]);
  N[2] = CoprimeNumerator(D[2]);
  N[3] = CoprimeNumerator(D[3]);
  // Under a prime denominator every smaller numerator is already in lowest terms, so no gcd test
  // is needed here.
  N[1] = Random(D[1] - 2) + 1;
  N[4] = Random(D[4] - 2) + 1;

  // The signs are those left after the caption's brackets are removed: the second and fourth terms
  // turn positive, the third is subtracted. Whole parts 3, 2 and 5 cancel, and the fractions can
  // then make the value negative.
  const ExactFraction V = ExactFraction(s.W1) + ExactFraction(N[0], D[0]) + ExactFraction(s.W2) +
                          ExactFraction(N[1], D[1]) - ExactFraction(N[2], D[2]) +
                          ExactFraction(N[3], D[3]) - ExactFraction(s.W3) -
                          ExactFraction(N[4], D[4]);
  // The sign is split off first, so the whole and the fraction describe the magnitude: -7/6
  // becomes a minus, 1 and 1/6.
  const ExactFraction part = V.ProperPartOfMagnitude();
  s.Value =
      MixedNumberAnswer(V.Negative(), static_cast<int>(V.WholeOfMagnitude()),
                        static_cast<int>(part.Numerator()), static_cast<int>(part.Denominator()));
}

void MakeCompareSums(Kr8Numbers& s) {
  s.CompareA = NotMultipleOfTen([] { return Random(899) + 100; });
  s.CompareB = NotMultipleOfTen([] { return Random(899) + 100; });
}

void MakeCompareSums2(Kr8Numbers& s) {
  // c + d is at least -48 + 50 = 2, and m + n at most -50 + 48 = -2, so the first sum is the
  // larger for every draw.
  s.CompareC = -(Random(39) + 10);
  s.CompareD = Random(49) + 50;
  s.CompareM = -(Random(49) + 50);
  s.CompareN = Random(39) + 10;
}

void MakeIntegersBetween(Kr8Numbers& s) {
  s.BetweenX = Random(39) + 30;
  // The two ends differ by 2 in size, so after opposite integers cancel just X - 2 and X - 1
  // remain for the sum.
  s.BetweenY = s.BetweenX - 2;
}

void MakeNestedAbsEquation(Kr8Numbers& s) {
  const bool plus = ChanceDraw();
  s.AbsA = Random(4) + 1;
  s.AbsB = Random(4) + 5;
  // With a plus, |X| = b - a, at least 1 because a is at most 4 and b at least 5. With a minus,
  // |X| = a + b; the other case, a - b, is negative and gives no root.
  const int root = plus ? s.AbsB - s.AbsA : s.AbsA + s.AbsB;
  s.AbsSign = (plus ? "+" : "-") + IntToStr(s.AbsA);
  s.PositiveRoot = IntToStr(root);
  s.NegativeRoot = IntToStr(-root);
}

// ---- the window -------------------------------------------------------------------------

TForm10::TForm10()
    : TForm(Kr8Layout()),
      Frame({.Title = "Контрольна робота №8",
             .ResultLabel = 2,
             .DumpButton = 3,
             .Result = ResultText::Percent,
             .Lock = CheckButtonLock::Disable,
             .PercentReplacesCount = true,
             .Tail = " c К.р.№8 Ваpіант № + "}) {
  // The constructor only builds the controls and connects the buttons; Numbers holds no tasks
  // until FormCreate has run.
  Button(1).OnClick = [this] { Button1Click(); };
  Button(2).OnClick = [this] { Button2Click(); };
  Button(3).OnClick = [this] { Button3Click(); };
}

void TForm10::FormCreate() {
  // The generators below share one source of random numbers, so changing their order gives a
  // different page for the same seed. Captions need all the numbers, and pictures come last so
  // that a failed load leaves the text in place.
  Frame.Open(*this, kMarkLabels);
  MakeSignedSum1(Numbers);
  MakeSignedSum2(Numbers);
  MakeSignedSum3(Numbers);
  MakeOppositeSum(Numbers);
  MakeSignedSum5(Numbers);
  MakeSignedSum6(Numbers);
  MakeSignedSum7(Numbers);
  MakeLinearEquation1(Numbers);
  MakeMixedEquation(Numbers);
  MakeIntegerExpression(Numbers);
  MakeMixedExpression(Numbers);
  MakeCompareSums(Numbers);
  MakeCompareSums2(Numbers);
  MakeIntegersBetween(Numbers);
  MakeNestedAbsEquation(Numbers);
  WritePage();
  LoadPictures();
}

void TForm10::WritePage() {
  const Kr8Numbers& s = Numbers;
  // Takes the task number as printed on the page, counted from 1, while the array starts at 0.
  auto a = [&](int item) { return Tenths(s.Sums[item - 1].A); };
  auto b = [&](int item) { return Tenths(s.Sums[item - 1].B); };
  auto number = [this](int label, int value) { Label(label).SetCaption(IntToStr(value)); };

  Label(3).SetCaption("1. Виконайте дії: 1)  " + a(1) + "+(-" + b(1) + ")=" + Blanks(12) + "2)  -" +
                      a(2) + "+" + b(2) + "=" + Blanks(12) + "3)  -" + a(3) + "+(-" + b(3) + ")=");
  Label(7).SetCaption("4)  -" + a(4) + "+" + a(4) + "=" + Blanks(10) + "5) " + a(5) + "-" + b(5) +
                      "=" + Blanks(13) + "6)  -" + a(6) + "-" + b(6) + "=" + Blanks(13) + "7)  -" +
                      a(7) + "-(-" + b(7) + ")=");

  // Every X and Y of the page is Latin.
  Label(12).SetCaption("2. Знайдіть корінь рівняння:  1)  " + Hundredths(s.Linear.A) +
                       "+X=" + Hundredths(s.Linear.B) + ";   X=" + Blanks(13) + "2)" + "  -" +
                       IntToStr(s.MixedW1) + Blanks(8) + "-Y= -" + IntToStr(s.MixedW2) + Blanks(7) +
                       ";  Y=");
  number(14, s.MixedN1);
  number(15, s.MixedP1);
  number(16, s.MixedN2);
  number(17, s.MixedD);

  Label(21).SetCaption("3. Обчисліть:  1) " + IntToStr(s.IntA) + "+(-" + IntToStr(s.IntB) + ")-(-" +
                       IntToStr(s.IntC) + ")-(-" + IntToStr(s.IntA) + ")+" + IntToStr(s.IntC) +
                       "-" + IntToStr(s.IntD) + "=" + Blanks(4) + Blanks(7) + "2) " +
                       IntToStr(s.W1) + Blanks(7) + "-(-" + IntToStr(s.W2) + Blanks(6) + ")+(-" +
                       Blanks(6) + ")-(-" + Blanks(8) + ")-" + IntToStr(s.W3) + Blanks(3) +
                       Blanks(3) + "=");
  // Numerators go to labels 23, 25 up to 31 and denominators to 24, 26 up to 32, in the order of
  // the terms.
  for (int k = 0; k < 5; ++k) {
    number(23 + 2 * k, s.N[k]);
    number(24 + 2 * k, s.D[k]);
  }

  // The а of "1) а=" is Cyrillic; every other letter of the task is Latin.
  Label(36).SetCaption("4. Порівняйте: 1) а=-" + Hundredths(s.CompareA) + ";  b=-" +
                       Hundredths(s.CompareB) + "   (a+b)" + Blanks(10) +
                       "(a-b);  2) c=" + IntToStr(s.CompareC) + ";  d=" + IntToStr(s.CompareD) +
                       "; m=" + IntToStr(s.CompareM) + "; n=" + IntToStr(s.CompareN) + "  (c+d)" +
                       Blanks(9) + "(m+n)");

  Label(37).SetCaption("5. Скільки цілих чисел розташовано на координатній прямій між числами " +
                       ("-" + IntToStr(s.BetweenY)) + " та " + IntToStr(s.BetweenX) + "? Чому ");
  // The C of "Cкільки" is Latin.
  Label(38).SetCaption("дорівнює їх сума?     Cкільки чисел =" + Blanks(10) + "Сума чисел=");

  Label(41).SetCaption("6. Розв`яжіть рівняння:" + Blanks(5) + "X  " + s.AbsSign + "  =" +
                       IntToStr(s.AbsB) + Blanks(7) + "X  =");
  // The small 1 and 2 sit lower than the line of text and serve as the indices of the two roots.
  Label(42).SetCaption("1");
  Label(43).SetCaption("X  =");
  Label(44).SetCaption("2");
}

void TForm10::LoadPictures() {
  for (int image = 1; image <= 13; ++image) {
    // Bars 3 and 9 belong to the fractions the pupil types, between edits 10 and 11 and between 14
    // and 15, and use a different picture.
    const bool answerBar = image == 3 || image == 9;
    Image(image).LoadFromFile(image >= 10 ? "kr\\mod.bmp"
                                          : (answerBar ? "kr\\chdr2.bmp" : "kr\\chdr4.bmp"));
  }
}

void TForm10::Button1Click() { Close(); }

void TForm10::Button3Click() { LayoutDump(*this, 3); }

void TForm10::Button2Click() {
  const Kr8Numbers& s = Numbers;
  // Label 7 is skipped because it holds the second line of the tasks.
  const int sumMarks[7] = {4, 5, 6, 8, 9, 10, 11};
  for (int item = 0; item < 7; ++item)
    Frame.JudgeEdits({{&Edit(item + 1), &Label(sumMarks[item]), s.Sums[item].Expected}});
  Frame.JudgeEdits({{&Edit(8), &Label(13), s.Linear.Expected}});
  // All three boxes go into one call, so a mixed number counts as one item however many of its
  // boxes are wrong.
  auto mixed = [this](int firstEdit, int wholeMark, int upperMark, int lowerMark,
                      const MixedTexts& m) {
    Frame.JudgeEdits({{&Edit(firstEdit), &Label(wholeMark), m.Whole},
                      {&Edit(firstEdit + 1), &Label(upperMark), m.Numerator},
                      {&Edit(firstEdit + 2), &Label(lowerMark), m.Denominator}});
  };
  mixed(9, 18, 19, 20, s.MixedY);
  Frame.JudgeEdits({{&Edit(12), &Label(22), IntToStr(s.IntValue)}});
  mixed(13, 33, 34, 35, s.Value);
  // b is negative, so a + b is below a - b for any draw and "<" is right.
  Frame.JudgeList(ComboBox(1), 1);
  Frame.JudgeList(ComboBox(2), 0);
  // Counts the integers strictly between -Y and X: for X = 30 and Y = 28 they run from -27 to 29,
  // 57 in all. Their sum is 28 + 29 = 57 too, since Y = X - 2 makes both formulas equal.
  const std::string count = IntToStr(s.BetweenX + s.BetweenY - 1);
  Frame.JudgeEdits({{&Edit(16), &Label(39), count}});
  Frame.JudgeEdits({{&Edit(17), &Label(40), IntToStr(2 * s.BetweenX - 3)}});
  Frame.JudgeRootPair({&Edit(18), &Label(45), s.PositiveRoot},
                      {&Edit(19), &Label(46), s.NegativeRoot}, RootPairItems::EachEdit);
  // The 17 items are seven sums, two equations, two expressions, two lists, the count, the sum and
  // two roots. The percentage rests on this number, so it must follow any change to the calls
  // above.
  Frame.Finish(*this, 17, {{ControlKind::Edit, 1, 19}, {ControlKind::ComboBox, 1, 2}});
}
