#include "problems/z5.h"

TForm28::TForm28()
    : PlaceholderWindow({.Number = 28,
                         .ReturnButton = 1,
                         .DumpButton = 4,
                         .Captions = {{1, "Повернення"}, {2, "Початок"}, {3, "Перевірка"}},
                         .HasTimer = true,
                         .Hidden = {3}}) {}
