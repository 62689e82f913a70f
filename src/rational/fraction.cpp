#include "rational/fraction.h"

TForm35::TForm35()
    : PlaceholderWindow({.Number = 35, .ReturnButton = 1, .DumpButton = 5,
                         .Captions = {{1, "Повернення"}}}) {}
