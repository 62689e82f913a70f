// The hidden button of every window but the main menu rewrites "zzkf.txt" with the
// positions of the window's controls.
#pragma once

#include <utility>
#include <vector>

#include "platform/forms.h"

struct DumpOrder {
  // Kinds in the order they are written; within a kind by ascending number.
  std::vector<ControlKind> Kinds = {
      ControlKind::Button, ControlKind::CheckBox, ControlKind::ComboBox,  ControlKind::Edit,
      ControlKind::Image,  ControlKind::Label,    ControlKind::StringGrid};
  std::vector<std::pair<ControlKind, int>> LeftOut;  // controls this window does not write
  bool WritesItsOwnButton = false;                   // the pressed dump button is written too
};

// Writes name + ".Left:=" + value + ";" and name + ".Top:=" + value + ";" per control.
void LayoutDump(TForm& form, int dumpButton, const DumpOrder& order = {});
