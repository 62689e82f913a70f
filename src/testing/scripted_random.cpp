/*
 * Hands out a fixed list of draws one by one, checking each against the range the caller asks for,
 * and throws with the position and range when the script does not fit.
 */
#include "testing/scripted_random.h"

#include <stdexcept>
#include <string>
#include <utility>

ScriptedRandom::ScriptedRandom(std::vector<int> outcomes) : outcomes_(std::move(outcomes)) {}

int ScriptedRandom::Next(int n) {
  if (next_ >= outcomes_.size()) {
    throw std::logic_error("ScriptedRandom: Random(" + std::to_string(n) + ") asked after all " +
                           std::to_string(outcomes_.size()) + " scripted outcomes were used");
  }
  const int outcome = outcomes_[next_];
  if (outcome < 0 || outcome >= n) {
    throw std::logic_error("ScriptedRandom: scripted outcome #" + std::to_string(next_ + 1) +
                           " is " + std::to_string(outcome) + ", outside 0.." +
                           std::to_string(n - 1) + " of Random(" + std::to_string(n) + ")");
  }
  // Reached only after the checks, so a refused outcome still counts in Left().
  ++next_;
  return outcome;
}
