/*
 * Poses circle problems in one window, rising from a radius and its diameter through touching
 * circles to circumference, area and composite figures. The generators draw their numbers and
 * return a CircleProblem holding both the text to show and the expected answer as text. The start
 * button has PoseLevel store a fresh problem in problem_ for the ladder's current level, and the
 * check button judges the typed text against that same problem_. A right answer climbs one level;
 * a wrong one keeps the level, so the next problem there has newly drawn numbers. Later levels
 * rely on controls that earlier levels hid or cleared.
 */
#include "problems/z8.h"

#include "common/draws.h"
#include "common/layout_dump.h"
#include "common/marks.h"
#include "platform/rtl.h"

namespace {

// The problem text at the top left, the problem picture at the right with the answer row
// below it, the progress and grade pictures at the left under the text.
FormSpec Layout() {
  const FontSpec f24 = Times(24);
  // The captions here last only until FormCreate clears the labels and names buttons 1 to 3.
  // Labels 11 and 12 sit a little below the top of label 2, where they serve as subscripts inside
  // its text; label 13 sits raised beside unit label 6 and serves as the exponent of square
  // centimetres.
  return FormSpec{.Number = 31,
                  .Controls = {
                      LabelAt(1, 24, 40, Times(32), "Label1"),
                      LabelAt(2, 24, 120, f24, "Label2"),
                      LabelAt(11, 395, 141, DefaultFont(), "Label11"),
                      LabelAt(12, 438, 141, DefaultFont(), "Label12"),
                      LabelAt(3, 24, 160, f24, "Label3"),
                      LabelAt(4, 24, 200, f24, "Label4"),
                      ImageAt(1, 600, 200, 400, 300),
                      ImageAt(2, 24, 260, 300, 300),
                      ImageAt(3, 340, 260, 240, 300),
                      EditAt(1, 704, 525, 129, 35, f24),
                      LabelAt(6, 840, 531, f24, "Label6"),
                      LabelAt(13, 872, 521, DefaultFont(), "Label13"),
                      EditAt(2, 880, 525, 89, 35, f24),
                      LabelAt(7, 976, 531, f24, "Label7"),
                      LabelAt(8, 704, 572, f24, "Label8"),
                      LabelAt(9, 704, 608, f24, "Label9"),
                      LabelAt(10, 704, 644, f24, "Label10"),
                      LabelAt(5, 24, 580, f24, "Label5"),
                      ButtonAt(2, 24, 640, 209, 49, f24, "Start"),
                      ButtonAt(3, 250, 640, 209, 49, f24, "Proverka"),
                      ButtonAt(1, 790, 684, 209, 49, f24, "Stop"),
                      ButtonAt(4, 580, 8, 25, 25, DefaultFont(), "Button4"),
                      TimerOf(1, 250),
                  }};
}

// The progress picture for each new level: "p4(7)" after the first right answer down to
// "p4(1)" after the seventh, and the first reward frame at the top.
std::vector<std::string> CircleProgressFiles() {
  // The index is the level: entry 0 is empty because nothing has been climbed yet, level 1 gives 8
  // - 1 = 7, and level 7 gives 1. The last entry is for level 8.
  std::vector<std::string> files{""};
  for (int level = 1; level <= 7; ++level)
    files.push_back("zcircle\\p4(" + IntToStr(8 - level) + ").bmp");
  files.push_back("zcircle\\p1.bmp");
  return files;
}

}  // namespace

// Draws again until the value is no multiple of 5, so the range must hold at least one such value
// or the loop never ends. The decimal generators depend on this: their factors 314, 2512 and 3798
// are even but not divisible by 5, so the product ends in 0 only when the drawn number is a
// multiple of 5. The expected text therefore has no trailing zero.
int NotMultipleOfFiveDraw(int R, int K) {
  // A multiple of 5 to start with, so that the loop makes at least one draw.
  int value = 5;
  while (DivisibleTest(value, 5)) value = RangeDraw(R, K);
  return value;
}

