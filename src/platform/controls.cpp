// Table rows and the controls of a window: labels, buttons, edits, check boxes and lists.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHideEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QValidator>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/forms.h"
#include "platform/widgets.h"

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

QColor ToQColor(TColor color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QFont ToQFont(const FontSpec& spec) {
  QFont font(ToQString(spec.Name));
  font.setPixelSize(std::max(1, spec.Height));
  font.setBold(spec.Bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

namespace {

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
  KeyWatcher(QObject* parent, TControl& control) : QObject(parent), control_(control) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && control_.OnKeyDown) {
      int key = KeyCode(static_cast<QKeyEvent*>(event));
      Dispatch([this, key] {
        if (control_.OnKeyDown) control_.OnKeyDown(key);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TControl& control_;
};

qsizetype LineBreak(const QString& text) {
  const qsizetype lf = text.indexOf(QLatin1Char('\n'));
  const qsizetype cr = text.indexOf(QLatin1Char('\r'));
  if (lf < 0) return cr;
  return cr < 0 ? lf : std::min(lf, cr);
}

std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find_first_of("\r\n"));
}

// A single-line box: it never holds a line break. The program's texts come in as their
// first line. For what the pupil brings, the rule sits in the box's validator, which the
// toolkit asks about every edit of the text, whatever brings it in: a key, a paste by key,
// by the box's own menu or by a middle click, a drop, an input method. Of what an edit
// brings, only the first line comes in; what the box held before and after it stays.
class EditBox : public QLineEdit {
 public:
  EditBox(const QString& text, QWidget* parent)
      : QLineEdit(text, parent), validator_(*this), text_(text) {
    setValidator(&validator_);
    connect(this, &QLineEdit::textChanged, this, &EditBox::TextChanged);
  }

 protected:
  // The toolkit puts an input method's commit in place of the selection, or at the cursor,
  // moved by the replacement the commit asks for; the event may then move the cursor
  // elsewhere, so the validator is told where the commit ends.
  void inputMethodEvent(QInputMethodEvent* event) override {
    const QString& commit = event->commitString();
    if (LineBreak(commit) >= 0) {
      const int at = hasSelectedText() ? selectionStart() : cursorPosition();
      commitEnd_ = std::max(0, at + event->replacementStart()) + static_cast<int>(commit.size());
    }
    QLineEdit::inputMethodEvent(event);
    commitEnd_.reset();
  }

  // The undo steps are the pupil's on one visit of the window: a box that leaves the screen
  // with its window forgets them, and keeps its text, cursor and selection.
  void hideEvent(QHideEvent* event) override {
    QLineEdit::hideEvent(event);
    if (event->spontaneous() || isHidden() || (!isUndoAvailable() && !isRedoAvailable())) return;
    const int cursor = cursorPosition();
    int anchor = cursor;
    if (hasSelectedText()) anchor = cursor == selectionStart() ? selectionEnd() : selectionStart();
    const QSignalBlocker quiet(this);
    setText(text());  // the toolkit forgets the undo steps with a text it is given
    setSelection(anchor, cursor - anchor);
  }

 private:
  // An edit whose text was cut at a line break: the text it started from, the part of it that
  // the edit replaced, what the edit brought, as far as its first line, and the text it ends
  // with.
  struct CutEdit {
    QString Before;
    int Start = 0;
    int Replaced = 0;
    QString Brought;
    QString After;
  };

  class FirstLineOnly : public QValidator {
   public:
    explicit FirstLineOnly(EditBox& box) : box_(box) {}

    // Only an edit brings a line break: the program's texts come as their first line, and
    // no undo step holds one.
    State validate(QString& text, int& cursor) const override {
      if (LineBreak(text) < 0) return Acceptable;
      // What the edit brought ends at the cursor, or where the input method's commit
      // ended; what follows it, and what precedes it as far as the text before agrees, was
      // there before. Where what it brought begins like what it replaced, the agreement
      // counts that part as kept: the box ends the same.
      const QString& before = box_.text_;
      const qsizetype end = std::exchange(box_.commitEnd_, std::nullopt).value_or(cursor);
      const qsizetype tail = text.size() - end;
      const qsizetype most = std::min(end, before.size() - tail);
      qsizetype head = 0;
      while (head < most && before[head] == text[head]) ++head;
      CutEdit cut{before,
                  static_cast<int>(head),
                  static_cast<int>(before.size() - tail - head),
                  text.mid(head, end - head),
                  {}};
      if (const qsizetype line = LineBreak(cut.Brought); line >= 0) cut.Brought.truncate(line);
      QString kept = text.left(head) + cut.Brought + text.mid(end);
      if (cut.Replaced < 0 || LineBreak(kept) >= 0) {
        // An edit that left the cursor elsewhere: the box keeps the first line of the whole.
        kept = text.left(LineBreak(text));
        cut = CutEdit{before, 0, static_cast<int>(before.size()), kept, {}};
      }
      // An edit that changes nothing is refused, and the toolkit takes it back whole: the
      // box keeps its text, its cursor and its undo steps.
      if (kept == before) return Invalid;
      text = kept;
      cursor = cut.Start + static_cast<int>(cut.Brought.size());
      cut.After = kept;
      box_.cut_ = cut;
      return Acceptable;
    }

   private:
    EditBox& box_;
  };

  // The toolkit sets a text its validator changed as a new text, and forgets the box's undo
  // steps with it. So a cut edit is made once more, as an edit of the text it started from:
  // Ctrl+Z after it gives back what it replaced.
  void TextChanged() {
    if (cut_ && cut_->After == text()) {
      const CutEdit cut = *cut_;
      const QSignalBlocker quiet(this);
      setText(cut.Before);
      if (cut.Replaced > 0)
        setSelection(cut.Start, cut.Replaced);
      else
        setCursorPosition(cut.Start);
      insert(cut.Brought);
    }
    cut_.reset();
    text_ = text();
  }

  FirstLineOnly validator_;
  QString text_;  // as of the last change: the text the next edit starts from
  std::optional<CutEdit> cut_;
  std::optional<int> commitEnd_;  // while an input method's commit with a line break is made
};

}  // namespace

void WatchKeys(QWidget* widget, TControl& control) {
  widget->installEventFilter(new KeyWatcher(widget, control));
}

TColor DefaultColor(ControlKind kind) {
  return (kind == ControlKind::Edit || kind == ControlKind::ComboBox ||
          kind == ControlKind::StringGrid)
             ? clWhite
             : clBtnFace;
}

// ---- table rows ------------------------------------------------------------------------

std::string KindStem(ControlKind kind) {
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
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (kind_ == ControlKind::CheckBox) name = "CheckBox";
  if (kind_ == ControlKind::ComboBox) name = "ComboBox";
  if (kind_ == ControlKind::StringGrid) name = "StringGrid";
  return name + std::to_string(number_);
}

ControlWidgets& TControl::Widgets() {
  owner_.Realize();
  return *widgets_;
}

void TControl::Realize() {
  if (widgets_->Widget || kind_ == ControlKind::Timer) return;
  MakeWidget(owner_.widgets_->Page);
  QWidget* widget = widgets_->Widget;
  if (!widget) return;
  ApplyLook();
  ApplyGeometry();
  widget->setVisible(visible_);
  widget->setEnabled(enabled_);
  // Every control with a widget passes its keys to OnKeyDown, whatever its kind.
  WatchKeys(widget, *this);
}

bool TControl::Drawn() const { return widgets_->Widget && !owner_.widgets_->Released; }

void TControl::MeasureNatural(int& width, int& height) const {
  if (QWidget* widget = widgets_->Widget) {
    SettleGeometry();
    width = widget->width();
    height = widget->height();
    return;
  }
  // A widget made only to be measured: the same text in the same font gives the same size
  // the real one will take when the window is shown.
  auto* self = const_cast<TControl*>(this);
  self->MakeWidget(nullptr);
  QWidget* probe = widgets_->Widget;
  probe->setFont(ToQFont(font_));
  const QSize size = probe->sizeHint();
  delete probe;
  width = size.width();
  height = size.height();
}

int TControl::Width() const {
  if (width_ > 0 || kind_ == ControlKind::Timer) return width_;
  int width = 0, height = 0;
  MeasureNatural(width, height);
  return width;
}
int TControl::Height() const {
  if (height_ > 0 || kind_ == ControlKind::Timer) return height_;
  int width = 0, height = 0;
  MeasureNatural(width, height);
  return height;
}

void TControl::SetLeft(int left) {
  left_ = left;
  ApplyGeometry();
}
void TControl::SetTop(int top) {
  top_ = top;
  ApplyGeometry();
}
void TControl::SetWidth(int width) {
  width_ = width;
  ApplyGeometry();
}

void TControl::SetVisible(bool visible) {
  if (!visible) LeaveFocusWithWindow();
  visible_ = visible;
  if (widgets_->Widget) widgets_->Widget->setVisible(visible);
}

void TControl::SetEnabled(bool enabled) {
  if (!enabled) LeaveFocusWithWindow();
  enabled_ = enabled;
  if (widgets_->Widget) widgets_->Widget->setEnabled(enabled);
}

void TControl::LeaveFocusWithWindow() {
  if (owner_.widgets_->Focused == this) owner_.widgets_->Focused = nullptr;
  QWidget* widget = widgets_->Widget;
  if (!widget) return;
  // The toolkit would hand the focus on to the next control of the page and scroll the page
  // to it; taken away first, the focus stays with the window and the page where it is.
  QWidget* focused = widget->window()->focusWidget();
  if (focused && (focused == widget || widget->isAncestorOf(focused))) focused->clearFocus();
}

void TControl::SetColor(TColor color) {
  color_ = color;
  ApplyLook();
}

void TControl::SetFocus() {
  owner_.widgets_->Focused = this;
  if (!owner_.Showing()) owner_.widgets_->FocusAwaitsShowing = true;
  QWidget* widget = widgets_->Widget;
  if (!widget) return;
  widget->setFocus(Qt::OtherFocusReason);
  if (owner_.Showing()) ScrollIntoView(*owner_.widgets_->Scroll, *widget);
}

bool TControl::Focused() const { return owner_.widgets_->Focused == this; }

void TControl::ApplyGeometry() {
  QWidget* widget = widgets_->Widget;
  if (!widget) return;
  if (width_ > 0 && height_ > 0) {
    widget->setGeometry(left_, top_, width_, height_);
    return;
  }
  // Sizing a control to its text lays the text out, which is the dearest part of building
  // a page; a hidden window's controls are sized only when the window is shown or asked.
  geometryPending_ = true;
  if (owner_.Showing()) SettleGeometry();
}

void TControl::SettleGeometry() const {
  QWidget* widget = widgets_->Widget;
  if (!geometryPending_ || !widget) return;
  geometryPending_ = false;
  QSize size = widget->sizeHint();
  if (width_ > 0) size.setWidth(width_);
  if (height_ > 0) size.setHeight(height_);
  widget->setGeometry(left_, top_, size.width(), size.height());
}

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
    QString cls = widget->metaObject()->className();
    widget->setStyleSheet(QString("%1 { background-color: %2; color: black; }"
                                  " %1:disabled { background-color: %2; color: black; }")
                              .arg(cls, rgb));
    widget->setAutoFillBackground(true);
  } else {
    widget->setStyleSheet(QString());
  }
}

