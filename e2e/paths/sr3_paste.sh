# shellcheck shell=bash
# Independent work No. 3: variant 1, tasks 1 and 2. Into the first task's box the pupil
# types "777" and deletes it, leaves the window and comes back, where Ctrl+Z undoes nothing
# of the earlier visit; then pastes three lines with Ctrl+V, and only the first comes in.
# Into the second's, typed "47" with the cursor between the digits, the pupil pastes two
# lines through the box's own menu and types on, then pastes two more with a middle click:
# only the first line of each comes in, and what was typed stays. The record keeps its six
# lines a task, each ended by CR LF, so the grid shows the two tasks and no third.

# Right click on control NAME of window TITLE, and its menu's "Paste" by the item's key.
# shellcheck disable=SC2034  # before and menu are read by the waits' conditions
paste_from_menu() {
  local before menu=""
  before=$(xdotool search --onlyvisible --classname '^ostrel$' 2>/dev/null | sort)
  place "$1" "$2"
  xdotool mousemove --window "$PAGE_WINDOW" "$PLACE_X" "$PLACE_Y" click 3
  # The menu is a window of its own, the one the program shows anew.
  xs_until "$WAIT" 'menu=$(comm -13 <(echo "$before") <(xdotool search --onlyvisible --classname "^ostrel\$" 2>/dev/null | sort)); [ -n "$menu" ]' ||
    fail "no menu appeared on a right click on $2 of $1"
  key p # "&Paste"
  xs_until "$WAIT" '! xs_viewable "$menu"' || fail "the menu of $2 of $1 stayed open after its \"Paste\""
}

# Text for the clipboard (clipboard) or the selection a middle click pastes (primary).
offer() {
  printf '%b' "$2" | xclip -selection "$1" -in >/dev/null 2>&1 || fail "xclip could not take the $1 selection"
}

press Form1 Button3                     # "Самостійні роботи"
await_window Form14 >/dev/null
press Form14 Button4                    # "Самостійна робота №3"
await_window Form17 >/dev/null
press Form17 Button5                    # "Варіант 1"
press Form17 CheckBox1                  # the box of task 1
press Form17 CheckBox2                  # the box of task 2
press Form17 Button1                    # "Старт"
type_into Form17 Edit2 "777"
for _ in 1 2 3; do key BackSpace; done
press Form17 Button4                    # "Завершення", and back
await_gone Form17
await_window Form14 >/dev/null
press Form14 Button4
await_window Form17 >/dev/null
offer clipboard '12\n72\r\n1'
press Form17 Edit2
key ctrl+z                              # nothing to undo on this visit
key ctrl+v
press Form17 Button2                    # "Перевірка"
await_lines n8/stat.txt 6
press Form17 Button3                    # "Продовження": task 2
type_into Form17 Edit2 "47"
key Left
offer clipboard '0\n9\r\n'
paste_from_menu Form17 Edit2            # "40|7"
type_text "1"                           # "401|7"
offer primary '5\r\n6'
place Form17 Edit2                      # a middle click past the end of the text: "40175"
xdotool mousemove --window "$PAGE_WINDOW" "$PLACE_X" "$PLACE_Y" click 2
press Form17 Button2                    # "Перевірка"
await_lines n8/stat.txt 12
press Form17 Button3                    # "Продовження": the summary
press Form17 Button20                   # "Статистика"
record=$WORK_FOLDER/n8/stat.txt
[ "$(lines_in n8/stat.txt)" -eq 12 ] || fail "the record of two tasks has $(lines_in n8/stat.txt) lines, not 12"
[ "$(tr -cd '\n' <"$record" | wc -c)" -eq "$(grep -c $'\r$' "$record")" ] ||
  fail "the record holds a line break that is not CR LF"
[ "$(sed -n 4p "$record" | tr -d '\r')" = 12 ] ||
  fail "the pasted answer was recorded as \"$(sed -n 4p "$record")\", not its first line \"12\" alone, with nothing of the earlier visit's \"777\""
[ "$(sed -n 10p "$record" | tr -d '\r')" = 40175 ] ||
  fail "the second answer was recorded as \"$(sed -n 10p "$record")\", not \"40175\": typed 47, pasted 0 by the menu after the 4, typed 1, pasted 5 by a middle click"
press Form17 Button4                    # "Завершення"
await_gone Form17
await_window Form14 >/dev/null
press Form14 Button1                    # "Повернення"
await_gone Form14
passed "independent work No. 3 undid nothing of an earlier visit, took the first line of a paste by key, by the box's menu and by a middle click, kept what was typed around it, and recorded two tasks"
