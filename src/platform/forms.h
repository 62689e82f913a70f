// Windows and controls. A window is built from a table of its controls (the analogue of a
// form file); module code reaches each control by kind and number (Button(2), Label(48)).
// Nothing here exposes Qt.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl.h"

using TColor = std::uint32_t;  // 0x00BBGGRR
constexpr TColor clRed = 255;
constexpr TColor clYellow = 65535;
constexpr TColor clWhite = 16777215;
constexpr TColor clBtnFace = 0x00F0F0F0;

constexpr int VK_RETURN = 13;
constexpr int VK_ESCAPE = 27;

enum class ControlKind { Button, CheckBox, ComboBox, Edit, Image, Label, StringGrid, Timer };
std::string KindStem(ControlKind kind);  // "button", "checkbox", ...

enum class PictureMode {
  Proportional,  // scaled down to fit keeping proportions, anchored top left, never enlarged
  Natural,       // natural size, clipped to the box
};

struct FontSpec {
  std::string Name = "Times New Roman";
  int Height = 24;  // character height in pixels
  bool Bold = false;
};
FontSpec Times(int height, bool bold = false);
FontSpec DefaultFont();                             // the window's default 8-point sans-serif
FontSpec SansSerif(int height, bool bold = false);  // "MS Sans Serif", in Liberation Sans

// One row of a window's layout table.
struct ControlSpec {
  ControlKind Kind = ControlKind::Label;
  int Number = 0;
  int Left = 0, Top = 0, Width = 0, Height = 0;  // 0 × 0 for a label: sized to its text
  FontSpec Font;
  std::string Caption;  // placeholder caption (labels, buttons, check boxes) or text (edits)
  PictureMode Picture = PictureMode::Proportional;
  std::vector<std::string> Items;                      // drop-down lists
  int Interval = 1000;                                 // timers, milliseconds
  int Columns = 0, Rows = 0;                           // string grid
  int CellWidth = 64, CellHeight = 24, FixedRows = 1;  // string grid: its cells, header rows
};

ControlSpec ButtonAt(int number, int left, int top, int width, int height, FontSpec font,
                     std::string caption);
ControlSpec LabelAt(int number, int left, int top, FontSpec font, std::string caption);
ControlSpec EditAt(int number, int left, int top, int width, int height, FontSpec font,
                   std::string text = "");
ControlSpec CheckBoxAt(int number, int left, int top, int width, int height, FontSpec font,
                       std::string caption = "");
ControlSpec ComboBoxAt(int number, int left, int top, int width, FontSpec font,
                       std::vector<std::string> items);
ControlSpec ImageAt(int number, int left, int top, int width, int height,
                    PictureMode mode = PictureMode::Proportional);
ControlSpec TimerOf(int number, int interval);
ControlSpec StringGridAt(int number, int left, int top, int width, int height, int columns,
                         int rows, FontSpec font);

struct FormSpec {
  int Number = 0;        // title "Form" + number
  int PageWidth = 1024;  // the fixed page; a smaller window scrolls
  int PageHeight = 740;
  std::vector<ControlSpec> Controls;
};

class TForm;
struct ControlWidgets;  // the toolkit side, private to the platform
class QWidget;          // named only, never used above the platform

class TControl {
 public:
  TControl(TForm& owner, const ControlSpec& spec);
  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  ControlKind Kind() const { return kind_; }
  int Number() const { return number_; }
  std::string Name() const;  // "Button2"
  TForm& Owner() const { return owner_; }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const;
  int Height() const;
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  const FontSpec& Font() const { return font_; }
  void SetFont(const FontSpec& font);  // a label sized to its text is sized again
  void SetFocus();
  bool Focused() const;

  std::function<void()> OnClick;           // a pupil's click (buttons, check boxes, ...)
  std::function<void(int key)> OnKeyDown;  // a key pressed in the control

  // The toolkit side. A window's widgets are made when it is first shown (or when this
  // asks for them): until then a control is only its state, which keeps start-up light.
  ControlWidgets& Widgets();
  void SettleGeometry() const;  // sizes a control to its text if that is still pending

  // Makes this control's widget on the window's page from its state (the platform calls it
  // once, when the window's widgets are made).
  void Realize();
  // What the control holds only to be drawn (a picture's pixels): given back while its
  // window is hidden and taken again, from its state, when the window is shown.
  virtual void ReleaseDrawing() {}
  virtual void AttachDrawing() {}

