// Word-problem set 5: fractions and percentages of a quantity (angles, mushrooms,
// cucumbers, an alloy, a decimal percentage, the oaks of a park).
#pragma once

#include <map>
#include <string>

#include "common/draws.h"
#include "common/placeholder_window.h"

// One problem of set 5 as the window shows it and judges it.
struct Z5Problem {
  struct Shown {
    int N = 0, D = 1;  // a fraction of a problem line, as drawn (not reduced)
  };
  int Kind = 0;
  std::string Lines[2];                // Label2, Label3
  std::map<char, Shown> Slots;         // 'A', 'B'
  std::string Answer;                  // kinds 1 to 6, typed in Edit1
  std::string Numerator, Denominator;  // kind 7
};

// The seven generators, one per kind; each draws from the program's one random source.
Z5Problem MakeRightAngleProblem(const PrimeTable& P, PrimeUsed& used);
Z5Problem MakeStraightAngleProblem(const PrimeTable& P, PrimeUsed& used);
Z5Problem MakeMushroomsProblem(const PrimeTable& P, PrimeUsed& used);
Z5Problem MakeCucumbersProblem(const PrimeTable& P, PrimeUsed& used);
Z5Problem MakeAlloyProblem(const PrimeTable& P, PrimeUsed& used);
Z5Problem MakeDecimalPercentProblem(const PrimeTable& P, PrimeUsed& used);
Z5Problem MakeChestnutsProblem(const PrimeTable& P, PrimeUsed& used);

class TForm28 : public PlaceholderWindow {
 public:
  TForm28();
};
