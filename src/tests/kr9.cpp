/*
 * Builds window 11, titled test No. 9, from a spec with two captions and a picture.
 */
#include "tests/kr9.h"

TForm11::TForm11()
    : PlaceholderWindow({.Number = 11,
                         .ReturnButton = 1,
                         .DumpButton = 3,
                         .Captions = {{1, "Повернення"}, {2, "Перевірка"}},
                         .FirstPicture = "kr/umn.bmp",
                         .Title = "Контрольна робота №9"}) {}
