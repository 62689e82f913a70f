// The page that word-problem sets 4 to 7 share around their own fraction slots: the three
// problem lines at the top and, below them, the answer area: the verdict, the caption
// "Відповідь: " on the answer row with the boxes the pupil types into, under each box (and
// over a numerator) the label that shows its right value after a wrong answer, and the
// time at the bottom. A box is a whole number or a fraction, a numerator edit over a bar
// over a denominator edit; a kind's answer is one of a few sets of these boxes, and the
// layout rows, the readying and the fields the check reads all follow from the one
// description of the area. Set 1 shares the problem lines only.
#pragma once

#include <string>
#include <vector>

#include "common/fraction_slots.h"
#include "common/problem_set.h"
#include "platform/forms.h"

// A whole number on the answer row: its edit (35 high), the label under it that shows the
// right value, and a caption over it (0: none).
struct AnswerBox {
  int Edit = 0;
  int Left = 170, Width = 0;
  int Mark = 0;
  int Caption = 0;
};

// A fraction on the answer row, 60 px wide: the numerator edit over the bar over the
// denominator edit, with the label over the numerator and the one under the denominator
// that show the right values.
struct AnswerFraction {
  int Numerator = 0, Bar = 0, Denominator = 0;
  int Left = 0;
  int NumeratorMark = 0, DenominatorMark = 0;
  std::string BarPicture = kAnswerBar;
};

// Where one set keeps its answer.
struct AnswerArea {
  int VerdictLabel = 0, VerdictTop = 0;  // at the whole box's left edge
  int AnswerLabel = 0;                   // "Відповідь: ", at the left of the answer row
  AnswerBox Whole;                       // the whole number, or a mixed number's whole part
  int UnitLabel = 0, UnitLeft = 0;       // a unit just after it, captioned per kind (0: none)
  AnswerFraction Fraction;               // Numerator 0: the set asks for no fraction
  AnswerBox Second;                      // a second whole number further right (Edit 0: none)
  int TimeLabel = 0;                     // at the bottom left
};

// The boxes one kind's answer is made of.
enum class AnswerParts {
  Whole,      // the whole box
  TwoWholes,  // the whole box and the second one
  Fraction,   // the fraction alone
  Mixed,      // the whole part and the fraction
};

// What a right answer has in each box.
struct ExpectedAnswer {
  std::string Whole, Numerator, Denominator, Second;
};

// The problem lines Label2, Label3 and Label4.
std::vector<ControlSpec> ProblemLineRows();

// A set's own rows for ProblemSetLayout: the problem lines, `slots` (its fraction slots),
// then the answer area: the verdict; the labels over the boxes; the caption; the whole box,
// the unit, the fraction and the second box; the labels under them; the time.
std::vector<ControlSpec> ProblemPageRows(const AnswerArea& area,
                                         const std::vector<ControlSpec>& slots);

// The edits of `parts` shown, enabled and emptied for a new problem.
void ReadyAnswerArea(TForm& form, const AnswerArea& area, AnswerParts parts);

// Adds the answer's bar to `bars`, last, when `parts` has the fraction.
void AddAnswerBar(std::vector<FractionBar>& bars, const AnswerArea& area, AnswerParts parts);

// The fields the check reads for `parts`, in order: the whole box, the second box, the
// numerator, the denominator.
std::vector<AnswerField> AnswerAreaFields(TForm& form, const AnswerArea& area, AnswerParts parts,
                                          const ExpectedAnswer& expected);
