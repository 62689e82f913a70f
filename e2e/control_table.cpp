// control-table TABLE: where every control of every window sits on its page, for the
// end-to-end run and the benchmark, which press controls by name. One line a control:
//
//   Form27 Button2 808 20 185 49
//
// the window's title, the control's name, then its left, top, width and height on the page
// (a label sized to its text is measured in its font). Timers have no place and are left
// out. Each window's first line is its page, named Page, whose width and height say how far
// the page scrolls in a window smaller than it:
//
//   Form4 Page 0 0 1003 1191
//
// The windows are built as start-up builds them, in the current folder, which must be
// a laid-out working folder: an error box fails the tool instead of waiting for a click.
// The table is written whole or not at all.
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/forms.h"
#include "platform/seams.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: control-table TABLE\n");
    return 2;
  }
  const std::string table = argv[1];
  const std::string partial = table + ".partial";

  bool errorShown = false;
  // The platform has already written the box's text to standard error.
  seams::UnexpectedErrorBox = [&errorShown](const std::string&) { errorShown = true; };

  TApplication application(argc, argv);
  CreateAllForms(application);
  if (errorShown) {
    std::fprintf(stderr, "control-table: building the windows reported an error\n");
    return 1;
  }

  std::ofstream out(partial, std::ios::trunc);
  int forms = 0;
  for (int number = 1; TForm* form = FindForm(number); ++number) {
    ++forms;
    out << form->Caption() << " Page 0 0 " << form->PageWidth() << ' ' << form->PageHeight()
        << '\n';
    for (const TControl* control : form->Controls()) {
      if (control->Kind() == ControlKind::Timer) continue;
      out << form->Caption() << ' ' << control->Name() << ' ' << control->Left() << ' '
          << control->Top() << ' ' << control->Width() << ' ' << control->Height() << '\n';
    }
  }
  out.close();
  if (!out || forms == 0 || errorShown) {
    std::fprintf(stderr, "control-table: could not write %s\n", table.c_str());
    std::remove(partial.c_str());
    return 1;
  }
  if (std::rename(partial.c_str(), table.c_str()) != 0) {
    std::fprintf(stderr, "control-table: could not write %s\n", table.c_str());
    std::remove(partial.c_str());
    return 1;
  }
  return 0;
}
