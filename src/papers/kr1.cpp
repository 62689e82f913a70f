/*
 * Lays out a one-page test on divisibility, draws its seven tasks and judges the answers in a
 * single pass. FormCreate resets the counters, runs the generators into Numbers and lets WritePage
 * turn them into captions; Button2Click later compares the controls with the same Numbers. Some
 * generators read what an earlier one stored: the second number set needs the divisor drawn with
 * the first, and the second star divisor must differ from the first. Control numbers tie layout,
 * captions and judging together, so a renumbered control has to be changed in all three.
 */
#include "papers/kr1.h"

#include <algorithm>

#include "common/layout_dump.h"
#include "common/marks.h"
#include "common/page_places.h"
#include "platform/rtl.h"

namespace {

// ---- the page ---------------------------------------------------------------------------

FormSpec Kr1Layout() {
  const FontSpec text = Times(24);
  const FontSpec small = DefaultFont();
  const FontSpec button = Times(27);
  FormSpec spec{.Number = 3, .PageWidth = 1017, .PageHeight = 705, .Controls = {}};
  auto& c = spec.Controls;

  c.push_back(ButtonAt(1, 848, 648, 169, 57, button, "Button1"));
  c.push_back(ButtonAt(2, 848, 24, 169, 57, button, "Button2"));
  c.push_back(ButtonAt(3, 810, 16, 25, 25, small, "Button3"));

  // Check boxes are just wide enough for the box, so their captions never show.
  const int setColumns[] = {187, 245, 300, 356, 412, 464};
  auto box = [&](int number, int left, int top, int width) {
    c.push_back(CheckBoxAt(number, left, top, width, 17, small, "CheckBox" + IntToStr(number)));
  };
  for (int k = 0; k < 6; ++k) box(1 + k, setColumns[k], 110, 15);
  for (int k = 0; k < 6; ++k) box(7 + k, setColumns[k], 179, 15);
  const int digitColumns[] = {87, 112, 137, 161, 186, 211, 236, 261, 286, 311};
  // Box 13 + d stands for digit d of the first star task and box 23 + d for the same digit of the
  // second; Button2Click relies on this numbering.
  for (int k = 0; k < 10; ++k) box(13 + k, digitColumns[k], 502, 15);
  for (int k = 0; k < 10; ++k) {
    // Box 31 starts 2 pixels further right and is 2 narrower, so its right edge stays at 286 + 15
    // = 288 + 13 = 301.
    if (23 + k == 31)
      box(31, 288, 544, 13);
    else
      box(23 + k, digitColumns[k], 544, 15);
  }

  // The order of the items matters: index 0 is the yes answer and index 1 the no answer when
  // Button2Click judges the list.
  c.push_back(ComboBoxAt(1, 656, 400, 78, text, {"так", "ні"}));

  const int factorColumns[] = {528, 592, 648, 704, 752, 808, 856, 904, 952};
  // Nine boxes for at most eight factors, so the number of boxes does not tell how many factors
  // there are.
  for (int k = 0; k < 9; ++k) c.push_back(EditAt(1 + k, factorColumns[k], 211, 32, 35, text));
  c.push_back(EditAt(10, 648, 267, 32, 35, text));
  c.push_back(EditAt(11, 856, 267, 32, 35, text));
  c.push_back(EditAt(12, 557, 334, 47, 35, text));
  c.push_back(EditAt(13, 740, 334, 54, 35, text));
  c.push_back(EditAt(14, 940, 334, 69, 35, text));
  c.push_back(EditAt(15, 764, 636, 69, 35, text));

  // A label without a caption gets a placeholder here; its real text is set at run time.
  auto label = [&](int number, int left, int top, const FontSpec& font, std::string caption = "") {
    c.push_back(caption.empty() ? PlaceholderLabelAt(number, left, top, font)
                                : LabelAt(number, left, top, font, caption));
  };
  label(1, 320, 3, Times(48));
  label(48, 40, 24, text);
  label(2, 0, 83, text, "1. 1)Які з чисел:");
  label(9, 0, 147, text, "   2)Які з чисел:");
  const int numberColumns[] = {176, 232, 287, 344, 397, 454};
  for (int k = 0; k < 6; ++k) {
    label(3 + k, numberColumns[k], 83, text);
    label(10 + k, numberColumns[k], 147, text);
  }
  label(16, 0, 211, text);
  const int markColumns[] = {532, 596, 652, 708, 756, 812, 860, 908, 956};
  // Label 39 + k stands under factor box 1 + k, and ShowFactorList fills these labels with the
  // factors.
  for (int k = 0; k < 9; ++k) label(39 + k, markColumns[k], 248, small);
  label(17, 0, 275, text);
  label(19, 660, 307, small);
  label(18, 704, 275, text);
  label(20, 860, 307, small);
  label(21, 0, 339, text);
  label(22, 572, 371, small);
  label(23, 608, 339, text);
  label(24, 753, 371, small);
  label(25, 804, 339, text);
  label(26, 960, 371, small);
  label(27, 0, 400, text);
  label(28, 680, 436, small);
  label(29, 0, 453, text);
  label(30, 0, 496, text);
  label(31, 91, 517, small);
  label(32, 376, 496, text);
  label(34, 0, 540, text);
  label(33, 91, 559, small);
  label(35, 376, 540, text);
  label(36, 0, 596, text);
  label(37, 0, 636, text);
  label(38, 781, 669, small);
  return spec;
}

// The mark labels and the result label hold placeholder captions in the layout.
const std::vector<int> kMarkLabels = {19, 20, 22, 24, 26, 28, 38, 39,
                                      40, 41, 42, 43, 44, 45, 46, 47};

// The digits 0 to 9 spaced to stand under the digit boxes.
const char* const kDigitRow = "0      1      2      3       4      5      6       7      8      9";

// Looks through slots 1 to count only. Slot 0 is unused, and the slots after count are not filled
// yet.
bool Contains(const std::array<int, 7>& set, int count, int value) {
  return std::find(set.begin() + 1, set.begin() + 1 + count, value) != set.begin() + 1 + count;
}

// Six distinct numbers from 20 to 999; one drawn place surely holds a multiple.
void DrawDivisibilitySet(int divisor, std::array<int, 7>& set) {
  const int place = RangeDraw(59, 10);
  for (int k = 1; k <= 6; ++k) {
    int x = 0;
    do {
      // A repeated number is drawn again together with the test for the chosen place, so that
      // place still ends up with a multiple.
      x = Random(980) + 20;
      // The substitute runs from 10 to 99 times the divisor, which for divisors 2 to 7 gives 20 to
      // 693 and so stays within the set's range. Other places may hold multiples by chance.
      if (k == place && !DivisibleTest(x, divisor)) x = divisor * (Random(90) + 10);
    } while (k >= 2 && Contains(set, k - 1, x));
    set[k] = x;
  }
}

// 2, 3, 5 or 9; 9 comes from 9 outcomes of 39, the others from 10.
int DrawStarDivisor() {
  // The draw gives 1 to 4, so the leading 0 is never picked.
  static const int divisors[] = {0, 2, 3, 5, 9};
  return divisors[RangeDraw(39, 10)];
}

}  // namespace

