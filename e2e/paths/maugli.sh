# shellcheck shell=bash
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
# The garden opens with the climber at rest at the foot of the tree; the boy who stood
# beside it (Vorl/first.bmp) is gone.
await_picture Form36 Image1 "the climber at rest in garden 1" Vorl/m1.bmp
await_shown Form36 Button3 "\"Перевірка\" of garden 1"
type_into Form36 Edit1 "9"
type_into Form36 Edit2 "9"
type_into Form36 Edit3 "9"
press Form36 Button3                    # "Перевірка": 9 9/9 is never right
# A wrong answer makes him slip, a frame a tick of the game clock: a wobble, hanging by his
# hands, a wobble, and at rest again. A frame seen twice or missed changes nothing: each wait
# is for what the picture shows, the slip (either of its frames) and then the rest. The
# garden's clock shows the tiger only 29 ticks after the garden opened, long after this.
await_picture Form36 Image1 "the climber slipping after a wrong answer" Vorl/m222.bmp Vorl/m1vis2.bmp
await_picture Form36 Image1 "the climber at rest again after the slip" Vorl/m1.bmp
press Form36 Button1                    # "Повернення"
await_gone Form36
await_window Form33 >/dev/null
press Form33 Button1                    # "Повернення" of the rational-numbers menu
await_gone Form33
await_window Form18 >/dev/null
press Form18 Button1                    # "Повернення" of the programs menu
await_gone Form18
passed "Mowgli game: garden 1 started, a wrong answer slipped, the game left running"
