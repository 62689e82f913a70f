/*
 * Runs a lesson from its start, through each check and continue, to its result. StartLesson comes
 * first, as it takes the plan whose task number decides when the lesson is over. A check asks the
 * window to judge the answer, then goes through count, buttons, verdict and progress picture in
 * steps whose timing the LessonSpec sets. The counters and the clock are the shared state: checks
 * and continues move the counters on, and EndLesson turns them into the grade and the result line.
 */
#include "common/lesson_flow.h"

#include <utility>

#include "common/marks.h"
#include "data/picture_names.h"
#include "platform/forms.h"
#include "platform/rtl.h"

std::string ProgressPictureFile(const std::string& folder, const std::string& series, int steps,
                                int right) {
  const std::string name = ProgressPictureName(series, steps, right);
  // An empty name must stay empty: the folder alone would look like a file to load.
  return name.empty() ? "" : folder + name;
}

void ProgressPicture(TImage& image, const std::string& folder, const std::string& series, int steps,
                     int right) {
  const std::string file = ProgressPictureFile(folder, series, steps, right);
  if (!file.empty()) image.LoadFromFile(file);
}

void ReportedFailures::ReportOnceAndGoOn(const std::string& file,
                                         const std::function<void()>& step) {
  try {
    step();
  } catch (const EPlatformError& error) {
    // The key joins file and message, so the same file failing in a new way is shown again. Only
    // platform errors are caught; other exceptions reach the caller.
    if (shown_.insert(file + '\n' + error.what()).second) ErrorBox(error.what());
  }
}

LessonTrainer::LessonTrainer(TForm& form, LessonSpec spec, LessonTasks& tasks)
    : form_(form), spec_(std::move(spec)), tasks_(tasks) {}

void LessonTrainer::StartLesson(LessonPlan plan) {
  plan_ = std::move(plan);
  if (!plan_.ClockAlreadyRuns) clock_.Start();
  // The first task does not pass through Continue, so counting at posing starts at 1. Counting at
  // check starts at 0 and is raised in Check, so both read 1 during the first check.
  task_ = spec_.TaskCounted == TaskCount::AtPosing ? 1 : 0;
  right_ = 0;
  errors_ = 0;
}

void LessonTrainer::ChangeButtons(LessonMoment moment, bool over) {
  // A check calls this once per moment, and each button changes only in the call that matches its
  // own setting, so the two may change at different moments.
  const bool hideCheck = spec_.CheckHides == moment;
  const bool showContinue =
      spec_.ContinueShows == moment && (moment == LessonMoment::First || !over);
  TButton& check = form_.Button(spec_.CheckButton);
  TButton& next = form_.Button(spec_.ContinueButton);
  if (spec_.Buttons == Handover::ShowFirst) {
    if (showContinue) next.Show();
    if (hideCheck) check.Hide();
  } else {
    if (hideCheck) check.Hide();
    if (showContinue) next.Show();
  }
}

void LessonTrainer::LockAnswer(const JudgedAnswer& answer) {
  for (TControl* box : answer.Boxes) box->SetEnabled(false);
}

void LessonTrainer::ShowVerdict(const JudgedAnswer& answer) {
  TLabel& verdict = form_.Label(spec_.VerdictLabel);
  if (answer.Right) {
    ++right_;
    verdict.SetCaption(kRightVerdict);
    tasks_.ShowSolved();
    return;
  }
  // Three corrected boxes add 3 when counting per box, and a wrong answer without corrections then
  // adds 0.
  errors_ +=
      spec_.Errors == ErrorCount::PerCorrectedBox ? static_cast<int>(answer.Corrections.size()) : 1;
  verdict.SetCaption(kWrongVerdict);
  if (spec_.RightAnswerLabel != 0)
    form_.Label(spec_.RightAnswerLabel).SetCaption(kRightAnswerHeading);
  for (const CorrectedBox& corrected : answer.Corrections) {
    if (spec_.MarksWrongBoxes)
      RedMark(*corrected.Box, *corrected.CorrectionLabel, corrected.Text);
    else
      corrected.CorrectionLabel->SetCaption(corrected.Text);
  }
  if (spec_.CorrectionBar != 0) {
    TImage& bar = form_.Image(spec_.CorrectionBar);
    bar.Show();
    // The bar is decoration: the lesson goes on without it.
    Dispatch([&] { bar.LoadFromFile(spec_.CorrectionBarFile); });
  }
}

