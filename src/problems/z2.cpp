/*
 * Draws and poses five kinds of word problem on common fractions and supplies their right answers.
 * A generator makes the numbers together with the expected result in one Set2Problem; Pose and
 * Answers read that record from problem_, so neither works out a solution itself. Both branch on
 * the kind, which is the generator's place in the constructor's list. Control ids tie the parts
 * together: what Rows lays out is cleared or hidden through Spec, filled by Pose and paired with a
 * right value by Answers.
 */
#include "problems/z2.h"

#include "platform/rtl.h"

namespace {

constexpr ControlKind kLabel = ControlKind::Label;

// The set's own rows; ProblemSetLayout adds those every set has.
std::vector<ControlSpec> Rows() {
  const FontSpec f24 = Times(24);
  const FontSpec small = DefaultFont();
  const PictureMode bar = PictureMode::Natural;
  // Each FractionRows triple reads id, left, top for numerator label, bar image and denominator
  // label. Labels 18 and 19 with image 3 lie over a blank run of Label5, where Pose puts N1/D1 for
  // kinds 3 and 4.
  return Join({
      {
          LabelAt(24, 300, 30, f24, "Label24"),
          LabelAt(2, 32, 104, f24, "Label2"),
          LabelAt(3, 32, 152, f24, "Label3"),
          LabelAt(4, 32, 200, f24, "Label4"),
      },
      FractionRows({18, 288, 213}, {3, 286, 237}, {19, 283, 251}, f24, bar),
      FractionRows({20, 573, 213}, {4, 568, 237}, {21, 568, 251}, f24, bar),
      FractionRows({12, 658, 211}, {6, 658, 237}, {13, 658, 251}, f24, bar),
      FractionRows({22, 875, 211}, {7, 877, 237}, {23, 875, 251}, f24, bar),
      {
          // the fraction line after its bars, so that no bar box hides a letter beside it
          LabelAt(5, 32, 227, f24, "Label5"),
          LabelAt(6, 32, 290, f24, "Label6"),
          // the verdict above the answer row: whole part, fraction, and the two lists
          LabelAt(8, 165, 336, f24, "Label8"),
          LabelAt(7, 32, 412, f24, "Label7"),
          LabelAt(17, 227, 370, small, "Label17"),
      },
      FractionEditRows({1, 225, 384, 60}, {5, 235, 421, 41}, {2, 225, 440, 60}, 35, f24, bar),
      {
          LabelAt(16, 227, 478, small, "Label16"),
          EditAt(3, 165, 408, 50, 35, f24),
          LabelAt(15, 165, 446, small, "Label15"),
          ComboBoxAt(1, 310, 408, 170, f24, {"1", "2"}),
          ComboBoxAt(2, 310, 408, 170, f24, {"легкова", "вантажна"}),
          LabelAt(9, 32, 504, f24, "Label9"),
          LabelAt(10, 260, 504, f24, "Label10"),
          LabelAt(11, 600, 300, small, "Label11"),
          LabelAt(14, 600, 320, small, "Label14"),
      },
  });
}

ProblemSetSpec Spec() {
  const ControlList answers = {{ControlKind::ComboBox, 1},
                               {ControlKind::ComboBox, 2},
                               {ControlKind::Edit, 1},
                               {ControlKind::Edit, 2},
                               {ControlKind::Edit, 3}};
  // Images 1 and 2 show progress and grade, so posing hides just the bars, 3 to 7. The time label
  // 24 is cleared at creation but is not among the labels cleared at posing.
  return ProblemSetSpec{
      .Pictures = kSet2Pictures,
      .ReferenceLabel = 25,
      .ReferenceText = "255-295 (5)",
      .Answer = {.VerdictLabel = {8}, .AnswerLabel = {7}, .TimeLabel = {24}},  // laid out above
      .RightAnswerLabel = 9,
      .CreationCleared = Span(kLabel, 1, 24),
      .CreationHidden = answers,
      .PosingCleared = Span(kLabel, 1, 23),
      .PosingHidden = Join({Span(ControlKind::Image, 3, 7), answers}),
      .ProgressImage = 1,
      .GradeImage = 2,
      .Level = "2",
      .ProgressTop = 330,
      .RewardInterval = 500,
  };
}

// The upward and downward searches for a second fraction over D2 beside N1/D1.
int SmallestAbove(int N1, int D1, int D2, int from) {
  // Cross-multiplying compares n/D2 with N1/D1 exactly. For 12/27 and D2 = 45, n = 20 gives 540
  // against 540 and is passed over as equal, so the result is 21.
  int n = from;
  while (!(static_cast<long long>(n) * D1 > static_cast<long long>(N1) * D2)) ++n;
  return n;
}
int LargestBelow(int N1, int D1, int D2, int from) {
  // The start must not lie below the wanted value; a result of 0 means that no positive n fits.
  // For 2/44 and D2 = 8, even n = 1 gives 44 against 16.
  int n = from;
  while (n >= 1 && !(static_cast<long long>(n) * D1 < static_cast<long long>(N1) * D2)) --n;
  return n;
}
int NotSmaller(const Set2Problem& p) {
  return static_cast<long long>(p.N2) * p.D1 >= static_cast<long long>(p.N1) * p.D2 ? 1 : 0;
}

}  // namespace

