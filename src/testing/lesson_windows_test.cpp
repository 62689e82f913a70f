// What every lesson trainer does through the lesson engine, proved trainer by trainer:
// whole lessons run as a pupil runs them (right, wrong, with pictures, a grade or a log
// missing, without the folder), with the verdict, the correction, the progress picture and
// the buttons after every check and the result line, the time and the grade at the end; a
// lesson of every kind on the laid-out tree; and the layout dump. Each trainer is one row;
// what a trainer shows differently is in its row, and each row's pupil is the one its
// trainer's own tests answer with. (The trainers of two window families meet here, in the
// test support, which may see both.)
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "lessons/add.h"
#include "lessons/dd.h"
#include "lessons/delitelir.h"
#include "lessons/nnd.h"
#include "lessons/oz.h"
#include "platform/paths.h"
#include "rational/finger.h"
#include "rational/fraction.h"
#include "testing/lessons.h"
#include "testing/testing.h"

namespace {

// The buttons expected after the last check. With neither the check nor the continue button left,
// the lesson loop must not press on after the last task.
const std::vector<std::string> kOnlyReturn = {"Button1"};
// Compared with the picture's recorded name as text, so the backslash and the letter case matter.
const std::string kBar = "kr\\chdr2.bmp";

// How a wrong answer is typed, from the task and the right answer's texts.
using Mistake = std::function<AnswerTexts(int task, AnswerTexts right)>;

// Which pictures a run finds: every one a check loads (each check then shows what it
// loads), none of the progress pictures, or some of them (the end of the run says what).
enum class Pictures { Shown, Missing, Unchecked };

// The error box at `At` shows `Text` (exactly, or naming it).
struct BoxText {
  // Zero-based, in the order the boxes appeared. It must stay below the case's BoxCount, because
  // the size assertion is what makes the later indexing valid.
  int At = 0;
  // A part is enough for a file that cannot be loaded: "05(9).bmp" matches whatever message and
  // folder stand around the name.
  std::string Text;
  bool Exactly = false;
};

// One scripted run of a lesson. The rows fill it with designated initializers, which C++ accepts
// only in declaration order, so moving a field here breaks the rows that name it.
struct LessonCase {
  std::string Name;
  std::uint32_t Seed = 1;
  // Where the run's clock starts. It gives the start time in the log line and the base of the
  // elapsed time; cases that leave it alone expect 9:05:07 in the log.
  TDateTime Moment = kMorning;
  // Whether the fixture folder starts with the laid-out tree. Lay runs afterwards, so it can take
  // single files away from that tree again.
  bool LayAssets = false;
  std::function<void(const FixtureFolder&)> Lay = nullptr;  // pictures, logs; files taken away
  std::function<void(LessonRun&)> Start;                    // the presses that start the lesson
  // The spelling is compared as text with the loaded picture's name, so it keeps the trainer's own
  // backslashes and letter case, which may differ from those of the grade's folder ("Add\\07"
  // beside "ADD\\ocenka10.bmp").
  std::string Series;  // the progress pictures' names as the trainer spells them, "NDD\\01"
  int Tasks = 10;
  // Edit numbers in the order of the answer's texts. An empty list turns off the per-box checks
  // and the Enter check for the run.
  std::vector<int> Boxes = {};  // the answer's edits (none: a ladder, looked at by its own tests)
  std::set<int> Wrong = {};     // the tasks answered wrongly, and how
  // Called just for the tasks in Wrong, so it must be set whenever Wrong is not empty: calling an
  // empty std::function throws. What it returns has to differ from the right answer for the task
  // drawn.
  Mistake Typed = nullptr;
  // Added before each check, the last included: 2 seconds over ten tasks give the expected 20.
  int SecondsEachCheck = 0;
  // Comes on top of SecondsEachCheck. A case in which the clock never moves expects 86400 seconds,
  // a whole day, and not 0.
  int SecondsLastCheck = 0;
  // Sets the clock outright after the seconds above, which lets a lesson cross midnight: from
  // 23:59:50 to 0:00:20 the expected time is 30 seconds.
  std::optional<TDateTime> LastCheckAt = std::nullopt;
  // Deleted after the last task is posed, so the earlier checks still find the file and the
  // failure falls on the last check alone.
  std::string RemovedBeforeLastCheck = "";
  // Unchecked skips the comparison of the progress picture and of the correction bar's file, for
  // runs where one of them fails to load on the last check.
  Pictures Found = Pictures::Shown;
  // Called once the common checks of a posed task have passed and before the answer is typed, so
  // it sees the page untouched.
  std::function<void(LessonRun&, int task)> Posed = nullptr;  // what only this trainer shows

