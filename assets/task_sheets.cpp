// Writes every task sheet of the three independent works into the tree.
#include "task_sheets.h"

#include "asset_tree.h"
#include "bitmaps.h"

void LayTaskSheets(const std::string& dir) {
  for (const auto& work : {WorkOneSheets(), WorkTwoSheets(), WorkThreeSheets()}) {
    for (const TaskSheetSource& sheet : work) {
      std::string text;
      for (const std::string& line : sheet.Lines) text += line + "\n";
      WriteTaskSheet(dir, sheet.Name, text);
    }
  }
}
