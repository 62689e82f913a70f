// The skeleton of the independent works: a variant, a range of tasks chosen with check
// boxes, and one task at a time read from its task sheet, judged by exact text, with a
// summary of answers and right answers at the end. Works No. 1 and 2 are TaskSheetWindows
// running a TaskSheetRunner; work No. 3 has a flow of its own over the same pieces.
#pragma once

#include <string>
#include <vector>

#include "common/paper_frame.h"
#include "platform/forms.h"

// The task boxes' flags: 0, or the box's own task number k while box k is ticked.
class TaskRangeFlags : public TickFlags {
 public:
  explicit TaskRangeFlags(int boxes) : TickFlags(boxes, TickForm::TaskNumber) {}
};

// The run chosen by the boxes: the first two ticked ones in ascending order (0 where there
// is none); the tasks between them are asked whether ticked or not.
struct TaskRange {
  int First = 0;
  int Last = 0;
  int Count() const { return Last - First + 1; }  // 0 or less with one tick or none
};
TaskRange ScanTaskRange(const TickFlags& flags);

// A task sheet: exactly `count` lines, each taken whole; a line past the end of the file
// reads empty and the lines after `count` are not read. A sheet that cannot be opened
// throws the platform's error.
std::vector<std::string> ReadTaskSheet(const std::string& name, int count);

// The same, but a sheet that cannot be opened is reported at once in the error box, which
// names the sheet, and the caller goes on with its other steps: false, lines untouched.
bool LoadTaskSheet(const std::string& name, int count, std::vector<std::string>& lines);
std::string SheetErrorText(const std::string& name, const std::string& message);

// "Відповідей-5 Правильних-3".
std::string TaskSummary(int answered, int right);
// Two expected answers shown as one correction: "12   20".
std::string TwoAnswersText(const std::string& first, const std::string& second);

// One answer box and the text it must hold.
struct SheetAnswer {
  TEdit* Edit = nullptr;
  std::string Expected;
};
// A task's key: the boxes the check compares and the correction a wrong answer shows.
struct SheetKey {
  std::vector<SheetAnswer> Answers;
  std::string Correction;
};

// What a window of works No. 1 and 2 tells the runner about its tasks.
class TaskSheetPage {
 public:
  virtual ~TaskSheetPage() = default;
  // Clears the task's labels and boxes and lays its answer line out, before the sheet.
  virtual void PrepareTask(int task, int variant) = 0;
  virtual int SheetLineCount(int task, int variant) const = 0;
  // Shows the text lines (and pieces) of a sheet that was read.
  virtual void ShowTask(int task, int variant, const std::vector<std::string>& lines) = 0;
  // The key of a sheet that was read.
  virtual SheetKey Key(int task, int variant, const std::vector<std::string>& lines) = 0;
};

struct TaskSheetRunnerSpec {
  int Boxes = 15;
  std::string SheetPrefix;  // "n5\\t": the sheet is prefix + k + "v" + v + ".txt"
  int StartButton = 8, CheckButton = 7, ContinueButton = 6;
  int FirstVariantButton = 1;  // four in a row
  int RightHeadingLabel = 11, CorrectionLabel = 12;
  // Work No. 1: the boxes are disabled at Start, so the range can no longer change.
  bool LocksBoxesAtStart = false;
  // Work No. 1: while a later task waits for its check, the verdict box is enabled.
  bool VerdictOpenWhileWaiting = false;
};

class TaskSheetRunner {
 public:
  static constexpr int VerdictEdit = 1;

  TaskSheetRunner(TForm& form, TaskSheetPage& page, TaskSheetRunnerSpec spec);

  // Creation: the counters and flags cleared; Check, Continue and Start disabled.
  void Open();
  void BindBoxes() { flags_.Bind(form_); }
  // The variant buttons: one variant per program run.
  void ChooseVariant(int variant);
  void Start();
  void Check();
  void Continue();
  // The loader: shows the current task of the variant (task 0 shows nothing).
  void LoadTask();

 private:
  TForm& form_;
  TaskSheetPage& page_;
  TaskSheetRunnerSpec spec_;
  TaskRangeFlags flags_;
  int variant_ = 0;
  TaskRange range_;
  int current_ = 1;
  int asked_ = 0;
  int right_ = 0;
  std::vector<std::string> sheetLines_;
  bool sheetRead_ = false;  // false: the task on screen is judged like task 0
  std::vector<std::string> fileTable_;
};

// What the window of work No. 1 or 2 places and names beyond the runner's controls.
struct TaskSheetWindowSpec {
  int Number = 0;               // the form
  FontSpec Font;                // the page's text and buttons
  int VariantHeadingLabel = 0;  // "Варіант №" at the top left
  int VariantLabel = 0;         // the chosen variant's number beside it
  int VariantLabelLeft = 0;
  int AnswerLabel = 0;    // "Відповідь:" before the answer boxes
  int FirstExercise = 0;  // the textbook's number of task 1, the caption of its button
  int EndButton = 0;      // "Завершення", below the task buttons
  int EndButtonTop = 0;
  int DumpButton = 0;  // hidden; writes the layout dump
  TaskSheetRunnerSpec Runner;
};

// The layout table of such a window: the variant heading and number at the top left, the
// window's own `rows` (task lines, pieces, answer boxes), then the rows both works share:
// the correction heading and text, start, check and continue at the top right, a check box
// and a button per task below them, the four variant buttons, the end button and the dump
// button.
FormSpec TaskSheetLayout(const TaskSheetWindowSpec& spec, std::vector<ControlSpec> rows);

// The window of works No. 1 and 2: a TForm that is its own TaskSheetPage. Buttons 1 to 8
// are the four variants and start, check, continue and end, each at the number the
// window's TaskSheetWindowSpec gives it; Button<k>Click does what button k is for. The
// task boxes toggle the range flags.
class TaskSheetWindow : public TForm, protected TaskSheetPage {
 public:
  void FormCreate() override;
  void Button1Click() { Pressed(1); }
  void Button2Click() { Pressed(2); }
  void Button3Click() { Pressed(3); }
  void Button4Click() { Pressed(4); }
  void Button5Click() { Pressed(5); }
  void Button6Click() { Pressed(6); }
  void Button7Click() { Pressed(7); }
  void Button8Click() { Pressed(8); }

 protected:
  TaskSheetWindow(TaskSheetWindowSpec spec, std::vector<ControlSpec> rows);
  // A variant button: the runner takes the variant and its number is shown.
  virtual void ChooseVariant(int variant);

 private:
  void Pressed(int button);

  TaskSheetWindowSpec spec_;
  TaskSheetRunner runner_;
};
