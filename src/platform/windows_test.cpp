#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "platform/forms.h"
#include "platform/seams.h"
#include "platform/widgets.h"
#include "testing/testing.h"

namespace {

FormSpec Page() {
  return FormSpec{.Number = 93,
                  .PageWidth = 400,
                  .PageHeight = 300,
                  .Controls = {
                      EditAt(1, 10, 10, 100, 35, Times(24)),
                      EditAt(2, 10, 50, 100, 35, Times(24)),
                      CheckBoxAt(1, 10, 100, 15, 17, DefaultFont()),
                      ComboBoxAt(1, 10, 130, 60, Times(24), {"так", "ні"}),
                      LabelAt(1, 10, 200, Times(24), "Label1"),
                      ImageAt(1, 200, 10, 50, 40),
                  }};
}

void SaveBitmap(const std::string& path, Qt::GlobalColor colour) {
  QImage image(50, 40, QImage::Format_RGB32);
  image.fill(colour);
  ASSERT_TRUE(image.save(QString::fromStdString(path), "BMP"));
}

template <class Widget>
Widget* WidgetOf(TControl& control) {
  return static_cast<Widget*>(control.Widgets().Widget.data());
}

QColor ColourIn(TControl& control) {
  QImage shot = control.Widgets().Widget->grab().toImage();
  return shot.pixelColor(shot.width() / 2, shot.height() - 4);
}

}  // namespace

TEST(Windows, AHiddenWindowGivesItsBuffersBackAndIsShownAgainAsItWas) {
  FixtureFolder folder;
  folder.MakeFolder("kr");
  SaveBitmap(folder.File("kr/green.bmp"), Qt::green);
  SaveBitmap(folder.File("kr/blue.bmp"), Qt::blue);
  TForm form(Page());
  form.Image(1).LoadFromFile("kr/green.bmp");
  FormWindow* window = form.Widgets().Window;
  auto* picture = WidgetOf<ImageBox>(form.Image(1));

  VisitOnScreen(form, [&] {
    EXPECT_NE(window->windowHandle(), nullptr);
    auto* edit = WidgetOf<QLineEdit>(form.Edit(2));
    edit->setFocus();
    for (const char* key : {"4", "2"}) {
      QKeyEvent press(QEvent::KeyPress, key[0], Qt::NoModifier, key);
      QCoreApplication::sendEvent(edit, &press);
    }
    WidgetOf<QCheckBox>(form.CheckBox(1))->click();
    WidgetOf<QComboBox>(form.ComboBox(1))->setCurrentIndex(1);
    form.Label(1).SetCaption("3/4");
    form.Edit(2).SetColor(clRed);
    EXPECT_FALSE(picture->Pixmap().isNull());
  });

  // Hidden: the window's buffer is down to a pixel, and no pixels of pictures are kept.
  ASSERT_NE(window->backingStore(), nullptr);
  EXPECT_LE(window->backingStore()->size().width() * window->backingStore()->size().height(), 1);
  EXPECT_TRUE(picture->Pixmap().isNull());
  EXPECT_FALSE(form.Image(1).Widgets().Picture->Decoded());
  // A hidden window's timer may load pictures; they are not decoded until it is shown.
  form.Image(1).LoadFromFile("kr/blue.bmp");
  EXPECT_TRUE(picture->Pixmap().isNull());
  EXPECT_FALSE(form.Image(1).Widgets().Picture->Decoded());
  EXPECT_EQ(form.Edit(2).Text(), "42");

  VisitOnScreen(form, [&] {
    EXPECT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(WidgetOf<QLineEdit>(form.Edit(2))->text(), "42");
    EXPECT_TRUE(WidgetOf<QCheckBox>(form.CheckBox(1))->isChecked());
    EXPECT_EQ(WidgetOf<QComboBox>(form.ComboBox(1))->currentIndex(), 1);
    EXPECT_EQ(WidgetOf<QLabel>(form.Label(1))->text(), "3/4");
    EXPECT_GT(ColourIn(form.Edit(2)).red(), 200);
    EXPECT_EQ(ColourIn(form.Image(1)), QColor(Qt::blue));
    EXPECT_EQ(window->focusWidget(), WidgetOf<QLineEdit>(form.Edit(2)));
  });
  EXPECT_EQ(form.ComboBox(1).ItemIndex(), 1);
  EXPECT_TRUE(form.CheckBox(1).Checked());
}

