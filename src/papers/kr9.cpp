/*
 * Draws, shows and judges the paper on products, quotients and simplification. FormCreate runs the
 * generators, which fill the shared Numbers; WritePage and LoadPictures then turn Numbers into
 * captions and pictures, and Button2Click compares the edits with it. Decimals are held as
 * integers in tenths, hundredths or thousandths, so answers are exact and become text only at the
 * end. Several tasks are built backwards from their answer, which is why some shown operands are
 * not stored but multiplied out in WritePage.
 */
#include "papers/kr9.h"

#include <functional>
#include <initializer_list>

#include "common/layout_dump.h"
#include "common/page_places.h"
#include "data/expression_cards.h"
#include "platform/rtl.h"

namespace {

// Spaces that hold a gap open inside a caption, over which an edit box or a picture is placed.
std::string Blanks(int count) { return std::string(count, ' '); }

// ---- the page ---------------------------------------------------------------------------

FormSpec Kr9Layout() {
  const FontSpec text = Times(24);
  const FontSpec small = DefaultFont();
  const FontSpec button = Times(27);
  FormSpec spec{.Number = 11, .PageWidth = 1024, .PageHeight = 740, .Controls = {}};
  auto& c = spec.Controls;

  c.push_back(ButtonAt(1, 800, 8, 203, 57, button, "Button1"));
  c.push_back(ButtonAt(2, 856, 680, 131, 51, button, "Button2"));
  c.push_back(ButtonAt(3, 764, 8, 25, 25, small, "Button3"));

  const EditPlace edits[] = {
      {1, 320, 77, 80},    {2, 669, 77, 50},    {3, 723, 51, 56},    {4, 723, 104, 56},
      {5, 180, 167, 70},   {6, 431, 167, 80},   {7, 386, 237, 104},  {8, 669, 237, 140},
      {9, 212, 297, 84},   {10, 508, 297, 120}, {11, 626, 357, 80},  {12, 200, 470, 220},
      {13, 450, 470, 130}, {14, 620, 536, 160}, {15, 800, 536, 100}, {16, 889, 617, 80}};
  AddEdits(c, edits, text);

  const ImagePlace images[] = {{1, 259, 88, 9, 9},   {2, 480, 90, 55, 17}, {3, 587, 90, 41, 17},
                               {4, 730, 90, 41, 17}, {5, 304, 248, 9, 9},  {6, 556, 368, 9, 9},
                               {7, 8, 530, 420, 64}};
  AddImages(c, images);

  // Most marks sit just below their edit, as label 4 at 322, 112 does for edit 1 at 320, 77. Label
  // 10 stands above edit 3 instead, because edit 4 and the fraction bar are below it.
  const LabelPlace labels[] = {
      {1, 300, 4, Times(37)}, {2, 560, 692, text},   {3, 8, 80, text},      {4, 322, 112, small},
      {5, 486, 66, text},     {6, 486, 106, text},   {7, 592, 66, text},    {8, 592, 106, text},
      {9, 671, 113, small},   {10, 725, 38, small},  {11, 725, 140, small}, {12, 8, 170, text},
      {13, 182, 202, small},  {14, 433, 202, small}, {15, 8, 240, text},    {16, 388, 272, small},
      {17, 671, 272, small},  {18, 8, 300, text},    {19, 214, 332, small}, {20, 510, 332, small},
      {21, 8, 360, text},     {22, 628, 392, small}, {23, 8, 420, text},    {24, 200, 454, small},
      {25, 8, 472, text},     {26, 440, 548, text},  {27, 450, 454, small}, {28, 8, 620, text},
      {29, 620, 520, small},  {30, 800, 520, small}, {31, 891, 652, small}};
  AddLabels(c, labels);
  return spec;
}

// Labels that receive corrections and go to Frame.Open. Labels 24, 27, 29 and 30 are marks too but
// are left out, because FormCreate gives them a heading to show until the judging.
const std::vector<int> kMarkLabels = {4, 9, 10, 11, 13, 14, 16, 17, 19, 20, 22, 31};

// Drawn again while a multiple of 5; the first draw always happens.
int NotMultipleOfFive(const std::function<int()>& draw) {
  int v = 5;
  while (DivisibleTest(v, 5)) v = draw();
  return v;
}

int TwoDigitDraw() {
  // Gives 11 to 98 without multiples of 5. A product of two such numbers has no factor 5, so its
  // last digit is never zero and no decimal such as 4,20 appears.
  return NotMultipleOfFive([] { return Random(89) + 10; });
}

std::string Tenths(long long v) { return DecimalCommaText(v, 1, false); }
std::string Thousandths(long long v) { return DecimalCommaText(v, 3, false); }

// Draws again while the value is 5: 2, 3, 4, 6, 7, 8 or 9.
int DigitNotFive() {
  int v = 5;
  while (v == 5) v = Random(8) + 2;
  return v;
}

// "+" before a positive number, its own "-" before a negative one.
std::string Signed(int v) { return (v > 0 ? "+" : "") + IntToStr(v); }

}  // namespace

