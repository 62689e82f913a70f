// Test No. 3, on multiplying fractions and mixed numbers: one page of six tasks drawn at
// program start and judged at one press of "Перевірка".
#pragma once

#include <string>

#include "common/draws.h"
#include "common/paper_frame.h"
#include "platform/forms.h"

// Everything the page was drawn from and what the check compares with.
struct Kr3Numbers {
  // A number as the page shows it: a whole part (when it has one) and a fraction.
  struct Shown {
    int W = 0, N = 0, D = 1;
  };

  PrimeTable Primes{13};
  PrimeUsed Used{10};

  // 1.1 two fractions on one prime, shown unreduced; the product in lowest terms.
  Shown Product1, Product2;
  Shown ProductResult;
  // 1.2 two mixed numbers split strictly from c/a and d/b.
  Shown Mixed1, Mixed2;
  MixedTexts MixedResult;
  // 1.3 N/den times the whole k.
  Shown TimesFraction;
  int TimesWhole = 0;
  MixedTexts TimesResult;
  // 2. n/d of a total of m·d notebooks.
  int NotebookTotal = 0, NotebookN = 0, NotebookD = 1, NotebookAnswer = 0;
  std::string NotebookNoun;
  // 3. (W1 - f · g) · h, g and h split strictly.
  int BracketWhole = 0;
  Shown BracketF, BracketG, BracketH;
  MixedTexts BracketResult;
  // 4. the width t·q/p, the ratio p/q, the height 2p per cent of the length t.
  Shown BoxWidth, BoxRatio;
  int BoxPercent = 0, BoxVolume = 0;
  // 5. A·M + B·M - M·C.
  Shown SumA, SumB, SumC, SumM;
  MixedTexts SumResult;
  // 6. s1/T of the sum, s2/rest of the rest; the largest share over T, unreduced.
  int SchoolsTotal = 0, SchoolsFirst = 0, SchoolsRest = 0, SchoolsSecond = 0;
  int SchoolsLargest = 0;
};

// The generators, called once each in this order.
void MakeProductTask(Kr3Numbers& s);
void MakeMixedProductTask(Kr3Numbers& s);
void MakeTimesWholeTask(Kr3Numbers& s);
void MakeNotebooksProblem(Kr3Numbers& s);
void MakeBracketExpressionTask(Kr3Numbers& s);
void MakeBoxVolumeProblem(Kr3Numbers& s);
void MakeConvenientSumTask(Kr3Numbers& s);
void MakeSchoolsProblem(Kr3Numbers& s);

class TForm5 : public TForm {
 public:
  TForm5();
  void FormCreate() override;
  void Button1Click();
  void Button2Click();
  void Button3Click();

  Kr3Numbers Numbers;
  TestFrame Frame;

 private:
  void WritePage();
  void LoadBars();
};
