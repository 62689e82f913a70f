// The page that word-problem sets 4 to 7 share around their own fraction slots: the three
// problem lines at the top, the slots over their blank runs and, below them, the answer
// area the set's ProblemSetSpec describes (problem_set.h): the verdict, the caption
// "Відповідь: " on the answer row with the boxes the pupil types into, under each box (and
// over a numerator) its correction label, and the time at the bottom. A kind's answer is one
// of a few sets of these boxes; the layout rows, the readying and the fields the check reads
// all follow from the one description of the area. Set 1 shares the problem lines only.
#pragma once

#include <string>
#include <vector>

#include "common/fraction_slots.h"
#include "common/problem_set.h"
#include "platform/forms.h"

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

// A set's own rows for ProblemSetLayout: the problem lines, the rows of its fraction
// `slots`, then the answer area: the verdict; the labels over the boxes; the caption; the
// whole box, the unit, the fraction and the second box; the labels under them; the time.
std::vector<ControlSpec> ProblemPageRows(const AnswerArea& area,
                                         const std::vector<FractionSlot>& slots);

// The slots' bars, which every problem's reset hides.
ControlList SlotBars(const std::vector<FractionSlot>& slots);

// The edits of `parts` shown, enabled and emptied for a new problem.
void ReadyAnswerArea(TForm& form, const AnswerArea& area, AnswerParts parts);

// Adds the answer's bar to `bars`, last, when `parts` has the fraction.
void AddAnswerBar(std::vector<BarImage>& bars, const AnswerArea& area, AnswerParts parts);

// The fields the check reads for `parts`, in order: the whole box, the second box, the
// numerator, the denominator.
std::vector<AnswerField> AnswerAreaFields(TForm& form, const AnswerArea& area, AnswerParts parts,
                                          const ExpectedAnswer& expected);
