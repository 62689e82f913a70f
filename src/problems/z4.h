// Word-problem set 4: products and differences of mixed numbers (a car's distance, the price
// of bananas, two ships drifting apart, the areas of two rectangles).
#pragma once

#include <string>
#include <vector>

#include "common/draws.h"
#include "common/fraction_slots.h"
#include "common/problem_set.h"
#include "platform/forms.h"

// One problem of set 4 as the window shows it and judges it.
struct Set4Problem {
  int Kind = 0;
  std::string Lines[3];                // Label2, Label3, Label4
  WrittenFractions Slots;              // 'A' .. 'F'
  std::string Whole;                   // kind 1: the distance; kinds 2 to 5: the whole part
  std::string Numerator, Denominator;  // kinds 2 to 5
};

// The five generators, one per kind, drawing from the program's one random source; those
// that draw primes clear the used flags first.
Set4Problem MakeCarDistanceProblem(const PrimeTable& P, PrimeUsed& used);
Set4Problem MakeBananasProblem(const PrimeTable& P, PrimeUsed& used);
Set4Problem MakeShipsProblem(const PrimeTable& P, PrimeUsed& used);
Set4Problem MakeRectangleDifferenceProblem(const PrimeTable& P, PrimeUsed& used);
Set4Problem MakeRectangleRatioProblem(const PrimeTable& P, PrimeUsed& used);

class TForm27 : public ProblemSetWindowOf<Set4Problem> {
 public:
  TForm27();

 private:
  void Pose(int kind) override;
  std::vector<AnswerField> Answers(int kind) override;
};
