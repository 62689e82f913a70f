/*
 * Builds window 9, titled test No. 7, from a spec with two captions and a picture.
 */
#include "tests/kr7.h"

TForm9::TForm9()
    : PlaceholderWindow({.Number = 9,
                         .ReturnButton = 1,
                         .DumpButton = 3,
                         .Captions = {{1, "Повернення"}, {2, "Перевірка"}},
                         .FirstPicture = "kr\\t1.bmp",
                         .Title = "Контрольна робота №7"}) {}