  // The end: the error boxes (none unless given), the grade picture ("": none), the time
  // ("": none), the log whole or a part of it, a file the run never made.
  std::size_t BoxCount = 0;
  // Need not cover all the boxes. BoxCount fixes how many there are, and these entries pin the
  // ones that show the order of the steps.
  std::vector<BoxText> BoxTexts = {};
  std::string Grade;
  std::string Time;
  // Written here in UTF-8 and converted to code page 1251 before the comparison. Empty means the
  // whole log is not compared, not that it must be empty.
  std::string Log = "";
  std::string LogHas = "";
  std::string Absent = "";
  std::function<void(LessonRun&)> Ended = nullptr;
};

// One lesson on the laid-out tree: every task right but one.
struct TreeLesson {
  // A new seed per lesson varies the tasks; the expected end does not depend on it, because the
  // right answers are asked from the run.
  std::uint32_t Seed = 1;
  std::function<void(LessonRun&)> Start;
  int Tasks = 10;
  // The tree test expects exactly one error, so each lesson must name a task from 1 to Tasks; the
  // default 0 would leave the lesson faultless and fail.
  int WrongTask = 0;
  // For a trainer that counts errors by box, this must spoil a single box, or the count exceeds
  // the expected one.
  Mistake Typed;
  std::string Progress;  // after the lesson
  std::string Grade;
};

struct DumpLine {
  int At;
  std::string Line;
};

// How a wrong answer's boxes are marked: not at all, every box, or each wrong box (which
// also counts an error of its own).
enum class Marks { None, EveryBox, WrongBoxes };

// Everything the shared tests need to know about one trainer. The plain numbers are control
// numbers on its window: Check = 3 means Button3, Verdict = 2 means Label2, Progress = 1 means
// Image1.
struct LessonWindowRow {
  std::string Name;
  LessonOpener Open;
  int Edits = 0;  // Edit1 .. EditN
  int Check = 0;
  int Continue = 0;
  // Compared as a whole vector with what VisibleButtons returns, so the order counts: some
  // trainers list Button1 first and others last.
  std::vector<std::string> Checking;  // the buttons shown while a task waits for its check
  std::vector<std::string> Judged;    // and after its check, while the lesson goes on
  int Focus = 0;                      // the edit a posed task gives the focus; 0: none
  // When true, the loop leaves out its proof that Enter does nothing, since the key would judge
  // the first task before the button is pressed.
  bool EnterChecks = false;           // Enter in the answer box checks as the button does
  int Verdict = 0;
  int Heading = 0;  // "Правильна відповідь:" over a wrong answer; 0: none
  // Matched by position with the answer's texts, after Corrected if there is one. Empty for a
  // trainer that shows no correction in labels.
  std::vector<int> CorrectionLabels;
  // What those labels show of the right answer's texts; none: the texts themselves.
  std::function<AnswerTexts(const AnswerTexts&)> Corrected = nullptr;
  // Decides three things together: how many edits are red after a wrong answer, whether correctly
  // filled boxes keep an empty correction, and whether errors are counted by task or by box.
  Marks Red = Marks::None;
  // An image number; 0 means no bar. The bar has to be hidden again when the next task is posed.
  int CorrectionBar = 0;       // shown with the bar under a wrong answer's correction
  bool LastBoxesStay = false;  // the last task's boxes stay enabled
  // Progress and Grade are image numbers, while Congratulation and Time are label numbers. The
  // same number in two of these fields can therefore mean two different controls.
  int Progress = 0;
  int Grade = 0;
  int Congratulation = 0;
  int Time = 0;
  std::string LogFile;  // in the fixture folder
  int DumpButton = 0;
  // Controls in the dump without the dump button itself. The file must have twice as many lines,
  // so a control added to the window changes this number and may shift the indices below.
  int DumpEntries = 0;
  std::vector<DumpLine> DumpLines;
  std::vector<LessonCase> Runs;
  std::vector<TreeLesson> Tree;
};

// GoogleTest finds this by argument-dependent lookup and prints the trainer's name for a
// parameter; without it the output would be the raw bytes of the row.
void PrintTo(const LessonWindowRow& row, std::ostream* out) { *out << row.Name; }

// Captures the list by value, because the returned function runs long after this call has ended.
// Presses({2, 3}) presses Button2 and then Button3, the order a mode and its lesson need.
std::function<void(LessonRun&)> Presses(std::vector<int> buttons) {
  return [buttons](LessonRun& run) {
    for (int button : buttons) Press(run.Form().Button(button));
  };
}

// Builds a Lay step from copies of its arguments. A log of "" writes an empty stat.txt, while
// nullopt writes none, and the two differ: without the file a lesson is expected to end in an
// error box.
std::function<void(const FixtureFolder&)> LessonFolder(std::string dir,
                                                       std::vector<std::string> series,
                                                       std::optional<std::string> log) {
  return [=](const FixtureFolder& folder) {
    // The grade pictures come along with the series: cases expect grades after this call alone,
    // and one case removes Deli/ocenka10.bmp again.
    WriteLessonPictures(folder, dir, series);
    if (log) folder.Write(dir + "/stat.txt", *log);
  };
}

// The log line as the trainers write it, ending in CR LF. Start is spelled as logged, with no
// leading zero: "9:05:07". The second argument begins with the number of errors, as in "10 час
// виконання 20 c  рівень 3".
std::string Line(const std::string& start, const std::string& errorsAndRest) {
  return "дата 14.12.2026 час початку " + start + " помилок " + errorsAndRest + "\r\n";
}

// Fits lessons of ten tasks; the five-task case lists its own. It must stay above kTrainers, since
// the rows copy it while that array is initialized and a file's globals are initialized from top
// to bottom.
const std::set<int> kEveryTask = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// ---- the rows ----------------------------------------------------------------------------

LessonWindowRow PrimeFactorRow() {
  // The runs of this trainer leave Boxes empty, so the loop judges them by verdict, buttons,
  // pictures and log, and Ended reads single edits. A wrong task counts one error, and no box is
  // expected to turn red.
  return {
      .Name = "TForm19",
      .Open = LessonOpenerOf<TForm19>(),
      .Edits = 11,
      .Check = 3,
      .Continue = 4,
      .Checking = {"Button3", "Button1"},
      .Judged = {"Button4", "Button1"},
      .Focus = 2,
      .Verdict = 2,
      .Progress = 1,
      .Grade = 2,
      .Congratulation = 5,
      .Time = 4,
      .LogFile = "Deli/stat.txt",
      .DumpButton = 9,
      .DumpEntries = 26,
      .DumpLines = {{0, "button1.Left:=800;"},
                    {1, "button1.Top:=664;"},
                    {2, "button2.Left:=920;"},
                    {3, "button2.Top:=8;"},
                    {16, "edit1.Left:=4;"},
                    {17, "edit1.Top:=104;"},
                    {18, "edit2.Left:=274;"},
                    {19, "edit2.Top:=104;"},
                    {20, "edit3.Left:=4;"},
                    {21, "edit3.Top:=186;"},
                    {51, "label5.Top:=64;"}},
      .Runs =
          {
              {.Name = "ten solved tasks end with the line, the time and the grade",
               .Seed = 5,
               .Moment = TestMoment(14, 5, 7),
               .Lay = LessonFolder("Deli", {"02"}, "earlier line\r\n"),
               .Start = Presses({5}),
               .Series = "Deli\\02",
               .SecondsLastCheck = 75,
               .Grade = "deli\\ocenka10.bmp",
               .Time = "Час 75 c",
               .Log = "earlier line\r\n" + Line("14:05:07", "0 час виконання 75 c  рівень 2"),
               .Ended = [](LessonRun& run) { EXPECT_EQ(run.Form().Edit(7).Text(), "1"); }},
              {.Name = "ten wrong tasks grade zero and leave the progress empty",
               .Moment = TestMoment(8, 0, 0),
               .Lay = LessonFolder("Deli", {"03"}, ""),
               .Start = Presses({6}),
               .Series = "Deli\\03",
               .Wrong = kEveryTask,
               .Typed = [](int, AnswerTexts) { return AnswerTexts{"1"}; },
               .SecondsEachCheck = 2,
               .Grade = "deli\\ocenka0.bmp",
               .Time = "Час 20 c",
               .Log = Line("8:00:00", "10 час виконання 20 c  рівень 3")},
              // A solved last task shows its verdict even when the end fails.
              {.Name = "without a log the last task is still solved",
               .Lay = LessonFolder("Deli", {"04"}, std::nullopt),
               .Start = Presses({7}),
               .Series = "Deli\\04",
               .BoxCount = 1,
               .BoxTexts = {{0, "File not found.", true}},
               .Grade = "",
               .Time = "",
               .Ended = [](LessonRun& run) { EXPECT_EQ(run.Form().Edit(9).Text(), "1"); }},
              {.Name = "without its grade picture the last task is still solved",
               .Lay =
                   [](const FixtureFolder& folder) {
                     // LessonFolder returns a function, called here at once, so that this case
                     // differs from a complete folder by a single file.
                     LessonFolder("Deli", {"04"}, "")(folder);
                     // Ten right answers need exactly this grade. Its loss must cost one error box
                     // and the grade picture, while the time and the log line are still expected.
                     folder.Remove("Deli/ocenka10.bmp");
                   },
               .Start = Presses({7}),
               .Series = "Deli\\04",
               .BoxCount = 1,
               .BoxTexts = {{0, "ocenka10.bmp"}},
               .Grade = "",
               .Time = "Час 86400 c",
               .LogHas = "помилок 0 час",
               .Ended = [](LessonRun& run) { EXPECT_EQ(run.Form().Edit(9).Text(), "1"); }},
              // Nine progress steps, the log, then the last progress step.
              {.Name = "without its folder every solved task reports and the lesson ends",
               .Start = Presses({8}),
               .Series = "Deli\\05",
               .Found = Pictures::Missing,
               .BoxCount = 11,
               .BoxTexts = {{0, "05(9).bmp"}, {9, "Invalid filename.", true}, {10, "05.bmp"}},
               .Grade = "",
               .Time = "",
               .Ended = [](LessonRun& run) { EXPECT_EQ(run.Form().Edit(11).Text(), "1"); }},
          },
      .Tree =
          [] {
            std::vector<TreeLesson> lessons;
            // The starting button of lessons 1 to 5, in order: lesson 3 presses Button6 and has to
            // end on Deli\03(1).bmp.
            const int buttons[] = {2, 5, 6, 7, 8};
            // The number in brackets is the steps still to go. Nine right answers out of ten leave
            // one, hence "(1).bmp" together with grade 9.
            for (int lesson = 1; lesson <= 5; ++lesson)
              lessons.push_back({.Seed = static_cast<std::uint32_t>(lesson),
                                 .Start = Presses({buttons[lesson - 1]}),
                                 // A wrong entry costs the task its progress step.
                                 .WrongTask = 4,
                                 .Typed = [](int, AnswerTexts) { return AnswerTexts{"1"}; },
                                 .Progress = "Deli\\0" + std::to_string(lesson) + "(1).bmp",
                                 .Grade = "deli\\ocenka9.bmp"});
            return lessons;
          }(),
  };
}

LessonWindowRow CommonDivisorRow() {
  // Here a lesson takes two presses, a mode (Button2 or Button6) and then a lesson button.
  // Together they choose one of five series, and that same number is logged as the level.
  return {
      .Name = "TForm20",
      .Open = LessonOpenerOf<TForm20>(),
      .Edits = 1,
      .Check = 8,
      .Continue = 9,
      .Checking = {"Button8", "Button1"},
      .Judged = {"Button9", "Button1"},
      .Focus = 1,
      .Verdict = 3,
      .Heading = 4,
      .CorrectionLabels = {5},
      .Progress = 1,
      .Grade = 2,
      .Congratulation = 1,
      .Time = 6,
      .LogFile = "NDD/stat.txt",
      .DumpButton = 10,
      .DumpEntries = 20,
      .DumpLines = {{0, "button1.Left:=704;"},
                    {1, "button1.Top:=640;"},
                    {2, "button2.Left:=665;"},
                    {18, "edit1.Left:=228;"},
                    {39, "label8.Top:=72;"}},
      .Runs =
          {
              {.Name = "ten right answers climb the series and log one line",
               .Seed = 7,
               .Lay = LessonFolder("NDD", {"01"}, "earlier line\r\n"),
               .Start =
                   [](LessonRun& run) {
                     // The trainer's own type gives access to members that the common window does
                     // not promise, such as Kind() in the next case.
                     TForm20& w = TrainerOf<TForm20>(run);
                     // The mode must be chosen first; the lesson button pressed after it is what
                     // starts the tasks.
                     Press(w.Button(2));
                     Press(w.Button(3));
                     EXPECT_EQ(w.Label(7).Caption(), "Урок № 1");
                     EXPECT_EQ(w.Label(1).Caption(),
                               "Вкажіть найбільший спільний дільник двох чисел:");
                   },
               .Series = "NDD\\01",
               .Boxes = {1},
               .SecondsLastCheck = 312,
               .Grade = "NDD\\ocenka10.bmp",
               .Time = "Час 312 c",
               .Log = "earlier line\r\n" + Line("9:05:07", "0 час виконання 312 c  рівень 1")},
              {.Name = "one wrong answer shows the correction and costs one grade",
               .Seed = 11,
               .Moment = TestMoment(23, 59, 50),
               .Lay = LessonFolder("NDD", {"05"}, ""),
               .Start =
                   [](LessonRun& run) {
                     // Mode button 6 with lesson button 4 is the last of the five combinations,
                     // which is why the kind, the series and the logged level are all 5 while the
                     // heading says lesson 2.
                     TForm20& w = TrainerOf<TForm20>(run);
                     Press(w.Button(6));
                     Press(w.Button(4));
                     EXPECT_EQ(w.Label(7).Caption(), "Урок № 2");
                     EXPECT_EQ(w.Kind(), 5);
                     // rfind with position 0 can match only at the very start, so a result of 0
                     // means the caption begins with this text; otherwise it is npos.
                     EXPECT_EQ(w.Label(2).Caption().rfind("НСК(", 0), 0u);
                   },
               .Series = "NDD\\05",
               .Boxes = {1},
               .Wrong = {4},
               .Typed =
                   [](int, AnswerTexts right) {
                     // A right number with a space after it, "12 " for "12", has to be judged
                     // wrong: the answer is compared as text and not trimmed.
                     right[0] += " ";
                     return right;
                   },
               .LastCheckAt = TestMoment(0, 0, 20),
               .Grade = "NDD\\ocenka9.bmp",
               .Time = "Час 30 c",
               .Log = Line("23:59:50", "1 час виконання 30 c  рівень 5")},
              {.Name = "without its pictures the lesson still ends and keeps its line",
               .Moment = TestMoment(10, 0, 0),
               .Lay = [](const FixtureFolder& folder) { folder.Write("NDD/stat.txt", ""); },
               .Start = Presses({2, 3}),
               .Series = "NDD\\01",
               .Boxes = {1},
               .Found = Pictures::Missing,
               .BoxCount = 11,
               .BoxTexts = {{0, "01(9).bmp"}, {9, "01.bmp"}, {10, "ocenka10.bmp"}},
               .Grade = "",
               .Time = "Час 86400 c",
               .LogHas = "помилок 0 час виконання 86400 c  рівень 1"},
              // Ten progress steps, the grade, the log.
              {.Name = "without its folder every right answer reports and the lesson ends",
               .Start = Presses({2, 3}),
               .Series = "NDD\\01",
               .Boxes = {1},
               .Found = Pictures::Missing,
               .BoxCount = 12,
               .BoxTexts = {{11, "Invalid filename.", true}},
               .Grade = "",
               .Time = "",
               .Absent = "NDD"},
          },
      .Tree =
          [] {
            std::vector<TreeLesson> lessons;
            // Pairs of mode button and lesson button. Their order matters, because kind simply
            // counts along: {2, 3} is series 01, {2, 5} is 03 and {6, 4} is 05.
            const std::pair<int, int> modeAndLesson[] = {{2, 3}, {2, 4}, {2, 5}, {6, 3}, {6, 4}};
            int kind = 0;
            // The seed joins both buttons, 23 for {2, 3}, so no two lessons share one. The wrong
            // answer "0" can never be a common divisor or a common multiple of the numbers.
            for (const auto& [mode, lesson] : modeAndLesson)
              lessons.push_back({.Seed = static_cast<std::uint32_t>(mode * 10 + lesson),
                                 .Start = Presses({mode, lesson}),
                                 .WrongTask = 3,
                                 .Typed = [](int, AnswerTexts) { return AnswerTexts{"0"}; },
                                 .Progress = "NDD\\0" + std::to_string(++kind) + "(1).bmp",
                                 .Grade = "NDD\\ocenka9.bmp"});
            return lessons;
          }(),
  };
}

LessonWindowRow CommonDenominatorRow() {
  // Errors are counted by box here, so one task can add up to four. After the last check the boxes
  // stay enabled, unlike in the other rows.
  return {
      .Name = "TForm21",
      .Open = LessonOpenerOf<TForm21>(),
      .Edits = 4,
      .Check = 7,
      .Continue = 8,
      .Checking = {"Button7", "Button1"},
      .Judged = {"Button8", "Button1"},
      .Verdict = 8,
      .CorrectionLabels = {9, 10, 11, 12},
      .Red = Marks::WrongBoxes,
      .LastBoxesStay = true,
      .Progress = 3,
      .Grade = 4,
      .Congratulation = 1,
      .Time = 13,
      .LogFile = "OZ/stat.txt",
      .DumpButton = 9,
      .DumpEntries = 32,
      .DumpLines = {{0, "button1.Left:=744;"},
                    {16, "edit1.Left:=91;"},
                    {24, "image1.Left:=16;"},
                    {63, "label14.Top:=64;"}},
      .Runs =
          {
              {.Name = "a faultless lesson climbs its series and logs the kind",
               .Seed = 4,
               .LayAssets = true,
               .Start =
                   [](LessonRun& run) {
                     TForm21& w = TrainerOf<TForm21>(run);
                     // Before a mode is chosen the window offers the two modes and the return
                     // button, and the labels are still blank.
                     EXPECT_EQ(VisibleButtons(w),
                               (std::vector<std::string>{"Button2", "Button3", "Button1"}));
                     for (int l = 1; l <= 14; ++l) EXPECT_EQ(w.Label(l).Caption(), "") << l;
                     // The time runs from the choice of the mode.
                     Press(w.Button(3));
                     // The mode buttons give way to the lesson buttons. No task is posed yet, so
                     // the check button is not there.
                     EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button4", "Button5",
                                                                            "Button6", "Button1"}));
                     // These 20 seconds pass between the mode and the lesson. With the 300 before
                     // the last check they make the expected 320, which proves that the time
                     // starts at the mode.
                     run.Clock().AdvanceSeconds(20);
                     Press(w.Button(5));
                     // Kinds are numbered across the modes: the first mode has two lessons, so the
                     // second lesson of the other mode is 2 + 2 = 4.
                     EXPECT_EQ(w.Kind(), 4);
                     EXPECT_EQ(w.Label(14).Caption(), "Урок № 2");
                     EXPECT_EQ(w.Label(1).Caption(), "Скоротіть дріб");
                     // This kind has a two-part answer, so the remaining two edits must be hidden;
                     // Boxes below lists the same pair.
                     EXPECT_TRUE(w.Edit(1).Visible() && w.Edit(2).Visible());
                     EXPECT_FALSE(w.Edit(3).Visible() || w.Edit(4).Visible());
                     EXPECT_EQ(w.Image(5).PictureFile(), "kr\\chdr2.bmp");
                     EXPECT_FALSE(w.Image(2).HasPicture());
                   },
               .Series = "OZ\\04",
               .Boxes = {1, 2},
               .SecondsLastCheck = 300,
               .Grade = "NDD\\ocenka10.bmp",
               .Time = "Час 320 c",
               .Log = Line("9:05:07", "0 час виконання 320 c  рівень 4")},
              {.Name = "every box wrong without the grade picture still logs forty",
               .Seed = 2,
               .LayAssets = true,
               .Lay = [](const FixtureFolder& folder) { folder.Remove("NDD/ocenka0.bmp"); },
               .Start = Presses({2, 5}),
               .Series = "OZ\\02",
               .Boxes = {1, 2, 3, 4},
               .Wrong = kEveryTask,
               .Typed =
                   [](int, AnswerTexts) {
                     // The expected log counts 40 errors, ten tasks of four boxes, so each of
                     // these texts has to differ from the right one in all ten tasks. "01" is
                     // wrong even for a value of 1, since texts are compared.
                     return AnswerTexts{"01", "0", "0", "0"};
                   },
               .BoxCount = 1,
               .BoxTexts = {{0, "ocenka0.bmp"}},
               .Grade = "",
               .Time = "Час 86400 c",
               .Log = Line("9:05:07", "40 час виконання 86400 c  рівень 2")},
          },
      .Tree =
          [] {
            std::vector<TreeLesson> lessons;
            // Mode button and lesson button again, in series order: the first mode has two lessons
            // (01 and 02), the second has three (03 to 05).
            const std::pair<int, int> modeAndLesson[] = {{2, 4}, {2, 5}, {3, 4}, {3, 5}, {3, 6}};
            int kind = 0;
            for (const auto& [mode, lesson] : modeAndLesson)
              lessons.push_back({.Seed = static_cast<std::uint32_t>(mode * 10 + lesson),
                                 .Start = Presses({mode, lesson}),
                                 .WrongTask = 6,
                                 .Typed =
                                     [](int, AnswerTexts right) {
                                       // Spoils the first box and leaves the others right. As
                                       // errors are counted by box, a second spoiled box would
                                       // make two errors where the tree test expects one.
                                       right[0] += "0";
                                       return right;
                                     },
                                 .Progress = "OZ\\0" + std::to_string(++kind) + "(1).bmp",
                                 .Grade = "NDD\\ocenka9.bmp"});
            return lessons;
          }(),
  };
}

