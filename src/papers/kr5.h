// Test No. 5, on ratios, percentages and proportions: one page of six tasks drawn at
// program start and judged at one press of "Перевірка".
#pragma once

#include <string>

#include "common/draws.h"
#include "common/paper_frame.h"
#include "platform/forms.h"

// Everything the page was drawn from and what the check compares with.
struct Kr5Numbers {
  PrimeTable Primes{13};
  PrimeUsed Used{13};

  // 1. b tenths of a kilogram of sunflower give a tenths of seeds; how much gives a·c.
  int SunflowerA = 0, SunflowerB = 0, SunflowerC = 0;
  std::string SunflowerAnswer;
  // 2. A flats are B per cent of all.
  int FlatsA = 0, FlatsB = 0, FlatsAnswer = 0;
  // 3. a price rise from Old to New.
  int PriceOld = 0, PriceNew = 0, PriceAnswer = 0;
  // 4. (aX - b) / c = d / e.
  int EquationA = 0, EquationB = 0, EquationC = 1, EquationD = 0, EquationE = 1;
  MixedTexts EquationResult;
  // 5. 10·a kg of ore hold a·b tenths of iron (b per cent); 10·c kg hold c·d tenths.
  int OreA = 0, OreB = 0, OreC = 0, OreD = 0;
  int OreIndex = 0;  // 0 "в першій", 1 "в другій"
  std::string OreCorrection;
  // 6. a is X per cent of b: what per cent is b of a.
  int PercentShown = 0, PercentAnswer = 0;
};

// The generators, called once each in this order.
void MakeSunflowerProblem(Kr5Numbers& s);
void MakeFlatsProblem(Kr5Numbers& s);
void MakePriceRiseProblem(Kr5Numbers& s);
void MakeProportionEquation(Kr5Numbers& s);
void MakeOreProblem(Kr5Numbers& s);
void MakePercentInverseTask(Kr5Numbers& s);

// A mass in tenths of a kilogram: "0,8", "4,9", "1" for 10, "102,4".
std::string TenthsText(int tenths);

class TForm7 : public TForm {
 public:
  TForm7();
  void FormCreate() override;
  void Button1Click();
  void Button2Click();
  void Button3Click();

  Kr5Numbers Numbers;
  TestFrame Frame;

 private:
  void WritePage();
  void LoadBars();
};
