#include "common/reward_animation.h"

#include <utility>

#include "platform/rtl.h"

RewardAnimation::RewardAnimation(TImage& image, std::vector<std::string> frames)
    : image_(image), frames_(std::move(frames)) {}

std::vector<std::string> RewardAnimation::FrameFiles(const std::string& prefix, int count) {
  std::vector<std::string> files;
  for (int frame = 1; frame <= count; ++frame) files.push_back(prefix + IntToStr(frame) + ".bmp");
  return files;
}

void RewardAnimation::Tick() {
  const int count = static_cast<int>(frames_.size());
  if (AnimationFrame >= 1 && AnimationFrame <= count) {
    const int frame = AnimationFrame;
    AnimationFrame = 0;  // stays idle when the frame cannot be loaded
    image_.LoadFromFile(frames_[frame - 1]);
    AnimationFrame = frame + 1;
  }
  if (AnimationFrame > count) AnimationFrame = 1;
}
