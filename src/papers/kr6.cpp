/*
 * Draws, shows and judges a page of seven tasks that counts as ten judged items. The generators
 * store the numbers and the expected answers in one Kr6Numbers record, mostly as scaled integers
 * so that products and roundings are exact. FormCreate opens the frame, fills the record, then
 * calls WritePage and LoadPictures, and Button2Click later compares the edits with the record.
 * Controls are addressed by number throughout, so the layout, the captions and the check have to
 * agree on those numbers.
 */
#include "papers/kr6.h"

#include <algorithm>
#include <vector>

#include "common/exact_fraction.h"
#include "common/layout_dump.h"
#include "common/page_places.h"
#include "platform/rtl.h"

namespace {

std::string Blanks(int count) { return std::string(count, ' '); }

// ---- the page ---------------------------------------------------------------------------

// The headings of tasks 4 and 7 stand where the marks go; they are not cleared.
const std::vector<int> kMarkLabels = {5, 8, 11, 20, 21, 22, 23, 25, 26, 27};

// The cells of task 6's table that the page fills, and the three the pupil fills.
const int kGivenCells[] = {11, 12, 13, 15, 16, 18, 19};

FormSpec Kr6Layout() {
  const FontSpec text = Times(24);
  const FontSpec small = DefaultFont();
  const FontSpec title = Times(37);
  const FontSpec button = Times(32);
  FormSpec spec{.Number = 8, .PageWidth = 1017, .PageHeight = 705, .Controls = {}};
  auto& c = spec.Controls;

  c.push_back(ButtonAt(1, 782, 8, 229, 49, button, "Button1"));
  c.push_back(ButtonAt(2, 754, 560, 227, 57, button, "Button2"));
  c.push_back(ButtonAt(3, 232, 24, 25, 25, button, "Button3"));

  // Edits 7 and 8 are the numerator and denominator of the first probability, 9 and 10 those of
  // the second; images 1 and 2 are the bars between them.
  const EditPlace edits[] = {{1, 477, 112, 100}, {2, 457, 190, 112}, {3, 472, 268, 105},
                             {4, 536, 346, 65},  {5, 624, 346, 65},  {6, 711, 346, 65},
                             {7, 664, 427, 41},  {8, 664, 471, 41},  {9, 932, 427, 41},
                             {10, 932, 471, 41}};
  AddEdits(c, edits, text);
  // Each pass adds one column of the table: 11 to 15 form the upper row for m, and 16 to 20 the
  // lower row for n.
  const int columns[] = {103, 175, 247, 319, 391};
  for (int k = 0; k < 5; ++k) {
    c.push_back(EditAt(11 + k, columns[k], 547, 60, 35, text));
    c.push_back(EditAt(16 + k, columns[k], 595, 60, 35, text));
  }
  // The parts m, n and q of task 7, under labels 29 to 31 in the same order.
  c.push_back(EditAt(21, 808, 640, 65, 35, text));
  c.push_back(EditAt(22, 880, 640, 65, 35, text));
  c.push_back(EditAt(23, 952, 640, 65, 35, text));

  c.push_back(ImageAt(1, 663, 460, 41, 17));
  c.push_back(ImageAt(2, 931, 460, 41, 17));

  const std::vector<LabelPlace> labels = {
      {1, 280, 14, title},
      {2, 56, 16, text},
      {3, 8, 76, text},
      {4, 8, 115, text, "більшу з тією самою швидкістю?" + Blanks(4) + "Відповідь:"},
      {5, 499, 101, small},
      {6, 8, 154, text},
      {7, 8, 193, text, "Відповідь округліть до сотих." + Blanks(4) + "Відповідь:"},
      {8, 481, 178, small},
      {9, 8, 232, text},
      {10, 8, 271, text, "Відповідь округліть до десятих." + Blanks(4) + "Відповідь:"},
      {11, 496, 256, small},
      {12, 8, 310, text},
      {13, 8, 349, text, "апельсинів одержала кожна школа?" + Blanks(5) + "Відповідь:"},
      {14, 544, 333, small},
      {15, 632, 333, small},
      {16, 720, 333, small},
      {17, 8, 388, text},
      {18, 8, 450, text},
      {19, 720, 450, text},
      {20, 671, 414, small},
      {21, 671, 504, small},
      {22, 935, 414, small},
      {23, 935, 504, small},
      // The m and n are Latin letters.
      {24, 8, 517, text, "6. Заповніть таблицю, якщо величина m прямо пропорційна величині n:"},
      {25, 188, 630, small},
      {26, 332, 582, small},
      {27, 405, 630, small},
      {28, 8, 643, text},
      {29, 821, 626, small},
      {30, 893, 626, small},
      {31, 965, 626, small},
  };
  AddLabels(c, labels);
  // The π signs come after the labels, so each lies over the "п" of "(число п" and hides it.
  c.push_back(ImageAt(3, 711, 158, 25, 25));
  c.push_back(ImageAt(4, 669, 237, 25, 25));
  return spec;
}

// A value in tenths or hundredths, trailing zeros kept: 180 hundredths are "1,80".
std::string Decimal(long long v, int k) { return DecimalCommaText(v, k, false); }

// Random(span) + from, drawn again while the value is a multiple of `multiple`.
int DrawNotMultipleOf(int span, int from, int multiple) {
  int value = 0;
  // There is no limit on the tries, so the range must contain at least one value that is not a
  // multiple; otherwise the loop never ends.
  do {
    value = Random(span) + from;
  } while (DivisibleTest(value, multiple));
  return value;
}

// The kinds must keep the same meaning as in CardPropertyText, which prints them: 1 even, 2 a
// multiple of 3, 3 a multiple of 5, anything else odd.
bool HasProperty(int card, int kind) {
  switch (kind) {
    case 1:
      return DivisibleTest(card, 2);
    case 2:
      return DivisibleTest(card, 3);
    case 3:
      return DivisibleTest(card, 5);
    default:
      return !DivisibleTest(card, 2);
  }
}

ExactFraction Chance(int cards, int kind) {
  // Counts the matching cards one by one instead of using a formula. Among 10 cards the multiples
  // of 3 are 3, 6 and 9, so the chance is 3/10.
  int count = 0;
  for (int card = 1; card <= cards; ++card)
    if (HasProperty(card, kind)) ++count;
  return ExactFraction(count, cards);
}

}  // namespace

