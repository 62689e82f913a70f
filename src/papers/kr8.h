// Test No. 8, on signed decimals, equations and mixed numbers: one page of six tasks drawn
// at program start, 17 items judged at one press of "Перевірка".
#pragma once

#include <array>
#include <string>

#include "common/draws.h"
#include "common/paper_frame.h"
#include "platform/forms.h"

struct Kr8Numbers {
  // Two shown decimals of a signed sum (tenths or hundredths) and the expected text.
  struct SignedSum {
    int A = 0, B = 0;
    std::string Expected;
  };

  PrimeTable Primes{13};

  // 1.1 .. 1.7 (1.4 shows A twice and expects "0").
  std::array<SignedSum, 7> Sums;
  // 2.1 a + X = b in hundredths.
  SignedSum Linear;
  // 2.2 -W1 N1/P1 - Y = -W2 N2/D.
  int MixedW1 = 0, MixedW2 = 0, MixedN1 = 0, MixedP1 = 1, MixedN2 = 0, MixedD = 1;
  MixedTexts MixedY;
  // 3.1 a+(-b)-(-c)-(-a)+c-d.
  int IntA = 0, IntB = 0, IntC = 0, IntD = 0, IntValue = 0;
  // 3.2 W1 N1/D1 - (-W2 N2/D2) + (-N3/D3) - (-N4/D4) - W3 N5/D5.
  int W1 = 0, W2 = 0, W3 = 0;
  std::array<int, 5> N{}, D{};
  MixedTexts Value;
  // 4.1 two negative hundredths; 4.2 c, d, m, n.
  int CompareA = 0, CompareB = 0, CompareC = 0, CompareD = 0, CompareM = 0, CompareN = 0;
  // 5. The integers between -y and x.
  int BetweenX = 0, BetweenY = 0;
  // 6. ||X| + A| = B or ||X| - A| = B.
  int AbsA = 0, AbsB = 0;
  std::string AbsSign, PositiveRoot, NegativeRoot;
};

void MakeSignedSum1(Kr8Numbers& s);
void MakeSignedSum2(Kr8Numbers& s);
void MakeSignedSum3(Kr8Numbers& s);
void MakeOppositeSum(Kr8Numbers& s);
void MakeSignedSum5(Kr8Numbers& s);
void MakeSignedSum6(Kr8Numbers& s);
void MakeSignedSum7(Kr8Numbers& s);
void MakeLinearEquation1(Kr8Numbers& s);
void MakeMixedEquation(Kr8Numbers& s);
void MakeIntegerExpression(Kr8Numbers& s);
void MakeMixedExpression(Kr8Numbers& s);
void MakeCompareSums(Kr8Numbers& s);
void MakeCompareSums2(Kr8Numbers& s);
void MakeIntegersBetween(Kr8Numbers& s);
void MakeNestedAbsEquation(Kr8Numbers& s);

class TForm10 : public TForm {
 public:
  TForm10();
  void FormCreate() override;
  void Button1Click();
  void Button2Click();
  void Button3Click();

  Kr8Numbers Numbers;
  TestFrame Frame;

 private:
  void WritePage();
  void LoadPictures();
};
