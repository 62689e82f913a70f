// The word-problem sets' pictures. Progress: a hot-air balloon in the set's colour that
// rises one stage per right answer, with a row of five stars filling in above it. Frames:
// the balloon at the top, bobbing gently while stars twinkle and confetti falls. Grades:
// the count of right answers, big on a coloured badge, and as gold stars out of five.
#include "problem_pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QtMath>
#include <cmath>
#include <string>
#include <utility>

#include "asset_tree.h"
#include "data/picture_names.h"
#include "data/problem_picture_names.h"
#include "paint.h"

namespace {

const QColor kInk(60, 60, 70);
const QColor kGold(255, 200, 30);
const QColor kFaded(225, 225, 230);

// The balloon with its envelope centred at `centre`, striped in the set's colour.
void DrawBalloon(QPainter& p, QPointF centre, double radius, QColor colour) {
  QPainterPath envelope;
  envelope.addEllipse(centre, radius, radius * 1.1);
  QPainterPath neck;
  neck.moveTo(centre.x() - radius * 0.78, centre.y() + radius * 0.55);
  neck.quadTo(centre.x(), centre.y() + radius * 1.7, centre.x() + radius * 0.78,
              centre.y() + radius * 0.55);
  envelope = envelope.united(neck);

  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(envelope);
  // white stripes, clipped to the envelope
  p.setClipPath(envelope);
  p.setBrush(QColor(255, 255, 255, 200));
  for (int stripe = -1; stripe <= 1; stripe += 2) {
    QPainterPath band;
    const double x = centre.x() + stripe * radius * 0.45;
    band.addEllipse(QPointF(x, centre.y() + radius * 0.2), radius * 0.16, radius * 1.6);
    p.drawPath(band);
  }
  p.setClipping(false);
  p.setPen(QPen(colour.darker(140), 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(envelope);
  // a shine on the upper left
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 120));
  p.drawEllipse(QPointF(centre.x() - radius * 0.45, centre.y() - radius * 0.5), radius * 0.18,
                radius * 0.28);
  // ropes and the basket
  const double neckY = centre.y() + radius * 1.3, basketY = centre.y() + radius * 1.75;
  p.setPen(QPen(kInk, 1.5));
  p.drawLine(QPointF(centre.x() - radius * 0.25, neckY),
             QPointF(centre.x() - radius * 0.28, basketY));
  p.drawLine(QPointF(centre.x() + radius * 0.25, neckY),
             QPointF(centre.x() + radius * 0.28, basketY));
  p.setPen(QPen(QColor(120, 75, 30), 2));
  p.setBrush(QColor(190, 130, 60));
  p.drawRoundedRect(QRectF(centre.x() - radius * 0.32, basketY, radius * 0.64, radius * 0.42), 3,
                    3);
  p.restore();
}

void DrawCloud(QPainter& p, QPointF centre, double size) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 230));
  p.drawEllipse(centre, size, size * 0.6);
  p.drawEllipse(centre + QPointF(-size * 0.8, size * 0.15), size * 0.65, size * 0.45);
  p.drawEllipse(centre + QPointF(size * 0.8, size * 0.15), size * 0.7, size * 0.45);
  p.restore();
}

