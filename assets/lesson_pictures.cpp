// The pictures of the prime-factor and the GCD and LCM trainers: for each lesson a series
// that moves on one step per right answer, and the grade pictures shown at the end.
//
// "NDD": a staircase of ten steps up a hill; each right answer takes the little climber
// one step higher, and the tenth reaches the goal at the top.
// "Deli": a picture that fills in piece by piece (flower petals, caterpillar segments,
// tower blocks, pie slices, sun rays); the tenth piece completes it and it smiles.
// Grades: the grade as a big number on a coloured badge, and as many gold stars of ten.
#include <QPainterPath>
#include <QtMath>
#include <string>

#include "asset_tree.h"
#include "bitmaps.h"

namespace {

constexpr int kSteps = 10;

struct Theme {
  QColor Main, Light, Sky;
};

// One colour family per lesson, so a pupil can tell the lessons' pictures apart.
Theme ThemeOf(int series) {
  switch (series) {
    case 1:
      return {QColor(230, 90, 70), QColor(250, 190, 170), QColor(205, 232, 255)};
    case 2:
      return {QColor(60, 150, 230), QColor(180, 215, 250), QColor(220, 240, 255)};
    case 3:
      return {QColor(70, 175, 90), QColor(190, 235, 190), QColor(215, 245, 235)};
    case 4:
      return {QColor(155, 90, 200), QColor(220, 195, 240), QColor(235, 225, 255)};
    default:
      return {QColor(240, 150, 30), QColor(255, 220, 160), QColor(255, 245, 215)};
  }
}

const QColor kEmpty(225, 225, 225);
const QColor kOutline(120, 120, 120);
const QColor kGold(255, 200, 30);
const QColor kInk(60, 60, 70);

std::string SeriesName(int series, int right) {
  const std::string code = "0" + std::to_string(series);
  return right == kSteps ? code + ".bmp" : code + "(" + std::to_string(kSteps - right) + ").bmp";
}

QPainterPath StarPath(QPointF centre, double outer, double inner, int points = 5) {
  QPainterPath path;
  for (int i = 0; i < 2 * points; ++i) {
    const double radius = i % 2 == 0 ? outer : inner;
    const double angle = -M_PI / 2 + i * M_PI / points;
    const QPointF p(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    if (i == 0)
      path.moveTo(p);
    else
      path.lineTo(p);
  }
  path.closeSubpath();
  return path;
}

void DrawStar(QPainter& painter, QPointF centre, double outer, bool filled) {
  painter.setPen(QPen(filled ? QColor(200, 140, 0) : QColor(170, 170, 170), 2));
  painter.setBrush(filled ? kGold : QColor(240, 240, 240));
  painter.drawPath(StarPath(centre, outer, outer * 0.45));
}

void DrawSmile(QPainter& painter, QPointF centre, double radius) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(kInk);
  painter.drawEllipse(QPointF(centre.x() - radius * 0.35, centre.y() - radius * 0.2), radius * 0.12,
                      radius * 0.12);
  painter.drawEllipse(QPointF(centre.x() + radius * 0.35, centre.y() - radius * 0.2), radius * 0.12,
                      radius * 0.12);
  painter.setPen(QPen(kInk, std::max(2.0, radius * 0.1), Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  const QRectF mouth(centre.x() - radius * 0.5, centre.y() - radius * 0.35, radius, radius * 0.9);
  painter.drawArc(mouth, 200 * 16, 140 * 16);
}

// A row of small dots under the picture: one per task, filled for each right answer.
void DrawStepDots(QPainter& painter, int width, int y, int right, QColor colour) {
  const double gap = width / (kSteps + 1.0);
  for (int i = 1; i <= kSteps; ++i) {
    painter.setPen(QPen(kOutline, 2));
    painter.setBrush(i <= right ? colour : QColor(255, 255, 255));
    painter.drawEllipse(QPointF(gap * i, y), 9, 9);
  }
}

// ---- "NDD": the climb --------------------------------------------------------------

void DrawClimber(QPainter& painter, QPointF feet, QColor shirt, bool cheering) {
  const double h = 46;
  painter.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
  // legs
  painter.drawLine(feet + QPointF(-7, 0), feet + QPointF(0, -h * 0.35));
  painter.drawLine(feet + QPointF(7, 0), feet + QPointF(0, -h * 0.35));
  // arms
  if (cheering) {
    painter.drawLine(feet + QPointF(0, -h * 0.7), feet + QPointF(-16, -h * 1.05));
    painter.drawLine(feet + QPointF(0, -h * 0.7), feet + QPointF(16, -h * 1.05));
  } else {
    painter.drawLine(feet + QPointF(0, -h * 0.7), feet + QPointF(-14, -h * 0.45));
    painter.drawLine(feet + QPointF(0, -h * 0.7), feet + QPointF(14, -h * 0.85));
  }
  // body
  painter.setPen(QPen(kInk, 2));
  painter.setBrush(shirt);
  painter.drawRoundedRect(QRectF(feet.x() - 10, feet.y() - h * 0.8, 20, h * 0.48), 6, 6);
  // head
  painter.setBrush(QColor(255, 220, 185));
  const QPointF head = feet + QPointF(0, -h * 1.0);
  painter.drawEllipse(head, 12, 12);
  DrawSmile(painter, head, 10);
}

void DrawGoal(QPainter& painter, int series, QPointF base, const Theme& theme, bool reached) {
  painter.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(base, base + QPointF(0, -110));
  QPainterPath flag;
  flag.moveTo(base + QPointF(0, -110));
  flag.lineTo(base + QPointF(62, -92));
  flag.lineTo(base + QPointF(0, -74));
  flag.closeSubpath();
  painter.setPen(QPen(theme.Main.darker(130), 2));
  painter.setBrush(reached ? theme.Main : theme.Light);
  painter.drawPath(flag);
  // each lesson's flag carries its own sign
  painter.setBrush(QColor(255, 255, 255));
  painter.setPen(Qt::NoPen);
  const QPointF mark = base + QPointF(20, -92);
  switch (series) {
    case 1:
      painter.drawEllipse(mark, 7, 7);
      break;
    case 2:
      painter.drawPath(StarPath(mark, 9, 4));
      break;
    case 3:
      painter.drawRect(QRectF(mark.x() - 6, mark.y() - 6, 12, 12));
      break;
    case 4: {
      QPainterPath heart;
      heart.moveTo(mark + QPointF(0, 7));
      heart.cubicTo(mark + QPointF(-12, -2), mark + QPointF(-5, -12), mark + QPointF(0, -4));
      heart.cubicTo(mark + QPointF(5, -12), mark + QPointF(12, -2), mark + QPointF(0, 7));
      painter.drawPath(heart);
      break;
    }
    default: {
      QPainterPath triangle;
      triangle.moveTo(mark + QPointF(0, -8));
      triangle.lineTo(mark + QPointF(8, 6));
      triangle.lineTo(mark + QPointF(-8, 6));
      triangle.closeSubpath();
      painter.drawPath(triangle);
    }
  }
}

QImage ClimbPicture(int series, int right) {
  const int width = 512, height = 489;
  const Theme theme = ThemeOf(series);
  QImage image = Canvas(width, height, theme.Sky);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);

  // sun and clouds
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 225, 90));
  painter.drawEllipse(QPointF(70, 60), 34, 34);
  painter.setBrush(QColor(255, 255, 255));
  for (QPointF c : {QPointF(200, 55), QPointF(228, 45), QPointF(254, 58)})
    painter.drawEllipse(c, 24, 18);

