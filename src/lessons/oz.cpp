#include "lessons/oz.h"

TForm21::TForm21()
    : PlaceholderWindow(
          {.Number = 21, .ReturnButton = 1, .DumpButton = 9, .Captions = {{1, "Повернення"}}}) {}
