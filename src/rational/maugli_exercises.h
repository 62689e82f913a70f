// The Mowgli game's exercises: for each of the four gardens and each band of the exercises
// solved so far, a generator that draws one exercise on common fractions or mixed numbers,
// and the exercise line the fractions stand over.
#pragma once

#include <string>

#include "common/draws.h"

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
