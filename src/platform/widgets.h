// The toolkit side of controls and windows: private to the platform layer.
#pragma once

#include <QEventLoop>
#include <QPixmap>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>

#include "platform/forms.h"

struct ControlWidgets {
  QPointer<QWidget> Widget;  // null for a timer
  QTimer* Timer = nullptr;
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
