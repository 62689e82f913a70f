/*
 * Starts the whole program in a fixture folder, without entering Run, and checks what start-up
 * leaves behind: the windows, their captions and pictures, the routes between the menus and the
 * layout dumps. StartedProgram repeats the start-up for a test, which then finds windows by
 * number, presses buttons or calls handlers, and reads the captions, the recorded error boxes or
 * zzkf.txt. The tests that take pictures away show how far each creation handler gets before a
 * failed load ends it.
 */
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms.h"
#include "shell/delim.h"
#include "testing/testing.h"

namespace {

// Start-up as the program body does it, in a fixture folder, with error boxes recorded.
struct StartedProgram {
  // The folder must be in its final state before CreateAllForms, because the creation handlers
  // load their pictures from it.
  explicit StartedProgram(bool fullTree, const std::string& missing = "") : folder(fullTree) {
    if (!missing.empty()) folder.Remove(missing);
    // Static, so that the arguments outlive this constructor for as long as the application object
    // could refer to them.
    static int argc = 1;
    static char name[] = "Ostrel";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<TApplication>(argc, argv);
    CreateAllForms(*app);
  }
  // Dereferences without a check, so the number must belong to a created window, 1 to 36.
  TForm& Form(int number) { return *FindForm(number); }

  // The order of these members matters: the folder and the recorder are ready before the windows
  // are created, and the application is destroyed before either of them.
  FixtureFolder folder;
  ErrorBoxRecorder boxes;
  std::unique_ptr<TApplication> app;
};

std::vector<std::string> ButtonCaptions(TForm& form, std::initializer_list<int> buttons) {
  std::vector<std::string> captions;
  for (int b : buttons) captions.push_back(form.Button(b).Caption());
  return captions;
}

}  // namespace

TEST(StartUp, CreatesTheWindowsInNumberOrderWithTheMainMenuFirst) {
  StartedProgram program(true);
  // The streamed text is evaluated only when the check fails, that is when there is a message, so
  // front() is not called on an empty list.
  EXPECT_TRUE(program.boxes.Messages().empty()) << program.boxes.Messages().front();
  ASSERT_EQ(program.app->MainForm(), &program.Form(1));
  for (int n = 1; n <= 36; ++n) {
    ASSERT_NE(FindForm(n), nullptr) << n;
    EXPECT_EQ(FindForm(n)->Caption(), "Form" + std::to_string(n));
    EXPECT_FALSE(FindForm(n)->Showing());
  }
  TForm& menu = program.Form(1);
  EXPECT_EQ(ButtonCaptions(menu, {2, 3, 4, 1}),
            (std::vector<std::string>{"Контрольні роботи", "Самостійні роботи", "Програми",
                                      "Завершення"}));
  EXPECT_EQ(menu.Label(1).Caption(), "");
  // These are the places set by the creation handler; the layout has 328 for the label and 856 for
  // the image.
  EXPECT_EQ(menu.Label(1).Left(), 856);
  EXPECT_EQ(menu.Image(2).Left(), 865);
  EXPECT_TRUE(menu.Image(1).HasPicture());
  EXPECT_TRUE(menu.Image(2).HasPicture());
  EXPECT_EQ(program.Form(33).Button(4).Caption(), "Гра \"Мауглі\"");
  EXPECT_EQ(program.Form(2).Button(12).Caption(), "Контрольна робота №12");
  for (const ProgramIcon& icon : kProgramIcons)
    EXPECT_TRUE(program.Form(18).Image(icon.Image).HasPicture()) << "Image" << icon.Image;
}

