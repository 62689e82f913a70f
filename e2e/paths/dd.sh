# The fraction-expression trainer: a short lesson answered to the end, its line logged.
press Form1 14 512 369 73               # "Програми"
await_window Form18 >/dev/null
press Form18 398 209 220 35             # "Додавання дробів"
await_window Form23 >/dev/null
press Form23 848 311 160 50             # "Урок 1C"
for task in 1 2 3 4 5; do
  type_into Form23 435 160 71 35 "1"    # numerator
  type_into Form23 437 216 71 35 "$task" # denominator
  press Form23 728 588 258 50           # "Перевірка"
  [ "$task" -lt 5 ] && press Form23 728 535 258 50    # "Продовження"
done
await_lines dd/stat.txt 1
press Form23 760 5 226 50               # "Повернення"
await_gone Form23
await_window Form18 >/dev/null
press Form18 32 656 209 41              # "Повернення" of the programs menu
await_gone Form18
passed "fraction-expression trainer: a five-task lesson ended and logged"
