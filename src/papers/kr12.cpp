/*
 * Draws, shows and judges one page of four tasks. FormCreate lets five generators fill Numbers,
 * each working back from a chosen answer so that the results come out whole or as short fractions;
 * WritePage then turns the numbers into captions, and Button2Click compares the edits with the
 * same Numbers. Nothing after the generators changes Numbers, so what is judged is what was shown.
 * Control numbers tie the layout, the captions and the judging together, and a control renumbered
 * in one must be renumbered in the others.
 */
#include "papers/kr12.h"

#include <vector>

#include "common/layout_dump.h"
#include "common/marks.h"
#include "common/page_places.h"
#include "common/plural.h"
#include "platform/rtl.h"

namespace {

// Makes the gaps in a caption over which separately placed fractions and pictures stand. The count
// must not be negative: converted to a size it would be huge and the string constructor would
// throw.
std::string Blanks(int count) { return std::string(count, ' '); }

// Fractions are built from parts: a label for the numerator, one for the denominator and an image
// between them, as labels 4 and 5 around image 2. Moving one part means moving all three, and the
// blanks in the caption beneath must still fit.
FormSpec Kr12Layout() {
  const FontSpec text = Times(24);
  const FontSpec small = DefaultFont();
  const FontSpec button = Times(27);
  FormSpec spec{.Number = 13, .PageWidth = 1024, .PageHeight = 620, .Controls = {}};
  auto& c = spec.Controls;

  c.push_back(ButtonAt(1, 800, 8, 203, 57, button, "Button1"));
  c.push_back(ButtonAt(2, 856, 560, 131, 51, button, "Button2"));
  c.push_back(ButtonAt(3, 764, 8, 25, 25, small, "Button3"));
  c.push_back(CheckBoxAt(1, 703, 514, 15, 17, small));
  c.push_back(CheckBoxAt(2, 863, 514, 15, 17, small));

  const EditPlace edits[] = {{1, 565, 107, 56}, {2, 898, 107, 32}, {3, 934, 81, 45},
                             {4, 934, 134, 45}, {5, 500, 292, 80}, {6, 600, 292, 80},
                             {7, 801, 418, 70}, {8, 880, 418, 70}, {9, 539, 477, 90}};
  AddEdits(c, edits, text);

  const ImagePlace images[] = {{1, 454, 118, 9, 9},   {2, 488, 120, 41, 17}, {3, 699, 120, 41, 17},
                               {4, 757, 120, 34, 17}, {5, 837, 120, 36, 17}, {6, 936, 120, 41, 17},
                               {7, 204, 250, 41, 17}};
  AddImages(c, images);

  const LabelPlace labels[] = {
      {1, 300, 4, Times(37)}, {2, 560, 572, text},   {3, 8, 110, text},     {4, 503, 96, text},
      {5, 503, 136, text},    {6, 567, 142, small},  {7, 637, 110, text},   {8, 704, 96, text},
      {9, 704, 136, text},    {10, 763, 96, text},   {11, 763, 136, text},  {12, 842, 96, text},
      {13, 842, 136, text},   {14, 900, 92, small},  {15, 936, 68, small},  {16, 936, 170, small},
      {17, 8, 190, text},     {18, 8, 240, text},    {19, 210, 226, text},  {20, 210, 266, text},
      {21, 8, 292, text},     {22, 500, 278, small}, {23, 600, 278, small}, {24, 8, 345, text},
      {25, 8, 375, text},     {26, 8, 420, text},    {27, 801, 404, small}, {28, 880, 404, small},
      {29, 8, 480, text}};
  AddLabels(c, labels);
  return spec;
}

// The labels that take the right answers for edits 1 to 4. Labels 22, 23, 27 and 28 do the same
// for edits 5 to 8 but are left out here, because they carry headings until the press.
const std::vector<int> kMarkLabels = {6, 14, 15, 16};

constexpr int kDigitWidth = 12;

std::string Tenths(int v) { return DecimalCommaText(v, 1, false); }

}  // namespace

// ---- generators -------------------------------------------------------------------------

