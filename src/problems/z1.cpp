/*
 * Builds six kinds of Ukrainian word problem so that the right answer is known before the text
 * exists, then shows the text and tells the base window what to compare. Most generators multiply
 * a chosen common factor by further primes; the pool visits search for their multiple instead.
 * Texts and answers travel together in one Set1Problem, which the window holds as problem_, so
 * Pose and Answers both depend on a generator having run first.
 */
#include "problems/z1.h"

#include "common/plural.h"
#include "common/problem_page.h"
#include "platform/rtl.h"

namespace {

constexpr ControlKind kEdit = ControlKind::Edit;
constexpr ControlKind kLabel = ControlKind::Label;

// The set's own rows; ProblemSetLayout adds those every set has.
std::vector<ControlSpec> Rows() {
  const FontSpec f24 = Times(24);
  const FontSpec small = DefaultFont();
  // The combo box starts where edit 2 does and reaches over edit 3, so a problem can show the
  // extra edits or the list, not both. Labels 14 to 16 sit below them for the right answers.
  const std::vector<ControlSpec> belowTheLines = {
      LabelAt(8, 170, 256, f24, "Label8"),
      LabelAt(17, 170, 300, small, "Label17"),
      LabelAt(11, 300, 300, small, "Label11"),
      LabelAt(12, 430, 300, small, "Label12"),
      LabelAt(13, 560, 300, small, "Label13"),
      LabelAt(7, 32, 320, f24, "Label7"),
      EditAt(1, 170, 316, 110, 35, f24),
      EditAt(2, 300, 316, 110, 35, f24),
      EditAt(3, 430, 316, 110, 35, f24),
      EditAt(4, 560, 316, 110, 35, f24),
      ComboBoxAt(1, 300, 316, 170, f24,
                 {"понеділок", "вівторок", "середу", "четвер", "п`ятницю", "субботу", "неділю"}),
      LabelAt(14, 300, 356, small, "Label14"),
      LabelAt(15, 430, 356, small, "Label15"),
      LabelAt(16, 560, 356, small, "Label16"),
      LabelAt(9, 32, 392, f24, "Label9"),
      LabelAt(10, 32, 428, f24, "Label10"),
      LabelAt(6, 32, 484, f24, "Label6"),
      LabelAt(5, 32, 530, f24, "Label5"),
  };
  return Join({ProblemLineRows(), belowTheLines});
}

// Posing clears labels 8 to 17 only, so the text lines in labels 2 to 4 are left for Pose to
// overwrite. The extra edits and the list are hidden each time, and Pose brings back what a kind
// needs.
ProblemSetSpec Spec() {
  return ProblemSetSpec{
      .Pictures = kSet1Pictures,
      .ReferenceLabel = 18,
      .ReferenceText = "158 - 183 (6)",
      .Answer = {.VerdictLabel = {8}, .AnswerLabel = {7}, .TimeLabel = {6}},  // laid out above
      .RightAnswerLabel = 9,
      .CreationCleared = Span(kLabel, 1, 17),
      .CreationHidden = Join({Span(kEdit, 1, 4), {{ControlKind::ComboBox, 1}}}),
      .PosingCleared = Span(kLabel, 8, 17),
      .PosingHidden = Join({Span(kEdit, 2, 4), {{ControlKind::ComboBox, 1}}}),
      .PosingReadied = {{kEdit, 1}},
      .ProgressImage = 1,
      .GradeImage = 2,
      .Level = "1",
      .RewardInterval = 100,
  };
}

// G := P[1..4] x P[1..4] x P[1..3]: the greatest common part of the gifts and bouquets.
int CommonPart(const PrimeTable& P) {
  // The primes may repeat, so g runs from 2 x 2 x 2 = 8 to 7 x 7 x 5 = 245; indexes 2, 4 and 2
  // give 3 x 7 x 3 = 63.
  int g = P[RangeDraw(39, 10)];
  g *= P[RangeDraw(39, 10)];
  g *= P[RangeDraw(29, 10)];
  return g;
}

}  // namespace

const std::vector<std::string>& WeekdayNames() {
  // The order must match the combo box items in Rows, because a weekday is checked by its place in
  // the list. Callers subtract 1 from a weekday of 1 to 7.
  static const std::vector<std::string> names = {"понеділок", "вівторок", "середу", "четвер",
                                                 "п`ятницю",  "субботу",  "неділю"};
  return names;
}

Set1Problem MakeDictionariesProblem(const PrimeTable& P, PrimeUsed& used) {
  used.Clear();
  Set1Problem p;
  const int i = RangeDraw(39, 10);
  const int a = P[i];
  used[i] = 1;
  const int b = P[RangeDraw(59, 90)];
  p.X1 = a * b;
  int first = a * b, second = a * b;
  // The bound lies 1 to 5 below the answer. The next smaller common divisor is at most half of a *
  // b, which is itself at least 2 x 23 = 46, so only one divisor reaches the bound.
  const int lower = a * b - 1 - Random(5);
  // Passing true marks this prime as used, so the second number can't draw it too and the greatest
  // common divisor stays a * b: 46 x 3 = 138 and 46 x 5 = 230.
  first *= P[DistinctDraw(used, 49, 10, true)];
  second *= P[DistinctDraw(used, 49, 10, false)];
  p.T1 = IntToStr(first);
  p.T2 = IntToStr(second);
  p.T3 = IntToStr(lower);
  return p;
}