std::string HundredthsText(long long v) { return DecimalCommaText(v, 2, false); }

// ---- generators -------------------------------------------------------------------------

void MakeDecimalProduct(Kr9Numbers& s) {
  // Two tenths multiply to hundredths: 12 and 34 give 408, and the expected answer is -4,08.
  s.ProductA = TwoDigitDraw();
  s.ProductB = TwoDigitDraw();
}

void MakeMixedProduct(Kr9Numbers& s) {
  for (;;) {
    PrimeUsed used(13);
    // Y0 goes into both Y and N and therefore cancels in the product (Y/Z)·(X/N), as Z does
    // through X below. What remains is the small primes, so the answer has a manageable
    // denominator however large the shown fractions are.
    const int Y0 = Random(7) + 4;
    const int i1 = RangeDraw(39, 10);
    // i1 did not come from DistinctDraw, so it is marked by hand to keep the later indices off it.
    // Otherwise the prime in N could cancel against the one in Y.
    used[i1] = 1;
    int Y = Y0 * s.Primes[i1];
    const int i2 = DistinctDraw(used, 59, 10, true);
    const int N = Y0 * s.Primes[i2];
    // Z lies between 2 and Y - 2, so Y/Z starts above 1 and will have a whole part.
    int Z = Random(Y - 3) + 2;
    if (Z / 2 > 8) Z = Z / 2;
    const int i3 = DistinctDraw(used, 59, 10, true);
    int X = Z * s.Primes[i3] * s.Primes[RangeDraw(29, 10)];
    while (X <= N) X *= s.Primes[RangeDraw(29, 10)];
    int W1 = 0;
    // Takes the whole part off by subtraction and stops with Y between 1 and Z. Y = 20 and Z = 6
    // become 3 2/6, left unreduced on purpose for the page.
    while (Y > Z) {
      Y -= Z;
      ++W1;
    }
    // Y equal to Z means the division came out even and there is no fraction to show, so the whole
    // task is drawn again; X and N are treated the same way.
    if (Y == Z) continue;
    int W2 = 0;
    while (X > N) {
      X -= N;
      ++W2;
    }
    if (X == N) continue;
    s.W1 = W1;
    s.Y = Y;
    s.Z = Z;
    s.W2 = W2;
    s.X = X;
    s.N = N;
    break;
  }
  // The positive product, reduced, with its whole part taken off.
  long long numerator = static_cast<long long>(s.W1 * s.Z + s.Y) * (s.W2 * s.N + s.X);
  long long denominator = static_cast<long long>(s.Z) * s.N;
  int n = static_cast<int>(numerator), d = static_cast<int>(denominator);
  ReduceFraction(n, d);
  int whole = 0;
  SplitWholePart(n, d, whole, SplitForm::Full);
  s.Product = MixedNumberAnswer(false, whole, n, d);
}

void MakeDecimalQuotient(Kr9Numbers& s) {
  // A is the answer and B the divisor; the dividend shown is their product. With 24 and 13 the
  // page reads -3,12:(-1,3) and the answer is 2,4.
  s.QuotientA = TwoDigitDraw();
  s.QuotientB = TwoDigitDraw();
}

void MakeDecimalByIntegerQuotient(Kr9Numbers& s) {
  // Here B is shown as a whole number, so A counts hundredths: 3,12:(-13) is -0,24. A must keep
  // two digits, because the judging writes it straight after "-0,".
  s.ByIntegerA = TwoDigitDraw();
  s.ByIntegerB = TwoDigitDraw();
}

