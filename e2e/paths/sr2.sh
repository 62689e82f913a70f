# Independent work No. 2: variant 1, task 1 alone, answered and checked, back to the menu.
press Form1 552 32 441 73               # "Самостійні роботи"
await_window Form14 >/dev/null
press Form14 344 328 492 75             # "Самостійна робота №2"
await_window Form16 >/dev/null
press Form16 93 446 100 30              # "Варіант 1"
press Form16 761 101 17 17              # the box of task 1 (exercise 116)
press Form16 769 0 150 30               # "Старт"
type_into Form16 103 230 59 30 "84"
press Form16 769 32 150 30              # "Перевірка"
press Form16 769 64 150 30              # "Продовження": the summary
press Form16 769 592 150 30             # "Завершення"
await_gone Form16
await_window Form14 >/dev/null
press Form14 48 648 225 57              # "Повернення"
await_gone Form14
passed "independent work No. 2 ran one task and closed"
