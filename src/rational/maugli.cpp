#include "rational/maugli.h"

TForm36::TForm36()
    : PlaceholderWindow({.Number = 36,
                         .ReturnButton = 1,
                         .DumpButton = 7,
                         .Captions = {{1, "Повернення"},
                                      {2, "Сад 1"},
                                      {4, "Сад 2"},
                                      {5, "Сад 3"},
                                      {6, "Сад 4"},
                                      {3, "Перевірка"}},
                         .FirstPicture = "Vorl\\first.bmp",
                         .HasTimer = true,
                         .Hidden = {3}}) {}