// The sky, the hills, the clouds, the stage marks and the star row: all but the balloon.
void DrawScene(paint::Drawing& d, QColor colour, int stage, int stages) {
  QPainter& p = d.painter;
  const double w = d.image.width(), h = d.image.height();
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(170, 215, 255));
  sky.setColorAt(1, QColor(230, 245, 255));
  p.fillRect(QRectF(0, 0, w, h), sky);
  DrawCloud(p, QPointF(w * 0.78, h * 0.33), 20);
  DrawCloud(p, QPointF(w * 0.22, h * 0.55), 16);
  // hills
  QPainterPath hills;
  hills.moveTo(0, h);
  hills.lineTo(0, h * 0.86);
  hills.cubicTo(w * 0.3, h * 0.80, w * 0.6, h * 0.93, w, h * 0.85);
  hills.lineTo(w, h);
  hills.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 195, 100));
  p.drawPath(hills);
  // the stage marks on a pole at the right: one flag per stage, coloured once reached
  const double pole = w - 22, bottom = h * 0.84, top = h * 0.22;
  p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(pole, bottom), QPointF(pole, top - 8));
  for (int s = 1; s <= stages; ++s) {
    const double y = bottom - (bottom - top) * s / stages;
    QPainterPath flag;
    flag.moveTo(pole, y - 7);
    flag.lineTo(pole - 16, y);
    flag.lineTo(pole, y + 7);
    flag.closeSubpath();
    p.setPen(QPen(s <= stage ? colour.darker(140) : QColor(170, 170, 170), 1.5));
    p.setBrush(s <= stage ? colour : QColor(255, 255, 255));
    p.drawPath(flag);
  }
  // a star across the top for each stage, gold once reached
  const double slot = (w - 20) / stages;
  for (int s = 0; s < stages; ++s)
    paint::Star(p, QPointF(10 + slot * (s + 0.5), 26), std::min(17.0, slot * 0.45),
                s < stage ? kGold : kFaded);
}

// The balloon's centre height for a stage (1..stages) of the climb.
double BalloonY(double h, int stage, int stages) {
  return h * 0.70 - (h * 0.42) * (stage - 1) / (stages - 1);
}

// The progress pictures lead up to the top, which the frames show.
int StagesOf(const ProblemSetPictures& set) { return static_cast<int>(set.Progress.size()) + 1; }

QImage ProgressPicture(const ProblemSetPictures& set, int right) {
  paint::Drawing d(set.Width, set.Height);
  DrawScene(d, set.Colour, right, StagesOf(set));
  DrawBalloon(d.painter, QPointF(set.Width * 0.45, BalloonY(set.Height, right, StagesOf(set))), 38,
              set.Colour);
  d.painter.end();
  return d.image;
}

QImage FramePicture(const ProblemSetPictures& set, int frame, int frames) {
  paint::Drawing d(set.Width, set.Height);
  QPainter& p = d.painter;
  const int stages = StagesOf(set);
  DrawScene(d, set.Colour, stages, stages);
  const double phase = 2 * M_PI * (frame - 1) / frames;
  // confetti drifting down, a little further in every frame
  const QColor confetti[] = {set.Colour, kGold, QColor(240, 90, 120), QColor(80, 180, 240)};
  for (int i = 0; i < 18; ++i) {
    const double x = std::fmod(i * 53.0 + 17, set.Width - 30) + 5;
    const double y =
        std::fmod(i * 37.0 + (frame - 1) * set.Height / (2.0 * frames), set.Height * 0.75) + 50;
    p.save();
    p.translate(x, y);
    p.rotate(i * 40 + frame * 30);
    p.setPen(Qt::NoPen);
    p.setBrush(confetti[i % 4]);
    p.drawRect(QRectF(-4, -2, 8, 4));
    p.restore();
  }
  // stars around the balloon that grow and shrink in turn
  const QPointF centre(set.Width * 0.45,
                       BalloonY(set.Height, stages, stages) + 5 * std::sin(phase));
  for (int i = 0; i < 4; ++i) {
    const double angle = phase / 2 + i * M_PI / 2;
    const double size = 7 + 5 * (0.5 + 0.5 * std::sin(phase + i * 1.7));
    paint::Star(p, centre + QPointF(70 * std::cos(angle), 62 * std::sin(angle)), size, kGold);
  }
  DrawBalloon(p, centre, 40, set.Colour);
  paint::Text(p, QRectF(0, set.Height - 44, set.Width, 40), QString::fromUtf8("Молодець!"),
              paint::Sans(26, true), frame % 2 == 1 ? set.Colour.darker(150) : kInk);
  p.end();
  return d.image;
}

QColor GradeColour(int right, int of) {
  if (right == of) return QColor(240, 170, 0);
  if (5 * right >= 4 * of) return QColor(60, 170, 80);
  if (5 * right >= 2 * of) return QColor(60, 140, 220);
  return QColor(220, 90, 70);
}

