# The signed mixed-number trainer: its lesson from the rational-numbers menu, ten answers
# in the three boxes, the result line in "vch\stat.txt", back to the main menu.
press Form1 14 512 369 73               # "Програми"
await_window Form18 >/dev/null
press Form18 662 389 220 35             # "Раціональні числа"
await_window Form33 >/dev/null
press Form33 720 380 289 57             # "Звичайні дроби"
await_window Form35 >/dev/null
lines_before=$(grep -c "" "$run_dir/$run_name/vch/stat.txt")
press Form35 790 72 220 50              # "Початок"
for answer in 1 2 3 4 5 6 7 8 9 10; do
  type_into Form35 410 106 59 44 "$answer"
  type_into Form35 484 72 59 44 "1"
  type_into Form35 484 144 59 44 "2"
  press Form35 790 140 220 50           # "Перевірка"
  [ "$answer" -lt 10 ] && press Form35 790 208 220 50   # "Продовження"
done
await_lines vch/stat.txt $((lines_before + 1))
press Form35 790 660 220 50             # "Повернення"
await_gone Form35
await_window Form33 >/dev/null
press Form33 720 142 289 57             # "Повернення" of the rational-numbers menu
await_gone Form33
await_window Form18 >/dev/null
press Form18 32 656 209 41              # "Повернення" of the programs menu
await_gone Form18
passed "signed mixed-number trainer: a lesson of ten answers, its line logged"
