/*
 * Drives forms the way a user would, through clicks, keys, pastes, timer ticks and modal visits,
 * and then compares the form's own state with that of the Qt widget behind it. Many tests start
 * from one shared small form and change its table where they need something else. Exceptions
 * thrown in handlers run through Dispatch, and scope objects declared at the top of a test decide
 * whether they end in a recorded message, a real message box or the test itself. Tests of modal
 * windows set up a ModalDriver before calling ShowModal, since the driver's callback runs inside
 * that blocking call. File tests work in a temporary fixture folder, against which relative
 * picture names are resolved.
 */
#include "platform/forms.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <cstring>
#include <functional>
#include <stdexcept>

#include "platform/widgets.h"
#include "testing/testing.h"

namespace {

// Tests rely on details of this table: the timer must stay last, because some replace it through
// back() or drop it with pop_back(), and the count of eight and the texts are checked literally.
// The timer is given 0, and tests that keep it so call Tick() themselves.
FormSpec SmallWindow() {
  return FormSpec{.Number = 90,
                  .PageWidth = 400,
                  .PageHeight = 300,
                  .Controls = {
                      ButtonAt(1, 10, 10, 100, 30, Times(24), "Button1"),
                      EditAt(1, 10, 50, 100, 35, Times(24)),
                      CheckBoxAt(1, 10, 100, 15, 17, DefaultFont()),
                      ComboBoxAt(1, 10, 130, 60, Times(24), {"так", "ні"}),
                      ImageAt(1, 200, 10, 50, 40),
                      ImageAt(2, 200, 60, 50, 40, PictureMode::Natural),
                      LabelAt(1, 10, 200, Times(24), "Label1"),
                      TimerOf(1, 0),
                  }};
}

// Returns void because ASSERT_TRUE needs that. A failed save ends this helper but not the calling
// test, which goes on to load a file that is not there. The folder must already exist, as
// QImage::save creates none.
void SaveTestBitmap(const std::string& path, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::green);
  ASSERT_TRUE(image.save(QString::fromStdString(path), "BMP"));
}

// The sample lies at half the width but near the bottom edge, not in the vertical middle: a
// control of 50 by 40 is read at pixel (25, 36). The geometry is settled first so that the grabbed
// picture has the control's final size.
QColor CentreColour(TControl& control) {
  control.SettleGeometry();
  QPixmap shot = control.Widgets().Widget->grab();
  return shot.toImage().pixelColor(shot.width() / 2, shot.height() - 4);
}

}  // namespace

// The last character decides: "5" sorts after the full stop and gets one, while ")" sorts before
// it and gets none. The Cyrillic case matters because its UTF-8 bytes lie above 127 and would
// compare as negative in a signed char. An empty message has no last character and stays empty.
TEST(ErrorBox, AddsAFullStopOnlyAfterCharactersThatSortAfterIt) {
  struct Case {
    const char* message;
    const char* shown;
  } cases[] = {
      {"File not found", "File not found."},
      {"I/O error 5", "I/O error 5."},
      {"Done.", "Done."},
      {"(x)", "(x)"},           // ")" sorts before "."
      {"Помилка", "Помилка."},  // Cyrillic letters sort after "."
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorBoxText(c.message), c.shown) << c.message;
}

TEST(Dispatch, APlatformErrorAbandonsTheRestOfTheHandlerAndShowsTheBox) {
  ErrorBoxRecorder boxes;
  int steps = 0;
  Dispatch([&] {
    ++steps;
    throw EPlatformError("File not found");
    ++steps;  // never reached
  });
  EXPECT_EQ(steps, 1);
  // An ASSERT, because the next line reads element 0 and must not run on an empty list.
  ASSERT_EQ(boxes.Messages().size(), 1u);
  EXPECT_EQ(boxes.Messages()[0], "File not found.");
}

// A window whose creation handler fails halfway with a fault of our own.
class FailingCreation : public TForm {
 public:
  FailingCreation() : TForm(SmallWindow()) {}
  // The caption is set before the throw so that the test can tell a half-finished creation from
  // one that never began: the text stays, and CreateForm still returns the form and makes it the
  // main one.
  void FormCreate() override {
    Label(1).SetCaption("створено");
    throw std::out_of_range("vector::_M_range_check");
    Label(1).SetCaption("never reached");
  }
};

TEST(Dispatch, AFaultOfOurOwnInAClickATickOrACreationShowsItsBoxAndAbandonsTheRest) {
  // While this object lives, exceptions other than EPlatformError are shown in a box too. Without
  // it they pass through Dispatch and reach the test, as the next test but one on faults checks.
  OwnFaultsShown shown;
  ErrorBoxRecorder boxes;
  TForm form(SmallWindow());
  int steps = 0;
  form.Button(1).OnClick = [&] {
    ++steps;
    throw std::logic_error("no such control");
    ++steps;  // never reached
  };
  Press(form.Button(1));
  form.Timer(1).OnTimer = [&] {
    ++steps;
    throw std::runtime_error("Помилка");
  };
  // The handler runs on all three ticks, which with the click makes the four steps expected below,
  // but the repeated failure adds a single message.
  for (int tick = 0; tick < 3; ++tick) form.Timer(1).Tick();  // reported once, as any failure
  PressKey(form.Edit(1), VK_RETURN);                          // no key handler: nothing happens
  // An int carries no what() text, so the box falls back to "Unknown error" plus the usual full
  // stop.
  form.Edit(1).OnKeyDown = [](int) { throw 7; };
  PressKey(form.Edit(1), VK_RETURN);
  int argc = 1;
  char name[] = "ostrel";
  char* argv[] = {name, nullptr};
  TApplication program(argc, argv);
  FailingCreation* created = program.CreateForm<FailingCreation>();
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(created->Label(1).Caption(), "створено");
  EXPECT_EQ(program.MainForm(), created);
  // The messages stand in the order of the failures: the click, the first tick, the key press and
  // the creation. The key press without a handler and the later ticks add nothing.
  EXPECT_EQ(boxes.Messages(),
            (std::vector<std::string>{"no such control.", "Помилка.", "Unknown error.",
                                      "vector::_M_range_check."}));
}

