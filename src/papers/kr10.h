// Test No. 10, on linear equations and word problems: one page of five tasks drawn at
// program start, seven items judged at one press of "Перевірка".
#pragma once

#include <string>

#include "common/draws.h"
#include "common/paper_frame.h"
#include "platform/forms.h"

struct Kr10Numbers {
  PrimeTable Primes{13};

  // 1. aX - b = cX + d with the root m.
  int LinearA = 0, LinearB = 0, LinearC = 0, LinearD = 0, LinearRoot = 0;
  // 2. Trains: t1 and t2 hours, the passenger train Difference km/h faster; its speed.
  int TrainT1 = 0, TrainT2 = 0, TrainDifference = 0, TrainSpeed = 0;
  // 3. V/10 - (e/10)(X - f) = K(R - (s/10)X) with the root x.
  int K = 0, R = 0, S = 0, DecimalRoot = 0, E = 0, F = 0, V = 0;
  // 4. The hikers' three days, and r of the third day's r/5.
  int HikeU = 0, HikeQ = 0, HikeR = 0, Day1 = 0, Day2 = 0, Day3 = 0;
  // 5. (aY + b)(c/10 - (t/10)Y) = 0.
  int ProductA = 0, ProductB = 0, ProductC = 0, ProductT = 0;
  std::string FirstRoot, SecondRoot;
};

void MakeLinearEquation(Kr10Numbers& s);
void MakeTrainProblem(Kr10Numbers& s);
void MakeDecimalEquation(Kr10Numbers& s);
void MakeHikersProblem(Kr10Numbers& s);
void MakeProductEquation(Kr10Numbers& s);

class TForm12 : public TForm {
 public:
  TForm12();
  void FormCreate() override;
  void Button1Click();
  void Button2Click();
  void Button3Click();

  Kr10Numbers Numbers;
  TestFrame Frame;

 private:
  void WritePage();
};
