// Test No. 1, on divisibility: one page of seven tasks drawn at program start and judged
// at one press of "Перевірка".
#pragma once

#include <array>
#include <string>

#include "common/draws.h"
#include "common/paper_frame.h"
#include "platform/forms.h"

// Everything the page was drawn from and what the check compares with. Arrays that
// follow the page's own numbering are 1-based (index 0 unused).
struct Kr1Numbers {
  PrimeTable Primes{10};

  // 1. Which of six numbers are divisible by the divisor, for two divisors.
  int Divisor1 = 0, Divisor2 = 0;
  std::array<int, 7> Set1{}, Set2{};

  // 2. A product of 7 or 8 primes from 2 .. 11, to be typed as single factors in any
  // order. Occurrences and Uses count each of the first five primes (by table index):
  // how often it is in the product and how often the check has met it so far.
  int FactorCount = 0;
  std::array<int, 9> Factors{};
  int Product = 1;
  std::array<int, 6> Occurrences{}, Uses{};

  // 3. Two pairs sharing exactly the drawn divisor.
  int Gcd1 = 0, Gcd2 = 0;
  int GcdA1 = 0, GcdB1 = 0, GcdA2 = 0, GcdB2 = 0;

  // 4. Three pairs and their least common multiples.
  std::array<int, 4> LcmFirst{}, LcmSecond{}, Lcm{};

  // 5. Two numbers and the prime they share (1 when they are coprime).
  int CoprimeX = 0, CoprimeY = 0, SharedPrime = 1;

  // 6. The digit that may replace the star after a three-digit number, for two divisors.
  int StarNumber = 0, DigitSum = 0, StarDivisor1 = 0, StarDivisor2 = 0;

  // 7. Nuts laid out in A drawers, then in B drawers: the one common multiple between
  // Low and High.
  int NutsC = 0, NutsD = 0, NutsE = 0, NutsB = 0;
  int NutsA = 0, Nuts = 0, Low = 0, High = 0;
  std::string DrawerWord;
};

// The generators, in page order; each draws its task from the program's generator.
void MakeDivisibilitySet1(Kr1Numbers& s);  // both divisors and the first set
void MakeDivisibilitySet2(Kr1Numbers& s);
void MakeFactorizationTask(Kr1Numbers& s);
void MakeGcdTasks(Kr1Numbers& s);
void MakeLcmTasks(Kr1Numbers& s);
void MakeCoprimeTask(Kr1Numbers& s);
void MakeStarDigitTask1(Kr1Numbers& s);
void MakeStarDigitTask2(Kr1Numbers& s);
void MakeNutsProblem(Kr1Numbers& s);

// Whether the digit in the star's place makes the number a multiple of the divisor
// (2, 3, 5 or 9), decided the way a pupil does it: by the last digit or the digit sum.
bool StarDigitKey(int digitSum, int divisor, int digit);
// The drawer word after a count of drawers: " шухлядки", " шухлядку" or " шухлядок".
std::string DrawerWordAfter(int count);

// One typed factor against the product: rejected when it is not one of the factors or
// when its prime has already been met as often as it occurs. A met prime counts even when
// it is surplus, so every later entry of it is rejected too.
bool CountEnteredFactor(Kr1Numbers& s, int value);
// A factor box: the strict conversion of its text, then CountEnteredFactor.
bool FactorBoxRight(Kr1Numbers& s, const std::string& text);

class TForm3 : public TForm {
 public:
  TForm3();
  void FormCreate() override;
  void Button1Click();
  void Button2Click();
  void Button3Click();

  Kr1Numbers Numbers;
  TickFlags Ticks{32, TickForm::ZeroOne};
  TestFrame Frame;

 private:
  void WritePage();
  void JudgeFactorBoxes();
  void ShowFactorList();
};
