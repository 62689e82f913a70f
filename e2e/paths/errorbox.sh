# shellcheck shell=bash
# An error box goes and comes back with its window. Independent work No. 3 cannot write its
# answer record (a folder stands where the file should be), and says so in a box over its
# window. The window manager minimizes the box alone: its window goes with it, and nothing
# of the program stays on the screen. The window brought back brings the box back in front,
# where its OK takes the keyboard; then the window works on.
iconic() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q "window state: Iconic"; }
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# The record is made by the work's first task, so there may be none yet.
record=$WORK_FOLDER/n8/stat.txt
[ ! -e "$record" ] || mv "$record" "$record.kept" || fail "could not move $record aside"
mkdir "$record" || fail "could not put a folder in place of $record"

press Form1 Button3 # "Самостійні роботи"
await_window Form14 >/dev/null
press Form14 Button4 # "Самостійна робота №3"
work=$(await_window Form17) || exit 1
press Form17 Button5 # "Варіант 1"
press Form17 CheckBox3
press Form17 Button1 # "Старт"
box=$(await_window Ostrel) || exit 1
boxes_expected=$((boxes_expected + 1))
xprop -id "$box" WM_TRANSIENT_FOR 2>/dev/null | grep -qi "window id # $(printf '0x%x' "$work")\$" ||
  fail "the error box does not belong to the window it is shown over (WM_TRANSIENT_FOR)"

xdotool windowminimize "$box"
xs_until "$WAIT" 'iconic "$work" && [ -z "$(xs_visible Ostrel)$(xs_visible Form17)$(xs_visible Form14)$(xs_visible Form1)" ]' ||
  fail "the error box minimized left windows of the program on the screen"
xdotool windowactivate "$work"
xs_until "$WAIT" 'xs_viewable "$box" && active "$box" && xs_viewable "$work"' ||
  fail "the window brought back did not bring its error box back in front"
xdotool key --clearmodifiers Return
xs_until "$WAIT" '! xs_viewable "$box"' || fail "the error box did not take its OK"
# shellcheck disable=SC2154 # run_dir and run_name are the run's, e2e/run.sh
grep -q '^Ostrel: File access denied\.$' "$run_dir/$run_name.err" ||
  fail "the box said something else than \"File access denied.\""

rmdir "$record" || fail "could not take the folder $record away"
[ ! -e "$record.kept" ] || mv "$record.kept" "$record" || fail "could not put $record back"
await_window Form17 >/dev/null
press Form17 Button4 # "Завершення"
await_gone Form17
await_window Form14 >/dev/null
press Form14 Button1 # "Повернення"
await_gone Form14
passed "an error box minimized took its window along and came back with it, in front"
