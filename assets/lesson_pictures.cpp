// The pictures of the lesson trainers: for each lesson a series that moves on one step per
// right answer, and the grade pictures shown at the end.
//
// "NDD": a staircase of ten steps up a hill; each right answer takes the little climber
// one step higher, and the tenth reaches the goal at the top.
// "Deli": a picture that fills in piece by piece (flower petals, caterpillar segments,
// tower blocks, pie slices, sun rays); the tenth piece completes it and it smiles.
// "OZ" and "dd" fill in like "Deli"; "Add" climbs like "NDD", one colour family per lesson.
// Grades: the grade as a big number on a coloured badge, and as many gold stars as the
// lesson has tasks, filled for the grade.
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <string>
#include <vector>

#include "asset_tree.h"
#include "bitmaps.h"
#include "data/picture_names.h"

namespace {

constexpr int kSteps = 10;  // the staircase of the climb

// What one series looks like: its colour family, its motif and its number of steps.
struct Look {
  int Theme = 1;
  int Motif = 1;
  int Steps = kSteps;
};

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
    case 5:
      return {QColor(240, 150, 30), QColor(255, 220, 160), QColor(255, 245, 215)};
    default: {
      // Further lessons go round the colour wheel in wide strides, so neighbours differ.
      const int hue = (series * 67) % 360;
      return {QColor::fromHsv(hue, 175, 215), QColor::fromHsv(hue, 70, 250),
              QColor::fromHsv(hue, 22, 255)};
    }
  }
}

const QColor kEmpty(225, 225, 225);
const QColor kOutline(120, 120, 120);
const QColor kGold(255, 200, 30);
const QColor kInk(60, 60, 70);

