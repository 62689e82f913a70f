/*
 * Judges a page against its key, counts the wrong items and closes the page with a percentage and
 * a log line. The judging calls of TestFrame add to one error count and colour controls; Finish
 * turns that count into the percentage, so it comes last and once. TickFlags follows the boxes
 * through click handlers, and JudgeTick reads those flags. Open must come first, because it starts
 * the clock that Finish ends.
 */
#include "common/paper_frame.h"

#include <utility>

#include "common/marks.h"
#include "platform/rtl.h"

int ErrorPercent(int errors, int divisor) {
  // The factor 100.0 keeps the division real: 3 errors over 8 give 37.5, cut to 37.
  return static_cast<int>(Trunc(errors * 100.0 / divisor));
}

std::string PaperResultCompletion(int percent, int seconds, const std::string& tail) {
  return IntToStr(percent) + "%" + " час виконання " + IntToStr(seconds) + tail;
}

// One spare slot lets the boxes index from 1. Reset then replaces the zeros, since MinusPlus
// starts at -1.
TickFlags::TickFlags(int count, TickForm form) : form_(form), flags_(count + 1, 0) { Reset(); }

void TickFlags::Reset() {
  for (int& flag : flags_) flag = Unticked();
}

void TickFlags::Toggle(int box) {
  // at() throws std::out_of_range for a box number past the count.
  int& flag = flags_.at(box);
  if (form_ == TickForm::ZeroOne)
    flag = flag == 0 ? 1 : 0;
  else if (form_ == TickForm::TaskNumber)
    flag = flag == 0 ? box : 0;
  else
    flag = flag == -1 ? 1 : -1;
}

bool TickFlags::Ticked(int box) const {
  return form_ == TickForm::TaskNumber ? flags_.at(box) != 0 : flags_.at(box) == 1;
}

int TickFlags::Value(int box) const { return flags_.at(box); }

void TickFlags::Bind(TForm& form) {
  // Each handler holds a pointer to this object, so the flags must stay at their address as long
  // as the page can be clicked.
  for (int box = 1; box <= Count(); ++box)
    form.CheckBox(box).OnClick = [this, box] { Toggle(box); };
}

TestFrame::TestFrame(TestFrameSpec spec) : spec_(std::move(spec)) {}

void TestFrame::Open(TForm& form, const std::vector<int>& markLabels) {
  form.Button(spec_.DumpButton).Hide();
  clock_.Start();
  form.Label(spec_.ResultLabel).SetCaption("");
  for (int label : markLabels) form.Label(label).SetCaption("");
  form.Button(ReturnButton).SetCaption(kReturnCaption);
  form.Button(CheckButton).SetCaption(kCheckCaption);
  form.Label(TitleLabel).SetCaption(spec_.Title);
}

bool AnswerPart::Accepts(const std::string& typed) const {
  if (ExactTextCheck(typed, Expected)) return true;
  for (const std::string& other : AlsoAccepted)
    if (ExactTextCheck(typed, other)) return true;
  return false;
}

bool TestFrame::JudgeEdits(const std::vector<AnswerPart>& parts) {
  bool right = true;
  // A first pass decides the whole group before anything is coloured, because one wrong part marks
  // the right ones too.
  for (const AnswerPart& part : parts)
    if (!part.Accepts(part.Edit->Text())) right = false;
  if (right) return true;
  ++errors_;
  for (const AnswerPart& part : parts) {
    if (part.CorrectionLabel)
      RedMark(*part.Edit, *part.CorrectionLabel, part.Shown());
    else
      RedMark(*part.Edit);
  }
  return false;
}

bool TestFrame::JudgeList(TComboBox& list, int expectedIndex, TLabel* mark,
                          const std::string& markText) {
  if (list.ItemIndex() == expectedIndex) return true;
  ++errors_;
  if (mark)
    RedMark(list, *mark, markText);
  else
    RedMark(list);
  return false;
}

bool TestFrame::JudgeTick(TCheckBox& box, const TickFlags& flags, int flag, bool tickedInKey) {
  if (flags.Matches(flag, tickedInKey)) return true;
  ++errors_;
  RedMark(box);
  return false;
}

// Both parts need a correction label, and only their Expected texts are compared. With roots 2 and
// 5, typing 5 and 5 leaves the first edit right and marks the second with 2; typing 7 and 2 marks
// the first with 5.
int TestFrame::JudgeRootPair(const AnswerPart& first, const AnswerPart& second,
                             RootPairItems items) {
  const std::string& rootA = first.Expected;
  const std::string& rootB = second.Expected;
  auto isRoot = [&](const std::string& text) {
    return ExactTextCheck(text, rootA) || ExactTextCheck(text, rootB);
  };
  auto otherRoot = [&](const std::string& text) {
    return ExactTextCheck(text, rootA) ? rootB : rootA;
  };
  const std::string typedFirst = first.Edit->Text();
  const std::string typedSecond = second.Edit->Text();
  const bool firstRight = isRoot(typedFirst);
  const bool secondRight =
      isRoot(typedSecond) && !(firstRight && ExactTextCheck(typedSecond, typedFirst));
  if (!firstRight)
    RedMark(*first.Edit, *first.CorrectionLabel, secondRight ? otherRoot(typedSecond) : rootA);
  if (!secondRight)
    RedMark(*second.Edit, *second.CorrectionLabel, firstRight ? otherRoot(typedFirst) : rootB);
  const int wrong = (firstRight ? 0 : 1) + (secondRight ? 0 : 1);
  // Two wrong edits count 2 with EachEdit and 1 with OneForBoth.
  const int counted = items == RootPairItems::EachEdit ? wrong : (wrong > 0 ? 1 : 0);
  errors_ += counted;
  return counted;
}

void TestFrame::LockCheckButton(TForm& form) const {
  TButton& check = form.Button(CheckButton);
  if (spec_.Lock == CheckButtonLock::Disable)
    check.SetEnabled(false);
  else
    check.Hide();
}

void TestFrame::Finish(TForm& form, int divisor, const std::vector<ControlRange>& answerControls) {
  percent_ = ErrorPercent(errors_, divisor);
  // From here Errors() gives the percentage: 4 errors over 8 become 50, and a second Finish would
  // work from that 50.
  if (spec_.PercentReplacesCount) errors_ = percent_;

  TLabel& result = form.Label(spec_.ResultLabel);
  result.SetColor(clYellow);
  result.SetCaption("Помилок " + IntToStr(percent_) +
                    (spec_.Result == ResultText::SpacedPercent ? " %" : "%"));

  for (const ControlRange& range : answerControls)
    for (int number = range.First; number <= range.Last; ++number)
      form.Control(range.Kind, number).SetEnabled(false);
  LockCheckButton(form);

  // The line is completed only once the log is open: a missing log leaves it as stamped.
  clock_.EndAndAppendResultLine(StatisticsLog, [this](int seconds) {
    return PaperResultCompletion(percent_, seconds, spec_.Tail);
  });
}
