# shellcheck shell=bash
# Circle problems: opened from the programs menu, eight checks with the answer 0 (level 0
# throughout), the result line in "zcircle\stat.txt", back to the main menu.
press Form1 Button4                     # "Програми"
await_window Form18 >/dev/null
press Form18 Button14                   # "Коло"
await_window Form31 >/dev/null
for _ in 1 2 3 4 5 6 7 8; do
  press Form31 Button2                  # "Початок", then "Продовження"
  type_into Form31 Edit1 0              # the larger unit
  press Form31 Button3                  # "Перевірка"
done
await_lines zcircle/stat.txt 1
press Form31 Button1                    # "Повернення"
await_gone Form31
await_window Form18 >/dev/null
press Form18 Button1                    # "Повернення" of the programs menu
await_gone Form18
passed "circle problems: eight checks from the programs menu, one result line"
