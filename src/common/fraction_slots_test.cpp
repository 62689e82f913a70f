#include "common/fraction_slots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Everything a row gives its control, in one line.
std::string Row(const ControlSpec& c) {
  return KindStem(c.Kind) + std::to_string(c.Number) + " " + std::to_string(c.Left) + "," +
         std::to_string(c.Top) + " " + std::to_string(c.Width) + "x" + std::to_string(c.Height) +
         " " + c.Font.Name + " " + std::to_string(c.Font.Height) + (c.Font.Bold ? " bold" : "") +
         (c.Picture == PictureMode::Natural ? " natural" : "") + " [" + c.Caption + "]";
}

std::vector<std::string> Rows(const std::vector<ControlSpec>& specs) {
  std::vector<std::string> rows;
  for (const ControlSpec& spec : specs) rows.push_back(Row(spec));
  return rows;
}

}  // namespace

// A written fraction and a typed mixed number come out as the rows a table would list by
// hand, in the order they are given: numerator, bar, denominator; whole part first.
TEST(FractionRows, StandWhereTheirPartsSayInTheOrderGiven) {
  const FontSpec bold = Times(29, true);
  std::vector<std::string> rows;
  for (const ControlSpec& row : Join({{LabelAt(3, 40, 235, bold, "Label3")},
                                      FractionRows({4, 96, 208}, {1, 95, 248}, {5, 97, 268}, bold),
                                      MixedEditRows({1, 355, 237, 49}, {2, 411, 202, 86},
                                                    {3, 414, 248, 81}, {3, 412, 267, 85}, 41, bold),
                                      {}}))
    rows.push_back(Row(row));
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "label3 40,235 0x0 Times New Roman 29 bold [Label3]",
                      "label4 96,208 0x0 Times New Roman 29 bold [Label4]",
                      "image1 95,248 41x17 Times New Roman 24 []",
                      "label5 97,268 0x0 Times New Roman 29 bold [Label5]",
                      "edit1 355,237 49x41 Times New Roman 29 bold []",
                      "edit2 411,202 86x41 Times New Roman 29 bold []",
                      "image3 414,248 81x17 Times New Roman 24 []",
                      "edit3 412,267 85x41 Times New Roman 29 bold []",
                  }));
}

// A window's slot table is its layout too: each slot's three rows in table order, so a
// line's later fractions stand over its earlier ones as the window lists them, and the
// bars in the window's picture mode.
TEST(SlotRows, LayEachSlotInTableOrderWithItsBarsInTheGivenMode) {
  const std::vector<FractionSlot> slots = {{'b', {26, 533, 80}, {8, 536, 104}, {27, 533, 117}},
                                           {'a', {7, 280, 80}, {1, 280, 104}, {8, 280, 117}}};
  EXPECT_EQ(Rows(SlotRows(slots, Times(24), PictureMode::Natural)),
            (std::vector<std::string>{
                "label26 533,80 0x0 Times New Roman 24 [Label26]",
                "image8 536,104 41x17 Times New Roman 24 natural []",
                "label27 533,117 0x0 Times New Roman 24 [Label27]",
                "label7 280,80 0x0 Times New Roman 24 [Label7]",
                "image1 280,104 41x17 Times New Roman 24 natural []",
                "label8 280,117 0x0 Times New Roman 24 [Label8]",
            }));
  EXPECT_EQ(Rows(FractionEditRows({2, 230, 408, 60}, {5, 240, 445, 57}, {3, 230, 464, 60}, 35,
                                  Times(24), PictureMode::Natural)),
            (std::vector<std::string>{
                "edit2 230,408 60x35 Times New Roman 24 []",
                "image5 240,445 57x17 Times New Roman 24 natural []",
                "edit3 230,464 60x35 Times New Roman 24 []",
            }));
}
