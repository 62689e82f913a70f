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
type_into Form36 Edit1 "9"
type_into Form36 Edit2 "9"
type_into Form36 Edit3 "9"
press Form36 Button3                    # "Перевірка"
sleep 5                                 # the clock shows the four frames of the slip
press Form36 Button1                    # "Повернення"
await_gone Form36
await_window Form33 >/dev/null
press Form33 Button1                    # "Повернення" of the rational-numbers menu
await_gone Form33
await_window Form18 >/dev/null
press Form18 Button1                    # "Повернення" of the programs menu
await_gone Form18
passed "Mowgli game: garden 1 started, a wrong answer slipped, the game left running"
