# Test No. 4: opened from the tests menu, one answer typed, checked once, back to the main menu.
press Form1 276 304 409 73              # "Контрольні роботи"
await_window Form2 >/dev/null
press Form2 8 409 393 57                # "Контрольна робота №4"
await_window Form6 >/dev/null
lines=$(grep -c "" "$run_dir/$run_name/stat.txt" 2>/dev/null)
type_into Form6 397 274 73 35 "91"
press Form6 777 826 185 48              # "Перевірка"
await_lines stat.txt $((lines + 1))
press Form6 801 8 202 42                # "Повернення"
await_gone Form6
await_window Form2 >/dev/null
press Form2 48 656 185 57               # "Повернення" of the tests menu
await_gone Form2
passed "test No. 4 checked once and its line logged"
