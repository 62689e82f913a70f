# shellcheck shell=bash
# The common-denominator trainer: a lesson of "Спростити" answered to the end, its line logged.
press Form1 Button4                     # "Програми"
await_window Form18 >/dev/null
press Form18 Button4                    # "Спільний знаменник"
await_window Form21 >/dev/null
press Form21 Button3                    # "Спростити"
press Form21 Button4                    # "Урок 1"
for task in 1 2 3 4 5 6 7 8 9 10; do
  type_into Form21 Edit1 "1"            # numerator
  type_into Form21 Edit2 "$task"        # denominator
  press Form21 Button7                  # "Перевірка"
  [ "$task" -lt 10 ] && press Form21 Button8  # "Продовження"
done
await_lines OZ/stat.txt 1
press Form21 Button1                    # "Повернення"
await_gone Form21
await_window Form18 >/dev/null
press Form18 Button1                    # "Повернення" of the programs menu
await_gone Form18
passed "common-denominator trainer: a lesson of ten tasks ended and logged"
