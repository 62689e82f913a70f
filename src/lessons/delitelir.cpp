/*
 * Drills taking a number apart by dividing it by one prime factor at a time. StartLesson fixes the
 * lesson, ShowTask draws a number and gives it a fresh FactorLadder, and Judge passes each checked
 * entry to that ladder until the task is solved or an entry is wrong. The step count, the ladder
 * and the open edit boxes advance together, so PoseNext and ShowTask reset them together.
 * FormCreate has to come before a lesson, because it fills the prime table that the draws index.
 */
#include "lessons/delitelir.h"

#include "common/marks.h"
#include "platform/rtl.h"

namespace {

// Room for five factors: one box for the number, then a factor and a quotient for each, 1 + 2 * 5
// = 11. A larger FactorCount needs more boxes and more rows.
constexpr int kLadderBoxes = 11;
constexpr int kLadderRows[] = {104, 186, 268, 350, 432, 514};

FormSpec Layout() {
  const FontSpec f24 = Times(24);
  std::vector<ControlSpec> controls = {
      LabelAt(1, 16, 8, Times(48), "Label1"),
      LabelAt(3, 96, 64, f24, "Label3"),
      LabelAt(5, 272, 64, f24, "Label5"),
      LabelAt(2, 240, 544, f24, "Label2"),
      LabelAt(4, 240, 608, f24, "Label4"),
      ImageAt(1, 376, 104, 545, 553),
      ImageAt(2, 496, 16, 401, 57),
      ButtonAt(2, 920, 8, 99, 41, f24, "Urok1"),
      ButtonAt(5, 920, 64, 99, 41, f24, "Urok2"),
      ButtonAt(6, 920, 120, 99, 41, f24, "Urok3"),
      ButtonAt(7, 920, 176, 99, 41, f24, "Urok4"),
      ButtonAt(8, 920, 232, 99, 41, f24, "Urok5"),
      ButtonAt(3, 176, 664, 193, 49, f24, "Proverka"),
      ButtonAt(4, 16, 599, 201, 49, f24, "Dalee"),
      ButtonAt(1, 800, 664, 217, 49, f24, "Stop"),
      ButtonAt(9, 256, 8, 25, 25, DefaultFont(), "Button9"),
  };
  // The ladder: numbers and quotients on the left, the factors beside them on the right.
  const FontSpec ladderFont{.Name = "Gigi", .Height = 48, .Bold = true};
  for (int box = 1; box <= kLadderBoxes; ++box) {
    const bool factorBox = box % 2 == 0;
    // A quotient sits one row below its factor: box 2 is in row 0, box 3 in row 1, and box 11 in
    // row 5, the last entry of kLadderRows.
    const int row = factorBox ? box / 2 - 1 : box / 2;
    controls.push_back(
        EditAt(box, factorBox ? 274 : 4, kLadderRows[row], factorBox ? 72 : 205, 74, ladderFont));
  }
  return FormSpec{.Number = 19, .Controls = controls};
}

// A wrong entry ends the task. The pupil still sees the verdict and the last step of the
// picture when the log or the grade picture fails at the end: the error is reported and
// the task is finished.
LessonSpec Spec() {
  return LessonSpec{.CheckButton = 3,
                    .ContinueButton = 4,
                    .DumpButton = 9,
                    .CheckHides = LessonMoment::BeforeProgress,
                    .ContinueShows = LessonMoment::BeforeProgress,
                    .Buttons = Handover::HideFirst,
                    .VerdictLabel = 2,
                    .ProgressImage = 1,
                    .ProgressFolder = "Deli\\",
                    .CongratulationLabel = 5,
                    .GradeImage = 2,
                    .GradeFolder = "deli\\",
                    .TimeLabel = 4,
                    .LogPath = "deli\\stat.txt",
                    .Order = RunEnd::GradeOrder::Last,
                    .Ending = LastTaskEnd::BeforeARightVerdict};
}

struct LessonRange {
  int R;       // every factor's draw
  int FirstR;  // factors 1 and 2 after the first task
};
LessonRange RangeOf(int lesson) {
  switch (lesson) {
    case 1:
      return {39, 39};
    case 2:
      return {59, 59};
    case 3:
      return {99, 99};
    default:
      // Lessons 4 and 5. Only here do the two ranges differ, so firstTask changes nothing in
      // lessons 1 to 3.
      return {109, 29};
  }
}

}  // namespace

int FactorCount(int lesson) { return lesson == 4 ? 4 : lesson == 5 ? 5 : 3; }

FactorTask DrawFactorTask(int lesson, bool firstTask, const PrimeTable& primes) {
  const LessonRange range = RangeOf(lesson);
  FactorTask task;
  for (int i = 1; i <= FactorCount(lesson); ++i) {
    const int R = !firstTask && i <= 2 ? range.FirstR : range.R;
    // The draw below R is shifted by 10 and divided by 10, which gives an index starting at 1: R =
    // 39 spans 10..48, so indices 1..4 and the primes 2, 3, 5, 7.
    const int factor = primes[RangeDraw(R, 10)];
    task.Factors.push_back(factor);
    task.Number *= factor;
  }
  return task;
}

FactorLadder::FactorLadder(const FactorTask& task)
    : factors_(task.Factors), used_(task.Factors.size(), false), remaining_(task.Number) {}

