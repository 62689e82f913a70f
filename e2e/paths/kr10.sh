# shellcheck shell=bash
# Test No. 10: opened from the tests menu, one root typed, checked once (its line in
# "stat.txt"), back to the main menu.
press Form1 Button2                     # "Контрольні роботи"
await_window Form2 >/dev/null
press Form2 Button11                    # "Контрольна робота №10"
await_window Form12 >/dev/null
logged=$(lines_in stat.txt)
type_into Form12 Edit7 "-2,2"           # task 5
press Form12 Button2                    # "Перевірка"
await_lines stat.txt $((logged + 1))
last_line stat.txt | grep -q " c К.р.№10 Ваpіант № + " ||
  fail "test No. 10 logged no line of its own"
press Form12 Button1                    # "Повернення" of test No. 10
await_gone Form12
await_window Form2 >/dev/null
press Form2 Button1                     # "Повернення" of the tests menu
await_gone Form2
passed "test No. 10 answered in part, checked and logged once"
