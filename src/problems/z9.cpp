/*
 * Poses five problems on dividing a number in a given ratio, checks the typed parts and rewards a
 * good run. The generators draw the ratio terms and a multiplier first and build the number from
 * them, so the parts come out whole. The form keeps the posed problem between two clicks: start
 * asks the ladder for the level, shows the edits and stores a fresh problem, and check compares
 * the edits with that stored problem. A check therefore needs a start before it.
 */
#include "problems/z9.h"

#include <string>

#include "common/draws.h"
#include "common/layout_dump.h"
#include "common/marks.h"
#include "common/page_places.h"
#include "data/problem_picture_names.h"
#include "platform/rtl.h"

namespace {

// The problem text at the top left, the row of answer edits below it with each expected
// part under its edit, the progress picture at the right and the grade below the row.
FormSpec Layout() {
  const FontSpec f27 = Times(27);
  FormSpec spec{.Number = 32,
                .Controls = {
                    LabelAt(1, 24, 24, Times(32), "Label1"),
                    LabelAt(2, 24, 100, f27, "Label2"),
                    LabelAt(3, 24, 142, f27, "Label3"),
                    LabelAt(4, 24, 184, f27, "Label4"),
                }};
  for (int i = 0; i < 4; ++i) {
    // The edits start at 24, 160, 296 and 432 with a gap of 16. Label 4 + e goes under edit e, a
    // pairing that Button3Click relies on to show the parts.
    spec.Controls.push_back(EditAt(1 + i, 24 + 136 * i, 220, 120, 41, f27));
    spec.Controls.push_back(PlaceholderLabelAt(5 + i, 24 + 136 * i, 264, DefaultFont()));
  }
  for (ControlSpec control : {
           LabelAt(9, 24, 296, f27, "Label9"),
           LabelAt(10, 24, 340, f27, "Label10"),
           ImageAt(1, 680, 190, 257, 337),
           ImageAt(2, 24, 400, 361, 65),
           ButtonAt(2, 24, 620, 241, 57, Times(32), "Start"),
           ButtonAt(3, 280, 620, 241, 57, Times(32), "Proverka"),
           ButtonAt(1, 760, 660, 241, 57, Times(32), "Stop"),
           ButtonAt(4, 560, 8, 25, 25, DefaultFont(), "Button4"),
           TimerOf(1, 1000),
       }) {
    spec.Controls.push_back(control);
  }
  return spec;
}

// The progress picture for each new level: the series for levels 1 to 4; the fifth loads
// none, the reward takes over.
std::vector<std::string> ProgressFiles() {
  // The opening entry keeps index and level equal, so the picture for level 1 sits at index 1.
  std::vector<std::string> files{""};
  for (const std::string& file :
       SetFolderFiles(kShareProblemPictures, ProgressPictureNames(kShareProblemPictures)))
    files.push_back(file);
  files.push_back("");
  return files;
}

// Each share is k times its ratio term; the number to divide is k times their sum.
ShareProblem DividedInRatio(std::vector<long long> terms, int k, long long& number) {
  ShareProblem problem;
  // Set to zero first, since the caller's variable doubles as the running sum. Terms 12 and 5 with
  // k = 4 give the shares 48 and 20, a sum of 17 and the number 68.
  number = 0;
  for (long long term : terms) {
    problem.ExpectedShares.push_back(IntToStr(k * term));
    number += term;
  }
  number *= k;
  return problem;
}

}  // namespace

ShareProblem MakeTwoPartsProblem() {
  // RangeDraw adds its second argument to a raw draw below the first and divides by ten, rounding
  // down: 20 becomes (20 + 100) / 10 = 12. Here a lies in 10..19, b in 3..9 and k in 3..8, so the
  // two terms never match.
  const int a = RangeDraw(99, 100);
  const int b = RangeDraw(69, 30);
  const int k = RangeDraw(59, 30);
  long long n = 0;
  ShareProblem problem = DividedInRatio({a, b}, k, n);
  problem.Line1 = "Поділіть число " + IntToStr(n) + " на дві частини у відношенні " + IntToStr(a) +
                  ":" + IntToStr(b);
  return problem;
}

