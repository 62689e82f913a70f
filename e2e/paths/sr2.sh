# shellcheck shell=bash
# Independent work No. 2: variant 1, task 1 alone, answered and checked, back to the menu.
press Form1 Button3                     # "Самостійні роботи"
await_window Form14 >/dev/null
press Form14 Button3                    # "Самостійна робота №2"
await_window Form16 >/dev/null
press Form16 Button1                    # "Варіант 1"
press Form16 CheckBox1                  # the box of task 1 (exercise 116)
press Form16 Button8                    # "Старт"
type_into Form16 Edit2 "84"
press Form16 Button7                    # "Перевірка"
press Form16 Button6                    # "Продовження": the summary
press Form16 Button5                    # "Завершення"
await_gone Form16
await_window Form14 >/dev/null
press Form14 Button1                    # "Повернення"
await_gone Form14
passed "independent work No. 2 ran one task and closed"
