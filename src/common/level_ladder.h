// The level ladder of the circle and proportions problems: a fixed number of checks per
// run, and the count of right answers so far, the level, picks the next problem. A right
// answer climbs a level and moves the progress picture; a wrong one keeps the level, and
// the same level comes again with new numbers. The last check ends the run whatever the
// level reached. Each window gives its levels' posing and judging.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/run.h"
#include "platform/forms.h"

struct LadderSpec {
  int Checks = 8;  // checks per run; the top level is reached only by as many right answers
  // The progress picture for each new level (index 1 .. Checks); "" loads none.
  std::vector<std::string> ProgressFiles;
  std::string GradeFolder;  // "zcircle\\": the grade is folder + "ocenka" + Level + suffix
  std::string GradeSuffix;
  std::string LogPath;  // "zcircle\\stat.txt"
};

// The parts of a window the ladder's shared steps act on.
struct LadderControls {
  TButton& Start;  // "Початок", then "Продовження"
  TButton& Check;  // "Перевірка"
  TLabel& Heading;
  TImage& Progress;
  TImage& Grade;
  TLabel& Time;
};

class LevelLadder {
 public:
  explicit LevelLadder(LadderSpec spec);

  // The checks done in the run and the right answers so far, the level. Both are 0 when
  // the ladder is built and only count up, in Check and Climb: one run per program start.
  int CheckCount() const { return checkCount_; }
  int Level() const { return level_; }
  int Checks() const { return spec_.Checks; }

  // A start or continue: the first of the run stamps the clock (returns true then); the
  // start button gives way to the check button.
  bool Start(const LadderControls& controls);
  // A check: the check button gives way to "Продовження", and the check is counted.
  void Check(const LadderControls& controls);
  // A right answer: one level up and its progress picture; reaching the top calls
  // `atTop` (the reward). A picture that cannot be loaded is reported and the check goes
  // on, so neither the reward nor the end of the run is lost for a decoration.
  void Climb(const LadderControls& controls, const std::function<void()>& atTop);
  // After the last check: "Поздоровляю!", both buttons hidden for the rest of the program,
  // the grade for the right answers, the result line with errors = checks - level and
  // " рівень 8" for every run, and the time. Does nothing before the last check.
  void EndIfLast(const LadderControls& controls);

 private:
  LadderSpec spec_;
  int checkCount_ = 0;
  int level_ = 0;
  RunClock clock_;
};