TEST(StartUp, WithNoPicturesShowsFifteenBoxesInCreationOrderAndGoesOn) {
  StartedProgram program(false);
  // A handler stops at its first failed load, so a window gives one box at most. The four
  // "/sova4.bmp" entries are the menus 1, 2, 14 and 18; their second picture, zovra2.bmp, is not
  // reached and so is not in the list.
  const char* expected[] = {"/sova4.bmp",    "/sova4.bmp",   "/kr/chdr2.bmp",  "/kr/chdr4.bmp",
                            "/kr/chdr4.bmp", "/kr/chdr.bmp", "/kr/chdr2.bmp",  "/kr/t",
                            "/kr/chdr4.bmp", "/kr/umn.bmp",  "/kr/chdr4.bmp",  "/kr/umn.bmp",
                            "/sova4.bmp",    "/sova4.bmp",   "/Vorl/first.bmp"};
  const auto& boxes = program.boxes.Messages();
  ASSERT_EQ(boxes.size(), 15u);
  for (size_t i = 0; i < 15; ++i) {
    // A search rather than a comparison, because the path stands inside a longer message.
    EXPECT_NE(boxes[i].find(program.folder.Path() + expected[i]), std::string::npos)
        << i << ": " << boxes[i];
  }
  // The menus that load pictures before their captions keep the placeholders.
  EXPECT_EQ(ButtonCaptions(program.Form(1), {1, 2, 3, 4}),
            (std::vector<std::string>{"Stop", "Startkontrol", "StartSR", "Program"}));
  EXPECT_EQ(ButtonCaptions(program.Form(14), {1, 2, 3, 4}),
            (std::vector<std::string>{"Stop", "Sr1", "Sr2", "Sr3"}));
  EXPECT_EQ(program.Form(18).Button(16).Caption(), "vch");
  // Window 2 sets its captions before it loads pictures, so they are right even here.
  EXPECT_EQ(program.Form(2).Button(2).Caption(), "Контрольна робота №1");
  // Both handlers hide the dump button before their first load, so the failure does not bring it
  // into view.
  EXPECT_FALSE(program.Form(2).Button(13).Visible());
  EXPECT_FALSE(program.Form(18).Button(17).Visible());
  EXPECT_EQ(program.Form(1).Label(1).Left(), 856);
}

TEST(StartUp, WithoutTheSecondMenuPictureEachPictureMenuReportsIt) {
  StartedProgram program(true, "zovra2.bmp");
  const auto& boxes = program.boxes.Messages();
  // Menus 1, 2, 14 and 18 load this picture; the rational-numbers menu loads none.
  ASSERT_EQ(boxes.size(), 4u);
  for (const auto& box : boxes) EXPECT_NE(box.find("zovra2.bmp"), std::string::npos) << box;
  EXPECT_EQ(program.Form(1).Button(2).Caption(), "Startkontrol");
  EXPECT_TRUE(program.Form(1).Image(1).HasPicture());
  EXPECT_EQ(program.Form(14).Button(2).Caption(), "Sr1");
  EXPECT_EQ(program.Form(2).Button(1).Caption(), "Повернення");
  // The icons load after zovra2.bmp, so even the first of them, Image3, stays empty although its
  // own file was not removed.
  EXPECT_FALSE(program.Form(18).Image(3).HasPicture());
  EXPECT_EQ(program.Form(18).Button(3).Caption(), "NND");
}

// The programs menu's buttons are read from its own table, so a button added there is pressed
// here too; every window but the main menu is opened by one button, and by one only.
TEST(Menus, EveryButtonOpensItsWindowAndTheReturnComesBack) {
  StartedProgram program(true);
  struct Route {
    int menu, button, opens;
  };
  // Nine routes written out here, eleven of the tests menu and fifteen table rows make 35, one for
  // each of the windows 2 to 36.
  std::vector<Route> routes = {{1, 2, 2},   {1, 3, 14},  {1, 4, 18},  {14, 2, 15}, {14, 3, 16},
                               {14, 4, 17}, {33, 2, 34}, {33, 3, 35}, {33, 4, 36}};
  for (int b = 2; b <= 11; ++b) routes.push_back({2, b, b + 1});
  routes.push_back({2, 12, 13});
  for (const ProgramButton& b : kProgramButtons) routes.push_back({18, b.Number, b.Opens});
  std::map<int, int> openers;  // window: the buttons that open it
  for (const auto& route : routes) ++openers[route.opens];
  // Stops at the first number without a window, so the windows must be numbered without gaps.
  // Indexing the map adds a zero for a window that no button opens, and the check then fails for
  // it.
  for (int form = 2; FindForm(form) != nullptr; ++form)
    EXPECT_EQ(openers[form], 1) << "menu buttons that open Form" << form;
  // The opposite check: a route must not lead to a number that has no window.
  for (const auto& opened : openers)
    EXPECT_NE(FindForm(opened.first), nullptr) << "a button opens Form" << opened.first;
  for (const auto& route : routes) {
    std::vector<int> opened;
    // Must be in place before the press, because the press returns only after the opened window
    // has closed.
    ModalDriver driver([&](TForm& shown) { opened.push_back(shown.Number()); });
    Press(FindForm(route.menu)->Button(route.button));
    // Comparing the whole list also catches a press that opens nothing or opens a second window.
    EXPECT_EQ(opened, std::vector<int>{route.opens})
        << "Form" << route.menu << ".Button" << route.button;
  }
}

