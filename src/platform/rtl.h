// The run-time library that the windows call on: random numbers, conversions, text
// helpers that count characters, and the clock. Text above the platform is UTF-8.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// Every failing platform call throws this; the dispatcher turns it into the error box.
class EPlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// ---- random numbers -------------------------------------------------------------------

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual int Next(int n) = 0;  // 0 .. n-1
};

// A uniform generator with a fixed seed, so a run can be replayed exactly.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed);
  int Next(int n) override;

 private:
  std::uint64_t state_;
};

int Random(int n);  // 0 .. n-1; Random(1) and Random(0) give 0
void Randomize();   // seeds the program's generator from the clock

// ---- numbers and text -----------------------------------------------------------------

std::int64_t Trunc(double x);          // toward zero
std::string IntToStr(std::int64_t v);  // plain decimal, "-" for negatives

// The lenient reading: leading blanks skipped, an optional sign, then digits up to the
// first character that is no digit; an empty text (or no digits) gives 0. Never fails.
int StrToIntLenient(const std::string& text);

// The strict conversion: leading blanks skipped; an optional "+" or "-"; decimal digits,
// or a hexadecimal number after "$", "x", "X" or "0x". Anything else (an empty text, "0X",
// blanks only, a trailing blank, another character, a value outside 32 bits) fails.
bool TryStrToInt(const std::string& text, int& value);

// Character counts and 1-based, clipped substrings, as on a single-byte system.
int Length(const std::string& text);
std::string Copy(const std::string& text, int index, int count);

// ---- clock ----------------------------------------------------------------------------

struct TDateTime {
  int Year = 2000, Month = 1, Day = 1;
  int Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
};

TDateTime Now();
std::string DateToStr(const TDateTime& moment);  // dd.mm.yyyy
std::string TimeToStr(const TDateTime& moment);  // H:MM:SS, 24-hour