// The right answers out of `of`, as a number on a badge and as stars.
QImage GradePicture(int width, int height, int right, int of) {
  paint::Drawing d(width, height, QColor(255, 252, 240));
  QPainter& p = d.painter;
  const QRectF badge(3, 3, height * 1.3, height - 6);
  p.setPen(QPen(GradeColour(right, of).darker(130), 2));
  p.setBrush(GradeColour(right, of));
  p.drawRoundedRect(badge, height * 0.25, height * 0.25);
  paint::Text(p, badge, QString::number(right), paint::Sans(static_cast<int>(height * 0.78), true),
              QColor(255, 255, 255));
  const double left = badge.right() + 10, slot = (width - left - 6) / of;
  for (int s = 0; s < of; ++s)
    paint::Star(p, QPointF(left + slot * (s + 0.5), height / 2.0),
                std::min(slot * 0.45, height * 0.42), s < right ? kGold : kFaded);
  p.end();
  return d.image;
}

}  // namespace

void LayProblemSetPictures(const std::string& dir, const ProblemSetPictures& set) {
  EnsureFolder(dir, set.Folder);
  const std::string folder = set.Folder + "/";
  for (std::size_t i = 0; i < set.Progress.size(); ++i)
    SaveBitmap(ProgressPicture(set, static_cast<int>(i) + 1), dir, folder + set.Progress[i]);
  const int frames = static_cast<int>(set.Frames.size());
  for (int frame = 1; frame <= frames; ++frame)
    SaveBitmap(FramePicture(set, frame, frames), dir, folder + set.Frames[frame - 1]);
  const int stages = StagesOf(set);
  for (int right = 0; right <= stages; ++right)
    SaveBitmap(GradePicture(set.GradeWidth, set.GradeHeight, right, stages), dir,
               folder + GradePictureName(right, set.GradeSuffix));
}

void LayProblemPictures(const std::string& dir) {
  // Each set in a colour of its own, so that its pictures are told apart.
  const std::pair<const ProblemSetPictureNames&, QColor> sets[] = {
      {kSet1Pictures, QColor(230, 90, 70)},  {kSet2Pictures, QColor(60, 150, 230)},
      {kSet3Pictures, QColor(155, 90, 200)}, {kSet4Pictures, QColor(110, 180, 60)},
      {kSet5Pictures, QColor(245, 150, 40)}, {kSet6Pictures, QColor(230, 80, 150)},
      {kSet7Pictures, QColor(70, 110, 200)}, {kShareProblemPictures, QColor(40, 170, 160)},
  };
  for (const auto& [names, colour] : sets)
    LayProblemSetPictures(dir, {.Folder = names.Folder,
                                .Progress = ProgressPictureNames(names),
                                .Frames = FramePictureNames(names),
                                .Colour = colour});
  LayCirclePictures(dir);
}

// ---- "zcircle": the circle problems ------------------------------------------------------
//
// The six problem drawings, each showing exactly what its problem's text names; a round pie
// that fills one slice per level of the eight, a smiling full pie whose two frames twinkle
// in turn, and the grades as the count of right answers on a badge with gold stars out of
// eight.

