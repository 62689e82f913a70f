/*
 * Draws and poses eight kinds of word problem on adding, subtracting and sharing out fractions,
 * and supplies their right answers. A generator fills a Set3Problem with whole numbers for the
 * text, fractions for its lettered slots and one to three answer groups; Pose and Answers read it
 * from problem_. FieldsOf tells both how many groups a kind has and whether they take a whole
 * part, so the edits shown are the ones compared. The ids in the slot and group tables must stay
 * within the ranges that Spec clears and hides.
 */
#include "problems/z3.h"

#include <utility>

#include "platform/rtl.h"

namespace {

constexpr ControlKind kLabel = ControlKind::Label;

// The fraction slots over the blank runs of the first two lines.
const std::vector<FractionSlot> kSlots = {
    {'a', {7, 280, 80}, {1, 280, 104}, {8, 280, 117}},
    {'b', {26, 533, 80}, {8, 536, 104}, {27, 533, 117}},
    {'c', {28, 730, 80}, {9, 729, 104}, {29, 730, 117}},
    {'d', {9, 879, 80}, {2, 880, 104}, {10, 879, 117}},
    {'e', {30, 190, 132}, {10, 192, 156}, {31, 190, 169}},
    {'f', {11, 439, 132}, {3, 440, 156}, {12, 439, 169}},
};

// An answer group: whole-part edit, numerator edit over a bar over denominator edit, the
// caption above it and the correction labels that show its right values.
struct GroupControls {
  // Whole, Numerator and Denominator are Edit ids, Bar is an Image id and the rest are Label ids,
  // so the 5 in two groups means two different controls.
  int Whole, Numerator, Denominator, Bar, Caption, WholeCorrectionLabel, NumeratorCorrectionLabel,
      DenominatorCorrectionLabel;
};
const GroupControls kGroups[3] = {
    {1, 2, 3, 5, 23, 14, 15, 16},
    {4, 5, 6, 6, 24, 17, 18, 19},
    {7, 8, 9, 7, 25, 20, 21, 22},
};

// Per kind: how many groups it uses and whether they ask for a whole part.
struct KindFields {
  int Groups;
  bool Whole;
};
KindFields FieldsOf(int kind) {
  switch (kind) {
    case 1:
      return {3, true};
    case 2:
      return {1, true};
    case 4:
    case 5:
      return {2, false};
    default:
      return {1, false};
  }
}

// The set's own rows; ProblemSetLayout adds those every set has.
std::vector<ControlSpec> Rows() {
  const FontSpec f24 = Times(24);
  return Join({
      {
          LabelAt(4, 24, 200, f24, "Label4"),
          LabelAt(5, 24, 248, f24, "Label5"),
      },
      SlotRows(kSlots, f24, PictureMode::Natural),
      {
          // the lines after their bars, so that no bar box hides a letter beside it
          LabelAt(2, 24, 96, f24, "Label2"),
          LabelAt(3, 24, 148, f24, "Label3"),
          LabelAt(13, 170, 320, f24, "Label13"),
          LabelAt(6, 32, 448, f24, "Label6"),
      },
  });
}

// The three answer groups in a row right of "Відповідь: ", after the shared rows.
std::vector<ControlSpec> GroupRows() {
  const FontSpec f24 = Times(24);
  const FontSpec small = DefaultFont();
  std::vector<ControlSpec> rows;
  for (int g = 0; g < 3; ++g) {
    const GroupControls& c = kGroups[g];
    const int left = 170 + 190 * g;
    rows.push_back(PlaceholderLabelAt(c.Caption, left, 362, small));
    rows.push_back(EditAt(c.Whole, left, 444, 50, 35, f24));
    rows.push_back(PlaceholderLabelAt(c.WholeCorrectionLabel, left, 482, small));
    rows.push_back(PlaceholderLabelAt(c.NumeratorCorrectionLabel, left + 62, 394, small));
    const std::vector<ControlSpec> fraction =
        FractionEditRows({c.Numerator, left + 60, 408, 60}, {c.Bar, left + 70, 445, 57},
                         {c.Denominator, left + 60, 464, 60}, 35, f24, PictureMode::Natural);
    rows.insert(rows.end(), fraction.begin(), fraction.end());
    rows.push_back(PlaceholderLabelAt(c.DenominatorCorrectionLabel, left + 62, 502, small));
  }
  return rows;
}

ProblemSetSpec Spec() {
  // No edits appear under PosingHidden, since Pose sets the visibility of all nine itself. Images
  // 4 and 11, progress and grade, are left out of the hidden ranges.
  return ProblemSetSpec{
      .Pictures = kSet3Pictures,
      .ReferenceLabel = 32,
      .ReferenceText = "302 - 315 (8)",
      .Answer = {.VerdictLabel = {13}, .AnswerLabel = {6}, .TimeLabel = {24}},  // laid out above
      .CreationCleared = Span(kLabel, 1, 31),
      .CreationHidden = Span(ControlKind::Edit, 1, 9),
      .PosingCleared = Span(kLabel, 2, 31),
      .PosingHidden = Join({Span(ControlKind::Image, 1, 3), Span(ControlKind::Image, 5, 10)}),
      .ProgressImage = 4,
      .GradeImage = 11,
      .Level = "3",
      .TimeLabelHeight = 24,  // 18 points
      .Dump = DumpOrder{.Kinds = {ControlKind::Button, ControlKind::Edit, ControlKind::Label,
                                  ControlKind::Image}},
      .TitleLeft = 24,
      .ProgressTop = 330,
      .ProgressMode = PictureMode::Natural,
      .RewardInterval = 250,
  };
}

int FirstIndexDraw() { return RangeDraw(39, 10); }  // 1..4, 4 from 9 of 39

// n/d reduced, taken as it is.
std::pair<int, int> Reduced(int n, int d) {
  ReduceFraction(n, d);
  return {n, d};
}

// A numerator below d - 2, lowered until n/d is in lowest terms.
int LowestNumerator(int d) {
  // Draws 1 to d - 3, so d must be at least 4; the smallest passed here is 2 * 2. The count-down
  // ends at 1 at the latest. For d = 15 a draw of 12 shares the factor 3 and drops to 11.
  int n = Random(d - 3) + 1;
  while (SubtractiveGcd(n, d) > 1) --n;
  return n;
}

// W n/d plus w2 n2/d2 over d x d2, reduced, with one whole carried when the fraction
// comes out above 1.
struct Sum {
  int W, N, D;
};
Sum Add(int w, int n, int d, int w2, int n2, int d2) {
  // Add(12, 11, 15, 14, 10, 21) starts with 26 and 381/315, reduces that to 127/105 and carries to
  // 27 and 22/105.
  Sum s{w + w2, n * d2 + n2 * d, d * d2};
  ReduceFraction(s.N, s.D);
  // Both fractions are below 1, so one carry is enough. A sum of exactly 1 would stay uncarried,
  // but it can't arise from the orange boxes: each denominator has a prime factor that the others
  // lack to that power.
  if (s.N > s.D) {
    s.N -= s.D;
    s.W += 1;
  }
  return s;
}

// The rest of a whole once p/q of it is gone: (q - p)/q.
GroupAnswer RestOf(int p, int q) { return {0, q - p, q}; }

// The largest n with n/d not above 1/k, counted down from d.
int LargestShare(int d, int k) {
  // The result is d / k rounded down, and 0 once d < k; d = 10 with k = 6 gives 1.
  int n = d;
  while (k * n > d) --n;
  return n;
}

}  // namespace

