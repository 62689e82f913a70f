// What every lesson trainer does the same way: its counters and clock, the progress
// picture that moves on after each right answer, and the end of the lesson that
// congratulates, grades, appends the result line and shows the time (RunEnd, which the
// ladders and the problem sets share, in run.h).
//
// A trainer derives from LessonWindow, which is the TForm whose check, continue, return and
// layout dump buttons the engine binds, and whose check runs the step every trainer shares:
// the verdict, the count, the correction of a wrong answer, the progress picture, the
// buttons and the end of the lesson. Everything a trainer does differently there is data in
// its LessonSpec (and, per lesson chosen, its LessonPlan); what stays per window is its
// layout, its generators, its lesson buttons, how it poses a task and how it judges one:
//
//   class TForm20 : public LessonWindow {
//    public:
//     TForm20();  // LessonWindow(its layout, its LessonSpec), then its own buttons bound
//    private:
//     std::optional<JudgedAnswer> Judge() override;  // the answer read and judged
//     void PoseNext() override;                      // Continue: the next task posed
//   };
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/layout_dump.h"
#include "common/run.h"
#include "platform/forms.h"

// folder + series + "(" + (N - c) + ").bmp" after the c-th right answer (c < N), and
// folder + series + ".bmp" after the N-th; "" for any other c.
std::string ProgressPictureFile(const std::string& folder, const std::string& series, int steps,
                                int right);
// Loads that picture into the progress image; for any other c the image keeps its picture.
// A picture that cannot be loaded throws the platform's error.
void ProgressPicture(TImage& image, const std::string& folder, const std::string& series, int steps,
                     int right);

// The failures a window has already shown. A window whose clock keeps trying the same
// picture tick after tick shows each failing file's error once, and goes on without it.
class ReportedFailures {
 public:
  // Runs the step on the file it names; a platform error is shown unless this window
  // showed it for that file before, and the caller goes on with its next step either way.
  // Two files failing alike ("Bitmap image is not valid" names none) are each shown once.
  void ReportOnceAndGoOn(const std::string& file, const std::function<void()>& step);

 private:
  std::set<std::string> shown_;
};

// ---- the step every trainer shares ------------------------------------------------------

// When a task is counted (LessonTrainer::Task): as it is posed, or as it is checked.
enum class TaskCount { AtPosing, AtCheck };

// When, in a check, the check button hides or the continue button shows.
enum class LessonMoment {
  // As the check is pressed, before the verdict. The continue button shows on the last
  // task too, and the end of the lesson hides it again.
  First,
  // After the verdict and its correction, before the progress picture. The continue button
  // shows only while the lesson goes on.
  BeforeProgress,
  // After the progress picture. The continue button shows only while the lesson goes on.
  Last,
};

// When one of the two buttons gives way to the other (at a check, and back at Continue),
// which changes first: the one that comes is shown, or the one that goes is hidden.
enum class Handover { ShowFirst, HideFirst };

// When the boxes of a judged answer are disabled.
enum class AnswerLock {
  AsRead,           // as soon as the answer is judged, before the buttons change
  AfterTheButtons,  // once the buttons have changed at the check's first moment
  WhileGoingOn,     // after the progress picture, and only while the lesson goes on
};

// What a wrong answer adds to the errors: one, or one per corrected box.
enum class ErrorCount { PerAnswer, PerCorrectedBox };

// What the grade picture counts: the tasks less the errors, or the right answers.
enum class GradeCount { TasksLessErrors, RightAnswers };

// Where the check of the last task ends the lesson.
enum class LastTaskEnd {
  // After the verdict, the progress picture and the buttons. A log that cannot be written
  // stops the check there, and the error is shown.
  AfterTheStep,
  // A right last answer ends the lesson first, before its verdict and progress picture,
  // and a log or grade picture that fails there is reported and the step goes on: the
  // pupil still sees the task solved. A wrong last answer ends after the step.
  BeforeARightVerdict,
};

// Everything one trainer does differently in the shared step, as data.
struct LessonSpec {
  // The buttons the engine binds: check, continue, return (closes the window) and the
  // hidden one that writes the layout dump.
  int CheckButton = 0;
  int ContinueButton = 0;
  int ReturnButton = 1;
  int DumpButton = 0;
  DumpOrder Dump;

  TaskCount TaskCounted = TaskCount::AtPosing;
  LessonMoment CheckHides = LessonMoment::First;
  LessonMoment ContinueShows = LessonMoment::First;
  Handover Buttons = Handover::ShowFirst;
  AnswerLock Lock = AnswerLock::AfterTheButtons;

  int VerdictLabel = 0;      // "Правильно" / "Неправильно"
  int RightAnswerLabel = 0;  // "Правильна відповідь:" over a wrong answer; 0: none
  bool MarksWrongBoxes = false;  // a corrected box turns red beside its correction
  ErrorCount Errors = ErrorCount::PerAnswer;
  // An image shown under a wrong answer's correction and loaded with CorrectionBarFile
  // (the fraction bar), after the correction's texts; 0: none. Continue hides it again.
  int CorrectionBar = 0;
  std::string CorrectionBarFile;