 protected:
  // The kind's own widget, made from the control's state, on `parent` (none: made only to
  // be measured and thrown away).
  virtual void MakeWidget(QWidget* parent) = 0;
  void ApplyGeometry();
  void ApplyLook();
  // Hidden or disabled, the control gives up the focus to its window, not to another control.
  void LeaveFocusWithWindow();
  // The size the control takes from its text, with no widget of its own yet.
  void MeasureNatural(int& width, int& height) const;
  // Whether the control's widget is made and its window has not given its drawing back.
  bool Drawn() const;

  TForm& owner_;
  ControlKind kind_;
  int number_;
  int left_, top_, width_, height_;
  bool visible_ = true;
  bool enabled_ = true;
  mutable bool geometryPending_ = false;
  TColor color_;
  FontSpec font_;
  std::unique_ptr<ControlWidgets> widgets_;
};

class TLabel : public TControl {
 public:
  TLabel(TForm& owner, const ControlSpec& spec);
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

 private:
  void MakeWidget(QWidget* parent) override;
  std::string caption_;
};

class TButton : public TControl {
 public:
  TButton(TForm& owner, const ControlSpec& spec);
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

 private:
  void MakeWidget(QWidget* parent) override;
  std::string caption_;
};

class TEdit : public TControl {
 public:
  TEdit(TForm& owner, const ControlSpec& spec);
  std::string Text() const { return text_; }
  void SetText(const std::string& text);

 private:
  void MakeWidget(QWidget* parent) override;
  std::string text_;  // follows what the pupil types
};

class TCheckBox : public TControl {
 public:
  TCheckBox(TForm& owner, const ControlSpec& spec);
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);  // does not run OnClick

 private:
  void MakeWidget(QWidget* parent) override;
  std::string caption_;
  bool checked_ = false;  // follows the pupil's clicks
};

class TComboBox : public TControl {
 public:
  TComboBox(TForm& owner, const ControlSpec& spec);
  int ItemIndex() const { return itemIndex_; }  // -1: nothing chosen
  void SetItemIndex(int index);
  const std::vector<std::string>& Items() const { return items_; }
  std::string Text() const;

 private:
  void MakeWidget(QWidget* parent) override;
  std::vector<std::string> items_;
  int itemIndex_ = -1;  // follows the pupil's choice
};

class TImage : public TControl {
 public:
  TImage(TForm& owner, const ControlSpec& spec);
  // Picture.LoadFromFile: bitmaps only. A file that cannot be opened: its full path and
  // the system's reason; a file that is no bitmap: "Bitmap image is not valid".
  void LoadFromFile(const std::string& path);
  bool HasPicture() const { return !picture_.empty(); }
  const std::string& PictureFile() const { return picture_; }  // as the program spelled it
  PictureMode Mode() const { return mode_; }
  void ReleaseDrawing() override;
  void AttachDrawing() override;

 private:
  void MakeWidget(QWidget* parent) override;
  void ShowPixmap();
  PictureMode mode_;
  std::string picture_;
};

class TTimer : public TControl {
 public:
  TTimer(TForm& owner, const ControlSpec& spec);
  ~TTimer() override;
  int Interval() const { return interval_; }
  bool TimerEnabled() const { return timerEnabled_; }
  void SetTimerEnabled(bool enabled);
  std::function<void()> OnTimer;
  void Tick();  // one tick through the dispatcher (the toolkit's timer calls it)

  // A timer whose ticks only draw sleeps while its window is hidden, since a hidden window
  // shows nothing. When the window is shown again, `catchUp` hears how many ticks were
  // slept through (when there were any), run as a tick of its own, and the ticks go on in
  // the rhythm they had.
  void PauseWhileHidden(std::function<void(long long ticks)> catchUp);
  // The window tells its timers when it is shown and when it is hidden.
  void WindowShown();
  void WindowHidden();

 private:
  void MakeWidget(QWidget*) override {}            // a timer has no widget
  void Run(const std::function<void()>& handler);  // as a tick: a failure is reported once
  int interval_;
  bool timerEnabled_ = true;
  std::string lastFailure_;
  std::function<void(long long)> catchUp_;  // set: the timer sleeps while its window is hidden
  bool asleep_ = false;
  long long rhythmFrom_;  // the steady time of the last tick, or of the start
};

