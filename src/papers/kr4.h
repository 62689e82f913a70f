// Test No. 4, on dividing fractions, equations, periodic decimals and percentages: one page
// of seven tasks drawn at program start and judged at one press of "Перевірка".
#pragma once

#include <string>

#include "common/draws.h"
#include "common/paper_frame.h"
#include "platform/forms.h"

// The largest of the first ten primes of the table (29 down to 2) that divides x, or 0.
// Every one of them divides 0, so 0 gives 29.
int LargestPrimeDivisor(long long x, const PrimeTable& primes);

// Everything the page was drawn from and what the check compares with.
struct Kr4Numbers {
  // A number as the page shows it: a whole part (when it has one) and a fraction.
  struct Shown {
    int W = 0, N = 0, D = 1;
  };

  PrimeTable Primes{13};
  PrimeUsed Used{10};

  // 1.1 a/b : c/d.
  Shown DivisionA, DivisionB, DivisionResult;
  // 1.2 W1 A/B : W2 C/D, both split strictly; the quotient is below 1.
  Shown MixedA, MixedB;
  MixedTexts MixedResult;
  // 1.3 A/B : w.
  Shown ByWholeFraction, ByWholeResult;
  int ByWhole = 0;
  // 2. a/b of the way is D km; the whole way.
  int TrainA = 0, TrainB = 1, TrainDistance = 0, TrainWhole = 0;
  // 3.1 (a/b)·X = c, c and X in tenths.
  int EquationA = 0, EquationB = 1, EquationRightTenths = 0, EquationXTenths = 0;
  // 3.2 W a/b · X = 1.
  Shown Reciprocal, ReciprocalResult;
  // 4. r over 10^L - 1 in lowest terms, and its period written out to L digits.
  int PeriodLength = 1, PeriodNumerator = 1;
  Shown PeriodFraction;
  std::string Period;
  // 5. two cars: V1 is a/b of V2; the distance left after t tenths of an hour.
  int CarsA = 0, CarsB = 1, CarsSpeed = 0, CarsTenths = 0, CarsStart = 0, CarsLeft = 0;
  // 6. (w1 e1/X1 - w2 e2/X2) : C + w4 k4/d4 : n.
  Shown ChainFirst, ChainSecond, ChainDivisor, ChainFourth;
  int ChainN = 1;
  MixedTexts ChainResult;
  // 7. chestnuts a/b of the trees, maples p% of the rest, the birches what is left.
  int TreesA = 0, TreesB = 1, TreesPercent = 0, TreesBirches = 0, TreesTotal = 0;
};

// The generators, called once each in this order.
void MakeDivisionTask(Kr4Numbers& s);
void MakeMixedDivisionTask(Kr4Numbers& s);
void MakeDivideByWholeTask(Kr4Numbers& s);
void MakeTrainPathProblem(Kr4Numbers& s);
void MakeFractionCoefficientEquation(Kr4Numbers& s);
void MakeReciprocalEquation(Kr4Numbers& s);
void MakePeriodicDecimalTask(Kr4Numbers& s);
void MakeCarsProblem(Kr4Numbers& s);
void MakeChainExpressionTask(Kr4Numbers& s);
void MakeTreesProblem(Kr4Numbers& s);

class TForm6 : public TForm {
 public:
  TForm6();
  void FormCreate() override;
  void Button1Click();
  void Button2Click();
  void Button3Click();

  Kr4Numbers Numbers;
  TestFrame Frame;

 private:
  void WritePage();
  void LoadBars();
};
