/*
 * Drills two fraction skills: bringing a pair of fractions to their least common denominator, and
 * reducing one fraction to lowest terms. ChooseMode and StartLesson combine into a kind from 1 to
 * 5, DrawCommonDenominatorTask builds the fractions from primes together with the expected
 * entries, and ShowTask lays them out in four boxes or two. Judge compares box by box in the order
 * of those entries. The prime flags are cleared before each draw, and the mode stays fixed once
 * chosen.
 */
#include "lessons/oz.h"

#include "common/fraction_slots.h"
#include "common/marks.h"
#include "platform/rtl.h"

namespace {

// Labels 9 to 12 belong to boxes 1 to 4 and sit just outside them: box 1 begins at 111 with label
// 9 at 99 above it, and box 2 ends at 199 with label 10 at 200 below. Judge relies on this pairing
// for its corrections.
FormSpec Layout() {
  const FontSpec f24 = Times(24), f29 = Times(29), small = DefaultFont();
  return FormSpec{.Number = 21,
                  .Controls = {
                      LabelAt(1, 48, 13, f29, "Label1"),
                      LabelAt(14, 116, 64, f24, "Label14"),
                      LabelAt(2, 21, 120, f24, "Label2"),
                      ImageAt(1, 16, 144, 41, 17),
                      LabelAt(3, 21, 157, f24, "Label3"),
                      LabelAt(6, 65, 138, f24, "Label6"),
                      EditAt(1, 91, 111, 70, 35, f24),
                      ImageAt(5, 91, 144, 41, 17, PictureMode::Natural),
                      EditAt(2, 91, 164, 70, 35, f24),
                      LabelAt(9, 99, 99, small, "Label9"),
                      LabelAt(10, 99, 200, small, "Label10"),
                      LabelAt(4, 260, 120, f24, "Label4"),
                      ImageAt(2, 256, 144, 41, 17),
                      LabelAt(5, 260, 157, f24, "Label5"),
                      LabelAt(7, 305, 138, f24, "Label7"),
                      EditAt(3, 334, 111, 70, 35, f24),
                      ImageAt(6, 334, 144, 41, 17, PictureMode::Natural),
                      EditAt(4, 334, 164, 70, 35, f24),
                      LabelAt(11, 342, 99, small, "Label11"),
                      LabelAt(12, 342, 200, small, "Label12"),
                      ImageAt(3, 16, 240, 497, 441),
                      LabelAt(8, 568, 240, f24, "Label8"),
                      LabelAt(13, 572, 310, f24, "Label13"),
                      ImageAt(4, 576, 496, 441, 65),
                      ButtonAt(2, 656, 40, 169, 57, f29, "Zvesti"),
                      ButtonAt(3, 656, 120, 169, 49, f29, "Sprostiti"),
                      ButtonAt(4, 840, 32, 161, 41, f29, "Urok1"),
                      ButtonAt(5, 846, 112, 161, 41, f29, "Urok2"),
                      ButtonAt(6, 846, 184, 161, 41, f29, "Urok3"),
                      ButtonAt(7, 798, 304, 161, 41, f29, "Proverka"),
                      ButtonAt(8, 792, 368, 199, 41, f29, "Dalee"),
                      ButtonAt(1, 744, 632, 243, 57, Times(37), "Stop"),
                      ButtonAt(9, 292, 16, 33, 25, DefaultFont(), "Button9"),
                  }};
}

// The prime draws of this trainer, as indices into the table.
int P5() { return RangeDraw(49, 10); }  // 2, 3, 5, 7, 11
int P3() { return RangeDraw(29, 10); }  // 2, 3, 5
// The offset 40 moves the indices to 4..6, clear of the 1..3 of P3, so a prime from here never
// equals one from there.
int Q3() { return RangeDraw(29, 40); }  // 7, 11, 13

// Every wrong box counts an error and is marked; the grade counts solved tasks, and the
// last task's boxes stay as they are, with their marks.
LessonSpec Spec() {
  // The images named here are 3 and 4; ShowTask uses the other four for fraction bars. Label 1
  // holds the instruction during a lesson and is also the congratulation label.
  return LessonSpec{.CheckButton = 7,
                    .ContinueButton = 8,
                    .DumpButton = 9,
                    .CheckHides = LessonMoment::Last,
                    .ContinueShows = LessonMoment::Last,
                    .Lock = AnswerLock::WhileGoingOn,
                    .VerdictLabel = 8,
                    .MarksWrongBoxes = true,
                    .Errors = ErrorCount::PerCorrectedBox,
                    .ProgressImage = 3,
                    .ProgressFolder = "OZ\\",
                    .CongratulationLabel = 1,
                    .GradeImage = 4,
                    .GradeFolder = "NDD\\",
                    .Grade = GradeCount::RightAnswers,
                    .TimeLabel = 13,
                    .LogPath = "OZ\\stat.txt"};
}

}  // namespace

