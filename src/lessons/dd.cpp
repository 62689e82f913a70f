/*
 * Generates random tasks on three fractions, shows them in a lesson window and checks the typed
 * answer. A lesson button leads to StartLesson, which fixes the kind and length; ShowTask then has
 * MakeExpressionTask build a task in exact fractions, keeps it in task_ and writes it into the
 * labels. Judge compares the boxes with the answer stored in that same task, and PoseNext clears
 * the page and calls ShowTask again. kind_ steers generation, display and judging alike, so it
 * must be set before any of them. The generators need a filled prime table and a cleared PrimeUsed
 * for each task.
 */
#include "lessons/dd.h"

#include "common/fraction_slots.h"
#include "common/marks.h"
#include "platform/rtl.h"

namespace {

// The control numbers are what the rest of the code relies on: ShowTask, Judge and LoadBars
// address controls by them. A FractionRows entry pairs two labels with the bar image between them,
// so Labels 4 and 5 with Image 1 form the first fraction.
FormSpec Layout() {
  const FontSpec f24 = Times(24), f32 = Times(32);
  return FormSpec{.Number = 23,
                  .Controls = Join({
                      {
                          LabelAt(1, 184, 24, f32, "Label1"),
                          LabelAt(2, 136, 77, f32, "Label2"),
                      },
                      FractionRows({4, 72, 168}, {1, 66, 200}, {5, 72, 213}, f24),
                      {
                          LabelAt(3, 24, 192, f24, "Label3"),
                          LabelAt(6, 136, 192, f24, "Label6"),
                      },
                      FractionRows({7, 184, 168}, {2, 178, 200}, {8, 184, 213}, f24),
                      {LabelAt(9, 256, 192, f24, "Label9")},
                      FractionRows({10, 301, 168}, {3, 295, 200}, {11, 301, 213}, f24),
                      MixedEditRows({1, 392, 192, 36}, {2, 435, 160, 71}, {4, 435, 200, 73},
                                    {3, 437, 216, 71}, 35, f24),
                      {
                          EditAt(4, 520, 192, 36, 35, f24),
                          LabelAt(18, 389, 192, f24, "Label18"),
                          LabelAt(19, 437, 168, f24, "Label19"),
                          LabelAt(20, 437, 213, f24, "Label20"),
                          LabelAt(17, 621, 192, f24, "Label17"),
                      },
                      MixedEditRows({5, 678, 192, 41}, {6, 725, 160, 81}, {6, 726, 200, 73},
                                    {7, 725, 216, 81}, 35, f24),
                      {
                          LabelAt(21, 11, 264, f24, "Label21"),
                          LabelAt(12, 480, 96, f24, "Label12"),
                          LabelAt(13, 480, 296, f24, "Label13"),
                          LabelAt(14, 472, 360, f24, "Label14"),
                      },
                      // the right answer's fraction, over the correction bar
                      FractionRows({15, 512, 336}, {5, 512, 368}, {16, 512, 392}, f24),
                      {
                          ImageAt(7, 16, 296, 409, 401),
                          ImageAt(8, 480, 641, 497, 73),
                          LabelAt(22, 524, 484, f24, "Label22"),
                          ButtonAt(1, 760, 5, 226, 50, f32, "Stop"),
                          ButtonAt(2, 848, 65, 160, 50, f32, "Urok1"),
                          ButtonAt(5, 848, 118, 160, 50, f32, "Urok2"),
                          ButtonAt(6, 848, 171, 160, 50, f32, "Urok3"),
                          ButtonAt(7, 848, 224, 160, 50, f32, "Urok4"),
                          ButtonAt(8, 848, 311, 160, 50, f32, "Urok1C"),
                          ButtonAt(9, 848, 364, 160, 50, f32, "Urok2C"),
                          ButtonAt(10, 848, 416, 160, 50, f32, "Urok3C"),
                          ButtonAt(11, 848, 469, 160, 50, f32, "Urok4C"),
                          ButtonAt(4, 728, 535, 258, 50, f32, "Dalee"),
                          ButtonAt(3, 728, 588, 258, 50, f32, "Proverka"),
                          ButtonAt(12, 682, 16, 33, 25, DefaultFont(), "Button12"),
                      },
                  })};
}

// StartLesson hides these together. A lesson button left out of the list would stay on the page
// and could restart a lesson halfway through.
const int kLessonButtons[] = {2, 5, 6, 7, 8, 9, 10, 11};

// A wrong answer is shown in full beside the verdict, over the bar of its fraction. The
// layout dump writes the labels before the images.
LessonSpec Spec() {
  return LessonSpec{
      .CheckButton = 3,
      .ContinueButton = 4,
      .DumpButton = 12,
      .Dump = DumpOrder{.Kinds = {ControlKind::Button, ControlKind::CheckBox, ControlKind::ComboBox,
                                  ControlKind::Edit, ControlKind::Label, ControlKind::Image,
                                  ControlKind::StringGrid}},
      .TaskCounted = TaskCount::AtCheck,
      .VerdictLabel = 12,
      .RightAnswerLabel = 13,
      .CorrectionBar = 5,
      .CorrectionBarFile = kAnswerBar,
      .ProgressImage = 7,
      .ProgressFolder = "dd\\",
      .CongratulationLabel = 1,
      .GradeImage = 8,
      .GradeFolder = "DD\\",
      .TimeLabel = 22,
      .LogPath = "dd\\stat.txt"};
}

// A mixed number's whole part and proper fraction, split in the full form.
void SplitValue(const ExactFraction& value, long long& W, long long& n, long long& d) {
  // Both parts are taken from the magnitude, so a sign would be lost; the values passed in here
  // are all positive.
  W = value.WholeOfMagnitude();
  const ExactFraction rest = value.ProperPartOfMagnitude();
  n = rest.Numerator();
  d = rest.Denominator();
}

}  // namespace