Set1Problem MakeGiftsProblem(const PrimeTable& P, PrimeUsed& used) {
  used.Clear();
  Set1Problem p;
  const int g = CommonPart(P);
  p.X1 = g;
  int chocolates = g, oranges = g, bananas = g;
  // The extra factors come from separate groups: 2, 3 and 5 for chocolates, 11 and 13 for oranges,
  // 17 and 19 for bananas. With no prime in common they can't raise the divisor above g, even if g
  // contains some of them.
  for (int draw = 0; draw < 3; ++draw) chocolates *= P[RangeDraw(29, 10)];
  oranges *= P[RangeDraw(19, 50)];
  bananas *= P[RangeDraw(19, 70)];
  p.X2 = static_cast<int>(Trunc(static_cast<double>(chocolates) / g));
  p.X3 = static_cast<int>(Trunc(static_cast<double>(oranges) / g));
  p.X4 = static_cast<int>(Trunc(static_cast<double>(bananas) / g));
  p.T1 =
      IntToStr(chocolates) + PluralForm(chocolates, " шоколадка, ", " шоколадки, ", " шоколадок, ");
  p.T2 = IntToStr(oranges) + PluralForm(oranges, " апельсин, ", " апельсини, ", " апельсинів, ");
  p.T3 = IntToStr(bananas) + PluralForm(bananas, " банан. ", " банани. ", " бананів. ");
  return p;
}

Set1Problem MakeBouquetsProblem(const PrimeTable& P, PrimeUsed& used) {
  used.Clear();
  Set1Problem p;
  const int g = CommonPart(P);
  p.X1 = g;
  int yellow = g, white = g, red = g;
  yellow *= P[RangeDraw(29, 10)];
  yellow *= P[RangeDraw(29, 10)];
  white *= P[RangeDraw(19, 50)];
  red *= P[RangeDraw(19, 70)];
  p.T1 = IntToStr(yellow);
  p.T2 = IntToStr(white);
  p.T3 = IntToStr(red);
  return p;
}

Set1Problem MakeStepsProblem(const PrimeTable& P, PrimeUsed& used) {
  used.Clear();
  Set1Problem p;
  const int g = P[RangeDraw(39, 10)];
  const int first = g * P[RangeDraw(39, 10)];
  const int second = g * P[RangeDraw(19, 50)];
  // The least common multiple is the product over the greatest common divisor, which is g because
  // the extra factors are different primes: 4 and 22 give 4 x 22 / 2 = 44.
  p.X1 = static_cast<int>(Trunc(static_cast<double>(first) * second / g));
  p.T1 = IntToStr(first);
  p.T2 = IntToStr(second);
  return p;
}

Set1Problem MakePoolVisitsProblem(const PrimeTable&, PrimeUsed& used) {
  used.Clear();
  Set1Problem p;
  const int a = RangeDraw(49, 20);
  int b = a;
  while (b == a) b = RangeDraw(49, 20);
  int c = a;
  while (c == a || c == b) c = RangeDraw(49, 20);
  p.LastMeeting = RangeDraw(69, 10);
  // 60 is a multiple of every period from 2 to 6, so it is a valid start. Counting down and
  // overwriting leaves the smallest hit: for 2, 3 and 4 the last one is 12.
  p.X1 = 60;
  for (int n = 60; n >= 2; --n)
    if (DivisibleTest(n, a) && DivisibleTest(n, b) && DivisibleTest(n, c)) p.X1 = n;
  p.E = p.LastMeeting + p.X1 % 7;
  // The sum is at most 7 + 6 = 13, so one subtraction is enough to return to 1 to 7.
  if (p.E > 7) p.E -= 7;
  p.T1 = IntToStr(a) + PluralFormOfDays(a);
  p.T2 = IntToStr(b) + PluralFormOfDays(b);
  p.T3 = IntToStr(c) + PluralFormOfDays(c);
  return p;
}

Set1Problem MakeCandiesProblem(const PrimeTable& P, PrimeUsed& used) {
  used.Clear();
  Set1Problem p;
  const int p1 = P[RangeDraw(39, 20)];
  const int i2 = RangeDraw(39, 20);
  const int p2 = P[i2];
  // p2 and p3 must differ, or the product of all three would not be the least common multiple. p1
  // may equal either: 3 x 3 and 3 x 5 still give 45.
  used[i2] = 1;
  const int p3 = P[DistinctDraw(used, 49, 20, false)];
  const int first = p1 * p2, second = p1 * p3, multiple = p1 * p2 * p3;
  p.X1 = multiple * P[RangeDraw(49, 70)];
  // Each bound lies between h and 2h - 3 from the answer, less than one multiple, so no other
  // multiple fits. For 105, h is 52 and the distances run from 52 to 101.
  const int h = multiple / 2;
  const int lower = p.X1 - Random(h - 2) - h;
  const int upper = Random(h - 2) + p.X1 + h;
  p.T1 = IntToStr(first);
  p.T2 = IntToStr(second) + PluralForm(second, " штуці ", " штуки ", " штук ");
  p.T3 = IntToStr(lower);
  p.T4 = IntToStr(upper);
  return p;
}