std::string CardPropertyText(int kind) {
  switch (kind) {
    case 1:
      return "парне число";
    case 2:
      return "число кратне " + IntToStr(3);
    case 3:
      return "число кратне " + IntToStr(5);
    default:
      return "непарне число";
  }
}

// ---- generators -----------------------------------------------------------------------

void MakeTravelTimeTask(Kr6Numbers& s) {
  // Tenths from 11 to 99 without multiples of 10, so both printed factors have a non-zero tenths
  // digit.
  s.TravelA = DrawNotMultipleOf(89, 11, 10);
  s.TravelB = DrawNotMultipleOf(89, 11, 10);
  // Tenths times tenths are hundredths, hence two places. 12 and 15 give 180, and the expected
  // text is "1,80" with its final zero.
  s.TravelAnswer = Decimal(s.TravelA * s.TravelB, 2);
}

void MakeCircumferenceTask(Kr6Numbers& s) {
  // C = 628·r ten-thousandths (2π as 6,28). r is no multiple of 5, so C never ends in 0;
  // a hundredths digit of 9 is drawn anew, so rounding up never carries into the tenths.
  int r = 0;
  long long C = 0;
  do {
    r = DrawNotMultipleOf(899, 100, 5);
    // The radius is in hundredths and 2π in hundredths as well, so the product is in
    // ten-thousandths. The radius 113 gives 70964, whose hundredths digit is 9, and is drawn
    // again.
    C = 628LL * r;
  } while (C / 100 % 10 == 9);
  long long hundredths = C / 100;
  // Rounds by the thousandths digit. A radius of 1,07 gives 67196, so 671 hundredths are followed
  // by a 9 and become 672, "6,72".
  if (C / 10 % 10 >= 5) hundredths = hundredths + 1;
  s.CircleRadius = r;
  s.CircumferenceAnswer = Decimal(hundredths, 2);
}

void MakeCircleAreaTask(Kr6Numbers& s) {
  // π as 3,1: the area is 31·r² tenths.
  s.AreaRadius = DrawNotMultipleOf(10, 5, 10);
  // Two digits of π make the result tenths: a radius of 5 gives 31·25 = 775, "77,5". The draw runs
  // from 5 to 14 and leaves out 10.
  s.AreaAnswer = Decimal(31 * s.AreaRadius * s.AreaRadius, 1);
}

void MakeProportionalSplitTask(Kr6Numbers& s) {
  std::array<int, 3>& p = s.Ratio;
  p[0] = Random(8) + 2;
  // Redraws until the three terms, each from 2 to 9, differ from one another, so no two schools
  // get the same share.
  do {
    p[1] = Random(8) + 2;
  } while (p[1] == p[0]);
  do {
    p[2] = Random(8) + 2;
  } while (p[2] == p[0] || p[2] == p[1]);
  const int k = Random(200) + 100;
  // The total is built up from the share of one part, so each answer is whole. For 2:3:5 and k =
  // 100 the total is 1000 and the shares are 200, 300 and 500.
  s.SplitTotal = (p[0] + p[1] + p[2]) * k;
  for (int i = 0; i < 3; ++i) s.Shares[i] = k * p[i];
}

