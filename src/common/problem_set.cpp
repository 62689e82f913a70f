/*
 * Runs a set of five problems on a form: FormCreate resets the run, Button2Click poses a problem,
 * Button3Click checks it, and the fifth check ends the run through CloseRun. Generating, posing
 * and listing the answer fields are left to a ProblemKinds object, while this code keeps the
 * counters, the used kinds, the clock and the reward. The two buttons hide each other, so posing
 * and checking alternate. ProblemSetWindow joins the parts by being both the form and the
 * ProblemKinds, and passes its events on.
 */
#include "common/problem_set.h"

#include <stdexcept>

#include "common/marks.h"
#include "data/picture_names.h"
#include "platform/rtl.h"

namespace {
constexpr int kProblemsPerRun = 5;
const std::string kAnswerCaption = "Відповідь: ";
const std::string kStartCaption = "Початок";
const std::string kProblemTitle = "Задача ";

// A run poses its problems in kinds that differ, and the kind draw draws again while the kind
// it drew was given: a set of fewer kinds than that would draw for ever at its last problems.
// Such a set is a fault of its window, refused where the window is made.
int CheckedKindCount(const TForm& form, const ProblemSetSpec& spec, int kindCount) {
  if (kindCount < kProblemsPerRun) {
    throw std::logic_error(
        form.Caption() + ", the problem set in " + spec.Pictures.Folder + ", has " +
        IntToStr(kindCount) + " kinds: a run poses " + IntToStr(kProblemsPerRun) +
        " problems of different kinds, so it needs at least " + IntToStr(kProblemsPerRun));
  }
  // Returning the count lets the check sit in the constructor's initializer list, so a bad count
  // throws before the window is finished.
  return kindCount;
}
}  // namespace

// A number of 0 marks a box the area lacks; leaving it out lets callers look up each returned
// number on the form.
std::vector<int> AnswerArea::Edits() const {
  std::vector<int> edits;
  for (const ControlPlace* edit :
       {&Whole.Edit, &Second.Edit, &Fraction.Numerator, &Fraction.Denominator})
    if (edit->Number != 0) edits.push_back(edit->Number);
  return edits;
}

// Both ends are included: first 5 and last 7 give 5, 6 and 7. A first above last gives an empty
// list.
ControlList Span(ControlKind kind, int first, int last) {
  ControlList list;
  for (int number = first; number <= last; ++number) list.emplace_back(kind, number);
  return list;
}

void ReadyAnswer(TEdit& edit) {
  edit.Show();
  edit.SetEnabled(true);
  edit.SetText("");
}

// The field keeps pointers to the edit and the label, so both must outlive it. The expected text
// doubles as the correction shown.
AnswerField TypedAnswer(TEdit& edit, const std::string& expected, TLabel& correctionLabel) {
  return AnswerField{
      .Edit = &edit, .Expected = expected, .CorrectionLabel = &correctionLabel, .Shown = expected};
}

// Edit is not set here, which is how Button3Click knows to read the list. The answer is compared
// by index, so the text to show has to be passed separately.
AnswerField ChosenAnswer(TComboBox& list, int expectedIndex, TLabel& correctionLabel,
                         const std::string& shown) {
  return AnswerField{.List = &list,
                     .ExpectedIndex = expectedIndex,
                     .CorrectionLabel = &correctionLabel,
                     .Shown = shown};
}

// The caller's rows go between the fixed top controls and the fixed lower ones, and `trailing`
// comes last. The numbers used here, such as buttons 1 to 4 and timer 1, are the ones ProblemSet
// looks up, so a set's own rows must not reuse them.
FormSpec ProblemSetLayout(int number, const ProblemSetSpec& spec, std::vector<ControlSpec> rows,
                          std::vector<ControlSpec> trailing) {
  const FontSpec f24 = Times(24);
  const FontSpec small = DefaultFont();
  FormSpec layout{.Number = number,
                  .Controls = {
                      LabelAt(1, spec.TitleLeft, 24, Times(32), "Label1"),
                      ButtonAt(3, 600, 20, 185, 49, f24, "Button3"),
                      ButtonAt(2, 808, 20, 185, 49, f24, "Button2"),
                  }};
  std::vector<ControlSpec>& table = layout.Controls;
  table.insert(table.end(), rows.begin(), rows.end());
  table.push_back(ImageAt(spec.ProgressImage, 736, spec.ProgressTop, 257, 337, spec.ProgressMode));
  table.push_back(ImageAt(spec.GradeImage, 32, 576, 361, 65, spec.GradeMode));
  table.push_back(ButtonAt(1, 32, 672, 209, 49, f24, "Button1"));
  table.push_back(PlaceholderLabelAt(spec.ReferenceLabel, 900, 716, small));
  table.push_back(ButtonAt(4, 1000, 0, 20, 20, small, "Button4"));
  table.push_back(TimerOf(1, spec.RewardInterval));
  table.insert(table.end(), trailing.begin(), trailing.end());
  return layout;
}

