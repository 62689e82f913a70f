// Word-problem set 1: five of six problems on the greatest common divisor and the least
// common multiple (dictionaries, New-Year gifts, rose bouquets, step lengths, pool visits
// with the weekday of the next meeting, candies packed two ways).
#pragma once

#include <string>
#include <vector>

#include "common/draws.h"
#include "common/problem_set.h"
#include "platform/forms.h"

// What a generator leaves for the posing and the check: the number texts (some with their
// count word) and the expected answers; kind 5 also the weekdays (1 Monday .. 7 Sunday).
struct Set1Problem {
  std::string T1, T2, T3, T4;
  int X1 = 0, X2 = 0, X3 = 0, X4 = 0;
  int LastMeeting = 0;  // kind 5: the weekday the boys met
  int E = 0;            // kind 5: the weekday of the next meeting
};

// The weekday names as the texts and the list use them, index 1 (Monday) to 7.
const std::vector<std::string>& WeekdayNames();

// One generator per kind; each clears the used flags first.
Set1Problem MakeDictionariesProblem(const PrimeTable& P, PrimeUsed& used);  // kind 1
Set1Problem MakeGiftsProblem(const PrimeTable& P, PrimeUsed& used);         // kind 2
Set1Problem MakeBouquetsProblem(const PrimeTable& P, PrimeUsed& used);      // kind 3
Set1Problem MakeStepsProblem(const PrimeTable& P, PrimeUsed& used);         // kind 4
Set1Problem MakePoolVisitsProblem(const PrimeTable& P, PrimeUsed& used);    // kind 5
Set1Problem MakeCandiesProblem(const PrimeTable& P, PrimeUsed& used);       // kind 6

class TForm24 : public ProblemSetWindowOf<Set1Problem> {
 public:
  TForm24();

 private:
  void Pose(int kind) override;
  std::vector<AnswerField> Answers(int kind) override;
};
