// Test No. 6, on decimals, the circle, proportional division, probability and
// proportions: one page of seven tasks drawn at program start and judged at one press of
// "Перевірка".
#pragma once

#include <array>
#include <string>

#include "common/draws.h"
#include "common/exact_fraction.h"
#include "common/paper_frame.h"
#include "platform/forms.h"

// Everything the page was drawn from and what the check compares with.
struct Kr6Numbers {
  PrimeTable Primes{13};
  PrimeUsed Used{13};

  // 1. a tenths of an hour for a distance; how long for b tenths times that distance.
  int TravelA = 0, TravelB = 0;
  std::string TravelAnswer;
  // 2. the circumference for a radius in hundredths of a centimetre, to hundredths.
  int CircleRadius = 0;
  std::string CircumferenceAnswer;
  // 3. the area for a whole radius, to tenths.
  int AreaRadius = 0;
  std::string AreaAnswer;
  // 4. T kg in the ratio p1:p2:p3.
  std::array<int, 3> Ratio{}, Shares{};
  int SplitTotal = 0;
  // 5. two properties of the cards 1 .. h and their probabilities, in lowest terms.
  int Cards = 10, FirstKind = 1, SecondKind = 2;
  ExactFraction FirstChance, SecondChance;
  // 6. m and n = k·m in tenths; the page asks N1, M3 and N4.
  int TableFactor = 2;
  std::array<int, 4> M{}, N{};
  // 7. S into m:n = a:b and n:q = c:d.
  int PartsA = 0, PartsB = 0, PartsC = 0, PartsD = 0, PartsTotal = 0;
  std::array<int, 3> Parts{};
};

// The generators, called once each in this order.
void MakeTravelTimeTask(Kr6Numbers& s);
void MakeCircumferenceTask(Kr6Numbers& s);
void MakeCircleAreaTask(Kr6Numbers& s);
void MakeProportionalSplitTask(Kr6Numbers& s);
void MakeCardProbabilityTask(Kr6Numbers& s);
void MakeProportionTableTask(Kr6Numbers& s);
void MakeThreePartsTask(Kr6Numbers& s);

// The property of the cards a kind stands for, as the page writes it.
std::string CardPropertyText(int kind);

class TForm8 : public TForm {
 public:
  TForm8();
  void FormCreate() override;
  void Button1Click();
  void Button2Click();
  void Button3Click();

  Kr6Numbers Numbers;
  TestFrame Frame;

 private:
  void WritePage();
  void LoadPictures();
};