// Draws until it meets a kind not yet used, then marks it. `used` is indexed by the kind itself,
// hence the kindCount + 1 entries ProblemSet gives it. At least one kind must still be free or the
// loop does not end; five draws from five or more kinds keep to that.
int KindDraw(std::vector<int>& used, int kinds) {
  int kind = RangeDraw(10 * kinds - 1, 10);
  while (used[kind] == 1) kind = RangeDraw(10 * kinds - 1, 10);
  used[kind] = 1;
  return kind;
}

// Members are initialized in the order the class declares them, so spec_ has to be declared before
// the members that read it here. The progress image and the timer are looked up at once, so the
// form must already have its controls.
ProblemSet::ProblemSet(TForm& form, ProblemSetSpec spec, int kindCount, ProblemKinds& kinds)
    : form_(form),
      spec_(std::move(spec)),
      kindCount_(CheckedKindCount(form, spec_, kindCount)),
      kinds_(kinds),
      progress_(SetFolderFiles(spec_.Pictures, ProgressPictureNames(spec_.Pictures))),
      kindUsed_(kindCount + 1, 0),
      reward_(form.Image(spec_.ProgressImage), form.Timer(1),
              SetFolderFiles(spec_.Pictures, FramePictureNames(spec_.Pictures))) {}

void ProblemSet::FormCreate() {
  form_.Button(4).Hide();
  // Clearing the flags along with the counters makes all kinds available to the new run.
  for (int& flag : kindUsed_) flag = 0;
  form_.Label(spec_.ReferenceLabel).SetCaption(spec_.ReferenceText);
  rightCount_ = 0;
  problemCount_ = 0;
  errorCount_ = 0;
  reward_.Stop();
  for (const auto& [kind, number] : spec_.CreationCleared) form_.Label(number).SetCaption("");
  for (int edit : spec_.Answer.Edits()) form_.Edit(edit).Hide();
  for (const auto& [kind, number] : spec_.CreationHidden) form_.Control(kind, number).Hide();
  form_.Button(1).SetCaption(kReturnCaption);
  form_.Button(2).SetCaption(kStartCaption);
  form_.Button(3).SetCaption(kCheckCaption);
  // There is nothing to check until Button2Click has posed a problem and shows this button.
  form_.Button(3).Hide();
  primes_.Fill(15);
}

void ProblemSet::Button1Click() { form_.Close(); }

// Readying comes before hiding, so an edit in both lists ends up empty and enabled but out of
// sight.
void ProblemSet::ResetAnswerArea() {
  for (const auto& [kind, number] : spec_.PosingReadied) ReadyAnswer(form_.Edit(number));
  for (int edit : spec_.Answer.Edits()) form_.Edit(edit).Hide();
  if (spec_.Answer.HasFraction()) form_.Image(spec_.Answer.Fraction.Bar.Number).Hide();
  for (const auto& [kind, number] : spec_.PosingHidden) form_.Control(kind, number).Hide();
  for (const auto& [kind, number] : spec_.PosingCleared) form_.Label(number).SetCaption("");
}

void ProblemSet::Button2Click() {
  // The clock starts with the first problem, so time spent before it on the opened window is not
  // counted.
  if (problemCount_ == 0) clock_.Start();
  form_.Button(2).Hide();
  form_.Button(3).Show();
  // The spec chooses whether the reset runs before or after Generate. Either way it precedes Pose,
  // whose changes to the answer area would otherwise be undone.
  if (!spec_.ResetAfterGenerator) ResetAnswerArea();
  const int kind = KindDraw(kindUsed_, kindCount_);
  currentKind_ = kind;
  ++problemCount_;
  kinds_.Generate(kind, primes_, used_);
  if (spec_.ResetAfterGenerator) ResetAnswerArea();
  form_.Label(spec_.Answer.AnswerLabel.Number).SetCaption(kAnswerCaption);
  form_.Label(1).SetCaption(kProblemTitle + IntToStr(problemCount_));
  kinds_.Pose(kind);
}

