# Test No. 1: opened from the tests menu, left unanswered, back to the main menu.
press Form1 Button2                     # "Контрольні роботи"
await_window Form2 >/dev/null
press Form2 Button2                     # "Контрольна робота №1"
await_window Form3 >/dev/null
press Form3 Button1                     # "Повернення" of test No. 1
await_gone Form3
await_window Form2 >/dev/null
press Form2 Button1                     # "Повернення" of the tests menu
await_gone Form2
passed "test No. 1 opened from the tests menu and closed"
