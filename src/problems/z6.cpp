/*
 * Draws five kinds of word problem about parts and percentages, each answered by one number, and
 * shows them in a quiz window. Integer arithmetic gives exact answers because the quantities are
 * built as multiples of the denominators or come from table rows chosen to divide evenly. The bank
 * generator also returns intermediate values, which a wrapper writes to a trace file before the
 * problem reaches the window. Pose then copies the lines and fractions of the inherited problem_
 * to labels and bars, and Answers supplies its answer text for judging.
 */
#include "problems/z6.h"

#include "common/plural.h"
#include "common/problem_page.h"
#include "platform/forms.h"
#include "platform/rtl.h"
#include "platform/textfile.h"

namespace {

// 12..49 (or 112..149) with the multiples of 10 moved one down.
int PercentNotOfTen(int from) {
  int c = Random(38) + from;
  // Moving 20 to 19 keeps the result in range without a second draw, at the price of making 19, 29
  // and 39 twice as likely as the rest.
  if (DivisibleTest(c, 10)) c -= 1;
  return c;
}

// Each row must satisfy a * Apples = b * (Trees - Apples), since a % of the apple trees equals b %
// of the pear trees. In the third row 80 * 80 = 320 * 20.
struct OrchardRow {
  int Trees, a, b, Apples;
};
constexpr OrchardRow kOrchard[] = {{100, 20, 5, 20},     {100, 60, 90, 60},    {100, 80, 320, 80},
                                   {100, 90, 810, 90},   {200, 40, 10, 40},    {300, 50, 10, 50},
                                   {300, 60, 15, 60},    {400, 80, 20, 80},    {500, 100, 25, 100},
                                   {600, 100, 20, 100},  {600, 120, 30, 120},  {600, 150, 50, 150},
                                   {600, 200, 100, 200}, {600, 240, 160, 240}, {700, 140, 35, 140},
                                   {700, 200, 80, 200},  {700, 210, 90, 210},  {800, 160, 40, 160},
                                   {900, 90, 10, 90},    {900, 150, 30, 150},  {900, 180, 45, 180}};

// The cord's rows: its length, the parts cut off and the part of the rest; p and q of the
// last seven rows come from the second table.
struct CordRow {
  int Length, p, q, r;
};
// In the first fourteen rows r divides what the two cuts leave: 1/4 and 1/5 leave 11/20, which
// suits r = 11, and 1/5 and 1/25 leave 19/25, which suits r = 19. In the last seven the length is
// itself a multiple of r, so any pair of cuts will do.
constexpr CordRow kCord[] = {{10, 4, 5, 11},  {10, 5, 25, 19}, {12, 4, 5, 11}, {12, 5, 25, 19},
                             {15, 4, 5, 11},  {15, 5, 25, 19}, {16, 4, 5, 11}, {16, 5, 25, 19},
                             {20, 4, 5, 11},  {20, 5, 25, 19}, {24, 4, 5, 11}, {24, 5, 25, 19},
                             {22, 5, 25, 19}, {26, 4, 5, 11},  {22, 0, 0, 11}, {21, 0, 0, 7},
                             {26, 0, 0, 13},  {34, 0, 0, 17},  {38, 0, 0, 19}, {77, 0, 0, 7},
                             {77, 0, 0, 11}};
constexpr int kCordCuts[][2] = {{2, 4}, {2, 5}, {2, 25}, {4, 5}, {4, 25}, {5, 25}};

}  // namespace

Set6Problem MakeCandyBoxesProblem(const PrimeTable& P, PrimeUsed& used) {
  used.Clear();
  Set6Problem problem;
  problem.Kind = 1;
  const int i1 = RangeDraw(29, 30);
  used[i1] = 1;
  const int i2 = DistinctDraw(used, 39, 10, true);
  // Keeping i3 apart from i1 and i2 leaves n prime to D1, and so the fraction (D1 - n) / D1 in
  // lowest terms.
  const int i3 = DistinctDraw(used, 39, 10, false);
  const int D1 = P[i1] * P[i2], n = P[i3];
  used[i3] = 1;
  int i4 = DistinctDraw(used, 39, 40, true);
  int i5 = DistinctDraw(used, 49, 10, false);
  // The second week's fraction must stay below 1, or nothing would be left for the third. With 7 *
  // 11 against 2 * 13 both indices are drawn again. i4 is released first, since otherwise its
  // range of four indices could run out.
  while (P[i2] * P[i5] >= P[i3] * P[i4]) {
    used[i4] = 0;
    i4 = DistinctDraw(used, 39, 40, true);
    i5 = DistinctDraw(used, 49, 10, false);
  }
  const int B2 = P[i3] * P[i4], A2 = P[i2] * P[i5];
  // With k the factor 2 or 3, the first week leaves n * P[i4] * k = B2 * k boxes, so both
  // divisions below are exact and the answer is k * (B2 - A2). For T = 220, 7/10 and 14/33 it is 2
  // * (33 - 14) = 38.
  const int T = D1 * P[i4] * (ChanceDraw() ? 2 : 3);
  const int first = T * (D1 - n) / D1;
  const int rest = T - first;
  const int second = rest * A2 / B2;
  problem.Answer = IntToStr(rest - second);
  problem.Lines[0] = "За три тижні продали " + IntToStr(T) +
                     PluralForm(T, " коробка", " коробки", " коробок") +
                     " цукерок. За перший тиждень " + "продали           цієї кількості,";
  problem.Lines[1] =
      std::string("за другий -           решти. Скільки коробок цукерок продали за третій ") +
      "тиждень?";
  problem.Slots['A'] = {D1 - n, D1};
  problem.Slots['B'] = {A2, B2};
  return problem;
}

