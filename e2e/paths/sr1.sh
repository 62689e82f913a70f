# shellcheck shell=bash
# Independent work No. 1: variant 1, task 7 alone, answered and checked, back to the menu.
press Form1 Button3                     # "Самостійні роботи"
await_window Form14 >/dev/null
press Form14 Button2                    # "Самостійна робота №1"
await_window Form15 >/dev/null
press Form15 Button1                    # "Варіант 1"
press Form15 CheckBox7                  # the box of task 7 (exercise 98)
press Form15 Button5                    # "Старт"
type_into Form15 Edit2 "12"
press Form15 Button6                    # "Перевірка"
press Form15 Button7                    # "Продовження": the summary
press Form15 Button8                    # "Завершення"
await_gone Form15
await_window Form14 >/dev/null
press Form14 Button1                    # "Повернення"
await_gone Form14
passed "independent work No. 1 ran one task and closed"
