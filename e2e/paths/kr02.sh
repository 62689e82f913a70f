# Test No. 2: opened from the tests menu, looked at, back to the main menu. Its check button
# lies below the fold of the scrolling page, which the unit tests press for it.
press Form1 Button2                     # "Контрольні роботи"
await_window Form2 >/dev/null
press Form2 Button3                     # "Контрольна робота №2"
await_window Form4 >/dev/null
press Form4 Button1                     # "Повернення" of test No. 2
await_gone Form4
await_window Form2 >/dev/null
press Form2 Button1                     # "Повернення" of the tests menu
await_gone Form2
passed "test No. 2 opened from the tests menu and closed"
