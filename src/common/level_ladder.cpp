/*
 * Two counters carry the run: Check raises one on each call, Climb raises the other, and nothing
 * here lowers them. Start reads the first to tell a new run from a continued one. EndIfLast
 * compares it with the spec and grades by the second, so a window calls Check, then Climb for a
 * right answer, then EndIfLast.
 */
#include "common/level_ladder.h"

#include <utility>

LevelLadder::LevelLadder(LadderSpec spec) : spec_(std::move(spec)) {}

bool LevelLadder::Start(const LadderControls& controls) {
  const bool first = checkCount_ == 0;
  if (first) clock_.Start();
  controls.Start.Hide();
  controls.Check.Show();
  return first;
}

void LevelLadder::Check(const LadderControls& controls) {
  controls.Check.Hide();
  controls.Start.Show();
  controls.Start.SetCaption(kContinueCaption);
  ++checkCount_;
}

void LevelLadder::Climb(const LadderControls& controls, const std::function<void()>& atTop) {
  ++level_;
  // The level is raised first, so entry 0 is never loaded; the top picture of 8 checks is entry 8,
  // and a shorter list loads none.
  if (level_ < static_cast<int>(spec_.ProgressFiles.size()) &&
      !spec_.ProgressFiles[level_].empty()) {
    const std::string& file = spec_.ProgressFiles[level_];
    Dispatch([&] { controls.Progress.LoadFromFile(file); });
  }
  if (level_ == spec_.Checks && atTop) atTop();
}

void LevelLadder::EndIfLast(const LadderControls& controls) {
  if (checkCount_ != spec_.Checks) return;
  controls.Check.Hide();
  controls.Start.Hide();
  EndRun(clock_, RunEnd{.Congratulation = controls.Heading,
                        .GradeImage = controls.Grade,
                        .GradeFile = GradePictureFile(spec_.GradeFolder, level_, spec_.GradeSuffix),
                        .TimeLabel = controls.Time,
                        .LogPath = spec_.LogPath,
                        .Errors = spec_.Checks - level_,
                        .Tail = LevelTail("8"),
                        .Order = RunEnd::GradeOrder::BeforeClock});
}
