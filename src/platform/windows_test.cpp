#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "platform/forms.h"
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

// Shows the window in its real modal loop, runs `visit` inside it once the window is
// active, as a pupil finds it, and closes it (also when `visit` did not).
void Visit(TForm& form, const std::function<void()>& visit) {
  QTimer start;
  start.setSingleShot(true);
  QObject::connect(&start, &QTimer::timeout, [&] {
    QCoreApplication::processEvents();
    visit();
    form.Close();
  });
  start.start(0);
  form.ShowModal();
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

  Visit(form, [&] {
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

  Visit(form, [&] {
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
  Visit(form, [&] { EXPECT_EQ(window->focusWidget(), first); });

  // Given while the window is shown; the pupil types and moves on with Tab.
  QWidget* away = nullptr;
  Visit(form, [&] {
    form.Edit(2).SetFocus();
    press(Qt::Key_7, "7");
    press(Qt::Key_Tab, "");
    away = window->focusWidget();
  });
  ASSERT_NE(away, answer);
  Visit(form, [&] {
    EXPECT_EQ(window->focusWidget(), away);
    press(Qt::Key_5, "5");
  });
  EXPECT_EQ(form.Edit(2).Text(), "7");

  // Given while the window is hidden: it is where the window opens next.
  form.Edit(1).SetFocus();
  Visit(form, [&] { EXPECT_EQ(window->focusWidget(), first); });
}