  // the hill
  QPainterPath hill;
  hill.moveTo(0, height);
  hill.lineTo(0, 430);
  hill.cubicTo(160, 420, 330, 170, width, 120);
  hill.lineTo(width, height);
  hill.closeSubpath();
  painter.setBrush(QColor(150, 205, 120));
  painter.drawPath(hill);

  // the ten steps, from the bottom left up to the top right
  const double stepWidth = 38, stepRise = 29, left0 = 20, ground = 440;
  for (int i = 1; i <= kSteps; ++i) {
    const QRectF step(left0 + (i - 1) * stepWidth, ground - i * stepRise, stepWidth + 1,
                      i * stepRise);
    painter.setPen(QPen(QColor(255, 255, 255), 2));
    painter.setBrush(i <= right ? theme.Main : kEmpty);
    painter.drawRect(step);
    // the number of the step on its face
    painter.setPen(i <= right ? QColor(255, 255, 255) : kOutline);
    QFont font("Liberation Sans", 13, QFont::Bold);
    painter.setFont(font);
    painter.drawText(QRectF(step.left(), step.top() + 2, stepWidth, 22), Qt::AlignCenter,
                     QString::number(i));
  }
  const QPointF top(left0 + kSteps * stepWidth + 30, ground - kSteps * stepRise);
  // the landing at the top
  painter.setPen(Qt::NoPen);
  painter.setBrush(theme.Main.darker(115));
  painter.drawRect(QRectF(left0 + kSteps * stepWidth, top.y(), 70, ground - top.y()));
  DrawGoal(painter, series, top + QPointF(10, 0), theme, right == kSteps);