  int ProgressImage = 0;
  std::string ProgressFolder;  // as the window spells it, e.g. "NDD\\"

  int CongratulationLabel = 0;
  int GradeImage = 0;
  std::string GradeFolder;  // "ocenka" + grade + the plan's suffix + ".bmp" in it
  GradeCount Grade = GradeCount::TasksLessErrors;
  int TimeLabel = 0;
  std::string LogPath;
  RunEnd::GradeOrder Order = RunEnd::GradeOrder::BeforeClock;
  LastTaskEnd Ending = LastTaskEnd::AfterTheStep;
};

// The lesson the pupil chose: its progress series, its number of tasks (the progress
// picture's steps too), what follows the seconds in its result line, the suffix of its
// grade picture, and whether its time already runs (from the choice of a mode before it)
// or starts with the lesson.
struct LessonPlan {
  std::string Series;
  int Tasks = 10;
  std::string Tail;
  std::string GradeSuffix;
  bool ClockAlreadyRuns = false;
};

// One box of an answer as a wrong answer corrects it: its correction label shows the right
// text, and the box turns red when the lesson marks wrong boxes.
struct CorrectedBox {
  TControl* Box = nullptr;
  TLabel* CorrectionLabel = nullptr;
  std::string Text;
};

// What a trainer made of the answer on show.
struct JudgedAnswer {
  bool Right = false;
  std::vector<TControl*> Boxes;           // disabled as the lesson's AnswerLock says
  std::vector<CorrectedBox> Corrections;  // what a wrong answer shows, in this order
};

// What each trainer gives the engine.
class LessonTasks {
 public:
  virtual ~LessonTasks() = default;
  // Reads and judges the answer on show. A task worked in entries (a ladder) accepts one on
  // the way and gives nothing: the task goes on, and the check does nothing more.
  virtual std::optional<JudgedAnswer> Judge() = 0;
  // What a right answer shows beside its verdict; most trainers show nothing more.
  virtual void ShowSolved() {}
  // Continue: the window cleared of the last task, and the next one drawn and posed. The
  // engine has counted it, handed the buttons back and hidden the correction bar.
  virtual void PoseNext() = 0;
};

class LessonTrainer {
 public:
  LessonTrainer(TForm& form, LessonSpec spec, LessonTasks& tasks);

  // The lesson's time runs from now: the stamp of its result line and the start reading.
  // A trainer whose time runs from the choice of a mode before the lesson starts it there;
  // for the others the lesson starts it.
  void StartClock() { clock_.Start(); }
  // The lesson the pupil chose starts: its plan taken, its counters back to 0, its clock
  // started unless the plan says it already runs, and, where tasks are counted as they are
  // posed, its first task counted.
  void StartLesson(LessonPlan plan);

  // The check: the answer judged (and locked, AsRead); then, in this order, the task
  // counted (AtCheck), the buttons' first moment and the lock after them, a right last
  // task's early end, the verdict and the count with a wrong answer's heading, corrections
  // and bar, the buttons before the progress picture, the progress picture of a right
  // answer, the buttons' last moment and the lock while going on, and after the last task
  // both buttons hidden and the end of the lesson. A picture that fails is reported and the
  // check goes on.
  void Check();
  // The task counted (at posing), the buttons handed back, the correction bar hidden, and
  // the next task posed.
  void Continue();
  void Return() { form_.Close(); }
  void Dump() { LayoutDump(form_, spec_.DumpButton, spec_.Dump); }

  const LessonSpec& Spec() const { return spec_; }
  const LessonPlan& CurrentPlan() const { return plan_; }
  // The counters of the lesson: 0 when the trainer is built, back to 0 when a lesson starts
  // (a window starts one lesson per run), and from then on they only count up, in the check
  // and in Continue.
  int Task() const { return task_; }      // t: 1 for the first task
  int Right() const { return right_; }    // c: right answers (solved tasks)
  int Errors() const { return errors_; }  // E
  const RunClock& Clock() const { return clock_; }

 private:
  bool Over() const { return task_ >= plan_.Tasks; }
  void ChangeButtons(LessonMoment moment, bool over);
  void ShowVerdict(const JudgedAnswer& answer);
  void LockAnswer(const JudgedAnswer& answer);
  void EndLesson();

  TForm& form_;
  LessonSpec spec_;
  LessonTasks& tasks_;
  LessonPlan plan_;
  int task_ = 0;
  int right_ = 0;
  int errors_ = 0;
  RunClock clock_;
};

// The window every trainer is: the engine's buttons bound to its LessonTrainer; the window
// gives the tasks.
class LessonWindow : public TForm, protected LessonTasks {
 public:
  const LessonTrainer& Trainer() const { return trainer_; }

 protected:
  LessonWindow(FormSpec layout, LessonSpec spec);

  LessonTrainer trainer_;
};