// The mode buttons 2 to 5 choose the operation and the buttons from 6 on its lesson. The series
// number runs on over the operations, so Button4 with Button9 is lesson 4 of the third one: 4 + 5
// + 4 = 13.
LessonWindowRow ArithmeticRow() {
  // The three checks of a lesson of "x" whose last check cannot load a picture.
  auto lastCheckWithout = [](std::string name, std::string missing, bool lastRight, std::string box,
                             std::string grade, std::string errors) {
    // The file disappears just before the tenth check, so one box is expected in the whole run.
    // The progress pictures can be compared throughout only when the grade is the missing file; in
    // the other cases Found is Unchecked.
    LessonCase run{.Name = std::move(name),
                   .Seed = 3,
                   .LayAssets = true,
                   .Start = Presses({4, 9}),
                   .Series = "Add\\13",
                   .Boxes = {1, 2, 3},
                   .RemovedBeforeLastCheck = missing,
                   .Found = missing == "Add/ocenka10.bmp" ? Pictures::Shown : Pictures::Unchecked,
                   .BoxCount = 1,
                   .BoxTexts = {{0, std::move(box)}},
                   .Grade = std::move(grade),
                   .Time = "Час 86400 c",
                   .LogHas = "помилок " + errors + " час виконання 86400 c  урок 4 множення \r\n"};
    // The bar is loaded only for a correction, so its absence shows only if the last answer is
    // wrong. That task also lowers the grade to 9 and makes the logged errors 1.
    if (!lastRight) {
      run.Wrong = {10};
      run.Typed = [](int, AnswerTexts right) {
        // "8" becomes "80". The other two boxes stay right, yet the task counts as one error,
        // because this trainer does not count by box.
        right[2] += "0";
        return right;
      };
    }
    return run;
  };
  return {
      .Name = "TForm22",
      .Open = LessonOpenerOf<TForm22>(),
      .Edits = 3,
      .Check = 11,
      .Continue = 12,
      .Checking = {"Button1", "Button11"},
      .Judged = {"Button1", "Button12"},
      .Verdict = 9,
      .Heading = 10,
      .CorrectionLabels = {11, 12, 13},
      .CorrectionBar = 4,
      .Progress = 5,
      .Grade = 6,
      .Congratulation = 1,
      .Time = 14,
      .LogFile = "Add/stat.txt",
      .DumpButton = 13,
      .DumpEntries = 35,
      .DumpLines = {{0, "button1.Left:=793;"},
                    {22, "button12.Left:=793;"},
                    {24, "edit1.Left:=355;"},
                    {30, "image1.Left:=95;"},
                    {69, "label14.Top:=373;"}},
      .Runs =
          {
              {.Name = "ten right answers climb the series and log the operation",
               .Seed = 5,
               .LayAssets = true,
               .Start =
                   [](LessonRun& run) {
                     // Button3 picks the second operation and Button8 its third lesson. The series
                     // follows from 4 + 3 = 7, since the first operation has four lessons.
                     TForm22& w = TrainerOf<TForm22>(run);
                     Press(w.Button(3));
                     Press(w.Button(8));
                     EXPECT_EQ(w.Label(2).Caption(), "Урок 3");
                     EXPECT_EQ(w.Label(1).Caption(), "Обчисліть");
                     EXPECT_EQ(w.Image(3).PictureFile(), "kr\\chdr2.bmp");
                   },
               .Series = "Add\\07",
               .Boxes = {1, 2, 3},
               .SecondsLastCheck = 315,
               .Posed = [](LessonRun& run,
                           int) { EXPECT_EQ(run.Form().Label(6).Caption(), "-               ="); },
               .Grade = "ADD\\ocenka10.bmp",
               .Time = "Час 315 c",
               .Log = Line("9:05:07", "0 час виконання 315 c  урок 3 віднімання ")},
              // The right answer is shown uncoloured.
              {.Name = "a wrong answer shows the right one and costs a grade",
               .Seed = 9,
               .LayAssets = true,
               .Start = Presses({2, 6}),
               .Series = "Add\\01",
               .Boxes = {1, 2, 3},
               .Wrong = {3},
               // A zero whole part typed as "0" is wrong.
               .Typed =
                   [](int, AnswerTexts right) {
                     // A whole part of zero is left blank in the right answer, so "" turns into
                     // "0" and "3" into "30". Both differ from the right text, whatever task the
                     // seed draws.
                     right[0] = right[0].empty() ? "0" : right[0] + "0";
                     return right;
                   },
               .Grade = "ADD\\ocenka9.bmp",
               .Time = "Час 86400 c",
               .LogHas = "помилок 1 час виконання 86400 c  урок 1 додавання \r\n"},
              lastCheckWithout("without the last progress step the lesson still ends", "Add/13.bmp",
                               true, "13.bmp", "ADD\\ocenka10.bmp", "0"),
              lastCheckWithout("without the grade picture the lesson still ends",
                               "Add/ocenka10.bmp", true, "ocenka10.bmp", "", "0"),
              lastCheckWithout("without the correction's bar the lesson still ends", "kr/chdr2.bmp",
                               false, "chdr2.bmp", "ADD\\ocenka9.bmp", "1"),
          },
      .Tree =
          [] {
            std::vector<TreeLesson> lessons;
            // Walks the 17 lessons. Operation O is on Button O + 1 and lesson L on Button L + 5;
            // the second operation has a fifth lesson, on Button10.
            for (int O = 1; O <= 4; ++O)
              for (int L = 1; L <= (O == 2 ? 5 : 4); ++L)
                lessons.push_back({.Seed = static_cast<std::uint32_t>(O * 10 + L),
                                   .Start = Presses({O + 1, L + 5}),
                                   .WrongTask = 6,
                                   .Typed =
                                       [](int, AnswerTexts right) {
                                         // Changing one text is enough: the whole task is judged
                                         // wrong, and it is counted as a single error.
                                         right[1] += "0";
                                         return right;
                                       },
                                   .Progress = "Add\\" + ArithmeticSeries(O, L) + "(1).bmp",
                                   .Grade = "ADD\\ocenka9.bmp"});
            return lessons;
          }(),
  };
}

