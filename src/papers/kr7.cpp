/*
 * Lays out, draws, writes and judges a one-page test on signed numbers, moduli and inequalities.
 * The generators fill the shared Numbers; WritePage and LoadPictures show them, and Button2Click
 * judges the controls against the same values. Control numbers tie the parts together: the layout
 * assigns them, and the writing, loading and judging code address controls by them. FormCreate
 * must therefore finish drawing before anything is written, and a change of numbering has to be
 * carried through all these places.
 */
#include "papers/kr7.h"

#include <vector>

#include "common/layout_dump.h"
#include "common/marks.h"
#include "common/page_places.h"
#include "data/number_strips.h"
#include "platform/rtl.h"

namespace {

// Makes the gaps in captions over which edits, fractions and pictures are placed. The count must
// not be negative, since it becomes an unsigned length.
std::string Blanks(int count) { return std::string(count, ' '); }

// ---- the page ---------------------------------------------------------------------------

// Where the strip's eleven numbers stand once the picture is scaled into its box: the grid
// of answer boxes keeps to the same columns.
constexpr int kStripLeft = 230, kStripCell = 70;
// Labels 4 to 8, the row names, use the same step of 28 and stand 4 higher than the boxes, so a
// change here has to move them too.
constexpr int kGridTop = 150, kGridRowStep = 28;
// The digit row of task 7: the check boxes stand over the digits of Label36.
constexpr int kDigitRowLeft = 40;
// Pixel offsets from the left edge of Label36. They fit its hand-spaced caption in its small font,
// so changing the spaces or the font shifts the digits away from their boxes.
const int kDigitCentres[10] = {3, 33, 64, 91, 119, 149, 177, 204, 235, 262};

// Check boxes are numbered through the page: 1 to 55 for the grid, row by row, 56 to 61 for the
// equations and 62 to 71 for the digits. Button2Click computes its keys from these numbers.
FormSpec Kr7Layout() {
  const FontSpec text = Times(24);
  const FontSpec small = DefaultFont();
  const FontSpec button = Times(27);
  FormSpec spec{.Number = 9, .PageWidth = 1024, .PageHeight = 1020, .Controls = {}};
  auto& c = spec.Controls;

  c.push_back(ButtonAt(1, 800, 8, 203, 57, button, "Button1"));
  c.push_back(ButtonAt(2, 856, 960, 131, 51, button, "Button2"));
  c.push_back(ButtonAt(3, 764, 8, 25, 25, small, "Button3"));

  // Task 1: five rows of eleven boxes under the strip's numbers.
  for (int row = 1; row <= 5; ++row)
    for (int column = 1; column <= 11; ++column)
      c.push_back(CheckBoxAt(11 * (row - 1) + column,
                             kStripLeft + kStripCell * (column - 1) + kStripCell / 2 - 7,
                             kGridTop + kGridRowStep * (row - 1), 15, 17, small));
  // Task 5: under the options -A, A, "немає коренів" of each equation.
  const int optionBoxes[6] = {19, 58, 150, 414, 460, 557};
  // Boxes 56 to 58 belong to the first equation and 59 to 61 to the second, in the same order as
  // absKey in Button2Click.
  for (int k = 0; k < 6; ++k) c.push_back(CheckBoxAt(56 + k, optionBoxes[k], 632, 15, 17, small));
  // Task 7: one box over each digit.
  for (int digit = 0; digit <= 9; ++digit)
    c.push_back(
        CheckBoxAt(62 + digit, kDigitRowLeft + kDigitCentres[digit] - 7, 782, 15, 17, small));

  // The order matters, because the lists are judged by position: 0 is ">", 1 is "<" and 2 is "=".
  const std::vector<std::string> signs = {">", "<", "="};
  c.push_back(ComboBoxAt(1, 307, 292, 49, SansSerif(24), signs));
  c.push_back(ComboBoxAt(2, 489, 292, 49, SansSerif(24), signs));

  // Edits 1 to 3 and 4 to 6 are whole part, numerator and denominator of a mixed number. In task 8
  // each numerator is followed by its denominator, which JudgeBetweenAnswer relies on when it adds
  // 1 to the edit number.
  const EditPlace edits[] = {{1, 360, 397, 32},  {2, 396, 371, 45},  {3, 396, 424, 45},
                             {4, 760, 397, 32},  {5, 796, 371, 45},  {6, 796, 424, 45},
                             {7, 476, 503, 56},  {8, 728, 503, 56},  {9, 910, 663, 56},
                             {10, 826, 821, 45}, {11, 826, 874, 45}, {12, 915, 821, 45},
                             {13, 915, 874, 45}};
  AddEdits(c, edits, text);

  // Images: the strip, the bars of fractions in the text (41 × 17), the modulus bars
  // (6 × 40) and the sign of task 6.
  c.push_back(ImageAt(1, kStripLeft, 84, 11 * kStripCell, 58));
  // Numbers run from 2 to 24 without a gap, and LoadPictures lists the files in the same order.
  const ImagePlace images[] = {
      {2, 184, 410, 41, 17},  {3, 280, 410, 41, 17},  {4, 177, 392, 6, 40},
      {5, 230, 392, 6, 40},   {6, 258, 392, 6, 40},   {7, 328, 392, 6, 40},
      {8, 398, 410, 41, 17},  {9, 527, 392, 6, 40},   {10, 560, 410, 41, 17},
      {11, 606, 392, 6, 40},  {12, 643, 392, 6, 40},  {13, 680, 410, 41, 17},
      {14, 728, 392, 6, 40},  {15, 798, 410, 41, 17}, {16, 280, 554, 6, 40},
      {17, 307, 554, 6, 40},  {18, 285, 594, 6, 40},  {19, 310, 594, 6, 40},
      {20, 802, 665, 22, 28}, {21, 490, 860, 41, 17}, {22, 724, 860, 41, 17},
      {23, 828, 860, 41, 17}, {24, 917, 860, 41, 17}};
  AddImages(c, images);

  const FontSpec title = Times(37);
  const LabelPlace labels[] = {
      {1, 300, 4, title},    {2, 560, 972, text},   {3, 8, 56, text},
      {4, 8, 146, text},     {5, 8, 174, text},     {6, 8, 202, text},
      {7, 8, 230, text},     {8, 8, 258, text},     {9, 8, 296, text},
      {10, 8, 400, text},    {11, 190, 386, text},  {12, 190, 426, text},
      {13, 286, 386, text},  {14, 286, 426, text},  {15, 362, 433, small},
      {16, 398, 358, small}, {17, 398, 460, small}, {18, 566, 386, text},
      {19, 566, 426, text},  {20, 546, 400, text},  {21, 662, 400, text},
      {22, 686, 386, text},  {23, 686, 426, text},  {24, 762, 433, small},
      {25, 798, 358, small}, {26, 798, 460, small}, {27, 8, 506, text},
      {28, 478, 489, small}, {29, 730, 489, small}, {30, 8, 560, text},
      {31, 8, 600, text},    {32, 8, 666, text},    {33, 912, 700, small},
      {34, 8, 716, text},    {35, 8, 746, text},    {36, kDigitRowLeft, 800, small},
      {37, 8, 850, text},    {38, 496, 836, text},  {39, 496, 876, text},
      {40, 730, 836, text},  {41, 730, 876, text},  {42, 700, 912, small},
      {43, 860, 926, small}};
  AddLabels(c, labels);
  return spec;
}

// These labels receive the expected values of wrong answers: 15 to 17 and 24 to 26 for the mixed
// numbers, 28, 29 and 33 for single edits, 42 and 43 for the inequalities of task 8. WritePage
// gives none of them a caption.
const std::vector<int> kMarkLabels = {15, 16, 17, 24, 25, 26, 28, 29, 33, 42, 43};

// The rows of the answer grid, as the pupil reads them. The apostrophe is a grave accent.
const char* const kRowNames[5] = {"натуральні", "цілі", "додатні", "цілі від`ємні",
                                  "дробові від`ємні"};

// Takes a value in tenths. All values passed from here have exactly two digits, from 10 to 98.
std::string TenthsText(int v) { return TwoDigitCommaText(v); }

}  // namespace

