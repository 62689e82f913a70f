#include "common/draws.h"

#include <stdexcept>

#include "platform/rtl.h"

int RangeDraw(int R, int K) {
  // A real division chopped toward zero, as every trainer's ranges are worked out.
  return static_cast<int>(Trunc((Random(R) + K) / 10.0));
}

int NumeratorDraw(int D, int c) { return Random(D - c) + 1; }

bool ChanceDraw() { return Random(100) > 50; }

namespace {
constexpr int kFirstPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47};
constexpr int kPrimeCount = sizeof(kFirstPrimes) / sizeof(kFirstPrimes[0]);
}  // namespace

void PrimeTable::Fill(int entries) {
  if (entries < 0 || entries > kPrimeCount)
    throw std::out_of_range("PrimeTable holds at most 15 primes");
  primes_.assign(kFirstPrimes, kFirstPrimes + entries);
}

int PrimeTable::operator[](int index) const {
  if (index < 1 || index > Size()) throw std::out_of_range("PrimeTable index");
  return primes_[index - 1];
}

void PrimeUsed::Clear() {
  for (int& flag : flags_) flag = 0;
}

int& PrimeUsed::operator[](int index) {
  if (index < 1 || index > Size()) throw std::out_of_range("PrimeUsed index");
  return flags_[index];
}

int PrimeUsed::operator[](int index) const {
  if (index < 1 || index > Size()) throw std::out_of_range("PrimeUsed index");
  return flags_[index];
}

int DistinctDraw(PrimeUsed& used, int R, int K, bool mark) {
  // Every index the range can give already flagged would mean drawing for ever: a range
  // too small for its task is a fault of the caller, caught by its many-seed tests.
  const int lowest = static_cast<int>(Trunc(K / 10.0));
  const int highest = static_cast<int>(Trunc((R - 1 + K) / 10.0));
  bool free = false;
  for (int candidate = lowest; candidate <= highest && !free; ++candidate)
    free = candidate < 1 || candidate > used.Size() || used[candidate] != 1;
  if (!free) throw std::logic_error("DistinctDraw: every index of the range is used");
  int index = RangeDraw(R, K);
  while (used[index] == 1) index = RangeDraw(R, K);
  if (mark) used[index] = 1;
  return index;
}

namespace {
// |x| without overflow, also for the most negative value.
unsigned long long Magnitude(long long x) {
  return x < 0 ? 0ULL - static_cast<unsigned long long>(x) : static_cast<unsigned long long>(x);
}
}  // namespace

bool DivisibleTest(long long x, long long k) {
  if (k == 0) return false;
  return Magnitude(x) % Magnitude(k) == 0;
}

int SubtractiveGcd(int a, int b) {
  if (a <= 0 || b <= 0) return 1;
  while (a != b) {
    if (b < a) a -= b;
    if (a < b) b -= a;
  }
  return a;
}

void ReduceFraction(int& n, int& d) {
  const int g = SubtractiveGcd(d, n);
  if (g > 1) {
    n /= g;
    d /= g;
  }
}

void SplitWholePart(int& n, int d, int& W, SplitForm form) {
  if (d < 1) return;  // no whole units to take off a fraction without a denominator
  if (form == SplitForm::Strict) {
    while (n > d) {
      n -= d;
      ++W;
    }
  } else {
    while (n >= d) {
      n -= d;
      ++W;
    }
  }
}

MixedTexts MixedNumberAnswer(bool negative, int whole, int numerator, int denominator) {
  MixedTexts texts;
  // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) about a short string
  // concatenated or assigned here.
  if (negative) texts.Whole.push_back('-');
  if (whole >= 1) texts.Whole += IntToStr(whole);
  if (numerator != 0) {
    texts.Numerator = IntToStr(numerator);
    texts.Denominator = IntToStr(denominator);
  }
  return texts;
}

std::string DecimalCommaText(long long v, int k, bool zeroRule) {
  unsigned long long scale = 1;
  for (int i = 0; i < k; ++i) scale *= 10;
  const bool negative = v < 0;
  const unsigned long long magnitude = Magnitude(v);
  const unsigned long long integerPart = magnitude / scale;
  const unsigned long long fraction = magnitude % scale;
  const std::string sign = negative ? "-" : "";
  if (zeroRule && fraction == 0) return sign + std::to_string(integerPart);
  std::string digits = std::to_string(fraction);
  while (static_cast<int>(digits.size()) < k) digits.insert(digits.begin(), '0');
  return sign + std::to_string(integerPart) + "," + digits;
}

std::string DecimalCommaText(long long v, int k, DecimalForm) {
  std::string text = DecimalCommaText(v, k, false);
  if (k < 1) return text;
  for (int i = 0; i < k && text.back() == '0'; ++i) text.pop_back();
  if (text.back() == ',') text.pop_back();
  return text;
}

std::string TwoDigitCommaText(int v) {
  if (v < 10 || v > 99) throw std::out_of_range("TwoDigitCommaText takes 10 to 99");
  const std::string digits = IntToStr(v);
  return {digits[0], ',', digits[1]};  // not concatenated: GCC 12 at -O3 warns falsely
}

std::string SignedTenthsText(long long v) { return DecimalCommaText(v, 1, true); }
