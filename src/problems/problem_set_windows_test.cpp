// What every word-problem set from 1 to 7 does, proved window by window: its creation that
// offers only the start, its layout dump, a faultless run that climbs the progress series,
// logs one line and loops the reward, and a run on the laid-out tree that finds every
// picture. Each window is one row; what a window shows differently is in its row, and each
// row's pupil is the one its set's own tests answer with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "problems/z1.h"
#include "problems/z2.h"
#include "problems/z3.h"
#include "problems/z4.h"
#include "problems/z5.h"
#include "problems/z6.h"
#include "problems/z7.h"
#include "testing/problem_sets.h"
#include "testing/testing.h"

namespace {

// One of the seven windows behind the face every set shares.
struct AnySetRun {
  // A run is owned through std::unique_ptr<AnySetRun>, so without the virtual destructor deleting
  // it would never reach the concrete run and the folder, clock and window it holds.
  virtual ~AnySetRun() = default;
  virtual ProblemSetWindow& Form() = 0;
  virtual const FixtureFolder& Folder() const = 0;
  virtual const ErrorBoxRecorder& Boxes() const = 0;
  virtual ClockScope& Clock() = 0;
  // Fills in the right answer to the problem on show, so it belongs between the press that starts
  // a problem and the press that checks it. It checks nothing itself.
  virtual void AnswerRightly() = 0;
};

// Adapts one concrete ProblemSetRun to the shared face by forwarding to its members. The
// references it hands out point into run, so they last only as long as this object does.
template <class Window>
struct SetRunOf final : AnySetRun {
  SetRunOf(std::uint32_t seed, bool layAssets) : run(seed, layAssets) {}
  ProblemSetWindow& Form() override { return run.window; }
  const FixtureFolder& Folder() const override { return run.folder; }
  const ErrorBoxRecorder& Boxes() const override { return run.boxes; }
  ClockScope& Clock() override { return run.clock; }
  // The leading :: is needed: inside this struct the member of the same name hides the free
  // function, which takes the window. The call passes the window with its concrete type, so
  // overload resolution picks the pupil written for that set.
  void AnswerRightly() override { ::AnswerRightly(run.window); }
  ProblemSetRun<Window> run;
};

using RunOpener = std::function<std::unique_ptr<AnySetRun>(std::uint32_t seed, bool layAssets)>;

// Turns a window type into a plain function, so that rows for seven different types fit one table.
// No window is built while the table is; each call of the function builds a fresh run, which the
// caller owns.
template <class Window>
RunOpener Opener() {
  return [](std::uint32_t seed, bool layAssets) -> std::unique_ptr<AnySetRun> {
    return std::make_unique<SetRunOf<Window>>(seed, layAssets);
  };
}

// A line of the dump known by its place, counted from 0. With 56 lines, 0 is the first and -1 is
// taken as 56 - 1 = 55, the last.
struct DumpLine {
  int At;  // from the start, or from the end when negative (-1 the last line)
  std::string Line;
};

// One row of the table: how to open a window and what the tests expect of it. A field with a
// default may be left out of a row. Designated initializers must follow the order of declaration,
// so moving a field here means moving it in each row that names it.
struct SetWindow {
  std::string Name;
  RunOpener Open;
  // How many kinds of problem the set can draw from. The faultless run expects its five problems
  // to be of different kinds, so 5 is the least that can work, and then each kind comes up once.
  int Kinds = 5;
  std::string Folder;  // "z1": its pictures, grades and log
  std::string Level;   // ends the result line

  int ReferenceLabel = 0;
  std::string ReferenceText;
  // When true, the reference text is expected at creation but must be gone once the first problem
  // is shown, and must stay gone to the end of the run.
  bool ReferenceGoesWithTheFirstProblem = false;
  int AnswerLabel = 5;
  int VerdictLabel = 0;
  int RightAnswerLabel = 0;  // 0: the set shows no heading over a wrong answer's corrections
  int TimeLabel = 0;
  int TimeFontHeight = 0;  // 0: the time keeps its label's font
  int ProgressImage = 2;
  int GradeImage = 0;
  PictureMode ProgressMode = PictureMode::Proportional;
  PictureMode GradeMode = PictureMode::Proportional;
  // The interval expected of Timer1, which drives the reward. The tests call Tick themselves, so
  // they never wait for it.
  int RewardInterval = 0;
  std::vector<int> SmallLabels;     // in the default font
  std::vector<int> LargeLabels;     // 24 px high
  std::vector<int> AlwaysAnswered;  // edits that every kind shows

