/*
 * Turns a PlaceholderSpec into a working window in three stages: the layout is built first and
 * handed to the TForm base, the constructor then wires the clicks, and FormCreate applies
 * captions, visibility and the first picture. Optional controls are guarded by the same spec
 * conditions in each stage, so code that looks up such a control runs just when the layout made
 * it.
 */
#include "common/placeholder_window.h"

#include <algorithm>

#include "common/layout_dump.h"

namespace {
FormSpec PlaceholderLayout(const PlaceholderSpec& spec) {
  FormSpec form{.Number = spec.Number, .PageWidth = 1017, .PageHeight = 705, .Controls = {}};
  std::vector<int> buttons;
  for (const auto& caption : spec.Captions) buttons.push_back(caption.first);
  // The constructor wires ReturnButton even when the spec gives it no caption, so it must get a
  // row here.
  if (std::find(buttons.begin(), buttons.end(), spec.ReturnButton) == buttons.end()) {
    buttons.push_back(spec.ReturnButton);
  }
  int next = 0;
  for (int number : buttons) {
    if (number == spec.ReturnButton) {
      form.Controls.push_back(
          ButtonAt(number, 800, 648, 209, 49, Times(24), "Button" + std::to_string(number)));
    } else {
      // The counter advances for these buttons alone: captions 2, 1, 3 with return button 1 put
      // button 2 at 16 and button 3 at 80, with no gap.
      form.Controls.push_back(ButtonAt(number, 800, 16 + 64 * next++, 209, 49, Times(24),
                                       "Button" + std::to_string(number)));
    }
  }
  if (spec.DumpButton > 0) {
    form.Controls.push_back(ButtonAt(spec.DumpButton, 764, 8, 25, 25, DefaultFont(),
                                     "Button" + std::to_string(spec.DumpButton)));
  }
  if (!spec.Title.empty()) form.Controls.push_back(LabelAt(1, 272, 4, Times(48), "Label1"));
  if (!spec.FirstPicture.empty()) form.Controls.push_back(ImageAt(1, 24, 96, 545, 553));
  if (spec.HasTimer) form.Controls.push_back(TimerOf(1, 100));
  return form;
}
}  // namespace

PlaceholderWindow::PlaceholderWindow(const PlaceholderSpec& spec)
    : TForm(PlaceholderLayout(spec)), spec_(spec) {
  Button(spec_.ReturnButton).OnClick = [this] { Close(); };
  if (spec_.DumpButton > 0) {
    Button(spec_.DumpButton).OnClick = [this] { LayoutDump(*this, spec_.DumpButton); };
  }
}

void PlaceholderWindow::FormCreate() {
  if (spec_.DumpButton > 0) Button(spec_.DumpButton).Hide();
  for (const auto& [number, caption] : spec_.Captions) Button(number).SetCaption(caption);
  for (int number : spec_.Hidden) Button(number).Hide();
  for (int number : spec_.Disabled) Button(number).SetEnabled(false);
  if (!spec_.Title.empty()) Label(1).SetCaption(spec_.Title);
  if (!spec_.FirstPicture.empty()) Image(1).LoadFromFile(spec_.FirstPicture);
}
