// Word-problem set 5: fractions and percentages of a quantity (angles, mushrooms,
// cucumbers, an alloy, a decimal percentage, the oaks of a park).
#pragma once

#include <string>
#include <vector>

#include "common/draws.h"
#include "common/fraction_slots.h"
#include "common/problem_set.h"
#include "platform/forms.h"

// One problem of set 5 as the window shows it and judges it.
struct Set5Problem {
  int Kind = 0;
  std::string Lines[2];                // Label2, Label3
  WrittenFractions Slots;              // 'A', 'B'
  std::string Answer;                  // kinds 1 to 6, typed in Edit1
  std::string Numerator, Denominator;  // kind 7
};

// The seven generators, one per kind, drawing from the program's one random source; those
// that draw primes clear the used flags first.
Set5Problem MakeRightAngleProblem(const PrimeTable& P, PrimeUsed& used);
Set5Problem MakeStraightAngleProblem(const PrimeTable& P, PrimeUsed& used);
Set5Problem MakeMushroomsProblem(const PrimeTable& P, PrimeUsed& used);
Set5Problem MakeCucumbersProblem(const PrimeTable& P, PrimeUsed& used);
Set5Problem MakeAlloyProblem(const PrimeTable& P, PrimeUsed& used);
Set5Problem MakeDecimalPercentProblem(const PrimeTable& P, PrimeUsed& used);
Set5Problem MakeChestnutsProblem(const PrimeTable& P, PrimeUsed& used);

class TForm28 : public ProblemSetWindowOf<Set5Problem> {
 public:
  TForm28();

 private:
  void Pose(int kind) override;
  std::vector<AnswerField> Answers(int kind) override;
};
