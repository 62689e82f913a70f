/*
 * Draws fraction and mixed-number exercises whose operands are built mostly from small primes, and
 * works out the texts shown and the answer texts expected. GeneratorOf picks a generator by garden
 * and band; the generator fills the operands of a MowgliExercise and hands it to Complete, which
 * computes, reduces and formats the result. Signed variants wrap an unsigned generator and change
 * the finished exercise afterwards. ExerciseTemplate must then get the same garden and band,
 * because the sign it writes has to match the operation drawn. PrimeUsed is shared between calls,
 * so generators that rely on its flags clear it first. The order of the draws is part of the
 * behaviour: a scripted sequence gives other operands if two draws change places.
 */
#include "rational/maugli_exercises.h"

#include <string>
#include <utility>

#include "common/draws.h"
#include "platform/rtl.h"

namespace {

std::string Blanks(int count) { return std::string(count, ' '); }

// R(a..b): a to b, the last value from 9 of the 10n - 1 outcomes.
int Draw(int a, int b) { return RangeDraw(10 * (b - a + 1) - 1, 10 * a); }
// The R and K of that draw, for a draw that keeps apart from flagged indices.
int Distinct(PrimeUsed& used, int a, int b, bool mark) {
  // Uses the same range and weights as Draw, so the two can be mixed. With mark set the drawn
  // index is flagged too, which keeps a later Distinct call apart from it. The range must still
  // hold an unflagged index, or there is nothing left to draw.
  return DistinctDraw(used, 10 * (b - a + 1) - 1, 10 * a, mark);
}
// A numerator below half of d, so the fraction stays below one half.
int BelowHalf(int d) { return Random(d / 2 - 1) + 1; }

enum class Operation { Sum, Difference, Product, Quotient };
// Says where the operands' whole parts come from. The result's whole part is computed in each
// case: with None, 1/2 + 1/2 still answers 1.
enum class Wholes {
  None,   // a fraction band: no whole parts shown
  Drawn,  // mixed sums and differences: the drawn whole parts
  Split,  // mixed products and quotients: the improper operands split for display
};

// Computes the result from the fraction parts, reduces it, takes its whole units off and
// writes every text.
void Complete(MowgliExercise& e, Operation operation, Wholes wholes) {
  int n = 0, d = 1;
  // Here the numerators and denominators hold the fraction parts alone, except for mixed products
  // and quotients, whose operands are still improper. A difference needs the larger fraction first
  // to keep n positive.
  switch (operation) {
    case Operation::Sum:
      n = e.FirstNumerator * e.SecondDenominator + e.SecondNumerator * e.FirstDenominator;
      d = e.FirstDenominator * e.SecondDenominator;
      break;
    case Operation::Difference:
      n = e.FirstNumerator * e.SecondDenominator - e.SecondNumerator * e.FirstDenominator;
      d = e.FirstDenominator * e.SecondDenominator;
      break;
    case Operation::Product:
      n = e.FirstNumerator * e.SecondNumerator;
      d = e.FirstDenominator * e.SecondDenominator;
      break;
    case Operation::Quotient:
      n = e.FirstNumerator * e.SecondDenominator;
      d = e.FirstDenominator * e.SecondNumerator;
      break;
  }
  e.ResultWhole = 0;
  // Drawn whole parts are added or subtracted apart from the fractions; the whole units split off
  // n/d below come on top. 3 5/26 + 5 7/39 starts at 8 and its fraction 377/1014 reduces to 29/78.
  if (wholes == Wholes::Drawn)
    e.ResultWhole =
        operation == Operation::Sum ? e.FirstWhole + e.SecondWhole : e.FirstWhole - e.SecondWhole;
  ReduceFraction(n, d);
  SplitWholePart(n, d, e.ResultWhole, SplitForm::Full);
  e.ResultNumerator = n;
  e.ResultDenominator = d;
  // Splitting has to wait until the result is computed, since it takes whole units out of the
  // numerators used above. 35/3 becomes 11 2/3, while 19/21 keeps a whole part of 0. The operand
  // texts below are written from the split values.
  if (wholes == Wholes::Split) {
    e.FirstWhole = e.SecondWhole = 0;
    SplitWholePart(e.FirstNumerator, e.FirstDenominator, e.FirstWhole, SplitForm::Full);
    SplitWholePart(e.SecondNumerator, e.SecondDenominator, e.SecondWhole, SplitForm::Full);
  }
  e.FirstNumeratorText = IntToStr(e.FirstNumerator);
  e.FirstDenominatorText = IntToStr(e.FirstDenominator);
  e.SecondNumeratorText = IntToStr(e.SecondNumerator);
  e.SecondDenominatorText = IntToStr(e.SecondDenominator);
  // A split operand below one shows no whole part instead of a 0. Drawn whole parts start at 1, so
  // they need no such test.
  auto wholeText = [wholes](int w) {
    if (wholes == Wholes::None || (wholes == Wholes::Split && w == 0)) return std::string();
    return IntToStr(w);
  };
  e.FirstWholeText = wholeText(e.FirstWhole);
  e.SecondWholeText = wholeText(e.SecondWhole);
  // The answer texts are unsigned here; WithChanceSwap and WithSignText put the minus in front
  // later. A whole part of 0 gives an empty text, so 7/15 is expected as "", "7", "15".
  const MixedTexts answer = MixedNumberAnswer(false, e.ResultWhole, n, d);
  e.AnswerWhole = answer.Whole;
  e.AnswerNumerator = answer.Numerator;
  e.AnswerDenominator = answer.Denominator;
}

// Denominators p(i) p(j) and p(i) p(k) with k apart from j; i may meet either.
void DenominatorPair(MowgliExercise& e, const PrimeTable& p, PrimeUsed& used, int a, int b) {
  // The caller must have cleared the flags. Flagging j keeps k away from it, so the two
  // denominators differ but share the factor p[i]: i = 1, j = 2, k = 3 give 2 * 3 = 6 and 2 * 5 =
  // 10.
  const int i = Draw(a, b);
  const int j = Draw(a, b);
  used[j] = 1;
  const int k = Distinct(used, a, b, false);
  e.FirstDenominator = p[i] * p[j];
  e.SecondDenominator = p[i] * p[k];
}

void SwapFractions(MowgliExercise& e) {
  std::swap(e.FirstNumerator, e.SecondNumerator);
  std::swap(e.FirstDenominator, e.SecondDenominator);
}

// Two different fractions below one half over R(1..4), the larger first.
void DifferentFractions(MowgliExercise& e, const PrimeTable& p, PrimeUsed& used) {
  // Equal starting values make the loop below run at least once.
  e.FirstNumerator = e.SecondNumerator = 1;
  e.FirstDenominator = e.SecondDenominator = 2;
  auto quotient = [](int n, int d) { return static_cast<double>(n) / d; };
  // Different denominators can still give equal fractions, such as 2/6 and 3/9, whose difference
  // would be zero, so both are drawn afresh. The flags are cleared in each round, because a j left
  // flagged from earlier rounds would use up the four indices.
  while (quotient(e.FirstNumerator, e.FirstDenominator) ==
         quotient(e.SecondNumerator, e.SecondDenominator)) {
    used.Clear();
    DenominatorPair(e, p, used, 1, 4);
    e.FirstNumerator = BelowHalf(e.FirstDenominator);
    e.SecondNumerator = BelowHalf(e.SecondDenominator);
  }
  // Puts the larger fraction first, as Complete's difference needs for a positive numerator.
  if (quotient(e.SecondNumerator, e.SecondDenominator) >
      quotient(e.FirstNumerator, e.FirstDenominator))
    SwapFractions(e);
}

// Garden 2: by a chance the operands change places, so the larger one is taken away and
// the result is negative.
MowgliExercise WithChanceSwap(MowgliExercise e) {
  // Complete has already written the texts, so they must change places together with the numbers.
  // The Result fields keep the size of the result; the minus goes into AnswerWhole alone. With no
  // whole part that text is just "-": 1/7 + (-1/3) expects "-", "4", "21".
  if (ChanceDraw()) {
    SwapFractions(e);
    std::swap(e.FirstWhole, e.SecondWhole);
    std::swap(e.FirstNumeratorText, e.SecondNumeratorText);
    std::swap(e.FirstDenominatorText, e.SecondDenominatorText);
    std::swap(e.FirstWholeText, e.SecondWholeText);
    e.AnswerWhole = "-" + e.AnswerWhole;
  }
  return e;
}

// Garden 4: by a chance the second factor is negative, and so is the result.
MowgliExercise WithSignText(MowgliExercise e) {
  // The operands stay positive; ExerciseTemplate reads SignText to write "(-" before the second
  // factor. Both must be set together, or the line shown and the answer expected would disagree.
  e.SignText = "";
  if (ChanceDraw()) {
    e.SignText = "-";
    e.AnswerWhole = "-" + e.AnswerWhole;
  }
  return e;
}

}  // namespace

