// What the test frame does for every one of the eleven papers, proved window by window: a
// checked page kept as it is when the window is opened again, a missing log reported only
// after the page is judged and locked, and the layout dump of the window's own controls.
// Each window is one row; what a window shows differently is in its row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "papers/kr1.h"
#include "papers/kr10.h"
#include "papers/kr12.h"
#include "papers/kr2.h"
#include "papers/kr3.h"
#include "papers/kr4.h"
#include "papers/kr5.h"
#include "papers/kr6.h"
#include "papers/kr7.h"
#include "papers/kr8.h"
#include "papers/kr9.h"
#include "testing/pages.h"
#include "testing/testing.h"

namespace {

// One of the eleven windows behind the face every test window shares.
struct AnyKrPage {
  // Pages are owned and destroyed through a pointer to this base, so the destructor has to be
  // virtual for the real page to be torn down.
  virtual ~AnyKrPage() = default;
  virtual TForm& Form() = 0;
  virtual const FixtureFolder& Folder() const = 0;
  virtual const ErrorBoxRecorder& Boxes() const = 0;
};

// Hides the window's type behind AnyKrPage. The page is held by value, so the references handed
// out are good only while this object lives.
template <class Window>
struct KrPageOf final : AnyKrPage {
  KrPageOf(std::uint32_t seed, const KrPageSetup& setup) : page(seed, setup) {}
  TForm& Form() override { return page.window; }
  const FixtureFolder& Folder() const override { return page.folder; }
  const ErrorBoxRecorder& Boxes() const override { return page.boxes; }
  KrPage<Window> page;
};

using PageOpener = std::function<std::unique_ptr<AnyKrPage>(std::uint32_t, const KrPageSetup&)>;

template <class Window>
PageOpener Opener() {
  // Nothing is built until a test calls the opener. That matters because the table of rows is
  // filled during static initialization, before main has started and before any test has run. The
  // lambda also lets rows for different window classes share one PageOpener type.
  return [](std::uint32_t seed, const KrPageSetup& setup) -> std::unique_ptr<AnyKrPage> {
    return std::make_unique<KrPageOf<Window>>(seed, setup);
  };
}

// A mark the judged page shows, worked out from the window's own numbers.
template <class Window>
std::function<std::string(TForm&)> Mark(std::function<std::string(const Window&)> text) {
  // The downcast is unchecked, so a row has to name the same window class in its Mark as in its
  // Opener.
  return [text](TForm& form) { return text(static_cast<const Window&>(form)); };
}

// At counts lines, not controls. Each control takes two lines, Left and then Top, so 0 and 1
// belong to the first control and 4 is the Left of the third.
struct DumpLine {
  int At;  // from the start, or from the end when negative (-1 the last line)
  std::string Line;
};

// Rows fill this with designated initializers, so the struct has to stay an aggregate without
// constructors, and a row has to name its fields in the order declared here. A field that a row
// leaves out keeps its default.
struct PaperWindow {
  std::string Name;
  PageOpener Open;
  int ResultLabel = 2;
  CheckButtonLock Lock = CheckButtonLock::Disable;

  // Reopened after the check: a wrong text typed into one edit first.
  std::uint32_t ReopenSeed = 6;
  int ReopenEdit = 1;
  // Has to be a wrong answer for the numbers drawn from ReopenSeed, since the test expects the box
  // to turn red. Check it again after changing the seed or the way a paper draws its numbers.
  std::string ReopenTyped;

  // Checked untouched without its log: the result ("" where it depends on the draws) and
  // one mark of the judged page.
  std::uint32_t NoLogSeed = 7;
  std::string NoLogResult;
  int NoLogMarkLabel = 0;
  // Called on the open window, so the expected text follows whatever numbers the seed gave and no
  // drawn value is written into the table.
  std::function<std::string(TForm&)> NoLogMark;

