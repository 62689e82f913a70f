// Word-problem set 6: parts of a whole and percentages (boxes of sweets, a bank's profit,
// vegetables, an orchard, a cord cut three times).
#pragma once

#include <string>
#include <vector>

#include "common/draws.h"
#include "common/fraction_slots.h"
#include "common/problem_set.h"
#include "platform/forms.h"

// One problem of set 6 as the window shows it and judges it.
struct Set6Problem {
  int Kind = 0;
  std::string Lines[3];    // Label2, Label3, Label4
  WrittenFractions Slots;  // 'A' .. 'D'
  std::string Answer;      // typed in Edit1
  std::vector<int> Trace;  // the bank problem's three trace lines; empty otherwise
};

// The five generators, one per kind, drawing from the program's one random source; those
// that draw primes clear the used flags first.
Set6Problem MakeCandyBoxesProblem(const PrimeTable& P, PrimeUsed& used);
Set6Problem MakeBankProfitProblem(const PrimeTable& P, PrimeUsed& used);
Set6Problem MakeVegetablesProblem(const PrimeTable& P, PrimeUsed& used);
Set6Problem MakeOrchardProblem(const PrimeTable& P, PrimeUsed& used);
Set6Problem MakeCordProblem(const PrimeTable& P, PrimeUsed& used);

// "otlz6.txt" in the working folder, rewritten with the lines of a bank problem.
inline const std::string kBankProblemTraceFile = "otlz6.txt";
void WriteBankProblemTrace(const std::vector<int>& lines);

class TForm29 : public ProblemSetWindowOf<Set6Problem> {
 public:
  TForm29();

 private:
  void Pose(int kind) override;
  std::vector<AnswerField> Answers(int kind) override;
};
