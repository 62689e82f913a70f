# shellcheck shell=bash
# shellcheck disable=SC2154 # work and box are set by box_over_work, e2e/window_states.sh
# An error box goes and comes back with its window. Independent work No. 3 cannot write its
# answer record (a folder stands where the file should be), and says so in a box over its
# window. The window manager minimizes the box alone: its window goes with it, and nothing
# of the program stays on the screen. The window brought back brings the box back in front,
# where its OK takes the keyboard; then the window works on.
box_over_work
xprop -id "$box" WM_TRANSIENT_FOR 2>/dev/null | grep -qi "window id # $(printf '0x%x' "$work")\$" ||
  fail "the error box does not belong to the window it is shown over (WM_TRANSIENT_FOR)"

xdotool windowminimize "$box"
xs_until "$WAIT" 'iconic "$work" && [ -z "$(xs_visible Ostrel)$(xs_visible Form17)$(xs_visible Form14)$(xs_visible Form1)" ]' ||
  fail "the error box minimized left windows of the program on the screen"
xdotool windowactivate "$work"
xs_until "$WAIT" 'xs_viewable "$box" && active "$box" && xs_viewable "$work"' ||
  fail "the window brought back did not bring its error box back in front"
box_answered
work_closed
passed "an error box minimized took its window along and came back with it, in front"
