// The toolkit side of controls and windows: private to the platform layer.
#pragma once

#include <sys/stat.h>

#include <QByteArray>
#include <QColor>
#include <QEventLoop>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <map>
#include <memory>
#include <string>

#include "platform/forms.h"

// Small conversions between the platform's values and the toolkit's.
QString ToQString(const std::string& text);
QColor ToQColor(TColor color);
QFont ToQFont(const FontSpec& spec);
TColor DefaultColor(ControlKind kind);

// Makes the control's OnKeyDown hear the keys pressed in its widget.
void WatchKeys(QWidget* widget, TControl& control);

// Whether the form is the application's main window (false without an application).
bool IsApplicationMainForm(const TForm* form);

// A picture file, checked to be a bitmap when loaded, and read and decoded only when it is
// first shown: the pages built at start-up hold many pictures a pupil may never open.
class PictureData {
 public:
  explicit PictureData(std::string path) : path_(std::move(path)) {}
  const QPixmap& Pixmap();

 private:
  std::string path_;  // on disk
  QPixmap pixmap_;
  bool decoded_ = false;
};

// A read picture and the file state it was read in.
struct CachedPicture {
  off_t Size;
  struct timespec Modified;
  std::shared_ptr<PictureData> Picture;
};
// The application's picture cache; none without an application object.
std::map<std::string, CachedPicture>* PictureCache();

struct ControlWidgets {
  QPointer<QWidget> Widget;  // null for a timer, and until the window's widgets are made
  QTimer* Timer = nullptr;
  std::shared_ptr<PictureData> Picture;  // a picture box's picture
};

class FormWindow;

struct FormWidgets {
  FormWindow* Window = nullptr;
  QScrollArea* Scroll = nullptr;
  QWidget* Page = nullptr;
  QEventLoop* Loop = nullptr;  // the modal loop while the window is shown modally
  TControl* Focused = nullptr;
};

// A picture box: natural size clipped, or scaled down to fit keeping its proportions.
class ImageBox : public QWidget {
 public:
  ImageBox(QWidget* parent, PictureMode mode) : QWidget(parent), mode_(mode) {}
  void SetPixmap(const QPixmap& pixmap) {
    pixmap_ = pixmap;
    update();
  }
  const QPixmap& Pixmap() const { return pixmap_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PictureMode mode_;
  QPixmap pixmap_;
};

// The top-level window: its close box does what the window's return button does.
class FormWindow : public QWidget {
 public:
  explicit FormWindow(TForm& form) : form_(form) {}

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  TForm& form_;
};