// ---- generators -----------------------------------------------------------------------

void MakeDivisibilitySet1(Kr1Numbers& s) {
  // The divisors are 2, 3, 5 or 7, the first four primes of the table. The second is drawn here,
  // before any set, and is redrawn until it differs from the first.
  s.Divisor1 = s.Primes[RangeDraw(39, 10)];
  do {
    s.Divisor2 = s.Primes[RangeDraw(39, 10)];
  } while (s.Divisor2 == s.Divisor1);
  DrawDivisibilitySet(s.Divisor1, s.Set1);
}

void MakeDivisibilitySet2(Kr1Numbers& s) { DrawDivisibilitySet(s.Divisor2, s.Set2); }

// Draws 7 or 8 primes from 2 to 11, repeats allowed, and multiplies them up. Occurrences is only
// added to, so it must be zero on entry. Even eight elevens, 214358881, fit in an int. With seven
// factors, slot 8 of Factors is not written.
void MakeFactorizationTask(Kr1Numbers& s) {
  s.FactorCount = RangeDraw(19, 70);
  s.Product = 1;
  for (int i = 1; i <= s.FactorCount; ++i) {
    const int j = RangeDraw(49, 10);
    ++s.Occurrences[j];
    s.Factors[i] = s.Primes[j];
    s.Product *= s.Primes[j];
  }
}

