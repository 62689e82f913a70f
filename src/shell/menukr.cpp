/*
 * Builds the tests menu, window 2: two columns of five test buttons, a twelfth button below them,
 * the return and a hidden button that writes the layout dump. Handlers and captions are both
 * derived from the button number, so the numbering in the layout, the constructor and the creation
 * handler must stay in step.
 */
#include "shell/menukr.h"

#include "common/captions.h"
#include "common/layout_dump.h"
#include "shell/navigation.h"

namespace {
// Tops of the rows shared by both columns: Button2 and Button7 stand at 166, Button6 and Button11
// at 492.
const int kLeftTops[] = {166, 247, 326, 409, 492};

FormSpec Layout() {
  FormSpec spec{.Number = 2, .PageWidth = 1013, .PageHeight = 713, .Controls = {}};
  spec.Controls.push_back(ButtonAt(1, 48, 656, 185, 57, Times(32), "Button1"));
  for (int i = 0; i < 5; ++i) {
    spec.Controls.push_back(
        ButtonAt(2 + i, 8, kLeftTops[i], 393, 57, Times(37), "Button" + std::to_string(2 + i)));
  }
  for (int i = 0; i < 5; ++i) {
    spec.Controls.push_back(
        ButtonAt(7 + i, 615, kLeftTops[i], 393, 57, Times(37), "Button" + std::to_string(7 + i)));
  }
  spec.Controls.push_back(ButtonAt(12, 310, 560, 393, 57, Times(37), "Button12"));
  spec.Controls.push_back(ButtonAt(13, 312, 16, 25, 25, DefaultFont(), "Button13"));
  spec.Controls.push_back(ImageAt(1, 8, 16, 145, 137));
  spec.Controls.push_back(ImageAt(2, 892, 592, 113, 113));
  return spec;
}
}  // namespace

TForm2::TForm2() : TForm(Layout()) {
  Button(1).OnClick = [this] { Button1Click(); };
  // Tests No. 1 to 10 are windows 3 to 12; test No. 12 is window 13.
  for (int button = 2; button <= 12; ++button) {
    // Captured by value, since the loop variable is gone when the click comes.
    Button(button).OnClick = [button] { MenuOpenButton(button + 1); };
  }
  Button(13).OnClick = [this] { Button13Click(); };
}

void TForm2::FormCreate() {
  Button(13).Hide();
  Button(1).SetCaption(kReturnCaption);
  // Button1 is the return, so test n sits on button n + 1: test 10 is on Button11.
  for (int test = 1; test <= 10; ++test) {
    Button(test + 1).SetCaption("Контрольна робота №" + std::to_string(test));
  }
  // Set apart because the loop's rule would make this one No. 11.
  Button(12).SetCaption("Контрольна робота №12");
  // The pictures come last here, so a load that fails and ends the handler leaves the captions
  // already set.
  Image(1).LoadFromFile("sova4.bmp");
  Image(2).LoadFromFile("zovra2.bmp");
}

void TForm2::Button13Click() { LayoutDump(*this, 13); }
