// The Mowgli game's pictures in "Vorl".
#include <QPainterPath>
#include <QtMath>
#include <cmath>
#include <cstdint>

#include "asset_tree.h"
#include "paint.h"

namespace {

using namespace paint;

// A tall jungle tree with branches like steps, a liana, bananas at the top and the boy
// waiting at its foot: what the game asks the pupil to climb. Drawn at its box's size.
void DrawJungleTree(const std::string& dir) {
  const int width = 393, height = 313;
  Drawing d(width, height);
  QPainter& p = d.painter;
  QLinearGradient sky(0, 0, 0, height);
  sky.setColorAt(0, QColor(0xB3, 0xE5, 0xFC));
  sky.setColorAt(0.7, QColor(0xE8, 0xF5, 0xE9));
  p.fillRect(QRectF(0, 0, width, height), sky);
  Disc(p, QPointF(340, 44), 26, QColor(0xFF, 0xEE, 0x58), QColor(0xFF, 0xC1, 0x07), 3);
  // Far jungle: soft green hills of bushes.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xA5, 0xD6, 0xA7));
  for (int i = 0; i < 7; ++i) p.drawEllipse(QPointF(i * 64.0, 236), 56, 44);
  p.setBrush(QColor(0x81, 0xC7, 0x84));
  for (int i = 0; i < 6; ++i) p.drawEllipse(QPointF(30 + i * 70.0, 262), 50, 36);
  // Ground.
  p.setBrush(QColor(0x7C, 0xB3, 0x42));
  p.drawRect(QRectF(0, 272, width, height - 272));
  p.setPen(QPen(QColor(0x55, 0x8B, 0x2F), 2));
  for (int x = 6; x < width; x += 14) p.drawLine(QPointF(x, 280), QPointF(x + 4, 270));

  // The trunk, widening to its roots.
  const double cx = 200;
  QPainterPath trunk;
  trunk.moveTo(cx - 18, 70);
  trunk.cubicTo(cx - 20, 160, cx - 24, 232, cx - 44, 290);
  trunk.lineTo(cx + 46, 290);
  trunk.cubicTo(cx + 26, 232, cx + 20, 160, cx + 18, 70);
  trunk.closeSubpath();
  const QColor bark(0x79, 0x55, 0x48), barkDark(0x4E, 0x34, 0x2E);
  p.setPen(QPen(barkDark, 3));
  p.setBrush(bark);
  p.drawPath(trunk);
  // Bark: a few long grooves that follow the trunk.
  p.setPen(QPen(barkDark, 2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  for (double offset : {-9.0, 1.0, 10.0}) {
    QPainterPath groove;
    groove.moveTo(cx + offset, 96 + std::abs(offset) * 2);
    groove.cubicTo(cx + offset + 4, 150, cx + offset - 4, 200, cx + offset * 1.8, 280);
    p.drawPath(groove);
  }
  // Branches as steps, left and right in turn, each with a tuft of leaves.
  const QColor leaf(0x2E, 0x7D, 0x32), leafLight(0x43, 0xA0, 0x47);
  for (int i = 0; i < 4; ++i) {
    const int side = i % 2 == 0 ? 1 : -1;
    const double y = 236 - i * 40;
    const QPointF root(cx + side * 16, y), tip(cx + side * 92, y - 22);
    p.setPen(QPen(barkDark, 11, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(root, tip);
    p.setPen(QPen(bark, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(root, tip);
    p.setPen(Qt::NoPen);
    p.setBrush(leafLight);
    p.drawEllipse(tip, 20, 12);
    p.setBrush(leaf);
    p.drawEllipse(tip + QPointF(side * 12, -8), 14, 9);
  }
  // The crown: big leaves around the top, bananas hanging in the middle.
  for (int i = 0; i < 9; ++i) {
    const double angle = qDegreesToRadians(200.0 + i * 17.5);
    const QPointF at(cx + 86 * std::cos(angle), 92 + 40 * std::sin(angle));
    p.save();
    p.translate(at);
    p.rotate(qRadiansToDegrees(angle) + 90);
    p.setBrush(i % 2 ? leaf : leafLight);
    p.drawEllipse(QRectF(-18, -44, 36, 88));
    p.setPen(QPen(QColor(0x1B, 0x5E, 0x20), 2));
    p.drawLine(QPointF(0, -38), QPointF(0, 38));
    p.setPen(Qt::NoPen);
    p.restore();
  }
  p.setBrush(leafLight);
  p.drawEllipse(QPointF(cx, 68), 70, 30);
  p.setPen(QPen(QColor(0xF9, 0xA8, 0x25), 2));
  p.setBrush(QColor(0xFF, 0xEB, 0x3B));
  for (int i = 0; i < 4; ++i) {
    p.save();
    p.translate(cx - 12 + i * 9, 94);
    p.rotate(-20 + i * 14);
    p.drawEllipse(QRectF(-5, 0, 10, 30));
    p.restore();
  }
  // The liana, swinging down from the crown.
  QPainterPath liana;
  liana.moveTo(cx + 64, 92);
  liana.cubicTo(cx + 120, 140, cx + 80, 190, cx + 130, 246);
  p.setPen(QPen(QColor(0x55, 0x8B, 0x2F), 4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(liana);
  p.setPen(Qt::NoPen);
  p.setBrush(leafLight);
  for (double t : {0.25, 0.5, 0.75}) {
    const QPointF at = liana.pointAtPercent(t);
    p.drawEllipse(QRectF(at.x() + 2, at.y() - 5, 14, 8));
  }

  // The boy at the foot of the tree, looking up.
  const QPointF boy(108, 250);
  const QColor skin(0xD7, 0x9B, 0x6A), skinDark(0xA1, 0x6B, 0x3E);
  p.setPen(QPen(skinDark, 6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(boy + QPointF(-6, 14), boy + QPointF(-10, 34));  // legs
  p.drawLine(boy + QPointF(6, 14), boy + QPointF(10, 34));
  p.drawLine(boy + QPointF(8, -14), boy + QPointF(28, -34));  // an arm reaching up
  p.drawLine(boy + QPointF(-8, -14), boy + QPointF(-20, 2));
  p.setPen(Qt::NoPen);
  p.setBrush(skin);
  p.drawRoundedRect(QRectF(boy.x() - 11, boy.y() - 20, 22, 32), 8, 8);
  p.setBrush(QColor(0xE5, 0x39, 0x35));
  p.drawRect(QRectF(boy.x() - 12, boy.y() + 4, 24, 10));
  Disc(p, boy + QPointF(0, -32), 13, skin);
  p.setBrush(QColor(0x21, 0x21, 0x21));
  p.drawChord(QRectF(boy.x() - 14, boy.y() - 48, 28, 24), 0, 180 * 16);
  Disc(p, boy + QPointF(4, -34), 2.2, QColor(0x21, 0x21, 0x21));
  p.setPen(QPen(QColor(0x6D, 0x4C, 0x41), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(boy.x() - 2, boy.y() - 30, 10, 7), 200 * 16, 140 * 16);
  d.Save(dir, "Vorl/first.bmp");
}

}  // namespace

void LayGamePictures(const std::string& dir) { DrawJungleTree(dir); }
