# shellcheck shell=bash
# An error box goes with its window under KWin, which minimizes a window without the box
# shown over it. Independent work No. 3 cannot write its answer record (a folder stands where
# the file should be) and says so in a box over its window. The window minimized under its
# box, as its title-bar button asks: both go, and nothing of the program stays on the screen.
# The window brought back brings the box back in front; the next time the box brought back
# brings its window back. Then the box takes its OK and the window works on.
iconic() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q "window state: Iconic"; }
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
on_screen() {
  local title id shown=""
  for title in Form1 Form14 Form17 Ostrel; do
    id=$(xs_visible "$title")
    [ -n "$id" ] && xs_viewable "$id" && ! iconic "$id" && shown+=" $title"
  done
  echo "${shown# }"
}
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
# shellcheck disable=SC2034 # read by the waits, and through ${!back}
box=$(await_window Ostrel) || exit 1
boxes_expected=$((boxes_expected + 1))
xs_until "$WAIT" 'active "$box"' || fail "the error box did not come in front"

for back in work box; do
  xdotool windowminimize "$work"
  xs_until "$WAIT" 'iconic "$work" && [ -z "$(on_screen)" ]' ||
    fail "the window minimized under its box left windows on the screen: $(on_screen)"
  xdotool windowactivate "${!back}"
  xs_until "$WAIT" '[ "$(on_screen)" = "Form17 Ostrel" ] && active "$box"' ||
    fail "the $back brought back did not bring both back, the box in front: $(on_screen)"
done
xdotool key --clearmodifiers Return
xs_until "$WAIT" '! xs_viewable "$box"' || fail "the error box did not take its OK"

rmdir "$record" || fail "could not take the folder $record away"
[ ! -e "$record.kept" ] || mv "$record.kept" "$record" || fail "could not put $record back"
await_window Form17 >/dev/null
press Form17 Button4 # "Завершення"
await_gone Form17
await_window Form14 >/dev/null
press Form14 Button1 # "Повернення"
await_gone Form14
passed "under KWin, an error box went with its window minimized and came back with it, in front"
