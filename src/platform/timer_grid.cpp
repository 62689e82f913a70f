// The window timer and the string grid.
#include <QHeaderView>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "platform/forms.h"
#include "platform/seams.h"
#include "platform/widgets.h"

TTimer::TTimer(TForm& owner, const ControlSpec& spec)
    : TControl(owner, spec), interval_(spec.Interval) {
  visible_ = false;
  widgets_->Timer = new QTimer();
  QObject::connect(widgets_->Timer, &QTimer::timeout, [this] { Tick(); });
  if (interval_ > 0) widgets_->Timer->start(interval_);
}

TTimer::~TTimer() { delete widgets_->Timer; }

void TTimer::SetInterval(int interval) {
  interval_ = interval;
  widgets_->Timer->stop();
  if (timerEnabled_ && interval_ > 0) widgets_->Timer->start(interval_);
}

void TTimer::SetTimerEnabled(bool enabled) {
  timerEnabled_ = enabled;
  widgets_->Timer->stop();
  if (timerEnabled_ && interval_ > 0) widgets_->Timer->start(interval_);
}

void TTimer::Tick() {
  static thread_local int depth = 0;
  if (!OnTimer || depth > 0) return;  // no tick inside a tick's own error box
  struct Depth {
    Depth() { ++depth; }
    ~Depth() { --depth; }
  } inTick;
  auto report = [this](const std::string& message) {
    // The same failure is reported once, not again on every later tick.
    if (lastFailure_ == message) return;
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
    : TControl(owner, spec), columns_(spec.Columns), rows_(spec.Rows) {}

void TStringGrid::MakeWidget(QWidget* parent) {
  auto* grid = new QTableWidget(rows_, columns_, parent);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (const auto& [place, text] : cells_) {
    const auto [column, row] = place;
    if (column < columns_ && row < rows_ && column >= 0 && row >= 0)
      grid->setItem(row, column, new QTableWidgetItem(ToQString(text)));
  }
  widgets_->Widget = grid;
}

void TStringGrid::SetColCount(int columns) {
  columns_ = std::max(0, columns);
  if (auto* grid = static_cast<QTableWidget*>(widgets_->Widget.data()))
    grid->setColumnCount(columns_);
}

void TStringGrid::SetRowCount(int rows) {
  rows_ = std::max(0, rows);
  if (auto* grid = static_cast<QTableWidget*>(widgets_->Widget.data())) grid->setRowCount(rows_);
}

std::string TStringGrid::Cell(int column, int row) const {
  auto it = cells_.find({column, row});
  return it == cells_.end() ? std::string() : it->second;
}

void TStringGrid::SetCell(int column, int row, const std::string& text) {
  cells_[{column, row}] = text;
  auto* grid = static_cast<QTableWidget*>(widgets_->Widget.data());
  if (grid && column < columns_ && row < rows_ && column >= 0 && row >= 0) {
    grid->setItem(row, column, new QTableWidgetItem(ToQString(text)));
  }
}
