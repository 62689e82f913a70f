#include "works/sr1.h"

TForm15::TForm15()
    : PlaceholderWindow({.Number = 15, .ReturnButton = 8, .DumpButton = 20,
                         .Captions = {{8, "Завершення"}}}) {}