  // The layout dump: two lines per control, some of them known, and what it leaves out.
  std::uint32_t DumpSeed = 2;
  // Half the number of lines in the dump: 97 controls make 194 lines.
  int DumpedControls = 0;
  std::vector<DumpLine> DumpLines;
  // Each entry is searched for as a piece of text anywhere in a line, so a short one also hits
  // longer names: "edit1" would match "edit10" too.
  std::vector<std::string> NotDumped = {};
  // These are whole lines. The pair for checkbox9 and checkbox10 shows that controls aren't sorted
  // by name as text, which would put checkbox10 first.
  std::vector<std::pair<std::string, std::string>> DumpedInOrder = {};  // first before second
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PaperWindow. Without it a failing test would print the row as raw bytes.
void PrintTo(const PaperWindow& window, std::ostream* out) { *out << window.Name; }

// Has to stand above the table, which copies it while being initialized; objects in one source
// file are initialized in the order they are defined.
const std::string kAllWrong = "Помилок 100%";

// Each row runs through all three tests below, so eleven rows make 33 tests. TForm3, TForm4 and
// TForm9 give no NoLogResult, and for them the test asks only that some result is shown.
const PaperWindow kWindows[] = {
    {.Name = "TForm3",
     .Open = Opener<TForm3>(),
     .ResultLabel = 48,
     .ReopenTyped = "x",
     .NoLogSeed = 3,
     .NoLogMarkLabel = 19,
     .NoLogMark = Mark<TForm3>([](const TForm3& f) { return std::to_string(f.Numbers.Gcd1); }),
     .DumpedControls = 97,
     .DumpLines = {{0, "button1.Left:=848;"},
                   {1, "button1.Top:=648;"},
                   {4, "checkbox1.Left:=187;"},
                   {-1, "label48.Top:=24;"}},
     .NotDumped = {"combobox", "button3"},
     .DumpedInOrder = {{"checkbox9.Left:=300;", "checkbox10.Left:=356;"}}},
    {.Name = "TForm4",
     .Open = Opener<TForm4>(),
     .ResultLabel = 5,
     .ReopenTyped = "x",
     .NoLogMarkLabel = 7,
     .NoLogMark =
         Mark<TForm4>([](const TForm4& f) { return std::to_string(f.Numbers.Reduced[0].D); }),
     .DumpedControls = 225,
     .DumpLines = {{0, "button1.Left:=800;"},
                   {4, "button3.Left:=764;"},
                   {5, "button3.Top:=8;"},
                   {6, "checkbox1.Left:=232;"},
                   {-1, "label125.Top:=1155;"}},
     .NotDumped = {"combobox"}},
    {.Name = "TForm5",
     .Open = Opener<TForm5>(),
     .Lock = CheckButtonLock::Hide,
     .ReopenEdit = 9,
     .ReopenTyped = "7",
     .NoLogResult = kAllWrong,
     .NoLogMarkLabel = 31,
     .NoLogMark =
         Mark<TForm5>([](const TForm5& f) { return std::to_string(f.Numbers.NotebookAnswer); }),
     .DumpedControls = 137,
     .DumpLines = {{0, "button1.Left:=801;"}, {4, "edit1.Left:=418;"}, {-1, "label84.Top:=679;"}}},
    {.Name = "TForm6",
     .Open = Opener<TForm6>(),
     .Lock = CheckButtonLock::Hide,
     .ReopenEdit = 8,
     .ReopenTyped = "7",
     .NoLogResult = kAllWrong,
     .NoLogMarkLabel = 49,
     .NoLogMark = Mark<TForm6>([](const TForm6& f) { return std::to_string(f.Numbers.CarsLeft); }),
     .DumpedControls = 105,
     .DumpLines = {{0, "button1.Left:=801;"}, {4, "edit1.Left:=382;"}, {-1, "label66.Top:=835;"}}},
    {.Name = "TForm7",
     .Open = Opener<TForm7>(),
     .Lock = CheckButtonLock::Hide,
     .ReopenEdit = 2,
     .ReopenTyped = "7",
     .NoLogResult = kAllWrong,
     .NoLogMarkLabel = 22,
     .NoLogMark = Mark<TForm7>([](const TForm7& f) { return f.Numbers.OreCorrection; }),
     .DumpedControls = 38,
     .DumpLines = {{0, "button1.Left:=768;"},
                   {4, "edit1.Left:=502;"},
                   {-3, "label25.Top:=518;"},
                   {-2, "combobox1.Left:=698;"},
                   {-1, "combobox1.Top:=454;"}}},
    {.Name = "TForm8",
     .Open = Opener<TForm8>(),
     .Lock = CheckButtonLock::Hide,
     .ReopenEdit = 3,
     .ReopenTyped = "7",
     .NoLogResult = kAllWrong,
     .NoLogMarkLabel = 30,
     .NoLogMark = Mark<TForm8>([](const TForm8& f) { return std::to_string(f.Numbers.Parts[1]); }),
     .DumpedControls = 60,
     .DumpLines = {{0, "button1.Left:=782;"}, {4, "edit1.Left:=477;"}, {-1, "label31.Top:=626;"}}},
    {.Name = "TForm9",
     .Open = Opener<TForm9>(),
     .Lock = CheckButtonLock::Hide,
     .ReopenTyped = "x",
     .NoLogMarkLabel = 28,
     .NoLogMark = Mark<TForm9>([](const TForm9& f) { return std::to_string(f.Numbers.OppositeA); }),
     .DumpedControls = 153,
     .DumpLines = {{0, "button1.Left:=800;"},
                   {3, "button2.Top:=960;"},
                   {4, "edit1.Left:=360;"},
                   {4 + 26, "image1.Left:=230;"},
                   {4 + 26 + 48, "label1.Left:=300;"},
                   {4 + 26 + 48 + 86, "checkbox1.Left:=258;"},
                   {-1, "checkbox71.Top:=782;"}},
     .NotDumped = {"combobox"}},
    {.Name = "TForm10",
     .Open = Opener<TForm10>(),
     .ReopenTyped = "x",
     .NoLogResult = kAllWrong,
     .NoLogMarkLabel = 45,
     .NoLogMark = Mark<TForm10>([](const TForm10& f) { return f.Numbers.PositiveRoot; }),
     .DumpSeed = 5,
     .DumpedControls = 82,
     .DumpLines = {{0, "button1.Left:=800;"},
                   {4, "combobox1.Left:=428;"},
                   {-1, "label46.Top:=634;"}}},
    {.Name = "TForm11",
     .Open = Opener<TForm11>(),
     .ReopenTyped = "x",
     .NoLogResult = kAllWrong,
     .NoLogMarkLabel = 27,
     .NoLogMark = Mark<TForm11>([](const TForm11& f) { return f.Numbers.Value; }),
     .DumpSeed = 3,
     .DumpedControls = 56,
     .DumpLines = {{4, "edit1.Left:=320;"}, {-1, "label31.Top:=652;"}}},
    {.Name = "TForm12",
     .Open = Opener<TForm12>(),
     .ReopenTyped = "x",
     .NoLogResult = "Помилок 87%",
     .NoLogMarkLabel = 16,
     .NoLogMark = Mark<TForm12>([](const TForm12& f) { return std::to_string(f.Numbers.Day1); }),
     .DumpSeed = 3,
     .DumpedControls = 34,
     .DumpLines = {{4, "edit1.Left:=481;"}, {-1, "label23.Top:=554;"}}},
    {.Name = "TForm13",
     .Open = Opener<TForm13>(),
     .ReopenTyped = "x",
     .NoLogResult = kAllWrong,
     .NoLogMarkLabel = 22,
     .NoLogMark = Mark<TForm13>([](const TForm13& f) { return std::to_string(f.Numbers.L2); }),
     .DumpSeed = 3,
     .DumpedControls = 49,
     .DumpLines = {{4, "checkbox1.Left:=703;"}, {-1, "label29.Top:=480;"}}},
};

// The check button after the check: gone, or greyed where it stands.
void ExpectLocked(const TButton& check, CheckButtonLock lock) {
  // The two locks exclude each other: under Disable a hidden button fails as well, because the
  // button has to stay in view.
  if (lock == CheckButtonLock::Hide) {
    EXPECT_FALSE(check.Visible());
  } else {
    EXPECT_TRUE(check.Visible());
    EXPECT_FALSE(check.Enabled());
  }
}

// Holds no state of its own; each test gets its row from GetParam and opens its own page.
class PaperFrameWindows : public ::testing::TestWithParam<PaperWindow> {};

}  // namespace

TEST_P(PaperFrameWindows, TheCheckedPageStaysAsItIsAfterReopening) {
  const PaperWindow& row = GetParam();
  // The window belongs to this page, so the page has to outlive the form reference taken from it.
  const auto page = row.Open(row.ReopenSeed, {});
  TForm& f = page->Form();
  Type(f.Edit(row.ReopenEdit), row.ReopenTyped);
  Press(f.Button(2));
  const std::string result = f.Label(row.ResultLabel).Caption();
  // Has to be in place before ShowModal, which returns only once the window is closed. The
  // callback looks at the lock while the window is on show and then presses button 1 to end the
  // modal run.
  ModalDriver driver([&row](TForm& shown) {
    ExpectLocked(shown.Button(2), row.Lock);
    Press(shown.Button(1));
  });
  f.ShowModal();
  // Compared with the caption saved before reopening, so the test needs no fixed percentage and
  // holds for whatever the seed drew.
  EXPECT_EQ(f.Label(row.ResultLabel).Caption(), result);
  EXPECT_EQ(f.Edit(row.ReopenEdit).Text(), row.ReopenTyped);
  EXPECT_EQ(f.Edit(row.ReopenEdit).Color(), clRed);
  // One line means that reopening neither judged the page again nor wrote a second result.
  EXPECT_EQ(ReadLines(page->Folder().File("stat.txt")).size(), 1u);
}

TEST_P(PaperFrameWindows, WithoutTheLogThePageIsJudgedAndLockedThenTheBoxReportsIt) {
  const PaperWindow& row = GetParam();
  const auto page = row.Open(row.NoLogSeed, {.WithLog = false});
  TForm& f = page->Form();
  Press(f.Button(2));
  // Comparing the whole list also proves that the box came up exactly once.
  EXPECT_EQ(page->Boxes().Messages(), std::vector<std::string>{"File not found."});
  const TLabel& result = f.Label(row.ResultLabel);
  EXPECT_EQ(result.Color(), clYellow);
  if (row.NoLogResult.empty()) {
    EXPECT_NE(result.Caption(), "");
  } else {
    EXPECT_EQ(result.Caption(), row.NoLogResult);
  }
  // The mark is worked out only now, from the numbers of the window just judged. Finding it on its
  // label shows that the missing log didn't cut the marking short.
  EXPECT_EQ(f.Label(row.NoLogMarkLabel).Caption(), row.NoLogMark(f));
  EXPECT_FALSE(f.Edit(1).Enabled());
  ExpectLocked(f.Button(2), row.Lock);
  EXPECT_THROW(Press(f.Button(2)), std::logic_error);  // judged once per run
  // The failed write must not leave a new log behind.
  EXPECT_FALSE(page->Folder().Exists("stat.txt"));
}

TEST_P(PaperFrameWindows, TheLayoutDumpWritesTheLeftAndTopOfItsControls) {
  const PaperWindow& row = GetParam();
  const auto page = row.Open(row.DumpSeed, {});
  TForm& f = page->Form();
  // Runs the handler directly instead of through Press. Dispatch wraps it as it would an ordinary
  // event, so a platform error thrown inside ends up in the error box and not in the test.
  Dispatch([&f] { f.Button(3).OnClick(); });
  const auto lines = ReadLines(page->Folder().File("zzkf.txt"));
  // Has to stop the test on a mismatch, because the lookups below index the lines without checking
  // bounds.
  ASSERT_EQ(lines.size(), 2u * row.DumpedControls);
  for (const DumpLine& known : row.DumpLines) {
    // A negative place counts back from the end: with 194 lines, -1 becomes 193, the last index.
    const int at = known.At >= 0 ? known.At : static_cast<int>(lines.size()) + known.At;
    EXPECT_EQ(lines[at], known.Line) << "line " << at;
  }
  for (const std::string& left : row.NotDumped)
    for (const std::string& line : lines) EXPECT_EQ(line.find(left), std::string::npos) << line;
  // Gives the index of the first line equal to the text, or the number of lines when there is
  // none, so a missing first line can never count as coming before the second.
  const auto at = [&lines](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
  };
  for (const auto& [first, second] : row.DumpedInOrder) EXPECT_LT(at(first), at(second));
}

// The row's name becomes the last part of the test's name, as in
// Papers/PaperFrameWindows.…/TForm3. GoogleTest therefore needs each Name to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Papers, PaperFrameWindows, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<PaperWindow>& info) {
                           return info.param.Name;
                         });
