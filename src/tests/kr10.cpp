/*
 * Builds window 12, which shows test No. 10, from a spec with two captions, picture and title.
 */
#include "tests/kr10.h"

TForm12::TForm12()
    : PlaceholderWindow({.Number = 12,
                         .ReturnButton = 1,
                         .DumpButton = 3,
                         .Captions = {{1, "Повернення"}, {2, "Перевірка"}},
                         .FirstPicture = "kr\\chdr4.bmp",
                         .Title = "Контрольна робота №10"}) {}
