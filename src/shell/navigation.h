// How a menu opens the window behind one of its buttons.
#pragma once

// Shows the window created at start-up with this number modally and returns when it is
// closed; nothing else (no reset, no drawing).
void MenuOpenButton(int formNumber);
