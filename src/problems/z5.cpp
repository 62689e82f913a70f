#include "problems/z5.h"

#include "platform/rtl.h"

namespace {

std::string Text(long long v) { return IntToStr(v); }

// A numerator below D that shares no factor with it.
int PrimeNumerator(int D) {
  int a = Random(D - 1) + 1;
  while (SubtractiveGcd(a, D) > 1) a = Random(D - 1) + 1;
  return a;
}

// a/D of a whole number of degrees; D is a divisor of it.
Z5Problem AngleProblem(int kind, int degrees, const int* divisors, int rows,
                       const std::string& angle) {
  Z5Problem problem;
  problem.Kind = kind;
  const int D = divisors[RangeDraw(10 * rows - 1, 10) - 1];
  const int a = PrimeNumerator(D);
  problem.Answer = Text(a * (degrees / D));
  problem.Lines[0] = "            Скільки градусів становлять           " + angle;
  problem.Slots['A'] = {a, D};
  return problem;
}

int Hundreds() { return (Random(30) + 10) * 10; }

}  // namespace

Z5Problem MakeRightAngleProblem(const PrimeTable&, PrimeUsed& used) {
  used.Clear();
  static constexpr int kDivisors[] = {2, 3, 5, 6, 9, 10, 15, 18, 30, 45};
  return AngleProblem(1, 90, kDivisors, 10, "прямого кута?");
}

Z5Problem MakeStraightAngleProblem(const PrimeTable&, PrimeUsed& used) {
  used.Clear();
  static constexpr int kDivisors[] = {2, 3, 4, 5, 6, 9, 10, 12, 15, 18, 20, 30, 36, 45, 60, 90};
  return AngleProblem(2, 180, kDivisors, 16, "розгорнутого кута?");
}

Z5Problem MakeMushroomsProblem(const PrimeTable& P, PrimeUsed& used) {
  used.Clear();
  Z5Problem problem;
  problem.Kind = 3;
  const int D = P[RangeDraw(49, 50)];
  const int a = PrimeNumerator(D);
  const int m = Hundreds();
  problem.Answer = Text(m * a);
  problem.Lines[0] = "Михайлик зібрав " + Text(m * D) + " грибів, з них         становили білі." +
                     " Скільки білих грибів зібрав Михайлик?";
  problem.Slots['A'] = {a, D};
  return problem;
}

Z5Problem MakeCucumbersProblem(const PrimeTable&, PrimeUsed&) {
  Z5Problem problem;
  problem.Kind = 4;
  const int percent = RangeDraw(189, 10) * 5;
  const int sold = (Random(30) + 20) * 20;
  problem.Answer = Text(Trunc(sold * percent / 100.0));
  problem.Lines[0] = "Магазин продав " + Text(sold) + " кг огірків і помідорів, причому огірки" +
                     " становили " + Text(percent) + " % цих овочів.";
  problem.Lines[1] = "Слільки кілограмів огірків продали?";
  return problem;
}

Z5Problem MakeAlloyProblem(const PrimeTable& P, PrimeUsed& used) {
  used.Clear();
  Z5Problem problem;
  problem.Kind = 5;
  const int D = P[RangeDraw(39, 40)];
  const int a = PrimeNumerator(D);
  const int m = Hundreds();
  problem.Answer = Text(m * a);
  problem.Lines[0] =
      std::string("                                   Мідь становить        маси сплаву.") +
      " Скільки кілограмів міді міститься";
  problem.Lines[1] = "у " + Text(m * D) + " кг такого сплаву?";
  problem.Slots['A'] = {a, D};
  return problem;
}

Z5Problem MakeDecimalPercentProblem(const PrimeTable&, PrimeUsed&) {
  Z5Problem problem;
  problem.Kind = 6;
  int D, X10, a, p10, N, Z;
  do {
    do {
      D = RangeDraw(79, 20);
      int c = 1;
      while (D * c < 10) c = RangeDraw(79, 20);
      X10 = D * c;  // X = 0,X10
    } while (DivisibleTest(X10, 10));
    a = PrimeNumerator(D);
    int q = RangeDraw(69, 20);
    if (DivisibleTest(q, 2)) ++q;
    p10 = 5 * q;  // the percentage in tenths, 1,5 to 4,5
    N = (Random(20) + 10) * 2;
    // p % of N less a/D of X, in thousandths.
    Z = p10 * N - 10 * static_cast<int>(Trunc(static_cast<double>(a) * X10 / D));
  } while (Z <= 0);
  problem.Answer = DecimalCommaText(Z, 3, DecimalForm::TrailingZerosDropped);
  problem.Lines[0] = "                                           На скільки        від числа " +
                     ("0," + Text(X10)) + " менше ніж " + TwoDigitCommaText(p10) + "% від числа " +
                     Text(N) + "?";
  problem.Slots['A'] = {a, D};
  return problem;
}

Z5Problem MakeChestnutsProblem(const PrimeTable& P, PrimeUsed& used) {
  used.Clear();
  Z5Problem problem;
  problem.Kind = 7;
  const int i1 = RangeDraw(39, 10);
  used[i1] = 1;
  const int i2 = RangeDraw(29, 30);
  used[i2] = 1;
  const int i3 = DistinctDraw(used, 29, 10, false);
  const int i4 = RangeDraw(29, 50);
  const int i5 = RangeDraw(29, 10);
  const int A1 = P[i3], B1 = P[i1] * P[i2];
  const int A2 = P[i1] * P[i5], B2 = P[i3] * P[i4];
  int n = A1 * A2, d = B1 * B2;
  ReduceFraction(n, d);
  problem.Numerator = Text(n);
  problem.Denominator = Text(d);
  problem.Lines[0] = "                          Каштани становлять         усіх дерев " +
                     std::string(" що ростуть у парку, а дуби -           від");
  problem.Lines[1] =
      std::string("кількості каштанів. Яку частину всіх дерев у парку становлять") + " дуби?";
  problem.Slots['A'] = {A1, B1};
  problem.Slots['B'] = {A2, B2};
  return problem;
}

TForm28::TForm28()
    : PlaceholderWindow({.Number = 28,
                         .ReturnButton = 1,
                         .DumpButton = 4,
                         .Captions = {{1, "Повернення"}, {2, "Початок"}, {3, "Перевірка"}},
                         .HasTimer = true,
                         .Hidden = {3}}) {}
