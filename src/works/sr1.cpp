#include "works/sr1.h"

#include "common/layout_dump.h"
#include "platform/rtl.h"

namespace {

constexpr int kTasks = 11;

FormSpec Layout() {
  const FontSpec f = SansSerif(19);
  const FontSpec large = Times(24);
  FormSpec spec{.Number = 15, .PageWidth = 1024, .PageHeight = 740, .Controls = {}};
  auto& c = spec.Controls;
  c.push_back(LabelAt(1, 104, 8, f, "Варіант №"));
  c.push_back(LabelAt(10, 250, 8, f, ""));
  const int textTops[] = {32, 80, 120, 168, 204, 240};
  for (int line = 0; line < 6; ++line) c.push_back(LabelAt(2 + line, 16, textTops[line], f, ""));
  c.push_back(LabelAt(8, 16, 280, f, ""));
  for (int piece = 0; piece < 4; ++piece) c.push_back(LabelAt(11 + piece, 600, 280, f, ""));
  c.push_back(LabelAt(9, 200, 220, f, "Відповідь"));
  c.push_back(EditAt(3, 479, 186, 100, 30, f));
  c.push_back(EditAt(2, 478, 233, 100, 30, f));
  c.push_back(EditAt(1, 440, 290, 153, 30, f));
  c.push_back(LabelAt(15, 16, 340, large, "Правильна відповідь"));
  c.push_back(LabelAt(16, 250, 340, large, ""));
  c.push_back(ButtonAt(5, 769, 0, 150, 30, f, "Старт"));
  c.push_back(ButtonAt(6, 769, 32, 150, 30, f, "Перевірка"));
  c.push_back(ButtonAt(7, 769, 64, 150, 30, f, "Продовження"));
  for (int k = 1; k <= kTasks; ++k) {
    const int top = 96 + 32 * (k - 1);
    c.push_back(CheckBoxAt(k, 761, top + 5, 17, 17, f));
    c.push_back(ButtonAt(8 + k, 801, top, 60, 28, f, IntToStr(91 + k)));
  }
  const int variantLefts[] = {93, 221, 341, 461};
  for (int v = 0; v < 4; ++v)
    c.push_back(ButtonAt(1 + v, variantLefts[v], 446, 100, 30, f, "Варіант " + IntToStr(v + 1)));
  c.push_back(ButtonAt(8, 769, 448, 150, 30, f, "Завершення"));
  c.push_back(ButtonAt(20, 700, 8, 25, 25, DefaultFont(), ""));
  return spec;
}

}  // namespace

int WorkOneTextLines(int task) {
  switch (task) {
    case 1:
    case 2:
    case 4:
      return 3;
    case 3:
      return 5;
    case 5:
      return 6;
  }
  return 4;  // task 6 reads a fifth line it does not show; tasks 7 to 11
}

int WorkOneSheetLines(int task) {
  switch (task) {
    case 1:
    case 4:
      return 6;
    case 2:
      return 7;
    case 3:
    case 6:
      return 10;
    case 5:
      return 11;
  }
  return 5;
}

