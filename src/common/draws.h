// Random draws and the small number conventions every trainer and test builds on.
#pragma once

#include <string>
#include <vector>

// Trunc((Random(R) + K) / 10).
int RangeDraw(int R, int K);
// Random(D - c) + 1: a numerator in 1 .. D - c.
int NumeratorDraw(int D, int c);
// Yes when Random(100) > 50 (49 outcomes in 100).
bool ChanceDraw();

// The first primes, 1-based: 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47.
class PrimeTable {
 public:
  PrimeTable() = default;
  explicit PrimeTable(int entries) { Fill(entries); }
  void Fill(int entries);  // the first `entries` primes (at most 15)
  int operator[](int index) const;
  int Size() const { return static_cast<int>(primes_.size()); }

 private:
  std::vector<int> primes_;
};

// Used flags beside a table, 1-based: 0 free, 1 already drawn for the current task.
class PrimeUsed {
 public:
  explicit PrimeUsed(int entries = 15) : flags_(entries + 1, 0) {}
  void Clear();
  int& operator[](int index);
  int operator[](int index) const;
  int Size() const { return static_cast<int>(flags_.size()) - 1; }

 private:
  std::vector<int> flags_;
};

// RangeDraw(R, K) again while the drawn index is flagged; marks it when asked.
int DistinctDraw(PrimeUsed& used, int R, int K, bool mark);

// k divides x when x / k equals Trunc(x / k).
bool DivisibleTest(long long x, long long k);
// Greatest common divisor by repeated subtraction; an operand of 0 or less gives 1.
int SubtractiveGcd(int a, int b);
// n / d brought to lowest terms (0 / d stays as it is).
void ReduceFraction(int& n, int& d);

enum class SplitForm {
  Strict,  // while n > d: leaves 1 <= n <= d
  Full,    // while n >= d: leaves 0 <= n < d
};
// Takes the whole units off n / d, adding them to W.
void SplitWholePart(int& n, int d, int& W, SplitForm form);

struct MixedTexts {
  std::string Whole, Numerator, Denominator;
};
// The three expected texts of an answer typed as whole part, numerator and denominator.
MixedTexts MixedNumberAnswer(bool negative, int whole, int numerator, int denominator);

// v counts units of 10^-k; with the zero rule a value with zero fraction digits is
// written as its integer part alone.
std::string DecimalCommaText(long long v, int k, bool zeroRule);
// The form that drops trailing zero decimals, and then a comma left last: with k = 3,
// 970 -> "0,97", 10 -> "0,01", 1000 -> "1", 11520 -> "11,52".
enum class DecimalForm { TrailingZerosDropped };
std::string DecimalCommaText(long long v, int k, DecimalForm form);
std::string TwoDigitCommaText(int v);       // 10..99 with k = 1: 19 -> "1,9"
std::string SignedTenthsText(long long v);  // tenths, zero rule: -13 -> "-1,3", 20 -> "2"
