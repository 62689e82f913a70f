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

// One exercise: the operands (never negative: a sign is carried by the exercise line),
// the result as a whole part and a proper fraction in lowest terms, and the texts shown
// and expected.
struct MowgliExercise {
  int FirstNumerator = 0, FirstDenominator = 0;
  int SecondNumerator = 0, SecondDenominator = 0;
  int FirstWhole = 0, SecondWhole = 0;
  int ResultNumerator = 0, ResultDenominator = 1, ResultWhole = 0;
  std::string FirstNumeratorText, FirstDenominatorText;
  std::string SecondNumeratorText, SecondDenominatorText;
  std::string FirstWholeText, SecondWholeText;  // W1 and W2 of the mixed bands
  std::string AnswerWhole, AnswerNumerator, AnswerDenominator;
  std::string SignText;  // "" or "-": the garden-4 second factor's sign
};

// The generators: each draws from the program's generator over the game's ten-prime table
// and its used flags.
using MowgliGenerator = MowgliExercise (*)(const PrimeTable&, PrimeUsed&);
MowgliExercise MakeUnitFractionSum(const PrimeTable& primes, PrimeUsed& used);
MowgliExercise MakeUnitFractionDifference(const PrimeTable& primes, PrimeUsed& used);
MowgliExercise MakeSignedUnitFractionSum(const PrimeTable& primes, PrimeUsed& used);
MowgliExercise MakeFractionSum(const PrimeTable& primes, PrimeUsed& used);
MowgliExercise MakeFractionDifference(const PrimeTable& primes, PrimeUsed& used);
MowgliExercise MakeSignedFractionDifference(const PrimeTable& primes, PrimeUsed& used);
MowgliExercise MakeMixedSum(const PrimeTable& primes, PrimeUsed& used);
MowgliExercise MakeMixedDifference(const PrimeTable& primes, PrimeUsed& used);
MowgliExercise MakeSignedMixedDifference(const PrimeTable& primes, PrimeUsed& used);
MowgliExercise MakeSimpleProduct(const PrimeTable& primes, PrimeUsed& used);
MowgliExercise MakeSignedSimpleProduct(const PrimeTable& primes, PrimeUsed& used);
MowgliExercise MakeSimpleQuotient(const PrimeTable& primes, PrimeUsed& used);
MowgliExercise MakeSignedSimpleQuotient(const PrimeTable& primes, PrimeUsed& used);
MowgliExercise MakeFractionProduct(const PrimeTable& primes, PrimeUsed& used);
MowgliExercise MakeSignedFractionProduct(const PrimeTable& primes, PrimeUsed& used);
MowgliExercise MakeProperFractionQuotient(const PrimeTable& primes, PrimeUsed& used);
MowgliExercise MakeSignedFractionQuotient(const PrimeTable& primes, PrimeUsed& used);
MowgliExercise MakeMixedNumberProduct(const PrimeTable& primes, PrimeUsed& used);
MowgliExercise MakeSignedMixedProduct(const PrimeTable& primes, PrimeUsed& used);
MowgliExercise MakeMixedQuotient(const PrimeTable& primes, PrimeUsed& used);
MowgliExercise MakeSignedMixedQuotient(const PrimeTable& primes, PrimeUsed& used);

// The band of the exercises solved so far: 0 for 0-2, 1 for 3-5, 2 for 6-7, 3 for 8-9,
// 4 for 10, 5 for 11.
int ExerciseBand(int solved);
// The generator of a garden (1..4) and band.
MowgliGenerator GeneratorOf(int garden, int band);
// The exercise line: the blanks the fractions stand over, the signs and "=".
std::string ExerciseTemplate(int garden, int band, const MowgliExercise& exercise);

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
