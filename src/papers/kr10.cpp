/*
 * Lays out a one-page test of equations and word problems, draws its five tasks and judges them
 * against stored answers. Each generator works backwards from a chosen solution and derives the
 * printed coefficients from it. FormCreate runs the generators, then WritePage puts the
 * coefficients into captions, and Button2Click compares the eight boxes with the answers kept in
 * Numbers. Decimal coefficients are held as whole tenths, so the arithmetic stays in integers
 * until the text is made.
 */
#include "papers/kr10.h"

#include <vector>

#include "common/layout_dump.h"
#include "common/page_places.h"
#include "platform/rtl.h"

namespace {

std::string Blanks(int count) { return std::string(count, ' '); }

FormSpec Kr10Layout() {
  const FontSpec text = Times(24);
  const FontSpec small = DefaultFont();
  const FontSpec button = Times(27);
  FormSpec spec{.Number = 12, .PageWidth = 1024, .PageHeight = 660, .Controls = {}};
  auto& c = spec.Controls;

  c.push_back(ButtonAt(1, 800, 8, 203, 57, button, "Button1"));
  c.push_back(ButtonAt(2, 856, 600, 131, 51, button, "Button2"));
  c.push_back(ButtonAt(3, 764, 8, 25, 25, small, "Button3"));

  const EditPlace edits[] = {{1, 481, 67, 56},  {2, 269, 187, 70}, {3, 658, 247, 56},
                             {4, 40, 460, 80},  {5, 200, 460, 80}, {6, 360, 460, 80},
                             {7, 579, 517, 64}, {8, 738, 517, 64}};
  AddEdits(c, edits, text);
  // The image lies between labels 13 and 14, which hold the numerator and the denominator of the
  // third day's fraction.
  c.push_back(ImageAt(1, 288, 360, 41, 17));

  const LabelPlace labels[] = {
      {1, 300, 4, Times(37)}, {2, 560, 612, text},   {3, 8, 70, text},     {4, 483, 104, small},
      {5, 8, 130, text},      {6, 8, 160, text},     {7, 8, 190, text},    {8, 271, 224, small},
      {9, 8, 250, text},      {10, 660, 284, small}, {11, 8, 300, text},   {12, 8, 350, text},
      {13, 300, 336, text},   {14, 300, 376, text},  {15, 8, 410, text},   {16, 40, 444, small},
      {17, 200, 444, small},  {18, 360, 444, small}, {19, 8, 520, text},   {20, 537, 534, small},
      {21, 716, 534, small},  {22, 581, 554, small}, {23, 740, 554, small}};
  AddLabels(c, labels);
  return spec;
}

// Labels 16 to 18 are not listed although they also show right answers: they carry the captions of
// the three days until a wrong answer replaces one.
const std::vector<int> kMarkLabels = {4, 8, 10, 22, 23};

// 2, 3 or 5 from 10 of 39 outcomes each, 7 from 9.
int SmallPrime(const Kr10Numbers& s) { return s.Primes[RangeDraw(39, 10)]; }

}  // namespace

// ---- generators -------------------------------------------------------------------------

void MakeLinearEquation(Kr10Numbers& s) {
  // The equation AX - B = CX + D comes down to pX = B + D, where p = A - C. Choosing p and the
  // root first makes the root a whole number: A = 12, p = 5 and root 11 give C = 7 and a sum of
  // 55, split for instance into B = 20 and D = 35.
  s.LinearA = Random(10) + 10;
  const int p = SmallPrime(s);
  s.LinearC = s.LinearA - p;
  s.LinearRoot = Random(10) + 10;
  const int k = p * s.LinearRoot;
  // The product k is at least 2 * 10 = 20, so B runs from 2 to k - 1 and D is never below 1.
  s.LinearB = Random(k - 2) + 2;
  s.LinearD = k - s.LinearB;
}

// The speeds are g * T2 and g * T1, so both trains cover g * T1 * T2, and the speeds differ by g *
// p. Times of 6 and 8 hours with g = 10 give 80 and 60 km/h, a difference of 20 and a distance of
// 480 km.
void MakeTrainProblem(Kr10Numbers& s) {
  s.TrainT1 = Random(5) + 5;
  const int p = SmallPrime(s);
  s.TrainT2 = s.TrainT1 + p;
  const int g = Random(20) + 10;
  s.TrainDifference = g * p;
  s.TrainSpeed = g * s.TrainT2;
}

