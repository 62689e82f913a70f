/*
 * Builds and judges a page of fraction tasks: reducing, comparing, adding and subtracting, two
 * word problems, two equations and an inequality. A layout table places the numbered controls;
 * FormCreate then draws each task into Numbers along with its exact answer, writes the captions
 * and loads the fraction bars. Button2Click judges the entries by the same Numbers, so no answer
 * is worked out again from the page. Control numbers tie the parts together: the layout,
 * WritePage, the mark list and the check must agree on them. The order of calls in FormCreate
 * matters, since some draws are compared with earlier ones.
 */
#include "papers/kr2.h"

#include <vector>

#include "common/exact_fraction.h"
#include "common/layout_dump.h"
#include "common/page_places.h"
#include "platform/rtl.h"

namespace {

using Mixed = Kr2Numbers::Mixed;
using MixedPair = Kr2Numbers::MixedPair;
using FractionPair = Kr2Numbers::FractionPair;

// Makes the gaps in captions over which fraction labels, bars and edits are laid. The counts fit
// the font and the positions in the layout, so changing one of these moves the words under the
// fractions.
std::string Blanks(int count) { return std::string(count, ' '); }

// ---- the page ---------------------------------------------------------------------------

// The common bar, and the shorter one of the fractions that stand inside a line of text
// (tasks 5.2, 6 and 7), so they keep clear of the words on either side.
const char* const kBar = "kr/chdr2.bmp";
const char* const kShortBar = "kr/chdr4.bmp";

// Every bar of the page, in image order. Some are shown at natural size, clipped to their
// box; the rest scale down to fit.
constexpr PictureMode kNatural = PictureMode::Natural;
// Each bar lies between the labels or edits of its fraction and has to move with them: bar 1 at
// height 97 stands between label 3 at 73 and label 4 at 113.
const ImagePlace kImages[] = {{1, 230, 97, 41, 17, kBar},
                              {2, 310, 95, 41, 17, kBar, kNatural},
                              {3, 379, 97, 41, 17, kBar, kNatural},
                              {4, 464, 97, 41, 17, kBar, kNatural},
                              {5, 535, 97, 41, 17, kBar},
                              {6, 615, 97, 41, 17, kBar},
                              {7, 279, 234, 41, 17, kBar},
                              {8, 377, 234, 41, 17, kBar, kNatural},
                              {9, 503, 234, 41, 17, kBar, kNatural},
                              {10, 606, 234, 41, 17, kBar, kNatural},
                              {11, 728, 234, 41, 17, kBar},
                              {12, 835, 234, 41, 17, kBar},
                              {13, 194, 340, 41, 17, kBar},
                              {14, 271, 340, 41, 17, kBar, kNatural},
                              {15, 347, 340, 41, 17, kBar},
                              {16, 424, 340, 41, 17, kBar},
                              {17, 496, 340, 41, 17, kBar},
                              {18, 576, 340, 41, 17, kBar, kNatural},
                              {19, 680, 340, 41, 17, kBar},
                              {20, 752, 340, 41, 17, kBar},
                              {21, 576, 340, 41, 17, kBar, kNatural},
                              {22, 829, 340, 41, 17, kBar, kNatural},
                              {23, 98, 450, 41, 17, kBar},
                              {24, 190, 450, 41, 17, kBar},
                              {25, 298, 450, 41, 17, kBar},
                              {26, 438, 452, 41, 17, kBar},
                              {27, 536, 452, 41, 17, kBar},
                              {28, 655, 450, 41, 17, kBar},
                              {29, 831, 450, 41, 17, kBar},
                              {30, 942, 450, 41, 17, kBar},
                              {31, 304, 565, 41, 17, kBar},
                              {32, 613, 565, 41, 17, kBar},
                              {33, 682, 635, 41, 17, kBar},
                              {34, 333, 767, 41, 17, kBar},
                              {35, 461, 767, 41, 17, kBar},
                              {36, 604, 767, 41, 17, kBar},
                              {37, 696, 767, 41, 17, kShortBar},
                              {38, 784, 767, 41, 17, kShortBar},
                              {39, 840, 767, 41, 17, kShortBar},
                              {40, 956, 767, 41, 17, kBar},
                              {41, 369, 899, 41, 17, kShortBar},
                              {42, 767, 899, 41, 17, kShortBar},
                              {43, 924, 988, 41, 17, kBar},
                              {44, 24, 1146, 41, 17, kShortBar},
                              {45, 98, 1146, 41, 17, kShortBar}};

FormSpec Kr2Layout() {
  const FontSpec text = Times(24);
  const FontSpec small = DefaultFont();
  const FontSpec title = Times(48);
  const FontSpec button = Times(27);
  FormSpec spec{.Number = 4, .PageWidth = 1003, .PageHeight = 1191, .Controls = {}};
  auto& c = spec.Controls;

  // Button 1 closes the page, button 2 runs the check and button 3 writes the layout dump.
  c.push_back(ButtonAt(1, 800, 8, 203, 57, button, "Button1"));
  c.push_back(ButtonAt(2, 856, 1140, 131, 51, button, "Button2"));
  c.push_back(ButtonAt(3, 764, 8, 25, 25, small, "Button3"));

  // Boxes are 22 apart, so box 11 starts at 232 + 220 = 452. Labels 124 and 125, which print the
  // numbers 1 to 10 and 11 to 20 underneath, start at the same 232 and 452.
  for (int k = 1; k <= 20; ++k)
    c.push_back(CheckBoxAt(k, 232 + 22 * (k - 1), 1138, 15, 17, small, "CheckBox" + IntToStr(k)));

  // The order of the signs must match SignIndex, because the check compares positions in the list,
  // not texts.
  const std::vector<std::string> signs = {">", "<", "="};
  c.push_back(ComboBoxAt(1, 326, 223, 49, text, signs));
  c.push_back(ComboBoxAt(2, 552, 223, 49, text, signs));
  c.push_back(ComboBoxAt(3, 777, 223, 49, text, signs));

  // Edits: whole parts and the small fractions of tasks 1 and 3.1 to 3.3 are narrow.
  const EditPlace edits[] = {
      {1, 310, 64, 32},   {2, 310, 112, 32},  {3, 464, 64, 32},   {4, 464, 112, 32},
      {5, 617, 64, 32},   {6, 617, 112, 32},  {7, 347, 301, 32},  {8, 347, 357, 32},
      {9, 577, 301, 32},  {10, 577, 357, 32}, {11, 829, 301, 32}, {12, 829, 357, 32},
      {13, 263, 437, 32}, {14, 298, 411, 45}, {15, 298, 464, 44}, {16, 615, 437, 32},
      {17, 655, 411, 45}, {18, 655, 464, 45}, {19, 902, 437, 32}, {20, 942, 411, 45},
      {21, 942, 464, 45}, {22, 642, 627, 32}, {23, 684, 596, 45}, {24, 684, 648, 45},
      {25, 569, 755, 32}, {26, 604, 728, 45}, {27, 604, 782, 45}, {28, 921, 755, 32},
      {29, 956, 728, 45}, {30, 956, 782, 45}, {31, 924, 949, 45}, {32, 924, 1002, 45}};
  // The numbering of the edits carries meaning: a numerator is directly followed by its
  // denominator, and a whole part by both. The check passes only the first number of such a group
  // and adds 1 and 2.
  AddEdits(c, edits, text);

  AddImages(c, kImages);

  // Labels: the fixed texts of the page are in the layout; the rest are written at
  // creation over placeholder captions.
  const std::vector<LabelPlace> labels = {
      {1, 272, 4, title},
      {5, 16, 16, text},
      {2, 24, 87, text, "1. Скоротіть дроби:" + Blanks(11) + "=" + Blanks(23) + "="},
      {14, 593, 87, text, "="},
      {3, 241, 73, text},
      {4, 241, 113, text},
      {6, 312, 52, small},
      {7, 312, 147, small},
      {8, 384, 73, text},
      {9, 384, 113, text},
      {10, 464, 52, small},
      {11, 464, 146, small},
      {12, 543, 73, text},
      {13, 543, 113, text},
      {15, 617, 52, small},
      {16, 617, 146, small},
      {17, 24, 224, text, "2. Порівняйте дроби: 1)" + Blanks(35) + "2)"},
      {30, 696, 224, text, "3)"},
      {18, 290, 210, text},
      {19, 289, 250, text},
      {20, 393, 210, text},
      {21, 393, 250, text},
      {22, 514, 210, text},
      {23, 514, 250, text},
      {24, 617, 210, text},
      {25, 617, 250, text},
      {26, 735, 210, text},
      {27, 736, 250, text},
      {28, 843, 210, text},
      {29, 843, 250, text},
      {31, 24, 330, text,
       "3. Обчисліть: 1)" + Blanks(10) + "+" + Blanks(10) + "=" + Blanks(10) + "2)" + Blanks(10) +
           "-"},
      {42, 555, 330, text, "=" + Blanks(12) + "3)" + Blanks(12) + "-" + Blanks(10) + "="},
      {32, 205, 316, text},
      {33, 205, 356, text},
      {34, 282, 316, text},
      {35, 282, 356, text},
      {36, 352, 288, small},
      {37, 352, 392, small},
      {38, 432, 316, text},
      {39, 432, 356, text},
      {40, 504, 316, text},
      {41, 504, 356, text},
      {43, 584, 288, small},
      {44, 584, 392, small},
      {45, 686, 316, text},
      {46, 686, 356, text},
      {47, 758, 316, text},
      {48, 758, 356, text},
      {49, 835, 288, small},
      {50, 835, 392, small},
      {51, 24, 440, text, "4)" + Blanks(18) + "-" + Blanks(13) + "=" + Blanks(20) + "5)"},
      {67, 490, 440, text, "+"},
      {68, 590, 440, text, "=" + Blanks(21) + "6)" + Blanks(8) + "-" + Blanks(12) + "="},
      {56, 80, 442, text},
      {52, 109, 426, text},
      {53, 109, 466, text},
      {57, 171, 440, text},
      {54, 201, 426, text},
      {55, 201, 466, text},
      {60, 266, 473, small},
      {58, 304, 399, small},
      {59, 304, 497, small},
      {61, 411, 440, text},
      {62, 449, 426, text},
      {63, 449, 466, text},
      {64, 512, 440, text},
      {65, 547, 426, text},
      {66, 547, 466, text},
      {71, 624, 473, small},
      {69, 664, 399, small},
      {70, 664, 497, small},
      {72, 776, 440, text},
      {73, 813, 440, text},
      {74, 840, 426, text},
      {75, 840, 466, text},
      {76, 908, 473, small},
      {77, 948, 399, small},
      {78, 948, 497, small},
      {79, 24, 555, text},
      {80, 315, 541, text},
      {81, 315, 581, text},
      {82, 624, 541, text},
      {83, 624, 581, text},
      {84, 672, 555, text},
      {85, 24, 629, text},
      {86, 648, 661, small},
      {87, 691, 584, small},
      {88, 688, 691, small},
      {89, 24, 757, text},
      {90, 300, 757, text},
      {91, 341, 743, text},
      {92, 341, 785, text},
      {93, 438, 757, text},
      {94, 469, 743, text},
      {95, 469, 785, text},
      {96, 572, 792, small},
      {97, 608, 717, small},
      {98, 608, 819, small},
      {99, 655, 757, text},
      {100, 699, 743, text},
      {101, 699, 780, text},
      {102, 785, 743, text},
      {103, 785, 780, text},
      {104, 842, 743, text},
      {105, 842, 780, text},
      {106, 924, 792, small},
      {107, 956, 717, small},
      {108, 958, 819, small},
      {109, 24, 889, text},
      {110, 369, 875, text},
      {111, 369, 912, text},
      {112, 767, 874, text},
      {113, 767, 912, text},
      {114, 824, 889, text, "маршруту, за"},
      {115, 24, 975, text},
      {116, 929, 937, small},
      {117, 932, 1038, small},
      {118, 24, 1054, text},
      {119, 30, 1122, text, "X"},
      {120, 30, 1158, text},
      {121, 70, 1135, text, "<"},
      {122, 102, 1122, text},
      {123, 102, 1158, text},
      {124, 232, 1155, small,
       "1" + Blanks(7) + "2" + Blanks(5) + "3" + Blanks(5) + "4" + Blanks(6) + "5" + Blanks(5) +
           "6" + Blanks(5) + "7" + Blanks(5) + "8" + Blanks(5) + "9" + Blanks(5) + "10"},
      {125, 452, 1155, small,
       "11" + Blanks(3) + "12" + Blanks(3) + "13" + Blanks(4) + "14" + Blanks(3) + "15" +
           Blanks(4) + "16" + Blanks(3) + "17" + Blanks(3) + "18" + Blanks(4) + "19" + Blanks(3) +
           "20"},
  };
  // Entries in the small font without a caption are the mark labels listed in kMarkLabels.
  AddLabels(c, labels);
  return spec;
}

// One mark label for each of the 32 edits. Button2Click names the same labels next to their edits,
// so a mark added or renumbered there has to be changed here too.
const std::vector<int> kMarkLabels = {6,  7,  10, 11, 15, 16,  36,  37,  43,  44, 49,
                                      50, 58, 59, 60, 69, 70,  71,  77,  78,  76, 86,
                                      87, 88, 97, 98, 96, 107, 108, 106, 116, 117};

// ---- fraction arithmetic as the page does it --------------------------------------------

ExactFraction ExactOf(const WrittenFraction& f) { return ExactFraction(f.N, f.D); }
// Turns a mixed number into one fraction, for example 5 2/7 into 37/7.
ExactFraction ExactOf(int whole, const WrittenFraction& f) {
  return ExactFraction(whole) + ExactOf(f);
}

// An exact value below one, as the page writes it.
WrittenFraction Written(const ExactFraction& f) {
  // The casts need both parts to fit an int. The largest denominator on this page can come from
  // the bracket equation and is at most 9 * 22 * 19 = 3762.
  return {static_cast<int>(f.Numerator()), static_cast<int>(f.Denominator())};
}

// A positive value as whole part and proper fraction in lowest terms; a fraction part of 0
// stands over the common denominator of the two fractions it came from.
Mixed WrittenMixed(const ExactFraction& value, int zeroDenominator) {
  // Works on the magnitude, so a sign would be lost and callers must pass positive values. 37/7
  // becomes 5 and 2/7; an exact 3 with zeroDenominator 12 becomes 3 and 0/12. A caller that passes
  // 0 must rule out whole values first, or the expected denominator would be 0.
  const ExactFraction part = value.ProperPartOfMagnitude();
  const int whole = static_cast<int>(value.WholeOfMagnitude());
  if (part == ExactFraction(0)) return {whole, {0, zeroDenominator}};
  return {whole, Written(part)};
}

int CommonDenominator(const WrittenFraction& a, const WrittenFraction& b) {
  return static_cast<int>(CommonDenominatorOf(a.D, b.D));
}

// a from 5 to 9 over b = a + gap .. a + gap + 4, twice, the two fractions not the same.
void DrawMixedPair(MixedPair& t, int gap) {
  // The denominator is drawn from the numerator just stored, so this order is fixed. A gap of at
  // least 1 keeps the fraction below one: 5 with gap 1 allows the denominators 6 to 10.
  t.First.N = Random(5) + 5;
  t.First.D = Random(5) + t.First.N + gap;
  // Only the same digits are refused, not the same value. 6/8 and 9/12 can come together, and 5
  // 6/8 - 2 9/12 is then exactly 3, which is why WrittenMixed needs a denominator for a zero
  // fraction.
  do {
    t.Second.N = Random(5) + 5;
    t.Second.D = Random(5) + t.Second.N + gap;
  } while (t.Second.N == t.First.N && t.Second.D == t.First.D);
}

// W1 a/b - W2 c/d, always positive here.
Mixed MixedDifferenceOf(const MixedPair& t) {
  // Positive because the callers draw W1 at least 1 above W2 and both fractions are below one, so
  // their difference cannot use up that 1.
  return WrittenMixed(ExactOf(t.W1, t.First) - ExactOf(t.W2, t.Second),
                      CommonDenominator(t.First, t.Second));
}

// A fraction in lowest terms, numerator below the denominator, from the pair's ranges.
WrittenFraction ProperDraw(int pair) {
  struct Ranges {
    int NumeratorSpan, NumeratorFrom, DenominatorSpan, DenominatorFrom;
  };
  // Pair 0 draws numerators 1 to 5 and denominators 4 to 8, pair 1 draws 3 to 8 and 7 to 12, and
  // pair 2 draws both from 9 to 18.
  static const Ranges ranges[] = {{5, 1, 5, 4}, {6, 3, 6, 7}, {10, 9, 10, 9}};
  const Ranges& r = ranges[pair];
  WrittenFraction f;
  // Numerator and denominator are redrawn together until the fraction is proper and cannot be
  // reduced: 12/10 fails the first test, 10/15 the second.
  do {
    f.N = Random(r.NumeratorSpan) + r.NumeratorFrom;
    f.D = Random(r.DenominatorSpan) + r.DenominatorFrom;
  } while (!(f.N < f.D && SubtractiveGcd(f.N, f.D) == 1));
  return f;
}

void MakeCompareLeft(Kr2Numbers& s, int pair) { s.CompareLeft[pair] = ProperDraw(pair); }

void MakeCompareRight(Kr2Numbers& s, int pair) {
  // Reads the left fraction, so MakeCompareLeft must have run for the same pair.
  const WrittenFraction& left = s.CompareLeft[pair];
  WrittenFraction right;
  // Both fractions are in lowest terms, so different digits also mean different values. With a
  // left side from MakeCompareLeft the sign is therefore never \"=\".
  do {
    right = ProperDraw(pair);
  } while (right.N == left.N && right.D == left.D);
  s.CompareRight[pair] = right;
  // Cross products compare the fractions without division: for 3/7 and 5/12 they are 36 and 35, so
  // the sign is \">\".
  const int x = left.N * right.D;
  const int y = right.N * left.D;
  s.CompareSign[pair] = x > y ? ">" : (x < y ? "<" : "=");
}

// a/b - c/d with both denominators 5 .. 9 and a/b the greater.
void MakeDifferenceTask(FractionPair& t) {
  int a = 1, b = 10, c = 9, d = 10;
  // Starts over with new denominators whenever a/b is not the greater, which keeps the result
  // above zero. The starting values are overwritten on the first pass.
  do {
    b = Random(5) + 5;
    do {
      d = Random(5) + 5;
    } while (d == b);
    a = NumeratorDraw(b, 2);
    c = NumeratorDraw(d, 2);
  } while (!(ExactFraction(a, b) > ExactFraction(c, d)));
  t.First = {a, b};
  t.Second = {c, d};
  t.Result = Written(ExactFraction(a, b) - ExactFraction(c, d));
}

}  // namespace