namespace {

// The radius W and P of the smaller unit, `base` of which make one larger unit: the
// diameter is 2W and 2P, a whole larger unit carried when 2P passes it.
CircleProblem RadiusProblem(int partR, int partK, int base, const std::string& units) {
  const int whole = RangeDraw(149, 60);
  const int part = NotMultipleOfFiveDraw(partR, partK);
  int twice = 2 * part, carry = 0;
  // One carry is enough as long as part is below base. Equality cannot occur, since it would need
  // a part of 5 or 50, which the draw rejects. With base 10, a radius of 7 cm 8 mm gives twice =
  // 16, which becomes 6 with carry 1, so the answer is 15 cm 6 mm.
  if (twice > base) {
    twice -= base;
    carry = 1;
  }
  CircleProblem problem;
  problem.ExpectedWhole = IntToStr(2 * whole + carry);
  problem.ExpectedPart = IntToStr(twice);
  problem.Lines[0] = "Знайдіть діаметр кола, радіус якого дорівнює " + IntToStr(whole) + units +
                     IntToStr(part) + (base == 10 ? " мм" : " cм");
  return problem;
}

// The two radii of the touching circles, the large one first.
CircleProblem TouchingCirclesProblem(bool outside) {
  const int r1 = RangeDraw(149, 220);
  const int r2 = RangeDraw(69, 40);
  CircleProblem problem;
  // Centres lie r1 + r2 apart when the circles touch from outside and r1 - r2 apart when one is
  // inside the other: radii 25 and 7 give 32 or 18. The difference stays positive only while r1 is
  // the larger.
  problem.ExpectedText = IntToStr(outside ? r1 + r2 : r1 - r2);
  problem.Lines = {"Радіус кола з центром А дорівнює " + IntToStr(r1) + " cм,",
                   "а радіус кола з центром В дорівнює " + IntToStr(r2) + " cм,",
                   "Знайдіть відстань між центрами цих кіл."};
  return problem;
}

}  // namespace

CircleProblem MakeRadiusCentimetresProblem() { return RadiusProblem(89, 10, 10, " см "); }

CircleProblem MakeRadiusMetresProblem() { return RadiusProblem(889, 100, 100, " м "); }

CircleProblem MakeQuadPerimeterProblem() {
  const int r1 = RangeDraw(149, 120);
  const int r2 = RangeDraw(69, 40);
  CircleProblem problem;
  // Two sides of the quadrilateral are radii of the first circle and two of the second, so radii
  // 15 and 8 give 46.
  problem.ExpectedText = IntToStr(2 * (r1 + r2));
  // The blanks after the two letters О carry the subscripts 1 and 2 of their own labels.
  problem.Lines = {"Знайдіть периметр чотирикутника О АО В, якщо радіуси ",
                   "кіл дорівнюють " + IntToStr(r1) + " cм i " + IntToStr(r2) + " cм.", ""};
  return problem;
}

CircleProblem MakeTouchingCirclesOutsideProblem() { return TouchingCirclesProblem(true); }

CircleProblem MakeTouchingCirclesInsideProblem() { return TouchingCirclesProblem(false); }

CircleProblem MakeSegmentProblem() {
  const int bd = RangeDraw(49, 20);
  const int oc = RangeDraw(109, 200);
  CircleProblem problem;
  // OK is what is left of OC after BD is taken off twice: OC=25 and BD=4 give 17. The draws must
  // keep OC above twice BD for the length to be positive.
  problem.ExpectedText = IntToStr(oc - 2 * bd);
  problem.Lines[0] = "OC=" + IntToStr(oc) + " cм," + " BD=" + IntToStr(bd) + " cм. " +
                     "Знайдіть довжину відрізка OK.";
  return problem;
}

