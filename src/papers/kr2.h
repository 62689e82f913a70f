// Test No. 2, on common fractions: one tall page of seven tasks drawn at program start and
// judged at one press of "Перевірка".
#pragma once

#include <array>
#include <string>

#include "common/draws.h"
#include "common/fraction_slots.h"
#include "common/paper_frame.h"
#include "platform/forms.h"

// Everything the page was drawn from and what the check compares with; its fractions
// stand as the page writes them or the check expects them typed, in lowest terms or not.
struct Kr2Numbers {
  struct Mixed {
    int W = 0;
    WrittenFraction F;
  };
  // Two mixed numbers and the result of the task built on them.
  struct MixedPair {
    int W1 = 0, W2 = 0;
    WrittenFraction First, Second;
    Mixed Result;
  };
  // Two fractions and the result of the task built on them.
  struct FractionPair {
    WrittenFraction First, Second, Result;
  };

  PrimeTable Primes{10};

  // 1. Three fractions c·P[i] over c·P[j] to reduce to P[i] over P[j].
  std::array<WrittenFraction, 3> ReduceShown, Reduced;
  // 2. Three pairs to compare, and the sign that belongs between them.
  std::array<WrittenFraction, 3> CompareLeft, CompareRight;
  std::array<std::string, 3> CompareSign;
  // 3.1 a sum, 3.2 and 3.3 differences, all below 1.
  FractionPair Sum, DifferenceA, DifferenceB;
  // 3.4 W1 a/b - W2 c/d, 3.5 W1 a/b + W2 c/d.
  MixedPair MixedDifference, MixedSum;
  // 3.6 W1 - W2 a/b; the fraction is shown as drawn, unreduced.
  int WholeW1 = 0, WholeW2 = 0;
  WrittenFraction WholePart;
  Mixed WholeResult;
  // 4. First day W1 a/b, the second W2 c/d less; the result is the two days together.
  MixedPair Apples;
  // 5.1 W1 a/b - X = W2 c/d.
  MixedPair Equation;
  // 5.2 (p/q + X) - r/s = t/u; X has a whole part 0 or 1.
  WrittenFraction BracketP, BracketR, BracketT;
  Mixed BracketX;
  // 6. 1 - a/b - c/d of a route.
  FractionPair Tourist;
  // 7. X/n < m/D with D = n·p: the natural X are 1 .. Solutions.
  int InequalityN = 0, InequalityPrime = 0, InequalityD = 0, InequalityM = 0, Solutions = 0;
};

// The generators, called once each in this order; each draws from the program's generator.
void MakeReduceTask(Kr2Numbers& s);
void MakeCompareLeft1(Kr2Numbers& s);
void MakeCompareRight1(Kr2Numbers& s);
void MakeCompareLeft2(Kr2Numbers& s);
void MakeCompareRight2(Kr2Numbers& s);
void MakeCompareLeft3(Kr2Numbers& s);
void MakeCompareRight3(Kr2Numbers& s);
void MakeSumTask(Kr2Numbers& s);
void MakeDifferenceTaskA(Kr2Numbers& s);
void MakeDifferenceTaskB(Kr2Numbers& s);
void MakeMixedDifferenceTask(Kr2Numbers& s);
void MakeMixedSumTask(Kr2Numbers& s);
void MakeWholeMinusMixedTask(Kr2Numbers& s);
void MakeApplesProblem(Kr2Numbers& s);
void MakeSubtractionEquation(Kr2Numbers& s);
void MakeBracketEquation(Kr2Numbers& s);
void MakeTouristProblem(Kr2Numbers& s);
void MakeInequalityTask(Kr2Numbers& s);

// The index of a sign among the lists' items ">", "<", "=".
int SignIndex(const std::string& sign);

class TForm4 : public TForm {
 public:
  TForm4();
  void FormCreate() override;
  void Button1Click();
  void Button2Click();
  void Button3Click();

  Kr2Numbers Numbers;
  TickFlags Ticks{20, TickForm::MinusPlus};
  TestFrame Frame;

 private:
  void WritePage();
  void LoadBars();
};
