// Test No. 12, on fraction expressions, two word problems and an equation that every
// number solves: one page of four tasks drawn at program start, seven items judged at one
// press of "Перевірка".
#pragma once

#include <string>

#include "common/draws.h"
#include "common/paper_frame.h"
#include "platform/forms.h"

struct Kr12Numbers {
  PrimeTable Primes{13};

  // 1.1 (-A/10 + B/10) · W n/d = -p.
  int TimesW = 0, TimesN = 0, TimesD = 1, TimesP = 0, TimesA = 0, TimesB = 0;
  // 1.2 (W1 t/D1 - s/D2) : (-W3 N3/D3) = -1/m.
  int QuotientB = 0, W3 = 0, N3 = 0, D3 = 1, M = 0, F = 0;
  int W1 = 0, T = 0, D1 = 1, S = 0, D2 = 1;
  // 2. The wire: d, n, t and the three parts.
  int WireD = 0, WireN = 0, WireT = 0, L1 = 0, L2 = 0, L3 = 0;
  // 3. The tangerines: the second box c, the ratio k, the first box S, taken y, added z.
  int BoxC = 0, Ratio = 0, BoxS = 0, TakenY = 0, AddedZ = 0;
  std::string RatioText;
  // 4. Left factor b/5, the number k and the right piece.
  int IdentityB = 0, IdentityK = 0;
  std::string LeftPiece, RightPiece;
};

void MakeFractionTimesSum(Kr12Numbers& s);
void MakeFractionQuotient(Kr12Numbers& s);
void ReduceTwoFractions(Kr12Numbers& s);
void MakeWireProblem(Kr12Numbers& s);
void MakeTangerineProblem(Kr12Numbers& s);
void MakeIdentityEquation(Kr12Numbers& s);

// The right piece of task 4's equation for b = 6 .. 9 and k = 1 .. 8 (no 5); "" for none.
std::string IdentityRightPiece(int b, int k);

class TForm13 : public TForm {
 public:
  TForm13();
  void FormCreate() override;
  void Button1Click();
  void Button2Click();
  void Button3Click();

  Kr12Numbers Numbers;
  TickFlags Ticks{2, TickForm::ZeroOne};
  TestFrame Frame;

 private:
  void WritePage();
  void LoadPictures();
};
