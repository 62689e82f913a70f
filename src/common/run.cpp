/*
 * Times one run and closes it with a result line, a time and a grade picture. Start stamps the
 * pending line, and EndRun later has the same clock complete and log it, so Start must come first.
 */
#include "common/run.h"

#include "data/picture_names.h"
#include "platform/forms.h"
#include "platform/rtl.h"

void RunClock::Start() {
  StampStartTime(timing_);
  timing_.StartReading = ClockSeconds(timing_);
}

int RunClock::EndAndAppendResultLine(const std::string& log,
                                     const std::function<std::string(int seconds)>& completion) {
  timing_.EndReading = ClockSeconds(timing_);
  seconds_ = ElapsedSeconds(timing_.StartReading, timing_.EndReading);
  // The seconds are stored before this call because it can throw.
  AppendCompletedLine(timing_, log, completion(seconds_));
  return seconds_;
}

std::string LevelTail(const std::string& level) { return " c  рівень " + level; }

std::string RunResultCompletion(int errors, int seconds, const std::string& tail) {
  // Five errors, 35 seconds and level 9 give "5 час виконання 35 c  рівень 9".
  return IntToStr(errors) + " час виконання " + IntToStr(seconds) + tail;
}

std::string TimeCaption(int seconds) { return "Час " + IntToStr(seconds) + " c"; }

std::string GradePictureFile(const std::string& folder, int grade, const std::string& suffix) {
  return folder + GradePictureName(grade, suffix);
}

void EndRun(RunClock& clock, const RunEnd& end) {
  end.Congratulation.SetCaption(kCongratulation);
  // Dispatch keeps a failed picture from stopping the result line; the later load needs none, as
  // the line is already written.
  if (end.Order == RunEnd::GradeOrder::BeforeClock)
    Dispatch([&] { end.GradeImage.LoadFromFile(end.GradeFile); });
  const int seconds = clock.EndAndAppendResultLine(
      end.LogPath, [&](int elapsed) { return RunResultCompletion(end.Errors, elapsed, end.Tail); });
  if (end.TimeFont) end.TimeLabel.SetFont(*end.TimeFont);
  end.TimeLabel.SetCaption(TimeCaption(seconds));
  if (end.Order == RunEnd::GradeOrder::Last) end.GradeImage.LoadFromFile(end.GradeFile);
}
