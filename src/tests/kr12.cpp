/*
 * Builds window 13, titled test No. 12, from a spec with two captions and a picture.
 */
#include "tests/kr12.h"

TForm13::TForm13()
    : PlaceholderWindow({.Number = 13,
                         .ReturnButton = 1,
                         .DumpButton = 3,
                         .Captions = {{1, "Повернення"}, {2, "Перевірка"}},
                         .FirstPicture = "kr\\umn.bmp",
                         .Title = "Контрольна робота №12"}) {}
