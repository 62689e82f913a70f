# shellcheck shell=bash
# The signed-sum trainer: lesson 1 from the rational-numbers menu, ten answers checked
# with Enter, the result line in "vch\stat.txt", back to the main menu.
press Form1 Button4                     # "Програми"
await_window Form18 >/dev/null
press Form18 Button16                   # "Раціональні числа"
await_window Form33 >/dev/null
press Form33 Button2                    # "Десяткові дроби"
await_window Form34 >/dev/null
press Form34 Button4                    # "Урок 1"
for answer in 1 2 3 4 5 6 7 8 9 10; do
  type_into Form34 Edit1 "$answer"
  key Return                            # the Enter key checks as "Перевірка" does
  [ "$answer" -lt 10 ] && press Form34 Button2  # "Продовження"
done
await_lines vch/stat.txt 1
press Form34 Button1                    # "Повернення"
await_gone Form34
await_window Form33 >/dev/null
press Form33 Button1                    # "Повернення" of the rational-numbers menu
await_gone Form33
await_window Form18 >/dev/null
press Form18 Button1                    # "Повернення" of the programs menu
await_gone Form18
passed "signed-sum trainer: a lesson of ten answers checked with Enter, its line logged"
