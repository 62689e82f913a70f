# shellcheck shell=bash
# Test No. 7: opened from the tests menu, one box of the strip ticked and one answer typed,
# checked once (its line in "stat.txt"), back to the main menu.
press Form1 Button2                     # "Контрольні роботи"
await_window Form2 >/dev/null
press Form2 Button8                     # "Контрольна робота №7"
await_window Form9 >/dev/null
logged=$(lines_in stat.txt)
press Form9 CheckBox1                   # under the strip's first number
type_into Form9 Edit7 "75"              # task 4
press Form9 Button2                     # "Перевірка"
await_lines stat.txt $((logged + 1))
last_line stat.txt | grep -q " c К.р.№7 Ваpіант № + " ||
  fail "test No. 7 logged no line of its own"
press Form9 Button1                     # "Повернення" of test No. 7
await_gone Form9
await_window Form2 >/dev/null
press Form2 Button1                     # "Повернення" of the tests menu
await_gone Form2
passed "test No. 7 answered in part, checked and logged once"
