/*
 * Builds window 4 from a PlaceholderWindow spec with a single caption.
 */
#include "tests/kr2.h"

TForm4::TForm4()
    : PlaceholderWindow({.Number = 4, .ReturnButton = 1, .DumpButton = 3,
                         .Captions = {{1, "Повернення"}}}) {}