void ProblemSet::Button3Click() {
  // After the fifth problem the continue button stays hidden, so no sixth one can be drawn.
  if (problemCount_ < kProblemsPerRun) {
    form_.Button(2).SetCaption(kContinueCaption);
    form_.Button(2).Show();
  }
  form_.Button(3).Hide();
  const std::vector<AnswerField> fields = kinds_.Answers(currentKind_);
  // One wrong field makes the whole problem wrong, but the loop goes on so that every field is
  // read and disabled.
  bool right = true;
  for (const AnswerField& field : fields) {
    if (field.Edit != nullptr) {
      const std::string answer = field.Edit->Text();
      field.Edit->SetEnabled(false);
      if (!ExactTextCheck(answer, field.Expected)) right = false;
    } else {
      const int chosen = field.List->ItemIndex();
      field.List->SetEnabled(false);
      // -1 means nothing is chosen in the list, which counts as wrong whatever index is expected.
      if (chosen == -1 || chosen != field.ExpectedIndex) right = false;
    }
  }
  if (right) {
    ++rightCount_;
    form_.Label(spec_.Answer.VerdictLabel.Number).SetCaption(kRightVerdict);
    // Right answers 1 to 4 load progress_[0] to progress_[3]; the fifth, possible only in a run
    // without errors, starts the reward instead.
    if (rightCount_ >= 1 && rightCount_ <= 4) {
      // A missing picture must not cost the pupil the end of the run and its result line.
      Dispatch([&] { form_.Image(spec_.ProgressImage).LoadFromFile(progress_[rightCount_ - 1]); });
    } else if (rightCount_ == kProblemsPerRun) {
      reward_.Start();
    }
  } else {
    // A problem adds one error however many of its fields are wrong, and the corrections below are
    // shown for its right fields too.
    ++errorCount_;
    form_.Label(spec_.Answer.VerdictLabel.Number).SetCaption(kWrongVerdict);
    if (spec_.RightAnswerLabel != 0)
      form_.Label(spec_.RightAnswerLabel).SetCaption(kRightAnswerHeading);
    for (const AnswerField& field : fields)
      if (field.CorrectionLabel != nullptr) field.CorrectionLabel->SetCaption(field.Shown);
  }
  // This comes last so that the final problem's verdict and counters are in place before the grade
  // is worked out.
  if (problemCount_ == kProblemsPerRun) CloseRun();
}

void ProblemSet::CloseRun() {
  form_.Button(3).Hide();
  form_.Button(2).Hide();
  // The grade is five minus the errors, so two wrong problems select the picture for 3 and five
  // wrong ones the picture for 0.
  RunEnd end{.Congratulation = form_.Label(1),
             .GradeImage = form_.Image(spec_.GradeImage),
             .GradeFile = SetFolderFile(spec_.Pictures,
                                        GradePictureName(kProblemsPerRun - errorCount_, "s")),
             .TimeLabel = form_.Label(spec_.Answer.TimeLabel.Number),
             .LogPath = SetFolderFile(spec_.Pictures, "stat.txt"),
             .Errors = errorCount_,
             .Tail = LevelTail(spec_.Level),
             .Order = RunEnd::GradeOrder::BeforeClock};
  // A height of 0 leaves TimeFont unset; otherwise the label's own font is taken with just its
  // height replaced.
  if (spec_.TimeLabelHeight > 0) {
    FontSpec font = form_.Label(spec_.Answer.TimeLabel.Number).Font();
    font.Height = spec_.TimeLabelHeight;
    end.TimeFont = font;
  }
  EndRun(clock_, end);
}

void ProblemSet::Button4Click() { LayoutDump(form_, 4, spec_.Dump); }

void ProblemSet::Timer1Timer() { reward_.Tick(); }

// The TForm base is built before set_, so the layout reads `spec` while it is still whole and the
// move into set_ comes afterwards. It also means the controls exist when ProblemSet looks them up.
ProblemSetWindow::ProblemSetWindow(int number, std::vector<ControlSpec> rows, ProblemSetSpec spec,
                                   int kindCount, std::vector<ControlSpec> trailing)
    : TForm(ProblemSetLayout(number, spec, std::move(rows), std::move(trailing))),
      set_(*this, std::move(spec), kindCount, *this) {
  Button(1).OnClick = [this] { Button1Click(); };
  Button(2).OnClick = [this] { Button2Click(); };
  Button(3).OnClick = [this] { Button3Click(); };
  Button(4).OnClick = [this] { Button4Click(); };
  Timer(1).OnTimer = [this] { Timer1Timer(); };
}

// From here on the window's handlers just forward to set_, which holds the state of the run.
void ProblemSetWindow::FormCreate() { set_.FormCreate(); }
void ProblemSetWindow::Button1Click() { set_.Button1Click(); }
void ProblemSetWindow::Button2Click() { set_.Button2Click(); }
void ProblemSetWindow::Button3Click() { set_.Button3Click(); }
void ProblemSetWindow::Button4Click() { set_.Button4Click(); }
void ProblemSetWindow::Timer1Timer() { set_.Timer1Timer(); }