// Both numbers of a pair are the divisor times two primes, and the four primes are distinct. The
// cofactors are therefore coprime and the greatest common divisor is exactly the drawn one: 6 * 2
// * 3 = 36 and 6 * 5 * 7 = 210 share 6, even though 6 itself contains 2 and 3.
void MakeGcdTasks(Kr1Numbers& s) {
  PrimeUsed used(10);
  auto pair = [&](int divisor, int R, int& a, int& b) {
    // The flags are cleared for each pair: primes must differ within a pair but may come back in
    // the next.
    used.Clear();
    const int q1 = s.Primes[DistinctDraw(used, R, 10, true)];
    const int q2 = s.Primes[DistinctDraw(used, R, 10, true)];
    const int q3 = s.Primes[DistinctDraw(used, R, 10, true)];
    const int q4 = s.Primes[DistinctDraw(used, R, 10, true)];
    a = divisor * q1 * q2;
    b = divisor * q3 * q4;
  };
  s.Gcd1 = RangeDraw(59, 40);
  pair(s.Gcd1, 59, s.GcdA1, s.GcdB1);
  s.Gcd2 = RangeDraw(79, 130);
  pair(s.Gcd2, 79, s.GcdA2, s.GcdB2);
}

void MakeLcmTasks(Kr1Numbers& s) {
  PrimeUsed used(10);
  // Row 0 is empty because k counts from 1. The bases run from 4 to 9, from 10 to 15 and from 10
  // to 20.
  const int bases[4][2] = {{}, {59, 40}, {59, 100}, {109, 100}};
  const int primeRanges[] = {0, 39, 49, 69};
  for (int k = 1; k <= 3; ++k) {
    const int base = RangeDraw(bases[k][0], bases[k][1]);
    used.Clear();
    const int q1 = s.Primes[DistinctDraw(used, primeRanges[k], 10, true)];
    const int q2 = s.Primes[DistinctDraw(used, primeRanges[k], 10, true)];
    s.LcmFirst[k] = base * q1;
    s.LcmSecond[k] = base * q2;
    // Two different primes over one base make this the least common multiple: base 4 with 2 and 3
    // gives 8 and 12, and 4 * 2 * 3 = 24.
    s.Lcm[k] = base * q1 * q2;
  }
}

// Builds the pair from distinct primes, so the numbers are coprime unless one prime is put into
// both on purpose. In the second branch q[1] goes into each product, and as the other five primes
// all differ it is the greatest common divisor. Both branches set SharedPrime, which the check
// uses for the yes or no answer as well as for the text it shows.
void MakeCoprimeTask(Kr1Numbers& s) {
  PrimeUsed used(10);
  int q[8] = {};
  if (ChanceDraw()) {
    q[1] = s.Primes[DistinctDraw(used, 69, 10, true)];
    for (int k = 2; k <= 7; ++k) q[k] = s.Primes[DistinctDraw(used, 99, 10, true)];
    s.CoprimeX = q[1] * q[2] * q[3];
    s.CoprimeY = q[4] * q[5] * q[6] * q[7];
    s.SharedPrime = 1;
  } else {
    q[1] = s.Primes[DistinctDraw(used, 39, 20, true)];
    // The others are never 2 or 5, so neither number gives itself away by its last digit.
    for (int k = 2; k <= 6; ++k) {
      int index = 0;
      do {
        // Indexes 2 to 10 without 3 leave eight primes. At most one of them is taken by q[1], so
        // the five draws cannot run out of unused ones.
        index = RangeDraw(89, 20);
      } while (used[index] == 1 || index == 3);
      used[index] = 1;
      q[k] = s.Primes[index];
    }
    s.CoprimeX = q[1] * q[2] * q[3];
    s.CoprimeY = q[4] * q[5] * q[6] * q[1];
    s.SharedPrime = q[1];
  }
}

