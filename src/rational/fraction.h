// The signed mixed-number trainer: ten sums of three mixed numbers joined by plus and
// minus signs, the value typed as a signed mixed number in lowest terms (whole part,
// numerator, denominator).
#pragma once

#include <string>

#include "common/draws.h"
#include "common/lesson_flow.h"
#include "platform/forms.h"

// One problem: three positive mixed numbers and the two operations between them.
struct SignedMixedSum {
  int TermWhole[3] = {0, 0, 0};
  int TermNumerator[3] = {0, 0, 0};
  int TermDenominator[3] = {0, 0, 0};
  std::string FirstSign, SecondSign;  // "+" or "-"
  MixedTexts Expected;                // whole part, numerator, denominator
};

// Denominators: one common factor of 2, 3, 5, 7 times 2, 3 and 5 in a random order.
SignedMixedSum MakeSignedMixedSum();

class TForm35 : public TForm {
 public:
  TForm35();
  void FormCreate() override;

  void Button1Click();  // return
  void Button2Click();  // start
  void Button3Click();  // check
  void Button4Click();  // continue
  void Button5Click();  // layout dump

  const LessonFlow& Flow() const { return flow_; }
  const SignedMixedSum& Problem() const { return problem_; }

 private:
  void ShowProblem();

  SignedMixedSum problem_;
  LessonFlow flow_;
};
