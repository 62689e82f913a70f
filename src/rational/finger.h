// The signed-sum trainer: sums of four to six signed terms, whole numbers in lesson 1 and
// whole numbers mixed with tenths in lesson 2, ten answers a lesson, the answer typed into
// one box and checked by the button or by Enter. The size of the next sum grows with the
// right answers so far.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/lesson_flow.h"
#include "platform/forms.h"

// One sum on the screen: each term's value (whole numbers as they are; in lesson 2 the
// decimal terms as counts of tenths), its text, the sum and the text expected for it.
struct SignedSum {
  std::vector<long long> TermValue;
  std::vector<std::string> TermText;
  long long SumValue = 0;  // whole in lesson 1, tenths in lesson 2
  std::string ExpectedText;
};

SignedSum MakeIntegerSumA();  // four terms -5..5 without 0
SignedSum MakeIntegerSumB();  // four signed terms of size 10..20
SignedSum MakeIntegerSumC();  // five of size 10..60
SignedSum MakeIntegerSumD();  // six of size 10..100
SignedSum MakeDecimalSumA();  // tenths, whole, tenths, whole
SignedSum MakeDecimalSumB();  // ... and one more whole number
SignedSum MakeDecimalSumC();  // ... and one more in tenths
// The generator of the lesson's band for the right answers so far.
SignedSum MakeSignedSum(int lesson, int level);
// The terms written one after another, each but the first with "+" unless it begins with
// "-", and "=" at the end: "4-1,3+2-2,5=".
std::string SumDisplay(const SignedSum& sum);

// The lesson engine binds Button3 (check), Button2 (continue), Button1 (return) and the
// hidden Button6 (layout dump).
class TForm34 : public LessonWindow {
 public:
  TForm34();
  void FormCreate() override;

  void Button4Click();  // lesson 1
  void Button5Click();  // lesson 2
  void Edit1KeyDown(int key);

  int Lesson() const { return lesson_; }  // Trainer().Right() is the level
  const SignedSum& Sum() const { return sum_; }

 private:
  void StartLesson(int lesson);
  void ShowSum();
  std::optional<JudgedAnswer> Judge() override;
  void PoseNext() override;

  int lesson_ = 0;
  SignedSum sum_;
};
