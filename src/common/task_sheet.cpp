#include "common/task_sheet.h"

#include <utility>

#include "common/lesson_flow.h"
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
  form_.Button(spec_.StartButton).SetEnabled(false);
}

void TaskSheetRunner::ChooseVariant(int variant) {
  variant_ = variant;
  for (int b = 0; b < 4; ++b) form_.Button(spec_.FirstVariantButton + b).SetEnabled(false);
  form_.Button(spec_.ContinueButton).SetEnabled(false);
  form_.Button(spec_.CheckButton).SetEnabled(false);
  form_.Button(spec_.StartButton).SetEnabled(true);
  form_.Edit(3).Hide();
  fileTable_.assign(spec_.Boxes + 1, "");
  for (int k = 1; k <= spec_.Boxes; ++k)
    fileTable_[k] = spec_.SheetPrefix + IntToStr(k) + "v" + IntToStr(variant) + ".txt";
}

void TaskSheetRunner::Start() {
  form_.Button(spec_.CheckButton).SetEnabled(true);
  form_.Button(spec_.StartButton).SetEnabled(false);
  if (spec_.LocksBoxesAtStart)
    for (int box = 1; box <= spec_.Boxes; ++box) form_.CheckBox(box).SetEnabled(false);
  range_ = ScanTaskRange(flags_);
  current_ = range_.First;
  LoadTask();
}

void TaskSheetRunner::LoadTask() {
  page_.PrepareTask(current_, variant_);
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
  if (sheetRead_) {
    bool right = true;
    for (const SheetAnswer& answer : page_.Answers(current_, variant_, sheetLines_))
      if (!ExactTextCheck(answer.Edit->Text(), answer.Expected)) right = false;
    if (right) {
      verdict.SetText(kRightVerdict);
      ++right_;
    } else {
      verdict.SetText(kWrongVerdict);
      form_.Label(spec_.RightHeadingLabel).SetCaption(kRightAnswerHeading);
      form_.Label(spec_.CorrectionLabel)
          .SetCaption(page_.Correction(current_, variant_, sheetLines_));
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
  if (range_.Count() > asked_) {
    form_.Button(spec_.ContinueButton).SetEnabled(false);
    form_.Button(spec_.CheckButton).SetEnabled(true);
    verdict.SetText("");
    LoadTask();
    return;
  }
  verdict.SetLeft(40);
  verdict.SetWidth(300);
  verdict.SetText(TaskSummary(asked_, right_));
  form_.Button(spec_.ContinueButton).SetEnabled(false);
  form_.Button(spec_.CheckButton).SetEnabled(false);
  verdict.SetEnabled(false);
}
