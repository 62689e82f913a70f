# shellcheck shell=bash
# The programs menu minimized from the window manager takes the main menu with it, so no
# window is left on the screen that takes no click; brought back as a task bar brings back a
# program, by its main menu, the programs menu comes back in front and works.
press Form1 Button4                     # "Програми"
programs=$(await_window Form18) || exit 1
main=$(xs_visible Form1)
xdotool windowminimize "$programs"
iconic() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q "window state: Iconic"; }
xs_until "$WAIT" 'iconic "$programs" && iconic "$main"' ||
  fail "the main menu stayed on the screen under the minimized programs menu"
xdotool windowactivate "$main"
xs_until "$WAIT" 'xs_viewable "$programs" && xs_viewable "$main"' ||
  fail "the main menu brought back did not bring the programs menu back"
xs_until "$WAIT" '[ "$(xdotool getactivewindow 2>/dev/null)" = "$programs" ]' ||
  fail "the programs menu did not come back in front"
await_window Form18 >/dev/null
press Form18 Button1                    # "Повернення": the menu takes clicks again
await_gone Form18
passed "the programs menu minimized took the main menu along and came back in front of it"
