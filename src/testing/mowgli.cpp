/*
 * Turns a shown exercise into two exact operands and their result, taking whole parts and sign
 * from the line and the fractions from the other texts.
 */
#include "testing/mowgli.h"

#include <regex>

std::optional<ShownExercise> ReadExercise(const std::string& line, const std::string& n1,
                                          const std::string& d1, const std::string& n2,
                                          const std::string& d2) {
  // An opening bracket marks a negative second operand; a line of another shape yields nullopt.
  static const std::regex shape("([0-9]*) +(\\+\\(-|-\\(-|X\\(-|:\\(-|\\+|-|X|:) *([0-9]*) +\\)?=");
  std::smatch m;
  if (!std::regex_match(line, m, shape)) return std::nullopt;
  ShownExercise e{m[1], m[2], m[3], Q()};
  const Q a = Q(e.w1.empty() ? 0 : std::stoll(e.w1)) + Q(std::stoll(n1), std::stoll(d1));
  const Q b = Q(e.w2.empty() ? 0 : std::stoll(e.w2)) + Q(std::stoll(n2), std::stoll(d2));
  const std::string& s = e.sign;
  // Subtracting a negative adds: 1 1/2 -(- 2 1/2) becomes 3/2 + 5/2 = 4.
  if (s == "+" || s == "-(-") e.value = a + b;
  if (s == "-" || s == "+(-") e.value = a - b;
  if (s == "X") e.value = a * b;
  if (s == "X(-") e.value = Q(0) - a * b;
  if (s == ":") e.value = a / b;
  if (s == ":(-") e.value = Q(0) - a / b;
  return e;
}
