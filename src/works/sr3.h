// Independent work No. 3: eleven problems in two or three parts (exercises 134 to 149) in
// four variants, read from the task sheets of folder "n8". Every judged task is written to
// the answer record "n8\stat.txt", which "Статистика" shows in the results grid.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/task_sheet.h"
#include "platform/forms.h"
#include "platform/textfile.h"

// What a task of work No. 3 reads and shows, by task and variant.
struct WorkThreeTask {
  int Lines = 0;               // sheet lines read
  std::vector<int> TextLines;  // sheet lines shown in Label1, Label6, Label7 (0: empty)
  std::array<std::string, 3> Captions;
  std::array<int, 3> PartLines = {};  // sheet line of each part's answer, 0 for none
  int FirstPieceLine = 0;             // sheet line of the upper piece, 0 for none
  int PieceLeft = 0, UpperTop = 0, LowerTop = 0;
};
WorkThreeTask WorkThreeTaskOf(int task, int variant);

// The six lines of one record entry: the expected parts ("*" for a part the task does not
// have), then the three boxes' texts as typed ("*" for a box the task does not use).
std::array<std::string, 6> AnswerRecordEntry(const std::array<std::string, 3>& expected,
                                             const std::array<std::string, 3>& typed);
// A grid row's verdict: right when the three expected parts equal the three typed ones.
std::string AnswerRecordVerdict(const std::array<std::string, 6>& entry);

// The answer record "n8\stat.txt": emptied at Start, kept open through the run, one entry
// per judged task, closed by the summary. Every failure is the platform's error.
class AnswerRecord {
 public:
  static constexpr const char* File = "n8\\stat.txt";
  void Open();
  // One write of the six lines, flushed at once: a reader never sees half an entry.
  void Write(const std::array<std::string, 6>& entry);
  void Close();

 private:
  TextFile file_;
};
// Reads the record with a reader of its own into the grid: the header row, then one row
// per entry numbered from 1 with its verdict. The grid grows for a longer record, and rows
// an earlier, longer record left are emptied.
void ShowAnswerRecord(TStringGrid& grid);

class TForm17 : public TForm {
 public:
  TForm17();
  void FormCreate() override;

  void Button5Click() { ChooseVariant(1); }
  void Button6Click() { ChooseVariant(2); }
  void Button7Click() { ChooseVariant(3); }
  void Button8Click() { ChooseVariant(4); }
  void Button1Click();   // start
  void Button2Click();   // check
  void Button3Click();   // continue
  void Button20Click();  // "Статистика": the record into the grid
  void Button4Click() { Close(); }
  void Button21Click();  // layout dump

 private:
  void ChooseVariant(int variant);
  void LoadTask();

  TaskRangeFlags flags_{11};
  int variant_ = 0;
  std::string headerPrefix_;
  TaskRange range_;
  int current_ = 1;
  int checks_ = 0;
  int right_ = 0;
  std::vector<std::string> sheetLines_;
  bool sheetRead_ = false;  // false: the task on screen is judged like task 0
  std::array<std::string, 3> expected_;
  AnswerRecord record_;
};
