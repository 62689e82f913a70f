// Word-problem set 2: its five problems in random order, on comparing and subtracting
// common fractions (cheese heads, a car and a truck, two jugs of sour cream, Cinderella's
// work, a boat against the current).
#pragma once

#include <vector>

#include "common/draws.h"
#include "common/fraction_slots.h"
#include "common/problem_set.h"
#include "platform/forms.h"

// What a generator leaves: the drawn fractions N1/D1 and N2/D2 (the texts show them as
// drawn), the boat's whole speeds W1 and W2, the expected list item X (0 or 1) and the
// expected mixed number W Num/Den.
struct Set2Problem {
  int N1 = 0, D1 = 0, N2 = 0, D2 = 0;
  int W1 = 0, W2 = 0;
  int X = 0;
  int W = 0, Num = 0, Den = 0;
};

// One generator per kind; kinds 1, 3, 4 and 5 clear the used flags first.
Set2Problem MakeCheeseProblem(const PrimeTable& P, PrimeUsed& used);      // kind 1
Set2Problem MakeCarOrTruckProblem();                                      // kind 2
Set2Problem MakeSourCreamProblem(const PrimeTable& P, PrimeUsed& used);   // kind 3
Set2Problem MakeCinderellaProblem(const PrimeTable& P, PrimeUsed& used);  // kind 4
Set2Problem MakeBoatProblem(const PrimeTable& P, PrimeUsed& used);        // kind 5

class TForm25 : public ProblemSetWindowOf<Set2Problem> {
 public:
  TForm25();

 private:
  void Pose(int kind) override;
  std::vector<AnswerField> Answers(int kind) override;
  void ShowEdits();
  void LoadLineBars(std::initializer_list<int> images);  // all with the line bar
};