Set2Problem MakeCheeseProblem(const PrimeTable& P, PrimeUsed& used) {
  for (;;) {
    // Cleared on each pass, because a rejected draw leaves its index k marked and would narrow the
    // next one.
    used.Clear();
    Set2Problem p;
    int g = P[RangeDraw(39, 10)];
    g *= P[RangeDraw(39, 10)];
    const int k = RangeDraw(49, 10);
    p.D1 = g * P[k];
    used[k] = 1;
    p.D2 = g * P[DistinctDraw(used, 49, 10, false)];
    p.N1 = Random(p.D1 - 3) + 2;
    if (ChanceDraw()) {
      p.N2 = SmallestAbove(p.N1, p.D1, p.D2, 1);
    } else {
      p.N2 = LargestBelow(p.N1, p.D1, p.D2, p.D2 - 1);
      // No second head of positive mass has the smaller piece: the problem is drawn anew
      // rather than posing a head of 0 kg.
      if (p.N2 < 1) continue;
    }
    p.X = NotSmaller(p);
    return p;
  }
}

// N1 and D1 are the truck's and the car's hours for one distance, N2 and D2 the hours each then
// drives. The truck gets further when N2/N1 > D2/D1, the same test as N2/D2 > N1/D1, so the shared
// searches apply. With D1 = 10, N1 = 12 and D2 = 13 the upward search gives 16, as 160 > 156.
Set2Problem MakeCarOrTruckProblem() {
  Set2Problem p;
  p.D1 = Random(10) + 5;
  p.N1 = p.D1 + 1 + Random(7);
  p.D2 = p.D1 + 1 + Random(5);
  // N1/D1 is at most 12/5, so 10 * D2 starts well above the downward result; since N1 > D1, that
  // result is at least D2.
  p.N2 =
      ChanceDraw() ? SmallestAbove(p.N1, p.D1, p.D2, 1) : LargestBelow(p.N1, p.D1, p.D2, 10 * p.D2);
  p.X = NotSmaller(p);
  return p;
}

Set2Problem MakeSourCreamProblem(const PrimeTable& P, PrimeUsed& used) {
  used.Clear();
  Set2Problem p;
  // The denominators are two different primes and both fractions stay below 1, so they can't be
  // equal and Num is positive. 3/11 and 5/13 give 39 against 55: X = 1 and a difference of 16/143.
  const int i = RangeDraw(39, 50);
  p.D1 = P[i];
  used[i] = 1;
  p.D2 = P[DistinctDraw(used, 39, 50, false)];
  p.N1 = Random(p.D1 / 2) + 1;
  p.N2 = Random(p.D2 / 2) + 1;
  if (p.N2 * p.D1 < p.N1 * p.D2) {
    p.X = 0;
    p.Num = p.N1 * p.D2 - p.N2 * p.D1;
  } else {
    p.X = 1;
    p.Num = p.N2 * p.D1 - p.N1 * p.D2;
  }
  p.Den = p.D1 * p.D2;
  ReduceFraction(p.Num, p.Den);
  return p;
}