void MakeDecimalEquation(Kr10Numbers& s) {
  // Drawn anew also when e = K·s: then every X solves the equation, not only its root.
  do {
    s.K = Random(8) + 2;
    s.R = Random(8) + 2;
    s.S = Random(8) + 2;
    s.DecimalRoot = Random(50) + 11;
    s.E = Random(50) + 11;
    s.F = Random(8) + 1;
    // V, E and S are in tenths, and V is solved from the equation multiplied by ten. K = 2, R = 3,
    // S = 4, root 20, E = 15 and F = 5 give (30 - 80) * 2 + 15 * 15 = 125, printed as 12,5. V can
    // be negative, which is why WritePage uses the signed form.
    s.V = (10 * s.R - s.S * s.DecimalRoot) * s.K + (s.DecimalRoot - s.F) * s.E;
  } while (s.V == 0 || DivisibleTest(s.V, 10) || s.E == s.K * s.S);
}

// With the first day at 10 * U, both shares come out whole: Q tenths of it is U * Q, and R fifths
// is 2 * R * U. U = 3, Q = 7 and R = 4 give 30, 21 (70%) and 24 km (4/5), 75 km in all.
void MakeHikersProblem(Kr10Numbers& s) {
  s.HikeU = RangeDraw(39, 20);
  s.HikeQ = Random(5) + 5;
  s.HikeR = RangeDraw(29, 20);
  s.Day1 = 10 * s.HikeU;
  s.Day2 = s.HikeU * s.HikeQ;
  s.Day3 = 2 * s.HikeR * s.HikeU;
}

// The first root is -b0 / a0, and multiplying both by p hides the simple ratio without moving the
// root: 5 and 7 times 3 print 15Y+21, still -1,4. The second factor is zero at y2, as with 2,4 -
// 0,4Y and root 6. One root is negative and the other positive, so they never coincide.
void MakeProductEquation(Kr10Numbers& s) {
  int a0 = 0, b0 = 0;
  if (ChanceDraw()) {
    if (ChanceDraw()) {
      a0 = 5, b0 = 11, s.FirstRoot = "-2,2";
    } else {
      a0 = 5, b0 = 7, s.FirstRoot = "-1,4";
    }
  } else if (ChanceDraw()) {
    a0 = 2, b0 = 5, s.FirstRoot = "-2,5";
  } else {
    a0 = 2, b0 = 7, s.FirstRoot = "-3,5";
  }
  const int p = SmallPrime(s);
  s.ProductA = a0 * p;
  s.ProductB = b0 * p;
  s.ProductT = Random(7) + 3;
  const int y2 = Random(6) + 4;
  // With y2 from 4 to 9 and T from 3 to 9 the product lies between 12 and 81, the two digits that
  // TwoDigitCommaText is given.
  s.ProductC = y2 * s.ProductT;
  s.SecondRoot = IntToStr(y2);
}

// ---- the window -------------------------------------------------------------------------

TForm12::TForm12()
    : TForm(Kr10Layout()),
      Frame({.Title = "Контрольна робота №10",
             .ResultLabel = 2,
             .DumpButton = 3,
             .Result = ResultText::Percent,
             .Lock = CheckButtonLock::Disable,
             .PercentReplacesCount = true,
             .Tail = " c К.р.№10 Ваpіант № + "}) {
  Button(1).OnClick = [this] { Button1Click(); };
  Button(2).OnClick = [this] { Button2Click(); };
  Button(3).OnClick = [this] { Button3Click(); };
}

// All generators must have run before WritePage, which reads their fields. They draw from one
// random source, so their order decides which page a given seed produces.
void TForm12::FormCreate() {
  Frame.Open(*this, kMarkLabels);
  MakeLinearEquation(Numbers);
  MakeTrainProblem(Numbers);
  MakeDecimalEquation(Numbers);
  MakeHikersProblem(Numbers);
  MakeProductEquation(Numbers);
  WritePage();
  Image(1).LoadFromFile("kr\\chdr4.bmp");
}

