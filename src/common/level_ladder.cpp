#include "common/level_ladder.h"

#include <utility>

LevelLadder::LevelLadder(LadderSpec spec) : spec_(std::move(spec)) {}

bool LevelLadder::Start(const LadderControls& controls) {
  const bool first = CheckCount == 0;
  if (first) flow_.StartClock();
  controls.Start.Hide();
  controls.Check.Show();
  return first;
}

void LevelLadder::Check(const LadderControls& controls) {
  controls.Check.Hide();
  controls.Start.Show();
  controls.Start.SetCaption(kContinueCaption);
  ++CheckCount;
}

void LevelLadder::Climb(const LadderControls& controls, const std::function<void()>& atTop) {
  ++Level;
  if (Level < static_cast<int>(spec_.ProgressFiles.size()) && !spec_.ProgressFiles[Level].empty()) {
    const std::string& file = spec_.ProgressFiles[Level];
    ReportAndGoOn([&] { controls.Progress.LoadFromFile(file); });
  }
  if (Level == spec_.Checks && atTop) atTop();
}

void LevelLadder::EndIfLast(const LadderControls& controls) {
  if (CheckCount != spec_.Checks) return;
  controls.Check.Hide();
  controls.Start.Hide();
  flow_.Errors = spec_.Checks - Level;
  RunLessonEnd(flow_,
               LessonEnd{.Congratulation = controls.Heading,
                         .GradeImage = controls.Grade,
                         .GradeFile = GradePictureFile(spec_.GradeFolder, Level, spec_.GradeSuffix),
                         .TimeLabel = controls.Time,
                         .LogPath = spec_.LogPath,
                         .Tail = LevelTail("8"),
                         .Order = LessonEnd::GradeOrder::BeforeClock});
}
