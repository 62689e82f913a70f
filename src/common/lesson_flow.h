// What every lesson trainer does the same way: its counters and clock, the progress
// picture that moves on after each right answer, the grade picture, and the end of the
// lesson that congratulates, grades, appends the result line and shows the time.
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
#include <utility>
#include <vector>

#include "common/layout_dump.h"
#include "common/timing.h"
#include "platform/forms.h"

inline const std::string kCongratulation = "Поздоровляю!";
inline const std::string kRightVerdict = "Правильно";
inline const std::string kWrongVerdict = "Неправильно";
inline const std::string kRightAnswerHeading = "Правильна відповідь:";
inline const std::string kCheckCaption = "Перевірка";
inline const std::string kContinueCaption = "Продовження";
inline const std::string kReturnCaption = "Повернення";

// The counters of one lesson (0 at window creation, never reset: one lesson per run) and
// its clock.
struct LessonFlow {
  int Task = 0;     // t: 1 for the first task
  int Right = 0;    // c: right answers (solved tasks)
  int Errors = 0;   // E
  int Seconds = 0;  // S, once the lesson is over
  TimingState Timing;

  // The lesson starts: the stamp of the result line and the start reading.
  void StartClock();
  // The lesson ends: the end reading; returns (and keeps) the elapsed seconds.
  int StopClock();
};

// folder + series + "(" + (N - c) + ").bmp" after the c-th right answer (c < N), and
// folder + series + ".bmp" after the N-th; "" for any other c.
std::string ProgressPictureFile(const std::string& folder, const std::string& series, int steps,
                                int right);
// Loads that picture into the progress image; for any other c the image keeps its picture.
// A picture that cannot be loaded throws the platform's error.
void ProgressPicture(TImage& image, const std::string& folder, const std::string& series, int steps,
                     int right);
// folder + "ocenka" + grade + suffix + ".bmp".
std::string GradePictureFile(const std::string& folder, int grade, const std::string& suffix = "");

// Runs one step of a handler so that its failure is reported in the error box and the
// handler goes on with its next step (a picture is decoration; the lesson is not).
void ReportAndGoOn(const std::function<void()>& step);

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

// " c " + " рівень " + level: the tail that most trainers give their result line.
std::string LevelTail(const std::string& level);
// What the end of a lesson adds to its pending line: E + " час виконання " + S + tail.
std::string LessonResultCompletion(int errors, int seconds, const std::string& tail);
// "Час " + S + " c".
std::string TimeCaption(int seconds);

// The end of a lesson, parametrised by the window's controls and files.
struct LessonEnd {
  enum class GradeOrder {
    // Congratulation, grade picture, end reading, result line, time. A grade picture that
    // cannot be loaded is reported and the rest still runs: losing the pupil's result for
    // a missing decoration would lose data.
    BeforeClock,
    // Congratulation, end reading, result line, time, grade picture last.
    Last,
  };

  TLabel& Congratulation;  // gets "Поздоровляю!"
  TImage& GradeImage;
  std::string GradeFile;  // as the window spells it, e.g. "NDD\\ocenka9.bmp"
  TLabel& TimeLabel;      // gets "Час " + S + " c"
  std::string LogPath;    // e.g. "NDD\\stat.txt"
  std::string Tail;       // what follows the seconds: " c " + ...
  GradeOrder Order = GradeOrder::BeforeClock;
  std::optional<FontSpec> TimeFont;  // when set, the time label takes it just before the time
};

// Runs the end block. A log that cannot be opened, written or closed throws the
// platform's error: the time is then not shown (nor, in the Last order, the grade).
void RunLessonEnd(LessonFlow& flow, const LessonEnd& end);

// ---- the step every trainer shares ------------------------------------------------------

// When a task is counted (LessonFlow::Task): as it is posed, or as it is checked.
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
  LessonEnd::GradeOrder Order = LessonEnd::GradeOrder::BeforeClock;
  LastTaskEnd Ending = LastTaskEnd::AfterTheStep;
};

// The lesson the pupil chose: its progress series, its number of tasks (the progress
// picture's steps too), what follows the seconds in its result line, and the suffix of its
// grade picture.
struct LessonPlan {
  std::string Series;
  int Tasks = 10;
  std::string Tail;
  std::string GradeSuffix;
};

// One box of an answer as a wrong answer corrects it: its label shows the right text, and
// the box turns red when the lesson marks wrong boxes.
struct CorrectedBox {
  TControl* Box = nullptr;
  TLabel* Label = nullptr;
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

  // The lesson chosen; the trainer starts the clock itself, where its lesson starts.
  void Plan(LessonPlan plan) { plan_ = std::move(plan); }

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

  LessonFlow Flow;

 private:
  bool Over() const { return Flow.Task >= plan_.Tasks; }
  void ChangeButtons(LessonMoment moment, bool over);
  void ShowVerdict(const JudgedAnswer& answer);
  void LockAnswer(const JudgedAnswer& answer);
  void EndLesson();

  TForm& form_;
  LessonSpec spec_;
  LessonTasks& tasks_;
  LessonPlan plan_;
};

// The window every trainer is: the engine's buttons bound to its LessonTrainer; the window
// gives the tasks.
class LessonWindow : public TForm, protected LessonTasks {
 public:
  const LessonFlow& Flow() const { return trainer_.Flow; }
  const LessonTrainer& Trainer() const { return trainer_; }

 protected:
  LessonWindow(FormSpec layout, LessonSpec spec);

  LessonTrainer trainer_;
};