Set3Problem MakeOrangeBoxesProblem(const PrimeTable& P, PrimeUsed& used) {
  used.Clear();
  Set3Problem p;
  const int w1 = Random(10) + 10;
  int w2 = Random(10) + 10;
  while (w2 == w1) w2 = Random(10) + 10;
  int w3 = Random(10) + 10;
  while (w3 == w1 || w3 == w2) w3 = Random(10) + 10;
  const int g = P[FirstIndexDraw()];
  const int i = FirstIndexDraw();
  used[i] = 1;
  const int j = DistinctDraw(used, 39, 10, true);
  const int k = DistinctDraw(used, 39, 10, false);
  const int d1 = g * P[i], d2 = g * P[j], d3 = g * P[k];
  // The box weights are drawn first and the sums in the text are built from them. The weights are
  // therefore the expected answers as they stand, so their fractions must already be in lowest
  // terms.
  const int t1 = LowestNumerator(d1);
  const int t2 = LowestNumerator(d2);
  const int t3 = LowestNumerator(d3);
  const Sum firstPair = Add(w1, t1, d1, w2, t2, d2);
  const Sum secondPair = Add(w1, t1, d1, w3, t3, d3);
  const Sum total = Add(firstPair.W, firstPair.N, firstPair.D, w3, t3, d3);
  p.Numbers = {total.W, firstPair.W, secondPair.W};
  p.Slots = {{'a', {total.N, total.D}},
             {'d', {firstPair.N, firstPair.D}},
             {'f', {secondPair.N, secondPair.D}}};
  p.Group[0] = {w1, t1, d1};
  p.Group[1] = {w2, t2, d2};
  p.Group[2] = {w3, t3, d3};
  return p;
}