std::vector<PiecePlace> WorkOnePieces(int task, int variant) {
  if (variant < 1 || variant > 4) return {};
  const int v = variant - 1;
  auto pair = [](int left, int top, int lowerLeft, int lowerTop, int first) {
    return std::vector<PiecePlace>{{first, left, top}, {first + 1, lowerLeft, lowerTop}};
  };
  auto two = [](std::vector<PiecePlace> a, const std::vector<PiecePlace>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  switch (task) {
    case 1:
      return pair(15, 69, 15, 95, 11);
    case 2:
      return pair(115, 69, 115, 95, 11);
    case 3: {
      const int upper[] = {240, 145, 400, 330};
      const int lower[] = {265, 185, 265, 265};
      return two(pair(upper[v], 105, upper[v], 140, 11), pair(lower[v], 190, lower[v], 220, 13));
    }
    case 4: {
      const int lefts[] = {280, 370, 310, 335};
      return pair(lefts[v], 20, lefts[v], 50, 11);
    }
    case 5: {
      static const int places[4][8] = {{320, 65, 320, 95, 210, 105, 210, 135},
                                       {190, 65, 190, 95, 165, 105, 165, 135},
                                       {135, 105, 130, 140, 110, 155, 110, 185},
                                       {360, 105, 360, 135, 245, 155, 245, 185}};
      const int* p = places[v];
      return two(pair(p[0], p[1], p[2], p[3], 11), pair(p[4], p[5], p[6], p[7], 13));
    }
    case 6: {
      static const int places[4][8] = {{80, 65, 80, 95, 280, 65, 270, 95},
                                       {190, 65, 190, 95, 20, 105, 20, 135},
                                       {220, 20, 220, 50, 190, 65, 190, 95},
                                       {300, 65, 300, 95, 200, 105, 200, 135}};
      const int* p = places[v];
      return two(pair(p[0], p[1], p[2], p[3], 11), pair(p[4], p[5], p[6], p[7], 13));
    }
  }
  return {};
}

TForm15::TForm15()
    : TForm(Layout()),
      runner_(*this, *this,
              {.Boxes = kTasks,
               .SheetPrefix = "n9\\t",
               .StartButton = 5,
               .CheckButton = 6,
               .ContinueButton = 7,
               .FirstVariantButton = 1,
               .RightHeadingLabel = 15,
               .CorrectionLabel = 16,
               .LocksBoxesAtStart = true,
               .VerdictOpenWhileWaiting = true}) {
  Button(1).OnClick = [this] { Button1Click(); };
  Button(2).OnClick = [this] { Button2Click(); };
  Button(3).OnClick = [this] { Button3Click(); };
  Button(4).OnClick = [this] { Button4Click(); };
  Button(5).OnClick = [this] { Button5Click(); };
  Button(6).OnClick = [this] { Button6Click(); };
  Button(7).OnClick = [this] { Button7Click(); };
  Button(8).OnClick = [this] { Button8Click(); };
  Button(20).OnClick = [this] { Button20Click(); };
  runner_.BindBoxes();
}

void TForm15::FormCreate() {
  Button(20).Hide();
  Label(9).SetLeft(200);
  Label(9).SetTop(220);
  Label(9).SetCaption("Відповідь:");
  Label(1).SetCaption("Варіант №");
  Label(15).SetCaption("");
  Label(16).SetCaption("");
  const char* const captions[] = {"Варіант 1", "Варіант 2", "Варіант 3",   "Варіант 4",
                                  "Старт",     "Перевірка", "Продовження", "Завершення"};
  for (int b = 1; b <= 8; ++b) Button(b).SetCaption(captions[b - 1]);
  for (int b = 9; b <= 19; ++b) Button(b).SetEnabled(false);
  runner_.Open();
}

void TForm15::ChooseVariant(int variant) {
  Label(10).SetLeft(200);
  Label(10).SetTop(8);
  Label(10).SetCaption(IntToStr(variant));
  runner_.ChooseVariant(variant);
  Button(8).SetEnabled(true);
}

void TForm15::Button20Click() { LayoutDump(*this, 20); }

void TForm15::PrepareTask(int, int) {
  Edit(1).SetText("");
  Edit(2).SetText("");
  Edit(3).Hide();
  Label(9).SetLeft(380);
  Label(9).SetTop(240);
  Label(9).SetCaption("Відповідь:");
  for (int l = 2; l <= 8; ++l) Label(l).SetCaption("");
  for (int l = 11; l <= 16; ++l) Label(l).SetCaption("");
}

int TForm15::SheetLineCount(int task, int) const { return WorkOneSheetLines(task); }

void TForm15::ShowTask(int task, int variant, const std::vector<std::string>& lines) {
  for (int line = 0; line < WorkOneTextLines(task); ++line) Label(2 + line).SetCaption(lines[line]);
  // The pieces follow the text lines (task 6: after its unshown fifth line).
  int pieceLine = task == 6 ? 5 : WorkOneTextLines(task);
  for (const PiecePlace& piece : WorkOnePieces(task, variant)) {
    TLabel& label = Label(piece.Label);
    label.SetTop(piece.Top);
    label.SetLeft(piece.Left);
    label.SetCaption(lines[pieceLine++]);
  }
  if (task == 2) {
    Label(9).SetLeft(380);
    Label(9).SetTop(230);
    Label(9).SetCaption("Площа:");
    Label(13).SetLeft(380);
    Label(13).SetTop(190);
    Label(13).Show();
    Label(13).SetCaption("Периметр:");
    Edit(3).Show();
  }
}

std::vector<SheetAnswer> TForm15::Answers(int task, int, const std::vector<std::string>& lines) {
  const int last = WorkOneSheetLines(task) - 1;
  if (task == 2) return {{&Edit(3), lines[last - 1]}, {&Edit(2), lines[last]}};
  return {{&Edit(2), lines[last]}};
}

std::string TForm15::Correction(int task, int, const std::vector<std::string>& lines) const {
  const int last = WorkOneSheetLines(task) - 1;
  if (task == 2) return TwoAnswersText(lines[last - 1], lines[last]);
  return lines[last];
}
