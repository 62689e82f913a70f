# shellcheck shell=bash
# Word-problem set 3: opened from the programs menu, five problems checked as they stand
# (a whole run), its result line in "z3\stat.txt", back to the main menu.
press Form1 Button4                     # "Програми"
await_window Form18 >/dev/null
press Form18 Button9                    # "Задачі 3"
await_window Form26 >/dev/null
for problem in 1 2 3 4 5; do
  press Form26 Button2                  # "Початок", then "Продовження"
  await_shown Form26 Button3 "\"Перевірка\" of problem $problem"
  press Form26 Button3                  # "Перевірка"
  [ "$problem" -lt 5 ] && await_shown Form26 Button2 "\"Продовження\" after problem $problem"
done
await_lines z3/stat.txt 1
press Form26 Button1                    # "Повернення"
await_gone Form26
await_window Form18 >/dev/null
press Form18 Button1                    # "Повернення" of the programs menu
await_gone Form18
passed "word-problem set 3 run through from the programs menu and closed"
