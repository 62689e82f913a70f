#include "problems/z7.h"

#include "common/plural.h"
#include "platform/rtl.h"

namespace {

std::string Text(long long v) { return IntToStr(v); }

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

Z7Problem MakeOilTanksProblem(const PrimeTable& P, PrimeUsed&) {
  Z7Problem problem;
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
  problem.Edit1 = Text(k * a - k * b);
  problem.Edit2 = Text(k * b);
  problem.Lines[0] = "У двох резервуарах було " + Text(k * a) +
                     " т нафти. Скільки тонн нафти було " + " в кожній цистерні, якщо в одній ";
  problem.Lines[1] = "з них було в " + Text(W) + "          раза більше нафти ніж у другій?";
  problem.Fractions[12] = {r, b};
  return problem;
}

Z7Problem MakeCarSpeedProblem(const PrimeTable&, PrimeUsed&) {
  Z7Problem problem;
  problem.Kind = 2;
  int v = Random(60) + 50;
  if (DivisibleTest(v, 3)) v += 1;
  const int metres = 1000 * v;
  const int W = metres / 60;
  int n = metres - 60 * W, d = 60;
  ReduceFraction(n, d);
  problem.Edit1 = Text(W);
  problem.Edit3 = Text(n);
  problem.Edit4 = Text(d);
  problem.Lines[0] = "Автомобіль їхав зі швидкістю " + Text(v) +
                     " км/год. Яка швидкість автомобіля " + " в метрах за хвилину? ";
  return problem;
}

Z7Problem MakeTramRouteProblem(const PrimeTable& P, PrimeUsed& used) {
  used.Clear();
  Z7Problem problem;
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
  problem.Edit1 = Text(stopMinutes + travelMinutes);
  problem.Lines[0] = "Довжина трамвайного маршруту дорівнює " + Text(W1) +
                     "           км. На маршруті є " + Text(stops) + stopWord + ", на кожну з";
  problem.Lines[1] = std::string("яких трамвай витрачає в середньому 1          хв. За який час ") +
                     "трамвай подолає весь маршрут, якщо";
  problem.Lines[2] = "його швидкість дорівнює " + Text(W2) + "          км/год.";
  problem.Fractions[17] = {A, p4};
  problem.Fractions[19] = {1, m};
  problem.Fractions[21] = {B, 2 * p4};
  return problem;
}

Z7Problem MakePaintersProblem(const PrimeTable&, PrimeUsed&) {
  Z7Problem problem;
  problem.Kind = 4;
  const int x = Random(5) + 5;
  const int y = Random(5) + 5;
  problem.Edit1 = Text(x * y);
  problem.Lines[0] = "Маляр Іван Іванович може відремонтувати кабінет математики за " +
                     Text(x * (x + 1) * y) + " год," + " а маляр Петро ";
  problem.Lines[1] = "Петрович - за " + Text((x + 1) * y) +
                     " год. За скільки годин, працюючи разом вони " + "відремонтують цей кабінет?";
  return problem;
}

Z7Problem MakeWorkersProblem(const PrimeTable&, PrimeUsed&) {
  Z7Problem problem;
  problem.Kind = 5;
  const int x = Random(5) + 5;
  const int y = Random(5) + 5;
  problem.Edit1 = Text(x * (x + 1) * y);
  problem.Lines[0] = "Два робітники, працюючи разом, можуть виконати певну роботу за " +
                     Text(x * y) + " год." + " Один із них, ";
  problem.Lines[1] = "працюючи самостійно, може виконати цю роботу за " + Text((x + 1) * y) +
                     " год. " + "За скільки годин її може виконати";
  problem.Lines[2] = "самостійно другий робітник?";
  return problem;
}

TForm30::TForm30()
    : PlaceholderWindow({.Number = 30,
                         .ReturnButton = 1,
                         .DumpButton = 4,
                         .Captions = {{1, "Повернення"}, {2, "Початок"}, {3, "Перевірка"}},
                         .HasTimer = true,
                         .Hidden = {3}}) {}
