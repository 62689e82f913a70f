#include "lessons/nnd.h"

TForm20::TForm20()
    : PlaceholderWindow({.Number = 20, .ReturnButton = 1, .DumpButton = 10,
                         .Captions = {{1, "Повернення"}}}) {}