// The denominators share the prime f, and each has a further prime of its own, so they always
// differ. For example f = 5 with 2, 3 and 5 gives 10, 15 and 25.
ThreeFractions MakeThreeFractionExpression(const PrimeTable& P, PrimeUsed& used) {
  ThreeFractions e;
  const int f = P[RangeDraw(39, 10)];
  e.D1 = f * P[DistinctDraw(used, 49, 10, true)];
  e.D2 = f * P[DistinctDraw(used, 49, 10, true)];
  e.D3 = f * P[DistinctDraw(used, 49, 10, true)];
  // The margin of 3 keeps a drawn numerator at least 3 below its denominator, so a denominator of
  // 4 leaves only 1.
  e.N1 = NumeratorDraw(e.D1, 3);
  auto q = [](int n, int d) { return ExactFraction(n, d); };
  // The signs are drawn after N1 and before the other numerators. The scripted tests feed random
  // outcomes in this order, so moving a draw changes the tasks they get.
  if (ChanceDraw()) {
    e.Sign1 = "+";
    e.Sign2 = "-";
    // The third fraction stays below the sum of the first two, so the value is never 0.
    do {
      // Each pass draws both numerators again while N1 stays. With 4/14, 9/21 and 25/35 the first
      // two add up to 5/7, equal to the third, so the pair is rejected; 1/21 and 1/35 then pass
      // and give 32/105.
      e.N2 = NumeratorDraw(e.D2, 3);
      e.N3 = NumeratorDraw(e.D3, 3);
    } while (q(e.N3, e.D3) >= q(e.N1, e.D1) + q(e.N2, e.D2));
    e.Value = q(e.N1, e.D1) + q(e.N2, e.D2) - q(e.N3, e.D3);
  } else {
    e.Sign1 = "-";
    e.Sign2 = "+";
    e.N2 = NumeratorDraw(e.D2, 3);
    // A first fraction too small for any second one is raised after many redraws.
    int redraws = 0;
    // Equality is let through because the third fraction is added afterwards and keeps the value
    // positive: 2/10 - 3/15 + 1/35 is 1/35.
    while (q(e.N2, e.D2) > q(e.N1, e.D1)) {
      e.N2 = NumeratorDraw(e.D2, 3);
      ++redraws;
      // With 1/22 first and sixths second, even 1/6 is too large. N1 goes up by one after every
      // 1001 failed redraws until 4/22 passes, and the bound keeps the first fraction below 1.
      if (redraws > 1000 && e.N1 + 1 < e.D1) {
        ++e.N1;
        redraws = 0;
      }
    }
    e.N3 = NumeratorDraw(e.D3, 3);
    e.Value = q(e.N1, e.D1) - q(e.N2, e.D2) + q(e.N3, e.D3);
  }
  return e;
}