Set6Problem MakeBankProfitProblem(const PrimeTable& P, PrimeUsed& used) {
  used.Clear();
  Set6Problem problem;
  problem.Kind = 2;
  const int i = RangeDraw(39, 50);
  const int D = P[i];
  // From D + 1 to D + 5, so August always earns more than July.
  const int Nm = Random(5) + D + 1;
  int Q, second;
  // Q is printed after "0," as hundredths and must have two digits. 7 * 13 = 91 fits but 7 * 17 =
  // 119 would not, so only 11 and 13 may take the factor 7. For 17 and 19 nothing is drawn and the
  // trace records the prime's index instead.
  if (D == 11 || D == 13) {
    second = Random(100);
    Q = second > 50 ? 7 * D : 5 * D;
  } else {
    second = i;
    Q = 5 * D;
  }
  problem.Trace = {D, second, Q};
  const int m = RangeDraw(79, 20);
  // June is 100 * m, July m * Q, and August is exact because Q is a multiple of D. With D = 13, Q
  // = 91, Nm = 15 and m = 4 the sum is 400 + 364 + 28 * 15 = 1184.
  problem.Answer = IntToStr(100 * m + m * Q + (m * Q / D) * Nm);
  problem.Lines[0] = "Банк \"Ламаний гріш\" отримав у червні " + IntToStr(100 * m) +
                     " сольдо прибутку, " + "у липні - " + "0," + IntToStr(Q) + " від прибутку";
  problem.Lines[1] = std::string("червня, у серпні -               від прибутку липня. Скільки ") +
                     "сольдо становив прибуток банку";
  problem.Lines[2] = "за три літніх місяця?";
  problem.Slots['C'] = {Nm, D};
  return problem;
}

Set6Problem MakeVegetablesProblem(const PrimeTable&, PrimeUsed&) {
  Set6Problem problem;
  problem.Kind = 3;
  const int c1 = PercentNotOfTen(12);
  const int c2 = PercentNotOfTen(112);
  const int k = RangeDraw(799, 200);
  // k is one per cent of the cabbage, so every weight is whole: 25 %, 125 % and k = 40 show a
  // total of 10000 and expect 4000.
  problem.Answer = IntToStr(100 * k);
  problem.Lines[0] = "До їдальні завезли " + IntToStr((c1 + 100 + c2) * k) +
                     " кілограмів овочів: капусту, моркву та " + "картоплю. Морква становила";
  problem.Lines[1] = IntToStr(c1) + "% від капусти, картопля " + IntToStr(c2) +
                     "% від капусти. Скільки кілограмів " + "капусти завезли до їдальні?";
  return problem;
}

Set6Problem MakeOrchardProblem(const PrimeTable&, PrimeUsed&) {
  Set6Problem problem;
  problem.Kind = 4;
  const OrchardRow& row = kOrchard[RangeDraw(209, 10) - 1];
  problem.Answer = IntToStr(row.Apples);
  problem.Lines[0] = "У саду росли груші і яблуні, всьго " + IntToStr(row.Trees) +
                     " дерев. Скільки яблунь росло в " + "саду, якщо " + IntToStr(row.a) + "% їх";
  problem.Lines[1] = "кількості дорівнює " + IntToStr(row.b) + "% кількості груш?";
  return problem;
}

