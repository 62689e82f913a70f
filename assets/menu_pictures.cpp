// The menus' pictures and the few pictures other windows load at start-up: the owl and the
// sun of the menus, the fifteen trainer icons, the game's first picture, the number strips
// of test No. 7 and the multiplication dot.
//
// The menu pictures are drawn at twice the size of their largest box and shrunk smoothly
// to that box when saved: the supersampling keeps every edge clean, and the program
// decodes small files at start-up.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <array>
#include <functional>
#include <numeric>
#include <set>
#include <vector>

#include "asset_tree.h"
#include "bitmaps.h"
#include "paint.h"

namespace {

using namespace paint;

// The neutral dark tone for digits, tick marks, clock hands and wheels. Where a number carries the
// point of a picture, as the shared factors in GcdLcm do, it gets a colour of its own instead.
const QColor kInk(0x26, 0x32, 0x38);

// ---- the menus' decorations -------------------------------------------------------------

// A wise owl in a graduate's cap on a branch, beside a little blackboard.
void DrawOwl(const std::string& dir) {
  // The canvas is in doubled pixels: 386 × 274 becomes 193 × 137 through the factor 2 given to
  // Save. The coordinates below are absolute on this canvas, and the owl is built symmetrically
  // about x = 140, so moving it means shifting both sides alike. Shapes are painted back to front,
  // so the order of the blocks decides what hides what.
  Drawing d(386, 274);
  QPainter& p = d.painter;
  Card(p, QRectF(4, 4, 378, 266), QColor(0xD9, 0xEC, 0xFF), QColor(0xF6, 0xFA, 0xFF), 26);
  Star(p, QPointF(34, 36), 9, QColor(0xFF, 0xD5, 0x4F));
  Star(p, QPointF(236, 26), 7, QColor(0xFF, 0xD5, 0x4F));
  Star(p, QPointF(62, 92), 6, QColor(0xFF, 0xE0, 0x82));

  // The branch, with a couple of leaves.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x8D, 0x5A, 0x34));
  p.drawRoundedRect(QRectF(14, 238, 262, 16), 8, 8);
  p.setBrush(QColor(0x66, 0xBB, 0x6A));
  p.save();
  // The ellipse is centred on the origin, so after the translation the rotation turns the leaf
  // about its own middle. Without the save and restore pair the shift and turn would carry over
  // into everything drawn later.
  p.translate(30, 236);
  p.rotate(-30);
  p.drawEllipse(QRectF(-18, -8, 36, 16));
  p.restore();
  p.save();
  p.translate(262, 236);
  p.rotate(25);
  p.drawEllipse(QRectF(-18, -8, 36, 16));
  p.restore();

  const QColor feathers(0xA1, 0x6B, 0x3E), dark(0x7A, 0x4B, 0x28), belly(0xF3, 0xD9, 0xB1);
  // Feet hold the branch.
  p.setBrush(QColor(0xFF, 0x98, 0x00));
  // Painted before the body, whose ellipse reaches down to y = 244 and so covers the upper inner
  // part of the feet, which start at y = 232. No outline appears because the pen is still off from
  // the branch.
  for (double x : {112.0, 168.0}) p.drawEllipse(QRectF(x - 14, 232, 28, 14));
  // Body.
  p.setBrush(feathers);
  p.setPen(QPen(dark, 3));
  p.drawEllipse(QRectF(62, 66, 156, 178));
  // Wings.
  p.setBrush(dark);
  p.setPen(Qt::NoPen);
  p.save();
  // With y pointing down, a positive angle turns clockwise: the left wing's top leans in towards
  // the body and its lower end flares out. The right wing mirrors it about x = 140 with the
  // opposite angle.
  p.translate(72, 178);
  p.rotate(12);
  p.drawEllipse(QRectF(-20, -46, 40, 92));
  p.restore();
  p.save();
  p.translate(208, 178);
  p.rotate(-12);
  p.drawEllipse(QRectF(-20, -46, 40, 92));
  p.restore();
  // Belly with rows of little feathers.
  p.setBrush(belly);
  p.drawEllipse(QRectF(96, 148, 88, 88));
  p.setPen(QPen(QColor(0xD7, 0xB0, 0x7C), 2));
  p.setBrush(Qt::NoBrush);
  for (int row = 0; row < 3; ++row)
    for (int k = -1; k <= 1; ++k) {
      // Odd rows move half a step, 11 of 22, so the feathers interlock like tiles. Row 0 stands at
      // x = 113, 135, 157, row 1 at 124, 146, 168, and row 2 keeps just 113 and 135 because its
      // third feather is skipped.
      const double x = 140 + k * 22 + (row % 2) * 11 - 5;
      const double y = 172 + row * 20;
      if (row == 2 && k == 1) continue;
      // Qt measures arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
      // Starting at 200° and sweeping 140° ends at 340°, centred on the bottom at 270°, which
      // gives a shallow cup.
      p.drawArc(QRectF(x - 10, y - 8, 20, 16), 200 * 16, 140 * 16);
    }
  // The face: a pale disc, two big eyes, a beak.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xE8, 0xC9, 0x9B));
  p.drawEllipse(QRectF(74, 84, 64, 70));
  p.drawEllipse(QRectF(142, 84, 64, 70));
  for (double x : {106.0, 174.0}) {
    // The discs of one eye go from large to small, as a later one covers the earlier. The iris and
    // pupil are shifted right and down by the same amounts in both eyes, not mirrored, so the owl
    // looks in one direction. The eyes sit at the centres of the pale discs, (106, 119) and (174,
    // 119).
    Disc(p, QPointF(x, 119), 26, Qt::white, dark, 2);
    Disc(p, QPointF(x + 2, 121), 16, QColor(0xFF, 0xB3, 0x00));
    Disc(p, QPointF(x + 3, 122), 9, QColor(0x21, 0x21, 0x21));
    Disc(p, QPointF(x - 2, 116), 4, Qt::white);
  }
  QPolygonF beak;
  beak << QPointF(140, 134) << QPointF(128, 148) << QPointF(140, 170) << QPointF(152, 148);
  p.setBrush(QColor(0xFF, 0x8F, 0x00));
  p.setPen(QPen(QColor(0xE6, 0x5C, 0x00), 2));
  p.drawPolygon(beak);
  // Rosy cheeks.
  p.setPen(Qt::NoPen);
  // The fourth number is the alpha: at 120 of 255 the feathers and the face show through the
  // blush.
  p.setBrush(QColor(255, 138, 128, 120));
  p.drawEllipse(QRectF(80, 146, 20, 12));
  p.drawEllipse(QRectF(180, 146, 20, 12));
  // The graduate's cap with its tassel.
  p.setBrush(QColor(0x1A, 0x23, 0x7E));
  p.drawRect(QRectF(112, 62, 56, 18));
  QPolygonF board;
  // The flat top is a diamond laid over the band drawn just before. It hides the band's upper part
  // and leaves two dark wedges below its lower edges, which is what makes the cap look solid.
  board << QPointF(82, 60) << QPointF(140, 38) << QPointF(198, 60) << QPointF(140, 80);
  p.setBrush(QColor(0x28, 0x35, 0x93));
  p.drawPolygon(board);
  p.setPen(QPen(QColor(0xFF, 0xC1, 0x07), 3, Qt::SolidLine, Qt::RoundCap));
  // The cord starts near the middle of the flat top, runs just past its right edge and then hangs
  // down. The ball at y = 96 is drawn last and covers the cord's lower end.
  p.drawLine(QPointF(140, 59), QPointF(190, 64));
  p.drawLine(QPointF(190, 64), QPointF(192, 92));
  Disc(p, QPointF(192, 96), 6, QColor(0xFF, 0xC1, 0x07));

  // The blackboard.
  p.setPen(QPen(QColor(0xB0, 0x7A, 0x45), 7));
  p.setBrush(QColor(0x2E, 0x6B, 0x4F));
  p.drawRoundedRect(QRectF(246, 58, 122, 148), 8, 8);
  const QColor chalk(0xFA, 0xFA, 0xF0);
  Text(p, QRectF(250, 66, 114, 34), "2 + 3 = 5", Serif(25), chalk);
  Text(p, QRectF(250, 102, 114, 34), QString::fromUtf8("7 · 8 = 56"), Serif(25), chalk);
  // The two fractions are placed by their centres at y = 170, and the box of the equals sign spans
  // 150 to 190, so its middle is on the same height. Moving one of the three means moving the
  // others.
  Fraction(p, QPointF(286, 170), "1", "2", Serif(24), chalk);
  Text(p, QRectF(296, 150, 30, 40), "=", Serif(25), chalk);
  Fraction(p, QPointF(340, 170), "2", "4", Serif(24), chalk);
  p.setPen(QPen(QColor(0xB0, 0x7A, 0x45), 6, Qt::SolidLine, Qt::RoundCap));
  // The stand's legs start at y = 206, the bottom edge of the board (58 + 148), and spread
  // outwards.
  p.drawLine(QPointF(276, 206), QPointF(268, 236));
  p.drawLine(QPointF(338, 206), QPointF(346, 236));
  d.Save(dir, "sova4.bmp", 2);
}

// A smiling sun with a pencil: the menus' friendly corner picture.
void DrawSun(const std::string& dir) {
  Drawing d(290, 290);
  QPainter& p = d.painter;
  Card(p, QRectF(4, 4, 282, 282), QColor(0xE1, 0xF5, 0xFE), QColor(0xFF, 0xFD, 0xE7), 30);
  const QPointF centre(136, 128);
  // Rays, alternately long and short.
  p.setPen(Qt::NoPen);
  // Sixteen rays at 22.5° make the full 360°. The count has to stay even for long and short rays
  // to alternate across the place where the circle closes.
  for (int i = 0; i < 16; ++i) {
    const double angle = qDegreesToRadians(i * 22.5);
    const double length = i % 2 == 0 ? 112 : 94;
    const double spread = qDegreesToRadians(7.0);
    QPolygonF ray;
    // Each ray is a triangle with its base at radius 60, 7° to either side of its axis. The sun's
    // disc has radius 66 and is painted afterwards, so it hides the bases; drawn in the other
    // order, they would show as flat edges on the face.
    ray << QPointF(centre.x() + 60 * std::cos(angle - spread),
                   centre.y() + 60 * std::sin(angle - spread))
        << QPointF(centre.x() + length * std::cos(angle), centre.y() + length * std::sin(angle))
        << QPointF(centre.x() + 60 * std::cos(angle + spread),
                   centre.y() + 60 * std::sin(angle + spread));
    p.setBrush(i % 2 == 0 ? QColor(0xFF, 0xA7, 0x26) : QColor(0xFF, 0xCA, 0x28));
    p.drawPolygon(ray);
  }
  // The bright spot sits up and to the left of the middle, as if lit from there. The far rim is
  // about 91 from that spot, beyond the gradient's radius of 80, and the gradient's default spread
  // simply continues the last colour there.
  QRadialGradient glow(centre - QPointF(18, 18), 80);
  glow.setColorAt(0, QColor(0xFF, 0xF5, 0x9D));
  glow.setColorAt(1, QColor(0xFF, 0xD5, 0x4F));
  p.setBrush(glow);
  p.setPen(QPen(QColor(0xFF, 0xA0, 0x00), 3));
  p.drawEllipse(centre, 66, 66);
  // The face.
  const QColor brown(0x5D, 0x40, 0x37);
  p.setPen(Qt::NoPen);
  p.setBrush(brown);
  p.drawEllipse(QRectF(centre.x() - 30, centre.y() - 26, 14, 20));
  p.drawEllipse(QRectF(centre.x() + 16, centre.y() - 26, 14, 20));
  // The sparkles are at -21 and +25 while the eyes are centred at -23 and +23: both are shifted 2
  // to the right, since one light source falls on both eyes from the same side.
  Disc(p, centre + QPointF(-21, -20), 3, Qt::white);
  Disc(p, centre + QPointF(25, -20), 3, Qt::white);
  p.setBrush(QColor(255, 112, 67, 110));
  p.drawEllipse(QRectF(centre.x() - 50, centre.y() + 2, 22, 14));
  p.drawEllipse(QRectF(centre.x() + 28, centre.y() + 2, 22, 14));
  p.setPen(QPen(brown, 5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(centre.x() - 28, centre.y() - 14, 56, 46), 200 * 16, 140 * 16);

  // The pencil, lying across the lower right corner.
  p.save();
  // From here the origin is the middle of the pencil and x runs along it towards the tip, so the
  // parts are plain upright shapes. The turn of -40° is counter-clockwise on screen and points the
  // tip up and to the right.
  p.translate(196, 222);
  p.rotate(-40);
  const double length = 104, half = 11;
  p.setPen(QPen(QColor(0x5D, 0x40, 0x37), 2));
  p.setBrush(QColor(0xF4, 0x8F, 0xB1));  // eraser
  // The eraser spans x = -74 to -48 and the metal band starts at -52, so the band, drawn next,
  // covers the eraser's inner rounded corners and leaves no gap.
  p.drawRoundedRect(QRectF(-length / 2 - 22, -half, 26, 2 * half), 5, 5);
  p.setBrush(QColor(0xB0, 0xBE, 0xC5));  // metal band
  p.drawRect(QRectF(-length / 2, -half, 12, 2 * half));
  p.setBrush(QColor(0xFF, 0xCA, 0x28));  // body
  p.drawRect(QRectF(-length / 2 + 12, -half, length - 12, 2 * half));
  p.setPen(QPen(QColor(0xF5, 0x7F, 0x17), 2));
  p.drawLine(QPointF(-length / 2 + 12, 0), QPointF(length / 2, 0));
  QPolygonF wood;
  wood << QPointF(length / 2, -half) << QPointF(length / 2 + 34, 0) << QPointF(length / 2, half);
  p.setPen(QPen(QColor(0x5D, 0x40, 0x37), 2));
  p.setBrush(QColor(0xFF, 0xE0, 0xB2));
  p.drawPolygon(wood);
  QPolygonF lead;
  // The lead takes the last 12 of the 34 units of the sharpened cone and shares its tip at length
  // / 2 + 34. It must follow the wood, which would otherwise paint over it.
  lead << QPointF(length / 2 + 22, -4.6) << QPointF(length / 2 + 34, 0)
       << QPointF(length / 2 + 22, 4.6);
  p.setBrush(QColor(0x37, 0x47, 0x4F));
  p.drawPolygon(lead);
  p.restore();
  Star(p, QPointF(44, 244), 14, QColor(0xFF, 0x70, 0x43));
  Star(p, QPointF(252, 40), 10, QColor(0x4F, 0xC3, 0xF7));
  d.Save(dir, "zovra2.bmp", 2);
}

// ---- the trainer icons ------------------------------------------------------------------

struct IconPalette {
  // The icon table fills these by position, so swapping the two colours compiles and silently
  // turns the card's shading upside down.
  QColor top, bottom;
};

// Each icon is a card of its own colour; `draw` puts the topic's picture on it.
void DrawIcon(const std::string& dir, const std::string& name, int width, int height,
              IconPalette palette, const std::function<void(QPainter&, QRectF)>& draw) {
  // Width and height are given in doubled pixels. The card is inset by 4 on each side, so a 258 ×
  // 238 icon hands its callback a rectangle from (4, 4) to (254, 234). The callback runs before
  // Save and is not kept, which lets callers capture locals by reference.
  Drawing d(width, height);
  const QRectF card(4, 4, width - 8, height - 8);
  Card(d.painter, card, palette.top, palette.bottom);
  draw(d.painter, card);
  d.Save(dir, name, 2);
}

// p01, greatest common divisor and least common multiple: the prime factors of 12 and 18
// in two overlapping circles; the shared ones in the middle make the divisor.
void GcdLcm(QPainter& p, QRectF card) {
  // The centres are 72 apart and the radii add up to 116, so the circles share a lens 44 wide for
  // the common factors. Both fills are translucent, which keeps the overlap visible whichever
  // circle is painted last.
  const double cy = 100, r = 58;
  const QPointF left(card.center().x() - 36, cy), right(card.center().x() + 36, cy);
  p.setPen(QPen(QColor(0x15, 0x65, 0xC0), 3));
  p.setBrush(QColor(0x42, 0xA5, 0xF5, 90));
  p.drawEllipse(left, r, r);
  p.setPen(QPen(QColor(0xEF, 0x6C, 0x00), 3));
  p.setBrush(QColor(0xFF, 0xA7, 0x26, 90));
  p.drawEllipse(right, r, r);
  Text(p, QRectF(left.x() - 60, 14, 60, 30), "12", Sans(22, true), QColor(0x15, 0x65, 0xC0));
  Text(p, QRectF(right.x(), 14, 60, 30), "18", Sans(22, true), QColor(0xEF, 0x6C, 0x00));
  // Since 12 = 2·2·3 and 18 = 2·3·3, one 2 stays on the left, one 3 on the right, and a 2 and a 3
  // are shared. The red middle gives 2·3 = 6, and the four numbers together give 2·2·3·3 = 36, the
  // two results written below.
  TextAt(p, left - QPointF(30, 0), "2", Serif(28, true), kInk);
  TextAt(p, QPointF(card.center().x(), cy - 14), "2", Serif(28, true), QColor(0xC6, 0x28, 0x28));
  TextAt(p, QPointF(card.center().x(), cy + 16), "3", Serif(28, true), QColor(0xC6, 0x28, 0x28));
  TextAt(p, right + QPointF(30, 0), "3", Serif(28, true), kInk);
  Text(p, QRectF(card.left(), 164, card.width(), 30), QString::fromUtf8("НСД = 6"), Sans(22, true),
       QColor(0xC6, 0x28, 0x28));
  Text(p, QRectF(card.left(), 194, card.width(), 30), QString::fromUtf8("НСК = 36"), Sans(22, true),
       QColor(0x2E, 0x7D, 0x32));
}

// p02, prime factors: the factor tree of 60, the primes in green circles.
void PrimeFactors(QPainter& p, QRectF card) {
  const double cx = card.center().x();
  const QPointF top(cx, 36), a(cx - 52, 92), b(cx + 52, 92);
  // The order of the leaves is the order of the primes below: the first two hang from a, 6 = 2·3,
  // and the last two from b, 10 = 2·5. Changing a number means changing its parent and the product
  // line too.
  const std::array<QPointF, 4> leaves = {QPointF(cx - 84, 150), QPointF(cx - 22, 150),
                                         QPointF(cx + 22, 150), QPointF(cx + 84, 150)};
  p.setPen(QPen(QColor(0x6D, 0x4C, 0x41), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(top + QPointF(0, 14), a - QPointF(0, 14));
  p.drawLine(top + QPointF(0, 14), b - QPointF(0, 14));
  // The branches end 16 above the leaf centres, inside discs of radius 18. The discs are painted
  // later and cover the ends, so the lines seem to stop exactly at the rim.
  p.drawLine(a + QPointF(0, 14), leaves[0] - QPointF(0, 16));
  p.drawLine(a + QPointF(0, 14), leaves[1] - QPointF(0, 16));
  p.drawLine(b + QPointF(0, 14), leaves[2] - QPointF(0, 16));
  p.drawLine(b + QPointF(0, 14), leaves[3] - QPointF(0, 16));
  TextAt(p, top, "60", Serif(30, true), kInk);
  TextAt(p, a, "6", Serif(28, true), kInk);
  TextAt(p, b, "10", Serif(28, true), kInk);
  const char* primes[] = {"2", "3", "2", "5"};
  for (int i = 0; i < 4; ++i) {
    Disc(p, leaves[i], 18, QColor(0x81, 0xC7, 0x84), QColor(0x2E, 0x7D, 0x32), 2.5);
    TextAt(p, leaves[i], primes[i], Serif(26, true), Qt::white);
  }
  Text(p, QRectF(card.left(), 184, card.width(), 34), QString::fromUtf8("60 = 2·2·3·5"),
       Serif(26, true), QColor(0x2E, 0x7D, 0x32));
}

// p03, arithmetic with fractions: a fraction among the four signs.
void FractionArithmetic(QPainter& p, QRectF card) {
  const QPointF centre = card.center();
  Fraction(p, centre - QPointF(0, 4), "3", "5", Serif(48, true), QColor(0x6A, 0x1B, 0x9A));
  // The signs, colours and places are matched by index. The drawn dot is tied to index 2, so
  // reordering the signs requires the test in the loop to change with them.
  const QString signs[] = {"+", kMinus, QString::fromUtf8("·"), ":"};
  const QColor colours[] = {QColor(0xEF, 0x53, 0x50), QColor(0x42, 0xA5, 0xF5),
                            QColor(0x66, 0xBB, 0x6A), QColor(0xFF, 0xA7, 0x26)};
  const QPointF places[] = {QPointF(card.left() + 42, card.top() + 40),
                            QPointF(card.right() - 42, card.top() + 40),
                            QPointF(card.left() + 42, card.bottom() - 40),
                            QPointF(card.right() - 42, card.bottom() - 40)};
  for (int i = 0; i < 4; ++i) {
    Disc(p, places[i], 27, colours[i], colours[i].darker(130), 2.5);
    if (i == 2)  // the multiplication dot, drawn: the type's dot is too small to read
      Disc(p, places[i], 6, Qt::white);
    else
      TextAt(p, places[i] - QPointF(0, 2), signs[i], Sans(40, true), Qt::white);
  }
}

// A round pie cut into `parts`, `shaded` of them coloured.
void Pie(QPainter& p, QPointF centre, double radius, int parts, int shaded, QColor colour) {
  p.save();
  p.setPen(QPen(colour.darker(150), 2.5));
  p.setBrush(Qt::white);
  p.drawEllipse(centre, radius, radius);
  p.setBrush(colour);
  const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
  // Angles are in sixteenths of a degree and the division is a whole-number one. It is exact when
  // parts divides 5760, as 4 does with a span of 1440; parts must not be zero.
  const int span = 360 * 16 / parts;
  // Qt sweeps counter-clockwise, so each slice starts at its far edge and sweeps back; the slices
  // then follow one another clockwise from twelve o'clock. With four parts, slice 0 starts at 1440
  // - 1440 = 0 and fills the upper right quarter.
  for (int i = 0; i < shaded; ++i) p.drawPie(box, 90 * 16 - (i + 1) * span, span);
  for (int i = 0; i < parts; ++i) {
    const double angle = qDegreesToRadians(90.0 - i * 360.0 / parts);
    // The cuts run clockwise from the top like the slices, with the sine negated because y grows
    // downwards. They come after the fills so that the lines stay visible between coloured slices.
    p.drawLine(centre, centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle)));
  }
  p.restore();
}

// p04, adding fractions: a quarter and two quarters make three quarters.
void AddingFractions(QPainter& p, QRectF card) {
  const double cx = card.center().x(), step = 84, y = 80;
  const QColor pie(0xFF, 0x70, 0x43);
  // The pies and the fractions below use the same three columns, cx - step, cx and cx + step, so
  // each pie stands above the number it shows. The signs lie halfway between columns in both rows.
  Pie(p, QPointF(cx - step, y), 27, 4, 1, pie);
  Pie(p, QPointF(cx, y), 27, 4, 2, pie);
  Pie(p, QPointF(cx + step, y), 27, 4, 3, QColor(0x26, 0xA6, 0x9A));
  const QFont signs = Sans(30, true);
  TextAt(p, QPointF(cx - step / 2, y), "+", signs, kInk);
  TextAt(p, QPointF(cx + step / 2, y), "=", signs, kInk);
  const QFont digits = Serif(32, true);
  const double fy = 170;
  Fraction(p, QPointF(cx - step, fy), "1", "4", digits, kInk);
  TextAt(p, QPointF(cx - step / 2, fy), "+", signs, kInk);
  Fraction(p, QPointF(cx, fy), "2", "4", digits, kInk);
  TextAt(p, QPointF(cx + step / 2, fy), "=", signs, kInk);
  Fraction(p, QPointF(cx + step, fy), "3", "4", digits, QColor(0x00, 0x79, 0x6B));
}

// A strip cut into `parts` cells, `shaded` of them coloured.
void Strip(QPainter& p, QRectF box, int parts, int shaded, QColor colour) {
  p.save();
  p.setPen(QPen(colour.darker(150), 2));
  // The cells divide the width evenly, and colouring goes from the left: in CommonDenominator 108
  // / 6 makes cells of 18, so three coloured cells fill 54, exactly half the strip.
  const double cell = box.width() / parts;
  for (int i = 0; i < parts; ++i) {
    p.setBrush(i < shaded ? colour : QColor(Qt::white));
    p.drawRect(QRectF(box.left() + i * cell, box.top(), cell, box.height()));
  }
  p.restore();
}

// p05, common denominator: halves and thirds both cut into sixths.
void CommonDenominator(QPainter& p, QRectF card) {
  const QFont digits = Serif(28, true);
  const QColor red(0xD8, 0x1B, 0x60);
  const double x0 = card.left() + 28;
  for (int row = 0; row < 2; ++row) {
    const double y = 62 + row * 84;
    // The first row reads 1/2 = 3/6 beside three coloured cells, the second 1/3 = 2/6 beside two.
    // The numerator over 6 and the coloured count passed to Strip are separate values that have to
    // agree.
    Fraction(p, QPointF(x0, y), "1", row == 0 ? "2" : "3", digits, kInk);
    TextAt(p, QPointF(x0 + 34, y), "=", Sans(26, true), kInk);
    Fraction(p, QPointF(x0 + 68, y), row == 0 ? "3" : "2", "6", digits, kInk, red);
    Strip(p, QRectF(x0 + 98, y - 15, 108, 30), 6, row == 0 ? 3 : 2,
          row == 0 ? QColor(0x64, 0xB5, 0xF6) : QColor(0xFF, 0xB7, 0x4D));
  }
  Text(p, QRectF(card.left(), 190, card.width(), 34), QString::fromUtf8("НСК(2; 3) = 6"),
       Sans(22, true), red);
}

// The word-problem sets: a page of an exercise book with the set's number in a badge and a
// little scene of the kind of story the problems tell.
void ExerciseBookPage(QPainter& p, QRectF card, int number, QColor badge) {
  const QRectF page = card.adjusted(14, 14, -14, -14);
  p.save();
  p.setPen(QPen(QColor(0xB0, 0xBE, 0xC5), 2));
  p.setBrush(Qt::white);
  p.drawRoundedRect(page, 8, 8);
  p.setPen(QPen(QColor(0xBB, 0xDE, 0xFB), 1.5));
  // The ruling stops short of the bottom edge. On the 242 × 238 icons the page runs from y = 18 to
  // 220, so lines fall at 44, 66 and so on to 198; the next, at 220, would lie on the border.
  for (double y = page.top() + 26; y < page.bottom() - 6; y += 22)
    p.drawLine(QPointF(page.left() + 4, y), QPointF(page.right() - 4, y));
  p.setPen(QPen(QColor(0xEF, 0x9A, 0x9A), 2));
  p.drawLine(QPointF(page.left() + 30, page.top() + 3),
             QPointF(page.left() + 30, page.bottom() - 3));
  p.restore();
  const QPointF place(page.right() - 30, page.top() + 30);
  Disc(p, place, 25, badge, badge.darker(140), 3);
  TextAt(p, place, QString::number(number), Sans(32, true), Qt::white);
  Text(p, QRectF(page.left() + 36, page.bottom() - 58, 40, 54), "?", Serif(48, true),
       badge.darker(120), Qt::AlignLeft | Qt::AlignVCenter);
}

// Like the other scenes, this one is drawn relative to c, a point near the middle of the page. The
// apples are 42 wide at a spacing of 44, so they nearly touch, and the middle one is raised. Each
// stalk is drawn before its apple, which hides the stalk's foot.
void Apples(QPainter& p, QPointF c) {
  for (int i = 0; i < 3; ++i) {
    const QPointF at = c + QPointF((i - 1) * 44, i == 1 ? -10 : 8);
    p.setPen(QPen(QColor(0x5D, 0x40, 0x37), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at - QPointF(0, 18), at - QPointF(-3, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x66, 0xBB, 0x6A));
    p.drawEllipse(QRectF(at.x() + 2, at.y() - 32, 16, 9));
    p.setBrush(i == 1 ? QColor(0xFF, 0xCA, 0x28) : QColor(0xE5, 0x39, 0x35));
    p.drawEllipse(at, 21, 19);
    Disc(p, at + QPointF(-8, -6), 5, QColor(255, 255, 255, 150));
  }
}

void Car(QPainter& p, QPointF c) {
  p.setPen(QPen(QColor(0x45, 0x5A, 0x64), 3));
  p.drawLine(c + QPointF(-70, 30), c + QPointF(70, 30));
  QPainterPath body;
  body.moveTo(c + QPointF(-60, 14));
  body.lineTo(c + QPointF(-60, -4));
  body.lineTo(c + QPointF(-30, -6));
  body.lineTo(c + QPointF(-16, -28));
  body.lineTo(c + QPointF(26, -28));
  body.lineTo(c + QPointF(42, -6));
  body.lineTo(c + QPointF(62, -2));
  body.lineTo(c + QPointF(62, 14));
  // The fill would close by itself, but the outline would not: without this the car has no line
  // along its bottom edge.
  body.closeSubpath();
  p.setPen(QPen(QColor(0x0D, 0x47, 0xA1), 2.5));
  p.setBrush(QColor(0x42, 0xA5, 0xF5));
  p.drawPath(body);
  p.setBrush(QColor(0xE1, 0xF5, 0xFE));
  p.drawRect(QRectF(c.x() - 12, c.y() - 24, 14, 17));
  p.drawRect(QRectF(c.x() + 6, c.y() - 24, 16, 17));
  for (double x : {-34.0, 36.0}) {
    // The wheels follow the body so that they cover its lower edge. Their centres at 16 and radius
    // of 13 bring them down to 29, where they meet the road line drawn at 30.
    Disc(p, c + QPointF(x, 16), 13, QColor(0x37, 0x47, 0x4F));
    Disc(p, c + QPointF(x, 16), 5, QColor(0xCF, 0xD8, 0xDC));
  }
}

void Clock(QPainter& p, QPointF c) {
  p.setPen(QPen(QColor(0xC6, 0x28, 0x28), 4));
  p.setBrush(QColor(0xEF, 0x53, 0x50));
  // The bells go first, and the clock face then covers the parts of them that reach inside its
  // rim.
  p.drawEllipse(c + QPointF(-30, -34), 12, 12);
  p.drawEllipse(c + QPointF(30, -34), 12, 12);
  Disc(p, c, 38, Qt::white, QColor(0xC6, 0x28, 0x28), 6);
  p.setPen(QPen(kInk, 2));
  for (int h = 0; h < 12; ++h) {
    const double angle = qDegreesToRadians(h * 30.0);
    // Here the angle runs clockwise from twelve, so the sine gives x and the negated cosine gives
    // y. For h = 3 the tick goes from (30, 0) to (34, 0), straight to the right.
    p.drawLine(c + QPointF(30 * std::sin(angle), -30 * std::cos(angle)),
               c + QPointF(34 * std::sin(angle), -34 * std::cos(angle)));
  }
  p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
  // The long hand points up and the short one to the right: three o'clock.
  p.drawLine(c, c + QPointF(0, -26));
  p.drawLine(c, c + QPointF(18, 0));
  Disc(p, c, 4, kInk);
}

void Coins(QPainter& p, QPointF c) {
  const QPointF places[] = {c + QPointF(-40, 10), c + QPointF(0, -12), c + QPointF(40, 10)};
  const char* values[] = {"5", "10", "2"};
  for (int i = 0; i < 3; ++i) {
    // Neighbouring centres are about 46 apart and the radii add up to 48, so the coins overlap
    // slightly and each later one lies on top. The values sit at the centres, well clear of the
    // overlap.
    Disc(p, places[i], 24, QColor(0xFF, 0xD5, 0x4F), QColor(0xF9, 0xA8, 0x25), 4);
    TextAt(p, places[i], values[i], Sans(20, true), QColor(0x8D, 0x6E, 0x00));
  }
}

void Boat(QPainter& p, QPointF c) {
  QPolygonF hull;
  hull << c + QPointF(-56, 6) << c + QPointF(56, 6) << c + QPointF(38, 28) << c + QPointF(-38, 28);
  p.setPen(QPen(QColor(0x4E, 0x34, 0x2E), 2.5));
  p.setBrush(QColor(0x8D, 0x6E, 0x63));
  p.drawPolygon(hull);
  // The mast keeps the pen set for the hull, and so do the outlines of both sails; just the brush
  // changes until the waves.
  p.drawLine(c + QPointF(0, 6), c + QPointF(0, -46));
  QPolygonF sail;
  sail << c + QPointF(4, -44) << c + QPointF(46, 0) << c + QPointF(4, 0);
  p.setBrush(QColor(0xFF, 0x70, 0x43));
  p.drawPolygon(sail);
  QPolygonF jib;
  jib << c + QPointF(-4, -36) << c + QPointF(-4, 0) << c + QPointF(-34, 0);
  p.setBrush(QColor(0xFF, 0xF1, 0x76));
  p.drawPolygon(jib);
  p.setPen(QPen(QColor(0x1E, 0x88, 0xE5), 3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Six arcs of width 22 run from -66 to 66, a little wider than the hull. The negative sweep goes
  // clockwise from three o'clock and so draws the lower half of each ellipse.
  for (int i = -3; i < 3; ++i) p.drawArc(QRectF(c.x() + i * 22, c.y() + 26, 22, 12), 0, -180 * 16);
}

void Train(QPainter& p, QPointF c) {
  p.setPen(QPen(QColor(0x45, 0x5A, 0x64), 3));
  p.drawLine(c + QPointF(-74, 26), c + QPointF(74, 26));
  p.setPen(QPen(QColor(0x1B, 0x5E, 0x20), 2));
  p.setBrush(QColor(0x43, 0xA0, 0x47));
  p.drawRect(QRectF(c.x() + 12, c.y() - 18, 58, 34));  // the engine
  p.drawRect(QRectF(c.x() + 40, c.y() - 40, 26, 22));  // its cab
  p.setBrush(QColor(0x54, 0x6E, 0x7A));
  p.drawRect(QRectF(c.x() + 18, c.y() - 38, 10, 20));  // funnel
  p.setBrush(QColor(0xFF, 0xCA, 0x28));
  p.drawRect(QRectF(c.x() - 32, c.y() - 14, 40, 30));
  p.setBrush(QColor(0xEF, 0x53, 0x50));
  p.drawRect(QRectF(c.x() - 76, c.y() - 14, 40, 30));
  // Two wheels go to each wagon and two to the engine: -66 and -46, -22 and -2, 24 and 58. Moving
  // a wagon means moving its pair.
  for (double x : {-66.0, -46.0, -22.0, -2.0, 24.0, 58.0}) Disc(p, c + QPointF(x, 20), 7, kInk);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xCF, 0xD8, 0xDC));
  // The engine faces right, so the smoke starts over the funnel and the second, smaller puff lies
  // higher and further left, trailing behind.
  p.drawEllipse(QRectF(c.x() + 4, c.y() - 60, 22, 14));
  p.drawEllipse(QRectF(c.x() - 14, c.y() - 70, 18, 12));
}

void Bicycle(QPainter& p, QPointF c) {
  const QPointF back = c + QPointF(-38, 14), front = c + QPointF(38, 14);
  const QPointF seat = c + QPointF(-14, -24), pedal = c + QPointF(0, 14),
                bar = c + QPointF(26, -28);
  for (QPointF wheel : {back, front}) {
    // The wheels are filled with white, so they must precede the frame; painted later, they would
    // blot out the tubes that reach the hubs.
    Disc(p, wheel, 24, Qt::white, kInk, 4);
    Disc(p, wheel, 3, kInk);
  }
  p.setPen(QPen(QColor(0x8E, 0x24, 0xAA), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  QPolygonF frame;
  // A polyline does not close itself, so the back hub is listed again at the end. The line from
  // seat to pedal added below splits this outline into two triangles.
  frame << back << pedal << bar + QPointF(-8, 8) << seat << back;
  p.drawPolyline(frame);
  p.drawLine(seat, pedal);
  p.drawLine(front, bar);
  p.setPen(QPen(kInk, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(seat + QPointF(-10, -4), seat + QPointF(10, -4));
  p.drawLine(bar, bar + QPointF(-12, -6));
}

// p13, the circle: centre, radius and the length of the circle.
void CircleIcon(QPainter& p, QRectF card) {
  const QPointF c(card.center().x(), 96);
  const double r = 66;
  p.setPen(QPen(QColor(0x00, 0x83, 0x8F), 5));
  p.setBrush(QColor(0xB2, 0xEB, 0xF2));
  p.drawEllipse(c, r, r);
  p.setPen(QPen(QColor(0x00, 0x83, 0x8F), 2, Qt::DashLine));
  p.drawLine(c - QPointF(r, 0), c + QPointF(r, 0));
  p.setPen(QPen(QColor(0xD8, 0x1B, 0x60), 4, Qt::SolidLine, Qt::RoundCap));
  // With y pointing down, -50° aims the radius up and to the right. The letter r is placed just
  // below that line, and O below and to the left of the centre, so neither label covers the
  // radius.
  const QPointF rim =
      c + QPointF(r * std::cos(qDegreesToRadians(-50.0)), r * std::sin(qDegreesToRadians(-50.0)));
  p.drawLine(c, rim);
  Disc(p, c, 5, kInk);
  Text(p, QRectF(c.x() - 34, c.y() + 2, 30, 30), "O", Serif(24, true), kInk);
  Text(p, QRectF(c.x() + 20, c.y() - 32, 30, 30), "r", Serif(28, true), QColor(0xD8, 0x1B, 0x60));
  Text(p, QRectF(card.left(), 178, card.width(), 40), QString::fromUtf8("C = 2πr"), Serif(32, true),
       QColor(0x00, 0x60, 0x64));
}

// p14, proportions: a balance that stays level when the two ratios are equal.
void Proportions(QPainter& p, QRectF card) {
  const double cx = card.center().x();
  const QColor metal(0x6D, 0x4C, 0x41);
  p.setPen(QPen(metal, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(cx, 36), QPointF(cx, 150));
  p.drawLine(QPointF(cx - 72, 44), QPointF(cx + 72, 44));
  p.setBrush(metal);
  p.drawRoundedRect(QRectF(cx - 34, 148, 68, 12), 5, 5);
  Disc(p, QPointF(cx, 40), 7, QColor(0xFF, 0xCA, 0x28), metal, 2);
  for (int side : {-1, 1}) {
    const double x = cx + side * 72;
    p.setPen(QPen(metal, 2));
    // The order within one side matters: strings, then the white card over them, then the pan. The
    // strings spread 30 to either side of the beam's end and stop just above the pan's flat rim.
    p.drawLine(QPointF(x, 44), QPointF(x - 30, 108));
    p.drawLine(QPointF(x, 44), QPointF(x + 30, 108));
    const QColor pan = side < 0 ? QColor(0x90, 0xCA, 0xF9) : QColor(0xFF, 0xCC, 0x80);
    // The ratio lies in its pan like a weight on a card.
    p.setBrush(Qt::white);
    p.setPen(QPen(pan.darker(140), 2));
    p.drawRoundedRect(QRectF(x - 32, 80, 64, 30), 6, 6);
    // The scale is drawn level because 2 : 3 equals 4 : 6; other numbers here need to keep the two
    // ratios equal.
    Text(p, QRectF(x - 32, 80, 64, 30), side < 0 ? "2 : 3" : "4 : 6", Serif(22, true), kInk);
    p.setBrush(pan);
    p.setPen(QPen(metal, 2.5));
    // Half of an ellipse closed by a straight line: the box spans y = 92 to 128, so the rim lies
    // at 110, exactly where the card above it ends (80 + 30). The negative sweep selects the lower
    // half.
    p.drawChord(QRectF(x - 36, 92, 72, 36), 0, -180 * 16);
  }
  Text(p, QRectF(card.left(), 172, card.width(), 40), "a : b = c : d", Serif(28, true),
       QColor(0x4E, 0x34, 0x2E));
}

// p15, rational numbers: a number line with its negative and positive sides.
void RationalNumbers(QPainter& p, QRectF card) {
  const double y = 136, left = card.left() + 12, right = card.right() - 14;
  // Six units lie between -3 and 3. Of the 40 left over, 14 stay before -3 and 26 after 3, where
  // the arrowhead needs room. On a 258-wide icon the line runs from 16 to 240, so a unit is about
  // 30.7 and zero falls at 122.
  const double unit = (right - left - 40) / 6;
  const double zero = left + 14 + 3 * unit;
  p.setPen(QPen(QColor(0x1E, 0x88, 0xE5), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(left, y), QPointF(zero, y));
  p.setPen(QPen(QColor(0xE5, 0x39, 0x35), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(zero, y), QPointF(right, y));
  QPolygonF arrow;
  arrow << QPointF(right + 2, y) << QPointF(right - 12, y - 8) << QPointF(right - 12, y + 8);
  p.setBrush(QColor(0xE5, 0x39, 0x35));
  p.drawPolygon(arrow);
  p.setPen(QPen(kInk, 2.5));
  for (int k = -3; k <= 3; ++k) {
    const double x = zero + k * unit;
    p.drawLine(QPointF(x, y - 9), QPointF(x, y + 9));
    // The number is formatted without its sign and kMinus is put in front, so the axis labels
    // carry the same minus as the large sign in the corner and the label of the marked point.
    const QString label = k < 0 ? kMinus + QString::number(-k) : QString::number(k);
    Text(p, QRectF(x - 22, y + 12, 44, 28), label, Serif(22, true), kInk);
  }
  // The marked points are placed in units from zero, at -1.5 and 0.5. These factors must match the
  // texts above them, which repeat the positions as a decimal with a comma and as a fraction.
  Disc(p, QPointF(zero - 1.5 * unit, y), 8, QColor(0x1E, 0x88, 0xE5), Qt::white, 2);
  Disc(p, QPointF(zero + 0.5 * unit, y), 8, QColor(0xE5, 0x39, 0x35), Qt::white, 2);
  Text(p, QRectF(zero - 1.5 * unit - 40, y - 50, 80, 30), kMinus + QString::fromUtf8("1,5"),
       Serif(22, true), QColor(0x15, 0x65, 0xC0));
  Fraction(p, QPointF(zero + 0.5 * unit, y - 36), "1", "2", Serif(20, true),
           QColor(0xC6, 0x28, 0x28));
  Disc(p, QPointF(card.left() + 44, 44), 26, QColor(0x1E, 0x88, 0xE5));
  TextAt(p, QPointF(card.left() + 44, 42), kMinus, Sans(40, true), Qt::white);
  Disc(p, QPointF(card.right() - 44, 44), 26, QColor(0xE5, 0x39, 0x35));
  TextAt(p, QPointF(card.right() - 44, 42), "+", Sans(40, true), Qt::white);
  TextAt(p, QPointF(card.center().x(), 44), "0", Serif(36, true), kInk);
}

// The width chosen here has to suit the callback: the topic drawings centre themselves on the card
// but use fixed offsets and heights, so they do not shrink to fit. The pictures do not depend on
// one another and may be drawn in any order.
void DrawTrainerIcons(const std::string& dir) {
  // Boxes are 129 × 119 above the lesson buttons and 121 × 119 above the problem sets.
  const int wide = 258, narrow = 242, high = 238;
  DrawIcon(dir, "p01.bmp", wide, high, {QColor(0xE3, 0xF2, 0xFD), QColor(0xFF, 0xF3, 0xE0)},
           GcdLcm);
  DrawIcon(dir, "p02.bmp", wide, high, {QColor(0xF1, 0xF8, 0xE9), QColor(0xDC, 0xED, 0xC8)},
           PrimeFactors);
  DrawIcon(dir, "p03.bmp", wide, high, {QColor(0xF3, 0xE5, 0xF5), QColor(0xE1, 0xBE, 0xE7)},
           FractionArithmetic);
  DrawIcon(dir, "p04.bmp", wide, high, {QColor(0xFF, 0xF8, 0xE1), QColor(0xFF, 0xE0, 0xB2)},
           AddingFractions);
  DrawIcon(dir, "p05.bmp", wide, high, {QColor(0xFC, 0xE4, 0xEC), QColor(0xF8, 0xBB, 0xD0)},
           CommonDenominator);
  using Scene = void (*)(QPainter&, QPointF);
  // Scenes and badges are both indexed by set - 1, so the two lists must stay the same length as
  // the loop below and in the same order.
  const Scene scenes[] = {Apples, Car, Clock, Coins, Boat, Train, Bicycle};
  const QColor badges[] = {QColor(0xE5, 0x39, 0x35), QColor(0x1E, 0x88, 0xE5),
                           QColor(0x43, 0xA0, 0x47), QColor(0xFB, 0x8C, 0x00),
                           QColor(0x00, 0x89, 0x7B), QColor(0x8E, 0x24, 0xAA),
                           QColor(0x6D, 0x4C, 0x41)};
  for (int set = 1; set <= 7; ++set) {
    const QColor badge = badges[set - 1];
    // The sets are numbered from 1 but their files follow the five lesson icons: set 1 is p06.bmp,
    // set 4 is p09.bmp, and from set 5, p10.bmp, the padding zero is dropped.
    const std::string name = (set + 5 < 10 ? "p0" : "p") + std::to_string(set + 5) + ".bmp";
    // The card's colours are lighter shades of the badge, so changing a badge recolours the whole
    // icon.
    DrawIcon(dir, name, narrow, high, {badge.lighter(185), badge.lighter(150)},
             [&](QPainter& p, QRectF card) {
               ExerciseBookPage(p, card, set, badge);
               // The page goes first, since its white fill would cover the scene. On this icon
               // size the scene's point is (117, 125); the train, reaching 76 to the left, ends at
               // x = 41, inside the page that starts at 18.
               scenes[set - 1](p, QPointF(card.center().x() - 4, card.center().y() + 6));
             });
  }
  DrawIcon(dir, "p13.bmp", wide, high, {QColor(0xE0, 0xF7, 0xFA), QColor(0xB2, 0xEB, 0xF2)},
           CircleIcon);
  DrawIcon(dir, "p14.bmp", narrow, high, {QColor(0xEF, 0xEB, 0xE9), QColor(0xD7, 0xCC, 0xC8)},
           Proportions);
  DrawIcon(dir, "p15.bmp", wide, high, {QColor(0xE8, 0xEA, 0xF6), QColor(0xFF, 0xEB, 0xEE)},
           RationalNumbers);
}

// ---- the game's first picture -----------------------------------------------------------

}  // namespace

// Writes the owl, the sun and the fifteen icons into dir. A QGuiApplication must already exist,
// because Qt needs one to draw text; main creates it before laying out the tree.
void LayMenuPictures(const std::string& dir) {
  DrawOwl(dir);
  DrawSun(dir);
  DrawTrainerIcons(dir);
}