TEST(Windows, AWindowShownAgainKeepsTheFocusItHadWhenItWasClosed) {
  TForm form(Page());
  FormWindow* window = form.Widgets().Window;
  auto* first = WidgetOf<QLineEdit>(form.Edit(1));
  auto* answer = WidgetOf<QLineEdit>(form.Edit(2));
  // A key goes where the window has its focus.
  auto press = [window](int key, const QString& text) {
    ASSERT_NE(window->focusWidget(), nullptr);
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(window->focusWidget(), &event);
  };
  // The program's focus, given before the window is first shown, is where it opens.
  form.Edit(1).SetFocus();
  VisitOnScreen(form, [&] { EXPECT_EQ(window->focusWidget(), first); });

  // Given while the window is shown; the pupil types and moves on with Tab.
  QWidget* away = nullptr;
  VisitOnScreen(form, [&] {
    form.Edit(2).SetFocus();
    press(Qt::Key_7, "7");
    press(Qt::Key_Tab, "");
    away = window->focusWidget();
  });
  ASSERT_NE(away, answer);
  VisitOnScreen(form, [&] {
    EXPECT_EQ(window->focusWidget(), away);
    press(Qt::Key_5, "5");
  });
  EXPECT_EQ(form.Edit(2).Text(), "7");

  // Given while the window is hidden: it is where the window opens next.
  form.Edit(1).SetFocus();
  VisitOnScreen(form, [&] { EXPECT_EQ(window->focusWidget(), first); });
}

namespace {

// A page larger than the screen, so that the window scrolls: a control far down on the
// right comes next after the first button in the order the toolkit hands the focus on.
FormSpec TallPage() {
  return FormSpec{.Number = 94,
                  .PageWidth = 1600,
                  .PageHeight = 1400,
                  .Controls = {
                      ButtonAt(1, 10, 10, 120, 40, Times(24), "Button1"),
                      EditAt(1, 1400, 1300, 100, 35, Times(24)),
                      ButtonAt(2, 10, 60, 120, 40, Times(24), "Button2"),
                      EditAt(2, 10, 110, 100, 35, Times(24)),
                      EditAt(3, 300, 200, 100, 35, Times(24)),
                  }};
}

QPoint ScrolledTo(TForm& form) {
  const seams::PageView view = seams::VisiblePage(form);
  return {view.Left, view.Top};
}

}  // namespace

TEST(Windows, HidingOrDisablingTheFocusedControlLeavesTheFocusWithTheWindowAndThePageWhereItIs) {
  TForm form(TallPage());
  FormWindow* window = form.Widgets().Window;
  VisitOnScreen(form, [&] {
    ASSERT_LT(seams::VisiblePage(form).Height, 1300) << "the page must scroll";
    // As a click does, then the click's handler hides the button.
    WidgetOf<QWidget>(form.Button(1))->setFocus(Qt::MouseFocusReason);
    form.Button(1).Hide();
    EXPECT_EQ(window->focusWidget(), nullptr);
    EXPECT_EQ(seams::ActiveControl(form), nullptr);
    EXPECT_EQ(ScrolledTo(form), QPoint(0, 0));

    WidgetOf<QWidget>(form.Button(2))->setFocus(Qt::MouseFocusReason);
    form.Button(2).SetEnabled(false);
    EXPECT_EQ(window->focusWidget(), nullptr);
    EXPECT_EQ(ScrolledTo(form), QPoint(0, 0));

    // The program's focus goes with its control too.
    form.Edit(2).SetFocus();
    ASSERT_TRUE(form.Edit(2).Focused());
    form.Edit(2).SetEnabled(false);
    EXPECT_FALSE(form.Edit(2).Focused());
    EXPECT_EQ(window->focusWidget(), nullptr);
    EXPECT_EQ(ScrolledTo(form), QPoint(0, 0));

    // A key then goes to the window, which does nothing with it.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QCoreApplication::sendEvent(window, &space);
    EXPECT_EQ(window->focusWidget(), nullptr);
  });
}

