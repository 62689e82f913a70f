# shellcheck shell=bash
# Word-problem set 7: opened from the programs menu, a whole run of five problems posed and
# checked unanswered, its line appended to "z7\stat.txt", back to the main menu.
press Form1 Button4                     # "Програми"
await_window Form18 >/dev/null
press Form18 Button13                   # "Задачі 7"
await_window Form30 >/dev/null
for problem in 1 2 3 4 5; do
  press Form30 Button2                  # "Початок", then "Продовження"
  await_shown Form30 Button3 "\"Перевірка\" of problem $problem"
  press Form30 Button3                  # "Перевірка"
  [ "$problem" -lt 5 ] && await_shown Form30 Button2 "\"Продовження\" after problem $problem"
done
await_lines z7/stat.txt 1
press Form30 Button1                    # "Повернення"
await_gone Form30
await_window Form18 >/dev/null
press Form18 Button1                    # "Повернення" of the programs menu
await_gone Form18
passed "set 7 opened from the programs menu, five problems checked, its result line written"
