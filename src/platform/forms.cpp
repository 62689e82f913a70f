/*
 * Builds windows from table rows and runs them on Qt. A form's constructor makes one control per
 * row, which wraps a widget on the form's page or, for a timer, a QTimer. Clicks and key presses
 * pass through Dispatch, which turns exceptions into error boxes; timer ticks have their own
 * version of this in Tick. Natural sizes are worked out late, when a window is shown or a size is
 * asked for. The hooks in seams stand in for the message box and the modal loop. The application
 * owns the forms it adopts, and closing the first of them ends the program.
 */
#include "platform/forms.h"

#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/paths.h"
#include "platform/seams.h"
#include "platform/widgets.h"

namespace seams {
// While this is set, ErrorBox appends its texts here and opens no box, and Dispatch and
// TTimer::Tick rethrow exceptions other than EPlatformError.
std::vector<std::string>* ErrorBoxes = nullptr;
// While this is set, ShowModal calls it in place of showing the window and running an event loop.
std::function<void(TForm&)> ModalDriver;
}  // namespace seams

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A TColor keeps red in its lowest byte and blue in its third: 0x00FFFF has red 255, green 255 and
// blue 0, which is yellow.
QColor ToQColor(TColor color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// Height counts pixels, not points. It is raised to at least 1 because Qt refuses a pixel size of
// zero or less.
QFont ToQFont(const FontSpec& spec) {
  QFont font(Q(spec.Name));
  font.setPixelSize(std::max(1, spec.Height));
  font.setBold(spec.Bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

// Both Enter keys give the same code. Qt's codes for letters and digits are their ASCII capitals
// and digits, so the A key gives 65.
int KeyCode(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    default:
      return event->key() & 0xFFFF;
  }
}

// Passes key presses of a control on to its OnKeyDown, through the dispatcher.
class KeyWatcher : public QObject {
 public:
  // The parent is the watched widget, so Qt deletes the watcher together with it. The control is
  // held by reference and must live as long as key presses can arrive.
  KeyWatcher(QObject* parent, TControl& control) : QObject(parent), control_(control) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && control_.OnKeyDown) {
      int key = KeyCode(static_cast<QKeyEvent*>(event));
      Dispatch([this, key] {
        if (control_.OnKeyDown) control_.OnKeyDown(key);
      });
    }
    // The base class returns false, so the key still reaches the widget after the handler has seen
    // it.
    return QObject::eventFilter(watched, event);
  }

 private:
  TControl& control_;
};

// The map is made on first use, so it is ready whenever the first form registers. It does not own
// the forms.
std::map<int, TForm*>& Registry() {
  static std::map<int, TForm*> forms;
  return forms;
}

// Set by the application's constructor and cleared by its destructor; forms read it to learn
// whether they are the main one.
TApplication* theApplication = nullptr;

// Used both as the starting colour and, in ApplyLook, as the test for whether a colour has been
// set.
TColor DefaultColor(ControlKind kind) {
  return (kind == ControlKind::Edit || kind == ControlKind::ComboBox ||
          kind == ControlKind::StringGrid)
             ? clWhite
             : clBtnFace;
}

}  // namespace

// ---- table rows ------------------------------------------------------------------------

std::string KindStem(ControlKind kind) {
  // There is no default case, so a compiler can warn about a kind left out; the return after the
  // switch covers a value that no case names.
  switch (kind) {
    case ControlKind::Button:
      return "button";
    case ControlKind::CheckBox:
      return "checkbox";
    case ControlKind::ComboBox:
      return "combobox";
    case ControlKind::Edit:
      return "edit";
    case ControlKind::Image:
      return "image";
    case ControlKind::Label:
      return "label";
    case ControlKind::StringGrid:
      return "stringgrid";
    case ControlKind::Timer:
      return "timer";
  }
  return "control";
}

FontSpec Times(int height, bool bold) { return FontSpec{"Times New Roman", height, bold}; }
FontSpec DefaultFont() { return FontSpec{"Liberation Sans", 11, false}; }
FontSpec SansSerif(int height, bool bold) { return FontSpec{"Liberation Sans", height, bold}; }

