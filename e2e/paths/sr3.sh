# Independent work No. 3: variant 1, task 3 alone, answered, checked and recorded, the record
# shown in the grid, back to the menu.
press Form1 552 32 441 73               # "Самостійні роботи"
await_window Form14 >/dev/null
press Form14 40 544 492 75              # "Самостійна робота №3"
await_window Form17 >/dev/null
press Form17 93 446 100 30              # "Варіант 1"
press Form17 761 165 17 17              # the box of task 3 (exercise 136)
press Form17 769 0 150 30               # "Старт"
type_into Form17 245 208 121 30 "400"
press Form17 769 32 150 30              # "Перевірка"
await_lines n8/stat.txt 6
press Form17 769 64 150 30              # "Продовження": the summary
press Form17 565 447 130 30             # "Статистика"
press Form17 769 448 150 30             # "Завершення"
await_gone Form17
await_window Form14 >/dev/null
press Form14 48 648 225 57              # "Повернення"
await_gone Form14
passed "independent work No. 3 ran one task, recorded it and showed the record"
