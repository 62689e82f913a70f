// Judging typed answers and showing the judgement: the exact text comparison, the red
// mark of a wrong answer and the common fraction drawn over a bar.
#pragma once

#include <string>

#include "platform/forms.h"

// Right only when the two texts are equal byte for byte: nothing trimmed, nothing parsed.
bool ExactTextCheck(const std::string& answer, const std::string& expected);

// A wrong answer control turns red (255) and its own mark label shows the expected text.
void RedMark(TControl& control, TLabel& mark, const std::string& expected);
// A wrong control that has no mark label (a check box, a list) is only coloured.
void RedMark(TControl& control);

// A common fraction: the numerator label above the bar image above the denominator label.
// The texts are written first, then the bar bitmap is loaded (which may fail).
void FractionBar(TLabel& numerator, TImage& bar, TLabel& denominator, int n, int d,
                 const std::string& barFile);
