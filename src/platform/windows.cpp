// Windows: the maximized top-level window with its scrolling page, the modal loop that shows
// one window of the program on the screen at a time, the control registry of each window and
// the registry of windows.
#include <malloc.h>

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QPixmapCache>
#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "platform/forms.h"
#include "platform/seams.h"
#include "platform/widgets.h"

namespace {

std::map<int, TForm*>& Registry() {
  static std::map<int, TForm*> forms;
  return forms;
}

// Moves a scroll bar the least that shows [start, start + length) in a view `view` long.
void BringIntoView(QScrollBar& bar, int start, int length, int view) {
  const int first = bar.value();
  if (start < first) {
    bar.setValue(start);
  } else if (start + length > first + view) {
    bar.setValue(std::min(start, start + length - view));
  }
}

// The windows shown, in the order they were opened: the main window first, and the one on
// the screen last. Only that one is on the screen: a window shown modally covers its opener,
// which leaves the screen until it closes. So the window manager only ever has one ordinary
// window of the program to minimize and bring back, by whatever way it offers, and no window
// that takes no click is ever left on the screen.
std::vector<TForm*>& Shown() {
  static std::vector<TForm*> shown;
  return shown;
}

// What a pupil does with the keyboard and the mouse, which only the window on the screen
// takes: a click or a key that was on its way to a window when the window left the screen
// reaches nothing.
bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

class InputOffTheScreen : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!IsInput(event->type()) || !watched->isWidgetType()) return false;
    auto* window = dynamic_cast<FormWindow*>(static_cast<QWidget*>(watched)->window());
    return window && !Shown().empty() && window != Shown().back()->Widgets().Window;
  }
};

// Runs `drawn` once the window is drawn on the screen (the window manager maps it in its own
// time), or after a second at the latest, should it never be.
class OnceExposed : public QObject {
 public:
  OnceExposed(QWindow* window, std::function<void()> drawn)
      : QObject(window), window_(window), drawn_(std::move(drawn)) {
    window->installEventFilter(this);
    QTimer::singleShot(1000, this, [this] { Run(); });
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Expose && window_->isExposed()) {
      QTimer::singleShot(0, this, [this] { Run(); });
    }
    return false;
  }

 private:
  void Run() {
    if (!drawn_) return;
    std::exchange(drawn_, nullptr)();
    deleteLater();
  }
  QWindow* window_;
  std::function<void()> drawn_;
};

// Once for the application (a test may make one after another).
void DropInputOffTheScreen() {
  static QPointer<InputOffTheScreen> filter;
  if (filter || !qApp) return;
  filter = new InputOffTheScreen;
  filter->setParent(qApp);
  qApp->installEventFilter(filter);
}

void Remove(std::vector<TForm*>& forms, TForm* form) {
  forms.erase(std::remove(forms.begin(), forms.end(), form), forms.end());
}

}  // namespace

QWidget* WindowOnTheScreen() {
  if (Shown().empty()) return nullptr;
  FormWindow* window = Shown().back()->Widgets().Window;
  return window && window->isVisible() ? window : nullptr;
}

void ScrollIntoView(QScrollArea& scroll, const QWidget& widget) {
  QWidget* page = scroll.widget();
  if (!page || !page->isAncestorOf(&widget)) return;
  const QPoint at = widget.mapTo(page, QPoint(0, 0));
  BringIntoView(*scroll.horizontalScrollBar(), at.x(), widget.width(), scroll.viewport()->width());
  BringIntoView(*scroll.verticalScrollBar(), at.y(), widget.height(), scroll.viewport()->height());
}

// ---- windows ---------------------------------------------------------------------------

void FormWindow::closeEvent(QCloseEvent* event) {
  // The close box does what the return button does: hide, keep everything.
  event->ignore();
  form_.Close();
}

TForm::TForm(const FormSpec& spec)
    : number_(spec.Number),
      pageWidth_(spec.PageWidth),
      pageHeight_(spec.PageHeight),
      widgets_(std::make_unique<FormWidgets>()) {
  if (pageWidth_ <= 0 || pageHeight_ <= 0) {
    int right = 0, bottom = 0;
    for (const auto& row : spec.Controls) {
      right = std::max(right, row.Left + row.Width);
      bottom = std::max(bottom, row.Top + std::max(row.Height, row.Font.Height + 8));
    }
    if (pageWidth_ <= 0) pageWidth_ = right + 8;
    if (pageHeight_ <= 0) pageHeight_ = bottom + 8;
  }
  AddControls(spec);
  RegisterForm(this);
}

FormWidgets& TForm::Widgets() {
  Realize();
  return *widgets_;
}

