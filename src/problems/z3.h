// Word-problem set 3: five of eight problems on adding and subtracting common fractions
// and on joint work (oranges in three boxes, a triangle's perimeter, a shared treasure,
// two ploughmen, three fence painters, a watermelon, a pool filled and drained, two pipes).
#pragma once

#include <vector>

#include "common/draws.h"
#include "common/fraction_slots.h"
#include "common/problem_set.h"
#include "platform/forms.h"

// One answer group's expected mixed number (the whole part is unused where the group
// asks only for a fraction).
struct GroupAnswer {
  int W = 0, N = 0, D = 0;
};

// What a generator leaves: the whole numbers its lines show, in order; the fractions it
// shows over blank runs, by slot 'a' .. 'f'; and the expected answers of groups 1 to 3,
// always in lowest terms.
struct Set3Problem {
  std::vector<int> Numbers;
  WrittenFractions Slots;
  GroupAnswer Group[3];
};

// One generator per kind; each clears the used flags first.
Set3Problem MakeOrangeBoxesProblem(const PrimeTable& P, PrimeUsed& used);        // kind 1
Set3Problem MakeTrianglePerimeterProblem(const PrimeTable& P, PrimeUsed& used);  // kind 2
Set3Problem MakeTreasureProblem(const PrimeTable& P, PrimeUsed& used);           // kind 3
Set3Problem MakePloughingProblem(const PrimeTable& P, PrimeUsed& used);          // kind 4
Set3Problem MakeFencePaintingProblem(const PrimeTable& P, PrimeUsed& used);      // kind 5
Set3Problem MakeWatermelonProblem(const PrimeTable& P, PrimeUsed& used);         // kind 6
Set3Problem MakeFillDrainProblem(const PrimeTable& P, PrimeUsed& used);          // kind 7
Set3Problem MakeTwoPipesProblem(const PrimeTable& P, PrimeUsed& used);           // kind 8

class TForm26 : public ProblemSetWindowOf<Set3Problem> {
 public:
  TForm26();

 private:
  void Pose(int kind) override;
  std::vector<AnswerField> Answers(int kind) override;
};
