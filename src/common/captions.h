// The captions that windows of every family share, written once: the check, continue and
// return buttons, the verdicts, the heading over a corrected answer and the congratulation
// at the end of a run.
#pragma once

#include <string>

inline const std::string kCheckCaption = "Перевірка";
inline const std::string kContinueCaption = "Продовження";
inline const std::string kReturnCaption = "Повернення";
inline const std::string kRightVerdict = "Правильно";
inline const std::string kWrongVerdict = "Неправильно";
inline const std::string kRightAnswerHeading = "Правильна відповідь:";
inline const std::string kCongratulation = "Поздоровляю!";
