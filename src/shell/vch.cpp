/*
 * Builds the rational-numbers menu, window 33, which is opened from the programs menu and itself
 * opens windows 34 to 36 through MenuOpenButton. The constructor lays out the controls with
 * placeholder captions and attaches the handlers; the creation handler then hides the dump button
 * and sets the heading and captions.
 */
#include "shell/vch.h"

#include "common/captions.h"
#include "common/layout_dump.h"
#include "shell/navigation.h"

namespace {
FormSpec Layout() {
  return FormSpec{.Number = 33,
                  .PageWidth = 1017,
                  .PageHeight = 705,
                  .Controls = {
                      ButtonAt(1, 720, 142, 289, 57, Times(37), "Button1"),
                      ButtonAt(2, 720, 261, 289, 57, Times(37), "Button2"),
                      ButtonAt(3, 720, 380, 289, 57, Times(37), "Button3"),
                      ButtonAt(4, 720, 496, 289, 57, Times(37), "Button4"),
                      ButtonAt(5, 32, 8, 33, 25, DefaultFont(), "Button5"),
                      LabelAt(1, 203, 32, Times(48), "Label1"),
                  }};
}
}  // namespace

TForm33::TForm33() : TForm(Layout()) {
  Button(1).OnClick = [this] { Button1Click(); };
  Button(2).OnClick = [] { MenuOpenButton(34); };
  Button(3).OnClick = [] { MenuOpenButton(35); };
  Button(4).OnClick = [] { MenuOpenButton(36); };
  Button(5).OnClick = [this] { Button5Click(); };
}

void TForm33::FormCreate() {
  // No picture is loaded in this handler, so unlike in the menus with pictures the captions do not
  // depend on a file being there.
  Button(5).Hide();
  Label(1).SetCaption("Дії з раціональними числами");
  Button(1).SetCaption(kReturnCaption);
  Button(2).SetCaption("Десяткові дроби");
  Button(3).SetCaption("Звичайні дроби");
  Button(4).SetCaption("Гра \"Мауглі\"");
}

// The number passed is the dump button's own, which the file leaves out: four buttons and the
// label give ten lines.
void TForm33::Button5Click() { LayoutDump(*this, 5); }