void TForm::Realize() {
  if (widgets_->Window) return;
  auto* window = new FormWindow(*this);
  window->setWindowTitle(ToQString(Caption()));
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, ToQColor(clBtnFace));
  window->setPalette(palette);
  auto* scroll = new QScrollArea(window);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scroll->setWidgetResizable(false);
  auto* page = new QWidget();
  page->setFixedSize(pageWidth_, pageHeight_);
  page->setAutoFillBackground(true);
  page->setPalette(palette);
  scroll->setWidget(page);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  window->resize(std::min(pageWidth_, 1024), std::min(pageHeight_, 740));
  widgets_->Window = window;
  widgets_->Scroll = scroll;
  widgets_->Page = page;

  for (TControl* control : order_) control->Realize();
  // Labels and pictures are painted on the page itself, so every box, button and list lies
  // above them, whatever their order in the table: a fraction bar never covers an edit.
  for (TControl* control : order_) {
    switch (control->Kind()) {
      case ControlKind::Button:
      case ControlKind::CheckBox:
      case ControlKind::ComboBox:
      case ControlKind::Edit:
      case ControlKind::StringGrid:
        control->Widgets().Widget->raise();
        break;
      default:
        break;
    }
  }
  for (TControl* control : order_) control->AttachDrawing();
}

void TForm::ReleaseDrawing() {
  FormWindow* window = widgets_->Window;
  if (!window || widgets_->Released || !window->isHidden()) return;
  widgets_->Released = true;
  widgets_->FocusedWhenHidden = window->focusWidget();
  for (TControl* control : order_) control->ReleaseDrawing();
  // The window's buffer is as large as the screen: a hidden window keeps the smallest one,
  // and the toolkit sizes it to the window again when it is next painted.
  if (QBackingStore* store = window->backingStore()) store->resize(QSize(1, 1));
  ReleaseUnshownPictures();
  // The style keeps a picture of every button face, box and frame it has drawn, in each
  // size: after a few windows that is megabytes that the windows still shown redraw, if
  // ever, in a moment.
  QPixmapCache::clear();
  // Much of what was freed lies in small blocks of the heap: hand its free pages back to
  // the system now rather than whenever the heap next shrinks.
  malloc_trim(0);
}

void TForm::AttachDrawing() {
  if (!widgets_->Window || !widgets_->Released) return;
  widgets_->Released = false;
  for (TControl* control : order_) control->AttachDrawing();
  if (QWidget* focused = widgets_->FocusedWhenHidden) focused->setFocus();
}

void TForm::TellTimers(bool shown) {
  for (TControl* control : order_) {
    if (control->Kind() != ControlKind::Timer) continue;
    auto* timer = static_cast<TTimer*>(control);
    if (shown)
      timer->WindowShown();
    else
      timer->WindowHidden();
  }
}

void TForm::AddControls(const FormSpec& spec) {
  for (const auto& row : spec.Controls) {
    std::unique_ptr<TControl> control;
    switch (row.Kind) {
      case ControlKind::Button:
        control = std::make_unique<TButton>(*this, row);
        break;
      case ControlKind::CheckBox:
        control = std::make_unique<TCheckBox>(*this, row);
        break;
      case ControlKind::ComboBox:
        control = std::make_unique<TComboBox>(*this, row);
        break;
      case ControlKind::Edit:
        control = std::make_unique<TEdit>(*this, row);
        break;
      case ControlKind::Image:
        control = std::make_unique<TImage>(*this, row);
        break;
      case ControlKind::Label:
        control = std::make_unique<TLabel>(*this, row);
        break;
      case ControlKind::StringGrid:
        control = std::make_unique<TStringGrid>(*this, row);
        break;
      case ControlKind::Timer:
        control = std::make_unique<TTimer>(*this, row);
        break;
    }
    auto key = std::make_pair(row.Kind, row.Number);
    if (controls_.count(key)) throw std::logic_error("duplicate control " + control->Name());
    order_.push_back(control.get());
    controls_[key] = std::move(control);
  }
}

TForm::~TForm() {
  UnregisterForm(this);
  Remove(Shown(), this);
  controls_.clear();
  delete widgets_->Window;
}

std::string TForm::Caption() const { return "Form" + std::to_string(number_); }

bool TForm::IsMainForm() const { return IsApplicationMainForm(this); }

void TForm::ShowModal() {
  if (showing_) return;
  showing_ = true;
  if (seams::ModalDriver) {
    AttachDrawing();
    TellTimers(true);
    auto driver = seams::ModalDriver;
    driver(*this);
    showing_ = false;
    TellTimers(false);
    ReleaseDrawing();
    return;
  }
  Realize();
  AttachDrawing();
  for (TControl* control : order_) control->SettleGeometry();
  DropInputOffTheScreen();
  Shown().push_back(this);
  ComeOnScreen();
  if (widgets_->FocusAwaitsShowing && widgets_->Focused && widgets_->Focused->Widgets().Widget) {
    widgets_->Focused->Widgets().Widget->setFocus();
  }
  widgets_->FocusAwaitsShowing = false;
  if (auto visit = std::exchange(seams::ShownVisit, nullptr)) {
    QTimer::singleShot(0, widgets_->Window, [this, visit] {
      QCoreApplication::processEvents();
      visit(*this);
      Close();
    });
  }
  QEventLoop loop;
  widgets_->Loop = &loop;
  if (showing_) loop.exec();
  widgets_->Loop = nullptr;
  showing_ = false;
  TellTimers(false);
  // Only here, once the modal loop has ended: the native window may still be delivering
  // the click or close event that closed the window.
  ReleaseDrawing();
}