// ---- generators -----------------------------------------------------------------------

void MakeReduceTask(Kr2Numbers& s) {
  const PrimeTable& P = s.Primes;
  // Stores the fraction as shown and as expected. Since i stays below j, the two primes differ and
  // P[i]/P[j] cannot be reduced further; c is the factor to cancel. With c = 3 and the primes 2
  // and 5 the page shows 6/15 and expects 2/5.
  auto keep = [&](int k, int c, int i, int j) {
    s.ReduceShown[k] = {c * P[i], c * P[j]};
    s.Reduced[k] = {P[i], P[j]};
  };
  int c = P[RangeDraw(39, 10)];
  int i = RangeDraw(19, 10);
  int j = 0;
  // j is redrawn until it passes i, so that the numerator is the smaller prime and the fraction
  // stays below one.
  do {
    j = RangeDraw(39, 10);
  } while (j <= i);
  keep(0, c, i, j);

  // All three values are drawn again if the second fraction would show the same digits as the
  // first, so ReduceShown[0] must already be filled.
  do {
    c = P[RangeDraw(59, 10)];
    i = RangeDraw(29, 10);
    do {
      j = RangeDraw(39, 10);
    } while (j <= i);
  } while (c * P[i] == s.ReduceShown[0].N && c * P[j] == s.ReduceShown[0].D);
  keep(1, c, i, j);

  c = P[RangeDraw(49, 50)];
  i = RangeDraw(39, 10);
  do {
    j = RangeDraw(49, 10);
  } while (j <= i);
  keep(2, c, i, j);
}

