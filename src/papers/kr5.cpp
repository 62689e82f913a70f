/*
 * Fills one Kr5Numbers record with random task data, writes it into the window's labels and judges
 * the pupil's entries against the answers stored in the same record. The generators work in
 * integers and pick factors so that the sunflower, flats, price and inverse-percentage answers
 * come out exact, while the equation's root is kept as a mixed number in three texts. FormCreate
 * opens the frame, runs the generators, then calls WritePage and LoadBars; Button2Click must come
 * after that, since it reads what they stored. Masses stay integer tenths of a kilogram until
 * TenthsText formats them.
 */
#include "papers/kr5.h"

#include <vector>

#include "common/exact_fraction.h"
#include "common/layout_dump.h"
#include "common/page_places.h"
#include "platform/rtl.h"

namespace {

std::string Blanks(int count) { return std::string(count, ' '); }

// ---- the page ---------------------------------------------------------------------------

const std::vector<int> kMarkLabels = {5, 8, 11, 17, 18, 19, 22, 25};

FormSpec Kr5Layout() {
  const FontSpec text = Times(24);
  const FontSpec small = DefaultFont();
  const FontSpec title = Times(37);
  const FontSpec button = Times(32);
  FormSpec spec{.Number = 7, .PageWidth = 1011, .PageHeight = 705, .Controls = {}};
  auto& c = spec.Controls;

  c.push_back(ButtonAt(1, 768, 16, 243, 49, button, "Button1"));
  c.push_back(ButtonAt(2, 760, 648, 227, 57, button, "Button2"));
  c.push_back(ButtonAt(3, 240, 16, 25, 25, button, "Button3"));

  c.push_back(ComboBoxAt(1, 698, 454, 145, text, {"в першій", "в другій"}));

  // Edits 4, 5 and 6 are the whole part, numerator and denominator of task 4, with image 3 as the
  // fraction bar between 5 and 6. Button2Click addresses the edits by these numbers, so
  // renumbering one means changing it there too.
  const EditPlace edits[] = {{1, 502, 110, 73}, {2, 328, 187, 73}, {3, 144, 265, 73},
                             {4, 461, 305, 49}, {5, 514, 280, 73}, {6, 514, 332, 73},
                             {7, 150, 530, 73}};
  AddEdits(c, edits, text);

  // The left side's bar is wider: its numerator is a whole expression.
  c.push_back(ImageAt(1, 256, 320, 57, 17));
  c.push_back(ImageAt(2, 343, 320, 41, 17));
  c.push_back(ImageAt(3, 514, 320, 41, 17));

  // The entries in the small font are the marks, and their numbers must match kMarkLabels. Entries
  // without a text here get their caption at run time, for the tasks from WritePage.
  const std::vector<LabelPlace> labels = {
      {1, 280, 14, title},
      {2, 56, 16, text},
      {3, 8, 76, text},
      {4, 8, 115, text},
      {5, 524, 97, small},
      {6, 8, 153, text},
      {7, 8, 192, text, "було у будинку?" + Blanks(3) + "Відповідь:"},
      {8, 351, 175, small},
      {9, 8, 231, text},
      {10, 8, 270, text, "Відповідь:"},
      {11, 160, 252, small},
      // The apostrophe of "Розв`яжіть" is a grave accent; the X is Latin.
      {12, 8, 309, text, "4. Розв`яжіть рівняння" + Blanks(13) + "=" + Blanks(14) + "X="},
      {13, 256, 296, text},
      {14, 269, 327, text},
      {15, 348, 296, text},
      {16, 343, 327, text},
      {17, 472, 344, small},
      {18, 528, 267, small},
      {19, 528, 368, small},
      {20, 8, 416, text},
      {21, 8, 455, text,
       "заліза. В якій руді вищий відсотковий вміст заліза?" + Blanks(9) + "Відповідь:"},
      {22, 742, 442, small},
      {23, 8, 494, text},
      {24, 8, 533, text, "Відповідь: "},
      {25, 168, 518, small},
  };
  AddLabels(c, labels);
  return spec;
}

// The draw is an index into the prime table, not a prime. With R = 39 and K = 10, a random outcome
// of 30 gives index 4, and Primes[4] is 7.
int PrimeAt(Kr5Numbers& s, int R, int K) { return s.Primes[RangeDraw(R, K)]; }

// One ore's percentage drawn from 11 to 32.
int PercentDraw() { return Random(22) + 11; }

}  // namespace