namespace {
namespace circle {

const QColor kInk(45, 50, 70);
const QColor kPaper(255, 255, 255);
const QColor kSegment(40, 110, 220);  // the segment the problem asks about
const QColor kRed(220, 40, 40);
const QColor kYellow(255, 214, 40);

// ---- problem drawings ------------------------------------------------------------------

QPen Line(QColor colour, double width) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Circle(QPainter& p, QPointF centre, double radius, QColor colour = kInk, double width = 5) {
  p.save();
  p.setPen(Line(colour, width));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, radius, radius);
  p.restore();
}

void Segment(QPainter& p, QPointF from, QPointF to, QColor colour = kSegment, double width = 6) {
  p.save();
  p.setPen(Line(colour, width));
  p.drawLine(from, to);
  p.restore();
}

void Point(QPainter& p, QPointF at) { paint::Disc(p, at, 8, kInk); }

// A point's letter, with a subscript digit when it has one (О₁), centred on `at`.
void Letter(QPainter& p, QPointF at, const QString& letter, const QString& subscript = "") {
  const QFont big = paint::Serif(50, false);
  const QFont small = paint::Serif(32, false);
  const double width = QFontMetricsF(big).horizontalAdvance(letter);
  const double left = at.x() - (width + (subscript.isEmpty() ? 0 : 16)) / 2;
  paint::Text(p, QRectF(left, at.y() - 35, width, 70), letter, big, kInk, Qt::AlignCenter);
  if (!subscript.isEmpty())
    paint::Text(p, QRectF(left + width, at.y() - 2, 24, 44), subscript, small, kInk,
                Qt::AlignCenter);
}

// A measured side: a thin double-headed arrow from `from` to `to` with its letter beside.
void Dimension(QPainter& p, QPointF from, QPointF to, QPointF label, const QString& letter) {
  p.save();
  p.setPen(Line(kInk, 3));
  p.drawLine(from, to);
  const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
  const QPointF across(-along.y(), along.x());
  for (const auto& [tip, direction] : {std::pair{from, along}, std::pair{to, -along}}) {
    p.drawLine(tip, tip + direction * 18 + across * 9);
    p.drawLine(tip, tip + direction * 18 - across * 9);
  }
  p.restore();
  paint::Text(p, QRectF(label.x() - 40, label.y() - 35, 80, 70), letter, paint::Serif(54), kInk);
}

// Drawn twice the size and saved at 400 × 300.
struct ProblemDrawing : paint::Drawing {
  ProblemDrawing() : paint::Drawing(800, 600, kPaper) {}
};

// Two circles with centres О1 and О2 crossing at А and В, and the quadrilateral О1АО2В.
void DrawCrossingCircles(const std::string& dir) {
  ProblemDrawing d;
  QPainter& p = d.painter;
  const QPointF o1(300, 300), o2(515, 300);
  const double r1 = 175, r2 = 125, between = o2.x() - o1.x();
  const double along = (r1 * r1 - r2 * r2 + between * between) / (2 * between);
  const double up = std::sqrt(r1 * r1 - along * along);
  const QPointF a(o1.x() + along, o1.y() - up), b(o1.x() + along, o1.y() + up);
  Circle(p, o1, r1);
  Circle(p, o2, r2);
  for (const auto& [from, to] :
       {std::pair{o1, a}, std::pair{a, o2}, std::pair{o2, b}, std::pair{b, o1}})
    Segment(p, from, to);
  for (QPointF at : {o1, o2, a, b}) Point(p, at);
  Letter(p, o1 + QPointF(-40, 0), "О", "1");
  Letter(p, o2 + QPointF(44, 0), "О", "2");
  Letter(p, a + QPointF(0, -42), "А");
  Letter(p, b + QPointF(0, 42), "В");
  d.Save(dir, "zcircle/il1.bmp", 2);
}

// Two circles with centres А and В touching from outside or from inside; the distance
// between the centres is drawn.
void DrawTouchingCircles(const std::string& dir, bool inside) {
  ProblemDrawing d;
  QPainter& p = d.painter;
  const double r1 = inside ? 230 : 175, r2 = 105;
  const QPointF a(inside ? 380 : 295, 300);
  const QPointF b(inside ? a.x() + r1 - r2 : a.x() + r1 + r2, 300);
  Circle(p, a, r1);
  Circle(p, b, r2, QColor(200, 70, 140));
  Segment(p, a, b);
  const QPointF touch(a.x() + r1, 300);
  paint::Disc(p, touch, 6, kRed);
  Point(p, a);
  Point(p, b);
  Letter(p, a + QPointF(0, 44), "А");
  Letter(p, b + QPointF(0, 44), "В");
  d.Save(dir, inside ? "zcircle/il3.bmp" : "zcircle/il2.bmp", 2);
}

// A large circle with centre O and radius OC; a small circle with centre B and radius BD
// inside it touches it at C; K is where the small circle's diameter from C ends, so
// OK = OC - 2 BD.
void DrawSegmentFigure(const std::string& dir) {
  ProblemDrawing d;
  QPainter& p = d.painter;
  const QPointF o(380, 300);
  const double big = 250, small = 85;
  const QPointF c(o.x() + big, 300), b(c.x() - small, 300), k(c.x() - 2 * small, 300);
  const QPointF dd(b.x(), 300 - small);
  Circle(p, o, big);
  Circle(p, b, small, QColor(200, 70, 140));
  Segment(p, k, c, kInk, 4);
  Segment(p, b, dd, kInk, 4);
  Segment(p, o, k, kSegment, 8);
  for (QPointF at : {o, k, b, c, dd}) Point(p, at);
  Letter(p, o + QPointF(0, 42), "O");
  Letter(p, k + QPointF(-6, 42), "K");
  Letter(p, b + QPointF(0, 42), "B");
  Letter(p, c + QPointF(28, 40), "C");
  Letter(p, dd + QPointF(0, -40), "D");
  d.Save(dir, "zcircle/il4.bmp", 2);
}

// A square of side а with four circles of diameter а/2 in it: the red line is their four
// circumferences, 4 · π а/2 = 2π а.
void DrawRedLine(const std::string& dir) {
  ProblemDrawing d;
  QPainter& p = d.painter;
  const QRectF square(200, 60, 400, 400);
  p.setPen(Line(kInk, 5));
  p.setBrush(QColor(235, 244, 255));
  p.drawRect(square);
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 2; ++column)
      Circle(p, square.topLeft() + QPointF(100 + 200 * column, 100 + 200 * row), 100, kRed, 9);
  Dimension(p, QPointF(square.left(), 515), QPointF(square.right(), 515),
            QPointF(square.center().x(), 555), "а");
  d.Save(dir, "zcircle/il5.bmp", 2);
}

