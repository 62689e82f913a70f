/*
 * Checks that one AnswerArea drives both the page layout and the answer handling. The
 * parameterized test flattens the rows from ProblemPageRows into text lines and compares them, in
 * order, with a written table. The second test builds a real form from the fullest area and runs
 * each AnswerParts value through readying, field collection and bar loading. Both rely on
 * kFullArea, so changing a number there means changing the expected lines and the cases as well.
 */
#include "common/problem_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// What a row gives its control, in one line.
std::string Line(const ControlSpec& c) {
  // The kind, number, position, size, font and caption all go into the text, so a mismatch in one
  // of them fails the comparison and shows in the message.
  return KindStem(c.Kind) + std::to_string(c.Number) + " " + std::to_string(c.Left) + "," +
         std::to_string(c.Top) + " " + std::to_string(c.Width) + "x" + std::to_string(c.Height) +
         " " + c.Font.Name + " " + std::to_string(c.Font.Height) + " [" + c.Caption + "]";
}

// Keeps the order of the rows, which makes the comparison cover the sequence of the table as well
// as its contents.
std::vector<std::string> Lines(const std::vector<ControlSpec>& rows) {
  std::vector<std::string> lines;
  for (const ControlSpec& row : rows) lines.push_back(Line(row));
  return lines;
}

// Every box there is: a captioned whole number away from the usual left edge, a unit, a
// fraction beside it, a second captioned whole number.
const AnswerArea kFullArea = {.VerdictLabel = {20, 150, 250},
                              .AnswerLabel = {21, 32, 328},
                              .Whole = {.Edit = {5, 150, 324, 70},
                                        .CorrectionLabel = {22, 150, 362},
                                        .Caption = {23, 150, 306}},
                              .UnitLabel = {24, 228, 328},
                              .Fraction = {.NumeratorCorrectionLabel = {25, 240, 284},
                                           .Numerator = {6, 240, 298, 60},
                                           .Bar = {4, 240, 335, 60},
                                           .Denominator = {7, 240, 354, 60},
                                           .DenominatorCorrectionLabel = {26, 240, 392},
                                           .BarPicture = kLineBar},
                              .Second = {.Edit = {8, 330, 324, 90},
                                         .CorrectionLabel = {27, 330, 362},
                                         .Caption = {28, 330, 306}},
                              .TimeLabel = {29, 32, 484}};

struct PageCase {
  const char* Name;
  AnswerArea Area;
  // The shared rows are left out here because the test body puts them in front.
  std::vector<std::string> Expected;  // after the problem lines and the slot row
};

// GoogleTest finds this overload by argument-dependent lookup and prints the page's name for a
// failing parameter instead of its raw bytes.
void PrintTo(const PageCase& page, std::ostream* out) { *out << page.Name; }

// The first page yields 15 rows, one for each control of the area. The second sets no caption,
// unit, fraction or second box, so their numbers stay 0 and 5 rows remain. Edit widths come from
// the area, while the height of 35 is kEditHeight.
const std::vector<PageCase> kPages = {
    {"EveryBox",
     kFullArea,
     {"label20 150,250 0x0 Times New Roman 24 [Label20]",
      "label25 240,284 0x0 Liberation Sans 11 [Label25]",
      "label23 150,306 0x0 Liberation Sans 11 [Label23]",
      "label28 330,306 0x0 Liberation Sans 11 [Label28]",
      "label21 32,328 0x0 Times New Roman 24 [Label21]",
      "edit5 150,324 70x35 Times New Roman 24 []",
      "label24 228,328 0x0 Times New Roman 24 [Label24]",
      "edit6 240,298 60x35 Times New Roman 24 []", "image4 240,335 60x17 Times New Roman 24 []",
      "edit7 240,354 60x35 Times New Roman 24 []", "edit8 330,324 90x35 Times New Roman 24 []",
      "label22 150,362 0x0 Liberation Sans 11 [Label22]",
      "label27 330,362 0x0 Liberation Sans 11 [Label27]",
      "label26 240,392 0x0 Liberation Sans 11 [Label26]",
      "label29 32,484 0x0 Times New Roman 24 [Label29]"}},
    {"OneWholeNumber",
     {.VerdictLabel = {11, 170, 276},
      .AnswerLabel = {5, 32, 328},
      .Whole = {.Edit = {1, 170, 324, 110}, .CorrectionLabel = {12, 170, 362}},
      .TimeLabel = {17, 32, 484}},
     {"label11 170,276 0x0 Times New Roman 24 [Label11]",
      "label5 32,328 0x0 Times New Roman 24 [Label5]", "edit1 170,324 110x35 Times New Roman 24 []",
      "label12 170,362 0x0 Liberation Sans 11 [Label12]",
      "label17 32,484 0x0 Times New Roman 24 [Label17]"}},
};

// The fixture carries no state; it exists to tie TEST_P to the PageCase parameter.
class ProblemPages : public ::testing::TestWithParam<PageCase> {};

}  // namespace

