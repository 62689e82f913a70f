// The window timer and the string grid.
#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <chrono>

#include "platform/forms.h"
#include "platform/seams.h"
#include "platform/widgets.h"

namespace {

long long SteadyMilliseconds() {
  if (seams::SteadyClock) return seams::SteadyClock();
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

}  // namespace

TTimer::TTimer(TForm& owner, const ControlSpec& spec)
    : TControl(owner, spec), interval_(spec.Interval), rhythmFrom_(SteadyMilliseconds()) {
  visible_ = false;
  widgets_->Timer = new QTimer();
  QObject::connect(widgets_->Timer, &QTimer::timeout, [this] {
    // Woken for the rest of an interval begun before its window was hidden: from here on
    // whole intervals again.
    if (widgets_->Timer->interval() != interval_) widgets_->Timer->setInterval(interval_);
    Tick();
  });
  if (interval_ > 0) widgets_->Timer->start(interval_);
}

TTimer::~TTimer() { delete widgets_->Timer; }

void TTimer::SetTimerEnabled(bool enabled) {
  timerEnabled_ = enabled;
  rhythmFrom_ = SteadyMilliseconds();
  widgets_->Timer->stop();
  if (timerEnabled_ && interval_ > 0 && !asleep_) widgets_->Timer->start(interval_);
}

void TTimer::PauseWhileHidden(std::function<void(long long ticks)> catchUp) {
  catchUp_ = std::move(catchUp);
  if (!Owner().Showing()) WindowHidden();
}

void TTimer::WindowHidden() {
  if (!catchUp_ || asleep_) return;
  asleep_ = true;
  widgets_->Timer->stop();
}

void TTimer::WindowShown() {
  if (!catchUp_ || !asleep_) return;
  asleep_ = false;
  if (!timerEnabled_ || interval_ <= 0) return;
  const long long now = SteadyMilliseconds();
  const long long slept = std::max(0LL, (now - rhythmFrom_) / interval_);
  rhythmFrom_ += slept * interval_;
  // The next tick comes when it would have come had the timer never slept.
  const long long due = std::clamp(rhythmFrom_ + interval_ - now, 1LL, 1LL * interval_);
  widgets_->Timer->start(static_cast<int>(due));
  if (slept > 0) Run([this, slept] { catchUp_(slept); });
}

void TTimer::Tick() {
  rhythmFrom_ = SteadyMilliseconds();
  if (OnTimer) Run(OnTimer);
}

void TTimer::Run(const std::function<void()>& handler) {
  static thread_local int depth = 0;
  if (depth > 0) return;  // no tick inside a tick's own error box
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
    handler();
    lastFailure_.clear();
  } catch (const EPlatformError& error) {
    report(error.what());
  } catch (const std::exception& error) {
    if (seams::RethrowOwnFaults) throw;
    report(error.what());
  }
}

namespace {

// Every cell the same size, as the grid's layout gives it; the headers stay hidden, the
// fixed rows are drawn in the face colour instead.
void SetUpCells(QTableView& view, int cellWidth, int cellHeight) {
  view.horizontalHeader()->hide();
  view.verticalHeader()->hide();
  view.setEditTriggers(QAbstractItemView::NoEditTriggers);
  view.horizontalHeader()->setMinimumSectionSize(1);
  view.verticalHeader()->setMinimumSectionSize(1);
  view.horizontalHeader()->setDefaultSectionSize(cellWidth);
  view.verticalHeader()->setDefaultSectionSize(cellHeight);
  view.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

// The fixed rows, drawn again over the top of the grid's cells from the same cells, so they
// stay in place while the rows below them scroll. They never scroll down themselves: the
// wheel turned over them scrolls the grid.
class FixedRowsView : public QTableView {
 public:
  FixedRowsView(QTableView& grid, int cellWidth, int cellHeight) : QTableView(&grid), grid_(grid) {
    SetUpCells(*this, cellWidth, cellHeight);
    setModel(grid.model());
    setSelectionModel(grid.selectionModel());
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    setAutoScroll(false);
    // Side by side with the grid's columns, whichever of the two is scrolled sideways.
    QObject::connect(grid.horizontalScrollBar(), &QScrollBar::valueChanged, horizontalScrollBar(),
                     &QScrollBar::setValue);
    QObject::connect(horizontalScrollBar(), &QScrollBar::valueChanged, grid.horizontalScrollBar(),
                     &QScrollBar::setValue);
  }

 protected:
  void wheelEvent(QWheelEvent* event) override {
    QCoreApplication::sendEvent(grid_.viewport(), event);
  }

 private:
  QTableView& grid_;
};

// A string grid whose first fixedRows rows stay at its top while the others scroll, as
// the header row of a results table should.
class GridTable : public QTableWidget {
 public:
  GridTable(int rows, int columns, int cellWidth, int cellHeight, int fixedRows, QWidget* parent)
      : QTableWidget(rows, columns, parent), fixedRows_(std::max(0, fixedRows)) {
    SetUpCells(*this, cellWidth, cellHeight);
    if (fixedRows_ > 0) fixedView_ = new FixedRowsView(*this, cellWidth, cellHeight);
    updateGeometries();
  }

  void scrollTo(const QModelIndex& index, ScrollHint hint) override {
    const int top = verticalScrollBar()->value();
    QTableWidget::scrollTo(index, hint);
    if (!fixedView_ || !index.isValid()) return;
    // A fixed row is always in view. A row that scrolled in under the fixed rows is not:
    // it is brought down to just below them.
    if (index.row() < fixedRows_)
      verticalScrollBar()->setValue(top);
    else if (index.row() < verticalScrollBar()->value() + fixedRows_)
      verticalScrollBar()->setValue(index.row() - fixedRows_);
  }

 protected:
  void updateGeometries() override {
    QTableWidget::updateGeometries();
    if (!fixedView_) return;
    int height = 0;
    for (int row = 0; row < std::min(fixedRows_, rowCount()); ++row) height += rowHeight(row);
    const QRect cells = viewport()->geometry();
    fixedView_->setGeometry(cells.x(), cells.y(), cells.width(), std::min(height, cells.height()));
  }

 private:
  int fixedRows_;
  FixedRowsView* fixedView_ = nullptr;
};

}  // namespace

TStringGrid::TStringGrid(TForm& owner, const ControlSpec& spec)
    : TControl(owner, spec),
      columns_(spec.Columns),
      rows_(spec.Rows),
      cellWidth_(spec.CellWidth),
      cellHeight_(spec.CellHeight),
      fixedRows_(spec.FixedRows) {}

void TStringGrid::MakeWidget(QWidget* parent) {
  widgets_->Widget = new GridTable(rows_, columns_, cellWidth_, cellHeight_, fixedRows_, parent);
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

// The cells a grid keeps already show what they hold (every change of a cell shows it):
// a grid that grows shows only the cells it gains, so growing it costs what it gains.
void TStringGrid::SetColCount(int columns) {
  const int kept = columns_;
  columns_ = std::max(0, columns);
  if (auto* grid = static_cast<QTableWidget*>(widgets_->Widget.data())) {
    grid->setColumnCount(columns_);
    for (int row = 0; row < rows_; ++row)
      for (int column = kept; column < columns_; ++column) ShowCell(column, row);
  }
}

void TStringGrid::SetRowCount(int rows) {
  const int kept = rows_;
  rows_ = std::max(0, rows);
  if (auto* grid = static_cast<QTableWidget*>(widgets_->Widget.data())) {
    grid->setRowCount(rows_);
    for (int row = kept; row < rows_; ++row)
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
