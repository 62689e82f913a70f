# Circle problems: opened from the programs menu, eight checks with the answer 0 (level 0
# throughout), the result line in "zcircle\stat.txt", back to the main menu.
press Form1 14 512 369 73               # "Програми"
await_window Form18 >/dev/null
press Form18 599 170 146 35             # "Коло"
await_window Form31 >/dev/null
for _ in 1 2 3 4 5 6 7 8; do
  press Form31 24 640 209 49            # "Початок", then "Продовження"
  type_into Form31 704 525 129 35 0     # the larger unit
  press Form31 250 640 209 49           # "Перевірка"
done
await_lines zcircle/stat.txt 1
press Form31 790 684 209 49             # "Повернення"
await_gone Form31
await_window Form18 >/dev/null
press Form18 32 656 209 41              # "Повернення" of the programs menu
await_gone Form18
passed "circle problems: eight checks from the programs menu, one result line"
