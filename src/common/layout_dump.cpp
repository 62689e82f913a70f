/*
 * Writes the current position of a form's controls as assignment lines, such as
 * "edit1.Left:=355;". Each kind in the order gets its own pass over the form, so a kind missing
 * from the order is not written.
 */
#include "common/layout_dump.h"

#include <algorithm>

#include "platform/textfile.h"

namespace {
std::string LowerName(const TControl& control) {
  return KindStem(control.Kind()) + std::to_string(control.Number());
}
}  // namespace

void LayoutDump(TForm& form, int dumpButton, const DumpOrder& order) {
  TextFile file;
  AssignFile(file, "zzkf.txt");
  Rewrite(file);
  for (ControlKind kind : order.Kinds) {
    std::vector<TControl*> ofKind;
    for (TControl* control : form.Controls()) {
      if (control->Kind() != kind) continue;
      // Kind and number are compared together, because controls of different kinds may share a
      // number.
      if (kind == ControlKind::Button && control->Number() == dumpButton &&
          !order.WritesItsOwnButton) {
        continue;
      }
      auto id = std::make_pair(kind, control->Number());
      if (std::find(order.LeftOut.begin(), order.LeftOut.end(), id) != order.LeftOut.end()) {
        continue;
      }
      ofKind.push_back(control);
    }
    // Sorting by number makes the output independent of the order in which the form holds its
    // controls.
    std::sort(ofKind.begin(), ofKind.end(),
              [](const TControl* a, const TControl* b) { return a->Number() < b->Number(); });
    for (const TControl* control : ofKind) {
      std::string name = LowerName(*control);
      Writeln(file, name + ".Left:=" + IntToStr(control->Left()) + ";");
      Writeln(file, name + ".Top:=" + IntToStr(control->Top()) + ";");
    }
  }
  CloseFile(file);
}