// The prime table and flags are unused; they are there to fit the MowgliGenerator signature. The
// denominators are the drawn numbers 2 to 9 themselves, not prime indices, and may be equal.
MowgliExercise MakeUnitFractionSum(const PrimeTable&, PrimeUsed&) {
  MowgliExercise e;
  e.FirstNumerator = e.SecondNumerator = 1;
  e.FirstDenominator = Draw(2, 9);
  e.SecondDenominator = Draw(2, 9);
  Complete(e, Operation::Sum, Wholes::None);
  return e;
}

MowgliExercise MakeUnitFractionDifference(const PrimeTable&, PrimeUsed&) {
  MowgliExercise e;
  e.FirstNumerator = e.SecondNumerator = 1;
  e.FirstDenominator = Draw(2, 9);
  e.SecondDenominator = Draw(2, 9);
  while (e.SecondDenominator == e.FirstDenominator) e.SecondDenominator = Draw(2, 9);
  // With numerators of 1 the smaller denominator belongs to the larger fraction: draws of 7 and 3
  // become 1/3 - 1/7 = 4/21. Equal denominators were drawn again above, so the result is never
  // zero.
  if (e.FirstDenominator > e.SecondDenominator) SwapFractions(e);
  Complete(e, Operation::Difference, Wholes::None);
  return e;
}

