// What every lesson trainer does the same way: its counters and clock, the progress
// picture that moves on after each right answer, the grade picture, and the end of the
// lesson that congratulates, grades, appends the result line and shows the time.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "common/timing.h"
#include "platform/forms.h"

inline const std::string kCongratulation = "Поздоровляю!";
inline const std::string kRightVerdict = "Правильно";
inline const std::string kWrongVerdict = "Неправильно";
inline const std::string kRightAnswerHeading = "Правильна відповідь:";
inline const std::string kCheckCaption = "Перевірка";
inline const std::string kContinueCaption = "Продовження";
inline const std::string kReturnCaption = "Повернення";

// The counters of one lesson (0 at window creation, never reset: one lesson per run) and
// its clock.
struct LessonFlow {
  int Task = 0;     // t: 1 for the first task
  int Right = 0;    // c: right answers (solved tasks)
  int Errors = 0;   // E
  int Seconds = 0;  // S, once the lesson is over
  TimingState Timing;

  // The lesson starts: the stamp of the result line and the start reading.
  void StartClock();
  // The lesson ends: the end reading; returns (and keeps) the elapsed seconds.
  int StopClock();
};

// folder + series + "(" + (N - c) + ").bmp" after the c-th right answer (c < N), and
// folder + series + ".bmp" after the N-th; "" for any other c.
std::string ProgressPictureFile(const std::string& folder, const std::string& series, int steps,
                                int right);
// Loads that picture into the progress image; for any other c the image keeps its picture.
// A picture that cannot be loaded throws the platform's error.
void ProgressPicture(TImage& image, const std::string& folder, const std::string& series, int steps,
                     int right);
// folder + "ocenka" + grade + suffix + ".bmp".
std::string GradePictureFile(const std::string& folder, int grade, const std::string& suffix = "");

// Runs one step of a handler so that its failure is reported in the error box and the
// handler goes on with its next step (a picture is decoration; the lesson is not).
void ReportAndGoOn(const std::function<void()>& step);

// The failures a window has already shown. A window whose clock keeps trying the same
// picture tick after tick shows each failing file's error once, and goes on without it.
class ReportedFailures {
 public:
  // Runs the step on the file it names; a platform error is shown unless this window
  // showed it for that file before, and the caller goes on with its next step either way.
  // Two files failing alike ("Bitmap image is not valid" names none) are each shown once.
  void ReportOnceAndGoOn(const std::string& file, const std::function<void()>& step);

 private:
  std::set<std::string> shown_;
};

// " c " + " рівень " + level: the tail that most trainers give their result line.
std::string LevelTail(const std::string& level);
// What the end of a lesson adds to its pending line: E + " час виконання " + S + tail.
std::string LessonResultCompletion(int errors, int seconds, const std::string& tail);
// "Час " + S + " c".
std::string TimeCaption(int seconds);

// The end of a lesson, parametrised by the window's controls and files.
struct LessonEnd {
  enum class GradeOrder {
    // Congratulation, grade picture, end reading, result line, time. A grade picture that
    // cannot be loaded is reported and the rest still runs: losing the pupil's result for
    // a missing decoration would lose data.
    BeforeClock,
    // Congratulation, end reading, result line, time, grade picture last.
    Last,
  };

  TLabel& Congratulation;  // gets "Поздоровляю!"
  TImage& GradeImage;
  std::string GradeFile;  // as the window spells it, e.g. "NDD\\ocenka9.bmp"
  TLabel& TimeLabel;      // gets "Час " + S + " c"
  std::string LogPath;    // e.g. "NDD\\stat.txt"
  std::string Tail;       // what follows the seconds: " c " + ...
  GradeOrder Order = GradeOrder::BeforeClock;
  std::optional<FontSpec> TimeFont;  // when set, the time label takes it just before the time
};

// Runs the end block. A log that cannot be opened, written or closed throws the
// platform's error: the time is then not shown (nor, in the Last order, the grade).
void RunLessonEnd(LessonFlow& flow, const LessonEnd& end);