LessonWindowRow ExpressionRow() {
  // Builds a run with no mistakes for one lesson button. The kind decides which edits hold the
  // answer, tasks is 10 for a full and 5 for a short lesson, and tail is the end of the log line.
  auto faultless = [](int button, int kind, int tasks, std::string caption, std::string series,
                      std::string grade, std::string tail) {
    // Kinds 1 and 4 answer in Edit1 to Edit3. Kind 2 adds Edit4 for the letter, and kind 3 uses
    // the separate group Edit5 to Edit7.
    std::vector<int> boxes = {1, 2, 3};
    if (kind == 2) boxes = {1, 2, 3, 4};
    if (kind == 3) boxes = {5, 6, 7};
    return LessonCase{.Name = "the faultless " + caption + " climbs its series and logs its length",
                      .Seed = 6,
                      .LayAssets = true,
                      .Start =
                          [button, caption](LessonRun& run) {
                            // The same caption is expected as the lesson's heading in each task,
                            // so the button and the heading cannot drift apart.
                            EXPECT_EQ(run.Form().Button(button).Caption(), caption);
                            Press(run.Form().Button(button));
                          },
                      .Series = std::move(series),
                      .Tasks = tasks,
                      .Boxes = boxes,
                      .SecondsLastCheck = 95,
                      .Posed =
                          [caption, kind](LessonRun& run, int) {
                            TForm23& w = TrainerOf<TForm23>(run);
                            EXPECT_EQ(w.Label(2).Caption(), caption);
                            // Kind 4 also shows values for the letters. The expected line is built
                            // from the posed task itself, so the check holds for any seed.
                            if (kind == 4) {
                              const ExpressionTask& t = w.Task();
                              EXPECT_EQ(w.Label(21).Caption(),
                                        "При: a=" + t.A + "  b=" + t.B + "  c=" + t.C);
                              EXPECT_EQ(w.Label(9).Caption(), "+              c =");
                            }
                          },
                      .Grade = std::move(grade),
                      .Time = "Час 95 c",
                      .Log = Line("9:05:07", "0 час виконання 95 c  " + tail)};
  };
  // Every lesson has its own button, with no mode before it. Each of the four kinds exists as a
  // ten-task and a five-task lesson, and the short ones have their own series and grade pictures,
  // marked with an s.
  return {
      .Name = "TForm23",
      .Open = LessonOpenerOf<TForm23>(),
      .Edits = 7,
      .Check = 3,
      .Continue = 4,
      .Checking = {"Button1", "Button3"},
      .Judged = {"Button1", "Button4"},
      .Verdict = 12,
      .Heading = 13,
      .CorrectionLabels = {14, 15, 16},
      // The letter stands after the whole part, beyond the fraction.
      .Corrected =
          [](const AnswerTexts& right) {
            // Answers of three texts are shown as they are. One of four, {"2", "3", "5", "a"},
            // needs three labels: the first shows "2", nineteen spaces and "a", and the others
            // show "3" and "5".
            if (right.size() < 4) return right;
            return AnswerTexts{right[0] + std::string(19, ' ') + right[3], right[1], right[2]};
          },
      .CorrectionBar = 5,
      .Progress = 7,
      .Grade = 8,
      .Congratulation = 1,
      .Time = 22,
      .LogFile = "dd/stat.txt",
      .DumpButton = 12,
      // Labels before images.
      .DumpEntries = 48,
      .DumpLines = {{0, "button1.Left:=760;"},
                    {22, "edit1.Left:=392;"},
                    {36, "label1.Left:=184;"},
                    {79, "label22.Top:=484;"},
                    {80, "image1.Left:=66;"},
                    {95, "image8.Top:=641;"}},
      .Runs =
          {
              faultless(2, 1, 10, "Урок 1", "dd\\01", "DD\\ocenka10.bmp", "рівень 1"),
              faultless(7, 4, 10, "Урок 4", "dd\\04", "DD\\ocenka10.bmp", "рівень 4"),
              faultless(10, 3, 5, "Урок 3C", "dd\\s01", "DD\\ocenka5s.bmp", "рівень 3 короткий"),
              faultless(9, 2, 5, "Урок 2C", "dd\\s02", "DD\\ocenka5s.bmp", "рівень 2 короткий"),
              {.Name =
                   "wrong letters and zero wholes are wrong and the correction shows the answer",
               .Seed = 12,
               .LayAssets = true,
               .Start =
                   [](LessonRun& run) {
                     // Button9 is the short lesson of kind 2, the kind with a letter in the fourth
                     // box, which the mistakes below depend on.
                     Press(run.Form().Button(9));
                     EXPECT_EQ(run.Form().Label(1).Caption(), "Спростіть вираз:");
                   },
               .Series = "dd\\s02",
               .Tasks = 5,
               .Boxes = {1, 2, 3, 4},
               .Wrong = {1, 2, 3, 4, 5},
               // The Cyrillic look-alike of a letter, or a whole part of 0 typed out.
               .Typed =
                   [](int task, AnswerTexts right) {
                     // Tasks 1, 3 and 5 get the wrong letter; tasks 2 and 4 get the wrong whole
                     // part, "" typed as "0" or "3" as "03". Each makes one error, so five are
                     // logged.
                     if (task % 2 == 1)
                       right[3] = "а";
                     else
                       right[0] = right[0].empty() ? "0" : "0" + right[0];
                     return right;
                   },
               .Grade = "DD\\ocenka0s.bmp",
               .Time = "Час 86400 c",
               .LogHas = "помилок 5 час виконання 86400 c  рівень 2 короткий\r\n"},
          },
      .Tree =
          [] {
            std::vector<TreeLesson> lessons;
            // The first four start the ten-task lessons of kinds 1 to 4 and the last four the
            // five-task ones, in the same order of kinds.
            const int buttons[] = {2, 5, 6, 7, 8, 9, 10, 11};
            for (int b = 0; b < 8; ++b) {
              // For b = 5 this gives kind 5 % 4 + 1 = 2 with five tasks, which is Button9.
              const int kind = b % 4 + 1, tasks = b < 4 ? 10 : 5;
              // Full lessons have a series per kind. The short ones share two: kinds 1 and 3 climb
              // s01, kinds 2 and 4 climb s02.
              const std::string series = tasks == 10     ? "dd\\0" + std::to_string(kind)
                                         : kind % 2 == 1 ? "dd\\s01"
                                                         : "dd\\s02";
              // With one wrong answer a full lesson ends at grade 9 and a short one at 4s. Both
              // have one step to go, so the progress name ends in "(1)" for either length.
              lessons.push_back({.Seed = static_cast<std::uint32_t>(b + 30),
                                 .Start = Presses({buttons[b]}),
                                 .Tasks = tasks,
                                 .WrongTask = 2,
                                 .Typed =
                                     [](int, AnswerTexts right) {
                                       // Box 1 is changed because kinds with three texts and with
                                       // four both have it.
                                       right[1] += "0";
                                       return right;
                                     },
                                 .Progress = series + "(1).bmp",
                                 .Grade = tasks == 10 ? "DD\\ocenka9.bmp" : "DD\\ocenka4s.bmp"});
            }
            return lessons;
          }(),
  };
}

