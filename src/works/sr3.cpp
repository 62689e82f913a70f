/*
 * Runs a form that asks a range of eleven tasks and judges the answers typed. Choosing a variant
 * unlocks Start, which empties the record and loads the first task; Check and Continue then
 * alternate until as many checks are made as the range has tasks. WorkThreeTaskOf gives sheet line
 * numbers, LoadTask turns them into captions and into expected_, and Button2Click compares the
 * boxes with expected_ and appends an entry to the record. The results grid is filled from that
 * file alone and judges each entry afresh, so both judgements must follow the same rule.
 */
#include "works/sr3.h"

#include <algorithm>

#include "common/captions.h"
#include "common/layout_dump.h"
#include "common/marks.h"
#include "platform/rtl.h"

namespace {

// The header's flags_{11} and the loops over buttons 9 to 19 repeat this count as plain numbers,
// so a change here has to be made there too.
constexpr int kTasks = 11;
// The header row and eleven entries: a run of all tasks fills the grid exactly, and a shorter
// record still leaves this many rows.
constexpr int kGridRows = 12;
const char* const kExercises[kTasks] = {"134", "135", "136", "137", "139", "140",
                                        "145", "146", "147", "148", "149"};
const char* const kNoPart = "*";

// The first number of each control is the one the handlers look it up by, as in Label(4) or Edit(2
// + part), so renumbering here means changing them as well.
FormSpec Layout() {
  const FontSpec f = SansSerif(19);
  FormSpec spec{.Number = 17, .PageWidth = 1024, .PageHeight = 720, .Controls = {}};
  auto& c = spec.Controls;
  c.push_back(LabelAt(4, 306, 0, SansSerif(24, true), "Самостійна робота №3"));
  c.push_back(LabelAt(1, 10, 40, f, ""));
  c.push_back(LabelAt(6, 10, 80, f, ""));
  c.push_back(LabelAt(7, 10, 128, f, ""));
  c.push_back(LabelAt(8, 10, 20, f, ""));
  c.push_back(LabelAt(9, 10, 60, f, ""));
  c.push_back(LabelAt(2, 248, 179, f, "Перша частина"));
  c.push_back(LabelAt(3, 248, 240, f, "Друга частина"));
  c.push_back(LabelAt(5, 244, 305, f, "Третя частина"));
  c.push_back(EditAt(2, 245, 208, 121, 30, f));
  c.push_back(EditAt(3, 244, 269, 121, 30, f));
  c.push_back(EditAt(4, 244, 337, 121, 30, f));
  c.push_back(LabelAt(10, 408, 216, f, ""));
  c.push_back(LabelAt(11, 408, 280, f, ""));
  c.push_back(LabelAt(12, 408, 344, f, ""));
  c.push_back(EditAt(1, 205, 383, 508, 30, f));
  c.push_back(ButtonAt(1, 769, 0, 150, 30, f, "Старт"));
  c.push_back(ButtonAt(2, 769, 32, 150, 30, f, kCheckCaption));
  c.push_back(ButtonAt(3, 769, 64, 150, 30, f, kContinueCaption));
  // Check box k and button 8 + k share a row 32 pixels high: k = 1 starts at 96 and k = 11 at 416,
  // so the last button ends at 444, just above button 4 at 448.
  for (int k = 1; k <= kTasks; ++k) {
    const int top = 96 + 32 * (k - 1);
    c.push_back(CheckBoxAt(k, 761, top + 5, 17, 17, f));
    c.push_back(ButtonAt(8 + k, 801, top, 60, 28, f, kExercises[k - 1]));
  }
  const int variantLefts[] = {93, 221, 341, 461};
  for (int v = 0; v < 4; ++v)
    c.push_back(ButtonAt(5 + v, variantLefts[v], 446, 100, 30, f, "Варіант " + IntToStr(v + 1)));
  c.push_back(ButtonAt(20, 565, 447, 130, 30, f, "Статистика"));
  c.push_back(ButtonAt(4, 769, 448, 150, 30, f, "Завершення"));
  // Five columns are only the starting state; ShowAnswerRecord widens the grid to eight once it
  // has read a record.
  ControlSpec grid = StringGridAt(1, 24, 496, 1000, 203, 5, kGridRows, DefaultFont());
  grid.CellWidth = 120;  // columns 120 pixels wide, rows 20 high, one fixed header row
  grid.CellHeight = 20;
  grid.FixedRows = 1;
  c.push_back(grid);
  c.push_back(ButtonAt(21, 700, 8, 25, 25, DefaultFont(), ""));
  return spec;
}

// The empty third caption is set like the others, which wipes the text a three-part task left in
// that label.
const std::array<std::string, 3> kTwoParts = {"Перша частина", "Друга частина", ""};
const std::array<std::string, 3> kThreeParts = {"Перша частина", "Друга частина", "Третя частина"};
const std::array<std::string, 3> kOneAnswer = {"Відповідь", "", ""};

// Upper piece tops and lefts of task 5 by variant, and of task 6.
const int kTaskFiveLefts[] = {105, 90, 355, 360};
const int kTaskSixLefts[] = {465, 595, 445, 610};

const char* const kGridHeaders[] = {"Номер завдання",        "Правильна відповідь",
                                    "2 правильна відповідь", "3 правильна відповідь",
                                    "Перша відповідь учня",  "Друга відповідь учня",
                                    "Третя відповідь учня",  "Результат"};

}  // namespace