ControlSpec ButtonAt(int number, int left, int top, int width, int height, FontSpec font,
                     std::string caption) {
  return ControlSpec{.Kind = ControlKind::Button,
                     .Number = number,
                     .Left = left,
                     .Top = top,
                     .Width = width,
                     .Height = height,
                     .Font = font,
                     .Caption = std::move(caption)};
}
ControlSpec LabelAt(int number, int left, int top, FontSpec font, std::string caption) {
  return ControlSpec{.Kind = ControlKind::Label,
                     .Number = number,
                     .Left = left,
                     .Top = top,
                     .Font = font,
                     .Caption = std::move(caption)};
}
ControlSpec EditAt(int number, int left, int top, int width, int height, FontSpec font,
                   std::string text) {
  return ControlSpec{.Kind = ControlKind::Edit,
                     .Number = number,
                     .Left = left,
                     .Top = top,
                     .Width = width,
                     .Height = height,
                     .Font = font,
                     .Caption = std::move(text)};
}
ControlSpec CheckBoxAt(int number, int left, int top, int width, int height, FontSpec font,
                       std::string caption) {
  return ControlSpec{.Kind = ControlKind::CheckBox,
                     .Number = number,
                     .Left = left,
                     .Top = top,
                     .Width = width,
                     .Height = height,
                     .Font = font,
                     .Caption = std::move(caption)};
}
ControlSpec ComboBoxAt(int number, int left, int top, int width, FontSpec font,
                       std::vector<std::string> items) {
  // Height 0 leaves the height to the widget's size hint, which SettleGeometry fills in.
  return ControlSpec{.Kind = ControlKind::ComboBox,
                     .Number = number,
                     .Left = left,
                     .Top = top,
                     .Width = width,
                     .Height = 0,
                     .Font = font,
                     .Items = std::move(items)};
}
ControlSpec ImageAt(int number, int left, int top, int width, int height, PictureMode mode) {
  return ControlSpec{.Kind = ControlKind::Image,
                     .Number = number,
                     .Left = left,
                     .Top = top,
                     .Width = width,
                     .Height = height,
                     .Picture = mode};
}
ControlSpec TimerOf(int number, int interval) {
  return ControlSpec{.Kind = ControlKind::Timer, .Number = number, .Interval = interval};
}
ControlSpec StringGridAt(int number, int left, int top, int width, int height, int columns,
                         int rows, FontSpec font) {
  return ControlSpec{.Kind = ControlKind::StringGrid,
                     .Number = number,
                     .Left = left,
                     .Top = top,
                     .Width = width,
                     .Height = height,
                     .Font = font,
                     .Columns = columns,
                     .Rows = rows};
}

// ---- controls --------------------------------------------------------------------------

TControl::TControl(TForm& owner, const ControlSpec& spec)
    : owner_(owner),
      kind_(spec.Kind),
      number_(spec.Number),
      left_(spec.Left),
      top_(spec.Top),
      width_(spec.Width),
      height_(spec.Height),
      color_(DefaultColor(spec.Kind)),
      font_(spec.Font),
      widgets_(std::make_unique<ControlWidgets>()) {}

TControl::~TControl() = default;

std::string TControl::Name() const {
  std::string stem = KindStem(kind_);
  std::string name = stem;
  // One capital is enough for the simple kinds, "button" and 3 giving "Button3". The kinds made of
  // two words are spelled out below, since this step would give "Checkbox".
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (kind_ == ControlKind::CheckBox) name = "CheckBox";
  if (kind_ == ControlKind::ComboBox) name = "ComboBox";
  if (kind_ == ControlKind::StringGrid) name = "StringGrid";
  return name + std::to_string(number_);
}

// A width of 0 means the natural one, so a postponed measurement is made first and the widget is
// then asked. A fixed width is returned as stored, as is a timer's, which has no widget.
int TControl::Width() const {
  SettleGeometry();
  if (widgets_->Widget && width_ == 0) return widgets_->Widget->width();
  return width_;
}
int TControl::Height() const {
  SettleGeometry();
  if (widgets_->Widget && height_ == 0) return widgets_->Widget->height();
  return height_;
}

void TControl::SetLeft(int left) {
  left_ = left;
  ApplyGeometry();
}
void TControl::SetTop(int top) {
  top_ = top;
  ApplyGeometry();
}
// Setting 0 gives the control back its natural width, measured anew from the widget's size hint.
void TControl::SetWidth(int width) {
  width_ = width;
  ApplyGeometry();
}
void TControl::SetHeight(int height) {
  height_ = height;
  ApplyGeometry();
}

