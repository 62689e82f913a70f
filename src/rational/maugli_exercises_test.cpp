#include "rational/maugli_exercises.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "testing/mowgli.h"
#include "testing/testing.h"

TEST(MowgliExercise, EveryGardenAndBandOverManySeedsAgainstExactArithmetic) {
  PrimeTable primes(10);
  PrimeUsed used(10);
  std::set<std::string> seen;
  for (int garden = 1; garden <= 4; ++garden) {
    for (int band = 0; band <= 5; ++band) {
      for (std::uint32_t seed = 1; seed <= 1500; ++seed) {
        RandomScope random(seed * 7 + garden * 131 + band);
        const MowgliExercise x = GeneratorOf(garden, band)(primes, used);
        const std::string line = ExerciseTemplate(garden, band, x);
        const auto shown = ReadExercise(line, x.FirstNumeratorText, x.FirstDenominatorText,
                                        x.SecondNumeratorText, x.SecondDenominatorText);
        ASSERT_TRUE(shown) << garden << "/" << band << ": [" << line << "]";
        const MixedBoxes answer{x.AnswerWhole, x.AnswerNumerator, x.AnswerDenominator};
        ASSERT_EQ(answer, MixedBoxesOf(shown->value))
            << garden << "/" << band << ": " << shown->value.Text() << " [" << line << "]";
        const std::string where = std::to_string(garden) + "/" + std::to_string(band);
        if (band <= 3) {
          // No whole part in the fraction bands, and lines of 29 to 31 characters.
          ASSERT_EQ(shown->w1 + shown->w2, "") << where;
          ASSERT_GE(line.size(), 29u);
          ASSERT_LE(line.size(), 31u);
        } else {
          ASSERT_NE(shown->w1, "") << where;
          if (shown->w2.empty()) seen.insert("no second whole " + where);
        }
        // Every operand's fraction part is proper.
        ASSERT_LT(std::stoi(x.FirstNumeratorText), std::stoi(x.FirstDenominatorText));
        ASSERT_LT(std::stoi(x.SecondNumeratorText), std::stoi(x.SecondDenominatorText));
        if ((garden == 3 || garden == 4) && (band == 0 || band == 2)) {
          ASSERT_EQ(x.AnswerNumerator, "1") << where;
        }
        if (shown->value.n < 0) seen.insert("negative " + where);
        if (x.AnswerWhole == "-") seen.insert("minus alone " + where);
        if (answer.Whole.size() > 1 && answer.Whole[0] == '-') seen.insert("minus whole " + where);
        if (answer.Numerator.empty()) seen.insert("whole answer " + where);
      }
    }
  }
  for (const char* claim :
       {"minus alone 2/0", "minus alone 2/2", "minus whole 2/4", "minus alone 4/0",
        "minus alone 4/2", "negative 4/5", "no second whole 3/4", "whole answer 1/0"})
    EXPECT_TRUE(seen.count(claim)) << claim;
  // Only the signed gardens ever show a negative result.
  for (int band = 0; band <= 5; ++band)
    for (int garden : {1, 3})
      EXPECT_FALSE(seen.count("negative " + std::to_string(garden) + "/" + std::to_string(band)));
}

