#include "works/sr2.h"

#include "common/layout_dump.h"
#include "platform/rtl.h"

namespace {

constexpr int kTasks = 15;
constexpr int kNarrowAnswer = 59;
constexpr int kWideAnswer = 150;

FormSpec Layout() {
  const FontSpec f = Times(19);
  const FontSpec large = Times(24);
  FormSpec spec{.Number = 16, .PageWidth = 1024, .PageHeight = 740, .Controls = {}};
  auto& c = spec.Controls;
  c.push_back(LabelAt(2, 104, 8, f, "Варіант №"));
  c.push_back(LabelAt(3, 200, 8, f, ""));
  const int textTops[] = {48, 84, 120, 156};
  for (int line = 0; line < 4; ++line) c.push_back(LabelAt(4 + line, 16, textTops[line], f, ""));
  c.push_back(LabelAt(8, 103, 206, f, ""));
  c.push_back(LabelAt(9, 168, 206, f, ""));
  c.push_back(LabelAt(10, 264, 234, f, ""));
  c.push_back(LabelAt(1, 12, 234, f, "Відповідь"));
  c.push_back(EditAt(2, 103, 230, kNarrowAnswer, 30, f));
  c.push_back(EditAt(3, 168, 230, 82, 30, f));
  c.push_back(EditAt(1, 103, 290, 200, 30, f));
  c.push_back(LabelAt(11, 16, 340, large, "Правильна відповідь"));
  c.push_back(LabelAt(12, 250, 340, large, ""));
  c.push_back(ButtonAt(8, 769, 0, 150, 30, f, "Старт"));
  c.push_back(ButtonAt(7, 769, 32, 150, 30, f, "Перевірка"));
  c.push_back(ButtonAt(6, 769, 64, 150, 30, f, "Продовження"));
  for (int k = 1; k <= kTasks; ++k) {
    const int top = 96 + 32 * (k - 1);
    c.push_back(CheckBoxAt(k, 761, top + 5, 17, 17, f));
    c.push_back(ButtonAt(8 + k, 801, top, 60, 28, f, IntToStr(115 + k)));
  }
  const int variantLefts[] = {93, 221, 341, 461};
  for (int v = 0; v < 4; ++v)
    c.push_back(ButtonAt(1 + v, variantLefts[v], 446, 100, 30, f, "Варіант " + IntToStr(v + 1)));
  c.push_back(ButtonAt(5, 769, 592, 150, 30, f, "Завершення"));
  c.push_back(ButtonAt(24, 700, 8, 25, 25, DefaultFont(), ""));
  return spec;
}

bool TwoAnswers(int task, int variant) { return task == 3 || (task == 13 && variant <= 2); }

// The unit label beside the narrow box, or "" where the box stands alone or is widened.
std::string UnitOf(int task, int variant) {
  switch (task) {
    case 5:
      return variant == 2 ? "см" : "";
    case 6:
      return variant == 2 ? "" : "км";
    case 7:
      return variant >= 3 ? "cм" : "";
    case 8:
      return variant == 1 ? "cм" : (variant == 2 ? "%" : "");
    case 9:
      return variant <= 2 ? "%" : "см";
  }
  return "";
}

bool WideAnswer(int task, int variant) {
  return (task == 6 && variant == 2) || (task == 7 && variant <= 2) || (task == 8 && variant >= 3);
}

}  // namespace

int WorkTwoTextLines(int task, int variant) {
  if (task == 1) return 2;
  if (task == 2 || task == 5) return variant == 2 ? 3 : 2;
  if (task == 8 || task == 9 || task == 13 || task == 15) return 4;
  return 3;
}

int WorkTwoSheetLines(int task, int variant) {
  return WorkTwoTextLines(task, variant) + (TwoAnswers(task, variant) ? 2 : 1);
}