// The suffixes 1 to 3 stand for the pairs 0 to 2.
void MakeCompareLeft1(Kr2Numbers& s) { MakeCompareLeft(s, 0); }
void MakeCompareRight1(Kr2Numbers& s) { MakeCompareRight(s, 0); }
void MakeCompareLeft2(Kr2Numbers& s) { MakeCompareLeft(s, 1); }
void MakeCompareRight2(Kr2Numbers& s) { MakeCompareRight(s, 1); }
void MakeCompareLeft3(Kr2Numbers& s) { MakeCompareLeft(s, 2); }
void MakeCompareRight3(Kr2Numbers& s) { MakeCompareRight(s, 2); }

void MakeSumTask(Kr2Numbers& s) {
  const int b = Random(5) + 5;
  int d = 0;
  // Equal denominators are refused, so the pupil has to find a common one.
  do {
    d = Random(5) + 5;
  } while (d == b);
  // Both fractions below one half, so the sum stays below one.
  const int a = Random(b / 2 - 1) + 1;
  // Integer division sets the limit: d = 9 gives Random(3) + 1, so 1 to 3, while d = 5 gives
  // Random(1) + 1, so always 1. The argument of Random never falls below 1, as d is at least 5.
  const int c = Random(d / 2 - 1) + 1;
  s.Sum.First = {a, b};
  s.Sum.Second = {c, d};
  // For 1/5 and 2/6 the result is 8/15. The page has no edit for a whole part here, so a sum of
  // one or more could not be entered.
  s.Sum.Result = Written(ExactFraction(a, b) + ExactFraction(c, d));
}