void TForm::ComeOnScreen() {
  FormWindow* window = widgets_->Window;
  // A window minimized on an earlier visit and brought back by the window manager still
  // asks, among its hints to the window manager, to start iconic: the toolkit rewrites the
  // hints only when the state it is asked for changes, and the state it knows is already
  // maximized again. Some window managers honour the hint at the next mapping and put the
  // window straight into the task bar. So a hidden window passes through the plain state
  // first, and is mapped asking for a normal, maximized start. (One closed while minimized
  // changes state anyway.)
  if (window->isHidden() && window->windowHandle() && !window->isMinimized()) {
    window->setWindowState(Qt::WindowNoState);
  }
  window->showMaximized();
  window->raise();
  window->activateWindow();
  TellTimers(true);
  // The window it takes the place of leaves the screen only once this one is drawn there,
  // so that the screen never shows the desktop between the two.
  QWindow* handle = window->windowHandle();
  if (handle->isExposed()) {
    TakeTheCoveredAway();
  } else {
    new OnceExposed(handle, [] { TakeTheCoveredAway(); });
  }
}

void TForm::TakeTheCoveredAway() {
  TForm* front = Shown().empty() ? nullptr : Shown().back();
  for (const auto& [number, form] : Registry()) {
    FormWindow* window = form->widgets_->Window;
    if (form == front || !window || window->isHidden()) continue;
    window->hide();
    if (form->showing_) {
      form->TellTimers(false);  // covered by the window it opened
    } else {
      form->ReleaseDrawing();  // closed
    }
  }
}

void TForm::Close() {
  if (!showing_) return;
  showing_ = false;
  // The window it covered comes back first, over it, so the screen is never empty.
  const bool onScreen = !Shown().empty() && Shown().back() == this;
  Remove(Shown(), this);
  if (onScreen && !Shown().empty()) {
    Shown().back()->ComeOnScreen();  // which takes this one away once drawn
  } else if (widgets_->Window) {
    widgets_->Window->hide();
  }
  TellTimers(false);
  if (widgets_->Loop) widgets_->Loop->quit();
  // The main window closed ends the program, whatever window is still on its way off the
  // screen: the toolkit's own quit first asks every window shown to close, and a window of
  // the program never agrees to (its close box is its return button), so a quick click on
  // the main menu's exit, while the window just closed is still mapped, would leave the
  // program running with no window at all.
  if (IsMainForm()) QCoreApplication::exit(0);
}

void TForm::ShowAsMain() {
  Realize();
  for (TControl* control : order_) control->SettleGeometry();
  showing_ = true;
  Shown().push_back(this);
  widgets_->Window->showMaximized();
  TellTimers(true);
}

TControl& TForm::Control(ControlKind kind, int number) {
  auto it = controls_.find({kind, number});
  if (it == controls_.end()) {
    throw std::logic_error(Caption() + " has no " + KindStem(kind) + std::to_string(number));
  }
  return *it->second;
}

bool TForm::Has(ControlKind kind, int number) const { return controls_.count({kind, number}) != 0; }

TButton& TForm::Button(int n) { return static_cast<TButton&>(Control(ControlKind::Button, n)); }
TLabel& TForm::Label(int n) { return static_cast<TLabel&>(Control(ControlKind::Label, n)); }
TEdit& TForm::Edit(int n) { return static_cast<TEdit&>(Control(ControlKind::Edit, n)); }
TCheckBox& TForm::CheckBox(int n) {
  return static_cast<TCheckBox&>(Control(ControlKind::CheckBox, n));
}
TComboBox& TForm::ComboBox(int n) {
  return static_cast<TComboBox&>(Control(ControlKind::ComboBox, n));
}
TImage& TForm::Image(int n) { return static_cast<TImage&>(Control(ControlKind::Image, n)); }
TTimer& TForm::Timer(int n) { return static_cast<TTimer&>(Control(ControlKind::Timer, n)); }
TStringGrid& TForm::StringGrid(int n) {
  return static_cast<TStringGrid&>(Control(ControlKind::StringGrid, n));
}

void RegisterForm(TForm* form) { Registry()[form->Number()] = form; }
void UnregisterForm(TForm* form) {
  auto it = Registry().find(form->Number());
  if (it != Registry().end() && it->second == form) Registry().erase(it);
}
TForm* FindForm(int number) {
  auto it = Registry().find(number);
  return it == Registry().end() ? nullptr : it->second;
}

namespace seams {

TControl* ActiveControl(TForm& form) {
  QWidget* focused = form.Widgets().Window->focusWidget();
  if (!focused) return nullptr;
  for (TControl* control : form.Controls()) {
    QWidget* widget = control->Widgets().Widget;
    if (widget && (widget == focused || widget->isAncestorOf(focused))) return control;
  }
  return nullptr;
}

PageView VisiblePage(TForm& form) {
  QScrollArea* scroll = form.Widgets().Scroll;
  return {scroll->horizontalScrollBar()->value(), scroll->verticalScrollBar()->value(),
          scroll->viewport()->width(), scroll->viewport()->height()};
}

}  // namespace seams
