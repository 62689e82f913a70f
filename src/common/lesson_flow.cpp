#include "common/lesson_flow.h"

#include "data/picture_names.h"
#include "platform/forms.h"
#include "platform/rtl.h"

void LessonFlow::StartClock() {
  StampStartTime(Timing);
  Timing.StartReading = ClockSeconds(Timing);
}

int LessonFlow::StopClock() {
  Timing.EndReading = ClockSeconds(Timing);
  Seconds = ElapsedSeconds(Timing.StartReading, Timing.EndReading);
  return Seconds;
}

std::string ProgressPictureFile(const std::string& folder, const std::string& series, int steps,
                                int right) {
  const std::string name = ProgressPictureName(series, steps, right);
  return name.empty() ? "" : folder + name;
}

void ProgressPicture(TImage& image, const std::string& folder, const std::string& series, int steps,
                     int right) {
  const std::string file = ProgressPictureFile(folder, series, steps, right);
  if (!file.empty()) image.LoadFromFile(file);
}

std::string GradePictureFile(const std::string& folder, int grade, const std::string& suffix) {
  return folder + GradePictureName(grade, suffix);
}

void ReportAndGoOn(const std::function<void()>& step) { Dispatch(step); }

void ReportedFailures::ReportOnceAndGoOn(const std::string& file,
                                         const std::function<void()>& step) {
  try {
    step();
  } catch (const EPlatformError& error) {
    if (shown_.insert(file + '\n' + error.what()).second) ErrorBox(error.what());
  }
}

std::string LevelTail(const std::string& level) { return " c  рівень " + level; }

std::string LessonResultCompletion(int errors, int seconds, const std::string& tail) {
  return IntToStr(errors) + " час виконання " + IntToStr(seconds) + tail;
}

std::string TimeCaption(int seconds) { return "Час " + IntToStr(seconds) + " c"; }

void RunLessonEnd(LessonFlow& flow, const LessonEnd& end) {
  end.Congratulation.SetCaption(kCongratulation);
  if (end.Order == LessonEnd::GradeOrder::BeforeClock)
    ReportAndGoOn([&] { end.GradeImage.LoadFromFile(end.GradeFile); });
  const int seconds = flow.StopClock();
  AppendCompletedLine(flow.Timing, end.LogPath,
                      LessonResultCompletion(flow.Errors, seconds, end.Tail));
  if (end.TimeFont) end.TimeLabel.SetFont(*end.TimeFont);
  end.TimeLabel.SetCaption(TimeCaption(seconds));
  if (end.Order == LessonEnd::GradeOrder::Last) end.GradeImage.LoadFromFile(end.GradeFile);
}