Set2Problem MakeCinderellaProblem(const PrimeTable& P, PrimeUsed& used) {
  used.Clear();
  Set2Problem p;
  const int g = P[RangeDraw(39, 10)];
  p.D1 = g;
  p.D2 = g;
  const int i = RangeDraw(39, 10);
  p.D1 *= P[i];
  used[i] = 1;
  p.D2 *= P[DistinctDraw(used, 29, 30, false)];
  // Cleaning takes more than half an hour. For D1 = 4 the general formula could reach 5/4, so 3 is
  // fixed; D1 = 6 gives 4 to 6.
  p.N1 = p.D1 == 4 ? 3 : p.D1 / 2 + 1 + Random(3);
  p.N2 = Random(3) + 1;
  p.Den = p.D1 * p.D2;
  // The dishes take N1/D1 - N2/D2, so both jobs take 2 * N1/D1 - N2/D2. For 6/6 and 1/10 that is
  // 114/60, reduced to 19/10 and split into 1 and 9/10.
  p.Num = 2 * p.N1 * p.D2 - p.N2 * p.D1;
  ReduceFraction(p.Num, p.Den);
  p.W = 0;
  SplitWholePart(p.Num, p.Den, p.W, SplitForm::Full);
  return p;
}

Set2Problem MakeBoatProblem(const PrimeTable& P, PrimeUsed& used) {
  used.Clear();
  Set2Problem p;
  p.W1 = Random(30) + 15;
  p.W2 = Random(5) + 2;
  const int g = P[RangeDraw(39, 10)];
  const int i = RangeDraw(39, 10);
  p.D1 = g * P[i];
  used[i] = 1;
  p.D2 = g * P[DistinctDraw(used, 49, 20, false)];
  for (;;) {
    p.N1 = NumeratorDraw(p.D1, 3);
    p.N2 = Random(3) + 1;
    p.Den = p.D1 * p.D2;
    p.W = p.W1 - 2 * p.W2;
    const int t = p.N1 * p.D2 - 2 * p.N2 * p.D1;
    if (t > 0) {
      p.Num = t;
    } else if (t < 0) {
      // One whole is borrowed. For 15 1/15 and 2 1/9, t = 9 - 30 = -21, so W goes from 11 to 10
      // and Num is 16 * 9 - 30 = 114 over 135, later 38/45.
      p.W -= 1;
      p.Num = (p.D1 + p.N1) * p.D2 - 2 * p.N2 * p.D1;
    }
    // At t = 0 the answer would have no fraction part, so the numerators are drawn again. One
    // borrowed whole is enough, since 2 * N2 is at most 6 and D2 at least 6.
    if (t != 0 && p.Num > 0) break;
  }
  ReduceFraction(p.Num, p.Den);
  SplitWholePart(p.Num, p.Den, p.W, SplitForm::Full);
  return p;
}

TForm25::TForm25()
    : ProblemSetWindowOf(
          25, Rows(), Spec(),
          {MakeCheeseProblem, [](const PrimeTable&, PrimeUsed&) { return MakeCarOrTruckProblem(); },
           MakeSourCreamProblem, MakeCinderellaProblem, MakeBoatProblem}) {}

void TForm25::ShowEdits() {
  for (int e = 1; e <= 3; ++e) {
    ReadyAnswer(Edit(e));
  }
}

void TForm25::LoadLineBars(std::initializer_list<int> images) {
  std::vector<BarImage> bars;
  for (int image : images) bars.push_back({image, kLineBar});
  LoadBars(*this, bars);
}