// ---- generators -------------------------------------------------------------------------

void PickNumberStrip(Kr7Numbers& s) {
  // One number selects both the picture and the row of NumberStripKey: strip 12 shows "t12.bmp"
  // and is judged by row 11. Picture and key row must describe the same eleven numbers.
  s.Strip = RangeDraw(99, 10);
  s.StripPicture = "t" + IntToStr(s.Strip) + ".bmp";
}

void MakeCompareTask(Kr7Numbers& s) {
  // The starting 10 only gets the loop going; multiples of ten are drawn again so that the tenths
  // digit is never 0. A comes from 51 to 89 and B from 11 to 48. A is shown with a minus and B
  // without, so the first sign is "<" for every draw.
  s.CompareA = 10;
  while (DivisibleTest(s.CompareA, 10)) s.CompareA = Random(40) + 50;
  s.CompareB = 10;
  while (DivisibleTest(s.CompareB, 10)) s.CompareB = Random(39) + 10;
  // C is one of 21, 31, 41, 51, 61 and D exceeds it by 3 to 5. Both are shown negative, so the
  // second sign is ">" for every draw, as in -2,1 > -2,4.
  s.CompareC = 10 * (Random(5) + 2) + 1;
  s.CompareD = s.CompareC + Random(3) + 3;
}

