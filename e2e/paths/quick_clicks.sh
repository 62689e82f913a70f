# shellcheck shell=bash
# Quick clicks down the return buttons. Four clicks 10 ms apart on the return button of
# word-problem set 2, which lies over the programs menu's return button and the main menu's
# "Завершення"; then a double click on the programs menu's return button. Where such clicks
# land is the pupil's doing; where they leave the program is not: it has ended by itself
# with status 0, or one window of it is on the screen and takes clicks, never a program that
# runs with nothing on the screen. Once it has ended, it is started again for the paths
# after this one.
on_screen() { on_screen_of Form1 Form18 Form25 Ostrel; }
# Waits until the clicks have had their effect: the program has ended, or one window of it
# has stood alone on the screen for a few looks. Sets SETTLED to "ended" or its title.
settle() {
  # shellcheck disable=SC2034 # counted in the wait's condition
  local last="" same=0 now
  SETTLED=""
  xs_until "$WAIT" '! alive || { now=$(on_screen); if [ -n "$now" ] && [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; fi; last=$now; [ "$same" -ge 5 ] && [[ $now != *" "* ]]; }' ||
    fail "$1 left the program running with $(if [ -n "$last" ]; then echo "more than one window on the screen: $last"; else echo "no window on the screen"; fi)"
  if alive; then SETTLED=$last; else SETTLED=ended; fi
}
# Goes back to the main menu from the window on the screen, or starts the program again.
back_to_menu() {
  case $SETTLED in
    ended)
      wait "$app_pid"
      local status=$?
      app_pid=""
      [ "$status" -eq 0 ] || fail "the program ended with status $status after $1"
      launch "$WORK_FOLDER"
      ;;
    Form25)
      press Form25 Button1 # "Повернення"
      await_window Form18 >/dev/null
      press Form18 Button1
      ;;
    Form18) press Form18 Button1 ;;
    Form1) ;;
    *) fail "$1 left \"$SETTLED\" on the screen" ;;
  esac
  await_window Form1 Ostrel >/dev/null
}

press Form1 Button4 # "Програми"
await_window Form18 >/dev/null
press Form18 Button8 # "Задачі 2"
await_window Form25 >/dev/null
place Form25 Button1 # "Повернення", over those of Form18 and Form1
xdotool mousemove --window "$PAGE_WINDOW" "$PLACE_X" "$PLACE_Y" click --repeat 4 --delay 10 1
settle "four quick clicks on the return buttons"
first=$SETTLED
back_to_menu "four quick clicks"

press Form1 Button4 # "Програми"
await_window Form18 >/dev/null
place Form18 Button1 # "Повернення", over the main menu's "Завершення"
xdotool mousemove --window "$PAGE_WINDOW" "$PLACE_X" "$PLACE_Y" click --repeat 2 --delay 40 1
settle "a double click on the programs menu's return button"
back_to_menu "a double click"
passed "quick clicks on the return buttons left the program at $first, then at $SETTLED"
