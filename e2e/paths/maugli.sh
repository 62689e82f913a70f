# The Mowgli game: garden 1 from the rational-numbers menu, one answer checked, a few
# ticks of the game clock (its slipping frames), back to the main menu with the game going
# on.
press Form1 14 512 369 73               # "Програми"
await_window Form18 >/dev/null
press Form18 662 389 220 35             # "Раціональні числа"
await_window Form33 >/dev/null
press Form33 720 496 289 57             # the game
await_window Form36 >/dev/null
press Form36 776 428 209 57             # "Сад 1"
type_into Form36 869 139 59 44 "9"
type_into Form36 951 108 59 44 "9"
type_into Form36 951 179 59 44 "9"
press Form36 776 356 209 57             # "Перевірка"
sleep 5                                 # the clock shows the four frames of the slip
press Form36 735 24 250 57              # "Повернення"
await_gone Form36
await_window Form33 >/dev/null
press Form33 720 142 289 57             # "Повернення" of the rational-numbers menu
await_gone Form33
await_window Form18 >/dev/null
press Form18 32 656 209 41              # "Повернення" of the programs menu
await_gone Form18
passed "Mowgli game: garden 1 started, a wrong answer slipped, the game left running"
