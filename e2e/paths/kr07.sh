# Test No. 7: opened from the tests menu, one box of the strip ticked and one answer typed,
# checked once (its line in "stat.txt"), back to the main menu.
press Form1 276 304 409 73              # "Контрольні роботи"
await_window Form2 >/dev/null
press Form2 615 247 393 57              # "Контрольна робота №7"
await_window Form9 >/dev/null
logged=$(grep -c "" "$run_dir/$run_name/stat.txt")
press Form9 258 150 15 17               # CheckBox1, under the strip's first number
type_into Form9 476 503 56 35 "75"      # Edit7, task 4
press Form9 856 960 131 51              # "Перевірка"
await_lines stat.txt $((logged + 1))
iconv -f CP1251 -t UTF-8 "$run_dir/$run_name/stat.txt" | tail -n 1 | grep -q " c К.р.№7 Ваpіант № + " ||
  fail "test No. 7 logged no line of its own"
press Form9 800 8 203 57                # "Повернення" of test No. 7
await_gone Form9
await_window Form2 >/dev/null
press Form2 48 656 185 57               # "Повернення" of the tests menu
await_gone Form2
passed "test No. 7 answered in part, checked and logged once"