Set3Problem MakeTrianglePerimeterProblem(const PrimeTable& P, PrimeUsed& used) {
  for (;;) {
    used.Clear();
    Set3Problem p;
    // The sides are a, a less the U1 difference and a plus the U2 difference. They form a triangle
    // because a is above 50 while the two differences together stay below 39.
    const int W1 = Random(10) + 50;
    const int U1 = Random(10) + 10;
    int U2 = Random(10) + 10;
    while (U2 == U1) U2 = Random(10) + 10;
    const int i = FirstIndexDraw();
    const int j = FirstIndexDraw();
    used[j] = 1;
    const int k = DistinctDraw(used, 39, 10, false);
    const int D1 = P[i] * P[j], D2 = P[i] * P[k], D3 = P[RangeDraw(19, 50)];
    const int N1 = Random(D1 - 3) + 1;
    const int N2 = Random(D2 - 3) + 1;
    const int N3 = Random(D3 - 3) + 1;
    // The perimeter is three times the first side, plus the U2 difference, minus the U1
    // difference. The fraction parts follow the same pattern: 3 * N1/D1 + N3/D3 - N2/D2.
    int W = 3 * W1 + U2 - U1;
    auto [f, e] = Reduced(3 * N1 * D3 + N3 * D1, D1 * D3);
    int den = e * D2;
    const int L = f * D2, R = N2 * e;
    if (L == R) continue;  // the fraction parts cancel: another triangle
    int num = L - R;
    // Borrowing keeps the fraction positive. With W = 154 and N1/D1 = 1/6, N2/D2 = 7/10, N3/D3 =
    // 1/11, f/e is 13/22, L = 130, R = 154 and den = 220; W drops to 153 and num becomes 196, so
    // the fraction reduces to 49/55.
    if (L < R) {
      W -= 1;
      num = L + den - R;
    }
    ReduceFraction(num, den);
    SplitWholePart(num, den, W, SplitForm::Strict);
    p.Numbers = {W1, U1, U2};
    p.Slots = {{'b', {N1, D1}}, {'c', {N2, D2}}, {'f', {N3, D3}}};
    p.Group[0] = {W, num, den};
    return p;
  }
}

Set3Problem MakeTreasureProblem(const PrimeTable& P, PrimeUsed& used) {
  used.Clear();
  Set3Problem p;
  const int i = FirstIndexDraw();
  // Flagging i keeps g from being squared in a denominator. Otherwise Da could be 2 * 2 = 4 and
  // LargestShare(4, 6) would give a share of 0; as it is, the smallest denominator is 6.
  used[i] = 1;
  const int g = P[i];
  const int Da = g * P[DistinctDraw(used, 39, 10, true)];
  const int Na = LargestShare(Da, 6);
  const int Db = g * P[DistinctDraw(used, 49, 10, true)];
  const int Nb = LargestShare(Db, 5);
  const int Dc = g * P[DistinctDraw(used, 49, 10, false)];
  const int Nc = LargestShare(Dc, 4);
  // The shares are at most 1/6, 1/5 and 1/4, together 37/60, so something is left for the last
  // finder. 1/6, 2/10 and 3/14 add up to 488/840 = 61/105 and leave 44/105.
  const auto [s, q] = Reduced(Na * Db * Dc + Nb * Da * Dc + Nc * Da * Db, Da * Db * Dc);
  p.Slots = {{'d', {Na, Da}}, {'e', {Nb, Db}}, {'f', {Nc, Dc}}};
  p.Group[0] = RestOf(s, q);
  return p;
}

Set3Problem MakePloughingProblem(const PrimeTable& P, PrimeUsed& used) {
  used.Clear();
  Set3Problem p;
  const int g = P[RangeDraw(39, 50)];
  const int i = FirstIndexDraw();
  used[i] = 1;
  int H1 = g * P[i], H2 = g * P[DistinctDraw(used, 39, 10, false)];
  if (H1 < H2) std::swap(H1, H2);
  // One hour's work is 1/H1 + 1/H2 = (H1 + H2) / (H1 * H2). For 33 and 22 that is 55/726 = 5/66;
  // doubling gives 10/66, which has to be reduced again, to 5/33.
  const auto [x1, y1] = Reduced(H1 + H2, H1 * H2);
  const auto [x2, y2] = Reduced(2 * x1, y1);
  p.Numbers = {H1, H2};
  p.Group[0] = {0, x1, y1};
  p.Group[1] = {0, x2, y2};
  return p;
}

