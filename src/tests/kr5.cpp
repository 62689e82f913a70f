/*
 * Builds window 7, titled test No. 5, from a spec with two captions and a picture.
 */
#include "tests/kr5.h"

TForm7::TForm7()
    : PlaceholderWindow({.Number = 7,
                         .ReturnButton = 1,
                         .DumpButton = 3,
                         .Captions = {{1, "Повернення"}, {2, "Перевірка"}},
                         .FirstPicture = "kr\\chdr.bmp",
                         .Title = "Контрольна робота №5"}) {}
