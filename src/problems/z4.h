// Word-problem set 4: products and differences of mixed numbers (a car's distance, the price
// of bananas, two ships drifting apart, the areas of two rectangles).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/draws.h"
#include "common/problem_set.h"
#include "platform/forms.h"

// One problem of set 4 as the window shows it and judges it.
struct Set4Problem {
  struct Shown {
    int N = 0, D = 1;  // a fraction of a problem line, as drawn (not reduced)
  };
  int Kind = 0;
  std::string Lines[3];                // Label2, Label3, Label4
  std::map<char, Shown> Slots;         // by slot letter 'A' .. 'F'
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

class TForm27 : public TForm, private ProblemKinds {
 public:
  TForm27();
  void FormCreate() override;

  void Button1Click();  // "Повернення"
  void Button2Click();  // "Початок" / "Продовження"
  void Button3Click();  // "Перевірка"
  void Button4Click();  // layout dump
  void Timer1Timer();   // reward animation

  const ProblemSet& Set() const { return set_; }
  const Set4Problem& Problem() const { return problem_; }

 private:
  void Generate(int kind) override;
  void Pose(int kind) override;
  std::vector<AnswerField> Answers(int kind) override;

  ProblemSet set_;
  Set4Problem problem_;
};