// The problem lines come first, then the set's slots, then the answer area in the order
// every set's table had it.
TEST_P(ProblemPages, LayTheLinesTheSlotsAndTheAnswerAreaInTableOrder) {
  // The slot passed in below gives its bar a number and a position but no size, so the 41x17
  // expected for image9 is not taken from the test's input.
  const PageCase& page = GetParam();
  std::vector<std::string> expected = {"label2 32,104 0x0 Times New Roman 24 [Label2]",
                                       "label3 32,152 0x0 Times New Roman 24 [Label3]",
                                       "label4 32,208 0x0 Times New Roman 24 [Label4]",
                                       "label30 400,80 0x0 Times New Roman 24 [Label30]",
                                       "image9 398,104 41x17 Times New Roman 24 []",
                                       "label31 401,117 0x0 Times New Roman 24 [Label31]"};
  expected.insert(expected.end(), page.Expected.begin(), page.Expected.end());
  EXPECT_EQ(
      Lines(ProblemPageRows(page.Area, {{'A', {30, 400, 80}, {9, 398, 104}, {31, 401, 117}}})),
      expected);
}

// The generator names each instance after its page; GoogleTest accepts only letters, digits and
// underscores there, so a new PageCase name must have no blanks and must be unique.
INSTANTIATE_TEST_SUITE_P(Areas, ProblemPages, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageCase>& info) {
                           return std::string(info.param.Name);
                         });

// Each kind's boxes are readied, read by the check in order and given their bar; the
// other boxes are left as they were.
TEST(ProblemPageAnswers, EachSetOfBoxesIsReadiedReadAndBarredAlone) {
  using Field = std::tuple<int, std::string, int, std::string>;  // edit, expected, label, shown
  // One row per AnswerParts value: the edits that must be readied, the fields in reading order,
  // and whether the answer's bar is added.
  struct Case {
    AnswerParts Parts;
    std::vector<int> Readied;
    std::vector<Field> Fields;
    bool Barred;
  };
  const std::vector<Case> cases = {
      {AnswerParts::Whole, {5}, {{5, "w", 22, "w"}}, false},
      {AnswerParts::TwoWholes, {5, 8}, {{5, "w", 22, "w"}, {8, "s", 27, "s"}}, false},
      {AnswerParts::Fraction, {6, 7}, {{6, "n", 25, "n"}, {7, "d", 26, "d"}}, true},
      {AnswerParts::Mixed,
       {5, 6, 7},
       {{5, "w", 22, "w"}, {6, "n", 25, "n"}, {7, "d", 26, "d"}},
       true},
  };
  // Each box gets a different letter, so a field paired with the wrong expected text cannot pass
  // unnoticed.
  const ExpectedAnswer expected{.Whole = "w", .Numerator = "n", .Denominator = "d", .Second = "s"};
  for (const Case& c : cases) {
    // The trace prints the enumerator's number, 0 for Whole up to 3 for Mixed.
    SCOPED_TRACE(static_cast<int>(c.Parts));
    // A new window for each case keeps one set of boxes from leaving readied edits to the next.
    TForm window(FormSpec{.Number = 93, .Controls = ProblemPageRows(kFullArea, {})});
    // Edits 5 to 8 are all the boxes of kFullArea. Each starts hidden, disabled and filled, the
    // reverse of readied, so both a missed box and one touched by mistake show up.
    for (int e = 5; e <= 8; ++e) {
      window.Edit(e).Hide();
      window.Edit(e).SetEnabled(false);
      window.Edit(e).SetText("old");
    }
    ReadyAnswerArea(window, kFullArea, c.Parts);
    for (int e = 5; e <= 8; ++e) {
      // For Fraction this is true for 6 and 7, so edits 5 and 8 must still be hidden, disabled and
      // hold "old".
      const bool readied = std::find(c.Readied.begin(), c.Readied.end(), e) != c.Readied.end();
      const TEdit& edit = window.Edit(e);
      EXPECT_EQ(edit.Visible(), readied) << e;
      EXPECT_EQ(edit.Enabled(), readied) << e;
      EXPECT_EQ(edit.Text(), readied ? "" : "old") << e;
    }

    std::vector<Field> fields;
    for (const AnswerField& f : AnswerAreaFields(window, kFullArea, c.Parts, expected)) {
      // A fatal assertion is needed because the next line dereferences the pointer; it ends the
      // test at once.
      ASSERT_NE(f.Edit, nullptr);
      // Controls are compared by number rather than by address, which keeps a failure readable.
      fields.emplace_back(f.Edit->Number(), f.Expected, f.CorrectionLabel->Number(), f.Shown);
    }
    EXPECT_EQ(fields, c.Fields);

    // The answer's bar goes after the slots' bars, with the set's own picture.
    std::vector<BarImage> bars = {{9, kAnswerBar}};
    AddAnswerBar(bars, kFullArea, c.Parts);
    // Pairs of number and picture can be compared and printed by GoogleTest without operators for
    // BarImage.
    std::vector<std::pair<int, std::string>> loaded;
    for (const BarImage& bar : bars) loaded.emplace_back(bar.Image, bar.Picture);
    std::vector<std::pair<int, std::string>> expectedBars = {{9, kAnswerBar}};
    // The slot's bar 9 must stay first, and bar 4 follows it just for the two cases with a
    // fraction.
    if (c.Barred) expectedBars.emplace_back(4, kLineBar);
    EXPECT_EQ(loaded, expectedBars);
  }
}