class TStringGrid : public TControl {
 public:
  TStringGrid(TForm& owner, const ControlSpec& spec);
  int ColCount() const { return columns_; }
  int RowCount() const { return rows_; }
  void SetColCount(int columns);
  void SetRowCount(int rows);
  std::string Cell(int column, int row) const;
  void SetCell(int column, int row, const std::string& text);

 private:
  void MakeWidget(QWidget* parent) override;
  void ShowCell(int column, int row) const;
  int columns_, rows_;
  int cellWidth_, cellHeight_, fixedRows_;
  std::map<std::pair<int, int>, std::string> cells_;
};

struct FormWidgets;

class TForm {
 public:
  explicit TForm(const FormSpec& spec);
  virtual ~TForm();
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  virtual void FormCreate() {}

  int Number() const { return number_; }
  std::string Caption() const;  // "Form" + number
  int PageWidth() const { return pageWidth_; }
  int PageHeight() const { return pageHeight_; }

  // Shows the window maximized in place of its opener, which leaves the screen until this
  // one closes, and returns when it is closed.
  void ShowModal();
  // Hides the window and ends its modal loop; for the main window, ends the program.
  void Close();
  bool Showing() const { return showing_; }
  bool IsMainForm() const;

  TButton& Button(int number);
  TLabel& Label(int number);
  TEdit& Edit(int number);
  TCheckBox& CheckBox(int number);
  TComboBox& ComboBox(int number);
  TImage& Image(int number);
  TTimer& Timer(int number);
  TStringGrid& StringGrid(int number);
  TControl& Control(ControlKind kind, int number);
  bool Has(ControlKind kind, int number) const;
  // Every control in the order of the layout table.
  const std::vector<TControl*>& Controls() const { return order_; }

  // The toolkit side, made on first use: the window, its page and every control's widget.
  FormWidgets& Widgets();
  void ShowAsMain();  // the main window, shown by the message loop

 private:
  friend class TControl;
  void AddControls(const FormSpec& spec);
  void Realize();
  void ReleaseDrawing();  // once hidden
  void AttachDrawing();   // before it is shown again
  void TellTimers(bool shown);
  void ComeOnScreen();  // maximized, in front, with the keyboard
  // Hides every window but the one on the screen, which now covers them.
  static void TakeTheCoveredAway();
  int number_;
  int pageWidth_, pageHeight_;
  bool showing_ = false;
  std::map<std::pair<ControlKind, int>, std::unique_ptr<TControl>> controls_;
  std::vector<TControl*> order_;
  std::unique_ptr<FormWidgets> widgets_;
};

// Runs a handler the way the platform runs every event: a platform error abandons the
// rest of it and is shown in the error box; nothing escapes.
void Dispatch(const std::function<void()>& handler);

// The platform's standard error box: caption the application title, an error icon, the
// message with a full stop added when its last character sorts after ".", and OK.
void ErrorBox(const std::string& message);
std::string ErrorBoxText(const std::string& message);  // the message as the box shows it

struct CachedPicture;  // the toolkit side, private to the platform

class TApplication {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication();
  static std::string Title() { return "Ostrel"; }

  // Creates a window and runs its creation handler through the dispatcher; the first
  // window created is the main window.
  template <class T>
  T* CreateForm() {
    auto form = std::make_unique<T>();
    T* raw = form.get();
    Adopt(std::move(form));
    Dispatch([raw] { raw->FormCreate(); });
    return raw;
  }
  TForm* MainForm() const;
  int Run();  // shows the main window and runs the message loop until it closes

 private:
  void Adopt(std::unique_ptr<TForm> form);
  friend std::map<std::string, CachedPicture>* PictureCache();
  std::vector<std::unique_ptr<TForm>> forms_;
  TApplication* previous_;  // a test may build one inside another
  struct Toolkit;
  std::unique_ptr<Toolkit> toolkit_;
};

// The window registry that menus open windows through (also used by tests that build
// windows without an application object).
void RegisterForm(TForm* form);
void UnregisterForm(TForm* form);
TForm* FindForm(int number);