Set6Problem MakeCordProblem(const PrimeTable&, PrimeUsed&) {
  Set6Problem problem;
  problem.Kind = 5;
  const int r0 = RangeDraw(209, 10);
  CordRow row = kCord[r0 - 1];
  // Rows from 15 on hold zeros for p and q, which must be replaced before the divisions below.
  // This limit has to move with the table if fixed rows are added.
  if (r0 >= 15) {
    const int s = RangeDraw(59, 10);
    row.p = kCordCuts[s - 1][0];
    row.q = kCordCuts[s - 1][1];
  }
  // In millimetres every cut is exact.
  const int M = 1000 * row.Length;
  // Both cuts are taken from the full length, but the third from what remains. For 10 m with 4, 5
  // and 11: 10000 - 2500 - 2000 = 5500, less 500, leaves 5000, shown as 5.
  const int R1 = M - M / row.p - M / row.q;
  const int left = R1 - R1 / row.r;
  problem.Answer = DecimalCommaText(left, 3, DecimalForm::TrailingZerosDropped);
  problem.Lines[0] = "                                    Від шнура, довжина якого  " +
                     IntToStr(row.Length) + " м,  " + "спочатку відрізали           його довжини,";
  problem.Lines[1] =
      std::string("         потім -          початкової довжини, а потім -           ") +
      "того, що залишилось. Скільки метрів";
  problem.Lines[2] = "шнура залишилось після цих трьох операцій?";
  problem.Slots['A'] = {1, row.p};
  problem.Slots['B'] = {1, row.q};
  // 'D' and not 'C', because the second gap of line two lies under slot D; slot C is placed for
  // the bank problem's gap.
  problem.Slots['D'] = {1, row.r};
  return problem;
}

void WriteBankProblemTrace(const std::vector<int>& lines) {
  TextFile trace;
  AssignFile(trace, kBankProblemTraceFile);
  // Rewrite empties an existing file, so the trace holds the latest bank problem alone, one number
  // to a line.
  Rewrite(trace);
  for (int value : lines) Writeln(trace, IntToStr(value));
  CloseFile(trace);
}

// ---- the window -------------------------------------------------------------------------

namespace {

constexpr ControlKind kLabel = ControlKind::Label;

// The fraction slots over the blank runs of the problem lines.
const std::vector<FractionSlot> kSlots = {
    {'A', {7, 801, 92}, {1, 801, 116}, {8, 801, 124}},
    {'B', {9, 172, 136}, {3, 171, 158}, {10, 172, 168}},
    {'C', {13, 264, 136}, {4, 262, 158}, {14, 264, 168}},
    {'D', {15, 537, 136}, {5, 534, 158}, {16, 537, 168}},
};

// Every kind asks for one number.
const AnswerArea kAnswer = {
    .VerdictLabel = {11, 170, 276},
    .AnswerLabel = {5, 32, 328},
    .Whole = {.Edit = {1, 170, 324, 110}, .CorrectionLabel = {12, 170, 362}},
    .TimeLabel = {17, 32, 484},
};

ProblemSetSpec Spec() {
  return ProblemSetSpec{
      .Pictures = kSet6Pictures,
      .ReferenceLabel = 6,
      .ReferenceText = "430-444  (5)",
      .Answer = kAnswer,
      .CreationCleared = Join({Span(kLabel, 1, 5), Span(kLabel, 7, 17)}),
      // The reference text goes with the first problem's reset.
      .PosingCleared = Span(kLabel, 1, 16),
      .PosingHidden = SlotBars(kSlots),
      .ResetAfterGenerator = true,
      .ProgressImage = 2,
      .GradeImage = 6,
      .Level = "6",
      .RewardInterval = 125,
  };
}

// Kind 2 also rewrites the trace file. A trace that cannot be written is reported, and the
// bank problem is still posed in full and judged against its own answer.
Set6Problem MakeBankProblemWithTrace(const PrimeTable& P, PrimeUsed& used) {
  Set6Problem p = MakeBankProfitProblem(P, used);
  // p is complete before the write starts, and Dispatch keeps a failure from leaving this
  // function, so p is returned either way.
  Dispatch([&p] { WriteBankProblemTrace(p.Trace); });
  return p;
}

}  // namespace

TForm29::TForm29()
    : ProblemSetWindowOf(29, ProblemPageRows(kAnswer, kSlots), Spec(),
                         {MakeCandyBoxesProblem, MakeBankProblemWithTrace, MakeVegetablesProblem,
                          MakeOrchardProblem, MakeCordProblem}) {}

void TForm29::Pose(int) {
  const Set6Problem& p = problem_;
  ReadyAnswerArea(*this, kAnswer, AnswerParts::Whole);
  Label(2).SetCaption(p.Lines[0]);
  Label(3).SetCaption(p.Lines[1]);
  Label(4).SetCaption(p.Lines[2]);
  // The kinds fill different slots, and vegetables and orchard none; WriteFractions returns the
  // bars that go with p.Slots.
  LoadBars(*this, WriteFractions(*this, kSlots, p.Slots));
}

std::vector<AnswerField> TForm29::Answers(int) {
  return AnswerAreaFields(*this, kAnswer, AnswerParts::Whole, {.Whole = problem_.Answer});
}