// Sheet lines count from 1 and 0 means none. Lines must reach the highest number used in the same
// plan, because LoadTask indexes the lines read without a further check. The clamp protects only
// the table index; the choices inside task 5 compare the variant as given.
WorkThreeTask WorkThreeTaskOf(int task, int variant) {
  const int v = std::clamp(variant, 1, 4) - 1;
  switch (task) {
    case 1:
      return {.Lines = 3, .TextLines = {1, 0, 0}, .Captions = kTwoParts, .PartLines = {2, 3, 0}};
    case 2:
      return {.Lines = 4, .TextLines = {1, 0, 0}, .Captions = kThreeParts, .PartLines = {2, 3, 4}};
    case 3:
      return {.Lines = 4, .TextLines = {1, 2, 3}, .Captions = kOneAnswer, .PartLines = {4, 0, 0}};
    case 4:
      return {.Lines = 5, .TextLines = {1, 2, 0}, .Captions = kThreeParts, .PartLines = {3, 4, 5}};
    case 5:
      if (variant == 1)
        return {.Lines = 7,
                .TextLines = {1, 2, 3},
                .Captions = kTwoParts,
                .PartLines = {4, 5, 0},
                .FirstPieceLine = 6,
                .PieceLeft = kTaskFiveLefts[v],
                .UpperTop = 110,
                .LowerTop = 150};
      return {.Lines = 8,
              .TextLines = {1, 2, variant == 4 ? 0 : 3},
              .Captions = kThreeParts,
              .PartLines = {4, 5, 6},
              .FirstPieceLine = 7,
              .PieceLeft = kTaskFiveLefts[v],
              .UpperTop = variant == 4 ? 60 : 110,
              .LowerTop = variant == 4 ? 105 : 150};
    case 6:
      return {.Lines = 6,
              .TextLines = {1, 0, 0},
              .Captions = kThreeParts,
              .PartLines = {2, 3, 4},
              .FirstPieceLine = 5,
              .PieceLeft = kTaskSixLefts[v],
              .UpperTop = 20,
              .LowerTop = 60};
  }
  // Tasks 7 to 11 end here, as does a number outside the list: one line of text and one answer.
  return {.Lines = 2, .TextLines = {1, 0, 0}, .Captions = kOneAnswer, .PartLines = {2, 0, 0}};
}

std::array<std::string, 6> AnswerRecordEntry(const std::array<std::string, 3>& expected,
                                             const std::array<std::string, 3>& typed) {
  // Expected {"5", "*", "*"} with typed {"6", "old", ""} gives 5, *, *, 6, *, *: text left in a
  // box the task does not use is dropped.
  std::array<std::string, 6> entry;
  for (int part = 0; part < 3; ++part) {
    entry[part] = expected[part];
    // The first box is always written; a part the task does not have is a "*".
    entry[3 + part] = part > 0 && expected[part] == kNoPart ? kNoPart : typed[part];
  }
  return entry;
}

// Needs no special case for a missing part, since AnswerRecordEntry puts "*" on both sides and the
// two compare equal.
std::string AnswerRecordVerdict(const std::array<std::string, 6>& entry) {
  for (int part = 0; part < 3; ++part)
    if (!ExactTextCheck(entry[3 + part], entry[part])) return kWrongVerdict;
  return kRightVerdict;
}

void AnswerRecord::Open() {
  AssignFile(file_, File);
  Rewrite(file_);
}

void AnswerRecord::Write(const std::array<std::string, 6>& entry) {
  // The lines are joined here and Writeln adds the last line end. The reader splits the file
  // purely by counting six lines, so one incomplete entry would shift all that follow it.
  std::string lines = entry[0];
  for (int n = 1; n < 6; ++n) lines += "\r\n" + entry[n];
  Writeln(file_, lines);
}

void AnswerRecord::Close() { CloseFile(file_); }