LessonWindowRow SignedSumRow() {
  // The only trainer here whose Enter key checks the answer, so EnterChecks turns off the loop's
  // opposite expectation. The continue button has the lower number: Button3 checks and Button2
  // goes on.
  return {
      .Name = "TForm34",
      .Open = LessonOpenerOf<TForm34>(),
      .Edits = 1,
      .Check = 3,
      .Continue = 2,
      .Checking = {"Button3", "Button1"},
      .Judged = {"Button2", "Button1"},
      .Focus = 1,
      .EnterChecks = true,
      .Verdict = 3,
      .Heading = 4,
      .CorrectionLabels = {5},
      .Red = Marks::EveryBox,
      .Progress = 1,
      .Grade = 2,
      .Congratulation = 7,
      .Time = 6,
      .LogFile = "vch/stat.txt",
      .DumpButton = 6,
      .DumpEntries = 15,
      .DumpLines = {{0, "button1.Left:=790;"},
                    {10, "edit1.Left:=470;"},
                    {12, "image1.Left:=16;"},
                    {16, "label1.Left:=16;"},
                    {29, "label7.Top:=300;"}},
      .Runs =
          {
              {.Name = "ten wrong answers stay in the first band and grade zero",
               .Seed = 8,
               .Lay = LessonFolder("vch", {"01"}, ""),
               .Start = Presses({4}),
               .Series = "vch\\01",
               .Boxes = {1},
               .Wrong = kEveryTask,
               .Typed =
                   [](int, AnswerTexts right) {
                     // Spellings with the right value must still be wrong: "4" becomes "4,0" and
                     // "12" becomes "012". A negative "-7" becomes "0-7", which is no longer a
                     // number.
                     return AnswerTexts{right[0] == "4" ? "4,0" : "0" + right[0]};
                   },
               .SecondsLastCheck = 95,
               .Posed =
                   [](LessonRun& run, int) {
                     // The terms are read back from the page, so the check covers what the pupil
                     // sees.
                     const std::vector<long long> terms = SumTermsOnScreen(TrainerOf<TForm34>(run));
                     // An ASSERT in this lambda leaves the lambda and not the test: the loop still
                     // answers the task and goes on to the end.
                     ASSERT_EQ(terms.size(), 4u);
                     for (long long term : terms)
                       ASSERT_TRUE(term != 0 && term >= -50 && term <= 50);
                   },
               .Grade = "vch\\ocenka0.bmp",
               .Time = "Час 95 c",
               .Log = Line("9:05:07", "10 час виконання 95 c  рівень 1")},
              {.Name = "nine right answers bring the largest sums and the series ends",
               .Seed = 13,
               .Lay = LessonFolder("vch", {"01"}, ""),
               .Start = Presses({4}),
               .Series = "vch\\01",
               .Boxes = {1},
               .Posed =
                   [](LessonRun& run, int task) {
                     // The sums grow with the right answers: four terms up to task 6, five in
                     // tasks 7 and 8, six in 9 and 10. The run above, with no right answer, stays
                     // at four throughout.
                     EXPECT_EQ(SumTermsOnScreen(TrainerOf<TForm34>(run)).size(), task <= 6   ? 4u
                                                                                 : task <= 8 ? 5u
                                                                                             : 6u);
                   },
               .Grade = "vch\\ocenka10.bmp",
               .Time = "Час 86400 c",
               .LogHas = "помилок 0 час виконання "},
              // Ten progress steps and the grade.
              {.Name = "missing pictures never cost the end of the lesson or its line",
               .Seed = 4,
               .Moment = TestMoment(23, 59, 0),
               .Lay = [](const FixtureFolder& folder) { folder.Write("vch/stat.txt", ""); },
               .Start = Presses({5}),
               .Series = "vch\\02",
               .Boxes = {1},
               .Found = Pictures::Missing,
               .BoxCount = 11,
               .BoxTexts = {{9, "vch/02.bmp"}, {10, "vch/ocenka10.bmp"}},
               .Grade = "",
               .Time = "Час 86400 c",
               .Log = Line("23:59:00", "0 час виконання 86400 c  рівень 2")},
          },
      .Tree =
          [] {
            std::vector<TreeLesson> lessons;
            // Lesson 1 is on Button4 and lesson 2 on Button5, hence the + 3.
            for (int lesson = 1; lesson <= 2; ++lesson)
              lessons.push_back({.Seed = static_cast<std::uint32_t>(lesson),
                                 .Start = Presses({lesson + 3}),
                                 .WrongTask = 3,
                                 .Typed =
                                     [](int, AnswerTexts right) {
                                       // A space after the right number is enough to make it
                                       // wrong.
                                       right[0] += " ";
                                       return right;
                                     },
                                 .Progress = "vch\\0" + std::to_string(lesson) + "(1).bmp",
                                 .Grade = "vch\\ocenka9.bmp"});
            return lessons;
          }(),
  };
}

