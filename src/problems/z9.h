// The proportional-division problems: five problems in one run on the level ladder, from a
// number divided in two parts in a ratio up to three parts from two chained ratios.
#pragma once

#include <string>
#include <vector>

#include "common/level_ladder.h"
#include "common/reward_animation.h"
#include "platform/forms.h"

// One posed problem: the expected parts, one per edit, and the two lines that pose it.
struct ShareProblem {
  std::vector<std::string> ExpectedShares;  // Edit1, Edit2, ...
  std::string Line1, Line2;                 // Label2, Label3
};

ShareProblem MakeTwoPartsProblem();       // level 0
ShareProblem MakeThreePartsProblem();     // level 1
ShareProblem MakeTriangleSidesProblem();  // level 2
ShareProblem MakeFourPartsProblem();      // level 3
ShareProblem MakeChainedRatioProblem();   // level 4

class TForm32 : public TForm {
 public:
  TForm32();
  void FormCreate() override;

  void Button1Click();  // return
  void Button2Click();  // start, continue
  void Button3Click();  // check
  void Button4Click();  // layout dump
  void Timer1Timer();   // the reward after five right answers

  const LevelLadder& Ladder() const { return ladder_; }
  const ShareProblem& Problem() const { return problem_; }
  int AnimationFrame() const { return animation_.AnimationFrame(); }

 private:
  LadderControls LadderParts();
  int EditsOfLevel() const;

  LevelLadder ladder_;
  RewardAnimation animation_;
  ShareProblem problem_;
};
