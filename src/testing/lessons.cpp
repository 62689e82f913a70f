/*
 * Names the progress picture, with the remaining count bracketed until none remain.
 */
#include "testing/lessons.h"

#include <string>

std::string ProgressStep(const std::string& series, int tasks, int right) {
  return series + (right < tasks ? "(" + std::to_string(tasks - right) + ")" : "") + ".bmp";
}
