# shellcheck shell=bash
# What the window manager made of a window, and the error box over independent work No. 3
# that the paths of error boxes share. Sourced by run.sh after controls.sh, not run.

iconic() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q "window state: Iconic"; }
maximized() {
  local state
  state=$(xprop -id "$1" _NET_WM_STATE 2>/dev/null)
  [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# Which of the windows TITLE ... of the program are on the screen (mapped, not iconic), in a
# line, in the order named.
on_screen_of() {
  local title id shown=""
  for title in "$@"; do
    id=$(xs_visible "$title")
    [ -n "$id" ] && xs_viewable "$id" && ! iconic "$id" && shown+=" $title"
  done
  echo "${shown# }"
}

# Independent work No. 3 opened from the main menu, unable to write its answer record (a
# folder stands where the file should be), so that its first task shows "File access
# denied." in a box over it. Sets work (the window's id) and box (the box's).
box_over_work() {
  record=$WORK_FOLDER/n8/stat.txt
  # The record is made by the work's first task, so there may be none yet.
  [ ! -e "$record" ] || mv "$record" "$record.kept" || fail "could not move $record aside"
  mkdir "$record" || fail "could not put a folder in place of $record"
  press Form1 Button3 # "Самостійні роботи"
  await_window Form14 >/dev/null
  press Form14 Button4 # "Самостійна робота №3"
  # shellcheck disable=SC2034 # read by the paths
  work=$(await_window Form17) || exit 1
  press Form17 Button5 # "Варіант 1"
  press Form17 CheckBox3
  press Form17 Button1 # "Старт"
  # shellcheck disable=SC2034 # read by the paths
  box=$(await_window Ostrel) || exit 1
  boxes_expected=$((boxes_expected + 1))
}

# The box's OK by Return, then checked to have said "File access denied."; the answer record
# given back its place.
box_answered() {
  xdotool key --clearmodifiers Return
  xs_until "$WAIT" '! xs_viewable "$box"' || fail "the error box did not take its OK"
  # shellcheck disable=SC2154 # run_dir and run_name are the run's, e2e/run.sh
  grep -q '^Ostrel: File access denied\.$' "$run_dir/$run_name.err" ||
    fail "the box said something else than \"File access denied.\""
  rmdir "$record" || fail "could not take the folder $record away"
  [ ! -e "$record.kept" ] || mv "$record.kept" "$record" || fail "could not put $record back"
}

# Independent work No. 3 closed, and its menu, back to the main menu.
work_closed() {
  await_window Form17 >/dev/null
  press Form17 Button4 # "Завершення"
  await_gone Form17
  await_window Form14 >/dev/null
  press Form14 Button1 # "Повернення"
  await_gone Form14
}