ShareProblem MakeThreePartsProblem() {
  const int a = RangeDraw(99, 200);
  const int b = RangeDraw(69, 30);
  const int c = RangeDraw(99, 100);
  const int k = RangeDraw(59, 30);
  long long n = 0;
  ShareProblem problem = DividedInRatio({a, b, c}, k, n);
  problem.Line1 = "Поділіть число " + IntToStr(n) + " на три частини у відношенні " + IntToStr(a) +
                  ":" + IntToStr(b) + ":" + IntToStr(c);
  return problem;
}

ShareProblem MakeTriangleSidesProblem() {
  // a lies in 20..39, b and c in 21..30. The longest a, 39, stays below 21 + 21 = 42, and b or c
  // below 20 + 21 = 41, so the sides always form a triangle.
  const int a = RangeDraw(199, 200);
  const int b = RangeDraw(99, 210);
  const int c = RangeDraw(99, 210);
  const int k = RangeDraw(59, 30);
  long long p = 0;
  ShareProblem problem = DividedInRatio({a, b, c}, k, p);
  problem.Line1 = "Периметр трикутника дорівнює " + IntToStr(p) + " см, а довжини його сторін " +
                  "відносяться ";
  problem.Line2 =
      "як " + IntToStr(a) + ":" + IntToStr(b) + ":" + IntToStr(c) + " Знайдіть сторони трикутника.";
  return problem;
}

ShareProblem MakeFourPartsProblem() {
  // The bands of a, b and c do not overlap, but d is drawn from 6..25, which reaches into all
  // three.
  const int a = RangeDraw(99, 200);
  const int b = RangeDraw(69, 30);
  const int c = RangeDraw(99, 100);
  // The fourth term differs from the other three: it starts equal to a, so it is drawn.
  int d = a;
  while (d == c || d == b || d == a) d = RangeDraw(199, 60);
  const int k = RangeDraw(59, 30);
  long long n = 0;
  ShareProblem problem = DividedInRatio({a, b, c, d}, k, n);
  problem.Line1 = "Поділіть число " + IntToStr(n) + " на чотири частини у відношенні " +
                  IntToStr(a) + ":" + IntToStr(b) + ":" + IntToStr(c) + ":" + IntToStr(d);
  return problem;
}

ShareProblem MakeChainedRatioProblem() {
  // Its own table, filled afresh at each call; only the first six primes are ever drawn.
  const PrimeTable primes(12);
  PrimeUsed used(12);
  // b and c come from the indexes 1..4, the primes 2, 3, 5 and 7; a and d from 1..6, up to 13. The
  // four draws share one record of used indexes, so a repeat is drawn again. The scripted test
  // replays the order b, c, a, d, k.
  const int b = primes[DistinctDraw(used, 39, 10, true)];
  const int c = primes[DistinctDraw(used, 39, 10, true)];
  const int a = primes[DistinctDraw(used, 59, 10, true)];
  const int d = primes[DistinctDraw(used, 59, 10, true)];
  const int k = RangeDraw(59, 30);
  // X:Y = a:b and Y:Z = c:d give X:Y:Z = ac:bc:bd.
  long long n = 0;
  // For distinct primes ac, bc and bd have no common factor. a:b = 11:3 and c:d = 2:5 give 22, 6
  // and 15, and k = 4 makes the number 172.
  ShareProblem problem = DividedInRatio(
      {static_cast<long long>(a) * c, static_cast<long long>(b) * c, static_cast<long long>(b) * d},
      k, n);
  problem.Line1 = "Поділіть число " + IntToStr(n) +
                  " на три частини X, Y i Z так, щоб X:Y=" + IntToStr(a) + ":" + IntToStr(b) + ",";
  problem.Line2 = "a Y:Z=" + IntToStr(c) + ":" + IntToStr(d);
  return problem;
}

// The base class builds the controls from Layout() before the members are made, so Image(1) and
// Timer(1) exist when animation_ takes them.
TForm32::TForm32()
    : TForm(Layout()),
      ladder_({.Checks = 5,
               .ProgressFiles = ProgressFiles(),
               .GradeFolder = SetFolderFile(kShareProblemPictures, ""),
               .GradeSuffix = "s",
               .LogPath = SetFolderFile(kShareProblemPictures, "stat.txt")}),
      animation_(Image(1), Timer(1),
                 SetFolderFiles(kShareProblemPictures, FramePictureNames(kShareProblemPictures))) {
  Button(1).OnClick = [this] { Button1Click(); };
  Button(2).OnClick = [this] { Button2Click(); };
  Button(3).OnClick = [this] { Button3Click(); };
  Button(4).OnClick = [this] { Button4Click(); };
  Timer(1).OnTimer = [this] { Timer1Timer(); };
}