void MakeFractionSumTask(Kr7Numbers& s) {
  // The three indexes come from one used-table, so the primes differ and the two denominators
  // share just the first prime.
  PrimeUsed used(5);
  const int pA = DistinctDraw(used, 49, 10, true);
  const int pB = DistinctDraw(used, 49, 10, true);
  const int pC = DistinctDraw(used, 49, 10, true);
  Kr7Numbers::FractionTask& t = s.Sum;
  t.Q1 = s.Primes[pA] * s.Primes[pB];
  t.Q2 = s.Primes[pA] * s.Primes[pC];
  t.U1 = NumeratorDraw(t.Q1, 5);
  t.U2 = NumeratorDraw(t.Q2, 5);
  // The least common multiple of the denominators. For 6 and 10 it is 60 / 2 = 30.
  int L = t.Q1 * t.Q2 / SubtractiveGcd(t.Q1, t.Q2);
  // The minus before the second fraction stands between modulus bars on the page, so the two
  // fractions are added. 5/6 and 7/10 give 25 + 21 = 46 over 30, that is 1 16/30, reduced to 1
  // 8/15.
  int N = L / t.Q1 * t.U1 + L / t.Q2 * t.U2;
  int W = 0;
  SplitWholePart(N, L, W, SplitForm::Full);
  // Reduction is still needed over the least common multiple, since the shared prime can cancel,
  // as in 16/30.
  ReduceFraction(N, L);
  t.Expected = MixedNumberAnswer(false, W, N, L);
}

void MakeAbsMixedDifferenceTask(Kr7Numbers& s) {
  // A is 6 to 9 and B is 1 to 3, so the whole parts differ by at least 3 and stay positive even
  // after a borrow.
  s.DifferenceWholeA = Random(4) + 6;
  s.DifferenceWholeB = Random(3) + 1;
  PrimeUsed used(5);
  const int pA = DistinctDraw(used, 29, 30, true);
  const int pB = DistinctDraw(used, 49, 10, true);
  const int pC = DistinctDraw(used, 49, 10, true);
  Kr7Numbers::FractionTask& t = s.Difference;
  t.Q1 = s.Primes[pA] * s.Primes[pB];
  t.Q2 = s.Primes[pA] * s.Primes[pC];
  t.U1 = NumeratorDraw(t.Q1, 5);
  t.U2 = NumeratorDraw(t.Q2, 5);
  // Over q1·q2 itself: equal fractional parts leave the whole part a - b alone.
  int L = t.Q1 * t.Q2;
  // The difference of the fractional parts over q1·q2. For 7 5/6 and 2 9/10 it is 50 - 54 = -4
  // over 60, with W = 5.
  int N = t.Q2 * t.U1 - t.Q1 * t.U2;
  int W = s.DifferenceWholeA - s.DifferenceWholeB;
  // Borrows one whole when the first fractional part is the smaller: -4/60 becomes 56/60 and W
  // drops to 4, which reduces to 4 14/15. One borrow is enough for proper fractions.
  if (N < 0) {
    N += L;
    W -= 1;
  }
  ReduceFraction(N, L);
  t.Expected = MixedNumberAnswer(false, W, N, L);
}

