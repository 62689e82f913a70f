/*
 * Compares an answer with its key as plain text and writes the outcome straight onto the controls
 * it is given, keeping no state between calls.
 */
#include "common/marks.h"

bool ExactTextCheck(const std::string& answer, const std::string& expected) {
  return answer == expected;
}

void RedMark(TControl& control, TLabel& mark, const std::string& expected) {
  control.SetColor(clRed);
  mark.SetCaption(expected);
}

void RedMark(TControl& control) { control.SetColor(clRed); }

void FractionBar(TLabel& numerator, TImage& bar, TLabel& denominator, int n, int d,
                 const std::string& barFile) {
  numerator.SetCaption(IntToStr(n));
  denominator.SetCaption(IntToStr(d));
  bar.LoadFromFile(barFile);
}
