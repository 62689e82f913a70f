// The task sheets of the independent works, as the teacher wrote them: each sheet's lines
// (UTF-8 here, Windows-1251 with CR LF on disk) and, beside them, the numbers its answers
// are worked out from and how, so every answer can be recomputed.
#pragma once

#include <string>
#include <vector>

struct TaskSheetSource {
  std::string Name;  // in the working folder, "/" separated: "n5/t7v2.txt"
  // How the answers follow from the numbers; the sheet test works each kind out itself.
  std::string Kind;
  std::vector<double> Numbers;
  std::string Unit;  // written after a computed answer ("" for none, " км", "%")
  std::vector<std::string> Lines;
};

// A run of blanks in a line of text, where a fraction's pieces stand.
inline std::string Gap(int blanks) { return std::string(blanks, ' '); }

std::vector<TaskSheetSource> WorkOneSheets();    // "n9": fractions of a number
std::vector<TaskSheetSource> WorkTwoSheets();    // "n5": percentages
std::vector<TaskSheetSource> WorkThreeSheets();  // "n8": problems in parts
