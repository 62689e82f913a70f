#include "works/sr2.h"

TForm16::TForm16()
    : PlaceholderWindow({.Number = 16,
                         .ReturnButton = 5,
                         .DumpButton = 24,
                         .Captions = {{1, "Варіант 1"},
                                      {2, "Варіант 2"},
                                      {3, "Варіант 3"},
                                      {4, "Варіант 4"},
                                      {5, "Завершення"},
                                      {6, "Продовження"},
                                      {7, "Перевірка"},
                                      {8, "Старт"}},
                         .Disabled = {6, 7, 8}}) {}