void MakeMonomialProduct(Kr9Numbers& s) {
  s.MonomialA = TwoDigitDraw();
  // B is a single digit other than 5, so the coefficient does not end in zero: 34 and 7 give 238
  // tenths, or 23,8ab.
  s.MonomialB = NotMultipleOfFive([] { return Random(8) + 2; });
  const std::string q = Tenths(s.MonomialA * s.MonomialB);
  s.Simplified[0] = {q + "ab", q + "ba"};
}

void MakeCombineLikeTerms(Kr9Numbers& s) {
  // The ranges keep LikeA - 1 at 2 or more and LikeC - LikeD at 3 or more, so no coefficient is 0,
  // negative or an unwritten 1. For example, 5a-a-8b+3b gives 4a-5b.
  s.LikeA = Random(7) + 3;
  s.LikeC = Random(4) + 6;
  s.LikeD = Random(2) + 2;
  const std::string k1 = IntToStr(s.LikeA - 1), k2 = IntToStr(s.LikeC - s.LikeD);
  s.Simplified[1] = {k1 + "a-" + k2 + "b", "-" + k2 + "b+" + k1 + "a"};
}

void MakeOpenBrackets(Kr9Numbers& s) {
  s.BracketX = Random(89) + 10;
  s.BracketY = Random(89) + 10;
  // In a+(a-x)-(y+a) two of the three a terms cancel, leaving a-(x+y): 12 and 30 give a-42.
  const std::string sum = IntToStr(s.BracketX + s.BracketY);
  s.Simplified[2] = {"a-" + sum, "-" + sum + "+a"};
}

void MakeExpandAndCollect(Kr9Numbers& s) {
  s.ExpandP = Random(2) + 2;
  s.ExpandQ = Random(8) + 2;
  // ExpandR is at least 5 and ExpandP at most 3, so the coefficient of b is 2 or more. With p = 2,
  // q = 4, r = 5 and s = 3 the result is 3b+23.
  s.ExpandR = Random(5) + 5;
  s.ExpandS = Random(8) + 2;
  const std::string k = IntToStr(s.ExpandR - s.ExpandP);
  const std::string c = IntToStr(s.ExpandP * s.ExpandQ + s.ExpandR * s.ExpandS);
  s.Simplified[3] = {k + "b+" + c, c + "+" + k + "b"};
}

void MakeDecimalExpression(Kr9Numbers& s) {
  s.DecimalX = DigitNotFive();
  s.DecimalY = DigitNotFive();
  do {
    s.W = Random(6) + 4;
    s.E = Random(29) + 40;
    // V is at least 100 and its spread grows with W·E. The smallest product, 4·40, still gives a
    // span of 43, so Random gets a positive bound.
    const int span = static_cast<int>(Trunc(s.W * s.E / 3.0 - 10));
    do s.V = Random(span) + 100;
    while (DivisibleTest(s.V, 10));
    // Built backwards: -u+v is -W·E hundredths, and dividing by -0,W leaves E tenths. With W = 4,
    // E = 45 and V = 123, U is 303 and (-3,03+1,23):(-0,4) is 4,5. If U ends in zero, W, E and V
    // are all drawn again.
    s.U = s.V + s.W * s.E;
  } while (DivisibleTest(s.U, 10));
  // R is in tenths and may be zero or negative, since E starts at 40 while the product reaches 81.
  // With E = 45, X = 3 and Y = 7 it is 24, or 2,4.
  s.R = s.E - s.DecimalX * s.DecimalY;
}

