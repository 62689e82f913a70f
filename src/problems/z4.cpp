#include "problems/z4.h"

#include "platform/rtl.h"

namespace {

std::string Text(long long v) { return IntToStr(v); }

// Draws i from 1 to 4, from 5 to 8 and from 2 to 4.
int LowIndex() { return RangeDraw(39, 10); }
int HighIndex() { return RangeDraw(39, 50); }

// The reduced, split answer of kinds 2 to 5; false when it came out a whole number.
bool MixedAnswer(int n, int d, Z4Problem& problem) {
  ReduceFraction(n, d);
  int whole = 0;
  SplitWholePart(n, d, whole, SplitForm::Strict);
  if (n >= d) return false;
  problem.Whole = Text(whole);
  problem.Numerator = Text(n);
  problem.Denominator = Text(d);
  return true;
}

// Two denominators sharing one prime: p(i) x p(j) and p(i) x p(l), l apart from j.
struct SharedDenominators {
  int D1, D2, N1, N2;
};
SharedDenominators DrawSharedDenominators(const PrimeTable& P, PrimeUsed& used) {
  SharedDenominators s{};
  const int i = LowIndex();
  s.D1 = s.D2 = P[i];
  const int j = LowIndex();
  used[j] = 1;
  s.D1 *= P[j];
  s.D2 *= P[DistinctDraw(used, 39, 10, false)];
  s.N1 = Random(s.D1 - 3) + 1;
  s.N2 = Random(s.D2 - 3) + 1;
  return s;
}

}  // namespace

Z4Problem MakeCarDistanceProblem(const PrimeTable& P, PrimeUsed&) {
  Z4Problem problem;
  problem.Kind = 1;
  const int D = Random(6) + 4;
  const int H = Random(3) + 4;
  const int N = NumeratorDraw(D, 3);
  const int p = P[HighIndex()];
  problem.Whole = Text(p * (H * D + N));
  problem.Lines[0] = "Яку відстань проїде автомобіль за " + Text(H) + "         год, якщо його " +
                     "швидкість становить " + Text(p * D) + " км/год?";
  problem.Slots['A'] = {N, D};
  return problem;
}

Z4Problem MakeBananasProblem(const PrimeTable& P, PrimeUsed& used) {
  Z4Problem problem;
  problem.Kind = 2;
  int W1, W2, N1, N2, D1, D2;
  do {
    used.Clear();
    W1 = Random(4) + 4;
    W2 = Random(4) + 4;
    while (W2 == W1) W2 = Random(4) + 4;
    const int i = LowIndex();
    used[i] = 1;
    N1 = P[i];
    N2 = P[DistinctDraw(used, 39, 10, false)];
    const int k = HighIndex();
    used[k] = 1;
    D1 = P[k];
    D2 = P[DistinctDraw(used, 39, 50, false)];
  } while (!MixedAnswer((W1 * D1 + N1) * (W2 * D2 + N2), D1 * D2, problem));
  problem.Lines[0] = "                          Скільки коштують " + Text(W1) +
                     "         кг бананів, " + "якщо ціна 1 кг бананів становить " + Text(W2) +
                     "        грн?";
  problem.Slots['A'] = {N1, D1};
  problem.Slots['C'] = {N2, D2};
  return problem;
}

