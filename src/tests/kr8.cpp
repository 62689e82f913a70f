/*
 * Builds window 10, titled test No. 8, from a spec with two captions and a picture.
 */
#include "tests/kr8.h"

TForm10::TForm10()
    : PlaceholderWindow({.Number = 10,
                         .ReturnButton = 1,
                         .DumpButton = 3,
                         .Captions = {{1, "Повернення"}, {2, "Перевірка"}},
                         .FirstPicture = "kr\\chdr4.bmp",
                         .Title = "Контрольна робота №8"}) {}
