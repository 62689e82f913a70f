# shellcheck shell=bash
# The fraction-expression trainer: a short lesson answered to the end, its line logged.
press Form1 Button4                     # "Програми"
await_window Form18 >/dev/null
press Form18 Button6                    # "Додавання дробів"
await_window Form23 >/dev/null
press Form23 Button8                    # "Урок 1C"
for task in 1 2 3 4 5; do
  type_into Form23 Edit2 "1"            # numerator
  type_into Form23 Edit3 "$task"        # denominator
  press Form23 Button3                  # "Перевірка"
  [ "$task" -lt 5 ] && press Form23 Button4  # "Продовження"
done
await_lines dd/stat.txt 1
press Form23 Button1                    # "Повернення"
await_gone Form23
await_window Form18 >/dev/null
press Form18 Button1                    # "Повернення" of the programs menu
await_gone Form18
passed "fraction-expression trainer: a five-task lesson ended and logged"