void MakeDifferenceTaskA(Kr2Numbers& s) { MakeDifferenceTask(s.DifferenceA); }
void MakeDifferenceTaskB(Kr2Numbers& s) { MakeDifferenceTask(s.DifferenceB); }

void MakeMixedDifferenceTask(Kr2Numbers& s) {
  MixedPair& t = s.MixedDifference;
  // W1 is 5 to 9 and W2 is 1 to 4. The whole part of the result can still be 0 through borrowing:
  // 5 5/9 - 4 7/8 is 49/72.
  t.W1 = Random(5) + 5;
  t.W2 = Random(4) + 1;
  DrawMixedPair(t, 1);
  t.Result = MixedDifferenceOf(t);
}

void MakeMixedSumTask(Kr2Numbers& s) {
  MixedPair& t = s.MixedSum;
  t.W1 = Random(5) + 5;
  t.W2 = Random(4) + 1;
  DrawMixedPair(t, 1);
  // The fractions can add up to more than one, and WrittenMixed carries it over: 5 6/7 + 1 5/6 is
  // 7 29/42, not 6 71/42.
  t.Result = WrittenMixed(ExactOf(t.W1, t.First) + ExactOf(t.W2, t.Second),
                          CommonDenominator(t.First, t.Second));
}

void MakeWholeMinusMixedTask(Kr2Numbers& s) {
  s.WholeW1 = Random(5) + 5;
  s.WholeW2 = Random(3) + 1;
  // The denominator is 30 to 59 and the numerator 10 to 24, so the fraction is proper and not
  // zero, and the result is never whole. 5 - 1 10/30 gives 3 2/3, reduced from the original
  // denominator.
  const int b = Random(30) + 30;
  const int a = Random(15) + 10;
  s.WholePart = {a, b};
  s.WholeResult = WrittenMixed(ExactFraction(s.WholeW1) - ExactOf(s.WholeW2, s.WholePart), b);
}

