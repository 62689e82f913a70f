// What every window family shares in one run of a window: the clock of the run (the stamp
// that begins its result line, the start and end readings and the seconds between them), the
// texts of its result line and time, and the end of the run that appends the completed result
// line to the statistics log. The lessons, the problem sets, the ladders, the task sheets and
// works and the tests' frame all build on it; timing.h holds the readings and the log it
// uses.
#pragma once

#include <functional>
#include <optional>
#include <string>

// The windows on every engine caption their buttons and verdicts alike; the end of a run
// writes its congratulation.
#include "common/captions.h"
#include "common/timing.h"
#include "platform/forms.h"

// The clock of one run. It is read twice: where the run starts and where it ends.
class RunClock {
 public:
  // The run starts: Now stamped into the pending result line ("дата ... помилок ") and read
  // as the start.
  void Start();
  // The run ends: the end reading and the seconds since the start, kept and returned; then
  // the pending line completed with completion(seconds) and appended to the log
  // (AppendCompletedLine). A log that cannot be opened, written or closed throws the
  // platform's error; the seconds are kept all the same.
  int EndAndAppendResultLine(const std::string& log,
                             const std::function<std::string(int seconds)>& completion);

  int Seconds() const { return seconds_; }  // 0 until the run has ended
  const TimingState& Timing() const { return timing_; }

 private:
  TimingState timing_;
  int seconds_ = 0;
};

// " c " + " рівень " + level: the tail that most trainers and sets give their result line.
std::string LevelTail(const std::string& level);
// What the end of a run adds to its pending line: E + " час виконання " + S + tail.
std::string RunResultCompletion(int errors, int seconds, const std::string& tail);
// "Час " + S + " c".
std::string TimeCaption(int seconds);
// folder + "ocenka" + grade + suffix + ".bmp".
std::string GradePictureFile(const std::string& folder, int grade, const std::string& suffix = "");

// The end of a run of a lesson, a ladder or a problem set, parametrised by the window's
// controls and files.
struct RunEnd {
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
  int Errors = 0;         // E, the errors the result line counts
  std::string Tail;       // what follows the seconds: " c " + ...
  GradeOrder Order = GradeOrder::BeforeClock;
  std::optional<FontSpec> TimeFont;  // when set, the time label takes it just before the time
};

// Runs the end block; the clock ends the run there. A log that cannot be opened, written or
// closed throws the platform's error: the time is then not shown (nor, in the Last order,
// the grade).
void EndRun(RunClock& clock, const RunEnd& end);
