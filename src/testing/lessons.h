// Test support for the lesson trainers: each trainer's window behind the face all seven
// share, and the pupil who answers it from what the page shows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/lesson_flow.h"
#include "platform/rtl.h"
#include "testing/testing.h"

class TForm19;
class TForm20;
class TForm21;
class TForm22;
class TForm23;
class TForm34;
class TForm35;

// An answer as a pupil types it: one text per answer box, in the order of the boxes; for
// the prime-factor ladder, one text per entry (factor, quotient, factor, ...).
using AnswerTexts = std::vector<std::string>;

// Each trainer's pupil, written beside that trainer's own tests: the right answer to the
// task on show, worked out from what the page shows alone ...
AnswerTexts RightAnswer(TForm19& window);
AnswerTexts RightAnswer(TForm20& window);
AnswerTexts RightAnswer(TForm21& window);
AnswerTexts RightAnswer(TForm22& window);
AnswerTexts RightAnswer(TForm23& window);
AnswerTexts RightAnswer(TForm34& window);
AnswerTexts RightAnswer(TForm35& window);
// ... and an answer typed into the boxes, ready for the check. The ladder's entries go box
// after box, each but the last checked on the way.
void TypeAnswer(TForm19& window, const AnswerTexts& entries);
void TypeAnswer(TForm20& window, const AnswerTexts& texts);
void TypeAnswer(TForm21& window, const AnswerTexts& texts);
void TypeAnswer(TForm22& window, const AnswerTexts& texts);
void TypeAnswer(TForm23& window, const AnswerTexts& texts);
void TypeAnswer(TForm34& window, const AnswerTexts& texts);
void TypeAnswer(TForm35& window, const AnswerTexts& texts);

// The terms of the signed sum on show, in tenths, as the page writes them.
std::vector<long long> SumTermsOnScreen(TForm34& window);

// One trainer's window created as start-up creates it, in the working folder the caller
// has made: the draws from the seed and the clock at the moment while the run lives, and
// every error box recorded.
class LessonRun {
 public:
  virtual ~LessonRun() = default;
  virtual LessonWindow& Form() = 0;
  virtual AnswerTexts RightAnswer() = 0;
  virtual void TypeAnswer(const AnswerTexts& texts) = 0;

  ClockScope& Clock() { return clock_; }
  const std::vector<std::string>& Boxes() const { return boxes_.Messages(); }

 protected:
  LessonRun(std::uint32_t seed, TDateTime moment) : clock_(moment), random_(seed) {}

 private:
  ClockScope clock_;
  RandomScope random_;
  ErrorBoxRecorder boxes_;
};

template <class Trainer>
class LessonRunOf final : public LessonRun {
 public:
  LessonRunOf(std::uint32_t seed, TDateTime moment) : LessonRun(seed, moment) {
    Dispatch([this] { window_.FormCreate(); });
  }
  LessonWindow& Form() override { return window_; }
  AnswerTexts RightAnswer() override { return ::RightAnswer(window_); }
  void TypeAnswer(const AnswerTexts& texts) override { ::TypeAnswer(window_, texts); }

 private:
  Trainer window_;
};

using LessonOpener = std::function<std::unique_ptr<LessonRun>(std::uint32_t seed, TDateTime)>;
template <class Trainer>
LessonOpener LessonOpenerOf() {
  return [](std::uint32_t seed, TDateTime moment) -> std::unique_ptr<LessonRun> {
    return std::make_unique<LessonRunOf<Trainer>>(seed, moment);
  };
}
// The trainer behind a run, for what only that trainer shows.
template <class Trainer>
Trainer& TrainerOf(LessonRun& run) {
  return static_cast<Trainer&>(run.Form());
}

// The progress picture after `right` right answers of a lesson of `tasks` (1 <= right <=
// tasks): series + "(" + (tasks - right) + ").bmp", and series + ".bmp" at the last.
std::string ProgressStep(const std::string& series, int tasks, int right);
