#include "rational/maugli.h"

TForm36::TForm36()
    : PlaceholderWindow({.Number = 36, .ReturnButton = 1, .DumpButton = 7,
                         .Captions = {{1, "Повернення"}},
                         .FirstPicture = "Vorl\\first.bmp",
                         .HasTimer = true}) {}