void MakeFractionTimesSum(Kr12Numbers& s) {
  struct Mixed {
    int W, N, D;
  };
  // Being 10/d, the factor cancels the tenths of the sum: 3 1/3 is 10/3, 1 3/7 is 10/7 and 1 1/9
  // is 10/9.
  static const Mixed kMixed[3] = {{3, 1, 3}, {1, 3, 7}, {1, 1, 9}};  // each is 10/d
  const Mixed& m = kMixed[RangeDraw(29, 10) - 1];
  s.TimesW = m.W;
  s.TimesN = m.N;
  s.TimesD = m.D;
  static const int kP[3] = {3, 7, 11};
  do {
    s.TimesP = kP[RangeDraw(29, 10) - 1];
    // 100 is a start value that divides by 10, so the inner loop draws at least once. It ends with
    // A between 101 and 139 and no multiple of 10, a decimal with a real digit after the comma.
    s.TimesA = 100;
    while (DivisibleTest(s.TimesA, 10)) s.TimesA = Random(40) + 101;
    // Makes the value exactly -p: (B - A)/10 * 10/d = -d * p / d. With d = 3, p = 7 and A = 137, B
    // is 116 and (-13,7 + 11,6) * 10/3 = -7. The largest d * p is 99 and A is at least 101, so B
    // stays positive. If B is a multiple of 10, both p and A are drawn again.
    s.TimesB = s.TimesA - s.TimesD * s.TimesP;
  } while (DivisibleTest(s.TimesB, 10));
}

void MakeFractionQuotient(Kr12Numbers& s) {
  struct Mixed {
    int W, N, D;
  };
  // The third number is b/D3 for b = 13 and b = 11.
  static const Mixed kThirteen[4] = {{2, 1, 6}, {1, 5, 8}, {1, 4, 9}, {1, 3, 10}};
  static const Mixed kEleven[4] = {{1, 5, 6}, {1, 3, 8}, {1, 2, 9}, {1, 1, 10}};
  static const int kM[3] = {2, 3, 7};
  // Works back from the answer -1/m. The first two fractions must differ by b/F with F = m * D3;
  // dividing that by b/D3 leaves 1/m, and the minus comes from the negative third number. The
  // draws run in the order b, third number, m, which scripted tests rely on.
  for (;;) {
    s.QuotientB = ChanceDraw() ? 13 : 11;
    const int b = s.QuotientB;
    const Mixed& third = (b == 13 ? kThirteen : kEleven)[RangeDraw(39, 10) - 1];
    s.W3 = third.W;
    s.N3 = third.N;
    s.D3 = third.D;
    s.M = kM[RangeDraw(29, 10) - 1];
    s.F = s.M * s.D3;
    // Two numerators over F that differ by b and each share a divisor with F.
    int r1 = 0, r2 = 0;
    // The search starts at the pair (b - 1, 2b - 1) and steps both numerators down together, which
    // keeps their difference at b. r1 and r2 hold the latest numerators found to reduce against F,
    // and they may come from different pairs.
    int sn = b - 1, tn = sn + b;
    for (;;) {
      if (SubtractiveGcd(tn, s.F) > 1) r1 = tn;
      if (SubtractiveGcd(sn, s.F) > 1) r2 = sn;
      if (r1 > 0 && r2 > 0) break;
      sn -= 1;
      tn = sn + b;
      // Stops the scan at half of F, so a large F gets only the first pair. With b = 11 and F = 63
      // that pair is 10 and 21: 21 shares a divisor with 63, sn falls to 9, below 31, and the loop
      // ends.
      if (sn < s.F / 2) break;
    }
    // The first numerator has priority, and the other is rebuilt from it so that the difference is
    // b again. For b = 13 and F = 30 this gives T = 25 and S = 12, that is 5/6 - 2/5 = 13/30, and
    // 13/30 : 13/10 = 1/3.
    if (r1 > 0) {
      s.T = r1;
      s.S = r1 - b;
    } else if (r2 > 0) {
      s.S = r2;
      s.T = r2 + b;
    } else {
      // With no reducible numerator the whole task is drawn anew, b included.
      continue;
    }
    s.D1 = s.F;
    s.D2 = s.F;
    ReduceTwoFractions(s);
    return;
  }
}

// Expects both denominators still equal to F and rewrites the fractions in place, so it is to be
// called once per draw. 21/12 becomes 7/4 and then 1 3/4, while 10/12 becomes 5/6. Taking one D1
// out of T leaves the fraction in lowest terms.
void ReduceTwoFractions(Kr12Numbers& s) {
  ReduceFraction(s.T, s.D1);
  if (s.T > s.D1) {
    s.W1 = 1;
    s.T -= s.D1;
  } else {
    s.W1 = 0;
  }
  // No whole part is split off, because S comes out below F.
  ReduceFraction(s.S, s.D2);
}

void MakeWireProblem(Kr12Numbers& s) {
  // The index is 1-based: 4 gives the prime 7. A prime d above n means that n/d cannot be reduced.
  s.WireD = s.Primes[RangeDraw(39, 30)];
  // Gives n from 2 to d - 2; d must be above 3 for the draw to have a range.
  s.WireN = Random(s.WireD - 3) + 2;
  s.WireT = Random(8) + 2;
  // L1 is a multiple of both d and t, so the two divisions below leave no remainder. With d = 7, n
  // = 3, t = 4 and a last factor of 12, L1 = 336, L2 = 336 * 3 / 7 = 144, and L3 = 144 * 10 / 4 =
  // 360, of which 40% is 144.
  s.L1 = s.WireD * s.WireT * (Random(10) + 10);
  s.L2 = s.L1 * s.WireN / s.WireD;
  s.L3 = s.L2 * 10 / s.WireT;
}