// The whole record is read before the grid is touched, so a file that cannot be opened leaves the
// grid as it was.
void ShowAnswerRecord(TStringGrid& grid) {
  TextFile reader;
  AssignFile(reader, AnswerRecord::File);
  Reset(reader);
  std::vector<std::array<std::string, 6>> entries;
  // Each round appends an entry and reads six lines into it in place; if the file ends within an
  // entry, its remaining fields stay empty.
  while (!Eof(reader))
    for (std::string& line : entries.emplace_back()) line = Readln(reader);
  CloseFile(reader);
  // The grid is grown once, to the whole record, before it is filled: grown a row at a
  // time, a long record would take a time rising with the square of its length.
  const int previousRows = grid.RowCount();
  const int rows = static_cast<int>(entries.size()) + 1;
  grid.SetColCount(8);
  for (int column = 0; column < 8; ++column) grid.SetCell(column, 0, kGridHeaders[column]);
  if (rows > previousRows) grid.SetRowCount(rows);
  for (int row = 1; row < rows; ++row) {
    const std::array<std::string, 6>& entry = entries[row - 1];
    grid.SetCell(0, row, IntToStr(row));
    for (int n = 0; n < 6; ++n) grid.SetCell(1 + n, row, entry[n]);
    grid.SetCell(7, row, AnswerRecordVerdict(entry));
  }
  // After a grid of 15 rows, a record of one entry empties rows 2 to 14 before the count drops to
  // 12; otherwise rows 2 to 11 would still show the old entries.
  for (int row = rows; row < previousRows; ++row)
    for (int column = 0; column < 8; ++column) grid.SetCell(column, row, "");
  grid.SetRowCount(std::max(kGridRows, rows));
}

TForm17::TForm17() : TForm(Layout()) {
  Button(1).OnClick = [this] { Button1Click(); };
  Button(2).OnClick = [this] { Button2Click(); };
  Button(3).OnClick = [this] { Button3Click(); };
  Button(4).OnClick = [this] { Button4Click(); };
  Button(5).OnClick = [this] { Button5Click(); };
  Button(6).OnClick = [this] { Button6Click(); };
  Button(7).OnClick = [this] { Button7Click(); };
  Button(8).OnClick = [this] { Button8Click(); };
  Button(20).OnClick = [this] { Button20Click(); };
  Button(21).OnClick = [this] { Button21Click(); };
  flags_.Bind(*this);
}

// Start stays disabled until a variant is chosen, because variant_ is 0 here and would lead to
// sheet names ending in "_v0".
void TForm17::FormCreate() {
  Button(21).Hide();
  for (int l : {10, 11, 12, 1, 6}) Label(l).SetCaption("");
  right_ = 0;
  checks_ = 0;
  variant_ = 0;
  current_ = 1;
  flags_.Reset();
  for (int b : {2, 3, 1}) Button(b).SetEnabled(false);
  for (int b = 9; b <= 19; ++b) Button(b).SetEnabled(false);
  for (int v = 1; v <= 4; ++v) Button(4 + v).SetCaption("Варіант " + IntToStr(v));
  Button(1).SetCaption("Старт");
  Button(2).SetCaption(kCheckCaption);
  Button(3).SetCaption(kContinueCaption);
  for (int k = 1; k <= kTasks; ++k) Button(8 + k).SetCaption(kExercises[k - 1]);
  Button(4).SetCaption("Завершення");
}

// The variant buttons are disabled and no handler enables them again, so a window runs a single
// variant.
void TForm17::ChooseVariant(int variant) {
  variant_ = variant;
  // The B of "Bаріант" is a Latin letter.
  headerPrefix_ = "Bаріант " + IntToStr(variant);
  Label(4).SetCaption(headerPrefix_);
  for (int b = 5; b <= 8; ++b) Button(b).SetEnabled(false);
  Button(2).SetEnabled(false);
  Button(3).SetEnabled(false);
  for (int b = 9; b <= 19; ++b) Button(b).SetEnabled(false);
  Button(1).SetEnabled(true);
  Button(4).SetEnabled(true);
}

void TForm17::Button1Click() {
  record_.Open();  // a missing folder ends Start here, still enabled
  Button(1).SetEnabled(false);
  for (int b = 9; b <= 19; ++b) Button(b).SetEnabled(false);
  range_ = ScanTaskRange(flags_);
  // A Last of 0 means a range of one task: First 7 becomes 7 to 7. With nothing ticked First is 0
  // as well, and the run is one pass with no sheet.
  if (range_.Last == 0) range_.Last = range_.First;
  current_ = range_.First;
  LoadTask();
  Button(2).SetEnabled(true);
  Button(3).SetEnabled(false);
  for (int b = 5; b <= 8; ++b) Button(b).SetEnabled(false);
  Button(4).SetEnabled(true);
}