LadderControls TForm32::LadderParts() {
  return {Button(2), Button(3), Label(1), Image(1), Image(2), Label(10)};
}

int TForm32::EditsOfLevel() const {
  switch (ladder_.Level()) {
    case 0:
      return 2;
    case 3:
      return 4;
    default:
      return 3;
  }
}

void TForm32::FormCreate() {
  Button(4).Hide();
  animation_.Stop();
  for (int e = 1; e <= 4; ++e) Edit(e).Hide();
  for (int l = 1; l <= 10; ++l) Label(l).SetCaption("");
  Button(1).SetCaption(kReturnCaption);
  Button(2).SetCaption("Початок");
  Button(3).SetCaption(kCheckCaption);
  Button(3).Hide();
}

void TForm32::Button1Click() { Close(); }

void TForm32::Button2Click() {
  ladder_.Start(LadderParts());
  // Numbered by checks made, not by level: after a wrong first answer the caption reads 2 while
  // the level is still 0.
  Label(1).SetCaption("Задача " + IntToStr(ladder_.CheckCount() + 1));
  const int edits = EditsOfLevel();
  for (int e = 1; e <= edits; ++e) {
    Edit(e).Show();
    Edit(e).SetEnabled(true);
    Edit(e).SetColor(clWhite);
    Edit(e).SetText("");
  }
  // The count of edits by level runs 2, 3, 3, 4, 3, so this is the one step up that has an edit to
  // take away.
  if (ladder_.Level() == 4) Edit(4).Hide();
  // Level 4 clears the fourth edit's label too: level 3 may have left its share there.
  const int labels = ladder_.Level() >= 3 ? 4 : edits;
  for (int l = 5; l < 5 + labels; ++l) Label(l).SetCaption("");
  Label(9).SetCaption("");
  switch (ladder_.Level()) {
    case 0:
      problem_ = MakeTwoPartsProblem();
      break;
    case 1:
      problem_ = MakeThreePartsProblem();
      break;
    case 2:
      problem_ = MakeTriangleSidesProblem();
      break;
    case 3:
      problem_ = MakeFourPartsProblem();
      break;
    case 4:
      problem_ = MakeChainedRatioProblem();
      break;
    default:
      return;  // the top is reached only by the last check, which ends the run
  }
  Label(2).SetCaption(problem_.Line1);
  // Levels 0 and 1 have no second line. Level 3 has none either, but writing it wipes the
  // triangle's line.
  if (ladder_.Level() >= 2) Label(3).SetCaption(problem_.Line2);
}

void TForm32::Button3Click() {
  ladder_.Check(LadderParts());
  const int edits = static_cast<int>(problem_.ExpectedShares.size());
  bool right = true;
  // Text is compared, not value, so an empty edit counts as wrong. One miss fails the whole
  // answer.
  for (int e = 1; e <= edits; ++e)
    if (!ExactTextCheck(Edit(e).Text(), problem_.ExpectedShares[e - 1])) right = false;
  if (right) {
    Label(9).SetCaption(kRightVerdict);
    for (int e = 1; e <= edits; ++e) Edit(e).SetEnabled(false);
    // The callback starts the reward; in the window tests it runs after five right answers and not
    // when one was wrong.
    ladder_.Climb(LadderParts(), [this] { animation_.Start(); });
  } else {
    Label(9).SetCaption(kWrongVerdict);
    // Every edit is marked, the right ones too, and its expected part appears below it.
    for (int e = 1; e <= edits; ++e) {
      RedMark(Edit(e), Label(4 + e), problem_.ExpectedShares[e - 1]);
      Edit(e).SetEnabled(false);
    }
  }
  // Comes last, so the run ends with the final answer already judged and climbed.
  ladder_.EndIfLast(LadderParts());
}

void TForm32::Timer1Timer() { animation_.Tick(); }

void TForm32::Button4Click() { LayoutDump(*this, 4); }
