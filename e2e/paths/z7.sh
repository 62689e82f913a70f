# Word-problem set 7: opened from the programs menu, a whole run of five problems posed and
# checked unanswered, its line appended to "z7\stat.txt", back to the main menu.
press Form1 14 512 369 73               # "Програми"
await_window Form18 >/dev/null
press Form18 744 569 121 35             # "Задачі 7"
await_window Form30 >/dev/null
for problem in 1 2 3 4 5; do
  press Form30 808 20 185 49          # "Початок", then "Продовження"
  sleep 0.3
  press Form30 600 20 185 49          # "Перевірка"
  sleep 0.3
done
await_lines z7/stat.txt 1
press Form30 32 672 209 49            # "Повернення"
await_gone Form30
await_window Form18 >/dev/null
press Form18 32 656 209 41              # "Повернення" of the programs menu
await_gone Form18
passed "set 7 opened from the programs menu, five problems checked, its result line written"
