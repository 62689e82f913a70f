# Independent work No. 1: variant 1, task 7 alone, answered and checked, back to the menu.
press Form1 552 32 441 73               # "Самостійні роботи"
await_window Form14 >/dev/null
press Form14 504 64 492 75              # "Самостійна робота №1"
await_window Form15 >/dev/null
press Form15 93 446 100 30              # "Варіант 1"
press Form15 761 293 17 17              # the box of task 7 (exercise 98)
press Form15 769 0 150 30               # "Старт"
type_into Form15 478 233 100 30 "12"
press Form15 769 32 150 30              # "Перевірка"
press Form15 769 64 150 30              # "Продовження": the summary
press Form15 769 448 150 30             # "Завершення"
await_gone Form15
await_window Form14 >/dev/null
press Form14 48 648 225 57              # "Повернення"
await_gone Form14
passed "independent work No. 1 ran one task and closed"
