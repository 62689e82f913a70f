// The run-time library: random numbers, conversions, character-counting text helpers and
// the clock. No Qt here.
#include "platform/rtl.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

#include "platform/seams.h"
#include "platform/utf8.h"

namespace seams {
std::unique_ptr<RandomSource> RandomGenerator;
std::function<TDateTime()> Clock;
}  // namespace seams

namespace {

// ---- random numbers -------------------------------------------------------------------

// splitmix64: one 64-bit state word, every output well mixed, any seed (0 included) fine.
std::uint64_t SplitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// An unbiased draw in 0 .. n-1 (n >= 1): outputs below 2^64 mod n are rejected, so every
// outcome has the same number of accepted words. For n <= 1 no word is consumed.
int BoundedDraw(std::uint64_t& state, int n) {
  if (n <= 1) return 0;
  const std::uint64_t range = static_cast<std::uint64_t>(n);
  const std::uint64_t threshold = (0 - range) % range;  // 2^64 mod range
  for (;;) {
    const std::uint64_t word = SplitMix64(state);
    if (word >= threshold) return static_cast<int>(word % range);
  }
}

std::uint64_t ClockSeed() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  std::uint64_t mix = static_cast<std::uint64_t>(ticks);
  return SplitMix64(mix);
}

// The program's own generator, seeded from the clock, and the only one Randomize reseeds.
class DefaultRandom final : public RandomSource {
 public:
  DefaultRandom() : state_(ClockSeed()) {}
  int Next(int n) override { return BoundedDraw(state_, n); }
  void Reseed() { state_ = ClockSeed(); }

 private:
  std::uint64_t state_;
};

DefaultRandom& OwnGenerator() {
  static DefaultRandom generator;
  return generator;
}

RandomSource& Generator() {
  if (seams::RandomGenerator) return *seams::RandomGenerator;
  return OwnGenerator();
}

bool IsBlank(char c) { return c == ' '; }

}  // namespace

// ---- random numbers -------------------------------------------------------------------

SeededRandom::SeededRandom(std::uint32_t seed) : state_(seed) {}

int SeededRandom::Next(int n) { return BoundedDraw(state_, n); }

// Random(n) for n <= 0 gives 0 and asks the generator nothing (no outcome could be
// scripted for it). Random(1) gives 0 but still asks the generator for Next(1), so a
// scripted sequence lists one outcome (0) for every call the code makes with n >= 1.
int Random(int n) {
  if (n <= 0) return 0;
  const int outcome = Generator().Next(n);
  return n == 1 ? 0 : outcome;
}

// Reseeds the program's own generator from the high-resolution clock. A generator a test
// set in its place (seeded or scripted) draws on as it was.
void Randomize() { OwnGenerator().Reseed(); }

// ---- numbers and text -----------------------------------------------------------------

// Toward zero. Out of range values saturate at the 64-bit limits; NaN gives 0.
std::int64_t Trunc(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
  if (x <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(x);  // the conversion truncates toward zero
}

std::string IntToStr(std::int64_t v) { return std::to_string(v); }

// Both readings start alike: blanks skipped, then an optional sign; true for "-".
static bool SkipBlanksAndSign(const std::string& text, std::size_t& at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) return text[at++] == '-';
  return false;
}

// Blanks are spaces. On overflow the value saturates at the 32-bit limits.
int StrToIntLenient(const std::string& text) {
  std::size_t at = 0;
  bool negative = SkipBlanksAndSign(text, at);
  std::int64_t magnitude = 0;
  const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
    magnitude = magnitude * 10 + (text[at] - '0');
    if (magnitude > limit) magnitude = limit;  // stays saturated for the rest of the digits
    ++at;
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}

bool TryStrToInt(const std::string& text, int& value) {
  std::size_t at = 0;
  bool negative = SkipBlanksAndSign(text, at);
  int base = 10;
  if (at < text.size() && (text[at] == '$' || text[at] == 'x' || text[at] == 'X')) {
    base = 16;
    ++at;
  } else if (at + 1 < text.size() && text[at] == '0' && text[at + 1] == 'x') {
    base = 16;
    at += 2;
  }
  if (at >= text.size()) return false;  // no digits at all
  const std::uint64_t limit = negative ? 2147483648ull : 2147483647ull;
  std::uint64_t magnitude = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return false;
    magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    if (magnitude > limit) return false;
  }
  value = static_cast<int>(negative ? -static_cast<std::int64_t>(magnitude)
                                    : static_cast<std::int64_t>(magnitude));
  return true;
}

int Length(const std::string& text) {
  int count = 0;
  for (std::size_t at = 0; at < text.size(); at += Utf8CharacterBytes(text, at)) ++count;
  return count;
}

std::string Copy(const std::string& text, int index, int count) {
  if (count <= 0) return "";
  if (index < 1) index = 1;
  std::size_t at = 0;
  for (int skip = index - 1; skip > 0 && at < text.size(); --skip)
    at += Utf8CharacterBytes(text, at);
  std::size_t end = at;
  for (int take = count; take > 0 && end < text.size(); --take)
    end += Utf8CharacterBytes(text, end);
  return text.substr(at, end - at);
}

// ---- clock ----------------------------------------------------------------------------

TDateTime Now() {
  if (seams::Clock) return seams::Clock();
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  TDateTime moment;
  moment.Year = local.tm_year + 1900;
  moment.Month = local.tm_mon + 1;
  moment.Day = local.tm_mday;
  moment.Hour = local.tm_hour;
  moment.Minute = local.tm_min;
  moment.Second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second reads as :59
  moment.Millisecond = static_cast<int>(millis < 0 ? millis + 1000 : millis);
  return moment;
}

std::string DateToStr(const TDateTime& moment) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", moment.Day, moment.Month, moment.Year);
  return text;
}

std::string TimeToStr(const TDateTime& moment) {
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d:%02d", moment.Hour, moment.Minute, moment.Second);
  return text;
}
