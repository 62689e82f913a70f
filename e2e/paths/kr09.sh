# Test No. 9: opened from the tests menu, the last task answered, checked once (its line in
# "stat.txt"), back to the main menu.
press Form1 276 304 409 73              # "Контрольні роботи"
await_window Form2 >/dev/null
press Form2 615 409 393 57              # "Контрольна робота №9"
await_window Form11 >/dev/null
logged=$(grep -c "" "$run_dir/$run_name/stat.txt")
type_into Form11 889 617 80 35 "12"     # Edit16, task 5
press Form11 856 680 131 51              # "Перевірка"
await_lines stat.txt $((logged + 1))
iconv -f CP1251 -t UTF-8 "$run_dir/$run_name/stat.txt" | tail -n 1 | grep -q " c К.р.№9 Ваpіант № + " ||
  fail "test No. 9 logged no line of its own"
press Form11 800 8 203 57                # "Повернення" of test No. 9
await_gone Form11
await_window Form2 >/dev/null
press Form2 48 656 185 57               # "Повернення" of the tests menu
await_gone Form2
passed "test No. 9 answered in part, checked and logged once"