Set3Problem MakeFencePaintingProblem(const PrimeTable& P, PrimeUsed& used) {
  used.Clear();
  Set3Problem p;
  const int g = P[RangeDraw(39, 50)];
  const int i = FirstIndexDraw();
  used[i] = 1;
  const int A = g * P[i];
  const int B = g * P[DistinctDraw(used, 39, 10, true)];
  const int C = g * P[DistinctDraw(used, 39, 10, false)];
  // The three hourly rates are added over A * B * C. For 22, 33 and 55 hours this gives 31/330 in
  // one hour and 31/110 in three.
  const auto [x1, y1] = Reduced(B * C + A * C + A * B, A * B * C);
  const auto [x2, y2] = Reduced(3 * x1, y1);
  p.Numbers = {A, B, C};
  p.Group[0] = {0, x1, y1};
  p.Group[1] = {0, x2, y2};
  return p;
}

Set3Problem MakeWatermelonProblem(const PrimeTable& P, PrimeUsed& used) {
  used.Clear();
  Set3Problem p;
  const int g = P[FirstIndexDraw()];
  const int i = FirstIndexDraw();
  used[i] = 1;
  const int A = g * P[i], B = g * P[DistinctDraw(used, 39, 10, false)];
  // The shortest times are 4 and 6 minutes, when 10/24 = 5/12 is eaten in a minute and 7/12
  // remains, so the rest never falls to 0.
  const auto [eaten, q] = Reduced(A + B, A * B);
  p.Numbers = {A, B};
  p.Group[0] = RestOf(eaten, q);
  return p;
}

Set3Problem MakeFillDrainProblem(const PrimeTable& P, PrimeUsed& used) {
  used.Clear();
  Set3Problem p;
  const int g = P[FirstIndexDraw()];
  const int i = FirstIndexDraw();
  used[i] = 1;
  int F = g * P[i], E = g * P[DistinctDraw(used, 39, 10, false)];
  // F is the filling time and must be the shorter, or E - F below would turn negative. For 4 and 6
  // hours, 2/24 = 1/12 is gained in an hour and 11/12 stays empty.
  if (F > E) std::swap(F, E);
  const auto [filled, q] = Reduced(E - F, F * E);
  p.Numbers = {F, E};
  p.Group[0] = RestOf(filled, q);
  return p;
}

Set3Problem MakeTwoPipesProblem(const PrimeTable& P, PrimeUsed& used) {
  used.Clear();
  Set3Problem p;
  // T comes from the primes 2, 3 and 5 and S from 7, 11 and 13, so S - T is positive without a
  // swap. Both pipes together take T hours and one alone S, so the other fills 1/T - 1/S in an
  // hour: 5 and 7 give 2/35.
  const int T = P[RangeDraw(29, 10)];
  const int S = P[RangeDraw(29, 40)];
  const auto [n, d] = Reduced(S - T, T * S);
  p.Numbers = {T, S};
  p.Group[0] = {0, n, d};
  return p;
}

TForm26::TForm26()
    : ProblemSetWindowOf(26, Rows(), Spec(),
                         {MakeOrangeBoxesProblem, MakeTrianglePerimeterProblem, MakeTreasureProblem,
                          MakePloughingProblem, MakeFencePaintingProblem, MakeWatermelonProblem,
                          MakeFillDrainProblem, MakeTwoPipesProblem},
                         GroupRows()) {}