void MakeSimplifyAndEvaluate(Kr9Numbers& s) {
  s.K = Random(8) + 2;
  s.Y0 = NotMultipleOfFive([] { return Random(88) + 11; });
  auto factor = [] { return Random(50) + 11; };
  do {
    s.C = Random(8) + 2;
    s.A = NotMultipleOfFive(factor);
    do s.B = NotMultipleOfFive(factor);
    while (s.B == s.A);
    do s.D = NotMultipleOfFive(factor);
    while (s.D == s.A || s.D == s.B);
    do s.CoefficientE = NotMultipleOfFive(factor);
    while (s.CoefficientE == s.A || s.CoefficientE == s.B || s.CoefficientE == s.D);
    // Coefficients in hundredths after the brackets are opened; CY is kept positive and the forms
    // write its minus. C = 4, A = 51, B = 12, D = 13 and E = 11 give CX = 204 - 143 = 61 and CY =
    // 48 + 130 = 178, that is 0,61X-1,78Y.
    s.CX = s.C * s.A - s.D * s.CoefficientE;
    s.CY = s.C * s.B + 10 * s.D;
  } while (s.CX == 0 || DivisibleTest(s.CX, 10) || DivisibleTest(s.CY, 10));

  const std::string cx = HundredthsText(s.CX), cy = HundredthsText(s.CY);
  const std::string cxAfter = (s.CX > 0 ? "+" : "") + cx;
  // Both orders of the terms, each with the four mixes of capital and small letters. The first
  // entry is the one shown as the correction, so it has to stay in front.
  s.Forms = {cx + "X-" + cy + "Y",           cx + "X-" + cy + "y",
             cx + "x-" + cy + "y",           cx + "x-" + cy + "Y",
             "-" + cy + "Y" + cxAfter + "X", "-" + cy + "y" + cxAfter + "X",
             "-" + cy + "y" + cxAfter + "x", "-" + cy + "Y" + cxAfter + "x"};
  // X is whole and Y in tenths, so the X term is scaled by 10 to bring both to thousandths. With
  // 61, 178, K = 2 and Y0 = 13 this is 1220 - 2314 = -1094, or -1,094.
  const long long V = 10LL * s.CX * s.K - static_cast<long long>(s.CY) * s.Y0;
  s.Value = V == 0 ? "0" : Thousandths(V);
}

void PickExpressionCard(Kr9Numbers& s) { s.Card = RangeDraw(119, 10); }

void MakeScaledExpression(Kr9Numbers& s) {
  int b1 = 0, b2 = 0, c1 = 0, c2 = 0;
  do {
    s.S = Random(6) + 2;
    s.A1 = Random(6) + 2;
    do s.A2 = Random(6) + 2;
    while (s.A2 == s.A1);
    if (ChanceDraw()) s.A2 = -s.A2;
    b1 = Random(6) + 2;
    do b2 = Random(6) + 2;
    while (b2 == b1);
    do c1 = Random(6) + 2;
    while (c1 == b1);
    do c2 = Random(6) + 2;
    while (c2 == b1 || c2 == b2 || c2 == c1);
    // Signs are applied only after the comparisons above, which therefore work on sizes. Negating
    // c1 earlier would let c2 repeat its size.
    if (ChanceDraw()) c2 = -c2;
    if (ChanceDraw()) c1 = -c1;
    s.P1 = s.S * b1;
    s.Q1 = s.S * c1;
    s.P2 = s.S * b2;
    s.Q2 = s.S * c2;
    // The given equation is the expression with the common factor S taken out. With S = 3, A1 = 2,
    // A2 = 5 and b, c pairs (4, 3) and (2, -5), 2(12X+9Y)+5(6X-15Y) equals 3(18X-19Y). A zero U5
    // or W5 would lose a term, so it forces a new draw.
    s.U5 = s.A1 * b1 + s.A2 * b2;
    s.W5 = s.A1 * c1 + s.A2 * c2;
  } while (s.U5 == 0 || s.W5 == 0);
  const int x = Random(5) + 1;
  const int y = Random(5) + 1;
  // A hidden whole solution x, y makes Z5 a whole number; only Z5 is kept, as the pupil needs S·Z5
  // and not X or Y.
  s.Z5 = s.U5 * x + s.W5 * y;
}

// ---- the window -------------------------------------------------------------------------

TForm11::TForm11()
    : TForm(Kr9Layout()),
      Frame({.Title = "Контрольна робота №9",
             .ResultLabel = 2,
             .DumpButton = 3,
             .Result = ResultText::Percent,
             .Lock = CheckButtonLock::Disable,
             .PercentReplacesCount = true,
             .Tail = " c К.р.№9 Ваpіант № + "}) {
  Button(1).OnClick = [this] { Button1Click(); };
  Button(2).OnClick = [this] { Button2Click(); };
  Button(3).OnClick = [this] { Button3Click(); };
}