void TForm17::LoadTask() {
  // Cleared first, so that both early returns below leave the task unjudged.
  sheetRead_ = false;
  const int k = current_;
  if (k < 1 || k > kTasks) return;  // task 0: the header keeps the prefix alone
  Label(4).SetCaption(headerPrefix_ + " №" + kExercises[k - 1]);
  const WorkThreeTask t = WorkThreeTaskOf(k, variant_);
  // Task 3 of variant 2 reads "n8\t3_v2.txt".
  const std::string sheet = "n8\\t" + IntToStr(k) + "_v" + IntToStr(variant_) + ".txt";
  if (!LoadTaskSheet(sheet, t.Lines, sheetLines_)) {
    // No sheet: nothing of the previous task may pass for this one.
    for (int l : {1, 6, 7, 8, 9}) Label(l).SetCaption("");
    return;
  }
  sheetRead_ = true;
  auto line = [&](int n) { return n == 0 ? std::string() : sheetLines_[n - 1]; };
  // A missing part is marked in expected_ itself, and both the check and the record go by that
  // mark rather than by whether a box is visible.
  for (int part = 0; part < 3; ++part)
    expected_[part] = t.PartLines[part] == 0 ? kNoPart : line(t.PartLines[part]);
  const int textLabels[] = {1, 6, 7};
  for (int l = 0; l < 3; ++l) Label(textLabels[l]).SetCaption(line(t.TextLines[l]));
  const int captionLabels[] = {2, 3, 5};
  // Hiding a box does not clear its text.
  for (int part = 0; part < 3; ++part) {
    Label(captionLabels[part]).SetCaption(t.Captions[part]);
    Edit(2 + part).SetVisible(t.PartLines[part] != 0);
  }
  if (t.FirstPieceLine != 0) {
    Label(8).SetTop(t.UpperTop);
    Label(8).SetLeft(t.PieceLeft);
    Label(9).SetTop(t.LowerTop);
    Label(9).SetLeft(t.PieceLeft);
    Label(8).SetCaption(line(t.FirstPieceLine));
    Label(9).SetCaption(line(t.FirstPieceLine + 1));
  } else {
    Label(8).SetCaption("");
    Label(9).SetCaption("");
  }
  // Nothing shows these labels again; that is enough because current_ only rises during a run.
  if (k >= 7) {
    Label(8).Hide();
    Label(9).Hide();
  }
}

void TForm17::Button2Click() {
  ++checks_;
  TEdit& verdict = Edit(1);
  // checks_ counts presses, including those on a task without a sheet, so such a task still uses
  // up its place in the range.
  if (checks_ <= range_.Count()) {
    Button(2).SetEnabled(false);
    Button(3).SetEnabled(true);
    if (sheetRead_) {
      try {
        record_.Write(
            AnswerRecordEntry(expected_, {Edit(2).Text(), Edit(3).Text(), Edit(4).Text()}));
      } catch (const EPlatformError& error) {
        // The pupil's answer is still judged; only the record misses it.
        ErrorBox(error.what());
      }
      // Must give the same result as AnswerRecordVerdict does for the entry just written, or the
      // grid would contradict the verdict shown here.
      bool right = true;
      for (int part = 0; part < 3; ++part)
        if (expected_[part] != kNoPart && !ExactTextCheck(Edit(2 + part).Text(), expected_[part]))
          right = false;
      if (right) {
        verdict.SetText(kRightVerdict);
        ++right_;
      } else {
        verdict.SetText(kWrongVerdict);
        for (int part = 0; part < 3; ++part)
          if (expected_[part] != kNoPart) Label(10 + part).SetCaption(expected_[part]);
      }
    }
  } else {
    verdict.SetText("Правильних відповідей " + IntToStr(right_));
  }
  // The answer is frozen once judged; Button3Click opens the boxes again.
  for (int e = 1; e <= 4; ++e) Edit(e).SetEnabled(false);
}

void TForm17::Button3Click() {
  for (int l = 10; l <= 12; ++l) Label(l).SetCaption("");
  for (int e = 1; e <= 4; ++e) Edit(e).SetEnabled(true);
  ++current_;
  TEdit& verdict = Edit(1);
  // For tasks 4 to 6 the count is 3: after the first and second check the next task is loaded,
  // after the third the summary follows.
  if (range_.Count() > checks_) {
    verdict.SetText("");
    // The loop above enabled edit 1 along with the answer boxes, but it only displays the verdict.
    verdict.SetEnabled(false);
    LoadTask();
    Button(2).SetEnabled(true);
    Button(3).SetEnabled(false);
    for (int e = 1; e <= 4; ++e) Edit(e).SetText("");
    return;
  }
  record_.Close();
  verdict.SetLeft(40);
  verdict.SetWidth(300);
  verdict.SetText(TaskSummary(checks_, right_));
  verdict.SetEnabled(false);
  Button(3).SetEnabled(false);
}

void TForm17::Button20Click() { ShowAnswerRecord(StringGrid(1)); }

// The dump leaves out button 21 itself, the hidden button that starts it.
void TForm17::Button21Click() { LayoutDump(*this, 21); }
