# shellcheck shell=bash
# Test No. 6: opened from the tests menu, one answer typed, checked once, back to the main menu.
press Form1 Button2                     # "Контрольні роботи"
await_window Form2 >/dev/null
press Form2 Button7                     # "Контрольна робота №6"
await_window Form8 >/dev/null
lines=$(lines_in stat.txt)
type_into Form8 Edit1 "1,80"
press Form8 Button2                     # "Перевірка"
await_lines stat.txt $((lines + 1))
press Form8 Button1                     # "Повернення"
await_gone Form8
await_window Form2 >/dev/null
press Form2 Button1                     # "Повернення" of the tests menu
await_gone Form2
passed "test No. 6 checked once and its line logged"
