# shellcheck shell=bash
# Independent work No. 3: variant 1, task 3 alone, answered, checked and recorded, the record
# shown in the grid, back to the menu.
press Form1 Button3                     # "Самостійні роботи"
await_window Form14 >/dev/null
press Form14 Button4                    # "Самостійна робота №3"
await_window Form17 >/dev/null
press Form17 Button5                    # "Варіант 1"
press Form17 CheckBox3                  # the box of task 3 (exercise 136)
press Form17 Button1                    # "Старт"
type_into Form17 Edit2 "400"
press Form17 Button2                    # "Перевірка"
await_lines n8/stat.txt 6
press Form17 Button3                    # "Продовження": the summary
press Form17 Button20                   # "Статистика"
press Form17 Button4                    # "Завершення"
await_gone Form17
await_window Form14 >/dev/null
press Form14 Button1                    # "Повернення"
await_gone Form14
passed "independent work No. 3 ran one task, recorded it and showed the record"
