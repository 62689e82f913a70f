// The fraction-arithmetic trainer: the four operations on common fractions and mixed
// numbers, an operation and a lesson per run, ten tasks a lesson, each answer typed as a
// whole part, a numerator and a denominator.
#pragma once

#include <optional>
#include <string>

#include "common/draws.h"
#include "common/exact_fraction.h"
#include "common/lesson_flow.h"
#include "platform/forms.h"

// One task: the operands as shown (whole part 0 shows no whole part) and the exact result
// as a sign, a whole part and a proper fraction in lowest terms (N = 0 for a whole number).
struct ArithmeticTask {
  int W1 = 0, N1 = 0, D1 = 1;
  int W2 = 0, N2 = 0, D2 = 1;
  bool Negative = false;
  long long W = 0, N = 0, D = 1;
  std::string SignText;  // "-" for a negative result whose whole part is 0
};

// The generators, one per operation and lesson. Each clears `used` itself.
ArithmeticTask MakeAdditionTask1(const PrimeTable& P, PrimeUsed& used);
ArithmeticTask MakeAdditionTask2(const PrimeTable& P, PrimeUsed& used);
ArithmeticTask MakeAdditionTask3(const PrimeTable& P, PrimeUsed& used);
ArithmeticTask MakeAdditionTask4(const PrimeTable& P, PrimeUsed& used);
ArithmeticTask MakeSubtractionTask1(const PrimeTable& P, PrimeUsed& used);
ArithmeticTask MakeSubtractionTask2(const PrimeTable& P, PrimeUsed& used);
ArithmeticTask MakeSubtractionTask3(const PrimeTable& P, PrimeUsed& used);
ArithmeticTask MakeSubtractionTask4(const PrimeTable& P, PrimeUsed& used);
ArithmeticTask MakeSubtractionTask5(const PrimeTable& P, PrimeUsed& used);
ArithmeticTask MakeMultiplicationTask1(const PrimeTable& P, PrimeUsed& used);
ArithmeticTask MakeMultiplicationTask2(const PrimeTable& P, PrimeUsed& used);
ArithmeticTask MakeMultiplicationTask3(const PrimeTable& P, PrimeUsed& used);
ArithmeticTask MakeMultiplicationTask4(const PrimeTable& P, PrimeUsed& used);
ArithmeticTask MakeDivisionTask1(const PrimeTable& P, PrimeUsed& used);
ArithmeticTask MakeDivisionTask2(const PrimeTable& P, PrimeUsed& used);
ArithmeticTask MakeDivisionTask3(const PrimeTable& P, PrimeUsed& used);
ArithmeticTask MakeDivisionTask4(const PrimeTable& P, PrimeUsed& used);
// The generator of operation O (1 "+", 2 "-", 3 "x", 4 ":") and lesson L.
ArithmeticTask MakeArithmeticTask(int O, int L, const PrimeTable& P, PrimeUsed& used);

// The progress series of operation O and lesson L: "01".."17".
std::string ArithmeticSeries(int O, int L);
// " додавання ", " віднімання ", " множення ", " ділення ".
std::string OperationWord(int O);
// The sign line between the operands: the sign, the second whole part in lessons 4 and 5,
// the blanks in which the second fraction stands, and "=".
std::string ArithmeticSignLine(int O, int L, int W2);

// The lesson engine binds Button11 (check), Button12 (continue), Button1 (return) and the
// hidden Button13 (layout dump).
class TForm22 : public LessonWindow {
 public:
  TForm22();
  void FormCreate() override;

  void Button2Click();   // "+"
  void Button3Click();   // "-"
  void Button4Click();   // "x"
  void Button5Click();   // ":"
  void Button6Click();   // lesson 1
  void Button7Click();   // lesson 2
  void Button8Click();   // lesson 3
  void Button9Click();   // lesson 4
  void Button10Click();  // lesson 5

  const ArithmeticTask& Task() const { return task_; }
  int Lesson() const { return lesson_; }

 private:
  void ChooseOperation(int operation);
  void StartLesson(int lesson);
  void ShowTask();
  std::optional<JudgedAnswer> Judge() override;
  void PoseNext() override;

  int operation_ = 0;
  int lesson_ = 0;
  ArithmeticTask task_;
  PrimeTable primes_;
  PrimeUsed used_{15};
};