void MakeStarDigitTask1(Kr1Numbers& s) {
  s.StarNumber = RangeDraw(8990, 1000);
  s.StarDivisor1 = DrawStarDivisor();
  // The sum leaves out the star's digit, which StarDigitKey adds for each candidate. For 475* it
  // is 16, so 2 completes a multiple of 9, while 2, 5 and 8 complete a multiple of 3.
  s.DigitSum = s.StarNumber / 100 + s.StarNumber / 10 % 10 + s.StarNumber % 10;
}

// Needs StarDivisor1 to be drawn already, and repeats until the two divisors differ.
void MakeStarDigitTask2(Kr1Numbers& s) {
  do {
    s.StarDivisor2 = DrawStarDivisor();
  } while (s.StarDivisor2 == s.StarDivisor1);
}

bool StarDigitKey(int digitSum, int divisor, int digit) {
  switch (divisor) {
    case 2:
      return digit % 2 == 0;
    case 5:
      return digit == 0 || digit == 5;
    default:
      return DivisibleTest(digitSum + digit, divisor);  // 3 and 9: the digit sum
  }
}

// Later tests override earlier ones, so their order matters: 12 first gets the form for a last
// digit of 2, then the test for 11 to 19 replaces it. 21 keeps the form for a last digit of 1.
std::string DrawerWordAfter(int count) {
  std::string word = " шухлядок";
  const int last = count % 10;
  if (last == 2 || last == 3 || last == 4) word = " шухлядки";
  if (last == 1) word = " шухлядку";
  if (count > 10 && count < 20) word = " шухлядок";
  if (last == 0) word = " шухлядок";
  return word;
}

// The answer is a multiple of both drawer counts, and the bounds lie 32 to 36 away from it. NutsB
// is a prime from 11 to 19 and NutsA has no prime factor above 7, so common multiples are at least
// 4 * 11 = 44 apart and no other one fits between the bounds. With 4 and 11 drawers and NutsE = 3
// the answer is 132; its neighbours 88 and 176 fall outside even the widest bounds, 96 and 168.
void MakeNutsProblem(Kr1Numbers& s) {
  s.NutsC = s.Primes[RangeDraw(39, 10)];
  s.NutsD = s.Primes[RangeDraw(39, 10)];
  s.NutsE = s.Primes[RangeDraw(39, 10)];
  s.NutsB = s.Primes[RangeDraw(39, 50)];
  s.NutsA = s.NutsC * s.NutsD;
  s.Nuts = s.NutsA * s.NutsE * s.NutsB;
  s.High = s.Nuts + Random(5) + 32;
  s.Low = s.Nuts - Random(5) - 32;
  s.DrawerWord = DrawerWordAfter(s.NutsA);
}

// The use is counted before it is compared, so with two threes in the product the first two
// entries of 3 pass and the third fails with 3 > 2. The index j matches Occurrences because both
// follow the prime table.
bool CountEnteredFactor(Kr1Numbers& s, int value) {
  const auto first = s.Factors.begin() + 1;
  if (std::find(first, first + s.FactorCount, value) == first + s.FactorCount) return false;
  for (int j = 1; j <= 5; ++j) {
    if (s.Primes[j] == value) {
      ++s.Uses[j];
      return s.Uses[j] <= s.Occurrences[j];
    }
  }
  return false;
}

// Text that does not convert stops at the first test and uses up no factor.
bool FactorBoxRight(Kr1Numbers& s, const std::string& text) {
  int value = 0;
  return TryStrToInt(text, value) && CountEnteredFactor(s, value);
}

// ---- the window -----------------------------------------------------------------------

TForm3::TForm3()
    : TForm(Kr1Layout()),
      Frame({.Title = "Контрольна робота № 1",
             .ResultLabel = 48,
             .DumpButton = 3,
             .Result = ResultText::Percent,
             .Lock = CheckButtonLock::Disable,
             .PercentReplacesCount = false,
             .Tail = " c К.р.№1 Ваpіант № + "}) {
  Button(1).OnClick = [this] { Button1Click(); };
  Button(2).OnClick = [this] { Button2Click(); };
  Button(3).OnClick = [this] { Button3Click(); };
  Ticks.Bind(*this);
}