CommonDenominatorTask DrawCommonDenominatorTask(int kind, const PrimeTable& P, PrimeUsed& used) {
  CommonDenominatorTask task;
  if (kind == 1 || kind == 2) {
    // The base is drawn without flags, so it may contain one of the two primes that follow. Base 2
    // with 2 and 3 gives the denominators 4 and 6, whose least common denominator is still 2 * 2 *
    // 3 = 12.
    int base = 0;
    if (kind == 1) {
      base = P[P5()];
    } else {
      base = P[P5()];
      base *= P[P5()];
    }
    // The two last primes differ, so their product with the base is the least common
    // denominator.
    const int i = P5();
    used[i] = 1;
    const int first = P[i];
    // Must differ from the first prime. If both were 3 with base 2, the denominators would both be
    // 6 while the expected one came out as 18.
    const int second = P[DistinctDraw(used, 49, 10, false)];
    task.D1 = base * first;
    task.D2 = base * second;
    const int common = base * first * second;
    task.N1 = NumeratorDraw(task.D1, 3);
    task.N2 = NumeratorDraw(task.D2, 3);
    // Each numerator is multiplied by the prime its own denominator lacks: with denominators 4 and
    // 6, 1/4 becomes 3/12 and 1/6 becomes 2/12. The order is that of the boxes: first numerator,
    // first denominator, then the second pair.
    task.Expected = {task.N1 * second, common, task.N2 * first, common};
  } else if (kind == 3) {
    const int p1 = P[P5()];
    const int p2 = P[P5()];
    task.N1 = p1;
    task.D1 = p1 * p2;
    // The numerator divides out completely, even when both primes are equal: 3/9 becomes 1/3.
    task.Expected = {1, p2};
  } else if (kind == 4) {
    const int a = P[P3()];
    const int b = P[Q3()];
    const int c = P[P5()];
    task.N1 = a * c;
    task.D1 = b * c;
    // a and b come from separate sets of primes, so a/b is in lowest terms whatever c is. With a =
    // 2, b = 7, c = 7 the task is 14/49 and the answer 2/7.
    task.Expected = {a, b};
  } else {
    const int i = P3();
    used[i] = 1;
    const int a = P[i];
    const int b = P[Q3()];
    // Excluding a keeps the expected fraction in lowest terms. With a and c both 3 and b = 7, the
    // answer would be stored as 3/21, although that reduces to 1/7. c may equal b, which does no
    // harm, as both are in the denominator.
    const int c = P[DistinctDraw(used, 39, 10, false)];  // 2, 3, 5, 7 but a
    const int d = P[P5()];
    const int e = P[P5()];
    task.N1 = a * d * e;
    task.D1 = b * c * d * e;
    // d and e are the common factors to cancel: a = 2, b = 7, c = 3 with d = e = 5 shows 50/525,
    // and dividing both by 25 gives 2/21.
    task.Expected = {a, b * c};
  }
  return task;
}

TForm21::TForm21() : LessonWindow(Layout(), Spec()) {
  Button(2).OnClick = [this] { Button2Click(); };
  Button(3).OnClick = [this] { Button3Click(); };
  Button(4).OnClick = [this] { Button4Click(); };
  Button(5).OnClick = [this] { Button5Click(); };
  Button(6).OnClick = [this] { Button6Click(); };
}

void TForm21::FormCreate() {
  Button(9).Hide();
  for (int l = 1; l <= 14; ++l) Label(l).SetCaption("");
  Button(1).SetCaption(kReturnCaption);
  Button(2).SetCaption("Звести");
  Button(3).SetCaption("Спростити");
  Button(4).SetCaption("Урок 1");
  Button(5).SetCaption("Урок 2");
  Button(6).SetCaption("Урок 3");
  Button(7).SetCaption(kCheckCaption);
  Button(8).SetCaption(kContinueCaption);
  for (int b = 4; b <= 8; ++b) Button(b).Hide();
  for (int e = 1; e <= 4; ++e) Edit(e).Hide();
  primes_.Fill(15);
}

void TForm21::Button2Click() { ChooseMode(1); }
void TForm21::Button3Click() { ChooseMode(2); }
void TForm21::Button4Click() { StartLesson(1); }
void TForm21::Button5Click() { StartLesson(2); }
void TForm21::Button6Click() { StartLesson(3); }