void MakeOppositeNumberTask(Kr7Numbers& s) {
  // Both numbers are themselves the answers: -X = -A gives A, and -(-X) = B gives B. A is shown as
  // a whole number and B in tenths.
  s.OppositeA = Random(89) + 10;
  s.OppositeB = Random(89) + 10;
}

void MakeAbsEquationTask(Kr7Numbers& s) {
  // The first equation sets the modulus equal to A, so A and -A are both roots. The second sets it
  // equal to -B, which no number satisfies, and this holds for any draw.
  s.AbsA = 10;
  while (DivisibleTest(s.AbsA, 10)) s.AbsA = Random(89) + 10;
  s.AbsB = 10;
  while (DivisibleTest(s.AbsB, 10)) s.AbsB = Random(89) + 10;
}

// The expected answer is minus this number itself, so the sign drawn in image 20 has to be one
// that admits equality.
void MakeLargestIntegerTask(Kr7Numbers& s) { s.LargestA = Random(89) + 10; }

void MakeMissingDigitTask(Kr7Numbers& s) {
  s.DigitA = Random(9) + 1;
  s.DigitB = Random(9) + 1;
  // D stays between 5 and 8, so some digits are right and some are wrong on every page.
  s.DigitD = Random(4) + 5;
  s.DigitE = Random(8) + 1;
  // The last digit on the left is one more than E, so a star equal to D already fails. With D = 6,
  // E = 3, F = 4 the star 5 gives 54 < 63, but 6 gives 64 > 63. E ends at 8, so F is still one
  // digit.
  s.DigitF = s.DigitE + 1;
}

void MakeBetweenFractionsTask(Kr7Numbers& s) {
  s.BetweenQ = s.Primes[RangeDraw(29, 40)];
  // M runs from 2 to q - 2, so both m - 1 and m are positive numerators below the prime q.
  s.BetweenM = Random(s.BetweenQ - 3) + 2;
}

bool StripKeyTicked(int strip, int box) {
  // Boxes count from 1, along the rows. With eleven places box 14 is row 2, place 2, the third
  // number of the strip. The grid in Kr7Layout has to keep to the same count of columns.
  const int row = (box - 1) / kStripPlaces + 1;
  const int place = (box - 1) % kStripPlaces;
  return KindInRow(NumberStripKey[strip - 1][place], row);
}

// Both decimals are negative, so the larger one has the smaller magnitude, and since F = E + 1
// exactly the digits below D satisfy the inequality.
bool DigitKeyTicked(const Kr7Numbers& s, int digit) { return digit < s.DigitD; }

BetweenAnswer JudgeBetween(const Kr7Numbers& s, const std::string& numerator,
                           const std::string& denominator) {
  BetweenAnswer a;
  a.N = StrToIntLenient(numerator);
  a.D = StrToIntLenient(denominator);
  if (a.N == 0) a.N = 1;
  // The hint divides by this value in ThreeDecimalsText, so it must not stay zero.
  if (a.D == 0) a.D = 1;
  // -m/q < -N/D < -(m-1)/q, compared exactly over the common denominator q·D: with a
  // negative D both sides change sign.
  const long long q = s.BetweenQ, m = s.BetweenM;
  // The page prints the minus, so the pupil types a positive fraction. For q = 7, m = 3 the answer
  // 5/14 gives value -35 between -42 and -28 and is right; 5/-14 gives +35 and is wrong.
  const long long sign = a.D < 0 ? -1 : 1;
  const long long value = -a.N * q * sign;  // -N/D · q·|D|
  const long long D = a.D * sign;
  // Both ends are excluded: 6/14 equals 3/7, its value -42 is not above -42, and the answer is
  // wrong.
  a.Right = -m * D < value && value < -(m - 1) * D;
  return a;
}

