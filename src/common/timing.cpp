#include "common/timing.h"

#include <functional>

#include "platform/rtl.h"
#include "platform/textfile.h"

void StampStartTime(TimingState& state, const std::string& ending) {
  const TDateTime moment = Now();
  state.DateText = DateToStr(moment);
  state.TimeText = TimeToStr(moment);
  state.PendingResultLine = "дата " + state.DateText + " час початку " + state.TimeText + ending;
}

int ClockSeconds(TimingState& state) {
  // A moment of its own: the line already begun keeps the start time it holds.
  state.TimeText = TimeToStr(Now());
  state.Clock = ClockSecondsOfText(state.TimeText);
  return state.Clock;
}

int ClockSecondsOfText(const std::string& timeText) {
  int hours, minutes, seconds;
  if (Copy(timeText, 2, 1) == ":") {
    hours = StrToIntLenient(Copy(timeText, 1, 1));
    minutes = StrToIntLenient(Copy(timeText, 3, 2));
    seconds = StrToIntLenient(Copy(timeText, 6, 2));
  } else {
    hours = StrToIntLenient(Copy(timeText, 1, 2));
    minutes = StrToIntLenient(Copy(timeText, 4, 2));
    seconds = StrToIntLenient(Copy(timeText, 7, 2));
  }
  return hours * 3600 + minutes * 60 + seconds;
}

int ElapsedSeconds(int start, int end) {
  // Not after the start means the lesson ran past midnight; the same second counts a day.
  if (end > start) return end - start;
  return end - start + 86400;
}

namespace {
// Opens the log for appending, and only then asks for the line: a log that cannot be opened
// leaves whatever the line is built from untouched.
void AppendLine(const std::string& path, const std::function<std::string()>& line) {
  TextFile log;
  AssignFile(log, path);
  Append(log);
  Writeln(log, line());
  CloseFile(log);
}
}  // namespace

void AppendCompletedLine(TimingState& state, const std::string& path,
                         const std::string& completion) {
  AppendLine(path, [&] { return state.PendingResultLine += completion; });
}
