# shellcheck shell=bash
# Test No. 2: opened from the tests menu, a fraction reduced, then the page scrolled down to
# the foot, where task 7 and the check button stand below the fold: a box ticked, checked
# once (its line in "stat.txt"), the page scrolled back up to the result, back to the main
# menu.
press Form1 Button2                     # "Контрольні роботи"
await_window Form2 >/dev/null
press Form2 Button3                     # "Контрольна робота №2"
await_window Form4 >/dev/null
logged=$(lines_in stat.txt)
type_into Form4 Edit1 "2"               # task 1.1, numerator
type_into Form4 Edit2 "3"               # task 1.1, denominator
press_refused Form4 Button2             # below the fold: no pupil can press it yet
scroll_page Form4 end
press_refused Form4 Button1             # now above the top of the page in view
press Form4 CheckBox1                   # task 7, X = 1
press Form4 Button2                     # "Перевірка"
await_lines stat.txt $((logged + 1))
last_line stat.txt | grep -Eq "помилок [0-9]+% час виконання [0-9]+ c К\.р\.№2 Ваpіант № \+ $" ||
  fail "test No. 2 logged no line of its own"
scroll_page Form4 top                   # the result label and "Повернення" head the page
# Only the page drawn at its top again puts a fraction bar of task 2 there: until then the place
# of the result label shows whatever the page scrolled down put there.
await_picture Form4 Image10 "a bar of task 2 where the page at its top puts it" kr/chdr2.bmp
await_shown Form4 Label5 "the result of test No. 2"
press Form4 Button1                     # "Повернення" of test No. 2
await_gone Form4
await_window Form2 >/dev/null
press Form2 Button1                     # "Повернення" of the tests menu
await_gone Form2
passed "test No. 2 answered in part below the fold, checked and logged once"
