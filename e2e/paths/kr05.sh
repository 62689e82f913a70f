# Test No. 5: opened from the tests menu, one answer typed, checked once, back to the main menu.
press Form1 276 304 409 73              # "Контрольні роботи"
await_window Form2 >/dev/null
press Form2 8 492 393 57                # "Контрольна робота №5"
await_window Form7 >/dev/null
lines=$(grep -c "" "$run_dir/$run_name/stat.txt" 2>/dev/null)
type_into Form7 144 265 73 35 "45"
press Form7 760 648 227 57              # "Перевірка"
await_lines stat.txt $((lines + 1))
press Form7 768 16 243 49               # "Повернення"
await_gone Form7
await_window Form2 >/dev/null
press Form2 48 656 185 57               # "Повернення" of the tests menu
await_gone Form2
passed "test No. 5 checked once and its line logged"
