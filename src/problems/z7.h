// Word-problem set 7: oil in two tanks, a car's speed in metres per minute, a tram route,
// two painters and two workers.
#pragma once

#include <string>
#include <vector>

#include "common/draws.h"
#include "common/fraction_slots.h"
#include "common/problem_set.h"
#include "platform/forms.h"

// One problem of set 7 as the window shows it and judges it.
struct Set7Problem {
  int Kind = 0;
  std::string Lines[3];  // Label2, Label3, Label4
  // The tanks' ratio 'A' (kind 1); the route 'B', the stop 'C' and the speed 'D' (kind 3).
  WrittenFractions Slots;
  // Expected texts: Edit1 always; Edit2 (kind 1); Edit3 and Edit4 (kind 2).
  std::string Edit1, Edit2, Edit3, Edit4;
};

// The five generators, one per kind, drawing from the program's one random source; those
// that draw primes clear the used flags first.
Set7Problem MakeOilTanksProblem(const PrimeTable& P, PrimeUsed& used);
Set7Problem MakeCarSpeedProblem(const PrimeTable& P, PrimeUsed& used);
Set7Problem MakeTramRouteProblem(const PrimeTable& P, PrimeUsed& used);
Set7Problem MakePaintersProblem(const PrimeTable& P, PrimeUsed& used);
Set7Problem MakeWorkersProblem(const PrimeTable& P, PrimeUsed& used);

class TForm30 : public ProblemSetWindowOf<Set7Problem> {
 public:
  TForm30();

 private:
  void Pose(int kind) override;
  std::vector<AnswerField> Answers(int kind) override;
};
