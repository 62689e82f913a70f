/*
 * Tests the circle problems in two stages: the generators alone, over many seeds and over scripted
 * draws, and then the whole window, driven by typed answers and pressed buttons. Both stages lean
 * on Solve, which works the answer out again from the text of the problem, so that the stored
 * answers are compared with a separate calculation. In the window a problem has to be posed before
 * it is answered, since the answer is read off the labels that posing fills. A run is eight checks
 * long: a right answer climbs one level, a wrong one keeps the level, and the eighth check ends
 * the run either way.
 */
#include "problems/z8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/paths.h"
#include "testing/testing.h"

namespace {

using Lines = std::array<std::string, 3>;
using Solution = std::pair<std::string, std::string>;  // Edit1, and Edit2 at level 0

// Searching backwards from position 0 leaves that position as the only possible match, so this is
// a prefix test that does not scan the rest of the text.
bool StartsWith(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0;
}

bool EndsWith(const std::string& text, const std::string& end) {
  // The size is compared first because the subtraction is unsigned: with a text shorter than the
  // ending it would wrap round and compare would throw.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The answer worked out from the problem's lines alone, with the geometry of each figure
// (π as 3,14); `inside` tells the two touching-circle pictures apart.
Solution Solve(const Lines& lines, bool inside) {
  const std::string& first = lines[0];
  // Units holds the digits without the comma and Places the count of decimals, so 3,7 comes as 37
  // with one place and all the arithmetic below stays in whole numbers. The two lines are joined
  // because some problems carry their numbers in the second; Lines[2] is not searched.
  const auto numbers = CommaNumbers(first + " " + lines[1]);
  auto units = [&](std::size_t i) { return numbers.at(i).Units; };
  if (StartsWith(first, "Знайдіть діаметр кола")) {
    // Both units in the smaller one, doubled, split again.
    const long long base = EndsWith(first, " мм") ? 10 : 100;
    // With 7 см 8 мм this is 2 * (70 + 8) = 156, which splits into 15 and 6; with 6 м 51 cм it is
    // 2 * 651 = 1302, which splits into 13 and 2.
    const long long diameter = 2 * (units(0) * base + units(1));
    return {std::to_string(diameter / base), std::to_string(diameter % base)};
  }
  // The 1 and 2 of the two centres stand in Label11 and Label12, not in these lines, so the first
  // two numbers found are the radii: 15 and 6 give 42.
  if (StartsWith(first, "Знайдіть периметр чотирикутника")) {
    // O1A and O1B are radii of the first circle, O2A and O2B of the second.
    return {std::to_string(2 * units(0) + 2 * units(1)), ""};
  }
  if (StartsWith(first, "Радіус кола з центром А")) {
    // The larger radius comes first, so the difference needs no absolute value: 30 and 10 touching
    // inside give 20.
    return {std::to_string(inside ? units(0) - units(1) : units(0) + units(1)), ""};
  }
  if (StartsWith(first, "OC=")) {
    // OK is what the diameter CD = 2 BD leaves of the radius OC.
    return {std::to_string(units(0) - 2 * units(1)), ""};
  }
  if (StartsWith(first, "Обчисліть довжину кола")) {
    EXPECT_EQ(numbers.at(0).Places, 1) << first;
    // Tenths times hundredths are thousandths, hence three places: 314 * 37 = 11618 becomes
    // 11,618.
    return {CommaText(314 * units(0), 3), ""};  // π d
  }
  if (StartsWith(first, "Обчисліть площу круга")) {
    EXPECT_EQ(numbers.at(0).Places, 1) << first;
    // The radius in tenths is squared to hundredths, and π adds two more places: 314 * 21 * 21 =
    // 138474 becomes 13,8474.
    return {CommaText(314 * units(0) * units(0), 4), ""};  // π r²
  }
  if (StartsWith(first, "Обчисліть діаметр кола")) {
    EXPECT_EQ(numbers.at(0).Places, 3) << first;
    // The length has to be an exact multiple of π, or the division below would drop a remainder
    // and accept an answer that is only near: 11618 / 314 = 37, which is 3,7.
    EXPECT_EQ(units(0) % 314, 0) << first;
    return {CommaText(units(0) / 314, 1), ""};  // C / π
  }
  if (StartsWith(first, "Щоб проїхати")) {
    // Hundredths of a metre are centimetres; one turn rolls 2πr.
    EXPECT_EQ(numbers.at(0).Places, 2) << first;
    // The factor 100 matches 628, which is 2π in hundredths. For 929,44 м and 400 turns this is
    // 9294400 / 251200 = 37 cm.
    const long long rolled = units(0) * 100, perCentimetre = 628 * units(1);
    EXPECT_EQ(rolled % perCentimetre, 0) << first;
    return {std::to_string(rolled / perCentimetre), ""};
  }
  if (StartsWith(first, "Обчисліть довжину червоної лінії")) {
    // Four circles of diameter a/2 in the square of side a: 4 · π a/2 = 2π a.
    return {CommaText(628 * units(0), 2), ""};
  }
  if (StartsWith(first, "Обчисліть площу зафарбовану")) {
    // The square a², three half-discs of diameter a and a disc of diameter a/2:
    // a² + 1,5 π (a/2)² + π (a/4)² = a² + 7 π (a/4)², in hundredths.
    const long long a = units(0);
    // a / 4 below is a whole-number division, so a side that 4 does not divide would spoil the
    // area without notice. For a = 8 the sum is 6400 + 7 * 314 * 4 = 15192, or 151,92.
    EXPECT_EQ(a % 4, 0) << lines[1];
    return {CommaText(100 * a * a + 7 * 314 * (a / 4) * (a / 4), 2), ""};
  }
  // A text that matches no branch fails the test by itself; the empty pair only lets the caller go
  // on to its own comparisons.
  ADD_FAILURE() << "no such problem: " << first;
  return {};
}

// One row of the table the first test walks: a name for failure messages, the generator, and the
// flag Solve needs to choose between the difference and the sum of two radii.
struct Generator {
  const char* name;
  CircleProblem (*make)();
  bool inside;
};

const Generator kGenerators[] = {
    {"radius in cm and mm", MakeRadiusCentimetresProblem, false},
    {"radius in m and cm", MakeRadiusMetresProblem, false},
    {"quadrilateral", MakeQuadPerimeterProblem, false},
    {"touching outside", MakeTouchingCirclesOutsideProblem, false},
    {"touching inside", MakeTouchingCirclesInsideProblem, true},
    {"segment", MakeSegmentProblem, false},
    {"circumference", MakeCircumferenceProblem, false},
    {"disk area", MakeDiskAreaProblem, false},
    {"diameter", MakeDiameterFromCircumferenceProblem, false},
    {"wheel", MakeWheelRadiusProblem, false},
    {"red line", MakeRedLineProblem, false},
    {"yellow area", MakeYellowAreaProblem, false},
};

TEST(CircleGenerators, EveryExpectedTextIsTheGeometryOfItsLines) {
  for (std::uint32_t seed = 1; seed <= 1500; ++seed) {
    // One random source serves all the generators of a seed in turn, so what a later row draws
    // depends on how many draws the rows before it took.
    RandomScope random(seed);
    for (const Generator& g : kGenerators) {
      const CircleProblem p = g.make();
      const Solution solved = Solve(p.Lines, g.inside);
      // An empty ExpectedPart marks a problem with one edit. The check after this one wants the
      // field of the other form left empty, so that a problem never carries answers for both.
      const std::string& expected = p.ExpectedPart.empty() ? p.ExpectedText : p.ExpectedWhole;
      ASSERT_EQ(p.ExpectedPart.empty() ? p.ExpectedWhole : p.ExpectedText, "") << g.name;
      ASSERT_EQ(expected, solved.first) << g.name << ": " << p.Lines[0] << " / " << p.Lines[1];
      ASSERT_EQ(p.ExpectedPart, solved.second) << g.name << ": " << p.Lines[0];
      // Answers are compared as text, so a closing 0 after the comma would demand a digit the
      // pupil has no reason to write. Drawing no multiples of 5 prevents it: 314 is even, so 314 *
      // 35 would end in 0 while 314 * 37 = 11618 does not.
      if (expected.find(',') != std::string::npos) {
        ASSERT_NE(expected.back(), '0') << g.name;
      }
      ASSERT_NE(expected.front(), '0') << g.name;
      if (g.make == MakeRadiusCentimetresProblem || g.make == MakeRadiusMetresProblem) {
        // Never 0, never a whole larger unit: 1 to 9 mm, 1 to 99 cm.
        const long long part = std::stoll(p.ExpectedPart);
        // The part cannot be 0 because the radius's smaller part P is no multiple of 5, so 2P
        // never fills whole larger units: 8 mm doubles to 16 and leaves 6, 51 cm doubles to 102
        // and leaves 2.
        ASSERT_GE(part, 1) << p.Lines[0];
        ASSERT_LT(part, g.make == MakeRadiusCentimetresProblem ? 10 : 100) << p.Lines[0];
        // Nor is the radius's own smaller part a multiple of 5.
        ASSERT_NE(CommaNumbers(p.Lines[0]).at(1).Units % 5, 0) << p.Lines[0];
      }
    }
  }
}

TEST(CircleGenerators, DrawnValuesStayInTheirRanges) {
  // Each generator's first shown number (its units), and whether 5 may divide it.
  struct Range {
    // line picks the entry of Lines and index the number within that line, both from 0. The
    // wheel's row has index 1 because its distance comes first and the turns second.
    CircleProblem (*make)();
    int line, index;
    long long low, high;
    bool fivesToo;
  };
  // Bounds are in units, so 21 to 99 for the circumference and the disk mean 2,1 to 9,9 cm. A true
  // in the last column only says that 5 is not tested in this loop; the red line and the yellow
  // area get that test further down.
  const Range ranges[] = {
      {MakeRadiusCentimetresProblem, 0, 0, 6, 20, true},
      {MakeRadiusCentimetresProblem, 0, 1, 1, 9, false},
      {MakeRadiusMetresProblem, 0, 1, 11, 98, false},
      {MakeQuadPerimeterProblem, 1, 0, 12, 26, true},
      {MakeQuadPerimeterProblem, 1, 1, 4, 10, true},
      {MakeTouchingCirclesOutsideProblem, 0, 0, 22, 36, true},
      {MakeTouchingCirclesInsideProblem, 1, 0, 4, 10, true},
      {MakeSegmentProblem, 0, 0, 20, 30, true},
      {MakeSegmentProblem, 0, 1, 2, 6, true},
      {MakeCircumferenceProblem, 0, 0, 21, 99, false},
      {MakeDiskAreaProblem, 0, 0, 21, 99, false},
      {MakeWheelRadiusProblem, 0, 1, 200, 400, true},
      {MakeRedLineProblem, 0, 0, 12, 36, true},
      {MakeYellowAreaProblem, 1, 0, 8, 48, true},
  };
  for (const Range& r : ranges) {
    // Each extreme starts at the opposite end of the range, so the two comparisons after the loop
    // hold only if both ends were really drawn and nothing fell outside. A range that is merely
    // narrower than stated fails too.
    long long low = r.high, high = r.low;
    for (std::uint32_t seed = 1; seed <= 1500; ++seed) {
      RandomScope random(seed);
      const CircleProblem p = r.make();
      const long long v = CommaNumbers(p.Lines[r.line]).at(r.index).Units;
      low = std::min(low, v), high = std::max(high, v);
      if (!r.fivesToo) {
        ASSERT_NE(v % 5, 0) << p.Lines[r.line];
      }
    }
    EXPECT_EQ(low, r.low) << r.index << " " << r.line;
    EXPECT_EQ(high, r.high) << r.index << " " << r.line;
  }
  for (std::uint32_t seed = 1; seed <= 500; ++seed) {
    RandomScope random(seed);
    // The red line's and the yellow area's sides are 4a with a not a multiple of 5.
    ASSERT_NE(CommaNumbers(MakeRedLineProblem().Lines[0]).at(0).Units % 5, 0);
    ASSERT_NE(CommaNumbers(MakeYellowAreaProblem().Lines[1]).at(0).Units % 5, 0);
  }
}

TEST(CircleGenerators, WorkedExamplesReplayTheirDraws) {
  struct Case {
    CircleProblem (*make)();
    // The raw draws in the order the generator takes them. In the quadrilateral case 30 and 20
    // become 12 + 3 = 15 and 4 + 2 = 6; in the segment case BD comes before OC, 10 giving 2 + 1 =
    // 3 and 50 giving 20 + 5 = 25.
    std::vector<int> draws;
    Lines lines;
    std::string expected, part;
  };
  const Case cases[] = {
      {MakeRadiusCentimetresProblem,
       {10, 70},
       {"Знайдіть діаметр кола, радіус якого дорівнює 7 см 8 мм", "", ""},
       "15",
       "6"},
      // 50 cm is drawn again: 51.
      {MakeRadiusMetresProblem,
       {0, 400, 410},
       {"Знайдіть діаметр кола, радіус якого дорівнює 6 м 51 cм", "", ""},
       "13",
       "2"},
      {MakeQuadPerimeterProblem,
       {30, 20},
       {"Знайдіть периметр чотирикутника О АО В, якщо радіуси ", "кіл дорівнюють 15 cм i 6 cм.",
        ""},
       "42",
       ""},
      {MakeTouchingCirclesInsideProblem,
       {80, 60},
       {"Радіус кола з центром А дорівнює 30 cм,", "а радіус кола з центром В дорівнює 10 cм,",
        "Знайдіть відстань між центрами цих кіл."},
       "20",
       ""},
      {MakeSegmentProblem,
       {10, 50},
       {"OC=25 cм, BD=3 cм. Знайдіть довжину відрізка OK.", "", ""},
       "19",
       ""},
      // 35 is drawn again: 37.
      {MakeCircumferenceProblem,
       {150, 170},
       {"Обчисліть довжину кола, діаметр якого дорівнює 3,7 cм.", "", ""},
       "11,618",
       ""},
      {MakeDiskAreaProblem,
       {10},
       {"Обчисліть площу круга, радіус якого дорівнює 2,1 cм.", "", ""},
       "13,8474",
       ""},
      {MakeDiameterFromCircumferenceProblem,
       {170},
       {"Обчисліть діаметр кола, довжина якого дорівнює 11,618 cм.", "", ""},
       "3,7",
       ""},
      {MakeWheelRadiusProblem,
       {260},
       {"Щоб проїхати 929,44 м, колесо зробило 400 обертів. Знайдіть радіус колеса.", "", ""},
       "37",
       ""},
      {MakeWheelRadiusProblem,
       {420},
       {"Щоб проїхати 998,52 м, колесо зробило 300 обертів. Знайдіть радіус колеса.", "", ""},
       "53",
       ""},
      {MakeRedLineProblem,
       {10},
       {"Обчисліть довжину червоної лінії при а=16 cм", "", ""},
       "100,48",
       ""},
      {MakeYellowAreaProblem,
       {0},
       {"Обчисліть площу зафарбовану жовтим кольoром ", "при а=8 cм", ""},
       "151,92",
       ""},
  };
  for (const Case& c : cases) {
    auto source = std::make_unique<ScriptedRandom>(c.draws);
    // The scope takes ownership of the source in the next line, so this plain pointer is kept to
    // ask for the draws left. It is valid only while the scope lives.
    ScriptedRandom* script = source.get();
    RandomScope scope(std::move(source));
    const CircleProblem p = c.make();
    EXPECT_EQ(p.Lines, c.lines);
    EXPECT_EQ(c.part.empty() ? p.ExpectedText : p.ExpectedWhole, c.expected) << c.lines[0];
    EXPECT_EQ(p.ExpectedPart, c.part) << c.lines[0];
    // A draw left over would mean the generator took fewer than scripted, for instance that it
    // kept the 35 that should be drawn again.
    EXPECT_EQ(script->Left(), 0u) << c.lines[0];
  }
}

// ---- the window, driven as a pupil would ------------------------------------------------

const char* const kCircleLog = "zcircle/stat.txt";

// Every file the window reads, as one-pixel bitmaps, and its empty log.
void LayCircleFiles(const FixtureFolder& folder) {
  std::vector<std::string> names = {"p1", "p2"};
  for (int i = 1; i <= 7; ++i) names.push_back("p4(" + std::to_string(i) + ")");
  for (int i = 1; i <= 6; ++i) names.push_back("il" + std::to_string(i));
  // One grade picture for each possible number of right answers, from 0 to 8.
  for (int i = 0; i <= 8; ++i) names.push_back("ocenka" + std::to_string(i) + "ps");
  for (const std::string& name : names) folder.Write("zcircle/" + name + ".bmp", FixtureBitmap());
  folder.Write(kCircleLog, "");
}

// The window with its fixture and the moves of a pupil. The base class is complete before the
// constructor body runs, so the small bitmaps and the log are laid after it; with layAssets set
// the fixture provides the files and nothing is laid here.
struct Circle : WindowFixture<TForm31> {
  explicit Circle(bool layAssets = false)
      : WindowFixture<TForm31>({.Seed = 7, .LayAssets = layAssets}) {
    if (!layAssets) LayCircleFiles(folder);
  }
  TForm31& w = window;

  // "Початок" or "Продовження", then the answer typed as the page asks for it.
  void Pose() { Press(w.Button(2)); }
  // Reads the problem from the labels instead of from Problem(), so a line that failed to reach
  // the screen shows up as a wrong answer. The picture is needed because only it tells whether the
  // circles touch inside, which il3 shows.
  Solution OnScreen() {
    const Lines lines{w.Label(2).Caption(), w.Label(3).Caption(), w.Label(4).Caption()};
    return Solve(lines, EndsWith(w.Image(1).PictureFile(), "il3.bmp"));
  }
  void Answer(const Solution& answer) {
    Type(w.Edit(1), answer.first);
    // Edit2 is visible at level 0 only, so the second half of the answer is ignored at the other
    // levels.
    if (w.Edit(2).Visible()) Type(w.Edit(2), answer.second);
    Press(w.Button(3));
  }
  void Right() {
    Pose();
    Answer(OnScreen());
  }
  void Wrong() {
    Pose();
    // The added 0 turns 15 into 150, and 11,618 into 11,6180, which has the same value but is
    // still wrong because the check compares text.
    Answer({OnScreen().first + "0", OnScreen().second});
  }
  std::vector<std::string> Log() {
    std::vector<std::string> lines = ReadLines(folder.File(kCircleLog));
    // The log is stored in code page 1251 while the literals here are UTF-8, so each line is
    // converted before it is compared.
    for (std::string& line : lines) line = Cp1251ToUtf8(line);
    return lines;
  }
  // Records the progress picture after each tick. A tick outside the reward changes nothing, so
  // the same name, or an empty one, repeats.
  std::vector<std::string> Ticks(int count) {
    std::vector<std::string> shown;
    for (int i = 0; i < count; ++i) {
      w.Timer(1).Tick();
      shown.push_back(w.Image(2).PictureFile());
    }
    return shown;
  }
};

TEST(TForm31, CreationOffersOnlyTheStart) {
  Circle c;
  EXPECT_EQ(VisibleButtons(c.w), (std::vector<std::string>{"Button2", "Button1"}));
  EXPECT_EQ(c.w.Button(2).Caption(), "Початок");
  EXPECT_EQ(c.w.Button(1).Caption(), "Повернення");
  EXPECT_EQ(c.w.Button(3).Caption(), "Перевірка");
  EXPECT_FALSE(c.w.Edit(1).Visible());
  EXPECT_FALSE(c.w.Edit(2).Visible());
  for (int l = 1; l <= 13; ++l) EXPECT_EQ(c.w.Label(l).Caption(), "") << l;
  EXPECT_EQ(c.w.Timer(1).Interval(), 250);
  EXPECT_EQ(c.Ticks(3), std::vector<std::string>(3, ""));
  EXPECT_TRUE(c.boxes.Messages().empty());
}

TEST(TForm31, EightRightAnswersClimbToTheTopAndStartTheReward) {
  Circle c(/*layAssets=*/true);
  std::vector<std::string> progress;
  for (int n = 1; n <= 8; ++n) {
    c.Pose();
    EXPECT_EQ(c.w.Label(1).Caption(), "Задача " + std::to_string(n));
    EXPECT_EQ(VisibleButtons(c.w), (std::vector<std::string>{"Button3", "Button1"}));
    EXPECT_EQ(c.w.Edit(2).Visible(), n == 1);
    // Pictures belong to levels 0, 1, 6 and 7, which are problems 1, 2, 7 and 8 when no answer is
    // wrong.
    EXPECT_EQ(c.w.Image(1).Visible(), n <= 2 || n >= 7) << n;
    // Label13 holds the exponent of the square centimetres and is filled at level 3, the disk
    // area, alone.
    EXPECT_EQ(c.w.Label(13).Caption(), n == 4 ? "2" : "") << n;
    if (n == 1) {
      EXPECT_EQ(c.w.Label(6).Caption(), c.w.UnitKind() == 1 ? "см" : "м");
    }
    if (n >= 2) {
      // The two units look alike but differ: the first begins with a Latin c, the second with a
      // Cyrillic one, and the comparison tells them apart.
      EXPECT_EQ(c.w.Label(6).Caption(), n <= 3 ? "cм" : "см") << n;
    }
    if (n == 7) {
      EXPECT_EQ(c.w.Image(1).PictureFile(), "zcircle\\il5.bmp");
    }
    if (n == 8) {
      EXPECT_EQ(c.w.Image(1).PictureFile(), "zcircle\\il6.bmp");
    }
    // Twenty seconds for each of eight problems make the 160 seconds expected in Label5 and in the
    // log.
    c.clock.AdvanceSeconds(20);
    c.Answer(c.OnScreen());
    EXPECT_EQ(c.w.Label(8).Caption(), "Правильно") << n;
    EXPECT_FALSE(c.w.Edit(1).Enabled());
    // The progress pictures count down, from p4(7) after the first right answer to p4(1) after the
    // seventh; the eighth shows p1, the first frame of the reward.
    progress.push_back(c.w.Image(2).PictureFile());
    if (n < 8) {
      EXPECT_EQ(VisibleButtons(c.w), (std::vector<std::string>{"Button2", "Button1"}));
    }
    if (n < 8) {
      EXPECT_EQ(c.w.Button(2).Caption(), "Продовження");
    }
  }
  EXPECT_EQ(progress, (std::vector<std::string>{"zcircle\\p4(7).bmp", "zcircle\\p4(6).bmp",
                                                "zcircle\\p4(5).bmp", "zcircle\\p4(4).bmp",
                                                "zcircle\\p4(3).bmp", "zcircle\\p4(2).bmp",
                                                "zcircle\\p4(1).bmp", "zcircle\\p1.bmp"}));
  EXPECT_EQ(c.w.Ladder().Level(), 8);
  EXPECT_EQ(c.w.Label(1).Caption(), "Поздоровляю!");
  EXPECT_EQ(VisibleButtons(c.w), (std::vector<std::string>{"Button1"}));
  EXPECT_EQ(c.w.Image(3).PictureFile(), "zcircle\\ocenka8ps.bmp");
  EXPECT_EQ(c.w.Label(5).Caption(), "Час 160 c");
  EXPECT_EQ(c.Log(), (std::vector<std::string>{"дата 14.12.2026 час початку 9:05:07 помилок 0 "
                                               "час виконання 160 c  рівень 8"}));
  // The first tick shows p1 once more, and only from the second on do the two frames alternate.
  EXPECT_EQ(c.Ticks(5),
            (std::vector<std::string>{"zcircle\\p1.bmp", "zcircle\\p2.bmp", "zcircle\\p1.bmp",
                                      "zcircle\\p2.bmp", "zcircle\\p1.bmp"}));
  EXPECT_TRUE(c.boxes.Messages().empty()) << c.boxes.Messages()[0];
}

TEST(TForm31, APosingDrawsTheUnitsOrTheKindBeforeTheProblemsNumbers) {
  Circle c;
  struct Posing {
    std::vector<int> draws;
    std::string line, answer, part;
  };
  const Posing posings[] = {
      // 50: metres and centimetres; then W 6, and P 51 drawn once past its starting 5.
      {{50, 0, 410}, "Знайдіть діаметр кола, радіус якого дорівнює 6 м 51 cм", "13", "2"},
      // 0: kind 1, the quadrilateral; then R1 15 and R2 6.
      {{0, 30, 20}, "кіл дорівнюють 15 cм i 6 cм.", "42", ""},
  };
  for (const Posing& p : posings) {
    auto source = std::make_unique<ScriptedRandom>(p.draws);
    ScriptedRandom* script = source.get();
    {
      RandomScope scope(std::move(source));
      c.Pose();
      // This has to be read inside the block, since the scope owns the source and destroys it at
      // the closing brace. It also shows that posing alone uses up the script, before any answer
      // is given.
      EXPECT_EQ(script->Left(), 0u) << p.line;
    }
    // The quadrilateral carries its radii in the second line, so the expected line may stand in
    // either label.
    EXPECT_TRUE(c.w.Label(2).Caption() == p.line || c.w.Label(3).Caption() == p.line) << p.line;
    c.Answer({p.answer, p.part});
    EXPECT_EQ(c.w.Label(8).Caption(), "Правильно") << p.line;
  }
  EXPECT_EQ(c.w.Image(1).PictureFile(), "zcircle\\il1.bmp");
}

TEST(TForm31, AFirstAnswerWithOnlyTheSmallerUnitWrongKeepsLevelZero) {
  Circle c;
  c.Pose();
  const Solution right = c.OnScreen();
  const bool millimetres = c.w.UnitKind() == 1;
  // An extra digit in the second edit makes the whole answer wrong although the first edit is
  // right: both must match.
  c.Answer({right.first, right.second + "1"});
  EXPECT_EQ(c.w.Label(8).Caption(), "Неправильно");
  EXPECT_EQ(c.w.Label(9).Caption(), "Правильна відповідь:");
  EXPECT_EQ(c.w.Label(10).Caption(), millimetres ? right.first + " см " + right.second + " мм"
                                                 : right.first + " м " + right.second + " cм");
  // The mark goes on Edit1 even though only Edit2 was wrong here; Edit2 keeps its colour and stays
  // enabled.
  EXPECT_EQ(c.w.Edit(1).Color(), clRed);
  EXPECT_FALSE(c.w.Edit(1).Enabled());
  EXPECT_EQ(c.w.Edit(2).Color(), clWhite);
  EXPECT_TRUE(c.w.Edit(2).Enabled());
  EXPECT_EQ(c.w.Ladder().Level(), 0);
  EXPECT_FALSE(c.w.Image(2).HasPicture());

  // Level 0 again, both edits ready, the correction gone; the other seven right.
  c.Pose();
  EXPECT_TRUE(StartsWith(c.w.Label(2).Caption(), "Знайдіть діаметр кола"));
  EXPECT_EQ(c.w.Edit(1).Color(), clWhite);
  EXPECT_EQ(c.w.Edit(1).Text(), "");
  EXPECT_EQ(c.w.Edit(2).Text(), "");
  for (int l = 8; l <= 10; ++l) EXPECT_EQ(c.w.Label(l).Caption(), "") << l;
  c.Answer(c.OnScreen());
  // One wrong and one right answer are behind, so problems 3 to 8 bring the right ones to seven:
  // level 7, picture p4(1) and grade 7.
  for (int n = 3; n <= 8; ++n) c.Right();
  EXPECT_EQ(c.w.Ladder().Level(), 7);
  EXPECT_EQ(c.w.Image(2).PictureFile(), "zcircle\\p4(1).bmp");
  EXPECT_EQ(c.w.Image(3).PictureFile(), "zcircle\\ocenka7ps.bmp");
  ASSERT_EQ(c.Log().size(), 1u);
  EXPECT_NE(c.Log()[0].find(" помилок 1 час виконання "), std::string::npos) << c.Log()[0];
  EXPECT_TRUE(EndsWith(c.Log()[0], " c  рівень 8"));
  // The reward needs all eight answers right. After one mistake the run still ends, but the frame
  // stays 0 and ticks leave the last progress picture in place.
  EXPECT_EQ(c.w.AnimationFrame(), 0);
  EXPECT_EQ(c.Ticks(4), std::vector<std::string>(4, "zcircle\\p4(1).bmp"));
  EXPECT_TRUE(c.boxes.Messages().empty());
}

TEST(TForm31, AWrongAnswerAboveLevelZeroShowsTheExpectedTextInLatinCentimetres) {
  Circle c;
  c.Right();
  c.Right();
  c.Right();  // level 3: the disk area, in square centimetres
  c.Pose();
  const std::string expected = c.OnScreen().first;
  // The same digits with a point, with a fourth decimal 0 or with a leading blank.
  std::string point = expected;
  // A comma is sure to be there: a disk area has four decimals, and the last of them is never 0.
  point[point.find(',')] = '.';
  c.Answer({point, ""});
  EXPECT_EQ(c.w.Label(8).Caption(), "Неправильно");
  EXPECT_EQ(c.w.Label(10).Caption(), expected + " cм");
  EXPECT_EQ(c.w.Label(6).Caption(), "см");
  EXPECT_EQ(c.w.Label(13).Caption(), "2");
  EXPECT_EQ(c.w.Edit(1).Color(), clRed);
  for (const std::string& wrong : {expected + "0", " " + expected}) {
    c.Pose();
    EXPECT_EQ(c.w.Edit(1).Color(), clWhite);
    EXPECT_TRUE(StartsWith(c.w.Label(2).Caption(), "Обчисліть площу круга"));
    c.Answer({wrong, ""});
    EXPECT_EQ(c.w.Label(8).Caption(), "Неправильно") << wrong;
  }
  EXPECT_EQ(c.w.Ladder().Level(), 3);
  // Three right checks and three wrong ones: a wrong answer counts as a check but does not move
  // the level.
  EXPECT_EQ(c.w.Ladder().CheckCount(), 6);
}

TEST(TForm31, ALevelOneProblemLeavesNoLineOfTheOneBefore) {
  // Wrong answers at level 1 until a problem of three lines has been followed by one of
  // fewer; the seed is searched, the run is the window's own.
  bool seen = false;
  for (std::uint32_t seed = 1; seed <= 50 && !seen; ++seed) {
    WindowFixture<TForm31> f({.Seed = seed});
    LayCircleFiles(f.folder);
    TForm31& w = f.window;
    Press(w.Button(2));
    // The answers come from Problem() here, as this test is about leftover captions and only needs
    // to get past level 0.
    Type(w.Edit(1), w.Problem().ExpectedWhole);
    Type(w.Edit(2), w.Problem().ExpectedPart);
    Press(w.Button(3));
    bool threeLines = false;
    for (int n = 2; n <= 8; ++n) {
      Press(w.Button(2));
      const std::string picture = w.Image(1).PictureFile();
      const bool quad = picture == "zcircle\\il1.bmp";
      EXPECT_EQ(w.Label(11).Caption(), quad ? "1" : "");
      EXPECT_EQ(w.Label(12).Caption(), quad ? "2" : "");
      // The touching circles, il2 and il3, fill three lines, the quadrilateral two and the segment
      // one, so Label3 and Label4 must be cleared whenever a shorter problem follows a longer one.
      const bool three = picture == "zcircle\\il2.bmp" || picture == "zcircle\\il3.bmp";
      EXPECT_EQ(w.Label(4).Caption() != "", three) << picture;
      EXPECT_EQ(w.Label(3).Caption() != "", !EndsWith(picture, "il4.bmp")) << picture;
      EXPECT_EQ(w.Label(7).Caption(), "");
      EXPECT_FALSE(w.Edit(2).Visible());
      if (threeLines && !three) seen = true;
      threeLines = three;
      // No expected text is "x", so each check fails and the window stays at level 1 for the
      // remaining seven problems.
      Type(w.Edit(1), "x");
      Press(w.Button(3));
      EXPECT_EQ(w.Label(10).Caption(), w.Problem().ExpectedText + " cм");
    }
    EXPECT_TRUE(f.boxes.Messages().empty());
  }
  // Without this the test could pass on seeds that never put a shorter problem after one of three
  // lines.
  EXPECT_TRUE(seen);
}

TEST(TForm31, AMissingProblemPictureLeavesTheNewProblemToBeJudged) {
  Circle c;
  for (int n = 1; n <= 6; ++n) c.Right();
  // The picture is read while level 6 is being posed, so it is removed after the sixth right
  // answer and before the next posing. The failure costs one message, and the lines, the caption
  // and the cleared edit must be in place all the same.
  c.folder.Remove("zcircle/il5.bmp");
  c.Pose();
  ASSERT_EQ(c.boxes.Messages().size(), 1u);
  EXPECT_NE(c.boxes.Messages()[0].find("il5.bmp"), std::string::npos);
  EXPECT_TRUE(StartsWith(c.w.Label(2).Caption(), "Обчисліть довжину червоної лінії"));
  EXPECT_EQ(c.w.Label(1).Caption(), "Задача 7");
  EXPECT_TRUE(c.w.Edit(1).Enabled());
  EXPECT_EQ(c.w.Edit(1).Text(), "");
  c.Answer(c.OnScreen());
  EXPECT_EQ(c.w.Label(8).Caption(), "Правильно");
  EXPECT_EQ(c.w.Ladder().Level(), 7);
}

TEST(TForm31, TheLastCheckEndsTheRunWhateverFailsOnTheWay) {
  struct Case {
    const char* missing;
    bool line, time;
  };
  const Case cases[] = {
      {"zcircle/p1.bmp", true, true},         // the top's progress picture
      {"zcircle/ocenka8ps.bmp", true, true},  // the grade
      {"zcircle/stat.txt", false, false},     // the log: no line, no time
  };
  for (const Case& k : cases) {
    Circle c;
    for (int n = 1; n <= 7; ++n) c.Right();
    // Removed only now because the eighth check is the first to need p1 and the grade and to write
    // the log; the seven earlier answers must run without a message.
    c.folder.Remove(k.missing);
    c.Right();
    ASSERT_EQ(c.boxes.Messages().size(), 1u) << k.missing;
    // The comparison goes through std::string to compare characters and not pointers. For the
    // pictures, substr(8) cuts off "zcircle/", so only the file name is looked for in the message.
    EXPECT_NE(c.boxes.Messages()[0].find(k.missing == std::string("zcircle/stat.txt")
                                             ? "File not found"
                                             : std::string(k.missing).substr(8)),
              std::string::npos)
        << c.boxes.Messages()[0];
    EXPECT_EQ(c.w.Label(1).Caption(), "Поздоровляю!") << k.missing;
    EXPECT_EQ(VisibleButtons(c.w), (std::vector<std::string>{"Button1"})) << k.missing;
    EXPECT_EQ(c.w.Ladder().CheckCount(), 8);
    // Frame 1 means that the reward has started in spite of the failure.
    EXPECT_EQ(c.w.AnimationFrame(), 1) << k.missing;
    // The log is read only where a line is expected; in the last case the file itself is the one
    // removed.
    if (k.line) {
      EXPECT_EQ(c.Log().size(), 1u) << k.missing;
    }
    EXPECT_EQ(c.w.Label(5).Caption() != "", k.time) << k.missing;
  }
}

TEST(TForm31, AFinishedWindowOpenedAgainStaysFinished) {
  Circle c;
  for (int n = 1; n <= 8; ++n) c.Wrong();
  EXPECT_EQ(c.w.Image(3).PictureFile(), "zcircle\\ocenka0ps.bmp");
  EXPECT_FALSE(c.w.Image(2).HasPicture());
  EXPECT_NE(c.Log().at(0).find(" помилок 8 час"), std::string::npos);
  std::vector<std::string> seen;
  // ShowModal does not return until the form is closed, so the driver is set up before the call
  // and does its work from inside it: it notes the visible buttons and then presses Button1 to
  // close the window.
  ModalDriver driver([&](TForm& form) {
    seen = VisibleButtons(form);
    Press(c.w.Button(1));
  });
  c.w.ShowModal();
  EXPECT_EQ(seen, (std::vector<std::string>{"Button1"}));
  EXPECT_EQ(c.w.Label(1).Caption(), "Поздоровляю!");
  EXPECT_FALSE(c.w.Showing());
}

TEST(TForm31, TheLayoutDumpListsButtonsEditsImagesAndLabels) {
  Circle c;
  c.w.Button4Click();
  const auto lines = ReadLines(c.folder.File("zzkf.txt"));
  // Each control gives two lines, Left and then Top, for 3 buttons, 2 edits, 3 images and 13
  // labels: 42 in all. So the edits begin at 6, the images at 10 and the labels at 16, and label N
  // stands at 16 + 2 * (N - 1), which is 36 for label11.
  ASSERT_EQ(lines.size(), 2u * (3 + 2 + 3 + 13));
  EXPECT_EQ(lines[0].rfind("button1.Left:=", 0), 0u);
  EXPECT_EQ(lines[6].rfind("edit1.Left:=", 0), 0u);
  EXPECT_EQ(lines[10].rfind("image1.Left:=", 0), 0u);
  EXPECT_EQ(lines[16], "label1.Left:=24;");
  EXPECT_EQ(lines[18], "label2.Left:=24;");
  EXPECT_EQ(lines[19], "label2.Top:=120;");
  EXPECT_EQ(lines[36], "label11.Left:=395;");
  EXPECT_EQ(lines[37], "label11.Top:=141;");
}

}  // namespace
