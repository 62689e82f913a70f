/*
 * Builds the programs menu, window 18, mostly from the two tables of its header: the layout, the
 * click handlers and the captions loop over kProgramButtons, the icons over kProgramIcons. The
 * constructor lays the controls out with placeholder captions and attaches the handlers; the
 * creation handler then hides the dump button, loads the pictures and sets the real captions last.
 */
#include "shell/delim.h"

#include "common/captions.h"
#include "common/layout_dump.h"
#include "shell/navigation.h"

namespace {
FormSpec Layout() {
  FormSpec spec{.Number = 18, .PageWidth = 1009, .PageHeight = 729, .Controls = {}};
  spec.Controls.push_back(ButtonAt(1, 32, 656, 209, 41, Times(32), "Stop"));
  for (const auto& b : kProgramButtons) {
    spec.Controls.push_back(
        ButtonAt(b.Number, b.Left, b.Top, b.Width, 35, Times(24), b.Placeholder));
  }
  spec.Controls.push_back(ButtonAt(17, 56, 376, 25, 25, DefaultFont(), "Button17"));
  spec.Controls.push_back(ImageAt(1, 32, 16, 153, 137));
  spec.Controls.push_back(ImageAt(2, 904, 624, 97, 97));
  for (const auto& icon : kProgramIcons) {
    spec.Controls.push_back(ImageAt(icon.Image, icon.Left, icon.Top, icon.Width, 119));
  }
  return spec;
}

// Pads one-digit indexes to two: 9 gives "p09.bmp", 10 gives "p10.bmp".
std::string IconFile(int index) {
  return std::string("p") + (index < 10 ? "0" : "") + std::to_string(index) + ".bmp";
}
}  // namespace

TForm18::TForm18() : TForm(Layout()) {
  Button(1).OnClick = [this] { Button1Click(); };
  for (const auto& b : kProgramButtons) {
    // A copy, so that the handler keeps its own window number after the loop has ended.
    int target = b.Opens;
    Button(b.Number).OnClick = [target] { MenuOpenButton(target); };
  }
  Button(17).OnClick = [this] { Button17Click(); };
}

void TForm18::FormCreate() {
  Button(17).Hide();
  // A load that fails ends the handler, and the buttons then keep their placeholders; the hide
  // above has already happened by then.
  Image(1).LoadFromFile("sova4.bmp");
  Image(2).LoadFromFile("zovra2.bmp");
  int loaded = 0;
  // The file follows the row's position, not the image number: Image3 gets p01.bmp, and Image17,
  // in the fifteenth row, gets p15.bmp.
  for (const auto& icon : kProgramIcons) Image(icon.Image).LoadFromFile(IconFile(++loaded));
  Button(1).SetCaption(kReturnCaption);
  for (const auto& b : kProgramButtons) Button(b.Number).SetCaption(b.Caption);
}

void TForm18::Button17Click() { LayoutDump(*this, 17); }