void TForm26::Pose(int kind) {
  const Set3Problem& p = problem_;
  auto number = [&](std::size_t i) { return IntToStr(p.Numbers[i]); };
  // There must be three entries, because the loop below reads captions[g] for unused groups too; a
  // kind that sets none gets blank captions.
  std::vector<std::string> captions(3);
  switch (kind) {
    // The blank runs in Label 2 and Label 3 leave room for the slots that lie over them, so a
    // change of wording or spacing there has to fit the positions in kSlots.
    case 1:
      Label(2).SetCaption("В трьох ящиках було " + number(0) +
                          "          кг апельсинів. У першому і другому " + "ящиках було " +
                          number(1) + "          кг");
      Label(3).SetCaption("апельсинів, а в першому і третьому -" + number(2) +
                          "          кг. Скільки" + " кілограмів апельсинів було в");
      Label(4).SetCaption("кожному ящику?");
      captions = {"перший", "другий", "третій"};
      break;
    case 2:
      Label(2).SetCaption("Довжина однієї з сторін трикутника дорівнює " + number(0) +
                          "          см, " + "що на " + number(1) + "          см більше");
      Label(3).SetCaption("   за  довжину  другої  сторони  і  на  " + number(2) +
                          "          см менше від" + " довжини третьої. Обчисліть");
      Label(4).SetCaption("периметр трикутника.");
      break;
    case 3:
      Label(2).SetCaption(
          " Золотов,  Сріблов,  Платинов  і  Діамантов  знайшли  скарб.  Золотову " +
          std::string("дісталось              скарбу,"));
      Label(3).SetCaption("        Сріблову -               Платинову -               " +
                          std::string(", а решта - Діамантову. Яку частину скарбу"));
      Label(4).SetCaption("отримав Діамантов?");
      break;
    case 4:
      Label(4).SetCaption("Івасик-Телесик може зорати поле за " + number(0) +
                          " год, а Котигорошко за " + number(1) + " год. Яку частину поля");
      Label(5).SetCaption("зорють вони разом за 1 год? За 2 год?");
      captions = {"за 1 год", "за 2 год", ""};
      break;
    case 5:
      Label(4).SetCaption("Один робітник може пофарбувати паркан за " + number(0) +
                          " год, другий за " + number(1) + " год, а третій за " + number(2) +
                          " год.");
      Label(5).SetCaption("Яку частину паркану вони пофарбують разом за 1 год? За 3 год?");
      captions = {"за 1 год", "за 3 год", ""};
      break;
    case 6:
      Label(4).SetCaption("Михайлик може з`їсти кавун за " + number(0) + " хв, а Миколка - за " +
                          number(1) + " хв. Яка частина кавуна залишиться");
      Label(5).SetCaption("через 1 хв, якщо хлопчики почнуть їсти його одночасно?");
      break;
    case 7:
      Label(4).SetCaption("Басейн можна заповнити водою за " + number(0) +
                          " год через одну трубу і " + " споржнити за " + number(1) +
                          " через другу. Петро");
      Label(5).SetCaption("Забудько відкрив одночасно дві труби. Яка частина басейну буде" +
                          std::string(" незаповненою через 1 год?"));
      break;
    default:
      Label(4).SetCaption("Через дві труби басейн можна заповнити водою за " + number(0) +
                          " год. " + " Яку частину басейну можна заповнити");
      Label(5).SetCaption("за 1 год через одну з цих труб, якщо через другу трубу його" +
                          std::string(" можна заповнити за ") + number(1) + " год?");
      break;
  }
  const std::vector<BarImage> textBars = WriteFractions(*this, kSlots, p.Slots);
  const KindFields fields = FieldsOf(kind);
  for (int g = 0; g < 3; ++g) {
    const GroupControls& c = kGroups[g];
    Label(c.Caption).SetCaption(captions[g]);
    const bool used = g < fields.Groups;
    for (int e : {c.Whole, c.Numerator, c.Denominator}) {
      // Edits the kind doesn't use are hidden here, which removes those left from the previous
      // problem; the shown ones are enabled and emptied.
      const bool shown = used && (e != c.Whole || fields.Whole);
      Edit(e).SetVisible(shown);
      if (shown) {
        Edit(e).SetEnabled(true);
        Edit(e).SetText("");
      }
    }
  }
  // The pictures come last, when texts and edits are ready, so a bar that can't be loaded doesn't
  // keep the problem from being set up.
  std::vector<BarImage> bars;
  for (int g = 0; g < fields.Groups; ++g) bars.push_back({kGroups[g].Bar, kAnswerBar});
  bars.insert(bars.end(), textBars.begin(), textBars.end());
  LoadBars(*this, bars);
}

std::vector<AnswerField> TForm26::Answers(int kind) {
  const KindFields fields = FieldsOf(kind);
  std::vector<AnswerField> answers;
  for (int g = 0; g < fields.Groups; ++g) {
    const GroupControls& c = kGroups[g];
    const GroupAnswer& a = problem_.Group[g];
    // Plain IntToStr is enough for the whole part: kinds 1 and 2 give at least 10 there, so a 0
    // never has to be shown or left blank.
    if (fields.Whole)
      answers.push_back(TypedAnswer(Edit(c.Whole), IntToStr(a.W), Label(c.WholeCorrectionLabel)));
    answers.push_back(
        TypedAnswer(Edit(c.Numerator), IntToStr(a.N), Label(c.NumeratorCorrectionLabel)));
    answers.push_back(
        TypedAnswer(Edit(c.Denominator), IntToStr(a.D), Label(c.DenominatorCorrectionLabel)));
  }
  return answers;
}
