// Independent work No. 1, on fractions of a number: eleven exercises (92 to 102) in four
// variants, read from the task sheets of folder "n9"; the fractions of a task's text are
// pieces placed over and under a run of blanks in its lines.
#pragma once

#include <string>
#include <vector>

#include "common/task_sheet.h"
#include "platform/forms.h"

// Lines a sheet of task k holds, the text lines among them (all shown but the fifth of
// task 6) and the sheet line of the first piece (0: none).
int WorkOneSheetLines(int task);
int WorkOneTextLines(int task);

// Where a piece label stands for a task and variant.
struct PiecePlace {
  int Label = 0, Left = 0, Top = 0;
};
std::vector<PiecePlace> WorkOnePieces(int task, int variant);

class TForm15 : public TaskSheetWindow {
 public:
  TForm15();
  void Button20Click();  // layout dump

 private:
  void ChooseVariant(int variant) override;
  void PrepareTask(int task, int variant) override;
  int SheetLineCount(int task, int variant) const override;
  void ShowTask(int task, int variant, const std::vector<std::string>& lines) override;
  SheetKey Key(int task, int variant, const std::vector<std::string>& lines) override;
};
