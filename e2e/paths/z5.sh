# shellcheck shell=bash
# Word-problem set 5: opened from the programs menu, a whole run of five problems posed and
# checked unanswered, its line appended to "z5\stat.txt", back to the main menu.
press Form1 Button4                     # "Програми"
await_window Form18 >/dev/null
press Form18 Button11                   # "Задачі 5"
await_window Form28 >/dev/null
for problem in 1 2 3 4 5; do
  press Form28 Button2                  # "Початок", then "Продовження"
  await_shown Form28 Button3 "\"Перевірка\" of problem $problem"
  press Form28 Button3                  # "Перевірка"
  [ "$problem" -lt 5 ] && await_shown Form28 Button2 "\"Продовження\" after problem $problem"
done
await_lines z5/stat.txt 1
press Form28 Button1                    # "Повернення"
await_gone Form28
await_window Form18 >/dev/null
press Form18 Button1                    # "Повернення" of the programs menu
await_gone Form18
passed "set 5 opened from the programs menu, five problems checked, its result line written"