// The flag is stored apart from the widget because a control such as a timer has no widget to hold
// it.
void TControl::SetVisible(bool visible) {
  visible_ = visible;
  if (widgets_->Widget) widgets_->Widget->setVisible(visible);
}

void TControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (widgets_->Widget) widgets_->Widget->setEnabled(enabled);
}

void TControl::SetColor(TColor color) {
  color_ = color;
  ApplyLook();
}

// The form remembers the control as well, so that ShowModal can give it the focus again once the
// window is on screen, and Focused() answers from that record.
void TControl::SetFocus() {
  owner_.Widgets().Focused = this;
  if (widgets_->Widget) widgets_->Widget->setFocus(Qt::OtherFocusReason);
}

bool TControl::Focused() const { return owner_.widgets_->Focused == this; }

void TControl::ApplyGeometry() {
  QWidget* widget = widgets_->Widget;
  if (!widget) return;
  // With both sizes fixed no size hint is needed. A pending flag left from earlier does no harm
  // here: SettleGeometry would compute the same rectangle.
  if (width_ > 0 && height_ > 0) {
    widget->setGeometry(left_, top_, width_, height_);
    return;
  }
  // Sizing a control to its text lays the text out, which is the dearest part of building
  // a page; a hidden window's controls are sized only when the window is shown or asked.
  geometryPending_ = true;
  if (owner_.Showing()) SettleGeometry();
}

// Does the measuring that ApplyGeometry put off, and returns at once when nothing is pending, so
// callers may call it freely. A fixed side overrides the hint: width 120 and height 0 with a hint
// of 90 by 24 give 120 by 24.
void TControl::SettleGeometry() const {
  QWidget* widget = widgets_->Widget;
  if (!geometryPending_ || !widget) return;
  geometryPending_ = false;
  QSize size = widget->sizeHint();
  if (width_ > 0) size.setWidth(width_);
  if (height_ > 0) size.setHeight(height_);
  widget->setGeometry(left_, top_, size.width(), size.height());
}

// The look comes first because the size hint depends on the font the widget already has.
void TControl::SetFont(const FontSpec& font) {
  font_ = font;
  ApplyLook();
  ApplyGeometry();
}

void TControl::ApplyLook() {
  QWidget* widget = widgets_->Widget;
  if (!widget) return;
  widget->setFont(ToQFont(font_));
  // A set colour paints the background in every state, so a red or yellow mark stays
  // visible on a control that is disabled afterwards.
  if (color_ != DefaultColor(kind_)) {
    QColor c = ToQColor(color_);
    QString rgb = QString("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
    // The rule is tied to the widget's class by name, so it does not spread to child widgets of
    // other classes.
    QString cls = widget->metaObject()->className();
    widget->setStyleSheet(QString("%1 { background-color: %2; color: black; }"
                                  " %1:disabled { background-color: %2; color: #404040; }")
                              .arg(cls, rgb));
    widget->setAutoFillBackground(true);
  } else {
    // Back at the default colour the sheet is cleared, so an earlier colour rule stops applying.
    widget->setStyleSheet(QString());
  }
}

// The widget is stored before ApplyLook and SetCaption run: the first would do nothing without it
// and the second uses it unchecked. The caption comes last, so the geometry is applied with the
// font and text in place.
TLabel::TLabel(TForm& owner, const ControlSpec& spec) : TControl(owner, spec) {
  auto* label = new QLabel(owner.Widgets().Page);
  // Otherwise Qt guesses the format, and a caption that looks like markup would be shown as rich
  // text instead of as written.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(false);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setContentsMargins(0, 0, 0, 0);
  label->setMargin(0);
  widgets_->Widget = label;
  ApplyLook();
  SetCaption(spec.Caption);
}

void TLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  auto* label = static_cast<QLabel*>(widgets_->Widget.data());
  label->setText(Q(caption));
  ApplyGeometry();
}

TButton::TButton(TForm& owner, const ControlSpec& spec) : TControl(owner, spec) {
  auto* button = new QPushButton(owner.Widgets().Page);
  // In a dialog, Qt lets Enter press an auto-default button; with both settings off, Enter does
  // not click this one that way.
  button->setAutoDefault(false);
  button->setDefault(false);
  widgets_->Widget = button;
  // OnClick is looked up when the click comes, so a handler may be assigned, replaced or emptied
  // after construction. The lambda holds a bare pointer to the control, which must therefore
  // outlive the clicks.
  QObject::connect(button, &QPushButton::clicked, [this] {
    Dispatch([this] {
      if (OnClick) OnClick();
    });
  });
  button->installEventFilter(new KeyWatcher(button, *this));
  ApplyLook();
  SetCaption(spec.Caption);
}

void TButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<QPushButton*>(widgets_->Widget.data())->setText(Q(caption));
  ApplyGeometry();
}

TEdit::TEdit(TForm& owner, const ControlSpec& spec) : TControl(owner, spec) {
  auto* edit = new QLineEdit(owner.Widgets().Page);
  edit->setTextMargins(1, 0, 1, 0);
  widgets_->Widget = edit;
  edit->installEventFilter(new KeyWatcher(edit, *this));
  ApplyLook();
  ApplyGeometry();
  // The text may come after the geometry because a line edit's size hint does not depend on what
  // it contains.
  SetText(spec.Caption);
}

// The widget holds the only copy of the text, so typed changes are seen here without any signal.
std::string TEdit::Text() const {
  return static_cast<QLineEdit*>(widgets_->Widget.data())->text().toStdString();
}

void TEdit::SetText(const std::string& text) {
  static_cast<QLineEdit*>(widgets_->Widget.data())->setText(Q(text));
}

TCheckBox::TCheckBox(TForm& owner, const ControlSpec& spec) : TControl(owner, spec) {
  auto* box = new QCheckBox(owner.Widgets().Page);
  widgets_->Widget = box;
  // Only a pupil's click runs the handler; setting the state from code does not.
  QObject::connect(box, &QCheckBox::clicked, [this] {
    Dispatch([this] {
      if (OnClick) OnClick();
    });
  });
  ApplyLook();
  SetCaption(spec.Caption);
}

void TCheckBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<QCheckBox*>(widgets_->Widget.data())->setText(Q(caption));
  ApplyGeometry();
}

bool TCheckBox::Checked() const {
  return static_cast<QCheckBox*>(widgets_->Widget.data())->isChecked();
}

void TCheckBox::SetChecked(bool checked) {
  static_cast<QCheckBox*>(widgets_->Widget.data())->setChecked(checked);
}

TComboBox::TComboBox(TForm& owner, const ControlSpec& spec)
    : TControl(owner, spec), items_(spec.Items) {
  auto* list = new QComboBox(owner.Widgets().Page);
  list->setEditable(false);
  for (const auto& item : items_) list->addItem(Q(item));
  // Qt selects the first item as soon as one is added to an empty list; this brings the list back
  // to no choice.
  list->setCurrentIndex(-1);
  widgets_->Widget = list;
  // Qt sends this signal for a user's choice, even of the item already chosen, and not for an
  // index set from code.
  QObject::connect(list, QOverload<int>::of(&QComboBox::activated), [this](int) {
    Dispatch([this] {
      if (OnClick) OnClick();
    });
  });
  ApplyLook();
  ApplyGeometry();
}

int TComboBox::ItemIndex() const {
  return static_cast<QComboBox*>(widgets_->Widget.data())->currentIndex();
}

// An index outside the list clears the choice: with three items, 2 is kept while 3 and -5 both
// become -1.
void TComboBox::SetItemIndex(int index) {
  if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
  static_cast<QComboBox*>(widgets_->Widget.data())->setCurrentIndex(index);
}

std::string TComboBox::Text() const {
  int index = ItemIndex();
  // The list was filled from items_ in order, so the widget's index also fits the vector; -1 has
  // no item and gives an empty text.
  return index < 0 ? std::string() : items_[index];
}

// In the natural mode a picture larger than the box is cut off at its edges. In the other mode it
// is shrunk to fit but never enlarged, and it stays at the top left.
void ImageBox::paintEvent(QPaintEvent*) {
  if (pixmap_.isNull()) return;
  QPainter painter(this);
  if (mode_ == PictureMode::Natural ||
      (pixmap_.width() <= width() && pixmap_.height() <= height())) {
    painter.drawPixmap(0, 0, pixmap_);
    return;
  }
  // A picture of 200 by 100 in a box of 100 by 100 is drawn at 100 by 50, keeping its proportions.
  QSize fitted = pixmap_.size().scaled(size(), Qt::KeepAspectRatio);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(QRect(QPoint(0, 0), fitted), pixmap_);
}