TEST(MowgliExercise, WorkedExamplesReplayedWithScriptedDraws) {
  PrimeTable primes(10);
  PrimeUsed used(10);
  {
    // i = 1, j = 2, k = 3: 1/6 + 3/10 = 28/60 = 7/15.
    RandomScope random(std::vector<int>{0, 10, 20, 0, 2});
    const MowgliExercise x = MakeFractionSum(primes, used);
    EXPECT_EQ(x.FirstNumeratorText + " " + x.FirstDenominatorText + " " + x.SecondNumeratorText +
                  " " + x.SecondDenominatorText,
              "1 6 3 10");
    EXPECT_EQ((MixedBoxes{x.AnswerWhole, x.AnswerNumerator, x.AnswerDenominator}),
              (MixedBoxes{"", "7", "15"}));
    EXPECT_EQ(ExerciseTemplate(1, 2, x), std::string(14, ' ') + "+" + std::string(13, ' ') + "=");
  }
  {
    // 1/2 + 1/2: one whole, nothing over the bar; garden 2 reads it as 1/2 - (-1/2).
    RandomScope random(std::vector<int>{0, 0});
    const MowgliExercise x = MakeUnitFractionSum(primes, used);
    EXPECT_EQ((MixedBoxes{x.AnswerWhole, x.AnswerNumerator, x.AnswerDenominator}),
              (MixedBoxes{"1", "", ""}));
    EXPECT_EQ(ExerciseTemplate(2, 1, x),
              std::string(14, ' ') + "-(-" + std::string(11, ' ') + ")=");
  }
  {
    // A product below one with a negative second factor: "-" alone.
    RandomScope random(std::vector<int>{0, 0, 99, 0, 99});
    const MowgliExercise x = MakeSignedSimpleProduct(primes, used);
    EXPECT_EQ(x.SignText, "-");
    EXPECT_EQ(x.FirstNumeratorText + "/" + x.FirstDenominatorText, "2/3");
    EXPECT_EQ((MixedBoxes{x.AnswerWhole, x.AnswerNumerator, x.AnswerDenominator}),
              (MixedBoxes{"-", "1", "6"}));
    EXPECT_EQ(ExerciseTemplate(4, 0, x),
              std::string(14, ' ') + "X(-" + std::string(11, ' ') + ")=");
  }
}

TEST(MowgliExercise, EachGeneratorTakesItsDrawsInOrder) {
  // Draws worked out by hand, redraws included; the operands as W1 N1/D1 W2 N2/D2 and the
  // three expected texts.
  struct Case {
    MowgliGenerator make;
    std::vector<int> draws;
    std::string operands, answer;
  };
  const Case cases[] = {
      // D2 = 7 equals D1 and is drawn again; the smaller denominator goes first.
      {MakeUnitFractionDifference, {50, 50, 10}, " 1/3  1/7", "|4|21"},
      {MakeSignedUnitFractionSum, {50, 50, 10, 51}, " 1/7  1/3", "-|4|21"},
      // 2/6 equals 3/9, so all is drawn again: 1/6 and 3/10, the larger first.
      {MakeFractionDifference, {10, 0, 10, 1, 2, 0, 10, 20, 0, 2}, " 3/10  1/6", "|2|15"},
      // 3 5/26 + 5 7/39: k = 2 after j = 1.
      {MakeMixedSum, {2, 4, 50, 0, 10, 4, 6}, "3 5/26 5 7/39", "8|29|78"},
      {MakeMixedDifference, {6, 0, 0, 10, 20, 0, 2}, "9 3/10 1 1/6", "8|2|15"},
      {MakeSignedMixedDifference, {6, 0, 0, 10, 20, 0, 2, 99}, "1 1/6 9 3/10", "-8|2|15"},
      // y = 1 is flagged and drawn again; x goes to the second operand.
      {MakeSimpleQuotient, {10, 0, 0, 30, 51}, " 1/21  1/6", "|2|7"},
      // j apart from i's prime; k apart from j; m apart from k.
      {MakeFractionProduct, {20, 20, 30, 10, 0, 0, 30}, " 5/91  7/25", "|1|65"},
      {MakeProperFractionQuotient, {0, 20, 10, 0, 20, 30, 30, 10}, " 2/11  10/91", "1|36|55"},
      {MakeMixedNumberProduct, {10, 0, 10, 20, 10, 20}, "11 2/3  19/21", "10|5|9"},
      {MakeSignedMixedQuotient, {20, 10, 0, 10, 0, 0, 51}, "38 1/2 4 3/13", "-9|1|10"},
  };
  PrimeTable primes(10);
  PrimeUsed used(10);
  for (const Case& c : cases) {
    RandomScope random(c.draws);
    const MowgliExercise x = c.make(primes, used);
    EXPECT_EQ(x.FirstWholeText + " " + x.FirstNumeratorText + "/" + x.FirstDenominatorText + " " +
                  x.SecondWholeText + " " + x.SecondNumeratorText + "/" + x.SecondDenominatorText,
              c.operands);
    EXPECT_EQ(x.AnswerWhole + "|" + x.AnswerNumerator + "|" + x.AnswerDenominator, c.answer)
        << c.operands;
  }
}
