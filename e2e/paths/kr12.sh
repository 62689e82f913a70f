# shellcheck shell=bash
# Test No. 12: opened from the tests menu, the box of task 4 ticked, checked once (its line in
# "stat.txt"), back to the main menu.
press Form1 Button2                     # "Контрольні роботи"
await_window Form2 >/dev/null
press Form2 Button12                    # "Контрольна робота №12"
await_window Form13 >/dev/null
logged=$(lines_in stat.txt)
press Form13 CheckBox2                  # "Х-довільне"
press Form13 Button2                    # "Перевірка"
await_lines stat.txt $((logged + 1))
last_line stat.txt | grep -q "помилок 85% час виконання .* c К.р.№12 Ваpіант № + " ||
  fail "test No. 12 logged no line of its own with its one right item (85%)"
press Form13 Button1                    # "Повернення" of test No. 12
await_gone Form13
await_window Form2 >/dev/null
press Form2 Button1                     # "Повернення" of the tests menu
await_gone Form2
passed "test No. 12 answered in part, checked and logged once"
