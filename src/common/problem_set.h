// The skeleton of word-problem sets 1 to 7: one run of five problems of five different
// random kinds, each checked once, a progress picture that moves on after every right
// answer, and at the end a greeting, a grade picture, one result line and the time. A run
// without errors starts the reward animation, which loops until the program ends.
//
// A set window derives from ProblemSetWindowOf<its problem>, which is the TForm with the
// handlers every set has and the controls they act on. Everything a set does differently
// is data in its ProblemSetSpec; what stays per window is its layout rows, its generators
// (plain functions of the prime table, the used flags and the random source) and, per
// kind, a posing block and the list of answer fields the check reads:
//
//   class TForm27 : public ProblemSetWindowOf<Set4Problem> {
//    public:
//     TForm27();  // ProblemSetWindowOf(27, its rows, Set4Spec(), {MakeCarDistanceProblem, ...})
//    private:
//     void Pose(int kind) override;  // texts, captions, answer controls, bars last
//     std::vector<AnswerField> Answers(int kind) override;  // TypedAnswer(Edit(1), ...)
//   };
//
// The buttons are the same in every set: Button1 returns, Button2 poses, Button3 checks,
// Button4 (hidden) writes the layout dump; Label1 is the title; Timer1 drives the reward.
// Their rows in the layout table come from the engine (ProblemSetLayout).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/draws.h"
#include "common/fraction_slots.h"
#include "common/layout_dump.h"
#include "common/reward_animation.h"
#include "common/run.h"
#include "data/problem_picture_names.h"
#include "platform/forms.h"

// Controls named by kind and number; Join puts lists one after another.
using ControlList = std::vector<std::pair<ControlKind, int>>;
// The controls of one kind numbered first..last.
ControlList Span(ControlKind kind, int first, int last);

// A whole number on the answer row: its edit (kEditHeight high), the correction label under
// it, which shows the right value after a wrong answer, and a caption over it (Number 0:
// none).
struct AnswerBox {
  ControlPlace Edit;
  ControlPoint CorrectionLabel;
  ControlPoint Caption;
};
// A fraction on the answer row: the numerator edit over the bar over the denominator edit,
// with the correction labels over the numerator and under the denominator.
struct AnswerFraction {
  ControlPoint NumeratorCorrectionLabel;
  ControlPlace Numerator, Bar, Denominator;
  ControlPoint DenominatorCorrectionLabel;
  std::string BarPicture = kAnswerBar;
};
// Where a set keeps its answer. Every set names its verdict, answer and time labels here;
// sets 1 to 3 lay them out in rows of their own. Sets 4 to 7 also describe their answer
// row here, box by box, and ProblemPageRows lays the whole area out from this one
// description.
struct AnswerArea {
  ControlPoint VerdictLabel;  // "Правильно" / "Неправильно"
  ControlPoint AnswerLabel;   // "Відповідь: ", at every problem
  AnswerBox Whole;            // the whole number, or a mixed number's whole part
  ControlPoint UnitLabel;     // a unit just after it, captioned per kind (Number 0: none)
  AnswerFraction Fraction;    // Numerator 0: the set asks for no fraction
  AnswerBox Second;           // a second whole number further right (Edit 0: none)
  ControlPoint TimeLabel;     // "Час " + S + " c" at the end of the run

  bool HasFraction() const { return Fraction.Numerator.Number != 0; }
  bool HasSecond() const { return Second.Edit.Number != 0; }
  // The numbers of the edits it has: the whole box, the second, the numerator, the
  // denominator.
  std::vector<int> Edits() const;
};

// Everything one set does differently, as data.
struct ProblemSetSpec {
  ProblemSetPictureNames Pictures;  // its folder (pictures, grades, log), series and frames

  // The label at the bottom right that shows ReferenceText from creation on (a posing
  // reset that lists it empties it).
  int ReferenceLabel = 0;
  std::string ReferenceText;
  AnswerArea Answer;
  int RightAnswerLabel = 0;  // gets "Правильна відповідь:" on a wrong answer; 0: none

  // The answer area's edits are hidden at creation and at each problem, its bar at each
  // problem; these lists name what else the set resets.
  ControlList CreationCleared;  // labels emptied at creation (all but the reference)
  ControlList CreationHidden;   // controls hidden at creation (Button3 always is)

  // The reset at each problem: labels emptied, controls hidden, and edits shown, enabled
  // and emptied. A label of the reset that is the reference label is emptied with it.
  ControlList PosingCleared;
  ControlList PosingHidden;
  ControlList PosingReadied;
  // The reset runs after the kind draw and the generator instead of before them.
  bool ResetAfterGenerator = false;

  int ProgressImage = 0;    // the series, then the reward frames
  int GradeImage = 0;       // "ocenka" + (5 - errors) + "s.bmp" of the folder
  std::string Level;        // " рівень " + Level ends the result line
  int TimeLabelHeight = 0;  // when above 0, the time label's font gets this pixel height
  DumpOrder Dump;           // Button4 and Timer1 are never written

  // Where the shared rows differ: Label1's left edge, the progress image's top and the two
  // images' picture modes, Timer1's interval in milliseconds.
  int TitleLeft = 32;
  int ProgressTop = 360;
  PictureMode ProgressMode = PictureMode::Proportional;
  PictureMode GradeMode = PictureMode::Proportional;
  int RewardInterval = 0;
};

// A set window's layout table: the title Label1 and the check and start buttons (Button3,
// Button2) at the top; the set's own `rows`; the progress image on the right, the grade
// image at the bottom left, the return button Button1 below it, the reference label at the
// bottom right, the hidden dump button Button4 and Timer1; then `trailing`, the rows that
// follow those in the table.
FormSpec ProblemSetLayout(int number, const ProblemSetSpec& spec, std::vector<ControlSpec> rows,
                          std::vector<ControlSpec> trailing = {});