TImage::TImage(TForm& owner, const ControlSpec& spec) : TControl(owner, spec), mode_(spec.Picture) {
  auto* box = new ImageBox(owner.Widgets().Page, mode_);
  widgets_->Widget = box;
  ApplyGeometry();
}

// Checks the file, then takes the picture from the cache or decodes it. The path as given is
// recorded, not the resolved one, and just on success: when this throws, the previous picture and
// its path remain.
void TImage::LoadFromFile(const std::string& path) {
  std::string full = ResolveAssetPath(path);
  struct stat info {};
  // Cleared so that the value read below belongs to this stat call and not to an earlier failure.
  errno = 0;
  if (::stat(full.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) {
    // A directory passes stat without an error, so its reason has to be supplied. After a failed
    // stat the zeroed mode is no directory, and errno tells the reason.
    int reason = S_ISDIR(info.st_mode) && errno == 0 ? EISDIR : errno;
    throw EPlatformError("Cannot open file \"" + full + "\". " + std::strerror(reason));
  }
  // Many pages load the same bar or decoration: a file unchanged since it was last read
  // is not decoded again.
  struct CachedPicture {
    off_t Size;
    struct timespec Modified;
    QPixmap Pixmap;
  };
  // Shared by all images and keyed by resolved path, so two spellings that resolve alike use one
  // entry.
  static std::map<std::string, CachedPicture> cache;
  auto cached = cache.find(full);
  // Size and modification time, down to nanoseconds, must both agree; otherwise the file is read
  // again and its entry replaced.
  if (cached != cache.end() && cached->second.Size == info.st_size &&
      cached->second.Modified.tv_sec == info.st_mtim.tv_sec &&
      cached->second.Modified.tv_nsec == info.st_mtim.tv_nsec) {
    picture_ = path;
    static_cast<ImageBox*>(widgets_->Widget.data())->SetPixmap(cached->second.Pixmap);
    return;
  }
  QFile file(Q(full));
  if (!file.open(QIODevice::ReadOnly)) {
    // The stat above has succeeded, so a failure to open is reported as a denied permission.
    throw EPlatformError("Cannot open file \"" + full + "\". " + std::strerror(EACCES));
  }
  QByteArray bytes = file.readAll();
  QPixmap pixmap;
  // The first two bytes are tested and the format is named to Qt, so a PNG renamed to .bmp is
  // refused rather than recognised by its content.
  if (bytes.size() < 14 || bytes[0] != 'B' || bytes[1] != 'M' ||
      !pixmap.loadFromData(bytes, "BMP")) {
    throw EPlatformError("Bitmap image is not valid");
  }
  // The size and time were taken before reading. If the file changes in between, the next load
  // sees a difference and reads it again.
  cache[full] = CachedPicture{info.st_size, info.st_mtim, pixmap};
  picture_ = path;
  static_cast<ImageBox*>(widgets_->Widget.data())->SetPixmap(pixmap);
}

// A timer has no widget, so visible_ is set to false here. The QTimer gets no parent, which is why
// the destructor deletes it.
TTimer::TTimer(TForm& owner, const ControlSpec& spec)
    : TControl(owner, spec), interval_(spec.Interval) {
  visible_ = false;
  widgets_->Timer = new QTimer();
  // Tick tests for a handler itself, so the timer may start before OnTimer is assigned.
  QObject::connect(widgets_->Timer, &QTimer::timeout, [this] { Tick(); });
  if (interval_ > 0) widgets_->Timer->start(interval_);
}

TTimer::~TTimer() { delete widgets_->Timer; }

void TTimer::SetInterval(int interval) {
  interval_ = interval;
  // A change restarts the full period. An interval of 0 leaves the timer stopped, whereas Qt would
  // fire a zero timer on every pass of the event loop.
  widgets_->Timer->stop();
  if (timerEnabled_ && interval_ > 0) widgets_->Timer->start(interval_);
}

void TTimer::SetTimerEnabled(bool enabled) {
  timerEnabled_ = enabled;
  widgets_->Timer->stop();
  if (timerEnabled_ && interval_ > 0) widgets_->Timer->start(interval_);
}

void TTimer::Tick() {
  // The count is shared by every timer on the thread. While one handler runs, ticks that arrive
  // through a nested event loop, such as that of a modal window or an error box, are dropped.
  static thread_local int depth = 0;
  if (!OnTimer || depth > 0) return;  // no tick inside a tick's own error box
  // A guard object lowers the count on every way out, including the rethrow below; a count left
  // raised would silence all timers.
  struct Depth {
    Depth() { ++depth; }
    ~Depth() { --depth; }
  } inTick;
  auto report = [this](const std::string& message) {
    // The same failure is reported once, not again on every later tick.
    if (lastFailure_ == message) return;
    // Remembered per timer until a tick succeeds: failing twice alike, succeeding, then failing
    // the same way again opens two boxes.
    lastFailure_ = message;
    ErrorBox(message);
  };
  try {
    OnTimer();
    lastFailure_.clear();
  } catch (const EPlatformError& error) {
    report(error.what());
  } catch (const std::exception& error) {
    if (seams::ErrorBoxes) throw;  // in tests a fault of our own fails the test
    report(error.what());
  }
}

TStringGrid::TStringGrid(TForm& owner, const ControlSpec& spec)
    : TControl(owner, spec), columns_(spec.Columns), rows_(spec.Rows) {
  auto* grid = new QTableWidget(rows_, columns_, owner.Widgets().Page);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  widgets_->Widget = grid;
  ApplyLook();
  ApplyGeometry();
}

void TStringGrid::SetColCount(int columns) {
  // A negative count becomes 0. Stored texts are not trimmed, so Cell still returns the text of a
  // column that was cut off.
  columns_ = std::max(0, columns);
  static_cast<QTableWidget*>(widgets_->Widget.data())->setColumnCount(columns_);
}

void TStringGrid::SetRowCount(int rows) {
  rows_ = std::max(0, rows);
  static_cast<QTableWidget*>(widgets_->Widget.data())->setRowCount(rows_);
}

std::string TStringGrid::Cell(int column, int row) const {
  // Cells are stored sparsely, and one that was never set reads as empty.
  auto it = cells_.find({column, row});
  return it == cells_.end() ? std::string() : it->second;
}

void TStringGrid::SetCell(int column, int row, const std::string& text) {
  cells_[{column, row}] = text;
  auto* grid = static_cast<QTableWidget*>(widgets_->Widget.data());
  // The text is stored for any position, but the widget receives it just for a cell inside the
  // current grid.
  if (column < columns_ && row < rows_ && column >= 0 && row >= 0) {
    // Qt takes the row first, the reverse of this class's order. The grid owns the new item and
    // deletes the one it replaces.
    grid->setItem(row, column, new QTableWidgetItem(Q(text)));
  }
}

// ---- windows ---------------------------------------------------------------------------

void FormWindow::closeEvent(QCloseEvent* event) {
  // The close box does what the return button does: hide, keep everything.
  event->ignore();
  // Close() hides the window itself and ends the modal loop, so Qt has nothing left to do with the
  // event.
  form_.Close();
}

// The order matters: the page size comes first, then the window and page that the controls need as
// parent, then the controls, their stacking and at last the registration.
TForm::TForm(const FormSpec& spec)
    : number_(spec.Number),
      pageWidth_(spec.PageWidth),
      pageHeight_(spec.PageHeight),
      widgets_(std::make_unique<FormWidgets>()) {
  // Without a given page size, the page ends 8 pixels beyond the furthest control. A row with Left
  // 10 and Width 100 makes it 118 wide.
  if (pageWidth_ <= 0 || pageHeight_ <= 0) {
    int right = 0, bottom = 0;
    for (const auto& row : spec.Controls) {
      right = std::max(right, row.Left + row.Width);
      // A row without a height counts as its font height plus 8: Top 20 with a 16-pixel font
      // reaches 44, which makes the page 52 high.
      bottom = std::max(bottom, row.Top + std::max(row.Height, row.Font.Height + 8));
    }
    if (pageWidth_ <= 0) pageWidth_ = right + 8;
    if (pageHeight_ <= 0) pageHeight_ = bottom + 8;
  }
  auto* window = new FormWindow(*this);
  window->setWindowTitle(Q(Caption()));
  // The form deletes the window in its destructor, so Qt must not delete it on closing.
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, ToQColor(clBtnFace));
  window->setPalette(palette);
  auto* scroll = new QScrollArea(window);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The page keeps its fixed size, and scroll bars appear when the window is smaller.
  scroll->setWidgetResizable(false);
  auto* page = new QWidget();
  page->setFixedSize(pageWidth_, pageHeight_);
  page->setAutoFillBackground(true);
  page->setPalette(palette);
  scroll->setWidget(page);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  // This is the size outside the maximized state, in which both ways of showing open the window.
  window->resize(std::min(pageWidth_, 1024), std::min(pageHeight_, 740));
  // These must be set before the loop below, since the control constructors put their widgets on
  // Page.
  widgets_->Window = window;
  widgets_->Scroll = scroll;
  widgets_->Page = page;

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
    // Numbers are unique within a kind, so Button1 and Label1 can share a form. A repeated row
    // stops construction before the form is registered.
    if (controls_.count(key)) throw std::logic_error("duplicate control " + control->Name());
    // order_ keeps the table's order with plain pointers, while controls_ owns the objects. Moving
    // the unique_ptr leaves the object where it is, so the pointer stays valid.
    order_.push_back(control.get());
    controls_[key] = std::move(control);
  }
  // Labels and pictures are painted on the page itself, so every box, button and list lies
  // above them, whatever their order in the table: a fraction bar never covers an edit.
  for (TControl* control : order_) {
    switch (control->Kind()) {
      case ControlKind::Button:
      case ControlKind::CheckBox:
      case ControlKind::ComboBox:
      case ControlKind::Edit:
      case ControlKind::StringGrid:
        // Raising goes in table order, so among these controls a later row lies above an earlier
        // one.
        control->Widgets().Widget->raise();
        break;
      default:
        break;
    }
  }
  // Registered last, so FindForm cannot return a form that is still being built.
  RegisterForm(this);
}

