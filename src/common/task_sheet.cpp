/*
 * Runs exercises read one at a time from text files, judges each answer by exact text and ends
 * with a count of answers and right ones. TaskSheetWindow builds its controls from TaskSheetLayout
 * and sends clicks through Pressed to its TaskSheetRunner, which calls back into the window as its
 * TaskSheetPage to clear, show and key a task. The order is Open, ChooseVariant, Start, then Check
 * and Continue in turn, and each step enables only the buttons the next one needs. LoadTask leaves
 * its result in sheetLines_ and sheetRead_, which Check relies on.
 */
#include "common/task_sheet.h"

#include <utility>

#include "common/captions.h"
#include "common/marks.h"
#include "platform/rtl.h"
#include "platform/textfile.h"

TaskRange ScanTaskRange(const TickFlags& flags) {
  TaskRange range;
  int box = 1;
  for (; box <= flags.Count(); ++box) {
    if (flags.Ticked(box)) {
      range.First = flags.Value(box);
      break;
    }
  }
  // box still stands on the first tick, so the search resumes one past it. With no tick it is
  // already beyond Count(), this loop does not run and both ends stay 0.
  for (++box; box <= flags.Count(); ++box) {
    if (flags.Ticked(box)) {
      range.Last = flags.Value(box);
      break;
    }
  }
  return range;
}

std::vector<std::string> ReadTaskSheet(const std::string& name, int count) {
  TextFile sheet;
  AssignFile(sheet, name);
  Reset(sheet);
  std::vector<std::string> lines;
  for (int n = 0; n < count; ++n) lines.push_back(Readln(sheet));
  CloseFile(sheet);
  return lines;
}

std::string SheetErrorText(const std::string& name, const std::string& message) {
  return name + ": " + message;
}

bool LoadTaskSheet(const std::string& name, int count, std::vector<std::string>& lines) {
  try {
    // The sheet is read into a vector of its own and assigned only once complete, so a throw
    // leaves the caller's lines as they were.
    lines = ReadTaskSheet(name, count);
    return true;
  } catch (const EPlatformError& error) {
    // The run must stay in its range and reach its summary, so the task without a sheet
    // is reported here and the handler goes on with its other steps.
    ErrorBox(SheetErrorText(name, error.what()));
    return false;
  }
}

std::string TaskSummary(int answered, int right) {
  return "Відповідей-" + IntToStr(answered) + " Правильних-" + IntToStr(right);
}

std::string TwoAnswersText(const std::string& first, const std::string& second) {
  return first + "   " + second;
}

// flags_ takes its size from spec_, not from the moved-from parameter, which works because the
// class declares spec_ before flags_.
TaskSheetRunner::TaskSheetRunner(TForm& form, TaskSheetPage& page, TaskSheetRunnerSpec spec)
    : form_(form), page_(page), spec_(std::move(spec)), flags_(spec_.Boxes) {}

void TaskSheetRunner::Open() {
  flags_.Reset();
  range_ = {};
  asked_ = 0;
  current_ = 1;
  right_ = 0;
  form_.Button(spec_.ContinueButton).SetEnabled(false);
  form_.Button(spec_.CheckButton).SetEnabled(false);
  // Start must wait for ChooseVariant, which fills the fileTable_ that LoadTask indexes.
  form_.Button(spec_.StartButton).SetEnabled(false);
}

void TaskSheetRunner::ChooseVariant(int variant) {
  variant_ = variant;
  for (int b = 0; b < 4; ++b) form_.Button(spec_.FirstVariantButton + b).SetEnabled(false);
  form_.Button(spec_.ContinueButton).SetEnabled(false);
  form_.Button(spec_.CheckButton).SetEnabled(false);
  form_.Button(spec_.StartButton).SetEnabled(true);
  form_.Edit(3).Hide();
  // One entry more than there are boxes, so that task k sits at index k and entry 0 stays unused.
  // With prefix "n5\\t" and variant 2, task 3 gets "n5\\t3v2.txt".
  fileTable_.assign(spec_.Boxes + 1, "");
  for (int k = 1; k <= spec_.Boxes; ++k)
    fileTable_[k] = spec_.SheetPrefix + IntToStr(k) + "v" + IntToStr(variant) + ".txt";
}

void TaskSheetRunner::Start() {
  form_.Button(spec_.CheckButton).SetEnabled(true);
  form_.Button(spec_.StartButton).SetEnabled(false);
  if (spec_.LocksBoxesAtStart)
    for (int box = 1; box <= spec_.Boxes; ++box) form_.CheckBox(box).SetEnabled(false);
  // The range is taken once, here; ticks changed later do not alter the run in progress.
  range_ = ScanTaskRange(flags_);
  current_ = range_.First;
  LoadTask();
}