CircleProblem MakeCircumferenceProblem() {
  const int d = NotMultipleOfFiveDraw(799, 200);
  CircleProblem problem;
  // d counts tenths of a centimetre and 314 hundredths, so the product counts thousandths, hence
  // three decimals. For d = 36 the text shows 3,6 and the answer is 314 × 36 = 11304, that is
  // 11,304.
  problem.ExpectedText = DecimalCommaText(314LL * d, 3, false);
  problem.Lines[0] =
      "Обчисліть довжину кола, діаметр якого дорівнює " + TwoDigitCommaText(d) + " cм.";
  return problem;
}

CircleProblem MakeDiskAreaProblem() {
  const int r = NotMultipleOfFiveDraw(799, 200);
  CircleProblem problem;
  // Squaring a radius in tenths gives hundredths, and 3,14 adds two more places, hence four
  // decimals: r = 24 gives 314 × 576 = 180864, that is 18,0864.
  problem.ExpectedText = DecimalCommaText(314LL * r * r, 4, false);
  problem.Lines[0] =
      "Обчисліть площу круга, радіус якого дорівнює " + TwoDigitCommaText(r) + " cм.";
  return problem;
}

CircleProblem MakeDiameterFromCircumferenceProblem() {
  const int d = NotMultipleOfFiveDraw(799, 200);
  CircleProblem problem;
  // The circumference problem turned round: the product is shown and d is asked for, so 11,304 in
  // the text expects 3,6.
  problem.ExpectedText = TwoDigitCommaText(d);
  problem.Lines[0] = "Обчисліть діаметр кола, довжина якого дорівнює " +
                     DecimalCommaText(314LL * d, 3, false) + " cм.";
  return problem;
}

CircleProblem MakeWheelRadiusProblem() {
  const int r = NotMultipleOfFiveDraw(679, 110);
  // Fewer turns for bigger wheels keep the product below at seven digits, which the fixed Copy
  // positions need. At 400 turns r = 40 would already give 10048000, and at 300 turns r = 54 would
  // give 10173600, both eight digits. For r = 36, 400 × 628 × 36 = 9043200 is shown as 904,32 m.
  const int turns = r < 40 ? 400 : (r <= 53 ? 300 : 200);
  // Seven digits ending in "00": the distance in metres is its first five, two of them
  // after the comma.
  const std::string v = IntToStr(static_cast<long long>(turns) * 628 * r);
  CircleProblem problem;
  problem.ExpectedText = IntToStr(r);
  problem.Lines[0] = "Щоб проїхати " + Copy(v, 1, 3) + "," + Copy(v, 4, 2) + " м, колесо зробило " +
                     IntToStr(turns) + " обертів. Знайдіть " + "радіус колеса.";
  return problem;
}

CircleProblem MakeRedLineProblem() {
  const int a = NotMultipleOfFiveDraw(69, 30);
  CircleProblem problem;
  // 628 × a for the four small circles and 3 × 628 × a more: 2π times the side 4a.
  problem.ExpectedText = DecimalCommaText(2512LL * a, 2, false);
  // The text shows the whole side, 4a, while the formula works with a quarter of it: a = 4 shows
  // 16 and expects 2512 × 4 = 10048, that is 100,48.
  problem.Lines[0] = "Обчисліть довжину червоної лінії при а=" + IntToStr(4 * a) + " cм";
  return problem;
}

CircleProblem MakeYellowAreaProblem() {
  const int a = NotMultipleOfFiveDraw(109, 20);
  CircleProblem problem;
  // (4a)² × 100 for the square, 314 × a² for the disc and 3 × 628 × a² for the half-discs.
  problem.ExpectedText = DecimalCommaText(3798LL * a * a, 2, false);
  problem.Lines = {"Обчисліть площу зафарбовану жовтим кольoром ",
                   "при а=" + IntToStr(4 * a) + " cм", ""};
  return problem;
}

