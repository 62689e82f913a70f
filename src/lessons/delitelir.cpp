#include "lessons/delitelir.h"

TForm19::TForm19()
    : PlaceholderWindow({.Number = 19, .ReturnButton = 1, .DumpButton = 9,
                         .Captions = {{1, "Повернення"}}}) {}
