# shellcheck shell=bash
# Test No. 5: opened from the tests menu, one answer typed, checked once, back to the main menu.
press Form1 Button2                     # "Контрольні роботи"
await_window Form2 >/dev/null
press Form2 Button6                     # "Контрольна робота №5"
await_window Form7 >/dev/null
lines=$(lines_in stat.txt)
type_into Form7 Edit3 "45"
press Form7 Button2                     # "Перевірка"
await_lines stat.txt $((lines + 1))
press Form7 Button1                     # "Повернення"
await_gone Form7
await_window Form2 >/dev/null
press Form2 Button1                     # "Повернення" of the tests menu
await_gone Form2
passed "test No. 5 checked once and its line logged"
