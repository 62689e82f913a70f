#include "rational/fraction.h"

TForm35::TForm35()
    : PlaceholderWindow(
          {.Number = 35,
           .ReturnButton = 1,
           .DumpButton = 5,
           .Captions = {{2, "Початок"}, {3, "Перевірка"}, {4, "Продовження"}, {1, "Повернення"}},
           .Hidden = {4, 3}}) {}
