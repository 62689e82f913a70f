# The Mowgli game: garden 1 from the rational-numbers menu, one answer checked, a few
# ticks of the game clock (its slipping frames), back to the main menu with the game going
# on.
press Form1 Button4                     # "Програми"
await_window Form18 >/dev/null
press Form18 Button16                   # "Раціональні числа"
await_window Form33 >/dev/null
press Form33 Button4                    # the game
await_window Form36 >/dev/null
press Form36 Button2                    # "Сад 1"
await_shown Form36 Button3 "\"Перевірка\" of garden 1"
type_into Form36 Edit1 "9"
type_into Form36 Edit2 "9"
type_into Form36 Edit3 "9"
look Form36 Image1                      # the climber at rest
resting=$LOOK
press Form36 Button3                    # "Перевірка"
# The clock shows the four frames of the slip, one a tick; the last is the climber at rest.
for frame in 1 2 3 4; do
  await_change Form36 Image1 "the climber, for frame $frame of the slip,"
done
[ "$LOOK" = "$resting" ] || fail "the slip did not end with the climber at rest"
press Form36 Button1                    # "Повернення"
await_gone Form36
await_window Form33 >/dev/null
press Form33 Button1                    # "Повернення" of the rational-numbers menu
await_gone Form33
await_window Form18 >/dev/null
press Form18 Button1                    # "Повернення" of the programs menu
await_gone Form18
passed "Mowgli game: garden 1 started, a wrong answer slipped, the game left running"