TLabel::TLabel(TForm& owner, const ControlSpec& spec)
    : TControl(owner, spec), caption_(spec.Caption) {}

void TLabel::MakeWidget(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(false);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setContentsMargins(0, 0, 0, 0);
  label->setMargin(0);
  label->setText(ToQString(caption_));
  widgets_->Widget = label;
}

void TLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (auto* label = static_cast<QLabel*>(widgets_->Widget.data())) {
    label->setText(ToQString(caption));
    ApplyGeometry();
  }
}

TButton::TButton(TForm& owner, const ControlSpec& spec)
    : TControl(owner, spec), caption_(spec.Caption) {}

void TButton::MakeWidget(QWidget* parent) {
  auto* button = new QPushButton(ToQString(caption_), parent);
  button->setAutoDefault(false);
  button->setDefault(false);
  widgets_->Widget = button;
  QObject::connect(button, &QPushButton::clicked, [this] {
    Dispatch([this] {
      if (OnClick) OnClick();
    });
  });
}

void TButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (auto* button = static_cast<QPushButton*>(widgets_->Widget.data())) {
    button->setText(ToQString(caption));
    ApplyGeometry();
  }
}

TEdit::TEdit(TForm& owner, const ControlSpec& spec)
    : TControl(owner, spec), text_(FirstLine(spec.Caption)) {}

