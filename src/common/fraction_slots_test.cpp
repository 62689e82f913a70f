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
         " [" + c.Caption + "]";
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