std::string TenthsText(int tenths) { return DecimalCommaText(tenths, 1, true); }

// ---- generators -----------------------------------------------------------------------

void MakeSunflowerProblem(Kr5Numbers& s) {
  // The indices run from 1 to 3, so SunflowerA is a product of two of 2, 3 and 5. The indices for
  // SunflowerB run from 4 to 6, which gives products of 7, 11 and 13. A repeated index is allowed,
  // so 4 or 169 can occur.
  const int i1 = RangeDraw(29, 10);
  const int i2 = RangeDraw(29, 10);
  s.SunflowerA = s.Primes[i1] * s.Primes[i2];
  const int j1 = RangeDraw(29, 40);
  const int j2 = RangeDraw(29, 40);
  s.SunflowerB = s.Primes[j1] * s.Primes[j2];
  s.SunflowerC = PrimeAt(s, 39, 10);
  // b kg give a kg of seeds, so a·c kg need b·c kg and no division is left. With b = 143 and c = 7
  // that is 1001 tenths, "100,1".
  s.SunflowerAnswer = TenthsText(s.SunflowerB * s.SunflowerC);
}

void MakeFlatsProblem(Kr5Numbers& s) {
  int B = Random(30) + 10;
  // Keeps the percentage odd: 10 becomes 11 and 38 becomes 39, so the range is 11 to 39.
  if (B % 2 == 0) B = B + 1;
  const int m = Random(6) + 4;
  s.FlatsB = B;
  s.FlatsA = B * m;
  // A = B·m flats are B per cent of 100·m, whatever B is. For B = 13 and m = 4, 52 flats are 13%
  // of 400.
  s.FlatsAnswer = 100 * m;
}

void MakePriceRiseProblem(Kr5Numbers& s) {
  const int p = PrimeAt(s, 29, 20);
  s.PriceOld = 20 * p;
  const int r = Random(10) + 5;
  // The old price is 20 parts of p and the rise is r parts, so the rise is r/20, or 5·r per cent.
  // With p = 3 and r = 5 the price goes from 60 to 75, which is 25%.
  s.PriceNew = s.PriceOld + p * r;
  s.PriceAnswer = 5 * r;
}

void MakeProportionEquation(Kr5Numbers& s) {
  const PrimeTable& P = s.Primes;
  // The used marks live in the record and outlast a call, so they are cleared before the three
  // distinct draws.
  s.Used.Clear();
  const int i1 = DistinctDraw(s.Used, 49, 10, true);
  const int i2 = DistinctDraw(s.Used, 49, 10, true);
  const int i3 = DistinctDraw(s.Used, 39, 30, true);
  // Both denominators contain P[i1], and the other factors differ, so they share exactly one
  // prime. Indices for 3, 2 and 5 give 6 and 15.
  s.EquationC = P[i1] * P[i2];
  s.EquationE = P[i1] * P[i3];
  s.EquationD = Random(8) + 2;
  s.EquationA = Random(8) + 2;
  s.EquationB = Random(8) + 2;
  // X = (b·e + c·d) / (a·e); an empty whole text when X is below 1.
  const ExactFraction X(s.EquationB * s.EquationE + s.EquationC * s.EquationD,
                        s.EquationA * s.EquationE);
  // Splits the root into a whole part and a remainder below 1. For X = 2 the remainder is zero and
  // both fraction texts come out empty.
  const ExactFraction part = X.ProperPartOfMagnitude();
  s.EquationResult =
      MixedNumberAnswer(false, static_cast<int>(X.WholeOfMagnitude()),
                        static_cast<int>(part.Numerator()), static_cast<int>(part.Denominator()));
}