MowgliExercise MakeSignedUnitFractionSum(const PrimeTable& p, PrimeUsed& used) {
  return WithChanceSwap(MakeUnitFractionDifference(p, used));
}

MowgliExercise MakeFractionSum(const PrimeTable& p, PrimeUsed& used) {
  MowgliExercise e;
  used.Clear();
  DenominatorPair(e, p, used, 1, 4);
  e.FirstNumerator = BelowHalf(e.FirstDenominator);
  e.SecondNumerator = BelowHalf(e.SecondDenominator);
  Complete(e, Operation::Sum, Wholes::None);
  return e;
}

MowgliExercise MakeFractionDifference(const PrimeTable& p, PrimeUsed& used) {
  MowgliExercise e;
  DifferentFractions(e, p, used);
  Complete(e, Operation::Difference, Wholes::None);
  return e;
}

MowgliExercise MakeSignedFractionDifference(const PrimeTable& p, PrimeUsed& used) {
  return WithChanceSwap(MakeFractionDifference(p, used));
}

MowgliExercise MakeMixedSum(const PrimeTable& p, PrimeUsed& used) {
  MowgliExercise e;
  used.Clear();
  // The whole parts, 1 to 8, are drawn before the denominators. Both fractions are below one half,
  // so the result's whole part is exactly the sum of the two.
  e.FirstWhole = Random(8) + 1;
  e.SecondWhole = Random(8) + 1;
  DenominatorPair(e, p, used, 1, 6);
  e.FirstNumerator = BelowHalf(e.FirstDenominator);
  e.SecondNumerator = BelowHalf(e.SecondDenominator);
  Complete(e, Operation::Sum, Wholes::Drawn);
  return e;
}

MowgliExercise MakeMixedDifference(const PrimeTable& p, PrimeUsed& used) {
  MowgliExercise e;
  // A first whole part of 3 to 9 and a second from 1 to one less keep the whole difference at 1 or
  // more.
  e.FirstWhole = Random(7) + 3;
  e.SecondWhole = Random(e.FirstWhole - 1) + 1;
  // Only the fractions change places: the larger goes with the larger whole part.
  DifferentFractions(e, p, used);
  Complete(e, Operation::Difference, Wholes::Drawn);
  return e;
}

MowgliExercise MakeSignedMixedDifference(const PrimeTable& p, PrimeUsed& used) {
  return WithChanceSwap(MakeMixedDifference(p, used));
}

MowgliExercise MakeSimpleProduct(const PrimeTable& p, PrimeUsed&) {
  MowgliExercise e;
  const int i = Draw(1, 4), j = Draw(1, 4);
  const bool fractionFirst = ChanceDraw();
  // d lies 1 to 4 above p[i], so p[i]/d is proper. The factor p[i] cancels against the other
  // denominator and leaves 1/(d * p[j]): 2/3 times 1/4 is 1/6. A d equal to p[i] * p[j] is drawn
  // again so that the two denominators differ.
  int d = Random(4) + p[i] + 1;
  while (d == p[i] * p[j]) d = Random(4) + p[i] + 1;
  e.FirstNumerator = p[i];
  e.FirstDenominator = d;
  e.SecondNumerator = 1;
  e.SecondDenominator = p[i] * p[j];
  if (!fractionFirst) SwapFractions(e);
  Complete(e, Operation::Product, Wholes::None);
  return e;
}

