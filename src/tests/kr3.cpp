/*
 * Builds window 5, titled test No. 3, from a spec with two captions and a picture.
 */
#include "tests/kr3.h"

TForm5::TForm5()
    : PlaceholderWindow({.Number = 5,
                         .ReturnButton = 1,
                         .DumpButton = 3,
                         .Captions = {{1, "Повернення"}, {2, "Перевірка"}},
                         .FirstPicture = "kr/chdr4.bmp",
                         .Title = "Контрольна робота № 3"}) {}