void MakeApplesProblem(Kr2Numbers& s) {
  MixedPair& t = s.Apples;
  for (;;) {
    t.W1 = Random(5) + 5;
    t.W2 = Random(4) + 1;
    DrawMixedPair(t, 1);
    // The second day W1 a/b - W2 c/d, then both days together.
    const ExactFraction firstDay = ExactOf(t.W1, t.First);
    // The first day counts twice and the difference is taken off once. For 5 5/6 and 1 5/10 the
    // second day is 4 1/3 and both days are 10 1/6.
    const ExactFraction bothDays = firstDay + (firstDay - ExactOf(t.W2, t.Second));
    // The denominator passed below is 0, so whole sums have to be dropped here. 5 6/8 with 1 5/10
    // is such a case: 11 1/2 - 1 1/2 = 10.
    if (bothDays.IsWhole()) continue;  // a whole number of centners: drawn anew
    t.Result = WrittenMixed(bothDays, 0);
    return;
  }
}

void MakeSubtractionEquation(Kr2Numbers& s) {
  MixedPair& t = s.Equation;
  // W1 is 10 to 19 and W2 is 5 to 8, so X = W1 a/b - W2 c/d stays above 1.
  t.W1 = Random(10) + 10;
  t.W2 = Random(4) + 5;
  DrawMixedPair(t, 2);
  t.Result = MixedDifferenceOf(t);
}