// "01".."09", "10".."17".
std::string NumberedCode(int series) {
  std::string code = series < 10 ? "0" : "";
  code += std::to_string(series);
  return code;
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
void DrawStepDots(QPainter& painter, int width, int y, int right, int steps, QColor colour) {
  const double gap = width / (steps + 1.0);
  for (int i = 1; i <= steps; ++i) {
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

void DrawGoal(QPainter& painter, int motif, QPointF base, const Theme& theme, bool reached) {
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
  switch (motif) {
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

// The scene is laid out on its own page and drawn at the box size: scaled evenly to fit
// and centred, the margins in the background colour.
void FitPage(QPainter& painter, int width, int height, int pageWidth, int pageHeight) {
  const double scale = std::min(double(width) / pageWidth, double(height) / pageHeight);
  painter.translate((width - pageWidth * scale) / 2, (height - pageHeight * scale) / 2);
  painter.scale(scale, scale);
}

QImage ClimbPicture(const Look& look, int right, int imageWidth, int imageHeight) {
  const int width = 512, height = 489;
  const Theme theme = ThemeOf(look.Theme);
  QImage image = Canvas(imageWidth, imageHeight, theme.Sky);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  FitPage(painter, imageWidth, imageHeight, width, height);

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
  DrawGoal(painter, look.Motif, top + QPointF(10, 0), theme, right == kSteps);

  const bool atTop = right == kSteps;
  const QPointF feet = atTop
                           ? top + QPointF(-22, 0)
                           : QPointF(left0 + (right - 0.5) * stepWidth, ground - right * stepRise);
  DrawClimber(painter, feet, theme.Main.darker(120), atTop);
  if (atTop) {
    // in the sky round the goal, clear of the top step's number and the climber
    for (QPointF c : {QPointF(330, 60), QPointF(420, 40), QPointF(470, 110), QPointF(300, 130),
                      QPointF(360, 95)})
      DrawStar(painter, c, 16, true);
  }
  DrawStepDots(painter, width, height - 24, right, kSteps, theme.Main);
  return image;
}

// ---- "Deli": the picture that fills in ---------------------------------------------

void PieceStyle(QPainter& painter, bool filled, QColor colour) {
  painter.setPen(
      QPen(filled ? colour.darker(140) : kOutline, 3, filled ? Qt::SolidLine : Qt::DashLine));
  painter.setBrush(filled ? colour : QColor(255, 255, 255));
}

// Petals round a centre: a flower that blooms one petal at a time.
void DrawFlower(QPainter& painter, QPointF centre, int right, int steps, const Theme& theme) {
  painter.setPen(QPen(QColor(60, 140, 60), 10, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(centre + QPointF(0, 60), centre + QPointF(0, 250));
  painter.setBrush(QColor(90, 170, 80));
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(centre + QPointF(-45, 190), 40, 16);
  painter.drawEllipse(centre + QPointF(45, 160), 40, 16);
  for (int i = 0; i < steps; ++i) {
    painter.save();
    painter.translate(centre);
    painter.rotate(-90 + i * 360.0 / steps);
    PieceStyle(painter, i < right, i % 2 == 0 ? theme.Main : theme.Main.lighter(125));
    painter.drawEllipse(QRectF(50, -24, 110, 48));
    painter.restore();
  }
  painter.setPen(QPen(QColor(200, 140, 0), 3));
  painter.setBrush(kGold);
  painter.drawEllipse(centre, 52, 52);
}

// A caterpillar that grows a segment per right answer.
void DrawCaterpillar(QPainter& painter, QPointF start, int right, int steps, const Theme& theme) {
  for (int i = steps - 1; i >= 0; --i) {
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
  const QPointF head(start.x() + steps * 40 + 10, start.y() - 20);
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
void DrawTower(QPainter& painter, QPointF base, int right, int steps, const Theme& theme,
               bool done) {
  const double w = 150, h = 380.0 / steps;
  for (int i = 0; i < steps; ++i) {
    const QRectF block(base.x() - w / 2 + (i % 2) * 10 - 5, base.y() - (i + 1) * h, w, h - 3);
    PieceStyle(painter, i < right, i % 2 == 0 ? theme.Main : theme.Main.lighter(125));
    painter.drawRoundedRect(block, 6, 6);
  }
  const double topY = base.y() - steps * h;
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
void DrawPie(QPainter& painter, QPointF centre, int right, int steps, const Theme& theme) {
  const double radius = 190;
  const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
  const int slice = 360 / steps;
  for (int i = 0; i < steps; ++i) {
    PieceStyle(painter, i < right, i % 2 == 0 ? theme.Main : theme.Main.lighter(125));
    painter.drawPie(box, (90 - i * slice) * 16, -slice * 16);
  }
}

// A sun whose rays come out one by one.
void DrawSun(QPainter& painter, QPointF centre, int right, int steps, const Theme& theme) {
  for (int i = 0; i < steps; ++i) {
    painter.save();
    painter.translate(centre);
    painter.rotate(-90 + i * 360.0 / steps);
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

QImage FillPicture(const Look& look, int right, int imageWidth, int imageHeight) {
  const int width = 545, height = 553;
  const Theme theme = ThemeOf(look.Theme);
  QImage image = Canvas(imageWidth, imageHeight, theme.Sky);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  FitPage(painter, imageWidth, imageHeight, width, height);
  const int steps = look.Steps;
  const bool done = right == steps;
  switch (look.Motif) {
    case 1:
      DrawFlower(painter, QPointF(272, 230), right, steps, theme);
      if (done) DrawSmile(painter, QPointF(272, 235), 40);
      break;
    case 2:
      DrawCaterpillar(painter, QPointF(50, 300), right, steps, theme);
      break;
    case 3:
      DrawTower(painter, QPointF(272, 500), right, steps, theme, done);
      break;
    case 4:
      DrawPie(painter, QPointF(272, 260), right, steps, theme);
      break;
    default:
      DrawSun(painter, QPointF(272, 260), right, steps, theme);
      if (done) DrawSmile(painter, QPointF(272, 265), 70);
      break;
  }
  if (done) {
    for (QPointF c : {QPointF(60, 60), QPointF(485, 60), QPointF(60, 440), QPointF(485, 440)})
      DrawStar(painter, c, 26, true);
  }
  DrawStepDots(painter, width, height - 26, right, steps, theme.Main);
  return image;
}

// ---- grades ------------------------------------------------------------------------

// By the share of the lesson's tasks, so five out of five shines as ten out of ten does.
QColor GradeColour(int grade, int best) {
  const int outOfTen = grade * 10 / best;
  if (outOfTen >= 10) return QColor(240, 170, 0);
  if (outOfTen >= 7) return QColor(60, 170, 80);
  if (outOfTen >= 4) return QColor(60, 140, 220);
  return QColor(220, 90, 70);
}

QImage GradePicture(int width, int height, int grade, int stars) {
  QImage image = Canvas(width, height, QColor(255, 252, 240));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // the grade itself, big, on a badge
  const QRectF badge(3, 3, height * 1.45, height - 6);
  const QColor colour = GradeColour(grade, stars);
  painter.setPen(QPen(colour.darker(130), 2));
  painter.setBrush(colour);
  painter.drawRoundedRect(badge, height * 0.25, height * 0.25);
  QFont font("Liberation Sans");
  font.setBold(true);
  font.setPixelSize(static_cast<int>(height * 0.78));
  painter.setFont(font);
  painter.setPen(QColor(255, 255, 255));
  painter.drawText(badge, Qt::AlignCenter, QString::number(grade));
  // and as gold stars out of the lesson's tasks
  const double left = badge.right() + 8;
  const double slot = (width - left - 4) / stars;
  const double outer = std::min(slot * 0.48, height * 0.36);
  for (int i = 0; i < stars; ++i)
    DrawStar(painter, QPointF(left + slot * (i + 0.5), height / 2.0), outer, i < grade);
  return image;
}

using ProgressPainter = QImage (*)(const Look&, int right, int width, int height);

struct Series {
  std::string Code;  // "01", "s01", ...
  Look Style;
};
// One set of grade pictures: "ocenka0" + suffix .. "ocenka" + best + suffix.
struct Grades {
  int Best = kSteps;
  std::string Suffix;
};
struct FolderPictures {
  std::string Folder;
  ProgressPainter Progress;
  int Width, Height;  // the progress image's box
  std::vector<Series> AllSeries;
  int GradeWidth = 0, GradeHeight = 0;  // the grade image's box
  std::vector<Grades> AllGrades;        // none when the trainer shows another's grades
};

// Series "01" .. count, one colour family and motif each, ten steps.
std::vector<Series> NumberedSeries(int count, int motifs) {
  std::vector<Series> all;
  for (int series = 1; series <= count; ++series)
    all.push_back({NumberedCode(series), {series, (series - 1) % motifs + 1, kSteps}});
  return all;
}

void LayFolder(const std::string& dir, const FolderPictures& pictures) {
  const std::string& folder = pictures.Folder;
  EnsureFolder(dir, folder);
  for (const Series& series : pictures.AllSeries)
    for (int right = 1; right <= series.Style.Steps; ++right)
      SaveBitmap(pictures.Progress(series.Style, right, pictures.Width, pictures.Height), dir,
                 folder + "/" + ProgressPictureName(series.Code, series.Style.Steps, right));
  for (const Grades& grades : pictures.AllGrades)
    for (int grade = 0; grade <= grades.Best; ++grade)
      SaveBitmap(GradePicture(pictures.GradeWidth, pictures.GradeHeight, grade, grades.Best), dir,
                 folder + "/" + GradePictureName(grade, grades.Suffix));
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
  LayFolder(dir, {"NDD", ClimbPicture, 512, 489, NumberedSeries(5, 5), 433, 65, {{}}});
  LayFolder(dir, {"Deli", FillPicture, 545, 553, NumberedSeries(5, 5), 401, 57, {{}}});
  // The common-denominator trainer shows the GCD trainer's grades.
  LayFolder(dir, {"OZ", FillPicture, 497, 441, NumberedSeries(5, 5), 0, 0, {}});
  LayFolder(dir, {"Add", ClimbPicture, 536, 380, NumberedSeries(17, 5), 448, 70, {{}}});
  // The short lessons have their own two series of five steps, and grades of five stars.
  std::vector<Series> expressions = NumberedSeries(4, 5);
  expressions.push_back({"s01", {6, 5, 5}});
  expressions.push_back({"s02", {7, 2, 5}});
  LayFolder(dir, {"dd", FillPicture, 409, 401, expressions, 497, 73, {{}, {5, "s"}}});
  // The two signed-number lessons climb, each in its own colours.
  LayFolder(dir, {"vch", ClimbPicture, 512, 489, NumberedSeries(2, 5), 433, 65, {{}}});
  LayRationalBar(dir);
}