// Dividing by the smallest prime of Kd leaves that prime in the denominator of K·X, so the right
// side of the equation is never whole. For K = 5/6 the root is 3/2 and the right side 5/4; for K =
// 1 the defaults give 1/2 for both.
EquationRoot ChooseEquationRoot(const PrimeTable& P, long long Kd) {
  EquationRoot root;
  root.Xn = 1;
  // The table is indexed from 1. This scan runs downwards to meet the largest divisor first, the
  // next one upwards to meet the smallest; if Kd has a single prime factor, both find it and X is
  // 1.
  for (int i = P.Size(); i >= 1; --i)
    if (DivisibleTest(Kd, P[i])) {
      root.Xn = P[i];
      break;
    }
  root.Xd = 2;
  for (int i = 1; i <= P.Size(); ++i)
    if (DivisibleTest(Kd, P[i])) {
      root.Xd = P[i];
      break;
    }
  return root;
}

// Each denominator contains the prime whose tenth is substituted for the letter, so that prime
// cancels. With 1/22, 1/26 and 18/34 and the values 1,1, 1,3 and 1,7 the terms become 1/20, 1/20
// and 18/20, which add up to 1.
ExpressionTask MakeDecimalSubstitution(const PrimeTable& P, PrimeUsed& used) {
  ExpressionTask task;
  ThreeFractions& e = task.Fractions;
  int large[3] = {}, tenths[3] = {}, numerators[3] = {}, denominators[3] = {};
  for (int i = 0; i < 3; ++i) {
    // This draw covers the table's primes from 11 to 29, and `used` keeps a, b and c different.
    // The small factor q below may repeat between fractions.
    large[i] = P[DistinctDraw(used, 59, 50, true)];
    const int q = P[RangeDraw(39, 10)];
    denominators[i] = large[i] * q;
    tenths[i] = 10 * q;
    numerators[i] = NumeratorDraw(denominators[i], 3);
  }
  e.N1 = numerators[0], e.D1 = denominators[0];
  e.N2 = numerators[1], e.D2 = denominators[1];
  e.N3 = numerators[2], e.D3 = denominators[2];
  e.Sign1 = e.Sign2 = "+";
  // N/(P·q) times P/10 is N/(10·q).
  e.Value = ExactFraction(e.N1, tenths[0]) + ExactFraction(e.N2, tenths[1]) +
            ExactFraction(e.N3, tenths[2]);
  task.A = TwoDigitCommaText(large[0]);
  task.B = TwoDigitCommaText(large[1]);
  task.C = TwoDigitCommaText(large[2]);
  SplitValue(e.Value, task.W, task.n, task.d);
  return task;
}

ExpressionTask MakeExpressionTask(int kind, const PrimeTable& P, PrimeUsed& used) {
  if (kind == 4) return MakeDecimalSubstitution(P, used);
  ExpressionTask task;
  if (kind == 2) {
    static const char* const kLetters[] = {"a", "b", "c", "d", "m", "n"};
    // The draw counts from 1, the array from 0.
    task.Letter = kLetters[RangeDraw(59, 10) - 1];
  } else if (kind == 3) {
    task.Letter = "X";
  }
  task.Fractions = MakeThreeFractionExpression(P, used);
  const ExactFraction& K = task.Fractions.Value;
  // For kinds 1 and 2 the value itself is the answer. In the equation it is only the coefficient
  // of X, so the answer is the root and K·X goes to the right side.
  if (kind != 3) {
    SplitValue(K, task.W, task.n, task.d);
    return task;
  }
  const EquationRoot root = ChooseEquationRoot(P, K.Denominator());
  const ExactFraction X(root.Xn, root.Xd);
  SplitValue(K * X, task.RightWhole, task.RightN, task.RightD);
  SplitValue(X, task.W, task.n, task.d);
  return task;
}