TEST(Dispatch, InTheUnitTestsAFaultOfOurOwnFailsTheTestInsteadOfShowingABox) {
  // Nothing should arrive here. The recorder is present so that the last check can prove that the
  // exceptions were passed on instead of being reported as well.
  ErrorBoxRecorder boxes;
  EXPECT_THROW(Dispatch([] { throw std::logic_error("fault"); }), std::logic_error);
  EXPECT_THROW(Dispatch([] { throw 7; }), int);
  TForm form(SmallWindow());
  form.Timer(1).OnTimer = [] { throw std::logic_error("fault"); };
  EXPECT_THROW(form.Timer(1).Tick(), std::logic_error);
  EXPECT_TRUE(boxes.Messages().empty());
}

TEST(ErrorBox, OnTheScreenItIsCaptionedOstrelWithAnErrorIconTheFullStopAndOK) {
  OwnFaultsShown shown;
  ErrorBoxesOnScreen onScreen;
  TForm form(SmallWindow());
  form.Button(1).OnClick = [] { throw std::logic_error("vector::_M_range_check"); };
  struct Seen {
    std::string Caption, Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
  };
  std::vector<Seen> seen;
  // The box runs a loop of its own; the first event in it closes the box again.
  QTimer::singleShot(0, [&seen] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(top);
      if (!box) continue;
      seen.push_back({box->windowTitle().toStdString(), box->text().toStdString(), box->icon(),
                      box->standardButtons()});
      // Ends the box's own loop. The single shot fires once, so a box it did not close would stay
      // open and Press below would not return.
      box->done(QMessageBox::Ok);
    }
  });
  // Returns after the callback above has closed the box, so what it saw can be checked straight
  // away.
  Press(form.Button(1));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].Caption, "Ostrel");
  EXPECT_EQ(seen[0].Text, "vector::_M_range_check.");
  EXPECT_EQ(seen[0].Icon, QMessageBox::Critical);
  EXPECT_EQ(seen[0].Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

TEST(Controls, ReachedByKindAndNumberAndNamedLikeTheForm) {
  TForm form(SmallWindow());
  EXPECT_EQ(form.Caption(), "Form90");
  EXPECT_EQ(form.Button(1).Name(), "Button1");
  EXPECT_EQ(form.CheckBox(1).Name(), "CheckBox1");
  EXPECT_EQ(form.ComboBox(1).Name(), "ComboBox1");
  EXPECT_EQ(form.Label(1).Caption(), "Label1");
  // Asking with Has() is the way to test for a control that may be absent; reaching for it by
  // number throws.
  EXPECT_FALSE(form.Has(ControlKind::Edit, 2));
  EXPECT_THROW(form.Edit(2), std::logic_error);
  // The timer counts as a control here, although it has no widget.
  EXPECT_EQ(form.Controls().size(), 8u);
}

TEST(Controls, ACheckBoxRunsItsHandlerOnAPupilsClickOnly) {
  TForm form(SmallWindow());
  int clicks = 0;
  form.CheckBox(1).OnClick = [&] { ++clicks; };
  form.CheckBox(1).SetChecked(true);
  EXPECT_EQ(clicks, 0);
  // The box was checked from code just before, so this click unchecks it. That is why Checked() is
  // false at the end while the count is one.
  Click(form.CheckBox(1));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(form.CheckBox(1).Checked());
}

TEST(Controls, AListStartsWithNothingChosen) {
  TForm form(SmallWindow());
  EXPECT_EQ(form.ComboBox(1).ItemIndex(), -1);
  EXPECT_EQ(form.ComboBox(1).Text(), "");
  // Indexes start at 0, so 1 is the second item, and -1 stands for no choice.
  Choose(form.ComboBox(1), 1);
  EXPECT_EQ(form.ComboBox(1).ItemIndex(), 1);
  EXPECT_EQ(form.ComboBox(1).Text(), "ні");
}

TEST(Controls, PressingAsAPupilRefusesHiddenAndDisabledControls) {
  TForm form(SmallWindow());
  int presses = 0;
  form.Button(1).OnClick = [&] { ++presses; };
  Press(form.Button(1));
  form.Button(1).Hide();
  EXPECT_THROW(Press(form.Button(1)), std::logic_error);
  form.Button(1).Show();
  form.Button(1).SetEnabled(false);
  EXPECT_THROW(Press(form.Button(1)), std::logic_error);
  form.Edit(1).SetEnabled(false);
  EXPECT_THROW(Type(form.Edit(1), "5"), std::logic_error);
  // The one press counted is the first, made while the button was visible and enabled; the refused
  // ones throw before the handler runs.
  EXPECT_EQ(presses, 1);
}

TEST(Controls, ARedOrYellowMarkStaysVisibleOnADisabledControl) {
  TForm form(SmallWindow());
  form.Widgets().Window->show();
  // The colour is set before the control is disabled, because Qt paints disabled widgets from a
  // separate palette group. A colour given to the active group alone would turn grey here. The
  // limits below are loose, so small differences in shade do not fail the test.
  form.Edit(1).SetColor(clRed);
  form.Edit(1).SetEnabled(false);
  QColor edit = CentreColour(form.Edit(1));
  EXPECT_GT(edit.red(), 200);
  EXPECT_LT(edit.green(), 60);
  form.Label(1).SetColor(clYellow);
  QColor label = CentreColour(form.Label(1));
  EXPECT_GT(label.red(), 200);
  EXPECT_GT(label.green(), 200);
  EXPECT_LT(label.blue(), 60);
  EXPECT_EQ(form.Edit(1).Color(), clRed);
  form.Widgets().Window->hide();
}

TEST(Controls, ALabelSizesItselfToItsText) {
  TForm form(SmallWindow());
  form.Label(1).SetCaption("1");
  int narrow = form.Label(1).Width();
  form.Label(1).SetCaption("1          1");
  EXPECT_GT(form.Label(1).Width(), narrow);  // blanks are kept
}

TEST(Pictures, LoadBitmapsOnlyThroughCaseBlindPaths) {
  FixtureFolder folder;
  // Writing this file also creates the Deli folder, which must exist before the bitmap is saved
  // into it.
  folder.Write("Deli/placeholder", "");
  SaveTestBitmap(folder.File("Deli/01.bmp"), 80, 60);
  folder.Write("Deli/fake.bmp", "this is no bitmap");
  TForm form(SmallWindow());

  // The name differs from the one on disk in the case of both folder and extension and in its
  // separator, yet it has to find Deli/01.bmp. PictureFile() then returns the name as it was
  // given, not the one found.
  form.Image(1).LoadFromFile("deli\\01.BMP");
  EXPECT_TRUE(form.Image(1).HasPicture());
  EXPECT_EQ(form.Image(1).PictureFile(), "deli\\01.BMP");

  try {
    // The content decides, not the extension: the file exists and can be read, but it is no
    // bitmap.
    form.Image(2).LoadFromFile("Deli/fake.bmp");
    FAIL() << "a text file loaded as a picture";
  } catch (const EPlatformError& error) {
    EXPECT_STREQ(error.what(), "Bitmap image is not valid");
  }
  try {
    form.Image(2).LoadFromFile("NDD\\01(9).bmp");
    FAIL() << "a missing picture loaded";
  } catch (const EPlatformError& error) {
    std::string message = error.what();
    // The message names the full path that was tried, with the fixture folder in front and the
    // backslash turned into a slash, followed by the system's reason.
    EXPECT_NE(message.find(folder.Path() + "/NDD/01(9).bmp"), std::string::npos) << message;
    EXPECT_NE(message.find("No such file or directory"), std::string::npos) << message;
  }
  EXPECT_FALSE(form.Image(2).HasPicture());
}

TEST(Timers, AFailingTickIsReportedOnceNotOnEveryLaterTick) {
  ErrorBoxRecorder boxes;
  TForm form(SmallWindow());
  bool fail = true;
  int ticks = 0;
  form.Timer(1).OnTimer = [&] {
    ++ticks;
    if (fail) throw EPlatformError("Cannot open file \"x.bmp\"");
  };
  // The failure mutes the report, not the timer: the handler runs five times and one box results.
  // A tick that succeeds ends the muting, so the next failure is reported again and the total
  // becomes two.
  for (int i = 0; i < 5; ++i) form.Timer(1).Tick();
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(boxes.Messages().size(), 1u);
  fail = false;
  form.Timer(1).Tick();
  fail = true;
  form.Timer(1).Tick();  // failing again after a good tick is news
  EXPECT_EQ(boxes.Messages().size(), 2u);
}

TEST(Windows, ShowModalRunsUntilTheWindowClosesAndKeepsItsState) {
  TForm form(SmallWindow());
  int visits = 0;
  // Called once for each ShowModal, with the form being shown. Both visits type into the same box,
  // and the text expected at the end is 42, not 4242.
  ModalDriver driver([&](TForm& shown) {
    ++visits;
    EXPECT_EQ(&shown, &form);
    EXPECT_TRUE(shown.Showing());
    Type(shown.Edit(1), "42");
    shown.Close();
    EXPECT_FALSE(shown.Showing());
  });
  form.ShowModal();
  form.ShowModal();
  EXPECT_EQ(visits, 2);
  EXPECT_EQ(form.Edit(1).Text(), "42");
  // The form can still be found by its number after its window has closed, because the object
  // itself is alive.
  EXPECT_EQ(FindForm(90), &form);
}

TEST(Windows, TheCloseBoxClosesLikeTheReturnButton) {
  TForm form(SmallWindow());
  ModalDriver driver([&](TForm& shown) {
    shown.Widgets().Window->show();
    // Goes through Qt's close event, as the title bar does, and so must end the modal state as
    // well as hide the widget.
    shown.Widgets().Window->close();  // the title-bar close box
    EXPECT_FALSE(shown.Showing());
    EXPECT_TRUE(shown.Widgets().Window->isHidden());
  });
  form.ShowModal();
}

TEST(Pictures, AReloadSeesTheFileAsItIsNow) {
  FixtureFolder folder;
  folder.Write("kr/chdr2.bmp", FixtureBitmap());
  TForm form(SmallWindow());
  form.Image(1).LoadFromFile("kr\\chdr2.bmp");
  form.Image(2).LoadFromFile("kr/chdr2.bmp");  // the same file again
  EXPECT_TRUE(form.Image(2).HasPicture());
  // The same file has by now been loaded into two images, so a result remembered by name would be
  // at hand. Changing and then removing the file shows that each load looks at the disk again.
  folder.Write("kr/chdr2.bmp", "no longer a bitmap");
  EXPECT_THROW(form.Image(2).LoadFromFile("kr/chdr2.bmp"), EPlatformError);
  folder.Remove("kr/chdr2.bmp");
  EXPECT_THROW(form.Image(2).LoadFromFile("kr/chdr2.bmp"), EPlatformError);
}

TEST(Timers, TickFromCreationAlsoWhileAnotherWindowIsModal) {
  FormSpec spec = SmallWindow();
  // Puts a timer with the interval 1 in place of the manual one, so these ticks come from Qt's
  // event loop.
  spec.Controls.back() = TimerOf(1, 1);
  TForm ticking(spec);
  int ticks = 0;
  ticking.Timer(1).OnTimer = [&] { ++ticks; };
  FormSpec other = SmallWindow();
  // Both forms exist at the same time, so the second gets a number of its own. It also loses its
  // timer, which leaves the hidden form's timer as the one counted.
  other.Number = 91;
  other.Controls.pop_back();
  TForm modal(other);
  // The modal window runs its own loop; the hidden window's timer keeps ticking in it.
  ModalDriver driver([&](TForm&) {
    QElapsedTimer deadline;
    deadline.start();
    QEventLoop loop;
    // Ends at the third tick or after five seconds. A timer that does not run then fails the check
    // below instead of hanging the test.
    while (ticks < 3 && deadline.elapsed() < 5000)
      loop.processEvents(QEventLoop::WaitForMoreEvents, 50);
  });
  modal.ShowModal();
  EXPECT_GE(ticks, 3);
  EXPECT_FALSE(ticking.Showing());
}

TEST(Timers, ATimerThatOnlyDrawsSleepsWhileItsWindowIsHiddenAndKeepsItsRhythm) {
  // Replaces the clock by which the timer reckons missed ticks, so the test moves time by hand.
  // The Qt timer itself still runs in real time, which is why the waits below are kept short.
  SteadyClockScope clock;
  FormSpec spec = SmallWindow();
  spec.Controls.back() = TimerOf(1, 1000);
  TForm form(spec);
  TTimer& timer = form.Timer(1);
  QTimer* toolkit = timer.Widgets().Timer;
  int ticks = 0;
  std::vector<long long> caughtUp;
  timer.OnTimer = [&] { ++ticks; };
  // The callback receives the number of ticks slept through when the window appears again. It is
  // not called when that number is zero, so the list still has one entry at the end.
  timer.PauseWhileHidden([&](long long slept) { caughtUp.push_back(slept); });
  EXPECT_FALSE(toolkit->isActive());  // not shown yet, so hidden
  EXPECT_TRUE(timer.TimerEnabled());  // the program's own setting is kept

  // The driver calls whatever is stored here at that moment, so it must be assigned before each
  // ShowModal.
  std::function<void(TForm&)> visit;
  ModalDriver driver([&](TForm& shown) { visit(shown); });
  // Shown two and a half intervals after it started: two ticks were slept through, and the
  // next one is due in half an interval.
  clock.AdvanceMilliseconds(2500);
  visit = [&](TForm&) {
    EXPECT_TRUE(toolkit->isActive());
    // Ticks were due at 1000 and 2000 and are reported as the two missed. The next is due at 3000,
    // and at 2500 that leaves 500.
    EXPECT_EQ(toolkit->interval(), 500);
  };
  form.ShowModal();
  EXPECT_EQ(caughtUp, std::vector<long long>{2});
  EXPECT_FALSE(toolkit->isActive());

  // Hidden until just before that tick: none slept through; it comes at its time, and whole
  // intervals follow.
  clock.AdvanceMilliseconds(499);
  visit = [&](TForm& shown) {
    // The clock now stands at 2999, one millisecond before the tick due at 3000. After that tick
    // the short interval must give way to the full 1000, or the timer would go on firing every
    // millisecond.
    EXPECT_EQ(toolkit->interval(), 1);
    QElapsedTimer deadline;
    deadline.start();
    QEventLoop loop;
    while (ticks < 1 && deadline.elapsed() < 5000)
      loop.processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(toolkit->interval(), 1000);
    EXPECT_TRUE(toolkit->isActive());
    shown.Close();
    EXPECT_FALSE(toolkit->isActive());
  };
  form.ShowModal();
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(caughtUp.size(), 1u);
}

TEST(Windows, BoxesAndButtonsLieAbovePicturesAndLabels) {
  // An image listed after an edit it overlaps must not cover it.
  FormSpec spec{.Number = 92,
                .PageWidth = 200,
                .PageHeight = 100,
                .Controls = {EditAt(1, 10, 10, 60, 35, Times(24)), ImageAt(1, 10, 30, 60, 17),
                             LabelAt(1, 10, 20, Times(24), "xx")}};
  TForm form(spec);
  QWidget* page = form.Edit(1).Widgets().Widget->parentWidget();
  // The point (30, 35) lies inside both the edit, which spans 10 to 45 downwards, and the image,
  // which starts at 30. Whichever is on top is returned.
  QWidget* top = page->childAt(30, 35);
  EXPECT_EQ(top, form.Edit(1).Widgets().Widget.data());
}

TEST(Pictures, AFileThatCannotBeOpenedGivesTheSystemsOwnReason) {
  FixtureFolder folder;
  folder.MakeFolder("kr");
  // A socket: stat finds it, open refuses it with its own reason, not "Permission denied".
  const std::string socketPath = folder.File("kr/chdr2.bmp");
  const int s = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path is a fixed array. Strictly less leaves room for the terminating zero that strcpy
  // writes; a longer temporary path ends the test here.
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socketPath.c_str());
  // Binding creates the socket's entry in the file system, which is what the load below finds. The
  // text expected from the system is that for ENXIO, the error Linux gives for opening a socket.
  // It has no full stop, since ErrorBoxText adds that.
  ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  TForm form(SmallWindow());
  try {
    form.Image(1).LoadFromFile("kr\\chdr2.bmp");
    FAIL() << "a socket loaded as a picture";
  } catch (const EPlatformError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot open file \"" + socketPath + "\". " + std::strerror(ENXIO));
  }
  close(s);
}

