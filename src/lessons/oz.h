// The common-denominator trainer: two fractions brought to their least common denominator,
// or one fraction reduced to lowest terms; ten tasks a lesson, every box judged by itself.
#pragma once

#include <optional>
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

// The lesson engine binds Button7 (check), Button8 (continue), Button1 (return) and the
// hidden Button9 (layout dump).
class TForm21 : public LessonWindow {
 public:
  TForm21();
  void FormCreate() override;

  void Button2Click();  // mode "Звести"
  void Button3Click();  // mode "Спростити"
  void Button4Click();  // lesson 1
  void Button5Click();  // lesson 2
  void Button6Click();  // lesson 3

  int Kind() const { return kind_; }
  const CommonDenominatorTask& Task() const { return task_; }

 private:
  void ChooseMode(int mode);
  void StartLesson(int lesson);
  void ShowTask();
  int Boxes() const { return mode_ == 1 ? 4 : 2; }
  std::optional<JudgedAnswer> Judge() override;
  void PoseNext() override;

  int mode_ = 0;  // 1 "Звести", 2 "Спростити"
  int kind_ = 0;  // TaskKind 1..5
  CommonDenominatorTask task_;
  PrimeTable primes_;
  PrimeUsed used_{15};
};
