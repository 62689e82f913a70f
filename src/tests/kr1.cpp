/*
 * Builds window 3 from a PlaceholderWindow spec with a single caption.
 */
#include "tests/kr1.h"

TForm3::TForm3()
    : PlaceholderWindow({.Number = 3, .ReturnButton = 1, .DumpButton = 3,
                         .Captions = {{1, "Повернення"}}}) {}