void TForm12::WritePage() {
  const Kr10Numbers& s = Numbers;
  // Every X and Y is Latin; the apostrophe is a grave accent.
  Label(3).SetCaption("1. Розв`яжіть рівняння: " + IntToStr(s.LinearA) + "X-" +
                      IntToStr(s.LinearB) + "=" + IntToStr(s.LinearC) + "X+" + IntToStr(s.LinearD) +
                      "     X=");
  Label(5).SetCaption("2. Пасажирський поїзд за " + IntToStr(s.TrainT1) +
                      " год пройшов таку саму відстань, як і " + "товарний за " +
                      IntToStr(s.TrainT2) + " год. Знайдіть");
  Label(6).SetCaption("швидкість пасажирського поїзда, якщо відомо, що вона на " +
                      IntToStr(s.TrainDifference) + " км/год " + "більша за швидкість");
  Label(7).SetCaption("товарного.       Відповідь:");
  Label(9).SetCaption("3. Знайдіть корінь рівняння: " + SignedTenthsText(s.V) + "-" +
                      TwoDigitCommaText(s.E) + "(X-" + IntToStr(s.F) + ")=" + IntToStr(s.K) + "(" +
                      IntToStr(s.R) + "-" + "0," + IntToStr(s.S) + "X)          X=");
  Label(11).SetCaption("4. За три дні туристи пройшли " + IntToStr(s.Day1 + s.Day2 + s.Day3) +
                       " км. За другий день вони пройшли " + IntToStr(10 * s.HikeQ) +
                       "% відстані, пройденої за");
  // The run of blanks leaves room in the sentence for the fraction, which is made of labels 13 and
  // 14 and the image.
  Label(12).SetCaption("перший день, а за третій -" + Blanks(12) +
                       "відстані, пройденої за перший день." + "Скільки кілометрів");
  Label(15).SetCaption("проходили туристи кожного дня? ");
  Label(13).SetCaption(IntToStr(s.HikeR));
  Label(14).SetCaption("5");
  Label(16).SetCaption("Перший день");
  Label(17).SetCaption("Другий день");
  Label(18).SetCaption("Третій день");
  Label(19).SetCaption("5. Розв`яжіть рівняння: (" + IntToStr(s.ProductA) + "Y+" +
                       IntToStr(s.ProductB) + ")(" + TwoDigitCommaText(s.ProductC) + "-" + "0," +
                       IntToStr(s.ProductT) + "Y)=0        Y =    " + Blanks(20) + "Y =");
  Label(20).SetCaption("1");
  Label(21).SetCaption("2");
  // The subscripts follow their Y, which stands a digit (12 pixels of the page's face)
  // further left when a has one digit.
  if (s.ProductA < 10)
    for (int label : {20, 21}) Label(label).SetLeft(Label(label).Left() - 12);
}

void TForm12::Button1Click() { Close(); }

void TForm12::Button3Click() { LayoutDump(*this, 3); }

void TForm12::Button2Click() {
  const Kr10Numbers& s = Numbers;
  Frame.JudgeEdits({{&Edit(1), &Label(4), IntToStr(s.LinearRoot)}});
  Frame.JudgeEdits({{&Edit(2), &Label(8), IntToStr(s.TrainSpeed)}});
  Frame.JudgeEdits({{&Edit(3), &Label(10), IntToStr(s.DecimalRoot)}});
  // A wrong day shows its expected distance in place of its caption.
  Frame.JudgeEdits({{&Edit(4), &Label(16), IntToStr(s.Day1)}});
  Frame.JudgeEdits({{&Edit(5), &Label(17), IntToStr(s.Day2)}});
  Frame.JudgeEdits({{&Edit(6), &Label(18), IntToStr(s.Day3)}});
  // Both roots go into one call because the two boxes are judged as a pair. The first root is kept
  // as text with a decimal comma, so that is the form expected in the box.
  Frame.JudgeRootPair({&Edit(7), &Label(22), s.FirstRoot}, {&Edit(8), &Label(23), s.SecondRoot},
                      RootPairItems::OneForBoth);
  Frame.Finish(*this, 8, {{ControlKind::Edit, 1, 8}});
}
