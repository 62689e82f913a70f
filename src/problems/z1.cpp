#include "problems/z1.h"

TForm24::TForm24()
    : PlaceholderWindow({.Number = 24,
                         .ReturnButton = 1,
                         .DumpButton = 4,
                         .Captions = {{1, "Повернення"}, {2, "Початок"}, {3, "Перевірка"}},
                         .HasTimer = true,
                         .Hidden = {3}}) {}