LessonWindowRow SignedMixedSumRow() {
  // The base both runs need: the bar picture, which this trainer loads from vch instead of kr, and
  // an empty log. Without the bar, further error boxes would upset the count of 11, ten progress
  // steps and the grade.
  auto bars = [](const FixtureFolder& folder) {
    folder.Write("vch/chdr2.bmp", FixtureBitmap());
    folder.Write("vch/stat.txt", "");
  };
  // Writes to the same vch/stat.txt as TForm34. That trainer logs levels 1 and 2, and this one
  // logs its single lesson as level 3.
  return {
      .Name = "TForm35",
      .Open = LessonOpenerOf<TForm35>(),
      .Edits = 3,
      .Check = 3,
      .Continue = 4,
      .Checking = {"Button3", "Button1"},
      .Judged = {"Button4", "Button1"},
      .Verdict = 11,
      .CorrectionLabels = {13, 14, 15},
      .Red = Marks::EveryBox,
      .Progress = 6,
      .Grade = 5,
      .Congratulation = 1,
      .Time = 12,
      .LogFile = "vch/stat.txt",
      .DumpButton = 5,
      .DumpEntries = 28,
      .DumpLines = {{0, "button1.Left:=790;"},
                    {8, "edit1.Left:=410;"},
                    {14, "image1.Left:=62;"},
                    {26, "label1.Left:=545;"},
                    {55, "label15.Top:=158;"}},
      .Runs =
          {
              {.Name = "a lesson with one wrong answer marks all three boxes",
               .Seed = 17,
               .Lay =
                   [bars](const FixtureFolder& folder) {
                     // The base comes first and the series is added to it; the run with missing
                     // pictures uses the base alone.
                     bars(folder);
                     WriteLessonPictures(folder, "vch", {"01"});
                   },
               .Start =
                   [](LessonRun& run) {
                     LessonWindow& w = run.Form();
                     // With a single lesson there is nothing to choose: one start button, and the
                     // edits stay hidden until it is pressed.
                     EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button2", "Button1"}));
                     EXPECT_EQ(w.Button(2).Caption(), "Початок");
                     for (int e = 1; e <= 3; ++e) EXPECT_FALSE(w.Edit(e).Visible());
                     Press(w.Button(2));
                     // The four bars are loaded when the lesson starts, not when the window opens,
                     // so they are looked at after the press.
                     for (int i = 1; i <= 4; ++i)
                       EXPECT_EQ(w.Image(i).PictureFile(), "vch\\chdr2.bmp");
                   },
               .Series = "vch\\01",
               .Boxes = {1, 2, 3},
               .Wrong = {3},
               .Typed =
                   [](int, AnswerTexts right) {
                     // One box is wrong, yet all three are expected to turn red, and the task
                     // counts one error.
                     right[1] += " ";
                     return right;
                   },
               .SecondsLastCheck = 61,
               .Grade = "vch\\ocenka9.bmp",
               .Time = "Час 61 c",
               .Log = Line("9:05:07", "1 час виконання 61 c  рівень 3")},
              {.Name = "missing progress and grade pictures still end the lesson with its line",
               .Seed = 5,
               .Lay = bars,
               .Start = Presses({2}),
               .Series = "vch\\01",
               .Boxes = {1, 2, 3},
               .Found = Pictures::Missing,
               .BoxCount = 11,
               .BoxTexts = {{9, "vch/01.bmp"}},
               .Grade = "",
               .Time = "Час 86400 c",
               .Log = Line("9:05:07", "0 час виконання 86400 c  рівень 3")},
          },
      .Tree = {{.Start = Presses({2}),
                .WrongTask = 7,
                .Typed =
                    [](int, AnswerTexts right) {
                      // The third text alone is changed; the verdict covers the answer as a whole.
                      right[2] += "0";
                      return right;
                    },
                .Progress = "vch\\01(1).bmp",
                .Grade = "vch\\ocenka9.bmp"}},
  };
}

