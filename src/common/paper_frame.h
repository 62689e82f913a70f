// The skeleton every test window follows: a page drawn once at creation, judged as a whole
// at one press of "Перевірка", scored as an error percentage, locked, and logged as one
// line in "stat.txt" of the working folder. Each test keeps one TestFrame in its window
// and calls it for the steps all tests share; its tasks, key and marks are its own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/run.h"
#include "platform/forms.h"

// errors · 100 / divisor as a real division, truncated. Never capped: a test that can
// count more errors than its divisor reports more than 100.
int ErrorPercent(int errors, int divisor);

// What the check adds to the pending line: everything after " помилок ".
std::string PaperResultCompletion(int percent, int seconds, const std::string& tail);

// What a test does with its check button once it has checked, so the page is judged once.
enum class CheckButtonLock { Disable, Hide };

// How the result label writes the percentage: "Помилок 12%" or "Помилок 12 %".
enum class ResultText { Percent, SpacedPercent };

// The forms of the check boxes' flags: two-valued answer flags, or a task box's number.
enum class TickForm {
  ZeroOne,     // 0 unticked, 1 ticked: a click sets 1 when the flag is 0, else 0
  MinusPlus,   // -1 unticked, 1 ticked: a click sets 1 when the flag is -1, else -1
  TaskNumber,  // 0 unticked, the box's own number k ticked: a click sets k when 0, else 0
};

// One integer flag per answer check box, numbered like the boxes (1-based). The boxes'
// click handlers toggle them and the check reads them, never the boxes themselves.
class TickFlags {
 public:
  TickFlags(int count, TickForm form);
  void Reset();          // every flag to its unticked value
  void Toggle(int box);  // what a click on the box does
  bool Ticked(int box) const;
  int Value(int box) const;  // the raw flag
  // Right when the flag says ticked exactly when the key says so.
  bool Matches(int box, bool tickedInKey) const { return Ticked(box) == tickedInKey; }
  int Count() const { return static_cast<int>(flags_.size()) - 1; }
  TickForm Form() const { return form_; }
  // Makes CheckBox1 .. CheckBox<Count> toggle their flags when the pupil clicks them.
  void Bind(TForm& form);

 private:
  int Unticked() const { return form_ == TickForm::MinusPlus ? -1 : 0; }
  TickForm form_;
  std::vector<int> flags_;
};

// One edit of an answer, the correction label beside it and the text it must hold. A few items
// also accept other written forms of the same answer; the correction label shows Expected unless
// the item shows a text of its own there (an empty whole part marked as "0", a "%" added).
struct AnswerPart {
  TEdit* Edit = nullptr;
  TLabel* CorrectionLabel = nullptr;  // none: the edit is only coloured
  std::string Expected;
  std::vector<std::string> AlsoAccepted = {};
  std::optional<std::string> CorrectionText = std::nullopt;

  bool Accepts(const std::string& typed) const;
  const std::string& Shown() const { return CorrectionText ? *CorrectionText : Expected; }
};

// How a pair of root edits is scored: an item per wrong edit, or one for the pair.
enum class RootPairItems { EachEdit, OneForBoth };

// A run of controls of one kind, First .. Last, that the check disables.
struct ControlRange {
  ControlKind Kind = ControlKind::Edit;
  int First = 1, Last = 1;
};

struct TestFrameSpec {
  std::string Title;  // into Label1
  int ResultLabel = 2;
  int DumpButton = 3;
  ResultText Result = ResultText::Percent;
  CheckButtonLock Lock = CheckButtonLock::Disable;
  bool PercentReplacesCount = true;  // test No. 1 keeps its count beside the percentage
  std::string Tail;                  // the end of the result line, as the test writes it
};

class TestFrame {
 public:
  static constexpr int ReturnButton = 1;
  static constexpr int CheckButton = 2;
  static constexpr int TitleLabel = 1;
  static constexpr const char* StatisticsLog = "stat.txt";

  explicit TestFrame(TestFrameSpec spec);

  // The creation steps every test opens with: the dump button hidden, the start stamped
  // and read, the result label and the given mark labels cleared, the return and check
  // captions and the title. Nothing of this can fail.
  void Open(TForm& form, const std::vector<int>& markLabels);

  // Judging items; each wrong item adds one error and gets its red mark.
  // An edit group is one item: right only when every text is exact; a wrong group shows
  // every expected text, the right parts too.
  bool JudgeEdits(const std::vector<AnswerPart>& parts);
  // A drop-down list is right only when the chosen item is the expected one (no choice
  // is wrong); a mark label, when the test has one, shows the given text.
  bool JudgeList(TComboBox& list, int expectedIndex, TLabel* mark = nullptr,
                 const std::string& markText = "");
  // A check box is right when its flag agrees with the key; a wrong box is only coloured.
  bool JudgeTick(TCheckBox& box, const TickFlags& flags, int flag, bool tickedInKey);
  // An error the test judged by its own rule (it does the marking itself).
  void CountError() { ++errors_; }
  // Two edits that hold the two roots of an equation, in either order. Each edit is right
  // when it holds a root, but the second is wrong when it repeats the root the first
  // already holds. A wrong edit's mark shows the root the other edit does not hold, or,
  // when both are wrong, the first root beside the first edit and the second beside the
  // second. Scored as one item per edit, or as one item for the pair. Returns the errors.
  int JudgeRootPair(const AnswerPart& first, const AnswerPart& second, RootPairItems items);

  // The close of the check, in this order: the percentage over the test's divisor, the
  // yellow result label, the answer controls disabled, the check button locked, the end
  // reading and the line appended to "stat.txt". Everything on screen is in place before
  // the log is touched, so a missing log leaves the judged, locked page and is reported
  // by the platform's error (thrown on to the dispatcher).
  void Finish(TForm& form, int divisor, const std::vector<ControlRange>& answerControls);
  void LockCheckButton(TForm& form) const;

  int Errors() const { return errors_; }
  int Percent() const { return percent_; }
  const RunClock& Clock() const { return clock_; }

 private:
  TestFrameSpec spec_;
  RunClock clock_;
  int errors_ = 0;
  int percent_ = 0;
};
