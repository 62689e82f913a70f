// The reward of a faultless run: a short sequence of pictures that loops in the window's
// progress image, one picture per tick of the window's timer, for as long as the program
// runs. The problem sets and both level ladders use it.
//
// A tick that would change nothing does not wake the program: until the reward starts the
// animation keeps its timer stopped, and while its window is hidden the timer sleeps. Shown
// again, the window shows the frame the loop would have reached meanwhile, and the loop
// goes on from there.
//
//   RewardAnimation reward_{Image(1), Timer(1), RewardAnimation::FrameFiles("z1\\g", 5)};
//   ... on the last right answer:  reward_.Start();
//   Timer1Timer:                   reward_.Tick();
#pragma once

#include <string>
#include <vector>

#include "platform/forms.h"

class RewardAnimation {
 public:
  // Stops `timer` until Start.
  RewardAnimation(TImage& image, TTimer& timer, std::vector<std::string> frames);
  RewardAnimation(const RewardAnimation&) = delete;  // the timer calls back into this one
  RewardAnimation& operator=(const RewardAnimation&) = delete;

  // prefix + "1.bmp" .. prefix + count + ".bmp", e.g. "z1\\g1.bmp" .. "z1\\g5.bmp".
  static std::vector<std::string> FrameFiles(const std::string& prefix, int count);

  // 0 idle, else the number of the next frame to show (1..N).
  int AnimationFrame() const { return frame_; }

  // Frame 1 is shown at the next tick.
  void Start();
  // Idle again, the timer stopped (the window's creation).
  void Stop();
  // One tick: frame AnimationFrame is shown and the next one becomes due, N is followed
  // by 1; idle does nothing. A frame that cannot be loaded throws the platform's error
  // (reported once by the tick) and leaves the animation idle, its timer stopped, with the
  // last picture that did load still showing, so the pupil sees no flicker of failing
  // frames.
  void Tick();

  const std::vector<std::string>& Frames() const { return frames_; }

 private:
  // The window is shown again after `ticks` ticks slept through: the last of them is shown.
  void CatchUp(long long ticks);

  TImage& image_;
  TTimer& timer_;
  std::vector<std::string> frames_;
  int frame_ = 0;
};
