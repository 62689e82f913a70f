/*
 * Builds the main menu, window 1: three buttons open the menus in windows 2, 14 and 18 through
 * MenuOpenButton, and Button1 closes the window. The constructor gives the controls their first
 * places, placeholder captions and handlers; the creation handler then sets the places again,
 * loads the pictures and ends with the real captions.
 */
#include "shell/menu.h"

#include "shell/navigation.h"

namespace {
// The form's own places; the creation handler moves Label1 and Image2.
FormSpec Layout() {
  return FormSpec{.Number = 1,
                  .PageWidth = 1018,
                  .PageHeight = 705,
                  .Controls = {
                      ButtonAt(1, 40, 656, 209, 41, Times(32), "Stop"),
                      ButtonAt(2, 276, 304, 409, 73, Times(48), "Startkontrol"),
                      ButtonAt(3, 552, 32, 441, 73, Times(48), "StartSR"),
                      ButtonAt(4, 14, 512, 369, 73, Times(48), "Program"),
                      LabelAt(1, 328, 184, Times(32), "Label1"),
                      ImageAt(1, 32, 32, 193, 137),
                      ImageAt(2, 856, 552, 145, 145),
                  }};
}
}  // namespace

TForm1::TForm1() : TForm(Layout()) {
  Button(1).OnClick = [this] { Button1Click(); };
  // Window 1 is created before its targets exist, so each handler holds a number that is looked up
  // at the click.
  Button(2).OnClick = [] { MenuOpenButton(2); };
  Button(3).OnClick = [] { MenuOpenButton(14); };
  Button(4).OnClick = [] { MenuOpenButton(18); };
}

void TForm1::FormCreate() {
  // Most of these repeat the layout; what changes is Label1's left, from 328 to 856, and Image2's,
  // from 856 to 865.
  Button(1).SetLeft(40), Button(1).SetTop(656);
  Button(2).SetLeft(276), Button(2).SetTop(304);
  Button(3).SetLeft(552), Button(3).SetTop(32);
  Button(4).SetLeft(14), Button(4).SetTop(512);
  Label(1).SetLeft(856), Label(1).SetTop(184);
  Image(1).SetLeft(32), Image(1).SetTop(32);
  Image(2).SetLeft(865), Image(2).SetTop(552);
  Label(1).SetCaption("");
  // The places are set before this point because a failed load ends the handler. Without either
  // picture the menu is still placed correctly, but its buttons keep "Stop", "Startkontrol" and
  // the other placeholders.
  Image(1).LoadFromFile("sova4.bmp");
  Image(2).LoadFromFile("zovra2.bmp");
  Button(1).SetCaption("Завершення");
  Button(2).SetCaption("Контрольні роботи");
  Button(3).SetCaption("Самостійні роботи");
  Button(4).SetCaption("Програми");
}
