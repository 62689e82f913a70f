# Proportions problems: opened from the programs menu, five checks with the first part 0
# (level 0 throughout), the result line in "z8\stat.txt", back to the main menu.
press Form1 14 512 369 73               # "Програми"
await_window Form18 >/dev/null
press Form18 868 569 121 35             # "Задачі 8"
await_window Form32 >/dev/null
for _ in 1 2 3 4 5; do
  press Form32 24 620 241 57            # "Початок", then "Продовження"
  type_into Form32 24 220 120 41 0      # the first part
  press Form32 280 620 241 57           # "Перевірка"
done
await_lines z8/stat.txt 1
press Form32 760 660 241 57             # "Повернення"
await_gone Form32
await_window Form18 >/dev/null
press Form18 32 656 209 41              # "Повернення" of the programs menu
await_gone Form18
passed "proportions problems: five checks from the programs menu, one result line"