FactorLadder::Entry FactorLadder::Factor(const std::string& text) {
  for (std::size_t i = 0; i < factors_.size(); ++i) {
    // A used copy is skipped and the search goes on, so 8 takes the entry 2 three times. Text is
    // compared, not value, so "02" is wrong.
    if (used_[i] || !ExactTextCheck(text, IntToStr(factors_[i]))) continue;
    used_[i] = true;
    // Divides without a remainder, because remaining_ is the product of the unused factors: 30
    // goes to 6 after 5, to 3 after 2, and to 1 after 3, which solves the ladder.
    quotient_ = remaining_ / factors_[i];
    remaining_ = quotient_;
    return remaining_ > 1 ? Entry::Accepted : Entry::Solved;
  }
  return Entry::Wrong;
}

FactorLadder::Entry FactorLadder::Quotient(const std::string& text) const {
  return ExactTextCheck(text, IntToStr(quotient_)) ? Entry::Accepted : Entry::Wrong;
}

TForm19::TForm19() : LessonWindow(Layout(), Spec()) {
  Button(2).OnClick = [this] { Button2Click(); };
  Button(5).OnClick = [this] { Button5Click(); };
  Button(6).OnClick = [this] { Button6Click(); };
  Button(7).OnClick = [this] { Button7Click(); };
  Button(8).OnClick = [this] { Button8Click(); };
}

void TForm19::FormCreate() {
  Button(9).Hide();
  step_ = 0;
  primes_.Fill(15);
  for (int box = 1; box <= kLadderBoxes; ++box) Edit(box).Hide();
  Button(3).Hide();
  Button(4).Hide();
  for (int l = 1; l <= 5; ++l) Label(l).SetCaption("");
  Button(1).SetCaption(kReturnCaption);
  Button(2).SetCaption("Урок 1");
  Button(3).SetCaption(kCheckCaption);
  Button(4).SetCaption(kContinueCaption);
  Button(5).SetCaption("Урок 2");
  Button(6).SetCaption("Урок 3");
  Button(7).SetCaption("Урок 4");
  Button(8).SetCaption("Урок 5");
}

void TForm19::Button2Click() { StartLesson(1); }
void TForm19::Button5Click() { StartLesson(2); }
void TForm19::Button6Click() { StartLesson(3); }
void TForm19::Button7Click() { StartLesson(4); }
void TForm19::Button8Click() { StartLesson(5); }

void TForm19::StartLesson(int lesson) {
  lesson_ = lesson;
  trainer_.StartLesson({.Series = "0" + IntToStr(lesson), .Tail = LevelTail(IntToStr(lesson))});
  for (int b : {2, 5, 6, 7, 8}) Button(b).Hide();
  Button(3).Show();
  Label(3).SetCaption("Урок №" + IntToStr(lesson_));
  Edit(1).Show();
  Edit(2).Show();
  // ShowSolved finds the closing box from this count, so it has to belong to the same lesson as
  // the task drawn below.
  factors_ = FactorCount(lesson_);
  ShowTask(true);
}

void TForm19::ShowTask(bool firstTask) {
  task_ = DrawFactorTask(lesson_, firstTask, primes_);
  ladder_ = FactorLadder(task_);
  Label(1).SetCaption("Розкладіть число на прості множники:");
  Edit(1).SetText(IntToStr(task_.Number));
  Edit(1).SetEnabled(false);
  Edit(2).Show();
  Edit(2).SetText("");
  Edit(2).SetFocus();
  for (int box = 3; box <= kLadderBoxes; ++box) Edit(box).Hide();
}

std::optional<JudgedAnswer> TForm19::Judge() {
  // Counting comes first, so step 1 reads box 2. Odd steps are factors in even boxes, even steps
  // are quotients in odd boxes.
  ++step_;
  TEdit& box = Edit(step_ + 1);
  const std::string entry = box.Text();
  const FactorLadder::Entry judged =
      step_ % 2 == 1 ? ladder_.Factor(entry) : ladder_.Quotient(entry);
  // Leaves step_ and the ladder in the middle of the task; they start afresh only with the next
  // number.
  if (judged == FactorLadder::Entry::Wrong) return JudgedAnswer{.Right = false};
  box.SetEnabled(false);
  if (judged == FactorLadder::Entry::Solved) return JudgedAnswer{.Right = true};
  // An accepted entry opens the next box of the ladder.
  Edit(step_ + 2).Show();
  Edit(step_ + 2).SetFocus();
  return std::nullopt;
}

void TForm19::ShowSolved() {
  Label(1).SetCaption("");
  // The last of n factors is judged in box 2n, and the final quotient 1 is filled in here instead
  // of being asked for: box 7 for three factors.
  TEdit& last = Edit(2 * factors_ + 1);
  last.Show();
  last.SetText("1");
  last.SetEnabled(false);
  Edit(2 * factors_).SetEnabled(false);
}

void TForm19::PoseNext() {
  step_ = 0;
  Label(2).SetCaption("");
  Label(3).SetCaption("Урок №" + IntToStr(lesson_));
  for (int box = 1; box <= kLadderBoxes; ++box) {
    // Judge disabled the boxes it accepted, so they are enabled here before ShowTask moves the
    // focus to box 2 and locks box 1 again.
    Edit(box).SetEnabled(true);
    Edit(box).SetText("");
  }
  Edit(1).Show();
  Edit(2).Show();
  for (int box = 3; box <= kLadderBoxes; ++box) Edit(box).Hide();
  ShowTask(false);
}