// The base class is built first, so image 2 and timer 1 exist when animation_ takes them. There
// are eight checks for the eight levels 0 to 7, so a single wrong answer keeps a run from reaching
// the top.
TForm31::TForm31()
    : TForm(Layout()),
      ladder_({.Checks = 8,
               .ProgressFiles = CircleProgressFiles(),
               .GradeFolder = "zcircle\\",
               .GradeSuffix = "ps",
               .LogPath = "zcircle\\stat.txt"}),
      animation_(Image(2), Timer(1), {"zcircle\\p1.bmp", "zcircle\\p2.bmp"}) {
  Button(1).OnClick = [this] { Button1Click(); };
  Button(2).OnClick = [this] { Button2Click(); };
  Button(3).OnClick = [this] { Button3Click(); };
  Button(4).OnClick = [this] { Button4Click(); };
  Timer(1).OnTimer = [this] { Timer1Timer(); };
}

// The values are matched by position, so their order must follow the fields of LadderControls.
// Image 2 is also the one animation_ draws on.
LadderControls TForm31::LadderParts() {
  return {Button(2), Button(3), Label(1), Image(2), Image(3), Label(5)};
}

void TForm31::FormCreate() {
  Button(4).Hide();
  animation_.Stop();
  Button(1).SetCaption(kReturnCaption);
  Button(2).SetCaption("Початок");
  Button(3).SetCaption(kCheckCaption);
  for (int l = 1; l <= 13; ++l) Label(l).SetCaption("");
  Edit(1).Hide();
  Edit(2).Hide();
  Button(3).Hide();
}

void TForm31::Button1Click() { Close(); }

void TForm31::Button2Click() {
  if (ladder_.Start(LadderParts())) {
    Edit(1).Show();
    Edit(2).Show();
  }
  // Clears the last verdict and correction, and also the subscripts in labels 11 and 12, which
  // only one kind of level 1 sets again.
  for (int l = 8; l <= 12; ++l) Label(l).SetCaption("");
  PoseLevel();
}

// Undoes the last check, which leaves the field disabled and, after a wrong answer, marked.
void TForm31::ReadyEdit1() {
  Edit(1).SetEnabled(true);
  Edit(1).SetColor(clWhite);
  Edit(1).SetText("");
}

void TForm31::ShowProblem() {
  // All three lines are written even when empty, so that a shorter problem wipes out the text of a
  // longer one.
  for (int line = 0; line < 3; ++line) Label(2 + line).SetCaption(problem_.Lines[line]);
}