void TaskSheetRunner::LoadTask() {
  page_.PrepareTask(current_, variant_);
  // Cleared before the early return, so a task number outside 1 to Boxes is not judged against the
  // previous task's lines.
  sheetRead_ = false;
  if (current_ < 1 || current_ > spec_.Boxes) return;
  sheetRead_ =
      LoadTaskSheet(fileTable_.at(current_), page_.SheetLineCount(current_, variant_), sheetLines_);
  if (sheetRead_) page_.ShowTask(current_, variant_, sheetLines_);
}

void TaskSheetRunner::Check() {
  form_.Button(spec_.ContinueButton).SetEnabled(true);
  form_.Button(spec_.CheckButton).SetEnabled(false);
  form_.Edit(2).SetEnabled(false);
  form_.Edit(3).SetEnabled(false);
  TEdit& verdict = form_.Edit(VerdictEdit);
  // Without a sheet there is no key: no verdict is written and right_ stays as it is, but Continue
  // still counts the task as asked.
  if (sheetRead_) {
    const SheetKey key = page_.Key(current_, variant_, sheetLines_);
    // One mismatch among the answer boxes makes the whole task wrong; right_ grows by at most one
    // per task.
    bool right = true;
    for (const SheetAnswer& answer : key.Answers)
      if (!ExactTextCheck(answer.Edit->Text(), answer.Expected)) right = false;
    if (right) {
      verdict.SetText(kRightVerdict);
      ++right_;
    } else {
      verdict.SetText(kWrongVerdict);
      form_.Label(spec_.RightHeadingLabel).SetCaption(kRightAnswerHeading);
      form_.Label(spec_.CorrectionLabel).SetCaption(key.Correction);
    }
  }
  verdict.SetEnabled(false);
}

void TaskSheetRunner::Continue() {
  TEdit& verdict = form_.Edit(VerdictEdit);
  form_.Edit(2).SetEnabled(true);
  form_.Edit(3).SetEnabled(true);
  if (spec_.VerdictOpenWhileWaiting) verdict.SetEnabled(true);
  ++current_;
  ++asked_;
  // asked_ already includes the task just finished. For boxes 3 and 7 Count() is 5, so the fifth
  // press finds 5 > 5 false and shows the summary. A single tick on 12 gives 0 - 12 + 1 = -11,
  // which ends the run after that one task.
  if (range_.Count() > asked_) {
    form_.Button(spec_.ContinueButton).SetEnabled(false);
    form_.Button(spec_.CheckButton).SetEnabled(true);
    verdict.SetText("");
    LoadTask();
    return;
  }
  // The verdict box also carries the summary, so it is moved and widened for the longer text.
  verdict.SetLeft(40);
  verdict.SetWidth(300);
  verdict.SetText(TaskSummary(asked_, right_));
  form_.Button(spec_.ContinueButton).SetEnabled(false);
  form_.Button(spec_.CheckButton).SetEnabled(false);
  verdict.SetEnabled(false);
}

namespace {
constexpr int kVariants = 4;
constexpr int kFirstTaskButton = 9;  // the task buttons follow the eight of the run

std::string ButtonCaption(const TaskSheetWindowSpec& spec, int button) {
  const TaskSheetRunnerSpec& run = spec.Runner;
  if (button == run.StartButton) return "Старт";
  if (button == run.CheckButton) return kCheckCaption;
  if (button == run.ContinueButton) return kContinueCaption;
  if (button == spec.EndButton) return "Завершення";
  // Any button without another role is taken for a variant button, so callers must pass only the
  // eight run buttons. With FirstVariantButton 1, button 3 reads "Варіант 3".
  return "Варіант " + IntToStr(button - run.FirstVariantButton + 1);
}
}  // namespace

