# The prime-factor trainer: lesson 1, a wrong first factor in each of ten tasks, its line
# logged.
press Form1 14 512 369 73               # "Програми"
await_window Form18 >/dev/null
press Form18 191 157 220 35             # "Прості дільники"
await_window Form19 >/dev/null
lines=$(grep -c "" "$run_dir/$run_name/Deli/stat.txt" 2>/dev/null)
press Form19 920 8 99 41                # "Урок 1"
for task in 1 2 3 4 5 6 7 8 9 10; do
  type_into Form19 274 104 72 74 "1"    # the first factor: 1 is no prime
  press Form19 176 664 193 49           # "Перевірка"
  [ "$task" -lt 10 ] && press Form19 16 599 201 49   # "Продовження"
done
await_lines Deli/stat.txt $((lines + 1))
press Form19 800 664 217 49             # "Повернення"
await_gone Form19
await_window Form18 >/dev/null
press Form18 32 656 209 41              # "Повернення" of the programs menu
await_gone Form18
passed "prime-factor trainer: a lesson of ten tasks ended and logged"
