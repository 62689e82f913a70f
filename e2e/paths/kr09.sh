# shellcheck shell=bash
# Test No. 9: opened from the tests menu, the last task answered, checked once (its line in
# "stat.txt"), back to the main menu.
press Form1 Button2                     # "Контрольні роботи"
await_window Form2 >/dev/null
press Form2 Button10                    # "Контрольна робота №9"
await_window Form11 >/dev/null
logged=$(lines_in stat.txt)
type_into Form11 Edit16 "12"            # task 5
press Form11 Button2                    # "Перевірка"
await_lines stat.txt $((logged + 1))
last_line stat.txt | grep -q " c К.р.№9 Ваpіант № + " ||
  fail "test No. 9 logged no line of its own"
press Form11 Button1                    # "Повернення" of test No. 9
await_gone Form11
await_window Form2 >/dev/null
press Form2 Button1                     # "Повернення" of the tests menu
await_gone Form2
passed "test No. 9 answered in part, checked and logged once"