void LessonTrainer::Check() {
  const std::optional<JudgedAnswer> answer = tasks_.Judge();
  if (!answer) return;
  if (spec_.Lock == AnswerLock::AsRead) LockAnswer(*answer);
  if (spec_.TaskCounted == TaskCount::AtCheck) ++task_;
  // Read after the count, so with ten tasks it turns true in the tenth check.
  const bool over = Over();
  ChangeButtons(LessonMoment::First, over);
  if (spec_.Lock == AnswerLock::AfterTheButtons) LockAnswer(*answer);
  const bool endsFirst = over && answer->Right && spec_.Ending == LastTaskEnd::BeforeARightVerdict;
  if (endsFirst) {
    form_.Button(spec_.CheckButton).Hide();
    Dispatch([this] { EndLesson(); });
  }
  ShowVerdict(*answer);
  ChangeButtons(LessonMoment::BeforeProgress, over);
  // ShowVerdict has already raised right_, so the third right answer of ten loads the picture
  // marked (7).
  if (answer->Right) {
    // A missing picture must not cost the pupil the end of the lesson and its result line.
    Dispatch([this] {
      ProgressPicture(form_.Image(spec_.ProgressImage), spec_.ProgressFolder, plan_.Series,
                      plan_.Tasks, right_);
    });
  }
  ChangeButtons(LessonMoment::Last, over);
  if (spec_.Lock == AnswerLock::WhileGoingOn && !over) LockAnswer(*answer);
  // After an early end EndLesson has already run; returning here keeps it from running twice.
  if (!over || endsFirst) return;
  form_.Button(spec_.CheckButton).Hide();
  form_.Button(spec_.ContinueButton).Hide();
  EndLesson();
}

void LessonTrainer::EndLesson() {
  const int grade = spec_.Grade == GradeCount::RightAnswers ? right_ : plan_.Tasks - errors_;
  EndRun(clock_, RunEnd{.Congratulation = form_.Label(spec_.CongratulationLabel),
                        .GradeImage = form_.Image(spec_.GradeImage),
                        .GradeFile = GradePictureFile(spec_.GradeFolder, grade, plan_.GradeSuffix),
                        .TimeLabel = form_.Label(spec_.TimeLabel),
                        .LogPath = spec_.LogPath,
                        .Errors = errors_,
                        .Tail = plan_.Tail,
                        .Order = spec_.Order});
}

void LessonTrainer::Continue() {
  // Counted before PoseNext, so a window that reads Task() while posing sees the new task's
  // number.
  if (spec_.TaskCounted == TaskCount::AtPosing) ++task_;
  TButton& check = form_.Button(spec_.CheckButton);
  TButton& next = form_.Button(spec_.ContinueButton);
  if (spec_.Buttons == Handover::ShowFirst) {
    check.Show();
    next.Hide();
  } else {
    next.Hide();
    check.Show();
  }
  if (spec_.CorrectionBar != 0) form_.Image(spec_.CorrectionBar).Hide();
  tasks_.PoseNext();
}

// The trainer refers to this window both as its form and as its tasks. Both bases are built before
// trainer_, so those references are ready, and the handlers capture `this`, so the window must
// stay at its address.
LessonWindow::LessonWindow(FormSpec layout, LessonSpec spec)
    : TForm(std::move(layout)), trainer_(*this, std::move(spec), *this) {
  // `spec` was moved into the trainer, so the button numbers are read back from there.
  const LessonSpec& s = trainer_.Spec();
  Button(s.CheckButton).OnClick = [this] { trainer_.Check(); };
  Button(s.ContinueButton).OnClick = [this] { trainer_.Continue(); };
  Button(s.ReturnButton).OnClick = [this] { trainer_.Return(); };
  Button(s.DumpButton).OnClick = [this] { trainer_.Dump(); };
}