// The order of the generators sets the kind numbers that Pose and Answers branch on.
TForm24::TForm24()
    : ProblemSetWindowOf(24, Rows(), Spec(),
                         {MakeDictionariesProblem, MakeGiftsProblem, MakeBouquetsProblem,
                          MakeStepsProblem, MakePoolVisitsProblem, MakeCandiesProblem}) {}

void TForm24::Pose(int kind) {
  const Set1Problem& p = problem_;
  switch (kind) {
    case 1:
      Label(2).SetCaption("Між шкільними бібліотеками поділили " + p.T1 + " тлумачних і " + p.T2 +
                          " орфографіч" + "них словників");
      Label(3).SetCaption("української мови. Скільки було шкіл, якщо відомо, що їх не менше ніж " +
                          p.T3 + " і кожна школа");
      Label(4).SetCaption("отримала однакову кількість словників кожного виду.");
      break;
    case 2:
      Label(2).SetCaption("Для новорічних подарунків придбали " + p.T1 + p.T2 + " і " + p.T3);
      Label(3).SetCaption("Яку найбільшу кількість однакових подарунків можна з них зробити? " +
                          std::string("Скільки окремих"));
      Label(4).SetCaption("шоколадок, апельсинів і бананів буде в кожному подарунку?");
      Label(11).SetCaption("шоколадок");
      Label(12).SetCaption("апельсинів");
      Label(13).SetCaption("бананів");
      Label(17).SetCaption("подарунків");
      for (int e = 2; e <= 4; ++e) {
        ReadyAnswer(Edit(e));
      }
      break;
    case 3:
      Label(2).SetCaption("Із " + p.T1 + " жовтих, " + p.T2 + " білих і " + p.T3 +
                          " червоних троянд склали букети. " + "Яку найбільшу кількість");
      Label(3).SetCaption("букетів можна скласти, щоб у всіх букетах троянд кожного кольору було " +
                          std::string(" порівну?"));
      // Posing doesn't clear this label, so without the empty caption the last line of the problem
      // before would stay.
      Label(4).SetCaption("");
      break;
    case 4:
      Label(2).SetCaption("Довжина кроку Чебурашки дорівнює " + p.T1 + " см, а крокодила Гени - " +
                          p.T2 + " см." + " Яку найменшу однакову");
      Label(3).SetCaption("відстань має пройти кожний з них, щоб вони обидва зробили по цілому " +
                          std::string(" числу кроків?"));
      Label(4).SetCaption("");
      break;
    case 5:
      Label(2).SetCaption("Сашко ходить до басейну один раз на " + p.T1 + ", Миколка - на " + p.T2 +
                          ", Петрик - на " + p.T3 + ".");
      Label(3).SetCaption("Вони зустрілися в басейні у " + WeekdayNames()[p.LastMeeting - 1] +
                          ". Через скільки днів і в який день тижня вони зустрінуться");
      Label(4).SetCaption("наступного разу?");
      Label(17).SetCaption("скільки днів");
      Label(11).SetCaption("день тижня");
      ComboBox(1).Show();
      ComboBox(1).SetEnabled(true);
      break;
    default:
      Label(2).SetCaption(
          "Готуючи подарунки до Нового року, члени батьківського комітету побачили, " +
          std::string(" що цукерки,"));
      Label(3).SetCaption("які в них є, можна розкласти порівну по " + p.T1 + " або по " + p.T2 +
                          "в один " + " подарунок. Скільки");
      Label(4).SetCaption("було цукерок, якщо відомо, що їх було більше за " + p.T3 +
                          " і менше від " + p.T4 + "?");
      break;
  }
}

std::vector<AnswerField> TForm24::Answers(int kind) {
  const Set1Problem& p = problem_;
  std::vector<AnswerField> fields = {TypedAnswer(Edit(1), IntToStr(p.X1), Label(10))};
  if (kind == 2) {
    fields.push_back(TypedAnswer(Edit(2), IntToStr(p.X2), Label(14)));
    fields.push_back(TypedAnswer(Edit(3), IntToStr(p.X3), Label(15)));
    fields.push_back(TypedAnswer(Edit(4), IntToStr(p.X4), Label(16)));
  } else if (kind == 5) {
    // List items count from 0, so weekday E is item E - 1; its name goes to label 14, just below
    // the list.
    fields.push_back(ChosenAnswer(ComboBox(1), p.E - 1, Label(14), WeekdayNames()[p.E - 1]));
  }
  return fields;
}
