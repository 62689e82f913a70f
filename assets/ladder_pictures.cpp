// The pictures of the two level ladders.
//
// "zcircle": the six problem drawings, each showing exactly what its problem's text names;
// a round pie that fills one slice per level (eight slices), a smiling full pie whose two
// frames twinkle in turn, and the grades as the count of right answers on a badge with
// gold stars out of eight.
// "z8": a ladder of five rungs that a little climber goes up one rung per right answer,
// five frames of the climber waving a flag at the top under turning stars, and the grades
// out of five.
#include <QPainterPath>
#include <QtMath>
#include <cmath>
#include <string>

#include "asset_tree.h"
#include "bitmaps.h"
#include "paint.h"

namespace {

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
  const QPointF a(inside ? 380 : 250, 300);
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
  const QPointF o(300, 300);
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

// A ladder of five rungs; the climber stands on rung `climbed` (0 at the foot). At the top
// the frames 1 to 5 wave the flag and turn the stars.
void DrawLadder(const std::string& dir, const std::string& name, int climbed, int frame) {
  paint::Drawing d(832, 832, QColor(225, 240, 255));
  QPainter& p = d.painter;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 210, 120));
  p.drawRect(QRectF(0, 720, 832, 112));
  const double left = 330, right = 500, foot = 770, top = 260;
  const double step = (foot - top) / 5;
  p.setPen(Line(QColor(150, 95, 45), 18));
  p.drawLine(QPointF(left, foot + 20), QPointF(left, top - 50));
  p.drawLine(QPointF(right, foot + 20), QPointF(right, top - 50));
  for (int rung = 1; rung <= 5; ++rung) {
    const double y = foot - rung * step;
    p.setPen(Line(rung <= climbed ? Rainbow(rung - 1, 5).darker(110) : QColor(190, 140, 90), 14));
    p.drawLine(QPointF(left, y), QPointF(right, y));
  }
  // The climber: a round friendly face on a little body, standing on its rung.
  const double stand = climbed == 0 ? foot : foot - climbed * step;
  const QPointF body((left + right) / 2, stand - 55);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 140, 230));
  p.drawRoundedRect(QRectF(body.x() - 32, body.y() - 40, 64, 90), 24, 24);
  Smile(p, QPointF(body.x(), body.y() - 80), 46, frame == 3);
  if (frame > 0) {
    // The flag on a pole in the climber's hand, waving from frame to frame.
    const double wave = std::sin(frame * 2 * M_PI / 5) * 20;
    const QPointF pole(body.x() + 70, body.y() - 150);
    p.setPen(Line(kInk, 6));
    p.drawLine(QPointF(body.x() + 40, body.y()), pole);
    QPainterPath flag(pole);
    flag.cubicTo(pole + QPointF(40, -20 + wave), pole + QPointF(80, 20 + wave),
                 pole + QPointF(120, wave));
    flag.lineTo(pole + QPointF(120, 70 + wave));
    flag.cubicTo(pole + QPointF(80, 90 + wave), pole + QPointF(40, 50 + wave),
                 pole + QPointF(0, 70));
    flag.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawPath(flag);
    for (int s = 0; s < 5; ++s) {
      const double angle = (s * 72 + frame * 14.4) * M_PI / 180;
      const QPointF at(416 + 340 * std::cos(angle), 300 + 200 * std::sin(angle));
      paint::Star(p, at, s == frame - 1 ? 44 : 28, Rainbow(s, 5), frame * 14.4);
    }
  }
  d.Save(dir, name, 2);
}

}  // namespace

void LayLadderPictures(const std::string& dir) {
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
    DrawGrade(dir, "zcircle/ocenka" + std::to_string(right) + "ps.bmp", right, 8, 240, 300);

  for (int level = 1; level <= 4; ++level)
    DrawLadder(dir, "z8/e1(" + std::to_string(level) + ").bmp", level, 0);
  for (int frame = 1; frame <= 5; ++frame)
    DrawLadder(dir, "z8/e" + std::to_string(frame) + ".bmp", 5, frame);
  for (int right = 0; right <= 5; ++right)
    DrawGrade(dir, "z8/ocenka" + std::to_string(right) + "s.bmp", right, 5, 400, 200);
}
