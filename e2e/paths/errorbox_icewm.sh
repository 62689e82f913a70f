# shellcheck shell=bash
# shellcheck disable=SC2154 # work and box are set by box_over_work, e2e/window_states.sh
# An error box and its window put away and brought back by their task-bar entries, under
# IceWM, which gives the box an entry of its own, and then the window opened again. Independent
# work No. 3 cannot write its answer record and says so in a box over its window. A click on
# the box's entry; the window minimized under its box, which takes the box along, and brought
# back by the box's entry, then by its own: each time both come back, the box in front. Then
# the box takes its OK, and the window, closed and opened again twice, comes on the screen
# each time, maximized and in front, never straight into the task bar.
on_screen() { on_screen_of Form1 Form14 Form17 Ostrel; }
# Clicks the task-bar entry of window ID. IceWM lists the windows it manages that want an
# entry in the order they were mapped, from x = 231 at the foot of the screen, each as wide
# as 887 pixels shared among them, and 293 at most.
click_entry() {
  local ids entries=() id index="" i width area area_y area_height
  ids=$(xprop -root _NET_CLIENT_LIST 2>/dev/null)
  ids=${ids#*# }
  for id in ${ids//,/ }; do
    xprop -id "$id" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_SKIP_TASKBAR || entries+=("$((id))")
  done
  for i in "${!entries[@]}"; do [ "${entries[$i]}" -eq "$1" ] && index=$i; done
  [ -n "$index" ] || fail "window $1 has no entry in IceWM's task bar"
  width=$((887 / ${#entries[@]}))
  [ "$width" -le 293 ] || width=293
  area=$(xprop -root _NET_WORKAREA 2>/dev/null)
  read -r _ area_y _ area_height _ <<<"${area#*= }"
  area_y=${area_y%,} area_height=${area_height%,}
  xdotool mousemove "$((231 + width * index + width / 2))" "$((area_y + area_height + 13))" click 1
}

box_over_work
xs_until "$WAIT" 'active "$box"' || fail "the error box did not come in front"

# The box's own entry: where the window manager puts the box away, its window goes too, and
# the window's entry brings both back; where it keeps the box (IceWM 3.3 offers no minimize
# of a box), both stay as they were.
click_entry "$box"
# shellcheck disable=SC2034 # counted in the wait's condition
same=0
xs_until "$WAIT" '[ -z "$(on_screen)" ] || { if [ "$(on_screen)" = "Form17 Ostrel" ]; then same=$((same + 1)); else same=0; fi; [ "$same" -ge 10 ]; }' ||
  fail "the box's task-bar entry left the program half on the screen: $(on_screen)"
if [ -z "$(on_screen)" ]; then
  click_entry "$work"
  xs_until "$WAIT" '[ "$(on_screen)" = "Form17 Ostrel" ] && active "$box"' ||
    fail "the window's task-bar entry did not bring it back with its box in front: $(on_screen)"
fi
xs_until "$WAIT" 'active "$box"' || fail "the error box is no longer in front"
# The window minimized under its box, as its title-bar button asks.
for entry in box work; do
  xdotool windowminimize "$work"
  xs_until "$WAIT" 'iconic "$work" && [ -z "$(on_screen)" ]' ||
    fail "the window minimized under its box left windows on the screen: $(on_screen)"
  click_entry "${!entry}"
  xs_until "$WAIT" '[ "$(on_screen)" = "Form17 Ostrel" ] && active "$box"' ||
    fail "the $entry's task-bar entry did not bring the window back with its box in front: $(on_screen)"
done
box_answered
for visit in 1 2; do
  await_window Form17 >/dev/null
  press Form17 Button4 # "Завершення"
  await_gone Form17
  await_window Form14 >/dev/null
  press Form14 Button4 # "Самостійна робота №3"
  xs_until "$WAIT" '[ "$(on_screen)" = Form17 ] && maximized "$work" && active "$work"' ||
    fail "independent work No. 3 opened again (visit $visit) is not alone on the screen, maximized and in front: $(on_screen)$(iconic "$work" && echo ", it is in the task bar")"
done
work_closed
passed "under IceWM, an error box and its window went and came back together by the task bar, and the window opens on the screen again"