// Cuts after three decimals and does not round: -3/7 gives 3000 / 7 = 428 and "-0,428". The
// denominator must not be zero.
std::string ThreeDecimalsText(long long n, long long d) {
  if (d < 0) {
    n = -n;
    d = -d;
  }
  // The sign is kept apart because a whole part of 0 would lose it.
  const bool negative = n < 0;
  const long long magnitude = negative ? -n : n;
  const long long whole = magnitude / d;
  // The remainder is below d, so this is at most 999. Leading zeros are put back below: 1/40 gives
  // 25, written as "025".
  const long long thousandths = magnitude % d * 1000 / d;
  std::string decimals = IntToStr(thousandths);
  while (decimals.size() < 3) decimals.insert(decimals.begin(), '0');
  return (negative ? "-" : "") + IntToStr(whole) + "," + decimals;
}

// ---- the window -------------------------------------------------------------------------

TForm9::TForm9()
    : TForm(Kr7Layout()),
      Frame({.Title = "Контрольна робота №7",
             .ResultLabel = 2,
             .DumpButton = 3,
             .Result = ResultText::Percent,
             .Lock = CheckButtonLock::Hide,
             .PercentReplacesCount = true,
             .Tail = " c К.р.№7 Ваpіант № + "}) {
  Button(1).OnClick = [this] { Button1Click(); };
  Button(2).OnClick = [this] { Button2Click(); };
  Button(3).OnClick = [this] { Button3Click(); };
  // Ties the tick record to this window's check boxes; FormCreate then resets it, and Button2Click
  // hands it to every JudgeTick.
  Ticks.Bind(*this);
}

void TForm9::FormCreate() {
  // The frame is opened and the ticks are cleared before any drawing. The generators share one
  // stream of draws, so changing their order changes the page that a seed gives. WritePage needs
  // all the numbers, and LoadPictures comes last, when every caption is in place.
  Frame.Open(*this, kMarkLabels);
  Ticks.Reset();
  PickNumberStrip(Numbers);
  MakeCompareTask(Numbers);
  MakeFractionSumTask(Numbers);
  MakeAbsMixedDifferenceTask(Numbers);
  MakeOppositeNumberTask(Numbers);
  MakeAbsEquationTask(Numbers);
  MakeLargestIntegerTask(Numbers);
  MakeMissingDigitTask(Numbers);
  MakeBetweenFractionsTask(Numbers);
  WritePage();
  LoadPictures();
}

