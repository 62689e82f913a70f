#include "rational/finger.h"

TForm34::TForm34()
    : PlaceholderWindow({.Number = 34,
                         .ReturnButton = 1,
                         .DumpButton = 6,
                         .Captions = {{1, "Повернення"},
                                      {2, "Продовження"},
                                      {3, "Перевірка"},
                                      {4, "Урок 1"},
                                      {5, "Урок 2"}},
                         .Hidden = {2, 3}}) {}