// The form leaves the registry before anything is torn down. Deleting the window then takes the
// scroll area, the page and any widgets still on it, by Qt's parent rule.
TForm::~TForm() {
  UnregisterForm(this);
  controls_.clear();
  delete widgets_->Window;
}

std::string TForm::Caption() const { return "Form" + std::to_string(number_); }

bool TForm::IsMainForm() const {
  return theApplication != nullptr && theApplication->MainForm() == this;
}

// Returns once Close() has been called. A call on a form already showing returns at once and
// starts no second loop.
void TForm::ShowModal() {
  if (showing_) return;
  showing_ = true;
  if (seams::ModalDriver) {
    // Working on a copy lets the driver replace or clear the hook while it runs.
    auto driver = seams::ModalDriver;
    driver(*this);
    // The driver's return counts as closing, even if it did not call Close().
    showing_ = false;
    return;
  }
  // Sizes put off while the window was hidden are settled before it appears.
  for (TControl* control : order_) control->SettleGeometry();
  FormWindow* window = widgets_->Window;
  window->setWindowModality(Qt::ApplicationModal);
  window->showMaximized();
  window->raise();
  window->activateWindow();
  if (widgets_->Focused && widgets_->Focused->Widgets().Widget) {
    widgets_->Focused->Widgets().Widget->setFocus();
  }
  QEventLoop loop;
  widgets_->Loop = &loop;
  // A Close() during the showing above finds no loop to quit and just clears showing_; entering
  // the loop then would leave nothing to end it.
  if (showing_) loop.exec();
  // The loop lives on this stack frame, so the pointer must not outlast it.
  widgets_->Loop = nullptr;
  showing_ = false;
}