TForm16::TForm16()
    : TForm(Layout()),
      runner_(*this, *this,
              {.Boxes = kTasks,
               .SheetPrefix = "n5\\t",
               .StartButton = 8,
               .CheckButton = 7,
               .ContinueButton = 6,
               .FirstVariantButton = 1,
               .RightHeadingLabel = 11,
               .CorrectionLabel = 12}) {
  Button(1).OnClick = [this] { Button1Click(); };
  Button(2).OnClick = [this] { Button2Click(); };
  Button(3).OnClick = [this] { Button3Click(); };
  Button(4).OnClick = [this] { Button4Click(); };
  Button(5).OnClick = [this] { Button5Click(); };
  Button(6).OnClick = [this] { Button6Click(); };
  Button(7).OnClick = [this] { Button7Click(); };
  Button(8).OnClick = [this] { Button8Click(); };
  Button(24).OnClick = [this] { Button24Click(); };
  runner_.BindBoxes();
}

void TForm16::FormCreate() {
  Button(24).Hide();
  Label(1).SetCaption("Відповідь:");
  Label(2).SetCaption("Варіант №");
  Label(11).SetCaption("");
  Label(12).SetCaption("");
  const char* const captions[] = {"Варіант 1",  "Варіант 2",   "Варіант 3", "Варіант 4",
                                  "Завершення", "Продовження", "Перевірка", "Старт"};
  for (int b = 1; b <= 8; ++b) Button(b).SetCaption(captions[b - 1]);
  for (int b = 9; b <= 23; ++b) Button(b).SetEnabled(false);
  runner_.Open();
}

void TForm16::ChooseVariant(int variant) {
  runner_.ChooseVariant(variant);
  Label(3).SetCaption(IntToStr(variant));
}

void TForm16::Button24Click() { LayoutDump(*this, 24); }

void TForm16::PrepareTask(int task, int variant) {
  Edit(2).SetText("");
  Edit(3).SetText("");
  for (int l : {4, 5, 6, 7, 11, 12}) Label(l).SetCaption("");
  Edit(3).Hide();
  for (int l : {8, 9, 10}) Label(l).Hide();
  Edit(2).SetWidth(kNarrowAnswer);

  if (task == 3) {
    static const char* const headers[4][3] = {{"олія", "льон", "ц"},
                                              {"мідь", "сплав", "кг"},
                                              {"папір", "макулатура", "кг"},
                                              {"крохмал", "картопля", "кг"}};
    if (variant < 1 || variant > 4) return;
    Edit(3).Show();
    for (int h = 0; h < 3; ++h) {
      Label(8 + h).SetCaption(headers[variant - 1][h]);
      Label(8 + h).Show();
    }
    Label(10).SetLeft(264);
  } else if (task == 13 && variant <= 2) {
    Edit(3).Show();
    Label(8).SetCaption("вартість");
    Label(8).Show();
    Label(10).SetCaption("%");
    Label(10).SetLeft(260);
    Label(10).Show();
  } else if (const std::string unit = UnitOf(task, variant); !unit.empty()) {
    Label(10).SetCaption(unit);
    Label(10).SetLeft(180);
    Label(10).Show();
  } else if (WideAnswer(task, variant)) {
    Edit(2).SetWidth(kWideAnswer);
  }
}

int TForm16::SheetLineCount(int task, int variant) const {
  return WorkTwoSheetLines(task, variant);
}

void TForm16::ShowTask(int task, int variant, const std::vector<std::string>& lines) {
  for (int line = 0; line < WorkTwoTextLines(task, variant); ++line)
    Label(4 + line).SetCaption(lines[line]);
}

std::vector<SheetAnswer> TForm16::Answers(int task, int variant,
                                          const std::vector<std::string>& lines) {
  const int first = WorkTwoTextLines(task, variant);
  if (TwoAnswers(task, variant)) return {{&Edit(2), lines[first]}, {&Edit(3), lines[first + 1]}};
  return {{&Edit(2), lines[first]}};
}

std::string TForm16::Correction(int task, int variant,
                                const std::vector<std::string>& lines) const {
  const int first = WorkTwoTextLines(task, variant);
  if (task == 3) return TwoAnswersText(lines[first], lines[first + 1]);
  // The second box's answer first, as the work has always shown it.
  if (TwoAnswers(task, variant)) return TwoAnswersText(lines[first + 1], lines[first]);
  return lines[first];
}