void MakeCardProbabilityTask(Kr6Numbers& s) {
  // An even count from 10 to 18, so even and odd cards are exactly half each, and there are at
  // least two multiples of 5. No chance can therefore be 0.
  s.Cards = 2 * (Random(5) + 5);
  s.FirstKind = RangeDraw(39, 10);
  // The two questions must be about different properties, so the second kind is redrawn on a
  // match.
  do {
    s.SecondKind = RangeDraw(39, 10);
  } while (s.SecondKind == s.FirstKind);
  s.FirstChance = Chance(s.Cards, s.FirstKind);
  s.SecondChance = Chance(s.Cards, s.SecondKind);
}

void MakeProportionTableTask(Kr6Numbers& s) {
  do {
    // With a factor of 5 an even m would give an n ending in 0. As m is never a multiple of 5
    // either, no n in the table is a whole number of units.
    s.TableFactor = Random(8) + 2;
  } while (s.TableFactor == 5);
  for (int i = 0; i < 4; ++i) {
    int m = 0;
    do {
      // Repeats are looked for among the first i values, because the later slots have not been
      // filled in this call.
      m = Random(89) + 10;
    } while (DivisibleTest(m, 5) || std::find(s.M.begin(), s.M.begin() + i, m) != s.M.begin() + i);
    s.M[i] = m;
    // Both rows are in tenths, so the factor carries over unchanged: 12 with factor 4 gives 48,
    // shown as 1,2 and 4,8.
    s.N[i] = s.TableFactor * m;
  }
}

void MakeThreePartsTask(Kr6Numbers& s) {
  const PrimeTable& P = s.Primes;
  // Without clearing, marks left by an earlier call would narrow the choice. All four primes are
  // distinct because they share this set.
  s.Used.Clear();
  s.PartsA = P[DistinctDraw(s.Used, 39, 10, true)];
  s.PartsB = P[DistinctDraw(s.Used, 39, 10, true)];
  s.PartsC = P[DistinctDraw(s.Used, 39, 30, true)];
  s.PartsD = P[DistinctDraw(s.Used, 39, 30, true)];
  // m:n = a:b and n:q = c:d.
  const int x = s.PartsA * s.PartsC, y = s.PartsB * s.PartsC, z = s.PartsB * s.PartsD;
  // With a, b, c, d = 2, 3, 5, 7 the terms are 10, 15 and 21. The middle term b·c joins both
  // ratios: 10:15 is 2:3 and 15:21 is 5:7. For t = 5 the total is 230 and the parts are 50, 75 and
  // 105.
  const int t = Random(5) + 5;
  s.PartsTotal = t * (x + y + z);
  s.Parts = {t * x, t * y, t * z};
}

// ---- the window -----------------------------------------------------------------------

TForm8::TForm8()
    : TForm(Kr6Layout()),
      Frame({.Title = "Контрольна робота №6",
             .ResultLabel = 2,
             .DumpButton = 3,
             .Lock = CheckButtonLock::Hide,
             .Tail = " c К.р.№6 Ваpіант № + "}) {
  Button(1).OnClick = [this] { Button1Click(); };
  Button(2).OnClick = [this] { Button2Click(); };
  Button(3).OnClick = [this] { Button3Click(); };
}

void TForm8::FormCreate() {
  Frame.Open(*this, kMarkLabels);
  MakeTravelTimeTask(Numbers);
  MakeCircumferenceTask(Numbers);
  MakeCircleAreaTask(Numbers);
  MakeProportionalSplitTask(Numbers);
  MakeCardProbabilityTask(Numbers);
  MakeProportionTableTask(Numbers);
  MakeThreePartsTask(Numbers);
  // The captions need the numbers from all seven generators, so this can't move up.
  WritePage();
  LoadPictures();
}

