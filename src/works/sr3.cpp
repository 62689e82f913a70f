#include "works/sr3.h"

TForm17::TForm17()
    : PlaceholderWindow({.Number = 17,
                         .ReturnButton = 4,
                         .DumpButton = 21,
                         .Captions = {{5, "Варіант 1"},
                                      {6, "Варіант 2"},
                                      {7, "Варіант 3"},
                                      {8, "Варіант 4"},
                                      {1, "Старт"},
                                      {2, "Перевірка"},
                                      {3, "Продовження"},
                                      {4, "Завершення"}},
                         .Disabled = {1, 2, 3}}) {}
