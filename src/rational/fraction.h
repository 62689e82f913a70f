// The signed mixed-number trainer: ten sums of three mixed numbers joined by plus and
// minus signs, the value typed as a signed mixed number in lowest terms (whole part,
// numerator, denominator).
#pragma once

#include <optional>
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

// The lesson engine binds Button3 (check), Button4 (continue), Button1 (return) and the
// hidden Button5 (layout dump).
class TForm35 : public LessonWindow {
 public:
  TForm35();
  void FormCreate() override;

  void Button2Click();  // start

  const SignedMixedSum& Problem() const { return problem_; }

 private:
  void ShowProblem();
  std::optional<JudgedAnswer> Judge() override;
  void PoseNext() override;

  SignedMixedSum problem_;
};
