// The Mowgli game: a timed climbing game on the four operations with common fractions and
// mixed numbers. The pupil picks one of four gardens; each right answer makes the boy
// climb and fills the level strip, a wrong one makes him slip, and 90 ticks of the game
// clock without a step forward lose the game. Twelve solved exercises win it.
#pragma once

#include <string>

#include "common/draws.h"
#include "common/lesson_flow.h"
#include "common/timing.h"
#include "platform/forms.h"
#include "rational/maugli_exercises.h"

class TForm36 : public TForm {
 public:
  TForm36();
  void FormCreate() override;

  void Button1Click();  // return: the game and its clock go on
  void Button2Click();  // garden 1
  void Button4Click();  // garden 2
  void Button5Click();  // garden 3
  void Button6Click();  // garden 4
  void Button3Click();  // check
  void Button7Click();  // layout dump
  void Timer1Timer();   // one tick of the game clock

  int Garden() const { return garden_; }
  int SolvedCount() const { return solved_; }
  int ClimbAnimation() const { return climb_; }
  int TimeLimitCounter() const { return timeLimit_; }
  int TickAction() const { return tickAction_; }
  int GameOver() const { return gameOver_; }
  const MowgliExercise& Exercise() const { return exercise_; }
  const TimingState& Timing() const { return timing_; }

 private:
  void StartGarden(int garden);
  void MakeExercise(int band, bool firstOfGarden2);
  void Picture(TImage& image, const std::string& file);  // reported once per file

  int garden_ = 0;
  int solved_ = 0;
  int climb_ = 0;
  int timeLimit_ = 0;
  int tickAction_ = 0;
  int wrongFrame_ = 0;
  int gameOver_ = 0;
  MowgliExercise exercise_;
  PrimeTable primes_;
  PrimeUsed used_{10};
  TimingState timing_;
  ReportedFailures reported_;
};
