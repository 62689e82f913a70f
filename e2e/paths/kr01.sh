# shellcheck shell=bash
# Test No. 1: opened from the tests menu, a few tasks answered, checked once (the result on
# the page and its line in "stat.txt"), back to the main menu.
press Form1 Button2                     # "Контрольні роботи"
await_window Form2 >/dev/null
press Form2 Button2                     # "Контрольна робота №1"
await_window Form3 >/dev/null
logged=$(lines_in stat.txt)
press Form3 CheckBox1                   # task 1.1, under the first number
type_into Form3 Edit1 "2"               # task 2, the first factor
type_into Form3 Edit15 "420"            # task 7
press Form3 Button2                     # "Перевірка"
await_shown Form3 Label48 "the result of test No. 1"
await_lines stat.txt $((logged + 1))
last_line stat.txt | grep -Eq "помилок [0-9]+% час виконання [0-9]+ c К\.р\.№1 Ваpіант № \+ $" ||
  fail "test No. 1 logged no line of its own"
press Form3 Button1                     # "Повернення" of test No. 1
await_gone Form3
await_window Form2 >/dev/null
press Form2 Button1                     # "Повернення" of the tests menu
await_gone Form2
passed "test No. 1 answered in part, checked and logged once"
