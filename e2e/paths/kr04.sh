# shellcheck shell=bash
# Test No. 4: opened from the tests menu, one answer typed, checked once, back to the main menu.
press Form1 Button2                     # "Контрольні роботи"
await_window Form2 >/dev/null
press Form2 Button5                     # "Контрольна робота №4"
await_window Form6 >/dev/null
lines=$(lines_in stat.txt)
type_into Form6 Edit8 "91"
press Form6 Button2                     # "Перевірка"
await_lines stat.txt $((lines + 1))
press Form6 Button1                     # "Повернення"
await_gone Form6
await_window Form2 >/dev/null
press Form2 Button1                     # "Повернення" of the tests menu
await_gone Form2
passed "test No. 4 checked once and its line logged"