Z4Problem MakeShipsProblem(const PrimeTable& P, PrimeUsed& used) {
  Z4Problem problem;
  problem.Kind = 3;
  int V1, V2, TN, TD;
  SharedDenominators s;
  for (;;) {
    used.Clear();
    V1 = Random(20) + 32;
    V2 = Random(10) + 20;
    s = DrawSharedDenominators(P, used);
    int dn = (V1 * s.D1 + s.N1) * s.D2 - (V2 * s.D2 + s.N2) * s.D1;
    int dd = s.D1 * s.D2;
    ReduceFraction(dn, dd);
    // The time's denominator: the least prime up to 29 that divides the difference's
    // numerator times the least that does not, so the distance comes out small.
    int P1 = 3, P2 = 2;
    for (int k = 1; k <= 10; ++k)
      if (DivisibleTest(dn, P[k])) {
        P1 = P[k];
        break;
      }
    for (int k = 1; k <= 10; ++k)
      if (!DivisibleTest(dn, P[k])) {
        P2 = P[k];
        break;
      }
    TD = P1 * P2;
    int q = 0;
    for (int k = 11; k >= 1; --k)
      if (DivisibleTest(dd, P[k])) {
        q = P[k];
        break;
      }
    TN = q == 0 ? TD + 1 : (q < TD ? q + TD : q);
    if (MixedAnswer(dn * TN, dd * TD, problem)) break;
  }
  int TW = 0;
  while (TN > TD) {
    TN -= TD;
    ++TW;
  }
  problem.Lines[0] =
      std::string("З одного порту в інший одночасно вийшли теплохід і катер. Швидкість") +
      " теплохода дорівнює";
  problem.Lines[1] = Text(V1) + "        км/год, а швидкість катера - " + Text(V2) +
                     "        км/год. Якою " + "буде відстань між ними через " + Text(TW);
  problem.Lines[2] = "год після початку руху?";
  problem.Slots['D'] = {s.N1, s.D1};
  problem.Slots['E'] = {s.N2, s.D2};
  problem.Slots['F'] = {TN, TD};
  return problem;
}

Z4Problem MakeRectangleDifferenceProblem(const PrimeTable& P, PrimeUsed& used) {
  Z4Problem problem;
  problem.Kind = 4;
  int L, E;
  SharedDenominators s;
  for (;;) {
    used.Clear();
    L = Random(3) + 7;
    E = Random(3) + 2;
    s = DrawSharedDenominators(P, used);
    const int length = L * s.D1 + s.N1;
    int wn = length * s.D2 - (E * s.D2 + s.N2) * s.D1;
    int wd = s.D1 * s.D2;
    ReduceFraction(wn, wd);
    if (MixedAnswer(length * wn, s.D1 * wd, problem)) break;
  }
  problem.Lines[0] = "Довжина прямокутника дорівнює " + Text(L) + "         дм, що на " + Text(E) +
                     "          дм більше за ширину. Обчисліть";
  problem.Lines[1] = "площу прямокутника.";
  problem.Slots['A'] = {s.N1, s.D1};
  problem.Slots['B'] = {s.N2, s.D2};
  return problem;
}

Z4Problem MakeRectangleRatioProblem(const PrimeTable& P, PrimeUsed& used) {
  Z4Problem problem;
  problem.Kind = 5;
  int L, F, D1, N1;
  for (;;) {
    used.Clear();
    L = Random(3) + 7;
    const int p = P[RangeDraw(29, 20)];
    F = p - 1;  // the factor 1 1/F is p / F
    D1 = p * P[LowIndex()];
    N1 = Random(D1 - 3) + 1;
    const int side = L * D1 + N1;
    int on = side * p;
    int od = D1 * F;
    ReduceFraction(on, od);
    if (MixedAnswer(side * on, D1 * od, problem)) break;
  }
  problem.Lines[0] = "Сторона прямокутника дорівнює " + Text(L) + "         дм, інша в " + "1" +
                     "          дм більше за неї. Обчисліть";
  problem.Lines[1] = "площу прямокутника.";
  problem.Slots['A'] = {N1, D1};
  problem.Slots['B'] = {1, F};
  return problem;
}

TForm27::TForm27()
    : PlaceholderWindow({.Number = 27,
                         .ReturnButton = 1,
                         .DumpButton = 4,
                         .Captions = {{1, "Повернення"}, {2, "Початок"}, {3, "Перевірка"}},
                         .HasTimer = true,
                         .Hidden = {3}}) {}
