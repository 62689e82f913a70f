// The test hooks, set through testing.h, and what a test reads of a window on the screen (its
// focused control and the part of its page in view): the program never sets the hooks nor
// calls the readers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms.h"
#include "platform/rtl.h"

namespace seams {
// The generator Random draws from instead of the program's own (null: the program's own,
// which Randomize seeds from the clock). Randomize leaves a generator set here as it is,
// so a seeded or scripted run replays exactly.
extern std::unique_ptr<RandomSource> RandomGenerator;
// What Now gives instead of the system's clock (empty: the system's clock).
extern std::function<TDateTime()> Clock;
// Where error boxes go instead of the screen (null: shown).
extern std::vector<std::string>* ErrorBoxes;
// Whether a fault of our own that reaches the dispatcher (anything thrown but the
// platform's error) is thrown on instead of shown in the error box (false: shown, as the
// program shows it to the pupil). The unit tests set it, so that such a fault fails the
// test that made it instead of hiding in a box.
extern bool RethrowOwnFaults;
// What ShowModal does instead of running a modal loop (empty: the real loop).
extern std::function<void(TForm&)> ModalDriver;
// What the next real modal loop runs once its window is shown, as the pupil would first act
// there (empty: nothing); the window is closed after it unless it closed itself. Taken by
// the first window shown, so the windows it opens in turn run their loops as the pupil's.
extern std::function<void(TForm&)> ShownVisit;
// What a test reads of a window on the screen: the control that has the window's focus
// (none while the window keeps it itself), and the part of the page in view (where the page
// is scrolled to, and the view's size).
TControl* ActiveControl(TForm& form);
struct PageView {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};
PageView VisiblePage(TForm& form);
// Where an error box goes when no recorder takes it (empty: shown). The unit tests make
// such a box a failure that names its text, so an unexpected box never waits for a click.
extern std::function<void(const std::string&)> UnexpectedErrorBox;
// The time timers keep their rhythm by, in milliseconds of a clock that never goes back
// (empty: the system's steady clock).
extern std::function<long long()> SteadyClock;
}  // namespace seams
