/*
 * Builds the independent-works menu, window 14, whose three large buttons open windows 15 to 17
 * through MenuOpenButton. The constructor lays out the controls and attaches the handlers; the
 * creation handler hides the dump button, loads the pictures and then replaces the placeholder
 * captions.
 */
#include "shell/menusr.h"

#include "common/captions.h"
#include "common/layout_dump.h"
#include "shell/navigation.h"

namespace {
FormSpec Layout() {
  return FormSpec{.Number = 14,
                  .PageWidth = 1017,
                  .PageHeight = 713,
                  .Controls = {
                      ButtonAt(1, 48, 648, 225, 57, Times(32), "Stop"),
                      ButtonAt(2, 504, 64, 492, 75, Times(48), "Sr1"),
                      ButtonAt(3, 344, 328, 492, 75, Times(48), "Sr2"),
                      ButtonAt(4, 40, 544, 492, 75, Times(48), "Sr3"),
                      ButtonAt(5, 248, 16, 25, 25, DefaultFont(), "Button5"),
                      ImageAt(1, 16, 24, 161, 129),
                      ImageAt(2, 888, 592, 121, 113),
                  }};
}
}  // namespace

TForm14::TForm14() : TForm(Layout()) {
  Button(1).OnClick = [this] { Button1Click(); };
  Button(2).OnClick = [] { MenuOpenButton(15); };
  Button(3).OnClick = [] { MenuOpenButton(16); };
  Button(4).OnClick = [] { MenuOpenButton(17); };
  Button(5).OnClick = [this] { Button5Click(); };
}

void TForm14::FormCreate() {
  // Comes before the loads, so the dump button is hidden even when a picture fails.
  Button(5).Hide();
  // If either picture fails to load, the handler ends there and the buttons keep "Stop", "Sr1",
  // "Sr2" and "Sr3".
  Image(1).LoadFromFile("sova4.bmp");
  Image(2).LoadFromFile("zovra2.bmp");
  Button(1).SetCaption(kReturnCaption);
  Button(2).SetCaption("Самостійна робота №1");
  Button(3).SetCaption("Самостійна робота №2");
  Button(4).SetCaption("Самостійна робота №3");
}

// Button5 itself is left out of the dump: four buttons and two images make six entries.
void TForm14::Button5Click() { LayoutDump(*this, 5); }
