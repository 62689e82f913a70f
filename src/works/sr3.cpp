#include "works/sr3.h"

TForm17::TForm17()
    : PlaceholderWindow({.Number = 17, .ReturnButton = 4, .DumpButton = 21,
                         .Captions = {{4, "Завершення"}}}) {}