void MakeTangerineProblem(Kr12Numbers& s) {
  s.BoxC = Random(10) + 20;
  s.Ratio = RangeDraw(69, 30);
  s.BoxS = s.Ratio * s.BoxC;
  // Taking at most a third of the difference leaves at least two thirds of it to be added, so both
  // amounts are positive. For 100 and 25 with 10 taken, 65 are added and both boxes hold 90.
  s.TakenY = Random((s.BoxS - s.BoxC) / 3) + 1;
  s.AddedZ = s.BoxS - s.TakenY - s.BoxC;
  s.RatioText = IntToStr(s.Ratio) + " " + PluralForm(s.Ratio, "раз", "рази", "разів") + " ";
}

// Both sides hold bX, so the piece "R-(10,x-" fits when 10,x - R = bk/5. For b = 7 and k = 3 that
// is 4,2, and "6-(10,2-" gives 10,2 - 6 = 4,2. Entries are empty where k is 5 or the table has no
// piece; arguments outside the table also give "".
std::string IdentityRightPiece(int b, int k) {
  static const char* const kPieces[4][8] = {
      {"9-(10,2-", "8-(10,4-", "7-(10,6-", "6-(10,8-", "", "3-(10,2-", "2-(10,4-", "1-(10,6-"},
      {"9-(10,4-", "8-(10,8-", "6-(10,2-", "5-(10,6-", "", "2-(10,4-", "1-(10,8-", ""},
      {"9-(10,6-", "7-(10,2-", "6-(10,8-", "4-(10,4-", "", "1-(10,6-", "", ""},
      {"9-(10,8-", "7-(10,6-", "5-(10,4-", "3-(10,2-", "", "", "", ""}};
  if (b < 6 || b > 9 || k < 1 || k > 8) return "";
  return kPieces[b - 6][k - 1];
}

void MakeIdentityEquation(Kr12Numbers& s) {
  static const char* const kLeft[4] = {"1,2(5X-", "1,4(5X-", "1,6(5X-", "1,8(5X-"};
  // The span shrinks as b grows, to keep k within the filled part of the table row: up to 8 for b
  // = 6, but only up to 4 for b = 9.
  static const int kSpans[4] = {79, 69, 59, 39};
  s.IdentityB = RangeDraw(39, 60);
  s.LeftPiece = kLeft[s.IdentityB - 6];
  s.IdentityK = RangeDraw(kSpans[s.IdentityB - 6], 10);
  // The table has no piece for k = 5, so 6 stands in and comes up more often than its neighbours.
  if (s.IdentityK == 5) s.IdentityK = 6;
  s.RightPiece = IdentityRightPiece(s.IdentityB, s.IdentityK);
}

// ---- the window -------------------------------------------------------------------------

TForm13::TForm13()
    : TForm(Kr12Layout()),
      Frame({.Title = "Контрольна робота №12",
             .ResultLabel = 2,
             .DumpButton = 3,
             .Result = ResultText::Percent,
             .Lock = CheckButtonLock::Disable,
             .PercentReplacesCount = true,
             .Tail = " c К.р.№12 Ваpіант № + "}) {
  Button(1).OnClick = [this] { Button1Click(); };
  Button(2).OnClick = [this] { Button2Click(); };
  Button(3).OnClick = [this] { Button3Click(); };
  Ticks.Bind(*this);
}

// All generators must finish before WritePage, which only reads Numbers. Their order also settles
// which task gets which random draws, so swapping two changes the page a given seed produces.
void TForm13::FormCreate() {
  Frame.Open(*this, kMarkLabels);
  Ticks.Reset();
  MakeFractionTimesSum(Numbers);
  MakeFractionQuotient(Numbers);
  MakeWireProblem(Numbers);
  MakeTangerineProblem(Numbers);
  MakeIdentityEquation(Numbers);
  WritePage();
  LoadPictures();
}