void TEdit::MakeWidget(QWidget* parent) {
  auto* edit = new EditBox(ToQString(text_), parent);
  edit->setTextMargins(1, 0, 1, 0);
  widgets_->Widget = edit;
  QObject::connect(edit, &QLineEdit::textChanged,
                   [this](const QString& text) { text_ = text.toStdString(); });
}

// The toolkit's own setText: the box starts its undo steps anew with the program's text.
void TEdit::SetText(const std::string& text) {
  text_ = FirstLine(text);
  if (auto* edit = static_cast<QLineEdit*>(widgets_->Widget.data()))
    edit->setText(ToQString(text_));
}

TCheckBox::TCheckBox(TForm& owner, const ControlSpec& spec)
    : TControl(owner, spec), caption_(spec.Caption) {}

void TCheckBox::MakeWidget(QWidget* parent) {
  auto* box = new QCheckBox(ToQString(caption_), parent);
  box->setChecked(checked_);
  widgets_->Widget = box;
  QObject::connect(box, &QCheckBox::toggled, [this](bool checked) { checked_ = checked; });
  // Only a pupil's click runs the handler; setting the state from code does not.
  QObject::connect(box, &QCheckBox::clicked, [this] {
    Dispatch([this] {
      if (OnClick) OnClick();
    });
  });
}

void TCheckBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (auto* box = static_cast<QCheckBox*>(widgets_->Widget.data())) {
    box->setText(ToQString(caption));
    ApplyGeometry();
  }
}

void TCheckBox::SetChecked(bool checked) {
  checked_ = checked;
  if (auto* box = static_cast<QCheckBox*>(widgets_->Widget.data())) box->setChecked(checked);
}

TComboBox::TComboBox(TForm& owner, const ControlSpec& spec)
    : TControl(owner, spec), items_(spec.Items) {}

void TComboBox::MakeWidget(QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setEditable(false);
  for (const auto& item : items_) list->addItem(ToQString(item));
  list->setCurrentIndex(itemIndex_);
  widgets_->Widget = list;
  QObject::connect(list, QOverload<int>::of(&QComboBox::currentIndexChanged),
                   [this](int index) { itemIndex_ = index; });
  QObject::connect(list, QOverload<int>::of(&QComboBox::activated), [this](int) {
    Dispatch([this] {
      if (OnClick) OnClick();
    });
  });
}

void TComboBox::SetItemIndex(int index) {
  if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
  itemIndex_ = index;
  if (auto* list = static_cast<QComboBox*>(widgets_->Widget.data())) list->setCurrentIndex(index);
}

std::string TComboBox::Text() const {
  int index = ItemIndex();
  return index < 0 ? std::string() : items_[index];
}
