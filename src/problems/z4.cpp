#include "problems/z4.h"

TForm27::TForm27()
    : PlaceholderWindow({.Number = 27,
                         .ReturnButton = 1,
                         .DumpButton = 4,
                         .Captions = {{1, "Повернення"}, {2, "Початок"}, {3, "Перевірка"}},
                         .HasTimer = true,
                         .Hidden = {3}}) {}