// The yellow area: a square of side а, half-discs of diameter а on three of its sides and
// a disc of diameter а/2 at the fourth, а² + 3 · π (а/2)² / 2 + π (а/4)² = а² + 7π (а/4)².
void DrawYellowArea(const std::string& dir) {
  ProblemDrawing d;
  QPainter& p = d.painter;
  const double a = 250;
  const QRectF square(400 - a / 2, 50 + a / 2, a, a);
  QPainterPath area;
  area.addRect(square);
  area.addEllipse(QPointF(square.left(), square.center().y()), a / 2, a / 2);
  area.addEllipse(QPointF(square.right(), square.center().y()), a / 2, a / 2);
  area.addEllipse(QPointF(square.center().x(), square.top()), a / 2, a / 2);
  area.setFillRule(Qt::WindingFill);
  p.setPen(Qt::NoPen);
  p.setBrush(kYellow);
  p.drawPath(area.simplified());
  // The half-discs' other halves lie inside the square: only the outline outside is drawn.
  QPainterPath outline = area.simplified();
  p.setPen(Line(kInk, 5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(outline);
  p.drawRect(square);
  const QPointF disc(square.center().x(), square.bottom() + a / 4);
  paint::Disc(p, disc, a / 4, kYellow, kInk, 5);
  Dimension(p, QPointF(square.left() + 6, square.bottom() - 30),
            QPointF(square.right() - 6, square.bottom() - 30),
            QPointF(square.center().x(), square.bottom() - 75), "а");
  d.Save(dir, "zcircle/il6.bmp", 2);
}

// ---- progress, reward frames and grades ------------------------------------------------

QColor Rainbow(int i, int of) { return QColor::fromHsv((i * 300 / of + 350) % 360, 170, 245); }

void Smile(QPainter& p, QPointF centre, double radius, bool wink) {
  paint::Disc(p, centre, radius, QColor(255, 236, 120), QColor(230, 160, 20), 5);
  const double eye = radius * 0.13;
  paint::Disc(p, centre + QPointF(-radius * 0.36, -radius * 0.22), eye, kInk);
  if (wink) {
    p.setPen(Line(kInk, radius * 0.08));
    p.drawLine(centre + QPointF(radius * 0.22, -radius * 0.22),
               centre + QPointF(radius * 0.5, -radius * 0.22));
  } else {
    paint::Disc(p, centre + QPointF(radius * 0.36, -radius * 0.22), eye, kInk);
  }
  p.setPen(Line(kInk, radius * 0.09));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(centre.x() - radius * 0.5, centre.y() - radius * 0.35, radius, radius * 0.85),
            -20 * 16, -140 * 16);
}

// A pie of eight slices, `filled` of them coloured, as 300 × 300.
void DrawPie(const std::string& dir, const std::string& name, int filled, int frame) {
  paint::Drawing d(600, 600, QColor(236, 246, 255));
  QPainter& p = d.painter;
  const QRectF pie(70, 70, 460, 460);
  for (int slice = 0; slice < 8; ++slice) {
    p.setPen(Line(Qt::white, 6));
    p.setBrush(slice < filled ? Rainbow(slice, 8) : QColor(222, 226, 232));
    p.drawPie(pie, (90 - 45 * (slice + 1)) * 16, 45 * 16);
  }
  Circle(p, pie.center(), 230, QColor(120, 130, 150), 4);
  if (filled == 8) {
    Smile(p, pie.center(), 110, frame == 2);
    const QPointF corners[] = {{60, 60}, {540, 60}, {60, 540}, {540, 540}};
    const QPointF sides[] = {{300, 30}, {570, 300}, {300, 570}, {30, 300}};
    for (QPointF at : frame == 1 ? corners : sides) paint::Star(p, at, 36, QColor(255, 200, 30));
  } else {
    paint::Disc(p, pie.center(), 70, Qt::white, QColor(120, 130, 150), 4);
    paint::TextAt(p, pie.center(), QString::number(filled), paint::Sans(72, true), kInk);
  }
  d.Save(dir, name, 2);
}

QColor GradeColour(int right, int of) {
  if (right * 4 >= of * 3) return QColor(70, 175, 90);
  if (right * 2 >= of) return QColor(245, 170, 40);
  return QColor(230, 90, 70);
}

// The right answers as a big number "N з M" on a badge, with M stars of which N are gold.
void DrawGrade(const std::string& dir, const std::string& name, int right, int of, int width,
               int height) {
  paint::Drawing d(width * 2, height * 2);
  QPainter& p = d.painter;
  const double w = width * 2, h = height * 2;
  const bool wide = w > h;
  const QRectF badge =
      wide ? QRectF(20, 20, h - 40, h - 40) : QRectF(w * 0.125, 20, w * 0.75, w * 0.75);
  paint::Disc(p, badge.center(), badge.width() / 2, GradeColour(right, of),
              GradeColour(right, of).darker(130), 6);
  paint::Text(p, badge.adjusted(0, -badge.height() * 0.12, 0, 0), QString::number(right),
              paint::Sans(static_cast<int>(badge.height() * 0.55), true), Qt::white);
  paint::Text(p,
              QRectF(badge.left(), badge.center().y() + badge.height() * 0.16, badge.width(),
                     badge.height() * 0.25),
              QString::fromUtf8("з ") + QString::number(of),
              paint::Sans(static_cast<int>(badge.height() * 0.14), true), Qt::white);
  const QRectF stars = wide ? QRectF(h, 20, w - h - 20, h - 40) : QRectF(20, w, w - 40, h - w - 20);
  const int columns = wide ? (of + 1) / 2 : 4, rows = (of + columns - 1) / columns;
  const double cell = std::min(stars.width() / columns, stars.height() / rows);
  for (int i = 0; i < of; ++i) {
    const QPointF at(stars.center().x() + (i % columns - (columns - 1) / 2.0) * cell,
                     stars.center().y() + (i / columns - (rows - 1) / 2.0) * cell);
    paint::Star(p, at, cell * 0.42, i < right ? QColor(255, 200, 30) : QColor(215, 215, 215));
  }
  d.Save(dir, name, 2);
}

}  // namespace circle
}  // namespace

void LayCirclePictures(const std::string& dir) {
  using namespace circle;
  DrawCrossingCircles(dir);
  DrawTouchingCircles(dir, false);
  DrawTouchingCircles(dir, true);
  DrawSegmentFigure(dir);
  DrawRedLine(dir);
  DrawYellowArea(dir);
  for (int level = 1; level <= 7; ++level)
    DrawPie(dir, "zcircle/p4(" + std::to_string(8 - level) + ").bmp", level, 0);
  DrawPie(dir, "zcircle/p1.bmp", 8, 1);
  DrawPie(dir, "zcircle/p2.bmp", 8, 2);
  for (int right = 0; right <= 8; ++right)
    DrawGrade(dir, "zcircle/" + GradePictureName(right, "ps"), right, 8, 240, 300);
}
