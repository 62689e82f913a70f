# shellcheck shell=bash
# Word-problem set 2: opened from the programs menu, five problems checked as they stand
# (a whole run), its result line in "z2\stat.txt", back to the main menu.
press Form1 Button4                     # "Програми"
await_window Form18 >/dev/null
press Form18 Button8                    # "Задачі 2"
await_window Form25 >/dev/null
for problem in 1 2 3 4 5; do
  press Form25 Button2                  # "Початок", then "Продовження"
  await_shown Form25 Button3 "\"Перевірка\" of problem $problem"
  press Form25 Button3                  # "Перевірка"
  [ "$problem" -lt 5 ] && await_shown Form25 Button2 "\"Продовження\" after problem $problem"
done
await_lines z2/stat.txt 1
press Form25 Button1                    # "Повернення"
await_gone Form25
await_window Form18 >/dev/null
press Form18 Button1                    # "Повернення" of the programs menu
await_gone Form18
passed "word-problem set 2 run through from the programs menu and closed"
