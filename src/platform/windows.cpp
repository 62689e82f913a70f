// Windows: the maximized top-level window with its scrolling page, the modal loop, the
// control registry of each window and the registry of windows.
#include <malloc.h>

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QPixmapCache>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <map>
#include <utility>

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

// The application's main form, when it has one.
TForm* FindMainForm() {
  for (const auto& [number, form] : Registry())
    if (form->IsMainForm()) return form;
  return nullptr;
}

// Whether the program itself is changing a window's state now: the toolkit reports such a
// change at once, from inside the call, and the program never answers its own changes.
bool changingStateItself = false;

// Minimizes, or brings back maximized, every window of the program on the screen that is not
// so yet; brought back, the modal window shown last is in front. Only ever in answer to the
// window manager minimizing or bringing back one of them, for the window managers that
// would otherwise leave a window on the screen that takes no click:
// - Metacity, Marco and Fluxbox minimize a modal window alone when asked to (the protocol's
//   request), even though it is offered no minimize, and leave its openers on the screen;
//   KWin minimizes an opener and its own openers and leaves the modal window.
// - Metacity and Marco bring back only the window activated and the windows transient for
//   it: a modal window minimized before stays so, and its opener takes no click.
// Openbox minimizes and brings back the whole family itself; IceWM, xfwm4 and Mutter
// refuse to minimize a window shown modally and take all of it along with the main
// window. There, every window is already as asked, and nothing is done.
void FollowTheWindowManager(bool minimized) {
  changingStateItself = true;
  for (const auto& [number, form] : Registry()) {
    FormWindow* window = form->Showing() ? form->Widgets().Window : nullptr;
    if (!window || !window->isVisible() || window->isMinimized() == minimized) continue;
    if (minimized) {
      form->Widgets().AskedMinimized = true;
      window->showMinimized();
    } else {
      window->showMaximized();
    }
  }
  changingStateItself = false;
  if (minimized) return;
  QWidget* front = QApplication::activeModalWidget();
  if (!front) {
    TForm* main = FindMainForm();
    if (main && main->Showing()) front = main->Widgets().Window;
  }
  if (!front) return;
  front->raise();
  front->activateWindow();
}

// How a window shown modally asks to be framed: a title, the window menu, maximize and
// close, and no minimize. Minimized alone, a modal window would leave its openers on the
// screen, ignoring every click; so the window manager is asked not to offer it, and the
// pupil minimizes the program from the window it was opened from, which takes the modal
// window with it (it is transient for that one).
constexpr Qt::WindowFlags kModalWindowFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
    Qt::WindowCloseButtonHint;
// The toolkit's X11 window kind "normal" (_NET_WM_WINDOW_TYPE_NORMAL), named before the
// kind the window's flags give.
constexpr int kNormalWindowKind = 0x000001;

}  // namespace

void ScrollIntoView(QScrollArea& scroll, const QWidget& widget) {
  QWidget* page = scroll.widget();
  if (!page || !page->isAncestorOf(&widget)) return;
  const QPoint at = widget.mapTo(page, QPoint(0, 0));
  BringIntoView(*scroll.horizontalScrollBar(), at.x(), widget.width(), scroll.viewport()->width());
  BringIntoView(*scroll.verticalScrollBar(), at.y(), widget.height(), scroll.viewport()->height());
}

// ---- windows ---------------------------------------------------------------------------

// The window manager minimized this window, or brought it back: the program follows it
// with its other windows, so that it goes, and comes back, as a whole.
void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || changingStateItself || !form_.Showing()) {
    return;
  }
  const auto* change = static_cast<QWindowStateChangeEvent*>(event);
  const bool minimized = isMinimized();
  if (bool(change->oldState() & Qt::WindowMinimized) == minimized) return;
  // Once the toolkit has done with this change.
  QTimer::singleShot(0, qApp, [minimized] { FollowTheWindowManager(minimized); });
}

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
  FormWindow* window = widgets_->Window;
  window->setWindowModality(Qt::ApplicationModal);
  // The window belongs to the one it was opened from, so the window manager keeps it in
  // front of that one, and minimizes it and brings it back with it.
  QWidget* opener = QApplication::activeModalWidget();
  if (!opener) {
    TForm* main = FindMainForm();
    if (main && main != this && main->widgets_->Window) opener = main->widgets_->Window;
  }
  if (opener && opener != window) {
    if (window->windowType() != Qt::Dialog) {
      // The toolkit names the opener to the window manager (WM_TRANSIENT_FOR) only for a
      // dialog; but a window that calls itself a dialog loses its task-bar entry under
      // xfwm4 and Metacity, all its title-bar buttons but close under Marco, and comes back
      // unmaximized under Metacity and Marco. So it is a dialog to the toolkit and an
      // ordinary window to the window manager: the kind it names first is "normal".
      window->winId();
      window->windowHandle()->setProperty("_q_xcb_wm_window_type", kNormalWindowKind);
      window->setWindowFlags(kModalWindowFlags);
    }
    window->winId();
    window->windowHandle()->setTransientParent(opener->windowHandle());
  }
  if (std::exchange(widgets_->AskedMinimized, false)) {
    // The toolkit keeps the program's request to minimize the window as a hint to map it
    // minimized, even once the window manager has brought it back; and openbox, given a
    // modal window mapped minimized, minimizes every window of the program with it. The
    // window is told its state anew, so it opens as it should.
    window->windowHandle()->setWindowStates(Qt::WindowNoState);
    window->windowHandle()->setWindowStates(Qt::WindowMaximized);
  }
  window->showMaximized();
  window->raise();
  window->activateWindow();
  if (widgets_->FocusAwaitsShowing && widgets_->Focused && widgets_->Focused->Widgets().Widget) {
    widgets_->Focused->Widgets().Widget->setFocus();
  }
  widgets_->FocusAwaitsShowing = false;
  TellTimers(true);
  if (auto visit = std::exchange(seams::ShownVisit, nullptr)) {
    QTimer::singleShot(0, window, [this, visit] {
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

void TForm::Close() {
  if (!showing_) return;
  showing_ = false;
  if (widgets_->Window) widgets_->Window->hide();
  TellTimers(false);
  if (widgets_->Loop) widgets_->Loop->quit();
  if (IsMainForm()) QCoreApplication::quit();
}

void TForm::ShowAsMain() {
  Realize();
  for (TControl* control : order_) control->SettleGeometry();
  showing_ = true;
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
