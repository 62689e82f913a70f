# The GCD and LCM trainer: "НСД", lesson 1, ten answers (right or not), its line logged.
press Form1 14 512 369 73               # "Програми"
await_window Form18 >/dev/null
press Form18 4 285 220 35               # "НСД-НСК"
await_window Form20 >/dev/null
lines=$(grep -c "" "$run_dir/$run_name/NDD/stat.txt" 2>/dev/null)
press Form20 665 144 209 65             # "НСД"
press Form20 896 104 107 41             # "Урок 1"
for task in 1 2 3 4 5 6 7 8 9 10; do
  type_into Form20 228 127 121 35 "$task"
  press Form20 664 392 203 49           # "Перевірка"
  [ "$task" -lt 10 ] && press Form20 664 480 203 49   # "Продовження"
done
await_lines NDD/stat.txt $((lines + 1))
press Form20 704 640 227 49             # "Повернення"
await_gone Form20
await_window Form18 >/dev/null
press Form18 32 656 209 41              # "Повернення" of the programs menu
await_gone Form18
passed "GCD trainer: a lesson of ten tasks ended and logged"
