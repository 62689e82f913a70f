# shellcheck shell=bash
# Test No. 3: opened from the tests menu, one answer typed, checked once, back to the main menu.
press Form1 Button2                     # "Контрольні роботи"
await_window Form2 >/dev/null
press Form2 Button4                     # "Контрольна робота №3"
await_window Form5 >/dev/null
lines=$(lines_in stat.txt)
type_into Form5 Edit9 "7"
press Form5 Button2                     # "Перевірка"
await_lines stat.txt $((lines + 1))
press Form5 Button1                     # "Повернення"
await_gone Form5
await_window Form2 >/dev/null
press Form2 Button1                     # "Повернення" of the tests menu
await_gone Form2
passed "test No. 3 checked once and its line logged"
