// Independent work No. 2, on percentages: fifteen exercises (116 to 130) in four variants,
// read from the task sheets of folder "n5", one at a time over the range the pupil ticks.
#pragma once

#include <string>
#include <vector>

#include "common/task_sheet.h"
#include "platform/forms.h"

// The lines a sheet of task k, variant v holds, and how many of them are text lines.
int WorkTwoSheetLines(int task, int variant);
int WorkTwoTextLines(int task, int variant);

class TForm16 : public TaskSheetWindow {
 public:
  TForm16();
  void Button24Click();  // layout dump

 private:
  void PrepareTask(int task, int variant) override;
  int SheetLineCount(int task, int variant) const override;
  void ShowTask(int task, int variant, const std::vector<std::string>& lines) override;
  SheetKey Key(int task, int variant, const std::vector<std::string>& lines) override;
};