void TForm8::WritePage() {
  const Kr6Numbers& s = Numbers;
  Label(3).SetCaption("1. Автомобіль проїжджає певну відстань за " + Decimal(s.TravelA, 1) +
                      " год. За який час він " + "проїде відстань у " + Decimal(s.TravelB, 1) +
                      " раза");
  // The π picture stands over the "п" of "(число п".
  Label(6).SetCaption("2. Знайдіть довжину кола, якщо його радіус дорівнює " +
                      Decimal(s.CircleRadius, 2) + " см (число " + "п округліть до сотих).");
  Label(9).SetCaption("3. Знайдіть площу круга, якщо його радіус дорівнює " +
                      IntToStr(s.AreaRadius) + " см (число п " + "округліть до десятих).");

  Label(12).SetCaption("4. Між трьома школами розподілили " + IntToStr(s.SplitTotal) +
                       " кг апельсинів у відношенні " + IntToStr(s.Ratio[0]) + ":" +
                       IntToStr(s.Ratio[1]) + ":" + IntToStr(s.Ratio[2]) + ". Скільки кілограмів");
  Label(14).SetCaption("перша");
  Label(15).SetCaption("друга");
  Label(16).SetCaption("третя");

  Label(17).SetCaption("5. У коробці лежать " + IntToStr(s.Cards) +
                       " карток, пронумерованих числами від 1 до " + IntToStr(s.Cards) +
                       ". Яка ймовірність того, що");
  // The trailing blanks leave room on the line for the first fraction's edits.
  Label(18).SetCaption("на навмання вибраній картці буде написано 1) " +
                       CardPropertyText(s.FirstKind) + Blanks(11));
  Label(19).SetCaption("2) " + CardPropertyText(s.SecondKind));

  // The given cells of the table are filled in and closed to the pupil.
  Edit(11).SetText("m");
  Edit(12).SetText(Decimal(s.M[0], 1));
  // The second data column shows both its m and its n (edits 13 and 18), and from it the pupil
  // finds the factor. The other three columns each miss one value: n in the first and fourth, m in
  // the third.
  Edit(13).SetText(Decimal(s.M[1], 1));
  Edit(15).SetText(Decimal(s.M[3], 1));
  Edit(16).SetText("n");
  Edit(18).SetText(Decimal(s.N[1], 1));
  Edit(19).SetText(Decimal(s.N[2], 1));
  // Disabled cells keep their text visible but can't be typed in, so the data of the task stays as
  // drawn.
  for (int cell : kGivenCells) Edit(cell).SetEnabled(false);

  // The "i" and the "a" are Latin letters.
  Label(28).SetCaption("7. Поділіть число " + IntToStr(s.PartsTotal) +
                       " на три частини m, n i q так, щоб  m:n=" + IntToStr(s.PartsA) + ":" +
                       IntToStr(s.PartsB) + ", a n:q=" + IntToStr(s.PartsC) + ":" +
                       IntToStr(s.PartsD));
  Label(29).SetCaption("m");
  Label(30).SetCaption("n");
  Label(31).SetCaption("q");
}

void TForm8::LoadPictures() {
  Image(1).LoadFromFile("kr\\chdr2.bmp");
  Image(2).LoadFromFile("kr\\chdr2.bmp");
  Image(3).LoadFromFile("kr\\pi.bmp");
  Image(4).LoadFromFile("kr\\pi.bmp");
}

void TForm8::Button1Click() { Close(); }

void TForm8::Button3Click() { LayoutDump(*this, 3); }

void TForm8::Button2Click() {
  const Kr6Numbers& s = Numbers;
  auto part = [this](int edit, int mark, const std::string& expected) {
    return AnswerPart{&Edit(edit), &Label(mark), expected};
  };
  // Three consecutive edits and marks judged in one call, so the three shares count as one item.
  auto three = [&](int firstEdit, int firstMark, const std::array<int, 3>& values) {
    Frame.JudgeEdits({part(firstEdit, firstMark, IntToStr(values[0])),
                      part(firstEdit + 1, firstMark + 1, IntToStr(values[1])),
                      part(firstEdit + 2, firstMark + 2, IntToStr(values[2]))});
  };
  // Compares the numerator and denominator as ExactFraction gives them, as one item. An equal
  // fraction written with other numbers, such as 6/20 for 3/10, does not match.
  auto chance = [&](int upperEdit, int upperMark, const ExactFraction& f) {
    Frame.JudgeEdits({part(upperEdit, upperMark, IntToStr(f.Numerator())),
                      part(upperEdit + 1, upperMark + 1, IntToStr(f.Denominator()))});
  };

  Frame.JudgeEdits({part(1, 5, s.TravelAnswer)});
  Frame.JudgeEdits({part(2, 8, s.CircumferenceAnswer)});
  Frame.JudgeEdits({part(3, 11, s.AreaAnswer)});
  three(4, 14, s.Shares);
  chance(7, 20, s.FirstChance);
  chance(9, 22, s.SecondChance);
  // The three open cells are judged in separate calls, so each counts as an item of its own: edit
  // 17 is the first n, 14 the third m and 20 the fourth n.
  Frame.JudgeEdits({part(17, 25, Decimal(s.N[0], 1))});
  Frame.JudgeEdits({part(14, 26, Decimal(s.M[2], 1))});
  Frame.JudgeEdits({part(20, 27, Decimal(s.N[3], 1))});
  three(21, 29, s.Parts);

  // Ten is the number of judged items: three single answers, the split, two chances, three cells
  // and the three parts. The ranges leave out the given cells, which WritePage has already
  // disabled.
  Frame.Finish(*this, 10,
               {{ControlKind::Edit, 1, 10},
                {ControlKind::Edit, 14, 14},
                {ControlKind::Edit, 17, 17},
                {ControlKind::Edit, 20, 23}});
}
