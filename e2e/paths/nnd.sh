# shellcheck shell=bash
# The GCD and LCM trainer: "НСД", lesson 1, ten answers (right or not), its line logged.
press Form1 Button4                     # "Програми"
await_window Form18 >/dev/null
press Form18 Button3                    # "НСД-НСК"
await_window Form20 >/dev/null
lines=$(lines_in NDD/stat.txt)
press Form20 Button2                    # "НСД"
press Form20 Button3                    # "Урок 1"
for task in 1 2 3 4 5 6 7 8 9 10; do
  type_into Form20 Edit1 "$task"
  press Form20 Button8                  # "Перевірка"
  [ "$task" -lt 10 ] && press Form20 Button9  # "Продовження"
done
await_lines NDD/stat.txt $((lines + 1))
press Form20 Button1                    # "Повернення"
await_gone Form20
await_window Form18 >/dev/null
press Form18 Button1                    # "Повернення" of the programs menu
await_gone Form18
passed "GCD trainer: a lesson of ten tasks ended and logged"
