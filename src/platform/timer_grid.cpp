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
    : TControl(owner, spec),
      columns_(spec.Columns),
      rows_(spec.Rows),
      cellWidth_(spec.CellWidth),
      cellHeight_(spec.CellHeight),
      fixedRows_(spec.FixedRows) {}

void TStringGrid::MakeWidget(QWidget* parent) {
  auto* grid = new QTableWidget(rows_, columns_, parent);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Every cell the same size, as the grid's layout gives it; the headers stay hidden, the
  // fixed rows are drawn in the face colour instead.
  grid->horizontalHeader()->setMinimumSectionSize(1);
  grid->verticalHeader()->setMinimumSectionSize(1);
  grid->horizontalHeader()->setDefaultSectionSize(cellWidth_);
  grid->verticalHeader()->setDefaultSectionSize(cellHeight_);
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  widgets_->Widget = grid;
  for (int row = 0; row < rows_; ++row)
    for (int column = 0; column < columns_; ++column) ShowCell(column, row);
}

void TStringGrid::ShowCell(int column, int row) const {
  auto* grid = static_cast<QTableWidget*>(widgets_->Widget.data());
  if (!grid || column < 0 || row < 0 || column >= columns_ || row >= rows_) return;
  auto* item = new QTableWidgetItem(ToQString(Cell(column, row)));
  if (row < fixedRows_) item->setBackground(ToQColor(clBtnFace));
  grid->setItem(row, column, item);
}

void TStringGrid::SetColCount(int columns) {
  columns_ = std::max(0, columns);
  if (auto* grid = static_cast<QTableWidget*>(widgets_->Widget.data())) {
    grid->setColumnCount(columns_);
    for (int row = 0; row < rows_; ++row)
      for (int column = 0; column < columns_; ++column) ShowCell(column, row);
  }
}

void TStringGrid::SetRowCount(int rows) {
  rows_ = std::max(0, rows);
  if (auto* grid = static_cast<QTableWidget*>(widgets_->Widget.data())) {
    grid->setRowCount(rows_);
    for (int row = 0; row < rows_; ++row)
      for (int column = 0; column < columns_; ++column) ShowCell(column, row);
  }
}

std::string TStringGrid::Cell(int column, int row) const {
  auto it = cells_.find({column, row});
  return it == cells_.end() ? std::string() : it->second;
}

void TStringGrid::SetCell(int column, int row, const std::string& text) {
  cells_[{column, row}] = text;
  ShowCell(column, row);
}
