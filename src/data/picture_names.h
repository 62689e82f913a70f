// The names of the lessons' progress and grade pictures, spelled once for the program that
// loads them and the asset generator that draws them. No Qt here.
#pragma once

#include <string>

// series + "(" + (steps - right) + ").bmp" after the right-th of `steps` right answers
// (right < steps), series + ".bmp" after the last; "" for any other count.
inline std::string ProgressPictureName(const std::string& series, int steps, int right) {
  if (right >= 1 && right < steps) return series + "(" + std::to_string(steps - right) + ").bmp";
  if (right == steps) return series + ".bmp";
  return "";
}

// "ocenka" + grade + suffix + ".bmp".
inline std::string GradePictureName(int grade, const std::string& suffix = "") {
  return "ocenka" + std::to_string(grade) + suffix + ".bmp";
}