// One field of an answer: an edit judged by its exact text, or a drop-down list judged by
// its item index. On a wrong answer its correction label shows `Shown`.
struct AnswerField {
  TEdit* Edit = nullptr;
  TComboBox* List = nullptr;
  std::string Expected;    // an edit's expected text
  int ExpectedIndex = -1;  // a list's expected item (-1, nothing chosen, never matches)
  TLabel* CorrectionLabel = nullptr;
  std::string Shown;
};
// An answer edit readied for a new problem: shown, enabled and empty.
void ReadyAnswer(TEdit& edit);
// An edit whose correction label shows the expected text itself.
AnswerField TypedAnswer(TEdit& edit, const std::string& expected, TLabel& correctionLabel);
// A list whose correction label shows a text of its own (the item's name, or its number).
AnswerField ChosenAnswer(TComboBox& list, int expectedIndex, TLabel& correctionLabel,
                         const std::string& shown);

// What each set window gives per kind (1..K).
class ProblemKinds {
 public:
  virtual ~ProblemKinds() = default;
  // Draws the problem into the window's generator values from the set's primes and their
  // used flags. The set has already made the kind current and counted the problem;
  // clearing the used flags is each generator's.
  virtual void Generate(int kind, const PrimeTable& primes, PrimeUsed& used) = 0;
  // The kind's texts, captions and answer controls; fraction bars are loaded last, so a
  // missing bar leaves the problem answerable.
  virtual void Pose(int kind) = 0;
  // The fields the check reads, disables and compares, in order.
  virtual std::vector<AnswerField> Answers(int kind) = 0;
};

// Kind := Trunc((Random(10K - 1) + 10) / 10), drawn again while its flag is 1, then
// flagged. Kinds below K come from 10 outcomes each, kind K from 9. `used` is 1-based
// (size K + 1) and must leave a kind free: a set has at least as many kinds as a run poses
// problems, which ProblemSet checks when it is made.
int KindDraw(std::vector<int>& used, int kinds);

class ProblemSet {
 public:
  // A set of `kindCount` problem kinds (K), five of which are given in a run. A set of
  // fewer than five kinds is a fault of its window: it is refused here (std::logic_error,
  // naming the window, its folder and its kind count) rather than drawing for ever.
  ProblemSet(TForm& form, ProblemSetSpec spec, int kindCount, ProblemKinds& kinds);

  void FormCreate();    // at program start
  void Button1Click();  // returns to the programs menu
  void Button2Click();  // poses the next problem
  void Button3Click();  // checks it, and after the fifth closes the run
  void Button4Click();  // writes the layout dump
  void Timer1Timer();   // one step of the reward animation

  const ProblemSetSpec& Spec() const { return spec_; }
  int Kinds() const { return kindCount_; }  // K
  // The run's state: problems posed and the kind on screen. The counts are cleared at
  // creation and count up through the one run of the program.
  int ProblemCount() const { return problemCount_; }
  int CurrentKind() const { return currentKind_; }
  const PrimeTable& Primes() const { return primes_; }  // 2..47, filled at creation

 private:
  void ResetAnswerArea();
  void CloseRun();

  TForm& form_;
  ProblemSetSpec spec_;
  int kindCount_;
  ProblemKinds& kinds_;
  std::vector<std::string> progress_;  // the series, as loaded
  // Problems posed, right and wrong answers, the kind on screen, the kinds given so far
  // ([1..K]), the primes and their used flags.
  int problemCount_ = 0;
  int rightCount_ = 0;
  int errorCount_ = 0;
  int currentKind_ = 0;
  std::vector<int> kindUsed_;
  PrimeTable primes_;
  PrimeUsed used_{15};
  RunClock clock_;  // the pending result line and the two readings
  RewardAnimation reward_;
};

// The window every set is: its handlers bound to its buttons and timer and passed on to
// its ProblemSet; the window gives the kinds.
class ProblemSetWindow : public TForm, protected ProblemKinds {
 public:
  void FormCreate() override;
  void Button1Click();  // "Повернення"
  void Button2Click();  // "Початок" / "Продовження"
  void Button3Click();  // "Перевірка"
  void Button4Click();  // layout dump
  void Timer1Timer();   // reward animation

  const ProblemSet& Set() const { return set_; }

 protected:
  // The window `number` laid out by ProblemSetLayout, with `kindCount` kinds.
  ProblemSetWindow(int number, std::vector<ControlSpec> rows, ProblemSetSpec spec, int kindCount,
                   std::vector<ControlSpec> trailing);

  ProblemSet set_;
};

// A set whose kinds draw one `Drawn` each: generator k makes the problem of kind k, which
// stays on show (Problem()) for the posing and the check. The number of generators is the
// number of kinds, at least five (ProblemSet refuses fewer), and generator k gives kind k.
template <typename Drawn>
class ProblemSetWindowOf : public ProblemSetWindow {
 public:
  using Generator = Drawn (*)(const PrimeTable& primes, PrimeUsed& used);

  const Drawn& Problem() const { return problem_; }

 protected:
  ProblemSetWindowOf(int number, std::vector<ControlSpec> rows, ProblemSetSpec spec,
                     std::vector<Generator> generators, std::vector<ControlSpec> trailing = {})
      : ProblemSetWindow(number, std::move(rows), std::move(spec),
                         static_cast<int>(generators.size()), std::move(trailing)),
        generators_(std::move(generators)) {}

  Drawn problem_;

 private:
  void Generate(int kind, const PrimeTable& primes, PrimeUsed& used) final {
    problem_ = generators_.at(kind - 1)(primes, used);
  }

  std::vector<Generator> generators_;
};