TEST(Controls, EveryControlWithAWidgetHearsRealKeys) {
  TForm form(SmallWindow());
  std::vector<std::string> heard;
  for (TControl* control : form.Controls()) {
    // Skips the timer, which has no widget to receive keys, and so seven names are expected from
    // eight controls.
    if (!control->Widgets().Widget) continue;
    control->OnKeyDown = [&heard, control](int key) {
      heard.push_back(control->Name() + (key == VK_RETURN ? " Enter" : " other"));
    };
    // Qt's Return key must reach the handler as VK_RETURN. The event is sent straight to the
    // widget, so neither a visible window nor the focus is needed.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(control->Widgets().Widget, &press);
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"Button1 Enter", "Edit1 Enter", "CheckBox1 Enter",
                                             "ComboBox1 Enter", "Image1 Enter", "Image2 Enter",
                                             "Label1 Enter"}));
}

TEST(Controls, APasteIntoAnEditBoxKeepsOnlyTheFirstLineOfTheClipboard) {
  struct Case {
    std::string Before;
    int Cursor, Selected;  // where the paste goes: the cursor, and how much it replaces
    QString Clipboard;
    std::string After;
    int CursorAfter;
  };
  const std::vector<Case> cases = {
      {"", 0, 0, "12\n72\r\n1", "12", 2},
      {"", 0, 0, "5\r\n", "5", 1},
      {"ab", 1, 0, "x\ny", "axb", 2},
      {"ab", 0, 0, "a\nz", "aab", 1},  // what it brings may look like what was there
      {"abcd", 1, 2, "7\r8", "a7d", 2},
      {"42", 2, 0, "\n5", "42", 2},
      {"42", 1, 0, "33", "4332", 3},  // a single line comes in whole
  };
  TForm form(SmallWindow());
  auto* edit = static_cast<QLineEdit*>(form.Edit(1).Widgets().Widget.data());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Clipboard.toStdString());
    form.Edit(1).SetText(c.Before);
    // Selecting leaves the cursor at the end of the selection. With "abcd", start 1 and length 2,
    // "bc" is replaced by the "7" of "7\r8", which gives "a7d" with the cursor at 2.
    edit->setSelection(c.Cursor, c.Selected);
    if (c.Selected == 0) edit->setCursorPosition(c.Cursor);
    QGuiApplication::clipboard()->setText(c.Clipboard);
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendEvent(edit, &paste);
    // The form keeps its own view of the text beside the widget's, and the two must agree after
    // the paste.
    EXPECT_EQ(form.Edit(1).Text(), c.After);
    EXPECT_EQ(edit->text().toStdString(), c.After);
    EXPECT_EQ(edit->cursorPosition(), c.CursorAfter);
  }
}