MowgliExercise MakeSimpleQuotient(const PrimeTable& p, PrimeUsed& used) {
  MowgliExercise e;
  used.Clear();
  const int i = Draw(1, 4);
  // Marking x keeps y apart from it, so the quotient is never one. The common p[i] cancels and
  // leaves p[y]/p[x], or its inverse after the swap: 1/21 : 1/6 = 2/7.
  const int x = Distinct(used, 1, 4, true);
  const int y = Distinct(used, 1, 4, false);
  e.FirstNumerator = e.SecondNumerator = 1;
  e.FirstDenominator = p[i] * p[x];
  e.SecondDenominator = p[i] * p[y];
  if (ChanceDraw()) std::swap(e.FirstDenominator, e.SecondDenominator);
  Complete(e, Operation::Quotient, Wholes::None);
  return e;
}

MowgliExercise MakeFractionProduct(const PrimeTable& p, PrimeUsed& used) {
  MowgliExercise e;
  used.Clear();
  const int i = Draw(1, 4);
  int j = Draw(1, 4);
  while (p[j] == p[i]) j = Draw(1, 4);
  // Flagging j keeps p[j] out of the second denominator, where it would cancel against its own
  // numerator. Across the two fractions p[i] and p[j] both cancel, leaving 1/(p[m] * p[k]): 5/91
  // times 7/25 is 1/65.
  used[j] = 1;
  const int k = Distinct(used, 3, 6, true);
  const int m = Distinct(used, 3, 6, false);
  e.FirstNumerator = p[i];
  e.FirstDenominator = p[j] * p[m];
  e.SecondNumerator = p[j];
  e.SecondDenominator = p[i] * p[k];
  Complete(e, Operation::Product, Wholes::None);
  return e;
}

MowgliExercise MakeProperFractionQuotient(const PrimeTable& p, PrimeUsed& used) {
  MowgliExercise e;
  used.Clear();
  const int a = Draw(1, 3);
  const int b = Draw(1, 3);
  // b, c and d are flagged in turn, so the last draw has at least one of the indices 3 to 6 left;
  // b = 3, c = 5, d = 6 leaves just 4. Flagging one more of them could leave none. p[a] cancels in
  // the quotient: 2/11 : 10/91 = 91/55 = 1 36/55.
  used[b] = 1;
  const int c = Draw(4, 5);
  used[c] = 1;
  const int d = Distinct(used, 3, 6, true);
  const int f = Distinct(used, 3, 6, false);
  e.FirstNumerator = p[a];
  e.FirstDenominator = p[c];
  e.SecondNumerator = p[a] * p[b];
  e.SecondDenominator = p[d] * p[f];
  Complete(e, Operation::Quotient, Wholes::None);
  return e;
}

MowgliExercise MakeMixedNumberProduct(const PrimeTable& p, PrimeUsed& used) {
  MowgliExercise e;
  used.Clear();
  const int a = Draw(3, 5);
  const int b = Draw(3, 5);
  used[b] = 1;
  // d1 is the denominator itself, 2 or 3, not an index into the table. The first factor is at
  // least 25/3, so it always has a whole part; the second may be below one, as 19/21 is. p[a]
  // cancels, and c apart from b keeps p[b] in the result: 95/9 = 10 5/9.
  const int d1 = Draw(2, 3);
  const int c = Distinct(used, 1, 4, true);
  const int d = Draw(6, 8);
  e.FirstNumerator = p[a] * p[b];
  e.FirstDenominator = d1;
  e.SecondNumerator = p[d];
  e.SecondDenominator = p[a] * p[c];
  Complete(e, Operation::Product, Wholes::Split);
  return e;
}

MowgliExercise MakeMixedQuotient(const PrimeTable& p, PrimeUsed& used) {
  MowgliExercise e;
  used.Clear();
  const int a = Draw(3, 5);
  const int b = Draw(3, 5);
  used[b] = 1;
  const int d1 = Draw(2, 3);
  // c is kept apart from b so that p[b] does not cancel too. The divisor is at least 25/19, so
  // here both operands show a whole part. 77/2 : 55/13 leaves 91/10, which is 9 1/10.
  const int c = Distinct(used, 3, 5, true);
  const int d = Draw(6, 8);
  e.FirstNumerator = p[a] * p[b];
  e.FirstDenominator = d1;
  e.SecondNumerator = p[a] * p[c];
  e.SecondDenominator = p[d];
  Complete(e, Operation::Quotient, Wholes::Split);
  return e;
}