// The rows are built once, when the program starts, and both the order and the number of test
// instances come from here. A new trainer needs a row function and an entry in this list.
const LessonWindowRow kTrainers[] = {PrimeFactorRow(),   CommonDivisorRow(), CommonDenominatorRow(),
                                     ArithmeticRow(),    ExpressionRow(),    SignedSumRow(),
                                     SignedMixedSumRow()};

// ---- what a page shows at each step ------------------------------------------------------

// The captions of the labels, first .. the size of `texts`.
void ExpectCaptions(TForm& w, const std::vector<int>& labels, const AnswerTexts& texts) {
  // Stops at the shorter list, so a trainer without correction labels passes with nothing
  // compared, and spare labels are not looked at.
  for (std::size_t i = 0; i < texts.size() && i < labels.size(); ++i)
    EXPECT_EQ(w.Label(labels[i]).Caption(), texts[i]) << "Label" << labels[i];
}

// A task posed: nothing judged on the page, the boxes empty and open, the focus where the
// trainer puts it, and only the check to press.
void ExpectPosed(const LessonWindowRow& row, const LessonCase& c, TForm& w, int task) {
  // Also proves that the continue button is gone, so a pupil cannot skip a task without a check.
  EXPECT_EQ(VisibleButtons(w), row.Checking);
  EXPECT_EQ(w.Label(row.Verdict).Caption(), "");
  if (row.Heading != 0) {
    EXPECT_EQ(w.Label(row.Heading).Caption(), "");
  }
  // As many empty texts as there are labels, so the correction of the task before must have been
  // wiped completely.
  ExpectCaptions(w, row.CorrectionLabels, AnswerTexts(row.CorrectionLabels.size(), ""));
  // Looks at all the trainer's edits, including those the current lesson does not use.
  EXPECT_EQ(RedCount(w, ControlKind::Edit, 1, row.Edits), 0);
  // Asked from the second task on, when an earlier correction may have shown the bar; its state at
  // the very start is left open.
  if (row.CorrectionBar != 0 && task > 1) {
    EXPECT_FALSE(w.Image(row.CorrectionBar).Visible());
  }
  for (int box : c.Boxes) {
    EXPECT_TRUE(w.Edit(box).Visible() && w.Edit(box).Enabled()) << "Edit" << box;
    EXPECT_EQ(w.Edit(box).Text(), "") << "Edit" << box;
    // A box marked red is white again.
    if (row.Red != Marks::None && task > 1) {
      EXPECT_EQ(w.Edit(box).Color(), clWhite) << "Edit" << box;
    }
  }
  // With Focus at 0 no edit number matches, so the loop then demands that none of the edits has
  // the focus.
  for (int edit = 1; edit <= row.Edits; ++edit)
    EXPECT_EQ(w.Edit(edit).Focused(), edit == row.Focus) << "Edit" << edit;
}

// Needs no members: each test opens its own folder and windows, so nothing carries over between
// the trainers.
class LessonWindows : public ::testing::TestWithParam<LessonWindowRow> {};

}  // namespace