// The counters are reset before the generators run, because MakeFactorizationTask adds to
// Occurrences. The generators share one random source, so changing their order changes the page
// that a given seed produces. WritePage comes last, as it reads the results of all of them.
void TForm3::FormCreate() {
  Frame.Open(*this, kMarkLabels);
  Numbers.Occurrences.fill(0);
  Numbers.Uses.fill(0);
  Ticks.Reset();

  MakeDivisibilitySet1(Numbers);
  MakeDivisibilitySet2(Numbers);
  MakeFactorizationTask(Numbers);
  MakeGcdTasks(Numbers);
  MakeLcmTasks(Numbers);
  MakeCoprimeTask(Numbers);
  MakeStarDigitTask1(Numbers);
  MakeStarDigitTask2(Numbers);
  MakeNutsProblem(Numbers);
  WritePage();
}

void TForm3::WritePage() {
  const Kr1Numbers& s = Numbers;
  // The first five numbers of a set end in a comma; the sixth shares its label with the rest of
  // the question.
  for (int k = 1; k <= 5; ++k) {
    Label(2 + k).SetCaption(IntToStr(s.Set1[k]) + ", ");
    Label(9 + k).SetCaption(IntToStr(s.Set2[k]) + ", ");
  }
  auto last = [](int number, int divisor) {
    return IntToStr(number) + "   діляться націло на " + IntToStr(divisor) + " ?";
  };
  Label(8).SetCaption(last(s.Set1[6], s.Divisor1));
  Label(15).SetCaption(last(s.Set2[6], s.Divisor2));

  Label(16).SetCaption("2. Розкладіть число " + IntToStr(s.Product) + " на прості множники");

  // The "i" between the numbers of tasks 3 to 5 is a Latin letter.
  Label(17).SetCaption("3. Знайдіть найбільший спільний дільник чисел: 1) " + IntToStr(s.GcdA1) +
                       " i " + IntToStr(s.GcdB1));
  Label(18).SetCaption("2) " + IntToStr(s.GcdA2) + " i " + IntToStr(s.GcdB2));

  auto pair = [&](int k) { return IntToStr(s.LcmFirst[k]) + " i " + IntToStr(s.LcmSecond[k]); };
  Label(21).SetCaption("4. Знайдіть найменше спільне кратне чисел: 1) " + pair(1));
  Label(23).SetCaption("2) " + pair(2));
  Label(25).SetCaption("3) " + pair(3));

  Label(27).SetCaption("5. Установіть, чи є числа " + IntToStr(s.CoprimeX) + " i " +
                       IntToStr(s.CoprimeY) + " взаємно простими");

  // "oтримане" begins with a Latin o.
  Label(29).SetCaption("6. Замість зірочки в числі " + IntToStr(s.StarNumber) +
                       "* поставте таку цифру, щоб oтримане " + "число було кратне:");
  Label(30).SetCaption("1) " + IntToStr(s.StarDivisor1));
  Label(34).SetCaption("2) " + IntToStr(s.StarDivisor2));
  Label(31).SetCaption(kDigitRow);
  Label(33).SetCaption(kDigitRow);
  Label(32).SetCaption("Розгляньте всі можливі варіанти.");
  Label(35).SetCaption("Розгляньте всі можливі варіанти.");

  Label(36).SetCaption("7. Тарасик розклав зібрані горіхи порівну у " + IntToStr(s.NutsA) +
                       s.DrawerWord + ", а потім " + "преклав їх у " + IntToStr(s.NutsB) +
                       " шухлядок. ");
  Label(37).SetCaption("Скільки горіхів зібрав Тарасик, якщо їх було більше " + IntToStr(s.Low) +
                       " і менше " + IntToStr(s.High) + "?");
}

void TForm3::Button1Click() { Close(); }

