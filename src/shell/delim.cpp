#include "shell/delim.h"

#include "common/captions.h"
#include "common/layout_dump.h"
#include "shell/navigation.h"

namespace {
struct ProgramButton {
  int Number, Left, Top, Width;
  const char* Placeholder;
  const char* Caption;
  int Opens;
};

const ProgramButton kButtons[] = {
    {2, 191, 157, 220, "Deliteli", "Прості дільники", 19},
    {3, 4, 285, 220, "NND", "НСД-НСК", 20},
    {4, 427, 389, 220, "OZ", "Спільний знаменник", 21},
    {5, 157, 325, 313, "ADD", "Арифметичні дії з дробами", 22},
    {6, 398, 209, 220, "DD", "Додавання дробів", 23},
    {7, 1, 569, 121, "z1", "Задачі 1", 24},
    {8, 125, 569, 121, "z2", "Задачі 2", 25},
    {9, 249, 569, 121, "z3", "Задачі 3", 26},
    {10, 373, 569, 121, "z4", "Задачі 4", 27},
    {11, 496, 569, 121, "z5", "Задачі 5", 28},
    {12, 620, 569, 121, "z6", "Задачі 6", 29},
    {13, 744, 569, 121, "Z7", "Задачі 7", 30},
    {14, 599, 170, 146, "Circle", "Коло", 31},
    {15, 868, 569, 121, "Proporcii", "Задачі 8", 32},
    {16, 662, 389, 220, "vch", "Раціональні числа", 33},
};

// The trainer icons, numbered in the order they are loaded.
struct Icon {
  int Image, Left, Top, Width;
};
const Icon kIcons[] = {
    {3, 44, 165, 129},   {4, 247, 37, 129},   {5, 253, 205, 129},  {6, 447, 88, 129},
    {7, 491, 260, 129},  {8, 1, 448, 121},    {9, 126, 448, 121},  {10, 249, 448, 121},
    {11, 373, 448, 121}, {12, 496, 448, 121}, {13, 620, 448, 121}, {14, 744, 448, 121},
    {15, 607, 42, 129},  {16, 868, 448, 121}, {17, 704, 256, 129},
};

FormSpec Layout() {
  FormSpec spec{.Number = 18, .PageWidth = 1009, .PageHeight = 729, .Controls = {}};
  spec.Controls.push_back(ButtonAt(1, 32, 656, 209, 41, Times(32), "Stop"));
  for (const auto& b : kButtons) {
    spec.Controls.push_back(
        ButtonAt(b.Number, b.Left, b.Top, b.Width, 35, Times(24), b.Placeholder));
  }
  spec.Controls.push_back(ButtonAt(17, 56, 376, 25, 25, DefaultFont(), "Button17"));
  spec.Controls.push_back(ImageAt(1, 32, 16, 153, 137));
  spec.Controls.push_back(ImageAt(2, 904, 624, 97, 97));
  for (const auto& icon : kIcons) {
    spec.Controls.push_back(ImageAt(icon.Image, icon.Left, icon.Top, icon.Width, 119));
  }
  return spec;
}

std::string IconFile(int index) {
  return std::string("p") + (index < 10 ? "0" : "") + std::to_string(index) + ".bmp";
}
}  // namespace

TForm18::TForm18() : TForm(Layout()) {
  Button(1).OnClick = [this] { Button1Click(); };
  for (const auto& b : kButtons) {
    int target = b.Opens;
    Button(b.Number).OnClick = [target] { MenuOpenButton(target); };
  }
  Button(17).OnClick = [this] { Button17Click(); };
}

void TForm18::FormCreate() {
  Button(17).Hide();
  Image(1).LoadFromFile("sova4.bmp");
  Image(2).LoadFromFile("zovra2.bmp");
  for (int icon = 1; icon <= 15; ++icon) Image(icon + 2).LoadFromFile(IconFile(icon));
  Button(1).SetCaption(kReturnCaption);
  for (const auto& b : kButtons) Button(b.Number).SetCaption(b.Caption);
}

void TForm18::Button17Click() { LayoutDump(*this, 17); }
