# shellcheck shell=bash
# Putting the program away from a trainer window and bringing it back, under the window
# manager of this X screen (XS_WM), as a pupil does it there. One window of the program is on
# the screen at a time: the trainer covers the programs menu, which covers the main menu, and
# each comes back when the one it opened closes. So the trainer is an ordinary window of its
# own, offered a minimize like any other; minimized, it leaves nothing of the program on the
# screen, and brought back it comes back alone, maximized, in front and working.
# The titles of the program's windows on the screen, in a line.
on_screen() {
  local title shown=""
  for title in Form1 Form18 Form20 Ostrel; do
    [ -n "$(xs_visible "$title")" ] && shown+=" $title"
  done
  echo "${shown# }"
}
# WINDOW alone of the program on the screen, maximized, in front.
alone() { [ "$(on_screen)" = "$2" ] && active "$1" && maximized "$1"; }

press Form1 Button4 # "Програми"
await_window Form18 >/dev/null
xs_until "$WAIT" '[ "$(on_screen)" = Form18 ]' ||
  fail "the programs menu left other windows on the screen: $(on_screen)"
press Form18 Button3 # "НСД-НСК"
trainer=$(await_window Form20) || exit 1
xs_until "$WAIT" 'alone "$trainer" Form20' ||
  fail "the trainer is not alone on the screen, maximized and in front: $(on_screen)"

# To the window manager it is an ordinary window, as any program's main window is.
xprop -id "$trainer" WM_TRANSIENT_FOR 2>/dev/null | grep -q "window id" &&
  fail "the trainer belongs to another window (WM_TRANSIENT_FOR)"
states=$(xprop -id "$trainer" _NET_WM_STATE 2>/dev/null)
[[ $states == *_NET_WM_STATE_MODAL* ]] && fail "the trainer is named a modal window: $states"
[[ $states == *_NET_WM_STATE_SKIP_TASKBAR* ]] && fail "the trainer has no task-bar entry"
kind=$(xprop -id "$trainer" _NET_WM_WINDOW_TYPE 2>/dev/null)
[[ $kind == *_NET_WM_WINDOW_TYPE_* && $kind != *"= _NET_WM_WINDOW_TYPE_NORMAL"* ]] &&
  fail "the trainer is not an ordinary window: $kind"
# What the window manager offers the window, where it says so: a minimize among the rest.
actions=$(xprop -id "$trainer" _NET_WM_ALLOWED_ACTIONS 2>/dev/null)
if [[ $actions == *_NET_WM_ACTION_* ]]; then
  [[ $actions == *_NET_WM_ACTION_MINIMIZE* && $actions == *_NET_WM_ACTION_CLOSE* ]] ||
    fail "the window manager offers the trainer no minimize or no close: $actions"
fi

# Put away by the protocol's request, as a title-bar button, a key or a task bar asks: the
# trainer goes, and nothing of the program stays on the screen.
xdotool windowminimize "$trainer"
xs_until "$WAIT" 'iconic "$trainer" && [ -z "$(on_screen)" ]' ||
  fail "the trainer minimized did not go, or left windows on the screen: $(on_screen)"
# Brought back as a task bar does: the trainer alone, and it takes clicks.
xdotool windowactivate "$trainer"
xs_until "$WAIT" 'alone "$trainer" Form20' ||
  fail "the trainer did not come back alone, maximized and in front: $(on_screen)"
await_window Form20 >/dev/null
press Form20 Button1 # "Повернення"
await_gone Form20
programs=$(await_window Form18) || exit 1
xs_until "$WAIT" 'alone "$programs" Form18' ||
  fail "the programs menu did not come back alone, maximized and in front: $(on_screen)"

# The programs menu is put away and comes back the same way.
xdotool windowminimize "$programs"
xs_until "$WAIT" 'iconic "$programs" && [ -z "$(on_screen)" ]' ||
  fail "the programs menu minimized did not go, or left windows on the screen: $(on_screen)"
xdotool windowactivate "$programs"
xs_until "$WAIT" 'alone "$programs" Form18' ||
  fail "the programs menu did not come back alone: $(on_screen)"
await_window Form18 >/dev/null
press Form18 Button1 # "Повернення"
await_gone Form18
main=$(await_window Form1) || exit 1
xs_until "$WAIT" 'alone "$main" Form1' || fail "the main menu is not back alone in front: $(on_screen)"

# Opened again, nothing comes up minimized, and the return leaves the main menu as it was.
press Form1 Button4
programs=$(await_window Form18) || exit 1
xs_until "$WAIT" 'alone "$programs" Form18' || fail "the programs menu opened again is not whole"
press Form18 Button1
await_gone Form18
main=$(await_window Form1) || exit 1
iconic "$main" && fail "a return minimized the main menu"
passed "under $XS_WM, a trainer and the programs menu put away and brought back came back alone, whole"
