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

class TForm16 : public TForm, private TaskSheetPage {
 public:
  TForm16();
  void FormCreate() override;

  void Button1Click() { ChooseVariant(1); }
  void Button2Click() { ChooseVariant(2); }
  void Button3Click() { ChooseVariant(3); }
  void Button4Click() { ChooseVariant(4); }
  void Button8Click() { runner_.Start(); }     // start
  void Button7Click() { runner_.Check(); }     // check
  void Button6Click() { runner_.Continue(); }  // continue
  void Button5Click() { Close(); }             // end
  void Button24Click();                        // layout dump
  void vop() { runner_.LoadTask(); }

  const TaskSheetRunner& Runner() const { return runner_; }

 private:
  void ChooseVariant(int variant);
  void PrepareTask(int task, int variant) override;
  int SheetLineCount(int task, int variant) const override;
  void ShowTask(int task, int variant, const std::vector<std::string>& lines) override;
  std::vector<SheetAnswer> Answers(int task, int variant,
                                   const std::vector<std::string>& lines) override;
  std::string Correction(int task, int variant,
                         const std::vector<std::string>& lines) const override;

  TaskSheetRunner runner_;
};
