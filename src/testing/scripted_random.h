// Scripted draws: a test lists the outcomes of the program's Random calls, so a worked
// example replays exactly.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/rtl.h"

// Gives the listed outcomes in order; an outcome outside 0..n-1 or running out of
// outcomes is a fault of the test that scripted it (std::logic_error).
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<int> outcomes);
  int Next(int n) override;
  std::size_t Left() const { return outcomes_.size() - next_; }

 private:
  std::vector<int> outcomes_;
  std::size_t next_ = 0;
};