void MakeBracketEquation(Kr2Numbers& s) {
  for (;;) {
    const int p = Random(3) + 2;
    const int q = Random(10) + 10;
    const int r = Random(3) + 2;
    const int sd = Random(5) + 5;
    const int t = Random(10) + 10;
    const int u = Random(3) + t + 1;
    // X = r/s + t/u - p/q.
    const ExactFraction x = ExactFraction(r, sd) + ExactFraction(t, u) - ExactFraction(p, q);
    // With these ranges X lies between about 0.59 and 1.65: at least 2/9 + 10/13 - 4/10 and at
    // most 4/5 + 19/20 - 2/19. So it is positive, and 1 is the only whole value that must be kept
    // from WrittenMixed with its denominator of 0.
    if (x == ExactFraction(1)) continue;  // X exactly 1: drawn anew
    s.BracketP = {p, q};
    s.BracketR = {r, sd};
    s.BracketT = {t, u};
    s.BracketX = WrittenMixed(x, 0);
    return;
  }
}

void MakeTouristProblem(Kr2Numbers& s) {
  const int a = Random(3) + 2;
  const int b = Random(10) + 15;
  int c = 0, d = 0;
  // Redraws when the second day would show the same fraction as the first, which can only happen
  // with a numerator of 4.
  do {
    c = Random(4) + 4;
    d = Random(5) + 22;
  } while (c == a && d == b);
  s.Tourist.First = {a, b};
  s.Tourist.Second = {c, d};
  // The first two days make at most 4/15 + 7/22, about 0.59, so a positive part is left for the
  // third. 2/20 and 4/25 leave 37/50.
  s.Tourist.Result = Written(ExactFraction(1) - ExactFraction(a, b) - ExactFraction(c, d));
}

void MakeInequalityTask(Kr2Numbers& s) {
  const int n = Random(6) + 4;
  const int p = s.Primes[RangeDraw(29, 30)];
  const int D = n * p;
  const int h = D / 2;
  // m runs from h + 1 to 2h - 2, so m/D is above one half and below one. That puts m/p between n/2
  // and n, and the number of solutions between 2 and 8, well within the 20 boxes.
  const int m = Random(h - 2) + h + 1;
  // X/n < m/D means X < m/p; a whole m/p is itself no solution.
  const double quotient = static_cast<double>(m) / p;
  // With n = 5 and p = 7, D is 35; m = 24 gives 3.43 and so K = 3. m = 28 gives exactly 4, and
  // since 4 is not below 4, K is again 3. Numbers this small divide exactly in double whenever the
  // quotient is whole, so the comparison below is reliable.
  int K = static_cast<int>(Trunc(quotient));
  if (quotient == static_cast<double>(Trunc(quotient))) K = K - 1;
  s.InequalityN = n;
  s.InequalityPrime = p;
  s.InequalityD = D;
  s.InequalityM = m;
  s.Solutions = K;
}

// Returns the position of the sign in the list of each combo box. Any text other than the first
// two signs counts as \"=\".
int SignIndex(const std::string& sign) {
  if (sign == ">") return 0;
  if (sign == "<") return 1;
  return 2;
}

// ---- the window -----------------------------------------------------------------------

