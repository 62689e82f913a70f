// Test No. 9, on products and quotients of signed numbers and on simplifying expressions:
// one page of five tasks drawn at program start, 14 items judged at one press of
// "Перевірка".
#pragma once

#include <string>
#include <vector>

#include "common/draws.h"
#include "common/paper_frame.h"
#include "platform/forms.h"

struct Kr9Numbers {
  PrimeTable Primes{13};

  // 1.1 -a·b, 1.3 -P:(-b), 1.4 P:(-B): A and B in tenths, P = A·B in hundredths.
  int ProductA = 0, ProductB = 0, QuotientA = 0, QuotientB = 0, ByIntegerA = 0, ByIntegerB = 0;
  // 1.2 (-W1 Y/Z)·(-W2 X/N), the fractions as drawn.
  int W1 = 0, Y = 0, Z = 1, W2 = 0, X = 0, N = 1;
  MixedTexts Product;
  // 2.1 -(A/10)a·(-Bb); 2.2 a·a - a - c·b + d·b; 2.3 a+(a-x)-(y+a); 2.4 -p(b-q)+r(b+s).
  int MonomialA = 0, MonomialB = 0;
  int LikeA = 0, LikeC = 0, LikeD = 0;
  int BracketX = 0, BracketY = 0;
  int ExpandP = 0, ExpandQ = 0, ExpandR = 0, ExpandS = 0;
  std::vector<std::string> Simplified[4];  // the accepted forms, the shown one first
  // 3. (-u-(-v)):(-0,w)+0,x·(-y), u and v in hundredths; the value R in tenths.
  int U = 0, V = 0, W = 0, E = 0, DecimalX = 0, DecimalY = 0, R = 0;
  // 4.1 0,C(A X - B Y) - D(E X + Y) at X = k, Y = Y0/10.
  int K = 0, Y0 = 0, C = 0, A = 0, B = 0, D = 0, CoefficientE = 0, CX = 0, CY = 0;
  std::vector<std::string> Forms;
  std::string Value;
  // 4.2 the row 1 .. 12 of the expression cards.
  int Card = 1;
  // 5. a1(P1 X + Q1 Y) + a2(P2 X + Q2 Y) given U X + W Y = Z.
  int S = 0, A1 = 0, A2 = 0, P1 = 0, Q1 = 0, P2 = 0, Q2 = 0, U5 = 0, W5 = 0, Z5 = 0;
};

void MakeDecimalProduct(Kr9Numbers& s);
void MakeMixedProduct(Kr9Numbers& s);
void MakeDecimalQuotient(Kr9Numbers& s);
void MakeDecimalByIntegerQuotient(Kr9Numbers& s);
void MakeMonomialProduct(Kr9Numbers& s);
void MakeCombineLikeTerms(Kr9Numbers& s);
void MakeOpenBrackets(Kr9Numbers& s);
void MakeExpandAndCollect(Kr9Numbers& s);
void MakeDecimalExpression(Kr9Numbers& s);
void MakeSimplifyAndEvaluate(Kr9Numbers& s);
void PickExpressionCard(Kr9Numbers& s);
void MakeScaledExpression(Kr9Numbers& s);

// Hundredths with the comma, "-" when negative, padded to one digit before it: 7 -> "0,07".
std::string HundredthsText(long long v);

class TForm11 : public TForm {
 public:
  TForm11();
  void FormCreate() override;
  void Button1Click();
  void Button2Click();
  void Button3Click();

  Kr9Numbers Numbers;
  TestFrame Frame;

 private:
  void WritePage();
  void LoadPictures();
};