void TForm13::WritePage() {
  const Kr12Numbers& s = Numbers;
  auto number = [this](int label, int value) { Label(label).SetCaption(IntToStr(value)); };

  Label(3).SetCaption("1. Знайдіть значення виразу: 1)  (-" + Tenths(s.TimesA) + "+" +
                      Tenths(s.TimesB) + ")    " + IntToStr(s.TimesW) + Blanks(9) + "=");
  number(4, s.TimesN);
  number(5, s.TimesD);
  // The dot and the fraction stand in blanks after B, whose text is one digit longer from
  // 10,0 on; a digit of the page's face is 12 pixels wide.
  if (s.TimesB >= 100)
    for (TControl* control : {static_cast<TControl*>(&Image(1)), static_cast<TControl*>(&Image(2)),
                              static_cast<TControl*>(&Label(4)), static_cast<TControl*>(&Label(5))})
      control->SetLeft(control->Left() + kDigitWidth);

  // A zero whole part is printed as two blanks, not as 0.
  Label(7).SetCaption("; 2) (" + (s.W1 == 0 ? std::string("  ") : IntToStr(s.W1)) + "       -" +
                      "  " + "      ):(-" + IntToStr(s.W3) + "      )=");
  number(8, s.T);
  number(9, s.D1);
  number(10, s.S);
  number(11, s.D2);
  number(12, s.N3);
  number(13, s.D3);

  Label(17).SetCaption("2. Дріт розрізали на три частини. Довжина однієї частини дорівнювала " +
                       IntToStr(s.L1) + "м. Довжина другої ");
  // The digit t is followed by a literal 0, so t = 4 reads as 40%.
  Label(18).SetCaption("частини становила        довжини першої частини і " + IntToStr(s.WireT) +
                       "0% довжини " + "третьої частини. Знайдіть");
  number(19, s.WireN);
  number(20, s.WireD);
  Label(21).SetCaption("довжини другої і третьої частини.     Відповідь:");
  Label(22).SetCaption("Друга частина");
  Label(23).SetCaption("Третя частина");

  Label(24).SetCaption("3. У першому ящику було в " + s.RatioText +
                       "більше мандаринів, ніж у другому. Коли з " + "першого ящика");
  Label(25).SetCaption("взяли " + IntToStr(s.TakenY) + " кг мандаринів, а в другий поклали ще " +
                       IntToStr(s.AddedZ) + " кг, то в обох " + "ящиках мандаринів стало порівну.");
  Label(26).SetCaption("Скільки кілограмів мандаринів було в кожному ящику спочатку?   Відповідь:");
  Label(27).SetCaption("Перший ящик");
  Label(28).SetCaption("Другий ящик");

  // The X of the equation and of "X=" are Latin, the Х of "Х-довільне" Cyrillic.
  Label(29).SetCaption("4. Розв`яжіть рівняння: " + s.LeftPiece + IntToStr(s.IdentityK) +
                       ")=" + s.RightPiece + IntToStr(s.IdentityB) + "X)     X=" + Blanks(17) +
                       "Немає коренів     Х-довільне");
}

void TForm13::LoadPictures() {
  Image(1).LoadFromFile("kr\\umn.bmp");
  for (int image = 2; image <= 7; ++image) Image(image).LoadFromFile("kr\\chdr4.bmp");
}

void TForm13::Button1Click() { Close(); }

void TForm13::Button3Click() { LayoutDump(*this, 3); }

// Each JudgeEdits call is one item, and edits 2 to 4 share a call because sign, numerator and
// denominator form the single answer -1/m. Six calls and the tick make the 7 passed to Finish;
// splitting or joining a call means changing that number, or the percentage is off.
void TForm13::Button2Click() {
  const Kr12Numbers& s = Numbers;
  Frame.JudgeEdits({{&Edit(1), &Label(6), IntToStr(-s.TimesP)}});
  Frame.JudgeEdits({{&Edit(2), &Label(14), "-"},
                    {&Edit(3), &Label(15), "1"},
                    {&Edit(4), &Label(16), IntToStr(s.M)}});
  // A wrong answer shows its number in place of the heading above its box.
  Frame.JudgeEdits({{&Edit(5), &Label(22), IntToStr(s.L2)}});
  Frame.JudgeEdits({{&Edit(6), &Label(23), IntToStr(s.L3)}});
  Frame.JudgeEdits({{&Edit(7), &Label(27), IntToStr(s.BoxS)}});
  Frame.JudgeEdits({{&Edit(8), &Label(28), IntToStr(s.BoxC)}});
  // Every X solves the equation: only "Х-довільне" is judged; the first box and the edit
  // are not, but are marked with it.
  if (!Ticks.Ticked(2)) {
    // The tick does not pass through JudgeEdits, so its error is counted by hand, once for the
    // three controls marked.
    Frame.CountError();
    RedMark(Edit(9));
    RedMark(CheckBox(1));
    RedMark(CheckBox(2));
  }
  Frame.Finish(*this, 7, {{ControlKind::Edit, 1, 9}, {ControlKind::CheckBox, 1, 2}});
}
