# shellcheck shell=bash
# The fraction-arithmetic trainer: a lesson of "+" answered to the end, its line logged.
press Form1 Button4                     # "Програми"
await_window Form18 >/dev/null
press Form18 Button5                    # "Арифметичні дії з дробами"
await_window Form22 >/dev/null
press Form22 Button2                    # "+"
press Form22 Button6                    # "Урок 1"
for task in 1 2 3 4 5 6 7 8 9 10; do
  type_into Form22 Edit2 "1"            # numerator
  type_into Form22 Edit3 "$task"        # denominator
  press Form22 Button11                 # "Перевірка"
  [ "$task" -lt 10 ] && press Form22 Button12  # "Продовження"
done
await_lines Add/stat.txt 1
press Form22 Button1                    # "Повернення"
await_gone Form22
await_window Form18 >/dev/null
press Form18 Button1                    # "Повернення" of the programs menu
await_gone Form18
passed "fraction-arithmetic trainer: a lesson of ten tasks ended and logged"
