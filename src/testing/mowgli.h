// Reading a Mowgli game exercise as the page shows it, apart from the game's own arithmetic.
#pragma once

#include <optional>
#include <string>

#include "testing/oracles.h"

// An exercise as the page shows it: the line (whole parts, the sign, blanks) and the four
// fraction parts; the value worked out from those texts alone.
struct ShownExercise {
  std::string w1, sign, w2;
  Q value;
};

std::optional<ShownExercise> ReadExercise(const std::string& line, const std::string& n1,
                                          const std::string& d1, const std::string& n2,
                                          const std::string& d2);