namespace {
// A key pressed in a widget, with what it types.
void SendKey(QObject* to, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QCoreApplication::sendEvent(to, &press);
}
}  // namespace

TEST(Controls, WhateverBringsTextIntoAnEditBoxOnlyItsFirstLineComesInAndNothingIsLost) {
  enum class Way { CtrlV, ShiftInsert, MenuPaste, MiddleClick, Drop, InputMethod, MovingInput };
  const std::vector<std::pair<Way, std::string>> ways = {
      {Way::CtrlV, "Ctrl+V"},
      {Way::ShiftInsert, "Shift+Insert"},
      {Way::MenuPaste, "menu's Paste"},
      {Way::MiddleClick, "middle click"},
      {Way::Drop, "drop"},
      {Way::InputMethod, "input method"},
      {Way::MovingInput, "input method that moves the cursor"},
  };
  // What the box holds after it, "|" for the cursor: a paste or an input method replaces the
  // selection; a middle click or a drop lands where the pointer is, here at the cursor, and
  // replaces nothing.
  struct Place {
    std::string Before;
    int Start, Selected;  // the selection, or the cursor where nothing is selected
    QString Brought;
    std::string Pasted, AtPointer;
  };
  const std::vector<Place> places = {
      {"1234", 0, 0, "5\r\n6", "5|1234", "5|1234"},  // at the start
      {"1234", 2, 0, "x\ny", "12x|34", "12x|34"},    // in the middle
      {"1234", 4, 0, "7\r8\n", "12347|", "12347|"},  // at the end
      {"1234", 1, 2, "5\n6", "15|4", "1235|4"},      // over a selection
      {"1234", 0, 4, "5\n6", "5|", "12345|"},        // over the whole text
      {"42", 1, 0, "\n5", "4|2", "4|2"},             // a first line that is empty
  };
  TForm form(SmallWindow());
  TEdit& box = form.Edit(1);
  auto* edit = static_cast<QLineEdit*>(box.Widgets().Widget.data());
  // SetText also starts the undo steps anew, so a later Ctrl+Z can take back no more than what is
  // brought in after this call.
  auto place = [&](const Place& p) {
    box.SetText(p.Before);
    edit->setCursorPosition(p.Start);
    if (p.Selected > 0) edit->setSelection(p.Start, p.Selected);
  };
  auto bring = [&](Way way, const Place& p) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(p.Brought);
    // Where the pointer goes: at the cursor.
    edit->setCursorPosition(p.Start + p.Selected);
    const QPoint pointer = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    // Finding the pointer's place moved the cursor and so dropped any selection, which is why the
    // starting state is set up after it.
    place(p);
    switch (way) {
      case Way::CtrlV:
        SendKey(edit, Qt::Key_V, Qt::ControlModifier, {});
        break;
      case Way::ShiftInsert:
        SendKey(edit, Qt::Key_Insert, Qt::ShiftModifier, {});
        break;
      case Way::MenuPaste: {
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, pointer, edit->mapToGlobal(pointer));
        QCoreApplication::sendEvent(edit, &menuEvent);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no menu of the box";
        // The key is the item's mnemonic, so this step depends on the menu's English text. The
        // check after it makes sure that the menu has closed and does not catch the keys sent
        // later.
        SendKey(menu, Qt::Key_P, Qt::NoModifier, "p");  // its item "&Paste"
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu stays open";
        break;
      }
      case Way::MiddleClick: {
        // A middle click pastes from the selection, which is a separate store from the clipboard
        // filled above.
        clipboard->setText(p.Brought, QClipboard::Selection);
        const QPointF global = edit->mapToGlobal(QPointF(pointer));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(pointer), global, Qt::MiddleButton,
                          Qt::MiddleButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pointer), global, Qt::MiddleButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &release);
        break;
      }
      case Way::Drop: {
        // The events keep a pointer to this object, so it has to outlive both. The enter event
        // goes first, as in a real drag.
        QMimeData dragged;
        dragged.setText(p.Brought);
        QDragEnterEvent enter(pointer, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &enter);
        QDropEvent drop(QPointF(pointer), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &drop);
        break;
      }
      case Way::InputMethod: {
        QInputMethodEvent composed;
        composed.setCommitString(p.Brought);
        QCoreApplication::sendEvent(edit, &composed);
        break;
      }
      case Way::MovingInput: {
        // The commit leaves the cursor at the start of the box: what it brought no longer
        // ends at the cursor.
        QInputMethodEvent composed({}, {{QInputMethodEvent::Selection, 0, 0}});
        composed.setCommitString(p.Brought);
        QCoreApplication::sendEvent(edit, &composed);
        break;
      }
    }
  };
  auto holds = [&](const std::string& text) {
    EXPECT_EQ(box.Text(), text);
    EXPECT_EQ(edit->text().toStdString(), text);
  };
  for (const auto& [way, name] : ways) {
    // The test platform has no selection to paste from; the end-to-end run pastes with a
    // middle click under X.
    if (way == Way::MiddleClick && !QGuiApplication::clipboard()->supportsSelection()) continue;
    for (const Place& p : places) {
      QString shown = p.Brought;
      shown.replace("\r", "\\r").replace("\n", "\\n");
      SCOPED_TRACE(name + " of \"" + shown.toStdString() + "\" into \"" + p.Before + "\" at " +
                   std::to_string(p.Start) + "+" + std::to_string(p.Selected));
      // With "23" selected in "1234", a paste replaces it and gives "15|4", while a drop lands
      // behind the "3" and gives "1235|4". The place of "|" is the expected cursor. Removing it
      // gives the text expected, and putting "Z" in its place gives the text after one more key.
      const std::string& after =
          way == Way::MiddleClick || way == Way::Drop ? p.AtPointer : p.Pasted;
      const auto cursor = static_cast<int>(after.find('|'));
      std::string typed = after;
      typed.replace(cursor, 1, "Z");
      std::string brought = after;
      brought.erase(cursor, 1);

      bring(way, p);
      holds(brought);
      EXPECT_EQ(edit->cursorPosition(), cursor);
      // One Ctrl+Z must restore the whole earlier text, replaced selection included. Cutting the
      // text down to its first line may not leave an undo step of its own.
      SendKey(edit, Qt::Key_Z, Qt::ControlModifier, {});
      holds(p.Before);

      // Brought in again from a fresh start, because the undo above took it back. Typing a letter
      // shows where the next key really lands, beyond what cursorPosition() reports.
      bring(way, p);
      SendKey(edit, Qt::Key_Z, Qt::NoModifier, "Z");
      holds(typed);
    }
  }

  // A commit that replaces the character before the cursor, and moves the cursor.
  place({"1234", 2, 0, {}, {}, {}});
  QInputMethodEvent replacing({}, {{QInputMethodEvent::Selection, 0, 0}});
  // The replacement starts one character before the cursor and covers one, so the "2" of "1234"
  // makes way for "5". The cursor belongs behind the "5", at 2, even though the event asks for
  // position 0.
  replacing.setCommitString("5\n6", -1, 1);
  QCoreApplication::sendEvent(edit, &replacing);
  holds("1534");
  EXPECT_EQ(edit->cursorPosition(), 2);
  SendKey(edit, Qt::Key_Z, Qt::ControlModifier, {});
  holds("1234");
}