TEST(Menus, AReturnButtonHidesItsWindowAndKeepsItsState) {
  StartedProgram program(true);
  std::vector<int> path;
  // The callback is entered again while it runs: for window 2 it presses Button2, window 3 is
  // shown and closed inside that press, and only then does window 2 press its own return. Hence
  // the path 2, 3.
  ModalDriver driver([&](TForm& shown) {
    path.push_back(shown.Number());
    if (shown.Number() == 2) Press(shown.Button(2));  // into test No. 1
    Press(shown.Button(1));                           // and back
    EXPECT_FALSE(shown.Showing());
  });
  Press(program.Form(1).Button(2));
  EXPECT_EQ(path, (std::vector<int>{2, 3}));
  EXPECT_FALSE(program.Form(2).Showing());
}

TEST(LayoutDump, TheRationalNumbersMenuWritesItsFiveEntries) {
  StartedProgram program(true);
  TForm& menu = program.Form(33);
  // The handler is called directly because the dump button is hidden.
  menu.Button(5).OnClick();
  // Four buttons and a label, with a Left and a Top line each, make ten lines ending in CR LF.
  // Button5, which writes the dump, is not among them.
  EXPECT_EQ(program.folder.Read("zzkf.txt"),
            "button1.Left:=720;\r\nbutton1.Top:=142;\r\nbutton2.Left:=720;\r\n"
            "button2.Top:=261;\r\nbutton3.Left:=720;\r\nbutton3.Top:=380;\r\n"
            "button4.Left:=720;\r\nbutton4.Top:=496;\r\nlabel1.Left:=203;\r\n"
            "label1.Top:=32;\r\n");
  // The dump has to show the current place, not the layout's 720, and to keep the sign of a
  // negative one.
  menu.Button(1).SetLeft(-7);
  menu.Button(5).OnClick();  // a second press rewrites the file
  auto lines = ReadLines(program.folder.File("zzkf.txt"));
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "button1.Left:=-7;");
}

TEST(LayoutDump, MenusWriteEveryControlByKindThenNumber) {
  StartedProgram program(true);
  struct Case {
    int form, dumpButton;
    size_t entries;
  } cases[] = {{2, 13, 14}, {14, 5, 6}};
  // Window 2 has twelve buttons and two images besides its dump button, 14 entries or 28 lines;
  // window 14 has four and two, 6 entries or 12 lines.
  for (const auto& c : cases) {
    FindForm(c.form)->Button(c.dumpButton).OnClick();
    auto lines = ReadLines(program.folder.File("zzkf.txt"));
    EXPECT_EQ(lines.size(), 2 * c.entries) << "Form" << c.form;
    EXPECT_EQ(lines.front(),
              "button1.Left:=" + std::to_string(FindForm(c.form)->Button(1).Left()) + ";");
  }
  // The programs menu from its own tables: Button1 and the buttons that open windows, by
  // number (9 before 10: numbers compare as numbers), then its two pictures and the icons;
  // the dump button Button17 is not written.
  std::map<int, std::pair<int, int>> buttons = {{1, {32, 656}}};
  for (const ProgramButton& b : kProgramButtons) buttons[b.Number] = {b.Left, b.Top};
  std::map<int, std::pair<int, int>> images = {{1, {32, 16}}, {2, {904, 624}}};
  for (const ProgramIcon& icon : kProgramIcons) images[icon.Image] = {icon.Left, icon.Top};
  std::vector<std::string> expected;
  // The maps iterate by number whatever the order of the tables, so the expected text begins with
  // button1 at 32 and 656, then button2 at 191 and 157.
  for (const auto& [stem, places] : {std::pair{"button", buttons}, std::pair{"image", images}}) {
    for (const auto& [number, at] : places) {
      const std::string name = stem + std::to_string(number);
      expected.push_back(name + ".Left:=" + std::to_string(at.first) + ";");
      expected.push_back(name + ".Top:=" + std::to_string(at.second) + ";");
    }
  }
  FindForm(18)->Button(17).OnClick();
  // Compares the whole file: 16 buttons and 17 images at two lines each, 66 lines.
  EXPECT_EQ(ReadLines(program.folder.File("zzkf.txt")), expected);
}