  const bool atTop = right == kSteps;
  const QPointF feet = atTop
                           ? top + QPointF(-22, 0)
                           : QPointF(left0 + (right - 0.5) * stepWidth, ground - right * stepRise);
  DrawClimber(painter, feet, theme.Main.darker(120), atTop);
  if (atTop) {
    for (QPointF c : {QPointF(330, 60), QPointF(420, 40), QPointF(470, 110), QPointF(300, 130),
                      QPointF(380, 150)})
      DrawStar(painter, c, 16, true);
  }
  DrawStepDots(painter, width, height - 24, right, theme.Main);
  return image;
}

// ---- "Deli": the picture that fills in ---------------------------------------------

void PieceStyle(QPainter& painter, bool filled, QColor colour) {
  painter.setPen(
      QPen(filled ? colour.darker(140) : kOutline, 3, filled ? Qt::SolidLine : Qt::DashLine));
  painter.setBrush(filled ? colour : QColor(255, 255, 255));
}

// Petals round a centre: a flower that blooms one petal at a time.
void DrawFlower(QPainter& painter, QPointF centre, int right, const Theme& theme) {
  painter.setPen(QPen(QColor(60, 140, 60), 10, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(centre + QPointF(0, 60), centre + QPointF(0, 250));
  painter.setBrush(QColor(90, 170, 80));
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(centre + QPointF(-45, 190), 40, 16);
  painter.drawEllipse(centre + QPointF(45, 160), 40, 16);
  for (int i = 0; i < kSteps; ++i) {
    painter.save();
    painter.translate(centre);
    painter.rotate(-90 + i * 36);
    PieceStyle(painter, i < right, i % 2 == 0 ? theme.Main : theme.Main.lighter(125));
    painter.drawEllipse(QRectF(50, -24, 110, 48));
    painter.restore();
  }
  painter.setPen(QPen(QColor(200, 140, 0), 3));
  painter.setBrush(kGold);
  painter.drawEllipse(centre, 52, 52);
}

// A caterpillar that grows a segment per right answer.
void DrawCaterpillar(QPainter& painter, QPointF start, int right, const Theme& theme) {
  for (int i = kSteps - 1; i >= 0; --i) {
    const QPointF c(start.x() + i * 40, start.y() + 26 * std::sin(i * 0.9));
    PieceStyle(painter, i < right, i % 2 == 0 ? theme.Main : theme.Main.lighter(125));
    painter.drawEllipse(c, 30, 30);
    if (i < right) {
      painter.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(c + QPointF(-8, 28), c + QPointF(-12, 42));
      painter.drawLine(c + QPointF(8, 28), c + QPointF(12, 42));
    }
  }
  // the head leads the way
  const QPointF head(start.x() + kSteps * 40 + 10, start.y() - 20);
  painter.setPen(QPen(theme.Main.darker(150), 3));
  painter.setBrush(theme.Light);
  painter.drawEllipse(head, 36, 36);
  painter.setPen(QPen(kInk, 3));
  painter.drawLine(head + QPointF(-12, -32), head + QPointF(-22, -60));
  painter.drawLine(head + QPointF(12, -32), head + QPointF(22, -60));
  painter.setBrush(kInk);
  painter.drawEllipse(head + QPointF(-22, -60), 5, 5);
  painter.drawEllipse(head + QPointF(22, -60), 5, 5);
  DrawSmile(painter, head, 28);
}

// A tower of blocks built from the ground up.
void DrawTower(QPainter& painter, QPointF base, int right, const Theme& theme, bool done) {
  const double w = 150, h = 38;
  for (int i = 0; i < kSteps; ++i) {
    const QRectF block(base.x() - w / 2 + (i % 2) * 10 - 5, base.y() - (i + 1) * h, w, h - 3);
    PieceStyle(painter, i < right, i % 2 == 0 ? theme.Main : theme.Main.lighter(125));
    painter.drawRoundedRect(block, 6, 6);
  }
  const double topY = base.y() - kSteps * h;
  if (done) {
    painter.setPen(QPen(kInk, 4));
    painter.drawLine(QPointF(base.x(), topY), QPointF(base.x(), topY - 60));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGold);
    QPainterPath pennant;
    pennant.moveTo(base.x(), topY - 60);
    pennant.lineTo(base.x() + 50, topY - 48);
    pennant.lineTo(base.x(), topY - 36);
    painter.drawPath(pennant);
  }
}

// A round pie cut into ten slices.
void DrawPie(QPainter& painter, QPointF centre, int right, const Theme& theme) {
  const double radius = 190;
  const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
  for (int i = 0; i < kSteps; ++i) {
    PieceStyle(painter, i < right, i % 2 == 0 ? theme.Main : theme.Main.lighter(125));
    painter.drawPie(box, (90 - i * 36) * 16, -36 * 16);
  }
}

// A sun whose rays come out one by one.
void DrawSun(QPainter& painter, QPointF centre, int right, const Theme& theme) {
  for (int i = 0; i < kSteps; ++i) {
    painter.save();
    painter.translate(centre);
    painter.rotate(-90 + i * 36);
    PieceStyle(painter, i < right, i % 2 == 0 ? theme.Main : kGold);
    QPainterPath ray;
    ray.moveTo(105, -26);
    ray.lineTo(215, 0);
    ray.lineTo(105, 26);
    ray.closeSubpath();
    painter.drawPath(ray);
    painter.restore();
  }
  painter.setPen(QPen(QColor(200, 140, 0), 3));
  painter.setBrush(kGold);
  painter.drawEllipse(centre, 95, 95);
}

QImage FillPicture(int series, int right) {
  const int width = 545, height = 553;
  const Theme theme = ThemeOf(series);
  QImage image = Canvas(width, height, theme.Sky);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const bool done = right == kSteps;
  switch (series) {
    case 1:
      DrawFlower(painter, QPointF(272, 230), right, theme);
      if (done) DrawSmile(painter, QPointF(272, 235), 40);
      break;
    case 2:
      DrawCaterpillar(painter, QPointF(50, 300), right, theme);
      break;
    case 3:
      DrawTower(painter, QPointF(272, 500), right, theme, done);
      break;
    case 4:
      DrawPie(painter, QPointF(272, 260), right, theme);
      break;
    default:
      DrawSun(painter, QPointF(272, 260), right, theme);
      if (done) DrawSmile(painter, QPointF(272, 265), 70);
      break;
  }
  if (done) {
    for (QPointF c : {QPointF(60, 60), QPointF(485, 60), QPointF(60, 440), QPointF(485, 440)})
      DrawStar(painter, c, 26, true);
  }
  DrawStepDots(painter, width, height - 26, right, theme.Main);
  return image;
}

// ---- grades ------------------------------------------------------------------------

QColor GradeColour(int grade) {
  if (grade >= 10) return QColor(240, 170, 0);
  if (grade >= 7) return QColor(60, 170, 80);
  if (grade >= 4) return QColor(60, 140, 220);
  return QColor(220, 90, 70);
}

QImage GradePicture(int width, int height, int grade) {
  QImage image = Canvas(width, height, QColor(255, 252, 240));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // the grade itself, big, on a badge
  const QRectF badge(3, 3, height * 1.45, height - 6);
  painter.setPen(QPen(GradeColour(grade).darker(130), 2));
  painter.setBrush(GradeColour(grade));
  painter.drawRoundedRect(badge, height * 0.25, height * 0.25);
  QFont font("Liberation Sans");
  font.setBold(true);
  font.setPixelSize(static_cast<int>(height * 0.78));
  painter.setFont(font);
  painter.setPen(QColor(255, 255, 255));
  painter.drawText(badge, Qt::AlignCenter, QString::number(grade));
  // and as gold stars out of ten
  const double left = badge.right() + 8;
  const double slot = (width - left - 4) / kSteps;
  const double outer = std::min(slot * 0.48, height * 0.36);
  for (int i = 0; i < kSteps; ++i)
    DrawStar(painter, QPointF(left + slot * (i + 0.5), height / 2.0), outer, i < grade);
  return image;
}

void LayFolder(const std::string& dir, const std::string& folder, QImage (*progress)(int, int),
               int gradeWidth, int gradeHeight, int seriesCount = 5) {
  EnsureFolder(dir, folder);
  for (int series = 1; series <= seriesCount; ++series)
    for (int right = 1; right <= kSteps; ++right)
      SaveBitmap(progress(series, right), dir, folder + "/" + SeriesName(series, right));
  for (int grade = 0; grade <= kSteps; ++grade)
    SaveBitmap(GradePicture(gradeWidth, gradeHeight, grade), dir,
               folder + "/ocenka" + std::to_string(grade) + ".bmp");
}

// "vch": the bar between the numerator and denominator boxes of the signed mixed-number
// trainer, a clean dark line across its 41 by 17 frame.
void LayRationalBar(const std::string& dir) {
  QImage bar = Canvas(41, 17, QColor(0xF0, 0xF0, 0xF0));
  QPainter painter(&bar);
  painter.fillRect(3, 7, 35, 2, QColor(0x1A, 0x1A, 0x2E));
  painter.end();
  SaveBitmap(bar, dir, "vch/chdr2.bmp");
}

}  // namespace

void LayLessonPictures(const std::string& dir) {
  LayFolder(dir, "NDD", ClimbPicture, 433, 65);
  LayFolder(dir, "Deli", FillPicture, 401, 57);
  // The two signed-number lessons climb as the first two GCD lessons do.
  LayFolder(dir, "vch", ClimbPicture, 433, 65, 2);
  LayRationalBar(dir);
}
