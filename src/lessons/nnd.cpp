/*
 * Drills the greatest common divisor and the least common multiple with one typed answer per task.
 * The mode button and the lesson button together give a kind from 1 to 5, which decides how
 * DrawGcdTask builds the two numbers and how the task is worded. The answer is known from the
 * primes used, so nothing is computed back from the numbers. The prime flags are shared by the
 * draws of one task and have to be cleared before the next one.
 */
#include "lessons/nnd.h"

#include "common/marks.h"
#include "platform/rtl.h"

namespace {

FormSpec Layout() {
  const FontSpec f24 = Times(24);
  return FormSpec{.Number = 20,
                  .Controls = {
                      LabelAt(1, 7, 24, Times(32), "Label1"),
                      LabelAt(7, 152, 72, f24, "Label7"),
                      LabelAt(2, 11, 133, f24, "Label2"),
                      EditAt(1, 228, 127, 121, 35, f24),
                      LabelAt(3, 560, 128, f24, "Label3"),
                      LabelAt(4, 560, 176, f24, "Label4"),
                      LabelAt(5, 560, 216, f24, "Label5"),
                      LabelAt(6, 560, 272, f24, "Label6"),
                      ImageAt(1, 17, 208, 512, 489),
                      ImageAt(2, 560, 560, 433, 65),
                      ButtonAt(2, 665, 144, 209, 65, f24, "NOD"),
                      ButtonAt(6, 665, 248, 209, 65, f24, "NOK"),
                      ButtonAt(3, 896, 104, 107, 41, f24, "Urok1"),
                      ButtonAt(4, 896, 208, 107, 41, f24, "Urok2"),
                      ButtonAt(5, 896, 288, 107, 41, f24, "Urok3"),
                      ButtonAt(8, 664, 392, 203, 49, f24, "Proverka"),
                      ButtonAt(9, 664, 480, 203, 49, f24, "Dalee"),
                      ButtonAt(1, 704, 640, 227, 49, f24, "Stop"),
                      ButtonAt(10, 664, 16, 25, 25, DefaultFont(), "Button10"),
                      LabelAt(8, 392, 72, f24, "Label8"),
                      ButtonAt(7, 544, 672, 75, 25, DefaultFont(), "Button7"),
                  }};
}

// Label 1 has two uses: ShowTask puts the instruction there, and the congratulation goes to the
// same label.
LessonSpec Spec() {
  return LessonSpec{.CheckButton = 8,
                    .ContinueButton = 9,
                    .DumpButton = 10,
                    .Lock = AnswerLock::AsRead,
                    .VerdictLabel = 3,
                    .RightAnswerLabel = 4,
                    .ProgressImage = 1,
                    .ProgressFolder = "NDD\\",
                    .CongratulationLabel = 1,
                    .GradeImage = 2,
                    .GradeFolder = "NDD\\",
                    .TimeLabel = 6,
                    .LogPath = "NDD\\stat.txt"};
}

}  // namespace

GcdTask DrawGcdTask(int kind, const PrimeTable& primes, PrimeUsed& used) {
  GcdTask task;
  if (kind == 1 || kind == 4) {
    // Three different primes from 2..11: c shared, p and q apart.
    const int i = RangeDraw(49, 10);
    used[i] = 1;
    const int c = primes[i];
    // The last argument says whether the drawn prime is flagged too. p is flagged so that q cannot
    // repeat it; q needs no flag, as no draw follows.
    const int p = primes[DistinctDraw(used, 49, 10, true)];
    const int q = primes[DistinctDraw(used, 49, 10, false)];
    task.A = c * p;
    task.B = c * q;
    // With c = 2, p = 3, q = 5 the numbers are 6 and 10, and the answer is 2 for the divisor or 30
    // for the multiple. If p equalled q, both numbers would be the same and c would no longer be
    // their divisor.
    task.R = kind == 1 ? c : c * p * q;
  } else if (kind == 2 || kind == 5) {
    // The base is two primes drawn without the free test, so it may be a square.
    const int i1 = RangeDraw(49, 10);
    used[i1] = 1;
    const int i2 = RangeDraw(49, 10);
    used[i2] = 1;
    const int b = primes[i1] * primes[i2];
    // Both base primes are flagged by now, so p and q differ from them and from each other. At
    // most three of the six primes in reach are flagged when q is drawn, so a free one remains.
    const int p = primes[DistinctDraw(used, 59, 10, true)];
    const int q = primes[DistinctDraw(used, 59, 10, false)];
    task.A = b * p;
    task.B = b * q;
    task.R = kind == 2 ? b : b * p * q;
  } else {
    // Five different primes: a base of two from 11..19, one more for A, two for B.
    const int i1 = RangeDraw(39, 50);
    used[i1] = 1;
    // The range is one prime shorter than the first: this draw reaches 11, 13 and 17, so 19 can
    // only come from the first.
    const int i2 = DistinctDraw(used, 29, 50, true);
    const int b = primes[i1] * primes[i2];
    task.A = b * primes[DistinctDraw(used, 39, 10, true)];
    task.B = b;
    // B's primes come from 2..13, which overlaps the base in 11 and 13; the flags keep them apart.
    // Even with both of those and A's prime taken, three of the six are free for the two draws.
    task.B *= primes[DistinctDraw(used, 59, 10, true)];
    task.B *= primes[DistinctDraw(used, 59, 10, true)];
    task.R = b;
  }
  return task;
}