void MakeOreProblem(Kr5Numbers& s) {
  int a = 0, b = 0;
  bool drawn = false;
  // The number of tries is bounded, so an unlucky or scripted random sequence cannot hang the
  // program; the fixed pair below takes over.
  for (int tries = 0; tries < 1000 && !drawn; ++tries) {
    a = PercentDraw();
    b = PercentDraw();
    // a·b is the iron in tenths of a kilogram. Refusing multiples of 10 keeps a non-zero tenths
    // digit, so the mass always shows a decimal part.
    drawn = !DivisibleTest(a * b, 10);
  }
  if (!drawn) {
    a = 11;
    b = 12;
  }
  // The second ore shares no number with the first, so the percentages always differ.
  auto passes = [&](int c, int d) {
    return c != a && c != b && d != a && d != b && !DivisibleTest(c * d, 10);
  };
  int c = 0, d = 0;
  drawn = false;
  for (int tries = 0; tries < 1000 && !drawn; ++tries) {
    c = PercentDraw();
    d = PercentDraw();
    drawn = passes(c, d);
  }
  if (!drawn) {
    c = 13;
    d = 14;
  }
  // A first ore holding 13 or 14: the first pair counted up from 11 that passes.
  for (int first = 11; !passes(c, d) && first <= 32; ++first)
    for (int second = 11; second <= 32; ++second)
      if (passes(first, second)) {
        // Storing a passing pair also ends the outer loop, because its condition tests passes(c,
        // d) again; the break leaves just the inner one. After a first ore of 11 and 13 the search
        // rejects 11 and settles on 12 and 12, whose product is 144.
        c = first;
        d = second;
        break;
      }
  s.OreA = a;
  s.OreB = b;
  s.OreC = c;
  s.OreD = d;
  // b and d are the percentages of iron. They can't be equal here, so a strict comparison decides
  // every case and no "=" is needed in the correction.
  s.OreIndex = b > d ? 0 : 1;
  s.OreCorrection = IntToStr(b) + (b > d ? ">" : "<") + IntToStr(d);
}

void MakePercentInverseTask(Kr5Numbers& s) {
  static const int shown[] = {0, 200, 400, 500, 1000, 2000, 2500, 5000};
  // The index runs from 1 to 7, so the 0 in the first slot is never drawn; it would otherwise be
  // the divisor two lines below.
  const int k = RangeDraw(69, 10);
  s.PercentShown = shown[k];
  // If a is p per cent of b, then b is 10000/p per cent of a. Each amount in the table from 200 on
  // divides 10000 exactly: 2500 gives 4.
  s.PercentAnswer = 10000 / shown[k];
}

// ---- the window -----------------------------------------------------------------------

TForm7::TForm7()
    : TForm(Kr5Layout()),
      Frame({.Title = "Контрольна робота №5",
             .ResultLabel = 2,
             .DumpButton = 3,
             .Lock = CheckButtonLock::Hide,
             .Tail = " c К.р.№5 Ваpіант № + "}) {
  Button(1).OnClick = [this] { Button1Click(); };
  Button(2).OnClick = [this] { Button2Click(); };
  Button(3).OnClick = [this] { Button3Click(); };
}

void TForm7::FormCreate() {
  // The generators draw from one random sequence, so changing their order changes the page a given
  // seed produces.
  Frame.Open(*this, kMarkLabels);
  MakeSunflowerProblem(Numbers);
  MakeFlatsProblem(Numbers);
  MakePriceRiseProblem(Numbers);
  MakeProportionEquation(Numbers);
  MakeOreProblem(Numbers);
  MakePercentInverseTask(Numbers);
  WritePage();
  // Loading comes last because a missing picture ends LoadBars early; by then the texts are
  // already on the page.
  LoadBars();
}

