# shellcheck shell=bash
# Independent work No. 3: variant 1, tasks 1 and 2; into the first task's box the pupil
# pastes three lines from the clipboard, and only the first comes in. The record keeps its
# six lines a task, each ended by CR LF, so the grid shows the two tasks and no third.
press Form1 Button3                     # "Самостійні роботи"
await_window Form14 >/dev/null
press Form14 Button4                    # "Самостійна робота №3"
await_window Form17 >/dev/null
press Form17 Button5                    # "Варіант 1"
press Form17 CheckBox1                  # the box of task 1
press Form17 CheckBox2                  # the box of task 2
press Form17 Button1                    # "Старт"
printf '12\n72\r\n1' | xclip -selection clipboard -in >/dev/null 2>&1 ||
  fail "xclip could not take the clipboard"
press Form17 Edit2
key ctrl+v
press Form17 Button2                    # "Перевірка"
await_lines n8/stat.txt 6
press Form17 Button3                    # "Продовження": task 2
type_into Form17 Edit2 "5"
press Form17 Button2                    # "Перевірка"
await_lines n8/stat.txt 12
press Form17 Button3                    # "Продовження": the summary
press Form17 Button20                   # "Статистика"
record=$WORK_FOLDER/n8/stat.txt
[ "$(lines_in n8/stat.txt)" -eq 12 ] || fail "the record of two tasks has $(lines_in n8/stat.txt) lines, not 12"
[ "$(tr -cd '\n' <"$record" | wc -c)" -eq "$(grep -c $'\r$' "$record")" ] ||
  fail "the record holds a line break that is not CR LF"
[ "$(sed -n 4p "$record" | tr -d '\r')" = 12 ] ||
  fail "the pasted answer was recorded as \"$(sed -n 4p "$record")\", not its first line \"12\""
press Form17 Button4                    # "Завершення"
await_gone Form17
await_window Form14 >/dev/null
press Form14 Button1                    # "Повернення"
await_gone Form14
passed "independent work No. 3 took the first line of a three-line paste and recorded two tasks"