void TForm::Close() {
  if (!showing_) return;
  // Cleared first, so a second Close() does nothing. The window is hidden, not destroyed, and its
  // controls keep their state for the next showing.
  showing_ = false;
  widgets_->Window->hide();
  if (widgets_->Loop) widgets_->Loop->quit();
  if (IsMainForm()) QCoreApplication::quit();
}

// Unlike ShowModal this returns at once, and the event loop in TApplication::Run then serves the
// window.
void TForm::ShowAsMain() {
  for (TControl* control : order_) control->SettleGeometry();
  showing_ = true;
  widgets_->Window->showMaximized();
}

TControl& TForm::Control(ControlKind kind, int number) {
  auto it = controls_.find({kind, number});
  if (it == controls_.end()) {
    // Asking for a control that is not in the table is a programming error, hence logic_error,
    // with a text such as "Form3 has no button7".
    throw std::logic_error(Caption() + " has no " + KindStem(kind) + std::to_string(number));
  }
  return *it->second;
}

bool TForm::Has(ControlKind kind, int number) const { return controls_.count({kind, number}) != 0; }

// The casts in these accessors hold because the form's constructor picks the class by the same
// kind that forms the key.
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

// One form is kept per number, and a later one with the same number takes the place of the
// earlier.
void RegisterForm(TForm* form) { Registry()[form->Number()] = form; }
void UnregisterForm(TForm* form) {
  auto it = Registry().find(form->Number());
  // The entry may by now belong to a newer form with the same number, which must stay registered.
  if (it != Registry().end() && it->second == form) Registry().erase(it);
}
TForm* FindForm(int number) {
  auto it = Registry().find(number);
  return it == Registry().end() ? nullptr : it->second;
}

