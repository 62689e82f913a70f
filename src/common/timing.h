// The clock and the result line under every timed window: the stamp of its start, the
// clock readings in seconds since midnight, and the statistics log it appends to. The
// engines keep them through RunClock (run.h), the clock of one run.
#pragma once

#include <string>

struct TimingState {
  std::string DateText;
  std::string TimeText;
  std::string PendingResultLine;
  int Clock = 0;  // the last ClockSeconds reading
  int StartReading = 0;
  int EndReading = 0;
};

// Reads Now once: date and time texts, and the line begun as
// "дата " + date + " час початку " + time + ending (" помилок " unless a window's line has
// no errors field).
void StampStartTime(TimingState& state, const std::string& ending = " помилок ");
// Reads Now again, writes its time text and returns (and keeps) the seconds since midnight.
int ClockSeconds(TimingState& state);
// The reading of a time text: H:MM:SS or HH:MM:SS, each part read leniently.
int ClockSecondsOfText(const std::string& timeText);
// end - start, plus one day when end is not after start.
int ElapsedSeconds(int start, int end);

// The end of a lesson or test: the log is opened first, and only then is the pending line
// completed in place with `completion` (so a log that cannot be opened leaves the line as
// the stamp made it), written with its line end and the log closed. Failures throw the
// platform's error.
void AppendCompletedLine(TimingState& state, const std::string& path,
                         const std::string& completion);
