# The common-denominator trainer: a lesson of "Спростити" answered to the end, its line logged.
press Form1 14 512 369 73               # "Програми"
await_window Form18 >/dev/null
press Form18 427 389 220 35             # "Спільний знаменник"
await_window Form21 >/dev/null
press Form21 656 120 169 49             # "Спростити"
press Form21 840 32 161 41              # "Урок 1"
for task in 1 2 3 4 5 6 7 8 9 10; do
  type_into Form21 91 111 70 35 "1"     # numerator
  type_into Form21 91 164 70 35 "$task" # denominator
  press Form21 798 304 161 41           # "Перевірка"
  [ "$task" -lt 10 ] && press Form21 792 368 199 41   # "Продовження"
done
await_lines OZ/stat.txt 1
press Form21 744 632 243 57             # "Повернення"
await_gone Form21
await_window Form18 >/dev/null
press Form18 32 656 209 41              # "Повернення" of the programs menu
await_gone Form18
passed "common-denominator trainer: a lesson of ten tasks ended and logged"
