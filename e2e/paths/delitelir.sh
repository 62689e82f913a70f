# shellcheck shell=bash
# The prime-factor trainer: lesson 1, a wrong first factor in each of ten tasks, its line
# logged.
press Form1 Button4                     # "Програми"
await_window Form18 >/dev/null
press Form18 Button2                    # "Прості дільники"
await_window Form19 >/dev/null
lines=$(lines_in Deli/stat.txt)
press Form19 Button2                    # "Урок 1"
for task in 1 2 3 4 5 6 7 8 9 10; do
  type_into Form19 Edit2 "1"            # the first factor: 1 is no prime
  press Form19 Button3                  # "Перевірка"
  [ "$task" -lt 10 ] && press Form19 Button4  # "Продовження"
done
await_lines Deli/stat.txt $((lines + 1))
press Form19 Button1                    # "Повернення"
await_gone Form19
await_window Form18 >/dev/null
press Form18 Button1                    # "Повернення" of the programs menu
await_gone Form18
passed "prime-factor trainer: a lesson of ten tasks ended and logged"