MowgliExercise MakeSignedSimpleProduct(const PrimeTable& p, PrimeUsed& used) {
  return WithSignText(MakeSimpleProduct(p, used));
}
MowgliExercise MakeSignedSimpleQuotient(const PrimeTable& p, PrimeUsed& used) {
  return WithSignText(MakeSimpleQuotient(p, used));
}
MowgliExercise MakeSignedFractionProduct(const PrimeTable& p, PrimeUsed& used) {
  return WithSignText(MakeFractionProduct(p, used));
}
MowgliExercise MakeSignedFractionQuotient(const PrimeTable& p, PrimeUsed& used) {
  return WithSignText(MakeProperFractionQuotient(p, used));
}
MowgliExercise MakeSignedMixedProduct(const PrimeTable& p, PrimeUsed& used) {
  return WithSignText(MakeMixedNumberProduct(p, used));
}
MowgliExercise MakeSignedMixedQuotient(const PrimeTable& p, PrimeUsed& used) {
  return WithSignText(MakeMixedQuotient(p, used));
}

int ExerciseBand(int solved) {
  // Counts below 0 also give 0 and counts above 11 give 5, so the result is always a valid column
  // for GeneratorOf.
  if (solved <= 2) return 0;
  if (solved <= 5) return 1;
  if (solved <= 7) return 2;
  if (solved <= 9) return 3;
  return solved == 10 ? 4 : 5;
}

MowgliGenerator GeneratorOf(int garden, int band) {
  // Rows are gardens, columns bands. Garden 2 shows a negative second operand, so its even bands
  // use differences written as a + (-b) and its odd bands use plain sums written as a - (-b).
  // Moving an entry to a column of other parity would break the match with the signs in
  // ExerciseTemplate. Both indices are used unchecked: garden must be 1 to 4 and band 0 to 5.
  static const MowgliGenerator table[4][6] = {
      {MakeUnitFractionSum, MakeUnitFractionDifference, MakeFractionSum, MakeFractionDifference,
       MakeMixedSum, MakeMixedDifference},
      {MakeSignedUnitFractionSum, MakeUnitFractionSum, MakeSignedFractionDifference,
       MakeFractionSum, MakeSignedMixedDifference, MakeMixedSum},
      {MakeSimpleProduct, MakeSimpleQuotient, MakeFractionProduct, MakeProperFractionQuotient,
       MakeMixedNumberProduct, MakeMixedQuotient},
      {MakeSignedSimpleProduct, MakeSignedSimpleQuotient, MakeSignedFractionProduct,
       MakeSignedFractionQuotient, MakeSignedMixedProduct, MakeSignedMixedQuotient},
  };
  return table[garden - 1][band];
}

std::string ExerciseTemplate(int garden, int band, const MowgliExercise& e) {
  // The sign between the operands: sums and differences alternate band by band, and so do
  // products and quotients; garden 2 writes its second operand as a negative number.
  static const char* const signs[4][2] = {{"+", "-"}, {"+(-", "-(-"}, {"X", ":"}, {"X", ":"}};
  const std::string sign = signs[garden - 1][band % 2];
  // Garden 4 alone draws its sign per exercise; garden 2 has the minus fixed in its sign text.
  const bool negative = garden == 4 && e.SignText == "-";
  const std::string& w1 = e.FirstWholeText;
  const std::string& w2 = e.SecondWholeText;
  // Fraction bands have no whole parts, so the line is blanks and signs alone. In garden 1, band 0
  // gives 14 + 1 + 15 + 1 = 31 characters and the other bands 29.
  if (band <= 3) {
    if (garden == 1) return Blanks(14) + sign + Blanks(band == 0 ? 15 : 13) + "=";
    if (garden == 2) return Blanks(14) + sign + Blanks(11) + ")=";
    if (negative) return Blanks(14) + sign + "(-" + Blanks(11) + ")=";
    return Blanks(14) + sign + Blanks(14) + "=";
  }
  // From here on the whole parts are written into the line itself. w2 is empty for a second factor
  // below one, and then nothing stands between the sign and the blanks.
  if (garden == 2) return w1 + Blanks(13) + sign + w2 + Blanks(9) + ")=";
  const int before = garden == 4 && band == 4 ? 10 : 13;
  if (negative) return w1 + Blanks(before) + sign + "(-" + w2 + Blanks(9) + ")=";
  return w1 + Blanks(before) + sign + Blanks(2) + w2 + Blanks(10) + "=";
}
