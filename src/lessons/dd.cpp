#include "lessons/dd.h"

TForm23::TForm23()
    : PlaceholderWindow(
          {.Number = 23, .ReturnButton = 1, .DumpButton = 12, .Captions = {{1, "Повернення"}}}) {}
