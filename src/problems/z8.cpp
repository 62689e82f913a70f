#include "problems/z8.h"

TForm31::TForm31()
    : PlaceholderWindow({.Number = 31,
                         .ReturnButton = 1,
                         .DumpButton = 4,
                         .Captions = {{1, "Повернення"}, {2, "Початок"}, {3, "Перевірка"}},
                         .HasTimer = true,
                         .Hidden = {3}}) {}