void TForm9::WritePage() {
  const Kr7Numbers& s = Numbers;
  auto number = [this](int label, int value) { Label(label).SetCaption(IntToStr(value)); };

  Label(3).SetCaption("1. Виберіть серед чисел");
  for (int row = 0; row < 5; ++row) Label(4 + row).SetCaption(kRowNames[row]);

  // The runs of blanks leave room for the two combo boxes at 307 and 489. Blank counts throughout
  // this method are fitted to pixel positions and the font, so text and layout must change
  // together.
  Label(9).SetCaption("2. Порівняйте числа:   1) -" + TenthsText(s.CompareA) + Blanks(10) +
                      TenthsText(s.CompareB) + "     2) -" + TenthsText(s.CompareC) + Blanks(6) +
                      "   -" + TenthsText(s.CompareD));

  Label(10).SetCaption("3. Обчисліть:  1)" + Blanks(11) + "+  -" + Blanks(11) + "=" + Blanks(21) +
                       "2)     " + " -" + Blanks(14) + "-   -");
  number(11, s.Sum.U1);
  number(12, s.Sum.Q1);
  number(13, s.Sum.U2);
  number(14, s.Sum.Q2);
  number(20, s.DifferenceWholeA);
  number(18, s.Difference.U1);
  number(19, s.Difference.Q1);
  // The blanks between the whole part and "=" are covered by the fraction in labels 22 and 23.
  Label(21).SetCaption(IntToStr(s.DifferenceWholeB) + Blanks(11) + "=");
  number(22, s.Difference.U2);
  number(23, s.Difference.Q2);

  // The first Х is Cyrillic, every other X Latin.
  Label(27).SetCaption("4. Знайдіть значення Х якщо:  1)  -Х=-" + IntToStr(s.OppositeA) +
                       ";  X=" + Blanks(11) + "2) -(-X)=" + TenthsText(s.OppositeB) + ";     X=");

  // The same two texts appear in the equations and in the options, so what the pupil sees above
  // the boxes matches the equation digit for digit.
  const std::string a = IntToStr(s.AbsA), b = TenthsText(s.AbsB);
  Label(30).SetCaption("5. Розв`яжіть рівняння:  1)  Х =" + a + ";");
  Label(31).SetCaption("-" + a + "  " + a + "  немає коренів     2)  X =-" + b + ";     -" + b +
                       "  " + b + "  немає коренів");

  Label(32).SetCaption("6. Знайдіть найбільше ціле значення Х, при якому є правильною нерівність" +
                       std::string(" X    -") + IntToStr(s.LargestA) + ";  X=");

  Label(34).SetCaption("7. Яку цифру можна поставити замість зірочки, щоб утворилась правильна " +
                       std::string("нерівність (розглянути"));
  // Both sides share the whole part and the first decimal, for example -2,5*4>-2,563, so only the
  // last two digits decide.
  Label(35).SetCaption("всі можливі випадки): -" + IntToStr(s.DigitA) + "," + IntToStr(s.DigitB) +
                       "*" + IntToStr(s.DigitF) + ">-" + IntToStr(s.DigitA) + "," +
                       IntToStr(s.DigitB) + IntToStr(s.DigitD) + IntToStr(s.DigitE));
  Label(36).SetCaption("0        1        2       3       4        5       6       7        8" +
                       std::string("       9"));

  Label(37).SetCaption("8. Знайдіть два числа, кожне з яких менше за  -        ,  але більше від" +
                       std::string("  -               -           ;  -"));
  // The upper limit comes first, -(m - 1)/q in labels 38 and 39, then the lower one, -m/q in 40
  // and 41. For negative numbers the larger numerator is the smaller value.
  number(38, s.BetweenM - 1);
  number(39, s.BetweenQ);
  number(40, s.BetweenM);
  number(41, s.BetweenQ);
}

void TForm9::LoadPictures() {
  Image(1).LoadFromFile("kr\\" + Numbers.StripPicture);
  // Entry 0 belongs to image 2, so the list needs exactly 23 names. The fraction bars of the task
  // text use chdr4.bmp and those between answer edits use chdr2.bmp.
  const char* const files[] = {"kr\\chdr4.bmp", "kr\\chdr4.bmp", "kr\\mod.bmp",   "kr\\mod.bmp",
                               "kr\\mod.bmp",   "kr\\mod.bmp",   "kr\\chdr2.bmp", "kr\\mod.bmp",
                               "kr\\chdr4.bmp", "kr\\mod.bmp",   "kr\\mod.bmp",   "kr\\chdr4.bmp",
                               "kr\\mod.bmp",   "kr\\chdr2.bmp", "kr\\mod.bmp",   "kr\\mod.bmp",
                               "kr\\mod.bmp",   "kr\\mod.bmp",   "kr\\ner.bmp",   "kr\\chdr4.bmp",
                               "kr\\chdr4.bmp", "kr\\chdr2.bmp", "kr\\chdr2.bmp"};
  for (int image = 2; image <= 24; ++image) Image(image).LoadFromFile(files[image - 2]);
}

void TForm9::Button1Click() { Close(); }

