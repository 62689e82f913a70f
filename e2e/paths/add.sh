# The fraction-arithmetic trainer: a lesson of "+" answered to the end, its line logged.
press Form1 14 512 369 73               # "Програми"
await_window Form18 >/dev/null
press Form18 157 325 313 35             # "Арифметичні дії з дробами"
await_window Form22 >/dev/null
press Form22 808 136 49 49              # "+"
press Form22 880 144 121 41             # "Урок 1"
for task in 1 2 3 4 5 6 7 8 9 10; do
  type_into Form22 411 202 86 41 "1"    # numerator
  type_into Form22 411 267 86 41 "$task" # denominator
  press Form22 793 504 200 41           # "Перевірка"
  [ "$task" -lt 10 ] && press Form22 793 560 200 41   # "Продовження"
done
await_lines Add/stat.txt 1
press Form22 793 24 200 41              # "Повернення"
await_gone Form22
await_window Form18 >/dev/null
press Form18 32 656 209 41              # "Повернення" of the programs menu
await_gone Form18
passed "fraction-arithmetic trainer: a lesson of ten tasks ended and logged"
