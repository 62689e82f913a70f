/*
 * Builds window 8, titled test No. 6, from a spec with two captions and a picture.
 */
#include "tests/kr6.h"

TForm8::TForm8()
    : PlaceholderWindow({.Number = 8,
                         .ReturnButton = 1,
                         .DumpButton = 3,
                         .Captions = {{1, "Повернення"}, {2, "Перевірка"}},
                         .FirstPicture = "kr\\chdr2.bmp",
                         .Title = "Контрольна робота №6"}) {}
