# shellcheck shell=bash
# Proportions problems: opened from the programs menu, five checks with the first part 0
# (level 0 throughout), the result line in "z8\stat.txt", back to the main menu.
press Form1 Button4                     # "Програми"
await_window Form18 >/dev/null
press Form18 Button15                   # "Задачі 8"
await_window Form32 >/dev/null
for _ in 1 2 3 4 5; do
  press Form32 Button2                  # "Початок", then "Продовження"
  type_into Form32 Edit1 0              # the first part
  press Form32 Button3                  # "Перевірка"
done
await_lines z8/stat.txt 1
press Form32 Button1                    # "Повернення"
await_gone Form32
await_window Form18 >/dev/null
press Form18 Button1                    # "Повернення" of the programs menu
await_gone Form18
passed "proportions problems: five checks from the programs menu, one result line"
