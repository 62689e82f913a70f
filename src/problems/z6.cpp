#include "problems/z6.h"

TForm29::TForm29()
    : PlaceholderWindow({.Number = 29,
                         .ReturnButton = 1,
                         .DumpButton = 4,
                         .Captions = {{1, "Повернення"}, {2, "Початок"}, {3, "Перевірка"}},
                         .HasTimer = true,
                         .Hidden = {3}}) {}