// ---- errors ----------------------------------------------------------------------------

std::string ErrorBoxText(const std::string& message) {
  // A period is added when the last byte sorts after '.': "Unknown error" gains one, while "Done."
  // and "Done!" stay as they are. The cast makes a final UTF-8 byte count as large rather than
  // negative.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
    return message + ".";
  }
  return message;
}

void ErrorBox(const std::string& message) {
  std::string text = ErrorBoxText(message);
  // Written and flushed before anything else, so the message is out even when no box can be shown
  // or while the box waits.
  std::fprintf(stderr, "%s: %s\n", TApplication::Title().c_str(), text.c_str());
  std::fflush(stderr);
  if (seams::ErrorBoxes) {
    seams::ErrorBoxes->push_back(text);
    return;
  }
  // Without a Qt application no box can be opened, and the line on stderr has to do.
  if (!qApp) return;
  QMessageBox box(QMessageBox::Critical, Q(TApplication::Title()), Q(text), QMessageBox::Ok);
  box.exec();
}

// Runs a handler called from Qt, whose event loop is not made to carry exceptions. An
// EPlatformError becomes an error box in tests too, where it is recorded.
void Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const EPlatformError& error) {
    ErrorBox(error.what());
  } catch (const std::exception& error) {
    // In tests a fault of our own must fail the test, not hide in a recorded box.
    if (seams::ErrorBoxes) throw;
    ErrorBox(error.what());
  } catch (...) {
    if (seams::ErrorBoxes) throw;
    ErrorBox("Unknown error");
  }
}

// ---- the application -------------------------------------------------------------------

struct TApplication::Toolkit {
  // Stays empty when a Qt application already existed, which is then used but not owned.
  std::unique_ptr<QApplication> App;
};

TApplication::TApplication(int& argc, char** argv) : toolkit_(std::make_unique<Toolkit>()) {
  // Qt allows one application object per process. It keeps the reference to argc, so argc and argv
  // must outlive it.
  if (!qApp) toolkit_->App = std::make_unique<QApplication>(argc, argv);
  QApplication::setApplicationName(Q(Title()));
  // A disabled answer box still shows the pupil's last answer: keep its text readable.
  QPalette palette = QApplication::palette();
  for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, QColor(80, 80, 80));
  }
  QApplication::setPalette(palette);
  // Windows are hidden and shown again, so a moment with none visible must not end the program;
  // TForm::Close quits for the main form instead.
  QApplication::setQuitOnLastWindowClosed(false);
  theApplication = this;
}

TApplication::~TApplication() {
  // The forms go first because their widgets must be destroyed while the Qt application still
  // exists; toolkit_ is released after this body.
  forms_.clear();
  if (theApplication == this) theApplication = nullptr;
}

// The order of adoption matters, since the first form becomes the main one.
void TApplication::Adopt(std::unique_ptr<TForm> form) { forms_.push_back(std::move(form)); }

// Searches just the adopted forms, whereas FindForm knows every registered one.
TForm* TApplication::FormByNumber(int number) const {
  for (const auto& form : forms_) {
    if (form->Number() == number) return form.get();
  }
  return nullptr;
}

TForm* TApplication::MainForm() const { return forms_.empty() ? nullptr : forms_[0].get(); }

int TApplication::Run() {
  TForm* main = MainForm();
  // With no form adopted there is nothing to close, so the event loop is not entered.
  if (!main) return 0;
  main->ShowAsMain();
  return QApplication::exec();
}

// Null before an application is constructed and after it is destroyed.
TApplication* Application() { return theApplication; }