// Only the lesson buttons are wired here. The handlers capture this, so the window must stay at
// its address while they can fire.
TForm23::TForm23() : LessonWindow(Layout(), Spec()) {
  Button(2).OnClick = [this] { Button2Click(); };
  Button(5).OnClick = [this] { Button5Click(); };
  Button(6).OnClick = [this] { Button6Click(); };
  Button(7).OnClick = [this] { Button7Click(); };
  Button(8).OnClick = [this] { Button8Click(); };
  Button(9).OnClick = [this] { Button9Click(); };
  Button(10).OnClick = [this] { Button10Click(); };
  Button(11).OnClick = [this] { Button11Click(); };
}

void TForm23::FormCreate() {
  Button(12).Hide();
  for (int e = 1; e <= 7; ++e) Edit(e).Hide();
  for (int l = 1; l <= 22; ++l) Label(l).SetCaption("");
  Button(1).SetCaption(kReturnCaption);
  Button(2).SetCaption("Урок 1");
  Button(5).SetCaption("Урок 2");
  Button(6).SetCaption("Урок 3");
  Button(7).SetCaption("Урок 4");
  Button(8).SetCaption("Урок 1C");
  Button(9).SetCaption("Урок 2C");
  Button(10).SetCaption("Урок 3C");
  Button(11).SetCaption("Урок 4C");
  Button(3).SetCaption(kCheckCaption);
  Button(4).SetCaption(kContinueCaption);
  Button(4).Hide();
  Button(3).Hide();
  // Every generator indexes this table, so it must be filled before a lesson starts.
  primes_.Fill(15);
}

void TForm23::Button2Click() { StartLesson(2, 1, 10); }
void TForm23::Button5Click() { StartLesson(5, 2, 10); }
void TForm23::Button6Click() { StartLesson(6, 3, 10); }
void TForm23::Button7Click() { StartLesson(7, 4, 10); }
void TForm23::Button8Click() { StartLesson(8, 1, 5); }
void TForm23::Button9Click() { StartLesson(9, 2, 5); }
void TForm23::Button10Click() { StartLesson(10, 3, 5); }
void TForm23::Button11Click() { StartLesson(11, 4, 5); }

// The order is whole part, numerator, denominator and, for kind 2, the letter; Judge reads the
// texts by these positions. The equation has its own boxes because its right side is printed where
// boxes 1 to 3 stand.
std::vector<int> TForm23::AnswerBoxes() const {
  switch (kind_) {
    case 2:
      return {1, 2, 3, 4};
    case 3:
      return {5, 6, 7};
    default:
      return {1, 2, 3};
  }
}

void TForm23::StartLesson(int button, int kind, int length) {
  Button(3).Show();
  // The caption is kept because ShowTask writes it as the lesson title for every task.
  lessonCaption_ = Button(button).Caption();
  for (int b : kLessonButtons) Button(b).Hide();
  kind_ = kind;
  length_ = length;
  // The length alone picks the short variant. StartLesson(10, 3, 5) uses series s01 and grade
  // suffix s, while StartLesson(6, 3, 10) uses series 03 and no suffix.
  const bool shortLesson = length == 5;
  // Kinds 1 and 3 share one short series, kinds 2 and 4 the other.
  trainer_.StartLesson(
      {.Series = !shortLesson ? "0" + IntToStr(kind) : (kind % 2 == 1 ? "s01" : "s02"),
       .Tasks = length,
       .Tail = LevelTail(IntToStr(kind)) + (shortLesson ? " короткий" : ""),
       .GradeSuffix = shortLesson ? "s" : ""});
  // Three of the five primes open to kinds 1 to 3 are taken by one task, so without clearing only
  // two would remain for the next three draws.
  used_.Clear();
  for (int e : AnswerBoxes()) Edit(e).Show();
  // The task is drawn before its bars are loaded: a missing bar still leaves a task to
  // answer, judged by its own expected answer.
  ShowTask();
  LoadBars();
}

