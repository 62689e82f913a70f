# The signed-sum trainer: lesson 1 from the rational-numbers menu, ten answers checked
# with Enter, the result line in "vch\stat.txt", back to the main menu.
press Form1 14 512 369 73               # "Програми"
await_window Form18 >/dev/null
press Form18 662 389 220 35             # "Раціональні числа"
await_window Form33 >/dev/null
press Form33 720 261 289 57             # "Десяткові дроби"
await_window Form34 >/dev/null
press Form34 790 72 220 50              # "Урок 1"
for answer in 1 2 3 4 5 6 7 8 9 10; do
  type_into Form34 470 72 180 48 "$answer"
  key Return                            # the Enter key checks as "Перевірка" does
  [ "$answer" -lt 10 ] && press Form34 790 284 220 50   # "Продовження"
done
await_lines vch/stat.txt 1
press Form34 790 560 220 50             # "Повернення"
await_gone Form34
await_window Form33 >/dev/null
press Form33 720 142 289 57             # "Повернення" of the rational-numbers menu
await_gone Form33
await_window Form18 >/dev/null
press Form18 32 656 209 41              # "Повернення" of the programs menu
await_gone Form18
passed "signed-sum trainer: a lesson of ten answers checked with Enter, its line logged"