TEST(Controls, AnEditBoxUndoesOnlyThePupilsEditsOfThisVisitAndNoProgramsText) {
  TForm form(SmallWindow());
  TEdit& box = form.Edit(1);
  auto* edit = static_cast<QLineEdit*>(box.Widgets().Widget.data());
  auto type = [&](const std::string& keys) {
    // A digit's character code equals its Qt key code, which is what lets the character serve as
    // the key. Lower-case letters would not match.
    for (char key : keys) SendKey(edit, key, Qt::NoModifier, QString(QChar(key)));
  };
  auto undo = [&] { SendKey(edit, Qt::Key_Z, Qt::ControlModifier, {}); };
  auto holds = [&](const std::string& text, int cursor) {
    EXPECT_EQ(box.Text(), text);
    EXPECT_EQ(edit->text().toStdString(), text);
    EXPECT_EQ(edit->cursorPosition(), cursor);
  };

  // A paste or a commit that brings only a line break changes nothing, its undo steps
  // included.
  for (const bool byInputMethod : {false, true}) {
    SCOPED_TRACE(byInputMethod ? "input method" : "Ctrl+V");
    box.SetText("12");
    type("3");
    edit->setCursorPosition(1);
    if (byInputMethod) {
      QInputMethodEvent composed;
      composed.setCommitString("\r\n");
      QCoreApplication::sendEvent(edit, &composed);
    } else {
      QGuiApplication::clipboard()->setText("\r\n");
      SendKey(edit, Qt::Key_V, Qt::ControlModifier, {});
    }
    holds("123", 1);
    // This takes back the "3" typed before the empty paste. Had the paste left a step of its own,
    // the first undo would be spent on it and "123" would remain.
    undo();
    holds("12", 2);
  }

  // The program's text starts the undo steps anew, even one with a line break, of which
  // the box keeps the first line.
  for (const std::string text : {"7", "5\n6"}) {
    box.SetText("12");
    type("3");
    box.SetText(text);
    undo();
    // Both texts come down to one character, "7" or "5", with the cursor behind it. The undo must
    // bring back neither the typed "3" nor the earlier "12".
    holds(text.substr(0, 1), 1);
  }

  // What the pupil did on an earlier visit of the window is not undone on this one; the
  // text and the cursor stay as the pupil left them.
  box.SetText("");
  VisitOnScreen(form, [&] {
    type("777");
    for (int n = 0; n < 3; ++n) SendKey(edit, Qt::Key_Backspace, Qt::NoModifier, {});
    type("12");
    // Leaves the cursor between "1" and "2", so the next visit can check that its position is kept
    // as well as the text. The typing and deleting before it fill the undo steps that must be gone
    // by then.
    SendKey(edit, Qt::Key_Left, Qt::NoModifier, {});
  });
  VisitOnScreen(form, [&] {
    holds("12", 1);
    undo();
    holds("12", 1);
  });
}