TEST(LayoutDump, AFileThatCannotBeWrittenIsReportedAndTheWindowStays) {
  StartedProgram program(true);
  program.folder.Write("zzkf.txt/blocked", "");  // a folder where the file should be
  // Makes the count below cover the dump alone.
  program.boxes.Clear();
  // Goes through Dispatch, unlike the direct calls in the other dump tests, because this handler
  // is expected to fail and its failure to arrive as a recorded box.
  Dispatch([&] { FindForm(33)->Button(5).OnClick(); });
  ASSERT_EQ(program.boxes.Messages().size(), 1u);
  EXPECT_EQ(program.boxes.Messages()[0], "File access denied.");
  EXPECT_EQ(FindForm(33)->Button(1).Left(), 720);
}

TEST(StartUp, EveryWindowButTheMainMenuHidesItsDumpButton) {
  StartedProgram program(true);
  // Maps a window to its dump button. Fifteen pairs here, eleven for windows 3 to 13 and nine for
  // 24 to 32 make the 35 windows other than the main menu.
  std::map<int, int> dumpButtons = {{2, 13},  {14, 5}, {15, 20}, {16, 24}, {17, 21},
                                    {18, 17}, {19, 9}, {20, 10}, {21, 9},  {22, 13},
                                    {23, 12}, {33, 5}, {34, 6},  {35, 5},  {36, 7}};
  for (int form = 3; form <= 13; ++form) dumpButtons[form] = 3;
  for (int form = 24; form <= 32; ++form) dumpButtons[form] = 4;
  ASSERT_EQ(dumpButtons.size(), 35u);
  for (auto [form, button] : dumpButtons) {
    // Asserted first, so that a wrong number in the map stops the test before the button is asked
    // for.
    ASSERT_TRUE(FindForm(form)->Has(ControlKind::Button, button)) << "Form" << form;
    EXPECT_FALSE(FindForm(form)->Button(button).Visible()) << "Form" << form;
  }
}

TEST(StartUp, ActivityWindowsShowWhatTheirCreationLeaves) {
  StartedProgram program(true);
  for (int form = 24; form <= 32; ++form) {
    EXPECT_EQ(program.Form(form).Button(2).Caption(), "Початок");
    EXPECT_FALSE(program.Form(form).Button(3).Visible()) << "Form" << form;
  }
  EXPECT_EQ(program.Form(15).Button(5).Caption(), "Старт");
  // A pupil chooses a variant with Button1 before starting with Button5, so at creation the start
  // is disabled and the variant button is not.
  EXPECT_FALSE(program.Form(15).Button(5).Enabled());
  EXPECT_TRUE(program.Form(15).Button(1).Enabled());
  EXPECT_EQ(program.Form(17).Button(4).Caption(), "Завершення");
  EXPECT_EQ(program.Form(34).Button(4).Caption(), "Урок 1");
  EXPECT_EQ(program.Form(36).Button(4).Caption(), "Сад 2");
  EXPECT_TRUE(program.Form(36).Image(1).HasPicture());
  // Tests 1 to 10 have the window number n + 2, so window 9 is test No. 7.
  EXPECT_EQ(program.Form(9).Label(1).Caption(), "Контрольна робота №7");
}
