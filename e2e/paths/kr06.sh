# Test No. 6: opened from the tests menu, one answer typed, checked once, back to the main menu.
press Form1 276 304 409 73              # "Контрольні роботи"
await_window Form2 >/dev/null
press Form2 615 166 393 57              # "Контрольна робота №6"
await_window Form8 >/dev/null
lines=$(grep -c "" "$run_dir/$run_name/stat.txt" 2>/dev/null)
type_into Form8 477 112 100 35 "1,80"
press Form8 754 560 227 57              # "Перевірка"
await_lines stat.txt $((lines + 1))
press Form8 782 8 229 49                # "Повернення"
await_gone Form8
await_window Form2 >/dev/null
press Form2 48 656 185 57               # "Повернення" of the tests menu
await_gone Form2
passed "test No. 6 checked once and its line logged"
