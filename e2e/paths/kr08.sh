# shellcheck shell=bash
# Test No. 8: opened from the tests menu, one sum answered, checked once (its line in
# "stat.txt"), back to the main menu.
press Form1 Button2                     # "Контрольні роботи"
await_window Form2 >/dev/null
press Form2 Button9                     # "Контрольна робота №8"
await_window Form10 >/dev/null
logged=$(lines_in stat.txt)
type_into Form10 Edit4 "0"              # item 1.4
press Form10 Button2                    # "Перевірка"
await_lines stat.txt $((logged + 1))
last_line stat.txt | grep -q "помилок 94% час виконання .* c К.р.№8 Ваpіант № + " ||
  fail "test No. 8 logged no line of its own with its one right item (94%)"
press Form10 Button1                    # "Повернення" of test No. 8
await_gone Form10
await_window Form2 >/dev/null
press Form2 Button1                     # "Повернення" of the tests menu
await_gone Form2
passed "test No. 8 answered in part, checked and logged once"
