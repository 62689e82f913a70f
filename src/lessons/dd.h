// The fraction-expression trainer: sums and differences of three fractions to compute,
// to simplify with a letter, to solve as an equation in X, or to evaluate for decimal
// values of a, b and c; ten-task and five-task lessons.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/draws.h"
#include "common/exact_fraction.h"
#include "common/lesson_flow.h"
#include "platform/forms.h"

// The three fractions as drawn (not reduced), the signs between them and their value.
struct ThreeFractions {
  int N1 = 0, D1 = 1, N2 = 0, D2 = 1, N3 = 0, D3 = 1;
  std::string Sign1, Sign2;  // "+" and "-", or "-" and "+"
  ExactFraction Value;
};

// One task of any kind: its fractions, the letter (kinds 2 and 3), the kind 3 right side
// as a whole part and a proper fraction, the kind 4 value texts of a, b and c, and the
// expected answer as a whole part and a proper fraction (n = 0 for a whole number).
struct ExpressionTask {
  ThreeFractions Fractions;
  std::string Letter;
  long long RightWhole = 0, RightN = 0, RightD = 1;
  std::string A, B, C;
  long long W = 0, n = 0, d = 1;
};

// The expression of kinds 1..3. `used` must be clear.
ThreeFractions MakeThreeFractionExpression(const PrimeTable& P, PrimeUsed& used);
// X = Xn / Xd from the denominator of the coefficient: the largest and the smallest table
// prime dividing it (1 and 2 when none does).
struct EquationRoot {
  int Xn = 1, Xd = 2;
};
EquationRoot ChooseEquationRoot(const PrimeTable& P, long long Kd);
// Kind 4 as a whole. `used` must be clear.
ExpressionTask MakeDecimalSubstitution(const PrimeTable& P, PrimeUsed& used);
// The generator of any kind 1..4. `used` must be clear.
ExpressionTask MakeExpressionTask(int kind, const PrimeTable& P, PrimeUsed& used);

// The lesson engine binds Button3 (check), Button4 (continue), Button1 (return) and the
// hidden Button12 (layout dump).
class TForm23 : public LessonWindow {
 public:
  TForm23();
  void FormCreate() override;

  void Button2Click();   // "Урок 1"
  void Button5Click();   // "Урок 2"
  void Button6Click();   // "Урок 3"
  void Button7Click();   // "Урок 4"
  void Button8Click();   // "Урок 1C"
  void Button9Click();   // "Урок 2C"
  void Button10Click();  // "Урок 3C"
  void Button11Click();  // "Урок 4C"

  int Kind() const { return kind_; }
  int Length() const { return length_; }
  const ExpressionTask& Task() const { return task_; }

 private:
  void StartLesson(int button, int kind, int length);
  void ShowTask();
  void LoadBars();
  std::vector<int> AnswerBoxes() const;
  std::optional<JudgedAnswer> Judge() override;
  void PoseNext() override;

  int kind_ = 0;    // TaskKind 1..4
  int length_ = 0;  // LessonLength: 10 or 5
  std::string lessonCaption_;
  ExpressionTask task_;
  PrimeTable primes_;
  PrimeUsed used_{15};
};
