#include "works/sr2.h"

TForm16::TForm16()
    : PlaceholderWindow({.Number = 16, .ReturnButton = 5, .DumpButton = 24,
                         .Captions = {{5, "Завершення"}}}) {}