void TForm31::PoseLevel() {
  // Numbered by checks made, not by level: after one right and one wrong answer the title says 3
  // while the level is 1.
  const std::string title = "Задача " + IntToStr(ladder_.CheckCount() + 1);
  // The problem picture comes last: a picture that cannot be loaded is reported, and the
  // problem on screen is the one its answer is judged against.
  std::string picture;
  switch (ladder_.Level()) {
    case 0:
      ReadyEdit1();
      Edit(2).SetEnabled(true);
      Edit(2).SetColor(clWhite);
      Edit(2).SetText("");
      if (Random(100) < 50) {
        // Kept beside problem_ because both the unit captions here and the correction text in
        // Button3Click depend on it.
        unitKind_ = 1;
        problem_ = MakeRadiusCentimetresProblem();
      } else {
        unitKind_ = 2;
        problem_ = MakeRadiusMetresProblem();
      }
      Label(1).SetCaption(title);
      ShowProblem();
      Label(6).SetCaption(unitKind_ == 1 ? "см" : "м");
      Label(7).SetCaption(unitKind_ == 1 ? "мм" : "cм");
      for (int l = 8; l <= 10; ++l) Label(l).SetCaption("");
      break;
    case 1: {
      // Levels 1 and up take a single answer; nothing after this shows the second field again
      // until a start for which the ladder returns true.
      Edit(2).Hide();
      ReadyEdit1();
      Label(6).SetCaption("cм");
      Label(7).SetCaption("");
      Label(1).SetCaption(title);
      const int kind = RangeDraw(39, 10);
      switch (kind) {
        case 1:
          problem_ = MakeQuadPerimeterProblem();
          break;
        case 2:
          problem_ = MakeTouchingCirclesOutsideProblem();
          break;
        case 3:
          problem_ = MakeTouchingCirclesInsideProblem();
          break;
        default:
          problem_ = MakeSegmentProblem();
          break;
      }
      ShowProblem();
      if (kind == 1) {
        Label(11).SetCaption("1");
        Label(12).SetCaption("2");
      }
      picture = "zcircle\\il" + IntToStr(kind) + ".bmp";
      break;
    }
    case 2:
      ReadyEdit1();
      Label(6).SetCaption("cм");
      Label(1).SetCaption(title);
      problem_ = MakeCircumferenceProblem();
      // Stays hidden through levels 3 to 5, which have no picture, until level 6 shows it again.
      Image(1).Hide();
      ShowProblem();
      break;
    case 3:
      ReadyEdit1();
      Label(6).SetCaption("см");
      Label(1).SetCaption(title);
      problem_ = MakeDiskAreaProblem();
      ShowProblem();
      Label(13).SetCaption("2");
      break;
    case 4:
      Label(13).SetCaption("");
      ReadyEdit1();
      Label(6).SetCaption("см");
      Label(1).SetCaption(title);
      problem_ = MakeDiameterFromCircumferenceProblem();
      ShowProblem();
      break;
    case 5:
      ReadyEdit1();
      Label(6).SetCaption("см");
      Label(1).SetCaption(title);
      problem_ = MakeWheelRadiusProblem();
      ShowProblem();
      break;
    case 6:
    case 7:
      Image(1).Show();
      ReadyEdit1();
      Label(6).SetCaption("см");
      Label(1).SetCaption(title);
      problem_ = ladder_.Level() == 6 ? MakeRedLineProblem() : MakeYellowAreaProblem();
      ShowProblem();
      picture = ladder_.Level() == 6 ? "zcircle\\il5.bmp" : "zcircle\\il6.bmp";
      break;
    default:
      return;  // the top is reached only by the last check, which ends the run
  }
  if (!picture.empty()) Image(1).LoadFromFile(picture);
}

void TForm31::Button3Click() {
  ladder_.Check(LadderParts());
  const std::string answer = Edit(1).Text();
  // Read before any climb, so it is still the level the problem was posed at. Level 0 alone has
  // two fields to judge.
  if (ladder_.Level() >= 1) {
    if (ExactTextCheck(answer, problem_.ExpectedText)) {
      Edit(1).SetEnabled(false);
      Label(8).SetCaption(kRightVerdict);
      ladder_.Climb(LadderParts(), [this] { animation_.Start(); });
    } else {
      RedMark(Edit(1), Label(10), problem_.ExpectedText + " cм");
      Edit(1).SetEnabled(false);
      Label(8).SetCaption(kWrongVerdict);
      Label(9).SetCaption(kRightAnswerHeading);
    }
  } else {
    const std::string part = Edit(2).Text();
    // Both parts must match; one wrong part fails the whole answer, and the correction then gives
    // both.
    if (ExactTextCheck(answer, problem_.ExpectedWhole) &&
        ExactTextCheck(part, problem_.ExpectedPart)) {
      Edit(1).SetEnabled(false);
      Label(8).SetCaption(kRightVerdict);
      ladder_.Climb(LadderParts(), [this] { animation_.Start(); });
    } else {
      const std::string correction =
          unitKind_ == 1 ? problem_.ExpectedWhole + " см " + problem_.ExpectedPart + " мм"
                         : problem_.ExpectedWhole + " м " + problem_.ExpectedPart + " cм";
      RedMark(Edit(1), Label(10), correction);
      Edit(1).SetEnabled(false);
      Label(8).SetCaption(kWrongVerdict);
      Label(9).SetCaption(kRightAnswerHeading);
    }
  }
  // Comes after the climb, so that a right answer to the last problem counts before the run ends.
  ladder_.EndIfLast(LadderParts());
}

void TForm31::Timer1Timer() { animation_.Tick(); }

void TForm31::Button4Click() { LayoutDump(*this, 4); }
