#include "rational/finger.h"

TForm34::TForm34()
    : PlaceholderWindow({.Number = 34, .ReturnButton = 1, .DumpButton = 6,
                         .Captions = {{1, "Повернення"}}}) {}