TEST(Windows, ADuplicateControlIsAFaultOfTheTableAndLeavesNoWindow) {
  FormSpec spec = SmallWindow();
  spec.Controls.push_back(EditAt(1, 10, 250, 50, 30, Times(24)));
  // When a constructor throws, the destructor of that object does not run, so the constructor has
  // to take down what it had built. The count of windows and the search by number show that
  // neither a widget nor a registration stays behind.
  const auto before = QApplication::topLevelWidgets().size();
  EXPECT_THROW(TForm form(spec), std::logic_error);
  EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
  EXPECT_EQ(FindForm(90), nullptr);
}

TEST(ErrorBox, EachBoxIsOneLineOnStandardError) {
  FixtureFolder folder;
  // Empties the buffer first, so that earlier output goes to the real stream and not into the file
  // compared below.
  std::fflush(stderr);
  const int saved = dup(2);
  const std::string copy = folder.File("stderr.txt");
  const int file = open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(file, 2);
  {
    ErrorBoxRecorder boxes;
    ErrorBox("Disk full");
    ErrorBox("File not found");
  }
  // Must come before the descriptor is put back, or buffered text would miss the file. The
  // recorder above keeps the boxes off the screen, but each still writes its line.
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  close(file);
  EXPECT_EQ(folder.Read("stderr.txt"), "Ostrel: Disk full.\nOstrel: File not found.\n");
}