TForm4::TForm4()
    : TForm(Kr2Layout()),
      Frame({.Title = "Контрольна робота № 2",
             .ResultLabel = 5,
             .DumpButton = 3,
             .Result = ResultText::SpacedPercent,
             .Lock = CheckButtonLock::Disable,
             .PercentReplacesCount = true,
             .Tail = " c К.р.№2 Ваpіант № + "}) {
  // The handlers capture this, so the form must stay at the same address as long as its buttons
  // can be pressed.
  Button(1).OnClick = [this] { Button1Click(); };
  Button(2).OnClick = [this] { Button2Click(); };
  Button(3).OnClick = [this] { Button3Click(); };
  Ticks.Bind(*this);
}

void TForm4::FormCreate() {
  Frame.Open(*this, kMarkLabels);
  Ticks.Reset();

  // All tasks draw from one random stream, so moving a call changes the later numbers for a given
  // seed. Each left fraction has to come before its right one.
  MakeReduceTask(Numbers);
  MakeCompareLeft1(Numbers);
  MakeCompareRight1(Numbers);
  MakeCompareLeft2(Numbers);
  MakeCompareRight2(Numbers);
  MakeCompareLeft3(Numbers);
  MakeCompareRight3(Numbers);
  MakeSumTask(Numbers);
  MakeDifferenceTaskA(Numbers);
  MakeDifferenceTaskB(Numbers);
  MakeMixedDifferenceTask(Numbers);
  MakeMixedSumTask(Numbers);
  MakeWholeMinusMixedTask(Numbers);
  MakeApplesProblem(Numbers);
  MakeSubtractionEquation(Numbers);
  MakeBracketEquation(Numbers);
  MakeTouristProblem(Numbers);
  MakeInequalityTask(Numbers);
  // Captions are taken from Numbers, so this has to wait until the last task is drawn.
  WritePage();
  LoadBars();
}

void TForm4::WritePage() {
  const Kr2Numbers& s = Numbers;
  // Puts a fraction on two labels, given the upper one first. The bar between them is a separate
  // image.
  auto fraction = [this](int upper, int lower, const WrittenFraction& f) {
    Label(upper).SetCaption(IntToStr(f.N));
    Label(lower).SetCaption(IntToStr(f.D));
  };
  auto number = [this](int label, int value) { Label(label).SetCaption(IntToStr(value)); };

  fraction(3, 4, s.ReduceShown[0]);
  fraction(8, 9, s.ReduceShown[1]);
  fraction(12, 13, s.ReduceShown[2]);

  fraction(18, 19, s.CompareLeft[0]);
  fraction(20, 21, s.CompareRight[0]);
  fraction(22, 23, s.CompareLeft[1]);
  fraction(24, 25, s.CompareRight[1]);
  fraction(26, 27, s.CompareLeft[2]);
  fraction(28, 29, s.CompareRight[2]);

  fraction(32, 33, s.Sum.First);
  fraction(34, 35, s.Sum.Second);
  fraction(38, 39, s.DifferenceA.First);
  fraction(40, 41, s.DifferenceA.Second);
  fraction(45, 46, s.DifferenceB.First);
  fraction(47, 48, s.DifferenceB.Second);

  // Label numbers do not follow reading order here: the whole part is label 56, while its fraction
  // is 52 over 53.
  number(56, s.MixedDifference.W1);
  fraction(52, 53, s.MixedDifference.First);
  number(57, s.MixedDifference.W2);
  fraction(54, 55, s.MixedDifference.Second);

  number(61, s.MixedSum.W1);
  fraction(62, 63, s.MixedSum.First);
  number(64, s.MixedSum.W2);
  fraction(65, 66, s.MixedSum.Second);

  number(72, s.WholeW1);
  number(73, s.WholeW2);
  fraction(74, 75, s.WholePart);

  // The ten blanks leave room for the fraction in labels 80 and 81. The fraction of the second
  // amount stands after the caption, in labels 82 and 83.
  Label(79).SetCaption("4. Першого дня продали " + IntToStr(s.Apples.W1) + Blanks(10) +
                       "ц яблук, а другого - на " + IntToStr(s.Apples.W2));
  fraction(80, 81, s.Apples.First);
  fraction(82, 83, s.Apples.Second);
  Label(84).SetCaption("ц менше, ніж першого. Скільки");
  Label(85).SetCaption("центнерів яблук продали за два дні разом?" + Blanks(5) + "Відповідь:");

  // The apostrophe of "Розв`яжіть" is a grave accent; the X of both equations is Latin.
  Label(89).SetCaption("5. Розв`яжіть рівняння: 1)" + Blanks(17) + "-X=" + Blanks(14) + "; X=");
  number(90, s.Equation.W1);
  fraction(91, 92, s.Equation.First);
  number(93, s.Equation.W2);
  fraction(94, 95, s.Equation.Second);
  Label(99).SetCaption("2)" + Blanks(2) + "(" + Blanks(6) + "+X)-" + Blanks(7) + "=" + Blanks(7) +
                       "; X=");
  fraction(100, 101, s.BracketP);
  fraction(102, 103, s.BracketR);
  fraction(104, 105, s.BracketT);

  Label(109).SetCaption("6. Першого дня турист пройшов" + Blanks(9) +
                        "наміченого маршруту, за другий -");
  fraction(110, 111, s.Tourist.First);
  fraction(112, 113, s.Tourist.Second);
  Label(115).SetCaption("третій - решту. Яку частину маршруту пройшов турист за третій день?" +
                        Blanks(4) + "Відповідь:");

  // This Х is Cyrillic; the X over the bar below is Latin.
  Label(118).SetCaption("7. Знайдіть усі натуральні значення Х, при яких є правильною нерівність:");
  // Together with the fixed \"X\" and \"<\" this reads X/n < m/D: n goes under the X, m over D on
  // the right.
  number(120, s.InequalityN);
  number(122, s.InequalityM);
  number(123, s.InequalityD);
}