void TForm11::FormCreate() {
  Frame.Open(*this, kMarkLabels);
  MakeDecimalProduct(Numbers);
  MakeMixedProduct(Numbers);
  MakeDecimalQuotient(Numbers);
  MakeDecimalByIntegerQuotient(Numbers);
  MakeMonomialProduct(Numbers);
  MakeCombineLikeTerms(Numbers);
  MakeOpenBrackets(Numbers);
  MakeExpandAndCollect(Numbers);
  MakeDecimalExpression(Numbers);
  MakeSimplifyAndEvaluate(Numbers);
  Label(24).SetCaption("Спрощений вигляд");
  Label(29).SetCaption("Спрощений вигляд");
  Label(27).SetCaption("Значення виразу");
  Label(30).SetCaption("Значення виразу");
  // The card has to be chosen before WritePage and LoadPictures, which both use its number.
  PickExpressionCard(Numbers);
  MakeScaledExpression(Numbers);
  WritePage();
  LoadPictures();
}

void TForm11::WritePage() {
  const Kr9Numbers& s = Numbers;
  auto number = [this](int label, int value) { Label(label).SetCaption(IntToStr(value)); };

  // The multiplication signs are pictures, so the captions leave blanks for them. A one-digit W2
  // gets two extra spaces to fill the place of its missing digit.
  Label(3).SetCaption("1. Виконайте дії:  1) -" + Tenths(s.ProductA) + "   " + Tenths(s.ProductB) +
                      "=" + Blanks(15) + ";  2)  -" + IntToStr(s.W1) + "   " + Blanks(8) + "(-" +
                      IntToStr(s.W2) + (s.W2 < 10 ? "  " : "") + Blanks(8) + ")=");
  number(5, s.Y);
  number(6, s.Z);
  number(7, s.X);
  number(8, s.N);
  // The fractions and the answer stand in blanks after the whole parts, which the page is
  // laid out for at one digit for W1 and two for W2; a longer one moves what follows it by
  // its extra digits, 12 pixels each in the page's face.
  const int afterFirst = s.W1 >= 10 ? 12 : 0;
  const int afterSecond = afterFirst + (s.W2 >= 100 ? 12 : 0);
  auto shift = [](std::initializer_list<TControl*> controls, int by) {
    for (TControl* control : controls) control->SetLeft(control->Left() + by);
  };
  // afterSecond includes afterFirst, so this one test covers both cases. With W1 = 12 and W2 = 105
  // the first fraction moves 12 pixels and the rest 24; the marks move along with their edits.
  if (afterSecond > 0) {
    shift({&Image(2), &Label(5), &Label(6)}, afterFirst);
    shift({&Image(3), &Label(7), &Label(8), &Image(4), &Edit(2), &Edit(3), &Edit(4), &Label(9),
           &Label(10), &Label(11)},
          afterSecond);
  }

  // The dividends are rebuilt from answer and divisor, so they always divide exactly.
  const int quotientP = s.QuotientA * s.QuotientB, byIntegerP = s.ByIntegerA * s.ByIntegerB;
  Label(12).SetCaption("3)  " + ("-" + HundredthsText(quotientP)) + ":(" +
                       ("-" + Tenths(s.QuotientB)) + ")=" + Blanks(14) + "; 4)  " +
                       HundredthsText(byIntegerP) + ":(-" + IntToStr(s.ByIntegerB) + ")=");

  // Every letter of tasks 2 to 5 is Latin.
  Label(15).SetCaption("2. Спростіть вираз:  1)  -" + Tenths(s.MonomialA) + "a    (-" +
                       IntToStr(s.MonomialB) + "b)=" + Blanks(19) + "; 2)  " + IntToStr(s.LikeA) +
                       "a-a-" + IntToStr(s.LikeC) + "b+" + IntToStr(s.LikeD) + "b=");
  Label(18).SetCaption("3)  a+(a-" + IntToStr(s.BracketX) + ")-(" + IntToStr(s.BracketY) + "+a)=" +
                       Blanks(15) + ";  4) -" + IntToStr(s.ExpandP) + "(b-" + IntToStr(s.ExpandQ) +
                       ")+" + IntToStr(s.ExpandR) + "(b+" + IntToStr(s.ExpandS) + ")=");
  // "0," is put directly before W and DecimalX, which is right only while both are single digits.
  Label(21).SetCaption("3. Знайдіть значення виразу: (-" + HundredthsText(s.U) + "-(-" +
                       HundredthsText(s.V) + ")):(-" + ("0," + IntToStr(s.W)) + ")+" +
                       ("0," + IntToStr(s.DecimalX)) + "    (-" + IntToStr(s.DecimalY) + ")=");
  Label(23).SetCaption("4. Спростіть вираз і обчисліть його значення: 1) " +
                       ("0," + IntToStr(s.C)) + "(" + Tenths(s.A) + "X-" + Tenths(s.B) + "Y)-" +
                       Tenths(s.D) + "(" + Tenths(s.CoefficientE) + "X+Y)=");
  Label(25).SetCaption("X=" + IntToStr(s.K) + "  Y=" + Tenths(s.Y0));
  // Cards are numbered from 1, as the picture files are, while the table is indexed from 0.
  const ExpressionCard& card = ExpressionCardTable[s.Card - 1];
  Label(26).SetCaption(std::string(card.FirstValue) + "   " + card.SecondValue);
  // Signed supplies the joining plus or minus. It would print no sign for zero, but A2, Q1, Q2 and
  // W5 are never zero.
  Label(28).SetCaption("5. Знайдіть значення виразу " + IntToStr(s.A1) + "(" + IntToStr(s.P1) +
                       "X" + Signed(s.Q1) + "Y)" + Signed(s.A2) + "(" + IntToStr(s.P2) + "X" +
                       Signed(s.Q2) + "Y)" + "  якщо " + IntToStr(s.U5) + "X" + Signed(s.W5) +
                       "Y=" + IntToStr(s.Z5) + "  Відповідь:");
}