  // The progress series after one to four right answers: Series + "(1).bmp" .. "(4).bmp",
  // or counting down from "(4)"; then the reward frames Frame + "1.bmp" .. Frames.
  std::string Series;
  // Reverses the number in the picture's name: one right answer gives "(4)" and four give "(1)".
  bool CountsDown = false;
  std::string Frame;
  int Frames = 0;

  // The faultless run: its seed and the seconds each problem takes.
  std::uint32_t RunSeed = 1;
  int SecondsPerProblem = 0;

  // The layout dump: two lines per control, some of them known by place or anywhere.
  int DumpedControls = 0;
  std::vector<DumpLine> DumpLines = {};
  std::vector<std::string> DumpContains = {};

  // The run on the laid-out tree: its seed and the problems left unanswered.
  std::uint32_t TreeSeed = 1;
  // Problem numbers counted from 1, not indexes. Each is checked with nothing filled in and must
  // be judged wrong, so the length of this list is also the number of errors the log must show.
  std::vector<int> TreeUnanswered = {};
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a row in its messages;
// without it a failure would show the struct as raw bytes.
void PrintTo(const SetWindow& window, std::ostream* out) { *out << window.Name; }

// The sums in DumpedControls count controls kind by kind, in dump order where DumpLines pins
// places. Two lines per control then give the places: TForm26 has 3 buttons, so edit1 starts at 6;
// 9 edits put label1 at 6 + 18 = 24; 32 labels put image1 at 24 + 64 = 88. Adding a control moves
// the places of those after it as well as the sum.
const SetWindow kWindows[] = {
    {.Name = "TForm24",
     .Open = Opener<TForm24>(),
     .Kinds = 6,
     .Folder = "z1",
     .Level = "1",
     .ReferenceLabel = 18,
     .ReferenceText = "158 - 183 (6)",
     .AnswerLabel = 7,
     .VerdictLabel = 8,
     .RightAnswerLabel = 9,
     .TimeLabel = 6,
     .ProgressImage = 1,
     .GradeImage = 2,
     .RewardInterval = 100,
     .SmallLabels = {11, 12, 13, 14, 15, 16, 17, 18},
     .AlwaysAnswered = {1},
     .Series = "z1\\g1",
     .Frame = "z1\\g",
     .Frames = 5,
     .RunSeed = 3,
     .SecondsPerProblem = 49,
     .DumpedControls = 3 + 1 + 4 + 2 + 18,
     .DumpLines = {{0, "button1.Left:=32;"},
                   {6, "combobox1.Left:=300;"},
                   {-1, "label18.Top:=716;"}},
     .TreeSeed = 11},
    {.Name = "TForm25",
     .Open = Opener<TForm25>(),
     .Folder = "z2",
     .Level = "2",
     .ReferenceLabel = 25,
     .ReferenceText = "255-295 (5)",
     .AnswerLabel = 7,
     .VerdictLabel = 8,
     .RightAnswerLabel = 9,
     .TimeLabel = 24,
     .ProgressImage = 1,
     .GradeImage = 2,
     .RewardInterval = 500,
     .SmallLabels = {11, 14, 15, 16, 17, 25},
     .Series = "z2\\i1",
     .CountsDown = true,
     .Frame = "z2\\i",
     .Frames = 5,
     .RunSeed = 5,
     .SecondsPerProblem = 60,
     .DumpedControls = 3 + 3 + 2 + 7 + 25,
     .DumpLines = {{0, "button1.Left:=32;"}, {-1, "label25.Top:=716;"}},
     .TreeSeed = 9,
     .TreeUnanswered = {1, 2, 3, 4, 5}},
    {.Name = "TForm26",
     .Open = Opener<TForm26>(),
     .Kinds = 8,
     .Folder = "z3",
     .Level = "3",
     .ReferenceLabel = 32,
     .ReferenceText = "302 - 315 (8)",
     .AnswerLabel = 6,
     .VerdictLabel = 13,
     .TimeLabel = 24,
     .TimeFontHeight = 24,
     .ProgressImage = 4,
     .GradeImage = 11,
     .ProgressMode = PictureMode::Natural,
     .RewardInterval = 250,
     .SmallLabels = {14, 15, 16, 23, 32},
     .Series = "z3\\e1",
     .Frame = "z3\\e",
     .Frames = 4,
     .RunSeed = 4,
     .SecondsPerProblem = 40,
     // Buttons, edits, labels, then images.
     .DumpedControls = 3 + 9 + 32 + 11,
     .DumpLines = {{4, "button3.Left:=600;"},
                   {6, "edit1.Left:=170;"},
                   {24, "label1.Left:=24;"},
                   {88, "image1.Left:=280;"}},
     .TreeSeed = 21,
     .TreeUnanswered = {2}},
    {.Name = "TForm27",
     .Open = Opener<TForm27>(),
     .Folder = "z4",
     .Level = "4",
     .ReferenceLabel = 23,
     .ReferenceText = "354-379  (5)",
     .VerdictLabel = 9,
     .TimeLabel = 22,
     .GradeImage = 9,
     .GradeMode = PictureMode::Natural,
     .RewardInterval = 250,
     .SmallLabels = {8, 12, 13, 23},
     .AlwaysAnswered = {1},
     .Series = "z4\\k1",
     .Frame = "z4\\k",
     .Frames = 4,
     .RunSeed = 5,
     .SecondsPerProblem = 40,
     .DumpedControls = 3 + 3 + 9 + 23,
     .DumpContains = {"label2.Left:=32;",   "label2.Top:=104;",  "label3.Top:=152;",
                      "label4.Top:=208;",   "label6.Left:=409;", "label6.Top:=80;",
                      "image1.Left:=408;",  "image1.Top:=115;",  "label7.Top:=125;",
                      "label20.Left:=578;", "image8.Left:=573;", "label10.Left:=937;",
                      "image4.Left:=938;",  "label14.Left:=63;", "label14.Top:=128;",
                      "image5.Left:=64;",   "image5.Top:=161;",  "label15.Top:=173;",
                      "label16.Left:=435;", "image6.Left:=432;", "label18.Left:=943;",
                      "image7.Left:=939;",  "label19.Top:=173;"},
     .TreeSeed = 5},
    {.Name = "TForm28",
     .Open = Opener<TForm28>(),
     .Kinds = 7,
     .Folder = "z5",
     .Level = "5",
     .ReferenceLabel = 15,
     .ReferenceText = "404-423  (7)",
     .VerdictLabel = 8,
     .TimeLabel = 14,
     .GradeImage = 5,
     .GradeMode = PictureMode::Natural,
     .RewardInterval = 250,
     .SmallLabels = {9, 10, 11, 15},
     .Series = "z5\\n1",
     .CountsDown = true,
     .Frame = "z5\\n",
     .Frames = 4,
     .RunSeed = 7,
     .SecondsPerProblem = 33,
     .DumpedControls = 3 + 3 + 5 + 15,
     .DumpContains = {"label2.Left:=32;", "label2.Top:=104;", "label3.Top:=152;",
                      "label4.Top:=208;", "label6.Left:=409;", "label6.Top:=84;",
                      "image1.Left:=409;", "image1.Top:=112;", "label7.Top:=125;",
                      "label12.Left:=876;", "label12.Top:=84;", "image4.Left:=876;",
                      "image4.Top:=112;", "label13.Left:=876;", "label13.Top:=125;"},
     .TreeSeed = 7},
    {.Name = "TForm29",
     .Open = Opener<TForm29>(),
     .Folder = "z6",
     .Level = "6",
     .ReferenceLabel = 6,
     .ReferenceText = "430-444  (5)",
     .ReferenceGoesWithTheFirstProblem = true,
     .VerdictLabel = 11,
     .TimeLabel = 17,
     .GradeImage = 6,
     .RewardInterval = 125,
     .SmallLabels = {6, 12},
     .AlwaysAnswered = {1},
     .Series = "z6\\l5",
     .CountsDown = true,
     .Frame = "z6\\l",
     .Frames = 5,
     .RunSeed = 4,
     .SecondsPerProblem = 21,
     .DumpedControls = 3 + 1 + 6 + 17,
     .DumpContains = {"label2.Left:=32;", "label2.Top:=104;", "label3.Top:=152;",
                      "label4.Top:=208;", "label7.Left:=801;", "label7.Top:=92;",
                      "image1.Left:=801;", "image1.Top:=116;", "label8.Top:=124;",
                      "label9.Left:=172;", "label9.Top:=136;", "image3.Left:=171;",
                      "image3.Top:=158;", "label10.Top:=168;", "label13.Left:=264;",
                      "image4.Left:=262;", "label15.Left:=537;", "image5.Left:=534;",
                      "label16.Top:=168;"},
     .TreeSeed = 4},
    {.Name = "TForm30",
     .Open = Opener<TForm30>(),
     .Folder = "z7",
     .Level = "7",
     .ReferenceLabel = 11,
     .ReferenceText = "475-497  (5)",
     .ReferenceGoesWithTheFirstProblem = true,
     .VerdictLabel = 10,
     .TimeLabel = 23,
     .GradeImage = 7,
     .GradeMode = PictureMode::Natural,
     .RewardInterval = 250,
     .SmallLabels = {6, 7, 8, 9, 11, 14, 15},
     .LargeLabels = {2, 5, 10, 12, 16, 23},
     .AlwaysAnswered = {1},
     .Series = "z7\\o1",
     .CountsDown = true,
     .Frame = "z7\\o",
     .Frames = 10,
     .RunSeed = 3,
     .SecondsPerProblem = 50,
     .DumpedControls = 3 + 4 + 7 + 23,
     .DumpLines = {{0, "button1.Left:=32;"},
                   {6, "edit1.Left:=170;"},
                   {14, "image1.Left:=183;"},
                   {28, "label1.Left:=32;"},
                   {-1, "label23.Top:=484;"}},
     .TreeSeed = 3},
};

// The progress picture after `right` right answers (1 to 4).
std::string ProgressPicture(const SetWindow& row, int right) {
  // For TForm24 two right answers give "z1\g1(2).bmp"; TForm25 counts down, so the same two give 5
  // - 2 = 3 and "z2\i1(3).bmp".
  return row.Series + "(" + std::to_string(row.CountsDown ? 5 - right : right) + ").bmp";
}
// Frames count from 1, so a caller with a tick counted from 0 has to add one after taking the
// remainder.
std::string FramePicture(const SetWindow& row, int frame) {
  return row.Frame + std::to_string(frame) + ".bmp";
}
// Takes 0 to 5 right answers, unlike the progress series, which has no picture for 0 and none of
// its own for 5. The backslash matters, as the result is compared with the name the window keeps.
std::string GradePicture(const SetWindow& row, int right) {
  return row.Folder + "\\ocenka" + std::to_string(right) + "s.bmp";
}
// Reads the set's whole log and converts it from Windows-1251, so that it can be compared with the
// UTF-8 literals here. It reads the file anew at each call, so it must be called after the run has
// written its line.
std::string Log(const AnySetRun& run, const SetWindow& row) {
  return Cp1251ToUtf8(run.Folder().Read(row.Folder + "/stat.txt"));
}

// Edits and combo boxes are the controls a pupil answers with; the tests expect them hidden before
// the first problem and closed to input after a check.
bool IsAnswerControl(const TControl& control) {
  return control.Kind() == ControlKind::Edit || control.Kind() == ControlKind::ComboBox;
}

class ProblemSetWindows : public ::testing::TestWithParam<SetWindow> {};

}  // namespace

// Looks at a window just created, with no button pressed, so that whatever is found comes from its
// construction alone. The lists of visible buttons are compared in order, not only by content.
TEST_P(ProblemSetWindows, CreationOffersOnlyTheStart) {
  const SetWindow& row = GetParam();
  const auto run = row.Open(row.RunSeed, false);
  ProblemSetWindow& w = run->Form();
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button2", "Button1"}));
  EXPECT_EQ(w.Button(1).Caption(), "Повернення");
  EXPECT_EQ(w.Button(2).Caption(), "Початок");
  EXPECT_EQ(w.Button(3).Caption(), "Перевірка");
  for (TControl* control : w.Controls()) {
    if (control->Kind() == ControlKind::Label) {
      const int number = control->Number();
      // Each label must be blank except the one with the reference text, so a caption left over
      // from the design shows up here with the label's name.
      EXPECT_EQ(w.Label(number).Caption(), number == row.ReferenceLabel ? row.ReferenceText : "")
          << control->Name();
    }
    if (IsAnswerControl(*control)) {
      EXPECT_FALSE(control->Visible()) << control->Name();
    }
  }
  EXPECT_EQ(w.Timer(1).Interval(), row.RewardInterval);
  EXPECT_FALSE(w.Timer(1).TimerEnabled());  // nothing to animate yet
  const TImage& progress = w.Image(row.ProgressImage);
  const TImage& grade = w.Image(row.GradeImage);
  EXPECT_EQ(progress.Mode(), row.ProgressMode);
  EXPECT_EQ(grade.Mode(), row.GradeMode);
  // The sizes the pictures are drawn at.
  EXPECT_EQ(std::vector<int>({progress.Width(), progress.Height(), grade.Width(), grade.Height()}),
            std::vector<int>({257, 337, 361, 65}));
  for (int small : row.SmallLabels)
    EXPECT_EQ(w.Label(small).Font().Name, DefaultFont().Name) << small;
  for (int large : row.LargeLabels) EXPECT_EQ(w.Label(large).Font().Height, 24) << large;
  EXPECT_EQ(w.Set().Primes().Size(), 15);
  // The primes are indexed from 1: 47 is the fifteenth prime, so index 15 is the last entry and
  // not one past it.
  EXPECT_EQ(w.Set().Primes()[15], 47);
  EXPECT_TRUE(run->Boxes().Messages().empty());
}

// Presses the dump button's handler and checks the file it writes in three ways: the number of
// lines, some lines by place or by content, and the absence of the controls that are left out.
TEST_P(ProblemSetWindows, TheLayoutDumpWritesEveryControlButTheDumpButtonAndTheTimer) {
  const SetWindow& row = GetParam();
  const auto run = row.Open(row.RunSeed, false);
  ProblemSetWindow& w = run->Form();
  Dispatch([&w] { w.Button(4).OnClick(); });  // the hidden button, as a test reaches it
  const std::vector<std::string> lines = ReadLines(run->Folder().File("zzkf.txt"));
  // This has to stop the test on a mismatch, because the places below index into lines unchecked.
  // For TForm24 the sum is 28 controls, so 56 lines.
  ASSERT_EQ(lines.size(), 2u * row.DumpedControls);
  for (const DumpLine& known : row.DumpLines) {
    const int at = known.At >= 0 ? known.At : static_cast<int>(lines.size()) + known.At;
    EXPECT_EQ(lines[at], known.Line) << "line " << at;
  }
  // Here only the presence of the whole line counts, wherever it stands, so these rows do not
  // depend on the order of the dump.
  for (const std::string& line : row.DumpContains)
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  for (const std::string& line : lines) {
    EXPECT_FALSE(line.starts_with("button4.")) << line;
    EXPECT_FALSE(line.starts_with("timer")) << line;
  }
}

// Plays five problems, each through the same steps: Button2 shows it, the pupil answers, the clock
// moves on, Button3 checks. The state is examined after both presses, then the final screen, the
// log and the reward are examined once. The steps build on one another, so a failure early in the
// loop can cause later ones.
TEST_P(ProblemSetWindows, AFaultlessRunClimbsTheSeriesLogsOneLineAndLoopsTheReward) {
  const SetWindow& row = GetParam();
  const auto run = row.Open(row.RunSeed, false);
  ProblemSetWindow& w = run->Form();
  // What the reference label must show from the first problem on, including after the last one.
  const std::string reference = row.ReferenceGoesWithTheFirstProblem ? "" : row.ReferenceText;
  std::vector<int> kinds;
  for (int problem = 1; problem <= 5; ++problem) {
    Press(w.Button(2));
    kinds.push_back(w.Set().CurrentKind());
    EXPECT_EQ(w.Label(1).Caption(), "Задача " + std::to_string(problem));
    EXPECT_EQ(w.Label(row.AnswerLabel).Caption(), "Відповідь: ");
    EXPECT_EQ(w.Label(row.VerdictLabel).Caption(), "");
    EXPECT_EQ(w.Label(row.ReferenceLabel).Caption(), reference);
    EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button3", "Button1"}));
    for (int edit : row.AlwaysAnswered) EXPECT_TRUE(w.Edit(edit).Visible()) << edit;
    for (TControl* control : w.Controls()) {
      // Hidden edits are skipped, since a kind need not use them all. Those on show must be open
      // to input and empty, with nothing carried over from the problem before.
      if (control->Kind() != ControlKind::Edit || !control->Visible()) continue;
      EXPECT_TRUE(control->Enabled()) << control->Name();
      EXPECT_EQ(w.Edit(control->Number()).Text(), "") << control->Name();
    }
    run->AnswerRightly();
    // The clock must move after the problem is shown and before it is checked, or the seconds
    // would not count towards that problem. Five problems of 49 seconds give TForm24 a total of
    // 245.
    run->Clock().AdvanceSeconds(row.SecondsPerProblem);
    Press(w.Button(3));
    EXPECT_EQ(w.Label(row.VerdictLabel).Caption(), "Правильно")
        << "kind " << kinds.back() << ": " << w.Label(2).Caption();
    if (row.RightAnswerLabel != 0) {
      EXPECT_EQ(w.Label(row.RightAnswerLabel).Caption(), "");
    }
    for (TControl* control : w.Controls()) {
      if (IsAnswerControl(*control)) {
        // A used control may be hidden or merely disabled; only one both visible and enabled would
        // let the answer be changed after the check.
        EXPECT_FALSE(control->Visible() && control->Enabled()) << control->Name();
      }
    }
    // The series ends at four pictures, so the fifth right answer keeps the fourth one until the
    // reward's first tick replaces it.
    EXPECT_EQ(w.Image(row.ProgressImage).PictureFile(), ProgressPicture(row, std::min(problem, 4)));
    // The reward starts with the fifth right answer and no sooner, so the timer must be off after
    // problems 1 to 4.
    EXPECT_EQ(w.Timer(1).TimerEnabled(), problem == 5) << problem;
    if (problem < 5) {
      EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button2", "Button1"}));
      EXPECT_EQ(w.Button(2).Caption(), "Продовження");
    }
  }
  // Sorting puts equal kinds side by side, which is what adjacent_find needs to spot a repeat, and
  // makes front and back the smallest and largest kind for the range checks.
  std::sort(kinds.begin(), kinds.end());
  EXPECT_EQ(std::adjacent_find(kinds.begin(), kinds.end()), kinds.end());
  EXPECT_GE(kinds.front(), 1);
  EXPECT_LE(kinds.back(), row.Kinds);
  EXPECT_EQ(w.Set().Kinds(), row.Kinds);  // one kind per generator the window gives
  EXPECT_TRUE(run->Boxes().Messages().empty());
  EXPECT_EQ(w.Label(1).Caption(), "Поздоровляю!");
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button1"}));
  EXPECT_EQ(w.Label(row.ReferenceLabel).Caption(), reference);
  EXPECT_EQ(w.Image(row.GradeImage).PictureFile(), GradePicture(row, 5));
  const std::string seconds = std::to_string(5 * row.SecondsPerProblem);
  EXPECT_EQ(w.Label(row.TimeLabel).Caption(), "Час " + seconds + " c");
  if (row.TimeFontHeight != 0) {
    EXPECT_EQ(w.Label(row.TimeLabel).Font().Height, row.TimeFontHeight);
  }
  // Compares the whole file, so a second line or a missing line end would fail too. The start time
  // is still the clock's first reading, although the clock has moved on by the length of the run.
  EXPECT_EQ(Log(*run, row), "дата 14.12.2026 час початку 9:05:07 помилок 0 час виконання " +
                                seconds + " c  рівень " + row.Level + "\r\n");
  // The reward goes round its frames and starts again.
  for (int tick = 0; tick <= 2 * row.Frames; ++tick) {
    // The loop makes 2 * Frames + 1 ticks: with 5 frames, 11 ticks show 1 to 5 twice and then 1
    // again, which proves the wrap both times. The first tick must show frame 1.
    w.Timer(1).Tick();
    EXPECT_EQ(w.Image(row.ProgressImage).PictureFile(), FramePicture(row, tick % row.Frames + 1))
        << tick;
  }
  // One run per program start.
  EXPECT_THROW(Press(w.Button(2)), std::logic_error);
}

// Opens the run with the assets laid out and leaves the problems listed in the row unanswered, so
// that the rows between them reach the endings with all, some and no right answers. An error box
// at any step would be recorded and fail the test.
TEST_P(ProblemSetWindows, RunsOnTheLaidOutTreeWithoutABox) {
  const SetWindow& row = GetParam();
  const auto run = row.Open(row.TreeSeed, true);
  ProblemSetWindow& w = run->Form();
  const std::vector<int>& unanswered = row.TreeUnanswered;
  for (int problem = 1; problem <= 5; ++problem) {
    Press(w.Button(2));
    const bool answered =
        std::find(unanswered.begin(), unanswered.end(), problem) == unanswered.end();
    // An unanswered problem is still checked, with its controls as the window left them, and
    // counts as an error.
    if (answered) run->AnswerRightly();
    Press(w.Button(3));
    EXPECT_EQ(w.Label(row.VerdictLabel).Caption(), answered ? "Правильно" : "Неправильно");
  }
  // Six ticks are sent whatever the result. After a run with errors they must change nothing,
  // which the checks of the progress picture below rely on.
  for (int tick = 0; tick < 6; ++tick) w.Timer(1).Tick();
  EXPECT_TRUE(run->Boxes().Messages().empty());
  const int errors = static_cast<int>(unanswered.size());
  const int right = 5 - errors;
  const TImage& progress = w.Image(row.ProgressImage);
  if (right == 5) {
    // The sixth tick has index 5: with 5 frames it has wrapped to frame 1, with 4 it shows frame
    // 2, and with 10 it has reached frame 6.
    EXPECT_EQ(progress.PictureFile(), FramePicture(row, 5 % row.Frames + 1));  // sixth tick
  } else if (right > 0) {
    // The progress counts right answers, not problems: TForm26 misses its second and ends with 4
    // right, so on "z3\e1(4).bmp".
    EXPECT_EQ(progress.PictureFile(), ProgressPicture(row, right));
  } else {
    // TForm25 answers none of its five, so no progress picture is ever loaded, while the grade is
    // still shown, as the one for 0.
    EXPECT_FALSE(progress.HasPicture());
  }
  EXPECT_EQ(w.Image(row.GradeImage).PictureFile(), GradePicture(row, right));
  // The spaces on both sides keep the number whole, so that looking for 1 could not match the
  // start of a longer number.
  EXPECT_NE(Log(*run, row).find(" помилок " + std::to_string(errors) + " "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Sets, ProblemSetWindows, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<SetWindow>& info) {
                           // The row's name becomes the end of the test's name, in place of an
                           // index. GoogleTest requires such names to be unique and made of
                           // letters, digits and underscores, so a new row's Name must keep to
                           // that.
                           return info.param.Name;
                         });
