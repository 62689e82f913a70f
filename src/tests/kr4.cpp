/*
 * Builds window 6, titled test No. 4, from a spec with two captions and a picture.
 */
#include "tests/kr4.h"

TForm6::TForm6()
    : PlaceholderWindow({.Number = 6,
                         .ReturnButton = 1,
                         .DumpButton = 3,
                         .Captions = {{1, "Повернення"}, {2, "Перевірка"}},
                         .FirstPicture = "kr/chdr4.bmp",
                         .Title = "Контрольна робота №4"}) {}
