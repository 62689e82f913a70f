#include "problems/z7.h"

#include "common/plural.h"
#include "common/problem_page.h"
#include "platform/rtl.h"

namespace {

// Whole units of n / d taken off while what is left is still above d.
int WholeOff(int& n, int d) {
  int whole = 0;
  while (n > d) {
    n -= d;
    ++whole;
  }
  return whole;
}

}  // namespace

Set7Problem MakeOilTanksProblem(const PrimeTable& P, PrimeUsed& used) {
  used.Clear();
  Set7Problem problem;
  problem.Kind = 1;
  int a, b;
  do {
    a = Random(20) + 40;
    b = P[RangeDraw(39, 40)];
  } while (SubtractiveGcd(a, b) > 1);
  const int k = Random(11) + 3;
  // The first tank holds (a - b) / b times the second: W and r / b.
  int W = -1, r = a;
  while (r > b) {
    r -= b;
    ++W;
  }
  problem.Edit1 = IntToStr(k * a - k * b);
  problem.Edit2 = IntToStr(k * b);
  problem.Lines[0] = "У двох резервуарах було " + IntToStr(k * a) +
                     " т нафти. Скільки тонн нафти було " + " в кожній цистерні, якщо в одній ";
  problem.Lines[1] = "з них було в " + IntToStr(W) + "          раза більше нафти ніж у другій?";
  problem.Slots['A'] = {r, b};
  return problem;
}

Set7Problem MakeCarSpeedProblem(const PrimeTable&, PrimeUsed&) {
  Set7Problem problem;
  problem.Kind = 2;
  int v = Random(60) + 50;
  if (DivisibleTest(v, 3)) v += 1;
  const int metres = 1000 * v;
  const int W = metres / 60;
  int n = metres - 60 * W, d = 60;
  ReduceFraction(n, d);
  problem.Edit1 = IntToStr(W);
  problem.Edit3 = IntToStr(n);
  problem.Edit4 = IntToStr(d);
  problem.Lines[0] = "Автомобіль їхав зі швидкістю " + IntToStr(v) +
                     " км/год. Яка швидкість автомобіля " + " в метрах за хвилину? ";
  return problem;
}

Set7Problem MakeTramRouteProblem(const PrimeTable& P, PrimeUsed& used) {
  used.Clear();
  Set7Problem problem;
  problem.Kind = 3;
  const int q = P[DistinctDraw(used, 49, 50, true)];
  const int p2 = P[DistinctDraw(used, 49, 50, true)];
  const int p3 = P[DistinctDraw(used, 19, 20, true)];
  const int p4 = P[DistinctDraw(used, 29, 20, true)];
  DistinctDraw(used, 19, 10, true);  // a fifth prime, drawn and left unused
  int A = q * p2;
  const int W1 = WholeOff(A, p4);
  int B = q * p3;
  const int W2 = WholeOff(B, 2 * p4);
  int m = 0, n = 1;
  switch (RangeDraw(79, 10)) {
    case 1:
      m = 2, n = Random(5) + 5;
      break;
    case 2:
      m = 3, n = Random(4) + 4;
      break;
    case 3:
      m = 4, n = Random(4) + 3;
      break;
    case 4:
      m = 5, n = Random(2) + 3;
      break;
    case 5:
      m = 6, n = Random(3) + 2;
      break;
    case 6:
      m = 10, n = Random(2) + 1;
      break;
    case 7:
      m = 12;
      break;
    default:
      m = 20;
      break;
  }
  const int stops = n * m;
  const int stopMinutes = n * (m + 1);
  // The route over the speed as shown, in minutes: (q p2 / p4) / (q p3 / (2 p4)) x 60.
  const int travelMinutes = 120 * p2 / p3;
  const std::string stopWord =
      stops >= 10 && stops <= 25 ? PluralForm(stops, " зупинка", " зупинки", " зупинок") : "";
  problem.Edit1 = IntToStr(stopMinutes + travelMinutes);
  problem.Lines[0] = "Довжина трамвайного маршруту дорівнює " + IntToStr(W1) +
                     "           км. На маршруті є " + IntToStr(stops) + stopWord + ", на кожну з";
  problem.Lines[1] = std::string("яких трамвай витрачає в середньому 1          хв. За який час ") +
                     "трамвай подолає весь маршрут, якщо";
  problem.Lines[2] = "його швидкість дорівнює " + IntToStr(W2) + "          км/год.";
  problem.Slots['B'] = {A, p4};
  problem.Slots['C'] = {1, m};
  problem.Slots['D'] = {B, 2 * p4};
  return problem;
}

Set7Problem MakePaintersProblem(const PrimeTable&, PrimeUsed&) {
  Set7Problem problem;
  problem.Kind = 4;
  const int x = Random(5) + 5;
  const int y = Random(5) + 5;
  problem.Edit1 = IntToStr(x * y);
  problem.Lines[0] = "Маляр Іван Іванович може відремонтувати кабінет математики за " +
                     IntToStr(x * (x + 1) * y) + " год," + " а маляр Петро ";
  problem.Lines[1] = "Петрович - за " + IntToStr((x + 1) * y) +
                     " год. За скільки годин, працюючи разом вони " + "відремонтують цей кабінет?";
  return problem;
}

