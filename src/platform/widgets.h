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

// Scrolls the page the least that brings the widget on it wholly into view (its top left
// corner, when it is larger than the view), and not at all when it is in view already.
void ScrollIntoView(QScrollArea& scroll, const QWidget& widget);

// The window of the program on the screen now, if one is.
QWidget* WindowOnTheScreen();

// Whether the form is the application's main window (false without an application).
bool IsApplicationMainForm(const TForm* form);

// Whether the application asks the toolkit for its xcb platform, given QT_QPA_PLATFORM and
// DISPLAY as the environment holds them (null when unset): when no platform is named (unset
// or empty) and there is an X display (set and not empty). Otherwise the toolkit chooses, or
// takes the platform named.
bool WantsXcb(const char* platform, const char* display);

// A picture file, checked to be a bitmap when loaded, and read and decoded only when it is
// shown: the pages built at start-up hold many pictures a pupil may never open, and a
// hidden window's pictures are given back until it is shown again. Once shown, the file's
// bytes are kept, so a window shown again shows what it showed, whatever became of the
// file meanwhile; a bitmap file is a fraction of its decoded pixels.
class PictureData {
 public:
  explicit PictureData(std::string path) : path_(std::move(path)) {}
  // The pixels, decoded on first use. A file whose pixels do not decode is reported once,
  // in the error box, and shows nothing.
  const QPixmap& Pixmap();
  // Gives the decoded pixels back unless a picture box still shows them.
  void Release();
  // Gives the kept bytes back too, for a picture no picture box holds any more: it is
  // read again if it is ever shown again.
  void Forget();
  bool Decoded() const { return !pixmap_.isNull(); }

 private:
  std::string path_;  // on disk
  QByteArray bytes_;  // the file as it was when first shown, once its pixels decoded
  QPixmap pixmap_;
  bool decoded_ = false;
  bool invalid_ = false;  // decoding failed and was reported: not tried again
};

// Gives back the decoded pixels of every cached picture that no picture box shows.
void ReleaseUnshownPictures();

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
  QEventLoop* Loop = nullptr;   // the modal loop while the window is shown modally
  TControl* Focused = nullptr;  // the control the program gave the focus last
  // The program gave the focus while the window was hidden (before it was first shown, or
  // since it was closed): showing the window puts it there. Otherwise a window shown again
  // keeps the focus it had when it was closed, wherever the pupil had moved it.
  bool FocusAwaitsShowing = false;
  // A hidden window gives back what it holds only to be drawn (its window buffer, its
  // pictures' pixels) and takes it again when shown; its widgets and so every control's
  // state stay.
  bool Released = false;
  QPointer<QWidget> FocusedWhenHidden;  // the widget that had the focus when it was hidden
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