// Every bar, in image order, once the whole page is written.
void TForm4::LoadBars() { LoadPictures(*this, kImages); }

void TForm4::Button1Click() { Close(); }

void TForm4::Button3Click() {
  LayoutDump(*this, 3,
             DumpOrder{.LeftOut = {{ControlKind::ComboBox, 1},
                                   {ControlKind::ComboBox, 2},
                                   {ControlKind::ComboBox, 3}},
                       .WritesItsOwnButton = true});
}

void TForm4::Button2Click() {
  const Kr2Numbers& s = Numbers;
  // Takes the edit of the numerator and finds the denominator in the next one. The marks are
  // passed separately.
  auto fractionAnswer = [this](int upperEdit, int upperMark, int lowerMark,
                               const WrittenFraction& f) {
    Frame.JudgeEdits({{&Edit(upperEdit), &Label(upperMark), IntToStr(f.N)},
                      {&Edit(upperEdit + 1), &Label(lowerMark), IntToStr(f.D)}});
  };
  // Every part is written out, a whole part of 0 and a numerator of 0 too.
  auto mixedAnswer = [this](int wholeEdit, int wholeMark, int upperMark, int lowerMark,
                            const Mixed& m) {
    // Expects three edits in a row: whole part, numerator, denominator. For 49/72 the expected
    // whole part is \"0\", and for an exact 3 the numerator is \"0\" over the stored denominator.
    Frame.JudgeEdits({{&Edit(wholeEdit), &Label(wholeMark), IntToStr(m.W)},
                      {&Edit(wholeEdit + 1), &Label(upperMark), IntToStr(m.F.N)},
                      {&Edit(wholeEdit + 2), &Label(lowerMark), IntToStr(m.F.D)}});
  };

  fractionAnswer(1, 6, 7, s.Reduced[0]);
  fractionAnswer(3, 10, 11, s.Reduced[1]);
  fractionAnswer(5, 15, 16, s.Reduced[2]);

  // The lists count from 1 and the pairs from 0.
  for (int pair = 0; pair < 3; ++pair)
    Frame.JudgeList(ComboBox(pair + 1), SignIndex(s.CompareSign[pair]));

  fractionAnswer(7, 36, 37, s.Sum.Result);
  fractionAnswer(9, 43, 44, s.DifferenceA.Result);
  fractionAnswer(11, 49, 50, s.DifferenceB.Result);
  // The marks are given in the order whole, upper, lower, which is not always rising: here the
  // whole part has label 60 and the fraction 58 and 59, while the task with edits 19 to 21 uses
  // 76, 77 and 78.
  mixedAnswer(13, 60, 58, 59, s.MixedDifference.Result);
  mixedAnswer(16, 71, 69, 70, s.MixedSum.Result);
  mixedAnswer(19, 76, 77, 78, s.WholeResult);
  mixedAnswer(22, 86, 87, 88, s.Apples.Result);
  mixedAnswer(25, 96, 97, 98, s.Equation.Result);
  mixedAnswer(28, 106, 107, 108, s.BracketX);
  fractionAnswer(31, 116, 117, s.Tourist.Result);

  // The solutions are the numbers 1 to K, so K = 3 wants ticks in boxes 1 to 3 and none in the
  // other 17.
  for (int box = 1; box <= 20; ++box)
    Frame.JudgeTick(CheckBox(box), Ticks, box, box <= s.Solutions);

  // 35, not the 36 items judged: a fully wrong page scores 102.
  Frame.Finish(
      *this, 35,
      {{ControlKind::Edit, 1, 32}, {ControlKind::CheckBox, 1, 20}, {ControlKind::ComboBox, 1, 3}});
}