TEST(Grids, CellsTakeTheirGivenSizeAndTheHeaderRowItsFaceColour) {
  ControlSpec row = StringGridAt(1, 10, 10, 500, 200, 3, 4, DefaultFont());
  row.CellWidth = 120;
  row.CellHeight = 20;
  TForm form(FormSpec{.Number = 92, .Controls = {row}});
  TStringGrid& grid = form.StringGrid(1);
  grid.SetCell(0, 0, "Завдання");
  grid.SetCell(1, 2, "так");  // set before the window's widgets exist
  auto* table = static_cast<QTableWidget*>(grid.Widgets().Widget.data());
  EXPECT_EQ(table->columnWidth(2), 120);
  EXPECT_EQ(table->rowHeight(3), 20);
  // The grid counts column first and the Qt table row first, so cell (1, 2) is item (2, 1).
  EXPECT_EQ(table->item(2, 1)->text().toStdString(), "так");
  EXPECT_EQ(table->item(0, 0)->background().color(), ToQColor(clBtnFace));
  EXPECT_NE(table->item(1, 0)->background().color(), ToQColor(clBtnFace));
  grid.SetRowCount(6);
  EXPECT_EQ(table->rowHeight(5), 20);
  EXPECT_EQ(grid.Cell(1, 2), "так");
}

TEST(Grids, WhatTheGridShowsFollowsItsCellsAndGrowingShowsOnlyTheCellsItGains) {
  TForm form(
      FormSpec{.Number = 92, .Controls = {StringGridAt(1, 10, 10, 500, 200, 3, 4, DefaultFont())}});
  TStringGrid& grid = form.StringGrid(1);
  auto* table = static_cast<QTableWidget*>(grid.Widgets().Widget.data());
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 3; ++column)
      grid.SetCell(column, row, IntToStr(10 * row + column));
  grid.SetRowCount(2);
  grid.SetColCount(2);
  // The grid is down to two by two here, so this cell lies outside it. The grid keeps values
  // beyond its present size, both this one and those written before it shrank.
  grid.SetCell(2, 3, "поза сіткою");  // kept, and shown once the grid reaches it
  grid.SetCell(1, 1, "так");
  int shown = 0;
  QObject::connect(table->model(), &QAbstractItemModel::dataChanged, [&] { ++shown; });
  grid.SetRowCount(5);
  // Each gained cell is announced once. Going from two rows to five at two columns gives 6, and
  // then from two columns to four at five rows adds 10.
  EXPECT_EQ(shown, 3 * 2);  // the three rows it gains, not the rows it kept
  grid.SetColCount(4);
  EXPECT_EQ(shown, 3 * 2 + 5 * 2);
  ASSERT_EQ(table->rowCount(), 5);
  ASSERT_EQ(table->columnCount(), 4);
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 4; ++column) {
      const QTableWidgetItem* item = table->item(row, column);
      // Row 4 and column 3 were never written, yet their cells need an item too, since the item
      // also carries the background colour.
      ASSERT_NE(item, nullptr) << row << "," << column;
      EXPECT_EQ(item->text().toStdString(), grid.Cell(column, row)) << row << "," << column;
      EXPECT_EQ(item->background().color() == ToQColor(clBtnFace), row == 0) << row;
    }
  }
  EXPECT_EQ(table->item(3, 2)->text().toStdString(), "поза сіткою");
  EXPECT_EQ(table->item(1, 1)->text().toStdString(), "так");
  EXPECT_EQ(table->item(3, 0)->text().toStdString(), "30");
}

