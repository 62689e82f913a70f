// Test No. 7, on rational numbers: one page of eight tasks drawn at program start, 80
// items judged at one press of "Перевірка".
#pragma once

#include <string>

#include "common/draws.h"
#include "common/paper_frame.h"
#include "platform/forms.h"

// Everything the page was drawn from and what the check compares with.
struct Kr7Numbers {
  // u1/q1 and u2/q2 with their expected answer.
  struct FractionTask {
    int U1 = 0, Q1 = 1, U2 = 0, Q2 = 1;
    MixedTexts Expected;
  };

  PrimeTable Primes{13};

  // 1. The number strip 1 .. 10 and its picture "t1.bmp" .. "t10.bmp".
  int Strip = 1;
  std::string StripPicture;
  // 2. -A/10 against B/10, -C/10 against -D/10.
  int CompareA = 0, CompareB = 0, CompareC = 0, CompareD = 0;
  // 3.1 |u1/q1| + |-u2/q2|; 3.2 |-a u1/q1| - |-b u2/q2|.
  FractionTask Sum;
  int DifferenceWholeA = 0, DifferenceWholeB = 0;
  FractionTask Difference;
  // 4. -X = -A; -(-X) = B/10.
  int OppositeA = 0, OppositeB = 0;
  // 5. |X| = A; |X| = -B/10.
  int AbsA = 0, AbsB = 0;
  // 6. The largest integer X with X <= -A.
  int LargestA = 0;
  // 7. -A,B*F > -A,BDE.
  int DigitA = 0, DigitB = 0, DigitD = 0, DigitE = 0, DigitF = 0;
  // 8. Two numbers between -m/q and -(m-1)/q.
  int BetweenQ = 7, BetweenM = 2;
};

// The generators, called once each in this order; each draws from the program's generator.
void PickNumberStrip(Kr7Numbers& s);
void MakeCompareTask(Kr7Numbers& s);
void MakeFractionSumTask(Kr7Numbers& s);
void MakeAbsMixedDifferenceTask(Kr7Numbers& s);
void MakeOppositeNumberTask(Kr7Numbers& s);
void MakeAbsEquationTask(Kr7Numbers& s);
void MakeLargestIntegerTask(Kr7Numbers& s);
void MakeMissingDigitTask(Kr7Numbers& s);
void MakeBetweenFractionsTask(Kr7Numbers& s);

// Whether grid box 1 .. 55 is ticked in the key of the strip.
bool StripKeyTicked(int strip, int box);
// Whether the digit 0 .. 9 in place of the star makes task 7's inequality true.
bool DigitKeyTicked(const Kr7Numbers& s, int digit);

// Task 8's judgement of a typed fraction: numerator and denominator read leniently, a 0
// read as 1, the value -N/D strictly between -m/q and -(m-1)/q.
struct BetweenAnswer {
  long long N = 1, D = 1;  // as read, zeros made 1
  bool Right = false;
};
BetweenAnswer JudgeBetween(const Kr7Numbers& s, const std::string& numerator,
                           const std::string& denominator);
// n/d written as "-" for a negative value, the integer part, "," and the first three
// decimals of the exact quotient, the rest dropped: -7/13 gives "-0,538".
std::string ThreeDecimalsText(long long n, long long d);

class TForm9 : public TForm {
 public:
  TForm9();
  void FormCreate() override;
  void Button1Click();
  void Button2Click();
  void Button3Click();

  Kr7Numbers Numbers;
  TickFlags Ticks{71, TickForm::ZeroOne};
  TestFrame Frame;

 private:
  void WritePage();
  void LoadPictures();
  void JudgeBetweenAnswer(int numeratorEdit, int hintLabel);
};
