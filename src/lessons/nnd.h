// The GCD and LCM trainer: the greatest common divisor or the least common multiple of two
// numbers built from small primes, ten tasks a lesson, one integer typed per task.
#pragma once

#include <optional>
#include <string>

#include "common/draws.h"
#include "common/lesson_flow.h"
#include "platform/forms.h"

// One task: the two numbers shown and the expected answer.
struct GcdTask {
  int A = 0, B = 0, R = 0;
};

// Kinds 1..3 ask for the GCD, 4 and 5 for the LCM. `used` is cleared by the caller at the
// start of each task; the draw marks the primes that must stay apart.
GcdTask DrawGcdTask(int kind, const PrimeTable& primes, PrimeUsed& used);
// "Вкажіть найбільший спільний дільник двох чисел:" or the LCM's instruction.
std::string GcdInstruction(int kind);
// "НСД(" + A + "," + B + ")=" or "НСК(" + A + "," + B + ")=".
std::string GcdTaskText(int kind, const GcdTask& task);

// The lesson engine binds Button8 (check), Button9 (continue), Button1 (return) and the
// hidden Button10 (layout dump).
class TForm20 : public LessonWindow {
 public:
  TForm20();
  void FormCreate() override;

  void Button2Click();  // mode "НСД"
  void Button6Click();  // mode "НСК"
  void Button3Click();  // lesson 1
  void Button4Click();  // lesson 2
  void Button5Click();  // lesson 3

  int Kind() const { return kind_; }
  const GcdTask& Task() const { return task_; }

 private:
  void StartLesson(int lesson);
  void ShowTask();
  std::optional<JudgedAnswer> Judge() override;
  void PoseNext() override;

  int mode_ = 0;  // 1 "НСД", 2 "НСК"
  int kind_ = 0;  // TaskKind 1..5
  GcdTask task_;
  PrimeTable primes_;
  PrimeUsed used_{15};
};