TEST(Grids, TheFixedRowStaysInPlaceWhileTheOthersScroll) {
  // Twelve rows of 20 need 240 pixels and the control is 103 high, so the rows have to scroll.
  ControlSpec row = StringGridAt(1, 10, 10, 300, 103, 2, 12, DefaultFont());
  row.CellWidth = 120;
  row.CellHeight = 20;
  row.FixedRows = 1;
  TForm form(FormSpec{.Number = 93, .Controls = {row}});
  TStringGrid& grid = form.StringGrid(1);
  grid.SetCell(0, 0, "Номер завдання");
  grid.SetCell(1, 0, "Результат");
  for (int r = 1; r < 12; ++r) {
    grid.SetCell(0, r, IntToStr(r));
    grid.SetCell(1, r, r % 2 ? "Правильно" : "Неправильно");
  }
  form.Widgets().Window->show();
  auto* table = static_cast<QTableWidget*>(grid.Widgets().Widget.data());
  const QRect area = table->viewport()->geometry();
  // The grabbed picture includes the table's frame, so the header's rectangle is taken from where
  // the viewport lies inside it.
  const QRect header(area.left(), area.top(), area.width(), 20);
  const QRect firstBelow = header.translated(0, 20);
  const QImage top = table->grab().toImage();

  QScrollBar* bar = table->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 1);
  bar->setValue(bar->maximum());
  const QImage scrolled = table->grab().toImage();
  EXPECT_TRUE(scrolled.copy(header) == top.copy(header)) << "the fixed row moved";
  EXPECT_FALSE(scrolled.copy(firstBelow) == top.copy(firstBelow)) << "the rows did not scroll";
  EXPECT_EQ(table->rowAt(area.height() - 1), 11);  // the last row comes into view

  // A row brought back by the keyboard shows below the fixed row, not under it.
  const int hidden = bar->value();
  table->setCurrentCell(hidden, 0);
  // The bar counts in rows. At its old value this row was the topmost and lay under the fixed one,
  // so one step back puts it directly below: at 7, row 7 is covered, and at 6 it shows.
  EXPECT_EQ(bar->value(), hidden - 1);
  table->setCurrentCell(0, 1);  // the fixed row itself is always in view
  EXPECT_EQ(bar->value(), hidden - 1);
  // The highlight of a selected or current cell would change the pixels and spoil the comparison
  // with the first picture.
  table->clearSelection();
  table->setCurrentItem(nullptr);
  bar->setValue(0);
  EXPECT_TRUE(table->grab().toImage() == top) << "scrolled back, the grid looks as before";

  // The wheel turned over the fixed row scrolls the rows below it.
  QWidget* overHeader = table->childAt(header.center());
  ASSERT_NE(overHeader, nullptr);
  // The position has to be in the coordinates of the widget that receives the event, which may be
  // something lying over the table. A turn of -120 is one notch towards the user.
  QWheelEvent wheel(QPointF(overHeader->mapFrom(table, header.center())), QPointF(), QPoint(),
                    QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(overHeader, &wheel);
  EXPECT_GT(bar->value(), 0);
  EXPECT_TRUE(table->grab().toImage().copy(header) == top.copy(header)) << "the wheel moved it";
  form.Widgets().Window->hide();
}

TEST(Pictures, OnlyAWholeBitmapHeaderLoadsAndItsPixelsAreShownWhenTheWindowIs) {
  FixtureFolder folder;
  // Both broken files are shorter than the 54 bytes that a common bitmap's two headers take: this
  // one has 42 bytes and the next 20. A check of the first two letters alone would let them
  // through.
  folder.Write("kr/signature.bmp", "BM" + std::string(40, '\0'));  // the signature alone
  folder.Write("kr/short.bmp", FixtureBitmap().substr(0, 20));     // cut inside its header
  SaveTestBitmap(folder.File("kr/green.bmp"), 50, 40);
  TForm form(SmallWindow());
  for (const char* file : {"kr/signature.bmp", "kr/short.bmp"}) {
    try {
      form.Image(1).LoadFromFile(file);
      // Records the failure without leaving the test, so the second file is still tried.
      ADD_FAILURE() << file << " loaded as a picture";
    } catch (const EPlatformError& error) {
      EXPECT_STREQ(error.what(), "Bitmap image is not valid") << file;
    }
  }
  form.Image(2).LoadFromFile("kr/green.bmp");
  // The bitmap is as large as the control, 50 by 40, so the sampled pixel falls inside the
  // picture.
  EXPECT_EQ(CentreColour(form.Image(2)), QColor(Qt::green));
}