TEST(Windows, TheFocusGivenScrollsItsControlIntoViewOnlyWhenItIsOutOfViewAndNoFurther) {
  TForm form(TallPage());
  VisitOnScreen(form, [&] {
    const int width = seams::VisiblePage(form).Width, height = seams::VisiblePage(form).Height;
    ASSERT_LT(height, 1300);
    // In view: nothing moves.
    form.Edit(2).SetFocus();
    EXPECT_EQ(ScrolledTo(form), QPoint(0, 0));
    // Below and right of the view: it comes just inside its bottom right corner.
    form.Edit(1).SetFocus();
    EXPECT_EQ(ScrolledTo(form), QPoint(1500 - width, 1335 - height));
    // Now in view, from where the page is: nothing moves.
    const QPoint there = ScrolledTo(form);
    form.Edit(1).SetFocus();
    EXPECT_EQ(ScrolledTo(form), there);
    // Above and left of the view: it comes just inside its top left corner.
    form.Edit(3).SetFocus();
    EXPECT_EQ(ScrolledTo(form), QPoint(300, 200));
  });
}

namespace {

// Lets the toolkit deliver what a window manager's change, and the program's answer to it,
// post.
void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

void SetMinimized(QWidget& window, bool minimized) {
  window.setWindowState(minimized ? window.windowState() | Qt::WindowMinimized
                                  : window.windowState() & ~Qt::WindowMinimized);
  Settle();
}

}  // namespace

TEST(Windows, OneWindowIsOnTheScreenAtATimeAndItsOpenerComesBackWhenItCloses) {
  TForm opener(TallPage());
  TForm modal(Page());
  FormWindow* behind = opener.Widgets().Window;
  FormWindow* front = modal.Widgets().Window;
  bool clicked = false;
  opener.Button(1).OnClick = [&clicked] { clicked = true; };
  auto click = [](QWidget* widget) {
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(widget, &event);
    }
  };
  VisitOnScreen(opener, [&] {
    EXPECT_EQ(WindowOnTheScreen(), behind);
    VisitOnScreen(modal, [&] {
      // Once it is drawn, its opener leaves the screen.
      Settle();
      EXPECT_TRUE(front->isVisible());
      EXPECT_TRUE(front->isMaximized());
      EXPECT_TRUE(behind->isHidden()) << "the opener stays on the screen under it";
      EXPECT_EQ(WindowOnTheScreen(), front);
      // An ordinary window: it belongs to no other and blocks none, and is offered a
      // minimize like any other.
      ASSERT_NE(front->windowHandle(), nullptr);
      EXPECT_EQ(front->windowHandle()->transientParent(), nullptr);
      EXPECT_EQ(front->windowModality(), Qt::NonModal);
      EXPECT_TRUE(front->windowFlags() & Qt::WindowMinimizeButtonHint);
      EXPECT_EQ(front->windowType(), Qt::Window);

      // A click on its way to the opener, which came too late for it, reaches nothing:
      // whether the opener is still on the screen under this window or gone.
      click(opener.Button(1).Widgets().Widget);
      EXPECT_FALSE(clicked);

      // Minimized and brought back by the window manager, it goes and comes back alone:
      // nothing else of the program comes to the screen meanwhile.
      SetMinimized(*front, true);
      EXPECT_TRUE(front->isMinimized());
      EXPECT_TRUE(behind->isHidden());
      SetMinimized(*front, false);
      EXPECT_FALSE(front->isMinimized());
      EXPECT_TRUE(front->isVisible());
      EXPECT_TRUE(behind->isHidden());
    });
    // Closed, it leaves the screen to its opener, which takes clicks again, once the opener
    // is drawn.
    EXPECT_TRUE(behind->isVisible());
    Settle();
    EXPECT_TRUE(front->isHidden());
    EXPECT_TRUE(behind->isVisible());
    EXPECT_TRUE(behind->isMaximized());
    EXPECT_EQ(WindowOnTheScreen(), behind);
    click(opener.Button(1).Widgets().Widget);
    EXPECT_TRUE(clicked);
  });
  EXPECT_EQ(WindowOnTheScreen(), nullptr);
}