void TForm7::WritePage() {
  const Kr5Numbers& s = Numbers;
  Label(3).SetCaption("1. З " + TenthsText(s.SunflowerB) + " кг соняшника отримують " +
                      TenthsText(s.SunflowerA) + " кг чистого насіння. " +
                      "Скільки потрібно соняшника, щоб");
  Label(4).SetCaption("отримати " + TenthsText(s.SunflowerA * s.SunflowerC) +
                      " кг  чистого насіння?   Відповідь:");

  Label(6).SetCaption("2. У будинку було " + IntToStr(s.FlatsA) +
                      " двокімнатних квартир, що становило " + IntToStr(s.FlatsB) + "%" +
                      " усіх квартир. Скільки квартир");

  Label(9).SetCaption("3. Ціна шафи підвищилась із " + IntToStr(s.PriceOld) + " грн. до " +
                      IntToStr(s.PriceNew) + " грн. На скільки" +
                      " відсотків підвищилась ціна шафи?");

  // Labels 13 and 14 are the numerator and denominator of the left side, and 15 and 16 those of
  // the right side.
  Label(13).SetCaption(IntToStr(s.EquationA) + "X-" + IntToStr(s.EquationB));
  Label(14).SetCaption(IntToStr(s.EquationC));
  Label(15).SetCaption(IntToStr(s.EquationD));
  Label(16).SetCaption(IntToStr(s.EquationE));

  // No blank between "-" and the second mass.
  Label(20).SetCaption("5. Відомо, що " + IntToStr(10 * s.OreA) + " кг руди одного сорту містять " +
                       TenthsText(s.OreA * s.OreB) + " кг заліза, а " + IntToStr(10 * s.OreC) +
                       " кг руди іншого сорту -" + TenthsText(s.OreC * s.OreD) + " кг ");

  // The а is Cyrillic, the b Latin.
  Label(23).SetCaption("6. Число а становить " + IntToStr(s.PercentShown) +
                       " % від числа b. Скільки відсотків становить " + "число b від числа а?");
}

void TForm7::LoadBars() {
  Image(1).LoadFromFile("kr\\chdr.bmp");
  Image(2).LoadFromFile("kr\\chdr4.bmp");
  Image(3).LoadFromFile("kr\\chdr2.bmp");
}

void TForm7::Button1Click() { Close(); }

void TForm7::Button3Click() {
  LayoutDump(*this, 3,
             DumpOrder{.Kinds = {ControlKind::Button, ControlKind::CheckBox, ControlKind::Edit,
                                 ControlKind::Image, ControlKind::Label, ControlKind::StringGrid,
                                 ControlKind::ComboBox}});
}

void TForm7::Button2Click() {
  const Kr5Numbers& s = Numbers;
  // Each JudgeEdits call counts as one task, so tasks with a single edit go through here one at a
  // time, while the three edits of task 4 share one call.
  auto single = [this](int edit, int mark, const std::string& expected) {
    Frame.JudgeEdits({{&Edit(edit), &Label(mark), expected}});
  };
  const MixedTexts& x = s.EquationResult;

  single(1, 5, s.SunflowerAnswer);
  single(2, 8, IntToStr(s.FlatsAnswer));
  single(3, 11, IntToStr(s.PriceAnswer));
  // An empty whole part is marked as "0".
  Frame.JudgeEdits({{&Edit(4), &Label(17), x.Whole, {}, x.Whole.empty() ? "0" : x.Whole},
                    {&Edit(5), &Label(18), x.Numerator},
                    {&Edit(6), &Label(19), x.Denominator}});
  Frame.JudgeList(ComboBox(1), s.OreIndex, &Label(22), s.OreCorrection);
  // The mark adds the per cent sign the answer itself must not have.
  Frame.JudgeEdits(
      {{&Edit(7), &Label(25), IntToStr(s.PercentAnswer), {}, IntToStr(s.PercentAnswer) + "%"}});

  // The 6 is the number of tasks the error percentage is taken from, so one wrong task shows as
  // 16%. It must equal the number of Judge calls above. The ranges name the controls that are
  // closed after the check.
  Frame.Finish(*this, 6, {{ControlKind::Edit, 1, 7}, {ControlKind::ComboBox, 1, 1}});
}
