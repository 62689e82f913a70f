#include "works/sr1.h"

TForm15::TForm15()
    : PlaceholderWindow({.Number = 15,
                         .ReturnButton = 8,
                         .DumpButton = 20,
                         .Captions = {{1, "Варіант 1"},
                                      {2, "Варіант 2"},
                                      {3, "Варіант 3"},
                                      {4, "Варіант 4"},
                                      {5, "Старт"},
                                      {6, "Перевірка"},
                                      {7, "Продовження"},
                                      {8, "Завершення"}},
                         .Disabled = {5, 6, 7}}) {}