TEST(Windows, AnErrorBoxLeavesTheScreenWithItsWindowAndComesBackInFront) {
  TForm form(Page());
  FormWindow* window = form.Widgets().Window;
  ErrorBoxesOnScreen shown;
  bool answered = false;
  VisitOnScreen(form, [&] {
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->parentWidget(), window) << "the box belongs to the window on the screen";

      // Minimized alone, the box takes its window along.
      SetMinimized(*box, true);
      EXPECT_TRUE(window->isMinimized());
      // The window brought back brings the box back, in front.
      SetMinimized(*window, false);
      EXPECT_FALSE(box->isMinimized());
      EXPECT_TRUE(box->isVisible());
      EXPECT_EQ(QApplication::activeWindow(), box);

      // The window minimized under its box takes the box along, whether or not the window
      // manager does, and brings it back in front.
      SetMinimized(*window, true);
      EXPECT_TRUE(box->isMinimized());
      SetMinimized(*window, false);
      EXPECT_FALSE(box->isMinimized());
      EXPECT_EQ(QApplication::activeWindow(), box);

      // Both minimized, and the box brought back: its window comes back with it.
      SetMinimized(*window, true);
      SetMinimized(*box, true);
      SetMinimized(*box, false);
      EXPECT_FALSE(window->isMinimized());
      EXPECT_TRUE(window->isMaximized());
      EXPECT_FALSE(box->isMinimized());

      // Its OK still answers.
      box->button(QMessageBox::Ok)->click();
      answered = true;
    });
    ErrorBox("File access denied");
    EXPECT_TRUE(answered);
    EXPECT_FALSE(window->isMinimized());
  });
}

TEST(Windows, ABoxOverAWindowPutAwayWaitsWithItAndComesBackInFrontWithIt) {
  TForm form(Page());
  FormWindow* window = form.Widgets().Window;
  ErrorBoxesOnScreen shown;
  bool answered = false;
  VisitOnScreen(form, [&] {
    // The pupil has put the window away when a step fails.
    SetMinimized(*window, true);
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_TRUE(box->isMinimized()) << "the box stands alone on the screen";
      SetMinimized(*window, false);
      EXPECT_FALSE(box->isMinimized());
      EXPECT_EQ(QApplication::activeWindow(), box);
      box->button(QMessageBox::Ok)->click();
      answered = true;
    });
    ErrorBox("I/O error 5");
    EXPECT_TRUE(answered);
  });
}

namespace {

template <int WindowNumber>
class PlainWindow : public TForm {
 public:
  PlainWindow()
      : TForm(FormSpec{
            .Number = WindowNumber, .PageWidth = 300, .PageHeight = 200, .Controls = {}}) {}
};

}  // namespace

TEST(Windows, TheMainWindowClosedEndsTheProgramWhileTheWindowJustClosedIsStillLeaving) {
  int argc = 1;
  char name[] = "ostrel";
  char* argv[] = {name, nullptr};
  TApplication program(argc, argv);
  TForm* menu = program.CreateForm<PlainWindow<91>>();
  TForm* trainer = program.CreateForm<PlainWindow<92>>();
  // A double click on the trainer's return button, over the menu's exit: the second click
  // closes the menu before the trainer has left the screen.
  QTimer::singleShot(0, [&] {
    QTimer::singleShot(0, [&] {
      trainer->Close();
      EXPECT_TRUE(trainer->Widgets().Window->isVisible());
      menu->Close();
    });
    trainer->ShowModal();
  });
  bool ended = true;
  QTimer stuck;
  stuck.setSingleShot(true);
  QObject::connect(&stuck, &QTimer::timeout, [&ended] {
    ended = false;
    QCoreApplication::exit(1);
  });
  stuck.start(5000);
  EXPECT_EQ(program.Run(), 0);
  EXPECT_TRUE(ended) << "the program went on with no window on the screen";
}
