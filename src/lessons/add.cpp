#include "lessons/add.h"

TForm22::TForm22()
    : PlaceholderWindow(
          {.Number = 22, .ReturnButton = 1, .DumpButton = 13, .Captions = {{1, "Повернення"}}}) {}