void TForm11::LoadPictures() {
  Image(1).LoadFromFile("kr/umn.bmp");
  Image(2).LoadFromFile("kr/chdr4pumn.bmp");
  Image(3).LoadFromFile("kr/chdr4.bmp");
  Image(4).LoadFromFile("kr/chdr2.bmp");
  Image(5).LoadFromFile("kr/umn.bmp");
  Image(6).LoadFromFile("kr/umn.bmp");
  Image(7).LoadFromFile("kr/pr" + IntToStr(Numbers.Card) + ".bmp");
}

void TForm11::Button1Click() { Close(); }

void TForm11::Button3Click() { LayoutDump(*this, 3); }

void TForm11::Button2Click() {
  const Kr9Numbers& s = Numbers;
  // One written form is shown; the others are accepted as well.
  auto forms = [this](int edit, int mark, const std::vector<std::string>& accepted) {
    // The accepted list must not be empty: its first form is the correction shown, and the rest
    // are passed on as alternatives.
    AnswerPart part{&Edit(edit), &Label(mark), accepted.front()};
    part.AlsoAccepted.assign(accepted.begin() + 1, accepted.end());
    Frame.JudgeEdits({part});
  };
  Frame.JudgeEdits({{&Edit(1), &Label(4), "-" + HundredthsText(s.ProductA * s.ProductB)}});
  // The three boxes of the mixed number go in one call and count as one item.
  Frame.JudgeEdits({{&Edit(2), &Label(9), s.Product.Whole},
                    {&Edit(3), &Label(10), s.Product.Numerator},
                    {&Edit(4), &Label(11), s.Product.Denominator}});
  Frame.JudgeEdits({{&Edit(5), &Label(13), Tenths(s.QuotientA)}});
  Frame.JudgeEdits({{&Edit(6), &Label(14), "-0," + IntToStr(s.ByIntegerA)}});
  // The marks are not consecutive because label 18 carries a line of the task itself.
  const int simplifiedMarks[4] = {16, 17, 19, 20};
  for (int item = 0; item < 4; ++item) forms(7 + item, simplifiedMarks[item], s.Simplified[item]);
  Frame.JudgeEdits({{&Edit(11), &Label(22), SignedTenthsText(s.R)}});
  forms(12, 24, s.Forms);
  Frame.JudgeEdits({{&Edit(13), &Label(27), s.Value}});
  const ExpressionCard& card = ExpressionCardTable[s.Card - 1];
  forms(14, 29, {card.Form, card.Alternative});
  Frame.JudgeEdits({{&Edit(15), &Label(30), card.Value}});
  Frame.JudgeEdits({{&Edit(16), &Label(31), IntToStr(s.S * s.Z5)}});
  // 14 is the number of judged items: the 16 edits less two, since edits 2 to 4 make one answer. A
  // new task has to raise it and, if it adds a box, extend the edit range as well.
  Frame.Finish(*this, 14, {{ControlKind::Edit, 1, 16}});
}