std::string GcdInstruction(int kind) {
  return kind <= 3 ? "Вкажіть найбільший спільний дільник двох чисел:"
                   : "Вкажіть найменше спільне кратне двох чисел:";
}

std::string GcdTaskText(int kind, const GcdTask& task) {
  return std::string(kind <= 3 ? "НСД(" : "НСК(") + IntToStr(task.A) + "," + IntToStr(task.B) +
         ")=";
}

TForm20::TForm20() : LessonWindow(Layout(), Spec()) {
  Button(2).OnClick = [this] { Button2Click(); };
  Button(6).OnClick = [this] { Button6Click(); };
  Button(3).OnClick = [this] { Button3Click(); };
  Button(4).OnClick = [this] { Button4Click(); };
  Button(5).OnClick = [this] { Button5Click(); };
}

void TForm20::FormCreate() {
  Button(10).Hide();
  Button(2).SetCaption("НСД");
  Button(6).SetCaption("НСК");
  Button(3).SetCaption("Урок 1");
  Button(4).SetCaption("Урок 2");
  Button(5).SetCaption("Урок 3");
  Button(8).SetCaption(kCheckCaption);
  Button(9).SetCaption(kContinueCaption);
  Button(1).SetCaption(kReturnCaption);
  for (int b : {3, 4, 5, 8, 9, 7}) Button(b).Hide();
  Edit(1).Hide();
  for (int l = 1; l <= 8; ++l) Label(l).SetCaption("");
  primes_.Fill(15);
}

void TForm20::Button2Click() {
  mode_ = 1;
  Button(3).Show();
  Button(4).Show();
  Button(5).Show();
  Button(2).Hide();
  Button(6).Hide();
}

// Button 5 stays hidden in this mode. A third lesson would give kind 6, which DrawGcdTask would
// build like kind 3, with the divisor as its answer.
void TForm20::Button6Click() {
  mode_ = 2;
  Button(3).Show();
  Button(4).Show();
  Button(2).Hide();
  Button(6).Hide();
}

void TForm20::Button3Click() { StartLesson(1); }
void TForm20::Button4Click() { StartLesson(2); }
void TForm20::Button5Click() { StartLesson(3); }

void TForm20::StartLesson(int lesson) {
  Edit(1).Show();
  Button(3).Hide();
  Button(4).Hide();
  Button(5).Hide();
  Button(8).Show();
  Label(7).SetCaption("Урок № " + IntToStr(lesson));
  Edit(1).SetFocus();
  used_.Clear();
  // Has to be set before the trainer and ShowTask use it: divisor lessons keep their numbers 1 to
  // 3, multiple lessons 1 and 2 become 4 and 5.
  kind_ = mode_ == 1 ? lesson : lesson + 3;
  trainer_.StartLesson({.Series = "0" + IntToStr(kind_), .Tail = LevelTail(IntToStr(kind_))});
  ShowTask();
}

void TForm20::ShowTask() {
  task_ = DrawGcdTask(kind_, primes_, used_);
  Label(1).SetCaption(GcdInstruction(kind_));
  Label(2).SetCaption(GcdTaskText(kind_, task_));
}

// Gives a verdict on the first press, as the task has a single box. The correction pairs that box
// with label 5 and the expected text.
std::optional<JudgedAnswer> TForm20::Judge() {
  const std::string expected = IntToStr(task_.R);
  return JudgedAnswer{.Right = ExactTextCheck(Edit(1).Text(), expected),
                      .Boxes = {&Edit(1)},
                      .Corrections = {{&Edit(1), &Label(5), expected}}};
}

void TForm20::PoseNext() {
  Edit(1).SetEnabled(true);
  Edit(1).SetText("");
  Edit(1).SetFocus();
  Label(3).SetCaption("");
  Label(4).SetCaption("");
  Label(5).SetCaption("");
  // Flags left from earlier tasks would shrink the choice of primes with each new one until a
  // distinct draw had none left.
  used_.Clear();
  ShowTask();
}