void TForm23::ShowTask() {
  task_ = MakeExpressionTask(kind_, primes_, used_);
  const ThreeFractions& e = task_.Fractions;
  static const char* const kInstructions[] = {"Обчисліть значення виразу:", "Спростіть вираз:",
                                              "Розв`яжіть рівняння:", "Обчисліть значення виразу:"};
  Label(1).SetCaption(kInstructions[kind_ - 1]);
  Label(2).SetCaption(lessonCaption_);
  Label(4).SetCaption(IntToStr(e.N1));
  Label(5).SetCaption(IntToStr(e.D1));
  Label(7).SetCaption(IntToStr(e.N2));
  Label(8).SetCaption(IntToStr(e.D2));
  Label(10).SetCaption(IntToStr(e.N3));
  Label(11).SetCaption(IntToStr(e.D3));
  const std::string blanks13(13, ' ');
  switch (kind_) {
    case 1:
      Label(6).SetCaption(e.Sign1);
      Label(9).SetCaption(e.Sign2 + std::string(16, ' ') + "=");
      break;
    case 2:
    case 3:
      // These labels start to the left of their fractions, and the spaces carry the letter past
      // the fraction. The tests take the letter from position 15 of this caption, so the padding
      // is not free to change.
      Label(3).SetCaption(std::string(15, ' ') + task_.Letter);
      Label(6).SetCaption(e.Sign1 + blanks13 + task_.Letter);
      Label(9).SetCaption(e.Sign2 + blanks13 + task_.Letter + " =");
      break;
    case 4:
      Label(3).SetCaption(std::string(16, ' ') + "a");
      Label(6).SetCaption("+" + blanks13 + "b");
      Label(9).SetCaption("+" + std::string(14, ' ') + "c =");
      Label(21).SetCaption("При: a=" + task_.A + "  b=" + task_.B + "  c=" + task_.C);
      break;
  }
  if (kind_ == 3) {
    // PoseNext does not clear Labels 17 to 20, so a zero whole part has to be blanked here or the
    // previous task's number would remain.
    Label(18).SetCaption(task_.RightWhole == 0 ? "" : IntToStr(task_.RightWhole));
    Label(19).SetCaption(IntToStr(task_.RightN));
    Label(20).SetCaption(IntToStr(task_.RightD));
    Label(17).SetCaption("X=");
  }
}

void TForm23::LoadBars() {
  // Image 4 is the bar of the answer boxes, or of the printed right side in the equation. Image 5
  // is left out because the lesson spec names it as the correction bar.
  for (int i = 1; i <= 4; ++i) Image(i).LoadFromFile(kAnswerBar);
  if (kind_ == 3) Image(6).LoadFromFile(kAnswerBar);
}

std::optional<JudgedAnswer> TForm23::Judge() {
  JudgedAnswer judged;
  const std::vector<int> boxes = AnswerBoxes();
  std::vector<std::string> answers;
  for (int e : boxes) {
    answers.push_back(Edit(e).Text());
    judged.Boxes.push_back(&Edit(e));
  }
  // The casts to int lose nothing: the largest denominator is 7·5·7·11 = 2695, from kinds 1 and 2.
  const MixedTexts expected = MixedNumberAnswer(
      false, static_cast<int>(task_.W), static_cast<int>(task_.n), static_cast<int>(task_.d));
  // The texts must match the reduced mixed form exactly. An answer of 59/150 leaves the whole part
  // empty, and a whole answer leaves numerator and denominator empty.
  judged.Right = ExactTextCheck(answers[0], expected.Whole) &&
                 ExactTextCheck(answers[1], expected.Numerator) &&
                 ExactTextCheck(answers[2], expected.Denominator);
  // A fourth text exists only for kind 2, so the kind is tested before answers[3] is read.
  if (kind_ == 2) judged.Right = judged.Right && ExactTextCheck(answers[3], task_.Letter);
  // The letter stands in the whole part's correction, after the fraction's place.
  judged.Corrections = {
      {&Edit(boxes[0]), &Label(14),
       kind_ == 2 ? expected.Whole + std::string(19, ' ') + task_.Letter : expected.Whole},
      {&Edit(boxes[1]), &Label(15), expected.Numerator},
      {&Edit(boxes[2]), &Label(16), expected.Denominator}};
  return judged;
}

void TForm23::PoseNext() {
  for (int e : AnswerBoxes()) {
    Edit(e).SetEnabled(true);
    Edit(e).SetText("");
  }
  // This range also holds the verdict and correction labels. It must be cleared before ShowTask,
  // which refills only the labels its kind uses.
  for (int l = 3; l <= 16; ++l) Label(l).SetCaption("");
  if (kind_ == 4) Label(21).SetCaption("");
  used_.Clear();
  ShowTask();
  // The letter lesson keeps the bars of its first task; the others load theirs again.
  if (kind_ != 2) LoadBars();
}
