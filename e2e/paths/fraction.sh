# shellcheck shell=bash
# The signed mixed-number trainer: its lesson from the rational-numbers menu, ten answers
# in the three boxes, the result line in "vch\stat.txt", back to the main menu.
press Form1 Button4                     # "Програми"
await_window Form18 >/dev/null
press Form18 Button16                   # "Раціональні числа"
await_window Form33 >/dev/null
press Form33 Button3                    # "Звичайні дроби"
await_window Form35 >/dev/null
lines_before=$(lines_in vch/stat.txt)
press Form35 Button2                    # "Початок"
for answer in 1 2 3 4 5 6 7 8 9 10; do
  type_into Form35 Edit1 "$answer"
  type_into Form35 Edit2 "1"
  type_into Form35 Edit3 "2"
  press Form35 Button3                  # "Перевірка"
  [ "$answer" -lt 10 ] && press Form35 Button4  # "Продовження"
done
await_lines vch/stat.txt $((lines_before + 1))
press Form35 Button1                    # "Повернення"
await_gone Form35
await_window Form33 >/dev/null
press Form33 Button1                    # "Повернення" of the rational-numbers menu
await_gone Form33
await_window Form18 >/dev/null
press Form18 Button1                    # "Повернення" of the programs menu
await_gone Form18
passed "signed mixed-number trainer: a lesson of ten answers, its line logged"
