// The prime-factor trainer: a number is taken apart into prime factors by repeated
// division, written out as a ladder of factors and quotients down to 1, one entry checked
// per press. Five lessons of ten tasks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/draws.h"
#include "common/lesson_flow.h"
#include "platform/forms.h"

// Factors per task in lessons 1..5: 3, 3, 3, 4, 5.
int FactorCount(int lesson);

// One task: its prime factors (drawn independently, so a prime may repeat) and their
// product. In lessons 4 and 5 every task but the first takes factors 1 and 2 from 2, 3, 5.
struct FactorTask {
  std::vector<int> Factors;
  int Number = 1;
};
FactorTask DrawFactorTask(int lesson, bool firstTask, const PrimeTable& primes);

// The ladder of one task: which factors are used, what remains, the quotient expected next.
class FactorLadder {
 public:
  enum class Entry { Wrong, Accepted, Solved };

  FactorLadder() = default;
  explicit FactorLadder(const FactorTask& task);

  // A factor entry: the first unused factor whose text equals it. Solved when nothing
  // remains to divide.
  Entry Factor(const std::string& text);
  // A quotient entry: the text of the quotient of the last accepted factor.
  Entry Quotient(const std::string& text) const;

 private:
  std::vector<int> factors_;
  std::vector<bool> used_;
  int remaining_ = 1;
  int quotient_ = 1;
};

// The lesson engine binds Button3 (check one entry), Button4 (continue), Button1 (return)
// and the hidden Button9 (layout dump).
class TForm19 : public LessonWindow {
 public:
  TForm19();
  void FormCreate() override;

  void Button2Click();  // lesson 1
  void Button5Click();  // lesson 2
  void Button6Click();  // lesson 3
  void Button7Click();  // lesson 4
  void Button8Click();  // lesson 5

  const FactorTask& Task() const { return task_; }

 private:
  void StartLesson(int lesson);
  void ShowTask(bool firstTask);
  std::optional<JudgedAnswer> Judge() override;
  void ShowSolved() override;
  void PoseNext() override;

  int lesson_ = 0;   // L
  int factors_ = 0;  // n
  int step_ = 0;     // s
  FactorTask task_;
  FactorLadder ladder_;
  PrimeTable primes_;
};
