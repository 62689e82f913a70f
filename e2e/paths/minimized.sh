# shellcheck shell=bash
# Minimizing and bringing the program back, under the window manager of this X screen
# (XS_WM), as a pupil does it there. The programs menu, shown modally over the main menu,
# belongs to it and is offered no minimize of its own, yet keeps its task-bar entry, its
# maximize and its close box. A minimize asked for it all the same leaves no window on the
# screen that takes no click. The main menu minimized takes the programs menu with it;
# brought back, the programs menu is in front, maximized and working, the main menu behind
# it maximized, and no later opening or return minimizes anything.
iconic() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q "window state: Iconic"; }
maximized() {
  local state
  state=$(xprop -id "$1" _NET_WM_STATE 2>/dev/null)
  [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# The programs menu in front, maximized and working, over the main menu, maximized.
whole() {
  xs_viewable "$programs" && xs_viewable "$main" && active "$programs" &&
    maximized "$programs" && maximized "$main"
}

press Form1 Button4 # "Програми"
programs=$(await_window Form18) || exit 1
main=$(xs_visible Form1)

xprop -id "$programs" WM_TRANSIENT_FOR 2>/dev/null | grep -qi "window id # $(printf '0x%x' "$main")\$" ||
  fail "the programs menu does not belong to the main menu (WM_TRANSIENT_FOR)"
# To the window manager it is an ordinary window, which keeps its task-bar entry and its
# title-bar buttons, and comes back maximized.
xprop -id "$programs" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q "= _NET_WM_WINDOW_TYPE_NORMAL" ||
  fail "the programs menu is not named an ordinary window to the window manager"
states=$(xprop -id "$programs" _NET_WM_STATE 2>/dev/null)
[[ $states == *_NET_WM_STATE_SKIP_TASKBAR* ]] && fail "the programs menu lost its task-bar entry"
# What the window manager offers the window, where it says so: no minimize where it takes
# the hint (openbox offers one to every window, and minimizes the family together).
actions=$(xprop -id "$programs" _NET_WM_ALLOWED_ACTIONS 2>/dev/null)
if [[ $actions == *_NET_WM_ACTION_* ]]; then
  [[ $XS_WM != openbox && $actions == *_NET_WM_ACTION_MINIMIZE* ]] &&
    fail "the window manager offers a minimize for the programs menu, shown modally"
  [[ $actions == *_NET_WM_ACTION_CLOSE* && $actions == *_NET_WM_ACTION_MAXIMIZE_HORZ* ]] ||
    fail "the programs menu lost its close box or its maximize: $actions"
fi

# The protocol's request to minimize it: refused, or the whole program goes.
xdotool windowminimize "$programs"
xs_until "$WAIT" '(xs_viewable "$programs" && active "$programs") || (iconic "$programs" && iconic "$main")' ||
  fail "the programs menu minimized left the main menu on the screen"
if iconic "$programs"; then xdotool windowactivate "$programs"; fi
xs_until "$WAIT" whole || fail "the programs menu did not stay, or come back, whole"

# The main menu minimized takes the programs menu with it; activated again, as a task bar
# does, it brings the programs menu back in front.
xdotool windowminimize "$main"
xs_until "$WAIT" 'iconic "$programs" && iconic "$main"' ||
  fail "the main menu minimized left the programs menu on the screen"
xdotool windowactivate "$main"
xs_until "$WAIT" whole || fail "the program brought back by its main menu did not come back whole"

await_window Form18 >/dev/null
press Form18 Button1 # "Повернення": it takes clicks
await_gone Form18
xs_until "$WAIT" 'active "$main" && maximized "$main"' || fail "the main menu is not back in front"
press Form1 Button4 # opened again: nothing is minimized
programs=$(await_window Form18) || exit 1
xs_until "$WAIT" whole || fail "the programs menu opened again is not whole"
press Form18 Button1
await_gone Form18
iconic "$main" && fail "a return minimized the main menu"
passed "under $XS_WM, the programs menu minimized and brought back came back whole, in front"