// Plays each case task by task and keeps its own count of right answers and errors, from which it
// derives the expected marks and progress picture. The trainer's own counters are compared with
// that count at the end.
TEST_P(LessonWindows, WholeLessonsRunToTheirEnd) {
  const LessonWindowRow& row = GetParam();
  for (const LessonCase& c : row.Runs) {
    SCOPED_TRACE(c.Name);
    // Each case gets a fresh folder, so a log or a removed file cannot leak into the next one. It
    // is filled before the window opens and outlives the run, which is declared after it.
    FixtureFolder folder(c.LayAssets);
    if (c.Lay) c.Lay(folder);
    const auto run = row.Open(c.Seed, c.Moment);
    LessonWindow& w = run->Form();
    c.Start(*run);
    int right = 0, errors = 0;
    for (int task = 1; task <= c.Tasks; ++task) {
      SCOPED_TRACE("task " + std::to_string(task));
      ExpectPosed(row, c, w, task);
      if (c.Posed) c.Posed(*run, task);
      // Asked while the task is still posed, and kept, because the marks and the correction are
      // worked out from it after the check.
      const AnswerTexts answer = run->RightAnswer();
      const bool wrong = c.Wrong.count(task) > 0;
      const AnswerTexts typed = wrong ? c.Typed(task, answer) : answer;
      run->TypeAnswer(typed);
      // Once per lesson is enough. The answer is already typed, so a trainer that did react to
      // Enter would show a verdict here.
      if (task == 1 && !row.EnterChecks && !c.Boxes.empty()) {
        // Enter in an answer box checks nothing: only the button does.
        PressKey(w.Edit(c.Boxes[0]), VK_RETURN);
        EXPECT_EQ(w.Label(row.Verdict).Caption(), "");
        EXPECT_TRUE(w.Edit(c.Boxes[0]).Enabled());
      }
      const bool last = task == c.Tasks;
      // The order matters: the clock moves before the press because the end of the lesson reads it
      // during the last check, and LastCheckAt comes last since it overrides the added seconds.
      run->Clock().AdvanceSeconds(c.SecondsEachCheck);
      if (last) {
        run->Clock().AdvanceSeconds(c.SecondsLastCheck);
        if (c.LastCheckAt) run->Clock().Set(*c.LastCheckAt);
        if (!c.RemovedBeforeLastCheck.empty()) folder.Remove(c.RemovedBeforeLastCheck);
      }
      Press(w.Button(row.Check));

      EXPECT_EQ(w.Label(row.Verdict).Caption(), wrong ? "Неправильно" : "Правильно");
      if (row.Heading != 0) {
        EXPECT_EQ(w.Label(row.Heading).Caption(), wrong ? "Правильна відповідь:" : "");
      }
      int wrongBoxes = 0;
      // Starts as the full correction as the labels show it; the loop below blanks the entries a
      // trainer leaves empty.
      AnswerTexts corrected = row.Corrected ? row.Corrected(answer) : answer;
      // The typed answer may be shorter than the right one, as the single "1" typed into a ladder
      // is, so both lengths bound the loop.
      for (std::size_t box = 0; box < answer.size() && box < typed.size(); ++box) {
        // A trainer that marks single boxes corrects just those: with the second of four boxes
        // wrong, only the second label shows a text.
        if (typed[box] == answer[box] && row.Red == Marks::WrongBoxes && box < corrected.size())
          corrected[box] = "";
        wrongBoxes += typed[box] != answer[box];
      }
      ExpectCaptions(w, row.CorrectionLabels,
                     wrong ? corrected : AnswerTexts(row.CorrectionLabels.size(), ""));
      // Under EveryBox one wrong text reddens the whole answer, three boxes for TForm35; under
      // WrongBoxes the same mistake reddens one.
      const int marked = !wrong                         ? 0
                         : row.Red == Marks::EveryBox   ? static_cast<int>(answer.size())
                         : row.Red == Marks::WrongBoxes ? wrongBoxes
                                                        : 0;
      EXPECT_EQ(RedCount(w, ControlKind::Edit, 1, row.Edits), marked);
      if (wrong && row.CorrectionBar != 0) {
        EXPECT_TRUE(w.Image(row.CorrectionBar).Visible());
        if (c.Found == Pictures::Shown) {
          EXPECT_EQ(w.Image(row.CorrectionBar).PictureFile(), kBar);
        }
      }
      // Must come before the progress check below, which expects the picture that already counts
      // this answer.
      if (wrong)
        errors += row.Red == Marks::WrongBoxes ? wrongBoxes : 1;
      else
        ++right;
      const TImage& progress = w.Image(row.Progress);
      // No picture is expected before the first right answer. After that a wrong answer leaves the
      // last step standing, since right has not moved.
      if (c.Found == Pictures::Missing || (c.Found == Pictures::Shown && right == 0)) {
        EXPECT_FALSE(progress.HasPicture());
      } else if (c.Found == Pictures::Shown) {
        // For a series of ten, the first right answer shows "01(9).bmp" and the tenth "01.bmp",
        // with no brackets.
        EXPECT_EQ(progress.PictureFile(), ProgressStep(c.Series, c.Tasks, right));
      }
      EXPECT_EQ(VisibleButtons(w), last ? kOnlyReturn : row.Judged);
      // A checked answer cannot be edited any more, apart from the last one of a trainer with
      // LastBoxesStay.
      for (int box : c.Boxes)
        EXPECT_EQ(w.Edit(box).Enabled(), last && row.LastBoxesStay) << "Edit" << box;
      if (!last) Press(w.Button(row.Continue));
    }

    const std::vector<std::string>& boxes = run->Boxes();
    // An ASSERT, because the lines below index into the boxes. A wrong count ends the test for
    // this trainer, and its remaining cases do not run.
    ASSERT_EQ(boxes.size(), c.BoxCount) << (boxes.empty() ? "" : boxes.front());
    for (const BoxText& box : c.BoxTexts) {
      if (box.Exactly) {
        EXPECT_EQ(boxes[box.At], box.Text);
      } else {
        EXPECT_NE(boxes[box.At].find(box.Text), std::string::npos) << boxes[box.At];
      }
    }
    // Expected in every case, also when the log or a picture was missing: a failed load must not
    // stop the lesson from ending.
    EXPECT_EQ(w.Label(row.Congratulation).Caption(), "Поздоровляю!");
    EXPECT_EQ(w.Label(row.Time).Caption(), c.Time);
    // An empty Grade is a claim of its own: the image must have stayed without a picture.
    if (c.Grade.empty()) {
      EXPECT_FALSE(w.Image(row.Grade).HasPicture());
    } else {
      EXPECT_EQ(w.Image(row.Grade).PictureFile(), c.Grade);
    }
    // The raw bytes, in code page 1251. The expected text is converted to match, and the log is
    // turned back to UTF-8 only to be readable in a failure message.
    const std::string log = folder.Read(row.LogFile);
    if (!c.Log.empty()) {
      EXPECT_EQ(log, Utf8ToCp1251(c.Log));
    }
    if (!c.LogHas.empty()) {
      EXPECT_NE(log.find(Utf8ToCp1251(c.LogHas)), std::string::npos) << Cp1251ToUtf8(log);
    }
    if (!c.Absent.empty()) {
      EXPECT_FALSE(folder.Exists(c.Absent));
    }
    // The trainer's counters against those kept by this loop; for a trainer that marks single
    // boxes, the errors are boxes and not tasks.
    EXPECT_EQ(w.Trainer().Right(), right);
    EXPECT_EQ(w.Trainer().Errors(), errors);
    if (c.Ended) c.Ended(*run);
  }
}

// Checks just the end of each lesson, since the steps between are covered by the whole-lesson
// test. One folder serves all the lessons, so its log grows from one to the next and is not
// compared.
TEST_P(LessonWindows, EveryLessonPlaysThroughOnTheLaidOutTree) {
  const LessonWindowRow& row = GetParam();
  // The real pictures: a series or grade the generator names differently fails here.
  FixtureFolder folder(true);
  for (const TreeLesson& lesson : row.Tree) {
    const auto run = row.Open(lesson.Seed, kMorning);
    LessonWindow& w = run->Form();
    lesson.Start(*run);
    SCOPED_TRACE(lesson.Progress);
    for (int task = 1; task <= lesson.Tasks; ++task) {
      const AnswerTexts answer = run->RightAnswer();
      run->TypeAnswer(task == lesson.WrongTask ? lesson.Typed(task, answer) : answer);
      Press(w.Button(row.Check));
      if (task < lesson.Tasks) Press(w.Button(row.Continue));
    }
    // front() is evaluated only when the expectation fails, that is, when there is a box to show,
    // so an empty list is never read.
    EXPECT_TRUE(run->Boxes().empty()) << run->Boxes().front();
    // Holds because each lesson spoils one task, and one box where errors are counted by box. The
    // progress and the grade below follow from the same single mistake.
    EXPECT_EQ(w.Trainer().Errors(), 1);
    EXPECT_EQ(w.Label(row.Congratulation).Caption(), "Поздоровляю!");
    EXPECT_EQ(w.Image(row.Progress).PictureFile(), lesson.Progress);
    EXPECT_EQ(w.Image(row.Grade).PictureFile(), lesson.Grade);
  }
}

// Checks the number of lines, a few known positions, and that the dump button is missing from its
// own output.
TEST_P(LessonWindows, TheLayoutDumpWritesEveryControlButItsOwnButton) {
  const LessonWindowRow& row = GetParam();
  FixtureFolder folder;
  const auto run = row.Open(1, kMorning);
  LessonWindow& w = run->Form();
  Dispatch([&w, &row] { w.Button(row.DumpButton).OnClick(); });  // hidden, as a test reaches it
  const std::vector<std::string> lines = ReadLines(folder.File("zzkf.txt"));
  // Two lines per control: 26 entries make 52 lines. It is an ASSERT because the known lines are
  // then read by index.
  ASSERT_EQ(lines.size(), 2u * row.DumpEntries);
  for (const DumpLine& known : row.DumpLines) EXPECT_EQ(lines[known.At], known.Line);
  // The dot closes the number, so the prefix for button 1 would not also match button10 or
  // button12.
  const std::string own = "button" + std::to_string(row.DumpButton) + ".";
  for (const std::string& line : lines) EXPECT_FALSE(line.starts_with(own)) << line;
}

// Runs each test once per row. The name generator replaces the running index, so a single trainer
// can be picked with a filter on TForm22, for example.
INSTANTIATE_TEST_SUITE_P(Trainers, LessonWindows, ::testing::ValuesIn(kTrainers),
                         [](const ::testing::TestParamInfo<LessonWindowRow>& info) {
                           // Must be unique among the rows and made of letters, digits and
                           // underscores, as GoogleTest requires of parameter names.
                           return info.param.Name;
                         });
