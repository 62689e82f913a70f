# Test No. 3: opened from the tests menu, one answer typed, checked once, back to the main menu.
press Form1 276 304 409 73              # "Контрольні роботи"
await_window Form2 >/dev/null
press Form2 8 326 393 57                # "Контрольна робота №3"
await_window Form5 >/dev/null
lines=$(grep -c "" "$run_dir/$run_name/stat.txt" 2>/dev/null)
type_into Form5 464 256 50 35 "7"
press Form5 809 280 185 48              # "Перевірка"
await_lines stat.txt $((lines + 1))
press Form5 801 15 202 42               # "Повернення"
await_gone Form5
await_window Form2 >/dev/null
press Form2 48 656 185 57               # "Повернення" of the tests menu
await_gone Form2
passed "test No. 3 checked once and its line logged"