FormSpec TaskSheetLayout(const TaskSheetWindowSpec& spec, std::vector<ControlSpec> rows) {
  const FontSpec& f = spec.Font;
  const FontSpec large = Times(24);
  const TaskSheetRunnerSpec& run = spec.Runner;
  FormSpec layout{.Number = spec.Number, .PageWidth = 1024, .PageHeight = 740, .Controls = {}};
  auto& c = layout.Controls;
  c.push_back(LabelAt(spec.VariantHeadingLabel, 104, 8, f, "Варіант №"));
  c.push_back(LabelAt(spec.VariantLabel, spec.VariantLabelLeft, 8, f, ""));
  c.insert(c.end(), rows.begin(), rows.end());
  c.push_back(LabelAt(run.RightHeadingLabel, 16, 340, large, "Правильна відповідь"));
  c.push_back(LabelAt(run.CorrectionLabel, 250, 340, large, ""));
  int top = 0;
  for (int button : {run.StartButton, run.CheckButton, run.ContinueButton}) {
    c.push_back(ButtonAt(button, 769, top, 150, 30, f, ButtonCaption(spec, button)));
    top += 32;
  }
  // Task k pairs check box k with button 8 + k, so fifteen tasks use buttons 9 to 23. Rows are 32
  // apart: task 3 sits at 96 + 64 = 160. The offset of 5 roughly centres the 17-high box against
  // its 28-high button.
  for (int k = 1; k <= run.Boxes; ++k) {
    const int boxTop = 96 + 32 * (k - 1);
    c.push_back(CheckBoxAt(k, 761, boxTop + 5, 17, 17, f));
    c.push_back(ButtonAt(kFirstTaskButton - 1 + k, 801, boxTop, 60, 28, f,
                         IntToStr(spec.FirstExercise - 1 + k)));
  }
  const int variantLefts[kVariants] = {93, 221, 341, 461};
  for (int v = 0; v < kVariants; ++v) {
    const int button = run.FirstVariantButton + v;
    c.push_back(ButtonAt(button, variantLefts[v], 446, 100, 30, f, ButtonCaption(spec, button)));
  }
  c.push_back(ButtonAt(spec.EndButton, 769, spec.EndButtonTop, 150, 30, f,
                       ButtonCaption(spec, spec.EndButton)));
  c.push_back(ButtonAt(spec.DumpButton, 700, 8, 25, 25, DefaultFont(), ""));
  return layout;
}

// The base is built first, so the layout reads spec before it is moved into spec_; runner_ comes
// last and copies its part from spec_. The runner gets this object both as form and as page, and
// its constructor only stores the references.
TaskSheetWindow::TaskSheetWindow(TaskSheetWindowSpec spec, std::vector<ControlSpec> rows)
    : TForm(TaskSheetLayout(spec, std::move(rows))),
      spec_(std::move(spec)),
      runner_(*this, *this, spec_.Runner) {
  Button(1).OnClick = [this] { Button1Click(); };
  Button(2).OnClick = [this] { Button2Click(); };
  Button(3).OnClick = [this] { Button3Click(); };
  Button(4).OnClick = [this] { Button4Click(); };
  Button(5).OnClick = [this] { Button5Click(); };
  Button(6).OnClick = [this] { Button6Click(); };
  Button(7).OnClick = [this] { Button7Click(); };
  Button(8).OnClick = [this] { Button8Click(); };
  runner_.BindBoxes();
}

void TaskSheetWindow::FormCreate() {
  Button(spec_.DumpButton).Hide();
  Label(spec_.AnswerLabel).SetCaption("Відповідь:");
  Label(spec_.VariantHeadingLabel).SetCaption("Варіант №");
  // The layout gives this heading its text; it is blanked here and returns only when Check finds a
  // wrong answer.
  Label(spec_.Runner.RightHeadingLabel).SetCaption("");
  Label(spec_.Runner.CorrectionLabel).SetCaption("");
  for (int button = 1; button <= 2 * kVariants; ++button)
    Button(button).SetCaption(ButtonCaption(spec_, button));
  for (int k = 1; k <= spec_.Runner.Boxes; ++k) Button(kFirstTaskButton - 1 + k).SetEnabled(false);
  runner_.Open();
}

void TaskSheetWindow::ChooseVariant(int variant) {
  runner_.ChooseVariant(variant);
  Label(spec_.VariantLabel).SetCaption(IntToStr(variant));
}

// Roles are looked up by number in the spec, so a window may order its eight buttons differently
// without new handlers. What matches no other role is a variant, and the virtual ChooseVariant
// lets a derived window add to that step.
void TaskSheetWindow::Pressed(int button) {
  const TaskSheetRunnerSpec& run = spec_.Runner;
  if (button == run.StartButton)
    runner_.Start();
  else if (button == run.CheckButton)
    runner_.Check();
  else if (button == run.ContinueButton)
    runner_.Continue();
  else if (button == spec_.EndButton)
    Close();
  else
    ChooseVariant(button - run.FirstVariantButton + 1);
}
