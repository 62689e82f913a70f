#include "common/reward_animation.h"

#include <utility>

#include "platform/rtl.h"

RewardAnimation::RewardAnimation(TImage& image, TTimer& timer, std::vector<std::string> frames)
    : image_(image), timer_(timer), frames_(std::move(frames)) {
  timer_.SetTimerEnabled(false);
  timer_.PauseWhileHidden([this](long long ticks) { CatchUp(ticks); });
}

std::vector<std::string> RewardAnimation::FrameFiles(const std::string& prefix, int count) {
  std::vector<std::string> files;
  for (int frame = 1; frame <= count; ++frame) files.push_back(prefix + IntToStr(frame) + ".bmp");
  return files;
}

void RewardAnimation::Start() {
  frame_ = 1;
  timer_.SetTimerEnabled(true);
}

void RewardAnimation::Stop() {
  frame_ = 0;
  timer_.SetTimerEnabled(false);
}

void RewardAnimation::CatchUp(long long ticks) {
  const int count = static_cast<int>(frames_.size());
  if (frame_ < 1 || count == 0 || ticks < 1) return;
  // Of the ticks slept through only the last one's frame would still be showing, and whole
  // loops end where they began: that frame is due now.
  frame_ = static_cast<int>((frame_ - 1 + (ticks - 1) % count) % count) + 1;
  Tick();
}

void RewardAnimation::Tick() {
  const int count = static_cast<int>(frames_.size());
  if (frame_ >= 1 && frame_ <= count) {
    const int frame = frame_;
    try {
      image_.LoadFromFile(frames_[frame - 1]);
    } catch (...) {
      Stop();  // nothing left to show: the timer sleeps again
      throw;
    }
    frame_ = frame + 1;
  }
  if (frame_ > count) frame_ = 1;
}
