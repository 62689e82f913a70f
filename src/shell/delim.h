// The programs menu: the trainers, the word-problem sets and the rational numbers.
#pragma once

#include "platform/forms.h"

// A button of the menu that opens a window: its number, its place (35 high, in Times 24), its
// placeholder and its caption, and the number of the window it opens.
struct ProgramButton {
  int Number, Left, Top, Width;
  const char* Placeholder;
  const char* Caption;
  int Opens;
};
// The menu's buttons that open windows, in the order of its layout table; besides them,
// Button1 returns and the hidden Button17 writes the layout dump.
inline constexpr ProgramButton kProgramButtons[] = {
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

// The icons over the buttons (119 high), in the order they are loaded: the first shows
// "p01.bmp", the next "p02.bmp", and so on.
struct ProgramIcon {
  int Image, Left, Top, Width;
};
inline constexpr ProgramIcon kProgramIcons[] = {
    {3, 44, 165, 129},   {4, 247, 37, 129},   {5, 253, 205, 129},  {6, 447, 88, 129},
    {7, 491, 260, 129},  {8, 1, 448, 121},    {9, 126, 448, 121},  {10, 249, 448, 121},
    {11, 373, 448, 121}, {12, 496, 448, 121}, {13, 620, 448, 121}, {14, 744, 448, 121},
    {15, 607, 42, 129},  {16, 868, 448, 121}, {17, 704, 256, 129},
};

class TForm18 : public TForm {
 public:
  TForm18();
  void FormCreate() override;
  void Button1Click() { Close(); }
  void Button17Click();
};