void TForm9::Button3Click() {
  // The kinds are written in the order given here, with the two combo boxes named as left out.
  LayoutDump(*this, 3,
             DumpOrder{.Kinds = {ControlKind::Button, ControlKind::Edit, ControlKind::Image,
                                 ControlKind::Label, ControlKind::CheckBox},
                       .LeftOut = {{ControlKind::ComboBox, 1}, {ControlKind::ComboBox, 2}}});
}

// Judges one of the two fractions of task 8 as a single item. A wrong one costs one error, reddens
// both edits and gets a hint that puts its value between the limits: for 3/7, 2/7 and a typed 1/2
// it reads "-0,428<-0,500<-0,285", where the false step shows.
void TForm9::JudgeBetweenAnswer(int numeratorEdit, int hintLabel) {
  const Kr7Numbers& s = Numbers;
  TEdit& upper = Edit(numeratorEdit);
  TEdit& lower = Edit(numeratorEdit + 1);
  const BetweenAnswer a = JudgeBetween(s, upper.Text(), lower.Text());
  if (a.Right) return;
  Frame.CountError();
  RedMark(upper);
  RedMark(lower);
  Label(hintLabel).SetCaption(ThreeDecimalsText(-s.BetweenM, s.BetweenQ) + "<" +
                              ThreeDecimalsText(-a.N, a.D) + "<" +
                              ThreeDecimalsText(-(s.BetweenM - 1), s.BetweenQ));
}

void TForm9::Button2Click() {
  const Kr7Numbers& s = Numbers;
  // Every box is an item of its own, whether it should be ticked or left empty.
  for (int box = 1; box <= 55; ++box)
    Frame.JudgeTick(CheckBox(box), Ticks, box, StripKeyTicked(s.Strip, box));
  // The keys are fixed list positions, "<" and then ">", because MakeCompareTask draws its ranges
  // so that these signs hold every time.
  Frame.JudgeList(ComboBox(1), 1);
  Frame.JudgeList(ComboBox(2), 0);

  // Judges three consecutive edits as one mixed number, each paired with the label that can show
  // its expected text.
  auto mixed = [this](int firstEdit, int wholeMark, int upperMark, int lowerMark,
                      const MixedTexts& m) {
    Frame.JudgeEdits({{&Edit(firstEdit), &Label(wholeMark), m.Whole},
                      {&Edit(firstEdit + 1), &Label(upperMark), m.Numerator},
                      {&Edit(firstEdit + 2), &Label(lowerMark), m.Denominator}});
  };
  mixed(1, 15, 16, 17, s.Sum.Expected);
  mixed(4, 24, 25, 26, s.Difference.Expected);
  Frame.JudgeEdits({{&Edit(7), &Label(28), IntToStr(s.OppositeA)}});
  Frame.JudgeEdits({{&Edit(8), &Label(29), TenthsText(s.OppositeB)}});

  // The first three boxes want -A and A ticked and "немає коренів" left empty; of the last three
  // only "немає коренів" is right.
  const bool absKey[6] = {true, true, false, false, false, true};
  for (int k = 0; k < 6; ++k) Frame.JudgeTick(CheckBox(56 + k), Ticks, 56 + k, absKey[k]);
  Frame.JudgeEdits({{&Edit(9), &Label(33), "-" + IntToStr(s.LargestA)}});
  for (int digit = 0; digit <= 9; ++digit)
    Frame.JudgeTick(CheckBox(62 + digit), Ticks, 62 + digit, DigitKeyTicked(s, digit));
  JudgeBetweenAnswer(10, 42);
  JudgeBetweenAnswer(12, 43);

  // 80 is the number of items judged above: 55 grid boxes, 2 lists, 2 mixed numbers, 2 values of
  // X, 6 equation boxes, 1 largest integer, 10 digits and 2 fractions. Adding or removing a judged
  // item must change it, or the percentage is off. The ranges span all the edits, lists and check
  // boxes of the layout.
  Frame.Finish(
      *this, 80,
      {{ControlKind::Edit, 1, 13}, {ControlKind::ComboBox, 1, 2}, {ControlKind::CheckBox, 1, 71}});
}
