// The reward of a faultless run: a short sequence of pictures that loops in the window's
// progress image, one picture per tick of the window's timer, for as long as the program
// runs (window shown or not). The problem sets and both level ladders use it.
//
//   RewardAnimation reward_{Image(1), RewardAnimation::FrameFiles("z1\\g", 5)};
//   ... on the last right answer:  reward_.Start();
//   Timer1Timer:                   reward_.Tick();
#pragma once

#include <string>
#include <vector>

#include "platform/forms.h"

class RewardAnimation {
 public:
  RewardAnimation(TImage& image, std::vector<std::string> frames);

  // prefix + "1.bmp" .. prefix + count + ".bmp", e.g. "z1\\g1.bmp" .. "z1\\g5.bmp".
  static std::vector<std::string> FrameFiles(const std::string& prefix, int count);

  // 0 idle, else the number of the next frame to show (1..N).
  int AnimationFrame = 0;

  void Start() { AnimationFrame = 1; }
  // One tick: frame AnimationFrame is shown and the next one becomes due, N is followed
  // by 1; idle does nothing. A frame that cannot be loaded throws the platform's error
  // (reported once by the tick) and leaves the animation idle with the last picture that
  // did load still showing, so the pupil sees no flicker of failing frames.
  void Tick();

  const std::vector<std::string>& Frames() const { return frames_; }

 private:
  TImage& image_;
  std::vector<std::string> frames_;
};