void TForm25::Pose(int kind) {
  const Set2Problem& p = problem_;
  const std::string T1 = IntToStr(p.N1), T2 = IntToStr(p.D1), T3 = IntToStr(p.N2),
                    T4 = IntToStr(p.D2);
  switch (kind) {
    case 1:
      ComboBox(1).Show();
      ComboBox(1).SetEnabled(true);
      Label(2).SetCaption("Головку сиру масою " + T1 + " кг поділили на " + T2 +
                          " pівних кусочків, а " + "головку масою " + T3 + " кг на " + T4);
      Label(4).SetCaption("Мишкові, який дуже його полюбляє?");
      Label(3).SetCaption("pівних кусочків. Кусочок якої головки сиру, першої чи другої, ви " +
                          std::string(" порадите з`їсти"));
      break;
    case 2:
      ComboBox(2).Show();
      ComboBox(2).SetEnabled(true);
      Label(2).SetCaption("Відстань між двома містами легкова машина долає за " + T2 + " год, а " +
                          "вантажна - за " + T1 + " год. Яка ");
      Label(3).SetCaption("машина проїде більшу відстань: легкова за " + T4 +
                          " год чи вантажна за " + T3 + " год?");
      break;
    case 3:
      ReadyAnswer(Edit(1));
      ReadyAnswer(Edit(2));
      ComboBox(1).Show();
      ComboBox(1).SetEnabled(true);
      Label(5).SetCaption("В одному глечику було         л сметани, а в другому -      " +
                          std::string(" л. У якому глечику було більше "));
      Label(18).SetCaption(T1);
      Label(19).SetCaption(T2);
      Label(20).SetCaption(T3);
      Label(21).SetCaption(T4);
      Label(6).SetCaption("сметани і на кільки?");
      // Bars are loaded last: if a bitmap is missing, a message appears, but the texts and answer
      // fields are already in place and the problem can still be answered.
      LoadLineBars({3, 4, 5});
      break;
    case 4:
      ShowEdits();
      ComboBox(1).Hide();
      ComboBox(2).Hide();
      Label(5).SetCaption("                  Попелюшка             год прибирала кімнати, що на " +
                          std::string("        год більше часу, який вона "));
      Label(18).SetCaption(T1);
      Label(19).SetCaption(T2);
      Label(12).SetCaption(T3);
      Label(13).SetCaption(T4);
      Label(6).SetCaption(
          "витратила на миття посуду. Скільки часу Попелюшка витратила на прибирання" +
          std::string(" і миття посуду?"));
      LoadLineBars({3, 6, 5});
      break;
    default:
      ShowEdits();
      Label(5).SetCaption("    Швидкість катера за течією річки становить   " + IntToStr(p.W1) +
                          "         км/год, а" + " швидкість течії " + IntToStr(p.W2) +
                          "          км/год.");
      Label(20).SetCaption(T1);
      Label(21).SetCaption(T2);
      Label(22).SetCaption(T3);
      Label(23).SetCaption(T4);
      Label(6).SetCaption("Визначте швидкість катера проти течії річки.");
      LoadLineBars({4, 7, 5});
      break;
  }
}

std::vector<AnswerField> TForm25::Answers(int kind) {
  const Set2Problem& p = problem_;
  switch (kind) {
    case 1:
      return {ChosenAnswer(ComboBox(1), p.X, Label(10), IntToStr(p.X + 1))};
    case 2:
      return {ChosenAnswer(ComboBox(2), p.X, Label(10), p.X == 0 ? "легкова" : "вантажна")};
    case 3:
      return {ChosenAnswer(ComboBox(1), p.X, Label(10), IntToStr(p.X + 1)),
              TypedAnswer(Edit(1), IntToStr(p.Num), Label(17)),
              TypedAnswer(Edit(2), IntToStr(p.Den), Label(16))};
    default: {
      // W can be 0 for kind 4, as in 10/9 - 3/15 = 41/45, so the whole-part text comes from
      // MixedNumberAnswer and not from a plain IntToStr.
      const MixedTexts expected = MixedNumberAnswer(false, p.W, p.Num, p.Den);
      return {TypedAnswer(Edit(1), expected.Numerator, Label(17)),
              TypedAnswer(Edit(3), expected.Whole, Label(15)),
              TypedAnswer(Edit(2), expected.Denominator, Label(16))};
    }
  }
}
