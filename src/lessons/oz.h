// The common-denominator trainer: two fractions brought to their least common denominator,
// or one fraction reduced to lowest terms; ten tasks a lesson, every box judged by itself.
#pragma once

#include <string>
#include <vector>

#include "common/draws.h"
#include "common/lesson_flow.h"
#include "platform/forms.h"

// One task: the given fractions as drawn (the second only for kinds 1 and 2) and the
// expected box values in the order the boxes are judged: numerator 1, the common
// denominator, numerator 2, the common denominator; or numerator and denominator.
struct CommonDenominatorTask {
  int N1 = 0, D1 = 1, N2 = 0, D2 = 1;
  std::vector<int> Expected;
};

// Kinds 1 and 2 bring two fractions to a common denominator, kinds 3..5 reduce one.
// `used` is cleared by the caller at the start of each task.
CommonDenominatorTask DrawCommonDenominatorTask(int kind, const PrimeTable& primes,
                                                PrimeUsed& used);

class TForm21 : public TForm {
 public:
  TForm21();
  void FormCreate() override;

  void Button1Click();  // return
  void Button2Click();  // mode "Звести"
  void Button3Click();  // mode "Спростити"
  void Button4Click();  // lesson 1
  void Button5Click();  // lesson 2
  void Button6Click();  // lesson 3
  void Button7Click();  // check
  void Button8Click();  // continue
  void Button9Click();  // layout dump

  const LessonFlow& Flow() const { return flow_; }
  int Kind() const { return kind_; }
  const CommonDenominatorTask& Task() const { return task_; }

 private:
  void ChooseMode(int mode);
  void StartLesson(int lesson);
  void ShowTask();
  int Boxes() const { return mode_ == 1 ? 4 : 2; }

  int mode_ = 0;  // 1 "Звести", 2 "Спростити"
  int kind_ = 0;  // TaskKind 1..5
  CommonDenominatorTask task_;
  PrimeTable primes_;
  PrimeUsed used_{15};
  LessonFlow flow_;
};