// Hiding both mode buttons fixes the mode for the lesson that follows. The third lesson button
// appears only for reducing, as the common denominator has just two kinds.
void TForm21::ChooseMode(int mode) {
  mode_ = mode;
  // The lesson's time runs from the choice of the mode.
  trainer_.StartClock();
  Button(4).Show();
  Button(5).Show();
  if (mode == 2) Button(6).Show();
  Button(2).Hide();
  Button(3).Hide();
}

void TForm21::StartLesson(int lesson) {
  Button(7).Show();
  for (int b = 4; b <= 6; ++b) Button(b).Hide();
  Label(14).SetCaption("Урок № " + IntToStr(lesson));
  used_.Clear();
  // Common denominator lessons are kinds 1 and 2, reducing lessons kinds 3 to 5. The picture
  // series and the draw both use this value, so it is set before them.
  kind_ = mode_ == 1 ? lesson : lesson + 2;
  // ClockAlreadyRuns goes with the StartClock call in ChooseMode; the time spent choosing a lesson
  // counts as well.
  trainer_.StartLesson({.Series = "0" + IntToStr(kind_),
                        .Tail = LevelTail(IntToStr(kind_)),
                        .ClockAlreadyRuns = true});
  ShowTask();
}

void TForm21::ShowTask() {
  task_ = DrawCommonDenominatorTask(kind_, primes_, used_);
  if (mode_ == 1) {
    Label(1).SetCaption("Зведіть дроби до спільного знаменника");
    Label(2).SetCaption(IntToStr(task_.N1));
    Label(3).SetCaption(IntToStr(task_.D1));
    Label(6).SetCaption("=");
    Label(4).SetCaption(IntToStr(task_.N2));
    Label(5).SetCaption(IntToStr(task_.D2));
    Label(7).SetCaption("=");
    for (int e = 1; e <= 4; ++e) Edit(e).Show();
    // The bars last: a missing bar leaves the task on the page, ready to be answered.
    for (int i : {1, 2, 5, 6}) Image(i).LoadFromFile(kAnswerBar);
  } else {
    for (int l : {4, 5, 7, 11, 12}) Label(l).SetCaption("");
    Edit(3).Hide();
    Edit(4).Hide();
    Edit(1).Show();
    Edit(2).Show();
    Label(1).SetCaption("Скоротіть дріб");
    Label(2).SetCaption(IntToStr(task_.N1));
    Label(3).SetCaption(IntToStr(task_.D1));
    Label(6).SetCaption("=");
    // Image 1 is the bar of the given fraction and image 5 that of the answer; the second pair, 2
    // and 6, is not loaded in this mode.
    Image(1).LoadFromFile(kAnswerBar);
    Image(5).LoadFromFile(kAnswerBar);
  }
}

std::optional<JudgedAnswer> TForm21::Judge() {
  JudgedAnswer answer{.Right = true};
  // Goes through the remaining boxes after a wrong one, because each wrong box needs its own
  // correction and counts as an error: two wrong boxes out of four give two errors.
  for (int box = 1; box <= Boxes(); ++box) {
    answer.Boxes.push_back(&Edit(box));
    const std::string expected = IntToStr(task_.Expected[box - 1]);
    // Only the expected text passes, not an equal fraction: 6/24 for 1/4 is refused where 3/12 is
    // expected, with both of its boxes corrected.
    if (ExactTextCheck(Edit(box).Text(), expected)) continue;
    answer.Right = false;
    answer.Corrections.push_back({&Edit(box), &Label(8 + box), expected});
  }
  return answer;
}

void TForm21::PoseNext() {
  for (int e = 1; e <= 2; ++e) {
    Edit(e).SetEnabled(true);
    // Takes away the mark that a wrong answer leaves on its box, so the next task starts with
    // plain boxes.
    Edit(e).SetColor(clWhite);
  }
  for (int e = 1; e <= 4; ++e) Edit(e).SetText("");
  // Label 8 holds the verdict and 9 to 12 the corrections; left in place, they would show the old
  // answers beside the new task.
  for (int l = 8; l <= 12; ++l) Label(l).SetCaption("");
  used_.Clear();
  // Boxes 3 and 4 are judged only with a pair of fractions; when reducing, ShowTask keeps them
  // hidden.
  if (mode_ == 1) {
    for (int e = 3; e <= 4; ++e) {
      Edit(e).SetEnabled(true);
      Edit(e).SetColor(clWhite);
    }
  }
  ShowTask();
}
