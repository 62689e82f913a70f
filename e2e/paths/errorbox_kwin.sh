# shellcheck shell=bash
# shellcheck disable=SC2154 # work and box are set by box_over_work, e2e/window_states.sh
# An error box goes with its window under KWin, which minimizes a window without the box
# shown over it. Independent work No. 3 cannot write its answer record (a folder stands where
# the file should be) and says so in a box over its window. The window minimized under its
# box, as its title-bar button asks: both go, and nothing of the program stays on the screen.
# The window brought back brings the box back in front; the next time the box brought back
# brings its window back. Then the box takes its OK and the window works on.
on_screen() { on_screen_of Form1 Form14 Form17 Ostrel; }
box_over_work
xs_until "$WAIT" 'active "$box"' || fail "the error box did not come in front"

for back in work box; do
  xdotool windowminimize "$work"
  xs_until "$WAIT" 'iconic "$work" && [ -z "$(on_screen)" ]' ||
    fail "the window minimized under its box left windows on the screen: $(on_screen)"
  xdotool windowactivate "${!back}"
  xs_until "$WAIT" '[ "$(on_screen)" = "Form17 Ostrel" ] && active "$box"' ||
    fail "the $back brought back did not bring both back, the box in front: $(on_screen)"
done
box_answered
work_closed
passed "under KWin, an error box went with its window minimized and came back with it, in front"