void TForm3::Button3Click() {
  LayoutDump(*this, 3, DumpOrder{.LeftOut = {{ControlKind::ComboBox, 1}}});
}

// Shows the factors in the order they were drawn. The eighth label is written only when there is
// an eighth factor, since the slot holds none otherwise. Calling this again for another wrong box
// rewrites the same texts.
void TForm3::ShowFactorList() {
  for (int i = 1; i <= 7; ++i) Label(38 + i).SetCaption(IntToStr(Numbers.Factors[i]));
  if (Numbers.FactorCount == 8) Label(46).SetCaption(IntToStr(Numbers.Factors[8]));
}

// Boxes are judged from left to right and each accepted factor is used up, so when a prime is
// typed too often the later boxes turn red, not the earlier ones.
void TForm3::JudgeFactorBoxes() {
  for (int box = 1; box <= Numbers.FactorCount; ++box) {
    if (!FactorBoxRight(Numbers, Edit(box).Text())) {
      Frame.CountError();
      RedMark(Edit(box));
      ShowFactorList();
    }
  }
  // Anything in a box beyond the product's factors is one error more; the last box never
  // brings the list.
  if (!Edit(9).Text().empty()) {
    Frame.CountError();
    RedMark(Edit(9));
  }
  // With eight factors box 8 has been judged in the loop above; it is surplus only when there are
  // seven.
  if (Numbers.FactorCount == 7 && !Edit(8).Text().empty()) {
    Frame.CountError();
    RedMark(Edit(8));
    ShowFactorList();
  }
}

// The button is locked first because judging fills Uses, which is cleared only in FormCreate: on a
// second pass right factors would be rejected as already used. With seven factors the percentage
// is taken from 7 + 39 = 46 items.
void TForm3::Button2Click() {
  const Kr1Numbers& s = Numbers;
  Frame.LockCheckButton(*this);

  for (int k = 1; k <= 6; ++k)
    Frame.JudgeTick(CheckBox(k), Ticks, k, DivisibleTest(s.Set1[k], s.Divisor1));
  for (int k = 1; k <= 6; ++k)
    Frame.JudgeTick(CheckBox(6 + k), Ticks, 6 + k, DivisibleTest(s.Set2[k], s.Divisor2));

  JudgeFactorBoxes();

  // Each box has a call of its own, in step with the divisor below, where it counts as one item.
  Frame.JudgeEdits({{&Edit(10), &Label(19), IntToStr(s.Gcd1)}});
  Frame.JudgeEdits({{&Edit(11), &Label(20), IntToStr(s.Gcd2)}});
  Frame.JudgeEdits({{&Edit(12), &Label(22), IntToStr(s.Lcm[1])}});
  Frame.JudgeEdits({{&Edit(13), &Label(24), IntToStr(s.Lcm[2])}});
  Frame.JudgeEdits({{&Edit(14), &Label(26), IntToStr(s.Lcm[3])}});

  // A shared prime of 1 means the numbers are coprime, so item 0 is expected; any other value
  // expects item 1.
  Frame.JudgeList(ComboBox(1), s.SharedPrime == 1 ? 0 : 1, &Label(28), IntToStr(s.SharedPrime));

  for (int digit = 0; digit <= 9; ++digit)
    Frame.JudgeTick(CheckBox(13 + digit), Ticks, 13 + digit,
                    StarDigitKey(s.DigitSum, s.StarDivisor1, digit));
  for (int digit = 0; digit <= 9; ++digit)
    Frame.JudgeTick(CheckBox(23 + digit), Ticks, 23 + digit,
                    StarDigitKey(s.DigitSum, s.StarDivisor2, digit));

  Frame.JudgeEdits({{&Edit(15), &Label(38), IntToStr(s.Nuts)}});

  // The divisor counts the 12 boxes of task 1, one per factor, the six answers of tasks 3
  // to 5, the 20 digit boxes and task 7; surplus factor boxes come on top of it.
  Frame.Finish(
      *this, s.FactorCount + 39,
      {{ControlKind::CheckBox, 1, 32}, {ControlKind::Edit, 1, 15}, {ControlKind::ComboBox, 1, 1}});
}