Set7Problem MakeWorkersProblem(const PrimeTable&, PrimeUsed&) {
  Set7Problem problem;
  problem.Kind = 5;
  const int x = Random(5) + 5;
  const int y = Random(5) + 5;
  problem.Edit1 = IntToStr(x * (x + 1) * y);
  problem.Lines[0] = "Два робітники, працюючи разом, можуть виконати певну роботу за " +
                     IntToStr(x * y) + " год." + " Один із них, ";
  problem.Lines[1] = "працюючи самостійно, може виконати цю роботу за " + IntToStr((x + 1) * y) +
                     " год. " + "За скільки годин її може виконати";
  problem.Lines[2] = "самостійно другий робітник?";
  return problem;
}

// ---- the window -------------------------------------------------------------------------

namespace {

constexpr ControlKind kLabel = ControlKind::Label;

// The fraction slots over the blank runs of the problem lines, each 12 px above its line's
// top, its bar 12 px below it: the tanks' ratio, then the tram's route, stop and speed.
const std::vector<FractionSlot> kSlots = {
    {'A', {12, 183, 140}, {1, 183, 164}, {13, 183, 172}},
    {'B', {17, 514, 92}, {4, 514, 116}, {18, 514, 124}},
    {'C', {19, 434, 140}, {5, 434, 164}, {20, 434, 172}},
    {'D', {21, 325, 196}, {6, 325, 220}, {22, 325, 228}},
};

// Kind 1 asks for the two tanks' volumes, each under its caption; kind 2 for a mixed
// number, its fraction column beside the whole part; kind 3 for minutes, the unit just
// after the number; the others for one number.
const AnswerArea kAnswer = {
    .VerdictLabel = {10, 170, 256},
    .AnswerLabel = {5, 32, 328},
    .Whole = {.Edit = {1, 170, 324, 80},
              .CorrectionLabel = {8, 170, 362},
              .Caption = {6, 170, 306}},
    .UnitLabel = {16, 258, 328},
    .Fraction = {.NumeratorCorrectionLabel = {14, 262, 284},
                 .Numerator = {3, 262, 298, 60},
                 .Bar = {3, 262, 335, 60},
                 .Denominator = {4, 262, 354, 60},
                 .DenominatorCorrectionLabel = {15, 262, 392},
                 .BarPicture = kLineBar},
    .Second = {.Edit = {2, 370, 324, 80},
               .CorrectionLabel = {9, 370, 362},
               .Caption = {7, 370, 306}},
    .TimeLabel = {23, 32, 484},
};

AnswerParts Parts(int kind) {
  if (kind == 1) return AnswerParts::TwoWholes;
  return kind == 2 ? AnswerParts::Mixed : AnswerParts::Whole;
}

ProblemSetSpec Spec() {
  return ProblemSetSpec{
      .Pictures = kSet7Pictures,
      .ReferenceLabel = 11,
      .ReferenceText = "475-497  (5)",
      .Answer = kAnswer,
      .CreationCleared = Join({Span(kLabel, 1, 10), Span(kLabel, 12, 23)}),
      // The reference text goes with the first problem's reset.
      .PosingCleared = Span(kLabel, 1, 22),
      .PosingHidden = SlotBars(kSlots),
      .ProgressImage = 2,
      .GradeImage = 7,
      .Level = "7",
      .GradeMode = PictureMode::Natural,
      .RewardInterval = 250,
  };
}

}  // namespace

TForm30::TForm30()
    : ProblemSetWindowOf(30, ProblemPageRows(kAnswer, kSlots), Spec(),
                         {MakeOilTanksProblem, MakeCarSpeedProblem, MakeTramRouteProblem,
                          MakePaintersProblem, MakeWorkersProblem}) {}

void TForm30::Pose(int kind) {
  const Set7Problem& p = problem_;
  ReadyAnswerArea(*this, kAnswer, Parts(kind));
  if (kind == 3) Label(kAnswer.UnitLabel.Number).SetCaption("хв");
  Label(2).SetCaption(p.Lines[0]);
  Label(3).SetCaption(p.Lines[1]);
  Label(4).SetCaption(p.Lines[2]);
  if (kind == 1) {
    Label(kAnswer.Whole.Caption.Number).SetCaption("Перший резервуар");
    Label(kAnswer.Second.Caption.Number).SetCaption("Другий резервуар");
  }
  std::vector<BarImage> bars = WriteFractions(*this, kSlots, p.Slots);
  AddAnswerBar(bars, kAnswer, Parts(kind));
  // One bar after another: a missing bar leaves the ones after it hidden.
  LoadBars(*this, bars, BarLoading::OneAfterAnother);
}

std::vector<AnswerField> TForm30::Answers(int kind) {
  const Set7Problem& p = problem_;
  return AnswerAreaFields(
      *this, kAnswer, Parts(kind),
      {.Whole = p.Edit1, .Numerator = p.Edit3, .Denominator = p.Edit4, .Second = p.Edit2});
}
