// The circle problems: eight problems in one run on the level ladder, from the diameter of a
// radius given in two units up to the area of a figure of a square and half-discs.
#pragma once

#include <array>
#include <string>

#include "common/level_ladder.h"
#include "common/reward_animation.h"
#include "platform/forms.h"

// One posed problem: what the edits must hold and the lines that pose it.
struct CircleProblem {
  std::string ExpectedText;          // Edit1 at levels 1 to 7
  std::string ExpectedWhole;         // Edit1 at level 0, the larger unit
  std::string ExpectedPart;          // Edit2 at level 0, the smaller unit
  std::array<std::string, 3> Lines;  // Label2 .. Label4; "" where the problem has fewer
};

// A value drawn by RangeDraw(R, K) that is not a multiple of 5: it starts at 5, so at least
// one draw is made, and is drawn again while 5 divides it.
int NotMultipleOfFiveDraw(int R, int K);

// Level 0: W and P of a radius "W см P мм" or "W м P cм"; the diameter split the same way.
CircleProblem MakeRadiusCentimetresProblem();
CircleProblem MakeRadiusMetresProblem();
// Level 1, kinds 1 to 4: two circles crossing, touching outside, touching inside, and the
// segment OK of the figure with a small circle inside a large one.
CircleProblem MakeQuadPerimeterProblem();
CircleProblem MakeTouchingCirclesOutsideProblem();
CircleProblem MakeTouchingCirclesInsideProblem();
CircleProblem MakeSegmentProblem();
// Levels 2 to 7.
CircleProblem MakeCircumferenceProblem();
CircleProblem MakeDiskAreaProblem();
CircleProblem MakeDiameterFromCircumferenceProblem();
CircleProblem MakeWheelRadiusProblem();
CircleProblem MakeRedLineProblem();
CircleProblem MakeYellowAreaProblem();

class TForm31 : public TForm {
 public:
  TForm31();
  void FormCreate() override;

  void Button1Click();  // return
  void Button2Click();  // start, continue
  void Button3Click();  // check
  void Button4Click();  // layout dump
  void Timer1Timer();   // the reward after eight right answers

  const LevelLadder& Ladder() const { return ladder_; }
  const CircleProblem& Problem() const { return problem_; }
  int UnitKind() const { return unitKind_; }
  int AnimationFrame() const { return animation_.AnimationFrame(); }

 private:
  LadderControls LadderParts();
  void PoseLevel();
  void ReadyEdit1();
  void ShowProblem();

  LevelLadder ladder_;
  RewardAnimation animation_;
  int unitKind_ = 0;  // 1 centimetres and millimetres, 2 metres and centimetres
  CircleProblem problem_;
};
