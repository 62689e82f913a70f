// The Mowgli game's pictures in "Vorl": the jungle tree the boy climbs, his climbing and
// slipping frames, the warnings (the tiger below, the monkeys above), the loss (the
// monkeys carry him off), the win (his happy face), the level strip and the rewards.
#include <QPainterPath>
#include <QtMath>
#include <cmath>
#include <cstdint>
#include <string>

#include "asset_tree.h"
#include "paint.h"

namespace {

using namespace paint;

// The size of the scenes and reward cards; the level strip and the bar have sizes of their own.
// Many positions below are plain numbers chosen for this size and do not follow a change here.
constexpr int kWidth = 393, kHeight = 313;
constexpr double kTrunk = 200;  // the trunk's centre line
// The height between two branch steps. DrawHighClimb slides the tree by quarters of it, 10 units a
// frame.
constexpr double kBranchGap = 40;

const QColor kBark(0x79, 0x55, 0x48), kBarkDark(0x4E, 0x34, 0x2E);
const QColor kLeaf(0x2E, 0x7D, 0x32), kLeafLight(0x43, 0xA0, 0x47);
const QColor kSkin(0xD7, 0x9B, 0x6A), kSkinDark(0xA1, 0x6B, 0x3E);
const QColor kHair(0x21, 0x21, 0x21), kCloth(0xE5, 0x39, 0x35);
const QColor kInk(0x33, 0x33, 0x33);

// ---- the jungle around the tree ------------------------------------------------------------

// Sky, sun, far bushes and ground; `scroll` moves everything but the sky down, as if the
// boy were climbing past it.
void DrawBackdrop(QPainter& p, double scroll) {
  // The last colour stop is at 0.7, about y 219, and the gradient stays at that colour from there
  // down.
  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0, QColor(0xB3, 0xE5, 0xFC));
  sky.setColorAt(0.7, QColor(0xE8, 0xF5, 0xE9));
  p.fillRect(QRectF(0, 0, kWidth, kHeight), sky);
  // The sun stays in place with the sky; only the bushes, the ground and the grass take `scroll`.
  Disc(p, QPointF(340, 44), 26, QColor(0xFF, 0xEE, 0x58), QColor(0xFF, 0xC1, 0x07), 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xA5, 0xD6, 0xA7));
  // Painted from far to near, each layer over the one before. The bushes are 112 wide and only 64
  // apart, so they join into one hedge.
  for (int i = 0; i < 7; ++i) p.drawEllipse(QPointF(i * 64.0, 236 + scroll), 56, 44);
  p.setBrush(QColor(0x81, 0xC7, 0x84));
  for (int i = 0; i < 6; ++i) p.drawEllipse(QPointF(30 + i * 70.0, 262 + scroll), 50, 36);
  p.setBrush(QColor(0x7C, 0xB3, 0x42));
  // The rectangle reaches past the picture and is cut at its edge. With a scroll of 60 it starts
  // at 332, below the 313 high picture, so the ground is gone and only bushes remain at the
  // bottom.
  p.drawRect(QRectF(0, 272 + scroll, kWidth, kHeight));
  p.setPen(QPen(QColor(0x55, 0x8B, 0x2F), 2));
  for (int x = 6; x < kWidth; x += 14)
    p.drawLine(QPointF(x, 280 + scroll), QPointF(x + 4, 270 + scroll));
}

void DrawLeafTuft(QPainter& p, QPointF at, int side) {
  // `side` is 1 for right and -1 for left: it pushes the darker leaf 12 units outward from the
  // tip, over the lighter one.
  p.setPen(Qt::NoPen);
  p.setBrush(kLeafLight);
  p.drawEllipse(at, 20, 12);
  p.setBrush(kLeaf);
  p.drawEllipse(at + QPointF(side * 12, -8), 14, 9);
}

// The trunk with its branch steps, crown and bananas; `scroll` slides the branches down
// by up to one step, so four frames in turn read as a steady climb.
void DrawTree(QPainter& p, double scroll) {
  const double cx = kTrunk;
  QPainterPath trunk;
  // Down the left edge, across the foot and up the right edge. Only the foot takes `scroll`: at 30
  // it lies at 320, out of the picture, while the top stays under the crown.
  trunk.moveTo(cx - 18, 70);
  trunk.cubicTo(cx - 20, 160, cx - 24, 232, cx - 44, 290 + scroll);
  trunk.lineTo(cx + 46, 290 + scroll);
  trunk.cubicTo(cx + 26, 232, cx + 20, 160, cx + 18, 70);
  trunk.closeSubpath();
  p.setPen(QPen(kBarkDark, 3));
  p.setBrush(kBark);
  p.drawPath(trunk);
  p.setPen(QPen(kBarkDark, 2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // The grooves spread by 1.8 towards the foot, as the trunk widens: the one at -9 ends at about
  // -16.
  for (double offset : {-9.0, 1.0, 10.0}) {
    QPainterPath groove;
    groove.moveTo(cx + offset, 96 + std::abs(offset) * 2);
    groove.cubicTo(cx + offset + 4, 150, cx + offset - 4, 200, cx + offset * 1.8, 280);
    p.drawPath(groove);
  }
  // Branches as steps, left and right in turn.
  for (int i = -1; i < 5; ++i) {
    // Adding 10 keeps the number non-negative for the branch at -1. Even branches go right and odd
    // ones left, so branch -1 is a left one.
    const int side = (i + 10) % 2 == 0 ? 1 : -1;
    const double y = 236 - i * kBranchGap + scroll;
    // Drops branches that would lie in the crown or at the foot. At scroll 0 the heights are 276,
    // 236, 196, 156, 116 and 76, and the middle four are drawn; at scroll 30 the first falls out
    // at 306 and the last at 106, which again leaves four.
    if (y < 110 || y > 270) continue;
    const QPointF root(cx + side * 16, y), tip(cx + side * 92, y - 22);
    // A wide dark stroke under a narrower light one gives an outline of 2 units on both sides. The
    // tuft comes afterwards to cover the branch's end.
    p.setPen(QPen(kBarkDark, 11, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(root, tip);
    p.setPen(QPen(kBark, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(root, tip);
    DrawLeafTuft(p, tip, side);
  }
  // The crown: big leaves around the top, bananas hanging in the middle.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 9; ++i) {
    // The leaves fan from 200 to 340 degrees. As y grows downward, these angles lie above the
    // centre: leaf 4, at 270, sits at (200, 52).
    const double angle = qDegreesToRadians(200.0 + i * 17.5);
    const QPointF at(cx + 86 * std::cos(angle), 92 + 40 * std::sin(angle));
    p.save();
    p.translate(at);
    // Turns the leaf's long axis along the radius: at 270 degrees the turn is a full circle, so
    // the middle leaf stands upright.
    p.rotate(qRadiansToDegrees(angle) + 90);
    p.setBrush(i % 2 ? kLeaf : kLeafLight);
    p.drawEllipse(QRectF(-18, -44, 36, 88));
    p.setPen(QPen(QColor(0x1B, 0x5E, 0x20), 2));
    p.drawLine(QPointF(0, -38), QPointF(0, 38));
    p.setPen(Qt::NoPen);
    p.restore();
  }
  // Painted after the leaves, so that it hides their inner ends, and before the bananas, which
  // hang in front of it.
  p.setBrush(kLeafLight);
  p.drawEllipse(QPointF(cx, 68), 70, 30);
  p.setPen(QPen(QColor(0xF9, 0xA8, 0x25), 2));
  p.setBrush(QColor(0xFF, 0xEB, 0x3B));
  for (int i = 0; i < 4; ++i) {
    p.save();
    // The origin is the stalk end and the fruit's box starts at it, so the rotation swings each
    // banana from its top: -20, -6, 8 and 22 degrees.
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
  p.setBrush(kLeafLight);
  for (double t : {0.25, 0.5, 0.75}) {
    // On a single curve the percentage is the curve's own parameter, not a share of its length, so
    // the leaves are not evenly spaced. The middle one hangs at about (299, 166).
    const QPointF at = liana.pointAtPercent(t);
    p.drawEllipse(QRectF(at.x() + 2, at.y() - 5, 14, 8));
  }
}

// ---- the boy ---------------------------------------------------------------------------------

enum class Mood { Happy, Surprised, Dizzy };

void DrawHead(QPainter& p, QPointF centre, double r, Mood mood) {
  // Nearly all measures are shares of `r`, so the same head serves the small body (13) and the
  // winning face (100). The order matters: hair goes over the skin and the face over the hair. The
  // crosses of the dizzy eyes are a fixed 6 units wide and suit only a small head.
  Disc(p, centre, r, kSkin);
  p.setPen(Qt::NoPen);
  p.setBrush(kHair);
  // Qt counts angles in sixteenths of a degree, anticlockwise from the right, so this is the upper
  // half of the ellipse. Its flat edge is the hairline, 0.2 r + 3 above the centre, which leaves
  // the eyes free.
  p.drawChord(QRectF(centre.x() - r - 1, centre.y() - r - 3, 2 * r + 2, 1.6 * r), 0, 180 * 16);
  // A few spiky locks.
  for (int i = 0; i < 4; ++i) {
    QPainterPath lock;
    const double x = centre.x() - r * 0.8 + i * r * 0.5;
    lock.moveTo(x, centre.y() - r * 0.7);
    lock.lineTo(x + r * 0.3, centre.y() - r * 1.3);
    lock.lineTo(x + r * 0.45, centre.y() - r * 0.6);
    p.drawPath(lock);
  }
  const double eyeY = centre.y() - r * 0.05;
  if (mood == Mood::Dizzy) {
    p.setPen(QPen(kHair, 2, Qt::SolidLine, Qt::RoundCap));
    for (double side : {-1.0, 1.0}) {
      const QPointF e(centre.x() + side * r * 0.38, eyeY);
      p.drawLine(e + QPointF(-3, -3), e + QPointF(3, 3));
      p.drawLine(e + QPointF(-3, 3), e + QPointF(3, -3));
    }
  } else {
    Disc(p, QPointF(centre.x() - r * 0.38, eyeY), r * 0.15, kHair);
    Disc(p, QPointF(centre.x() + r * 0.38, eyeY), r * 0.15, kHair);
  }
  Disc(p, QPointF(centre.x() - r * 0.6, centre.y() + r * 0.35), r * 0.16, QColor(0xF4, 0x8F, 0x8F));
  Disc(p, QPointF(centre.x() + r * 0.6, centre.y() + r * 0.35), r * 0.16, QColor(0xF4, 0x8F, 0x8F));
  // The lower limit keeps the line visible on the small head: 2 at radius 13, about 7 at radius
  // 100.
  p.setPen(QPen(QColor(0x6D, 0x4C, 0x41), std::max(2.0, r / 14), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // From 200 degrees the arc runs 140 anticlockwise, through the bottom to 340, which makes a
  // smile. The other two moods share the round open mouth and differ in the eyes.
  if (mood == Mood::Happy)
    p.drawArc(QRectF(centre.x() - r * 0.4, centre.y() + r * 0.05, r * 0.8, r * 0.55), 200 * 16,
              140 * 16);
  else
    Disc(p, QPointF(centre.x(), centre.y() + r * 0.45), r * 0.16, QColor(0x6D, 0x4C, 0x41));
}

void Limb(QPainter& p, QPointF from, QPointF to) {
  // Two strokes again: the dark one shows 1.25 units on either side of the skin.
  p.setPen(QPen(kSkinDark, 7, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to);
  p.setPen(QPen(kSkin, 4.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to);
}

// The boy's body around `hip`: the limbs end where the pose puts hands and feet, relative
// to the hip.
void DrawBoy(QPainter& p, QPointF hip, QPointF leftHand, QPointF rightHand, QPointF leftFoot,
             QPointF rightFoot, Mood mood, double tilt = 0) {
  // The pose is given before scaling and tilting: a hand at (26, -58) ends 32.5 right and 72.5
  // above the hip when the tilt is 0. Restoring matters, as callers go on painting in picture
  // coordinates.
  p.save();
  p.translate(hip);
  p.rotate(tilt);
  p.scale(1.25, 1.25);  // big enough to read at a glance in the window
  const QPointF shoulder(0, -26);
  // The legs come first so that the body and cloth cover their upper ends; the arms lie over the
  // body, and the head goes last.
  Limb(p, QPointF(-5, 0), leftFoot);
  Limb(p, QPointF(5, 0), rightFoot);
  p.setPen(Qt::NoPen);
  p.setBrush(kSkin);
  p.drawRoundedRect(QRectF(-11, -32, 22, 34), 9, 9);
  p.setBrush(kCloth);
  p.drawRoundedRect(QRectF(-12, -6, 24, 11), 3, 3);
  Limb(p, shoulder + QPointF(-8, 0), leftHand);
  Limb(p, shoulder + QPointF(8, 0), rightHand);
  DrawHead(p, QPointF(0, -44), 13, mood);
  p.restore();
}

// Climbing the trunk: one arm reaches up while the other holds; the knees grip in turn.
void DrawClimbingBoy(QPainter& p, double hipY, bool leftUp) {
  // `u` mirrors the pose. With the left arm up the hands are at -64 and -48 and the feet at 16 and
  // 4, so the raised hand goes with the lower foot of the same side.
  const double u = leftUp ? 1 : -1;
  DrawBoy(p, QPointF(kTrunk, hipY), QPointF(-14, -26 - 30 - 8 * u), QPointF(14, -26 - 30 + 8 * u),
          QPointF(-18, 10 + 6 * u), QPointF(18, 10 - 6 * u), Mood::Happy);
}

// Wobbling: arms flung out, the body leaning away from the trunk, with drops of fright.
void DrawWobblingBoy(QPainter& p, double hipY) {
  // A negative tilt turns anticlockwise, so the head goes to the left. The drops are placed from
  // `hipY` in picture coordinates and neither tilt nor grow with the body.
  DrawBoy(p, QPointF(kTrunk - 10, hipY), QPointF(-30, -48), QPointF(22, -62), QPointF(-16, 18),
          QPointF(20, 14), Mood::Surprised, -14);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x4F, 0xC3, 0xF7));
  for (QPointF drop : {QPointF(kTrunk + 22, hipY - 70), QPointF(kTrunk + 32, hipY - 56)}) {
    QPainterPath d;
    // A drop is two curves that meet in a point 7 above its centre and in another 4 below.
    d.moveTo(drop + QPointF(0, -7));
    d.quadTo(drop + QPointF(5, 2), drop + QPointF(0, 4));
    d.quadTo(drop + QPointF(-5, 2), drop + QPointF(0, -7));
    p.drawPath(d);
  }
}

// Hanging by one hand from a branch, legs swinging free.
void DrawHangingBoy(QPainter& p, double handY) {
  // The branch, its tuft and the boy are all placed from `handY`, so one number moves the whole
  // group.
  const QPointF hand(kTrunk + 60, handY);
  p.setPen(QPen(kBarkDark, 11, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(kTrunk + 16, handY + 8), QPointF(kTrunk + 100, handY - 10));
  p.setPen(QPen(kBark, 7, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(kTrunk + 16, handY + 8), QPointF(kTrunk + 100, handY - 10));
  DrawLeafTuft(p, QPointF(kTrunk + 100, handY - 10), 1);
  const QPointF hip = hand + QPointF(-6, 80);
  DrawBoy(p, hip, QPointF(-26, -30), hand - hip, QPointF(-10, 26), QPointF(12, 24), Mood::Surprised,
          6);
}

void DrawBubble(QPainter& p, QPointF centre, const QString& text, QColor colour) {
  p.save();
  p.setPen(QPen(colour.darker(140), 3));
  p.setBrush(QColor(0xFF, 0xFF, 0xFF));
  p.drawEllipse(centre, 28, 22);
  QPainterPath tail;
  // The path stays open: the fill closes it, but no outline is drawn along the side that joins the
  // bubble. It is painted after the ellipse, so its white covers the bubble's border there.
  tail.moveTo(centre + QPointF(-8, 18));
  tail.lineTo(centre + QPointF(-20, 34));
  tail.lineTo(centre + QPointF(4, 20));
  p.drawPath(tail);
  p.restore();
  TextAt(p, centre, text, Sans(28, true), colour);
}

// ---- the tiger below and the monkeys above ----------------------------------------------------

// A friendly round-faced tiger, `size` times its usual size, peeking over the grass.
void DrawTiger(QPainter& p, QPointF centre, double size) {
  const QColor fur(0xFF, 0x98, 0x00), light(0xFF, 0xE0, 0xB2);
  // The face is 30 in radius before scaling, 40.5 at the larger size in use. Line widths grow with
  // it, since they pass through the same scaling.
  p.save();
  p.translate(centre);
  p.scale(size, size);
  Disc(p, QPointF(-22, -22), 10, fur, kInk);
  Disc(p, QPointF(22, -22), 10, fur, kInk);
  Disc(p, QPointF(0, 0), 30, fur, kInk);
  p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
  for (double x : {-14.0, 0.0, 14.0}) p.drawLine(QPointF(x, -29), QPointF(x, -20));
  p.drawLine(QPointF(-29, 4), QPointF(-20, 2));
  p.drawLine(QPointF(29, 4), QPointF(20, 2));
  p.setPen(Qt::NoPen);
  p.setBrush(light);
  p.drawEllipse(QPointF(0, 12), 16, 11);
  Disc(p, QPointF(-11, -6), 5, QColor(0xFF, 0xFF, 0xFF));
  Disc(p, QPointF(11, -6), 5, QColor(0xFF, 0xFF, 0xFF));
  // Both pupils sit 1 right of and 1 below the middle of their whites, so the eyes look the same
  // way.
  Disc(p, QPointF(-10, -5), 2.6, kInk);
  Disc(p, QPointF(12, -5), 2.6, kInk);
  Disc(p, QPointF(0, 6), 4, QColor(0x5D, 0x40, 0x37));
  p.restore();
}

// A cheeky monkey sitting on a branch, `side` -1 facing right, 1 facing left.
void DrawMonkey(QPainter& p, QPointF seat, double size) {
  const QColor fur(0x8D, 0x6E, 0x63), face(0xFF, 0xCC, 0x80);
  // `seat` is the point on the branch, not the middle of the figure: the body reaches 4 below it
  // and the head 47 above, times `size`. Nothing mirrors the figure, so the tail curls to the
  // right wherever it sits.
  p.save();
  p.translate(seat);
  p.scale(size, size);
  QPainterPath tail;
  tail.moveTo(8, 0);
  tail.cubicTo(30, 10, 34, -20, 20, -26);
  p.setPen(QPen(fur.darker(120), 4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(tail);
  p.setPen(Qt::NoPen);
  p.setBrush(fur);
  p.drawEllipse(QPointF(0, -10), 12, 14);
  Disc(p, QPointF(-14, -34), 6, face, fur.darker(120));
  Disc(p, QPointF(14, -34), 6, face, fur.darker(120));
  Disc(p, QPointF(0, -34), 13, fur);
  p.setBrush(face);
  p.drawEllipse(QPointF(0, -31), 9, 8);
  Disc(p, QPointF(-4, -35), 2, kInk);
  Disc(p, QPointF(4, -35), 2, kInk);
  p.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(-4, -31, 8, 5), 200 * 16, 140 * 16);
  p.restore();
}

// ---- one picture each ------------------------------------------------------------------------

void SaveFrame(const std::string& dir, const std::string& name, void (*draw)(QPainter&, double),
               double value) {
  // A frame is any function taking a painter and one number; what the number means (step, phase,
  // height or stage) is up to that function, and those that need none leave it unnamed. `name` is
  // the file name without its ending.
  Drawing d(kWidth, kHeight);
  draw(d.painter, value);
  d.Save(dir, "Vorl/" + name + ".bmp");
}

// The boy at the foot of the tree, looking up: the game has not begun.
void DrawFirst(QPainter& p, double) {
  DrawBackdrop(p, 0);
  DrawTree(p, 0);
  // The feet are 22 below the hip, 27.5 after the scaling in DrawBoy, so they stand at about 280,
  // just under the ground line at 272.
  DrawBoy(p, QPointF(104, 252), QPointF(-24, -6), QPointF(26, -58), QPointF(-8, 22), QPointF(9, 22),
          Mood::Happy);
}

// The climb: heights for the first three steps, then four frames of the same height with
// the tree sliding past.
void DrawLowClimb(QPainter& p, double step) {
  DrawBackdrop(p, 0);
  DrawTree(p, 0);
  // Steps 0, 1 and 2 put the hip at 258, 224 and 190, and the raised arm changes with each step.
  DrawClimbingBoy(p, 258 - step * 34, static_cast<int>(step) % 2 == 0);
}

void DrawHighClimb(QPainter& p, double phase) {
  // Backdrop and branches both move 10 units a frame while the boy stays at 176, so the movement
  // is read as his. Starting at 60 keeps the ground out of sight, as he is already high up.
  DrawBackdrop(p, 60 + phase * 10);
  DrawTree(p, phase * kBranchGap / 4);
  DrawClimbingBoy(p, 176, static_cast<int>(phase) % 2 == 0);
}

// The hip heights passed in, 258 and 190, are those of DrawLowClimb's first and third steps, so
// the boy slips at a height where he has been seen climbing.
void DrawWobble(QPainter& p, double hipY) {
  DrawBackdrop(p, 0);
  DrawTree(p, 0);
  DrawWobblingBoy(p, hipY);
  DrawBubble(p, QPointF(300, 150), "!", QColor(0xE5, 0x39, 0x35));
}

void DrawHanging(QPainter& p, double handY) {
  DrawBackdrop(p, 0);
  DrawTree(p, 0);
  DrawHangingBoy(p, handY);
  DrawBubble(p, QPointF(96, 120), "!!", QColor(0xE5, 0x39, 0x35));
}

// Low warnings: the tiger comes out of the bushes, nearer the second time.
void DrawTigerWarning(QPainter& p, double stage) {
  DrawBackdrop(p, 0);
  DrawTree(p, 0);
  DrawClimbingBoy(p, 258, true);
  // Stage 1 is the far tiger; any other value draws the near one, which is larger, higher and
  // closer to the trunk.
  const double size = stage == 1 ? 0.9 : 1.35;
  DrawTiger(p, QPointF(stage == 1 ? 330 : 300, stage == 1 ? 262 : 250), size);
  // Grass in front of the tiger, so he peeks over it.
  p.setPen(QPen(QColor(0x55, 0x8B, 0x2F), 3, Qt::SolidLine, Qt::RoundCap));
  // Has to follow the tiger: the blades reach from 300 up to 268 and cross his lower edge, which
  // is at about 290 in both stages.
  for (int x = 250; x < kWidth; x += 8) p.drawLine(QPointF(x, 300), QPointF(x + 5, 268));
  DrawBubble(p, QPointF(84, 110), stage == 1 ? "!" : "!!", QColor(0xFB, 0x8C, 0x00));
}

// High warnings: the monkeys come along the branches, one, two, then three.
void DrawMonkeyWarning(QPainter& p, double stage) {
  DrawBackdrop(p, 60);
  DrawTree(p, 0);
  DrawClimbingBoy(p, 176, true);
  // The seats follow the branch tips at scroll 0, which are at (292, 214), (108, 174) and (292,
  // 134). If the branches in DrawTree move, these have to move with them.
  const QPointF seats[3] = {QPointF(330, 190), QPointF(70, 160), QPointF(300, 120)};
  // `stage` is both the number of monkeys and the number of exclamation marks. It may be at most
  // 3, the length of the seats array.
  for (int i = 0; i < static_cast<int>(stage); ++i) DrawMonkey(p, seats[i], 1.1);
  DrawBubble(p, QPointF(70, 60), QString(static_cast<int>(stage), '!'), QColor(0xE5, 0x39, 0x35));
}

// Lost: two monkeys swing away on a liana with the boy, high over the trees.
void DrawCarriedOff(QPainter& p, double) {
  // At 90 the ground and the near bushes lie below the picture and only the tops of the far bushes
  // show, from about 282 down. With no tree drawn, the scene looks high in the air.
  DrawBackdrop(p, 90);
  p.setPen(QPen(QColor(0x55, 0x8B, 0x2F), 5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath liana;
  // Starts above the upper edge, so the liana seems to hang from something outside the picture.
  liana.moveTo(40, -10);
  liana.quadTo(150, 150, 380, 20);
  p.drawPath(liana);
  DrawMonkey(p, QPointF(150, 140), 1.2);
  DrawMonkey(p, QPointF(250, 122), 1.2);
  DrawBoy(p, QPointF(200, 200), QPointF(-40, -48), QPointF(40, -62), QPointF(-22, 22),
          QPointF(24, 18), Mood::Dizzy, 10);
  // The tilted head lies at about (210, 146), and the three stars form an arc over it.
  for (QPointF at : {QPointF(184, 130), QPointF(214, 124), QPointF(200, 112)})
    Star(p, at, 6, QColor(0xFF, 0xD5, 0x4F));
}

// Won: the boy's big happy face with bananas and stars.
void DrawWinningFace(QPainter& p, double) {
  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0, QColor(0xFF, 0xF3, 0xC4));
  sky.setColorAt(1, QColor(0xC8, 0xE6, 0xC9));
  p.fillRect(QRectF(0, 0, kWidth, kHeight), sky);
  for (int i = 0; i < 12; ++i) {
    // Saved and restored on each turn so that the rotations do not add up. Each ray is about 10
    // degrees wide and the step is 30, so sky shows between them; the face painted later covers
    // the middle.
    p.save();
    p.translate(196, 160);
    p.rotate(i * 30);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xEB, 0x3B, 110));
    QPainterPath ray;
    ray.moveTo(0, 0);
    ray.lineTo(-18, -200);
    ray.lineTo(18, -200);
    p.drawPath(ray);
    p.restore();
  }
  DrawHead(p, QPointF(196, 166), 100, Mood::Happy);
  // A crown of leaves and a banana in each corner.
  for (int i = 0; i < 7; ++i) {
    p.save();
    // Leaf 3 is the top of the arc, at (196, 60) and upright. The outer leaves sit 24 lower and
    // lean 45 degrees to either side.
    p.translate(106 + i * 30, 60 + std::abs(i - 3) * 8);
    p.rotate(-45 + i * 15);
    p.setPen(Qt::NoPen);
    p.setBrush(i % 2 ? kLeaf : kLeafLight);
    p.drawEllipse(QRectF(-10, -26, 20, 52));
    p.restore();
  }
  for (QPointF c : {QPointF(44, 48), QPointF(350, 48), QPointF(44, 270), QPointF(350, 270)})
    Star(p, c, 22, QColor(0xFF, 0xC1, 0x07));
}

// The level strip: a bamboo stem of twelve joints, green up to the solved count, with a
// star on top when all twelve are done.
void DrawLevelStrip(const std::string& dir, int solved) {
  Drawing d(26, 217, QColor(0xFF, 0xF8, 0xE1));
  QPainter& p = d.painter;
  // Twelve joints of 17 take 204 units up from 214, so the highest box starts at 11. That leaves
  // the strip above it for the star or dot, which is centred at 5.5.
  const double joint = 17, bottom = 214;
  for (int i = 0; i < 12; ++i) {
    // Joints count from the bottom up. Each box is 2 shorter than its joint, which leaves a gap
    // between neighbours.
    const QRectF box(4, bottom - (i + 1) * joint + 1, 18, joint - 2);
    const bool done = i < solved;
    p.setPen(QPen(done ? QColor(0x2E, 0x7D, 0x32) : QColor(0xBD, 0xBD, 0xBD), 1.5));
    p.setBrush(done ? QColor(0x66, 0xBB, 0x6A) : QColor(0xFF, 0xFF, 0xFF));
    p.drawRoundedRect(box, 4, 4);
  }
  if (solved >= 12)
    Star(p, QPointF(13, 5.5), 5.5, QColor(0xFF, 0xC1, 0x07), -90);
  else
    Disc(p, QPointF(13, 5.5), 3, QColor(0xBD, 0xBD, 0xBD));
  d.Save(dir, "Vorl/level" + std::to_string(solved) + ".bmp");
}

// ---- rewards: six for each garden ------------------------------------------------------------

void DrawFruit(QPainter& p, int kind) {
  // The kinds run from 0 to 5, and the last falls to the default branch. The pen set here is the
  // outline for the kinds that do not choose another.
  const QPointF c(196, 160);
  p.setPen(QPen(kInk, 3));
  switch (kind) {
    case 0:  // a bunch of bananas
      p.setBrush(QColor(0xFF, 0xEB, 0x3B));
      for (int i = -2; i <= 2; ++i) {
        p.save();
        // The origin is the top of the bunch, so the five bananas fan out from one point at -32,
        // -16, 0, 16 and 32 degrees.
        p.translate(c + QPointF(0, -60));
        p.rotate(i * 16);
        QPainterPath banana;
        banana.moveTo(0, 0);
        // The outer curve goes down and the flatter inner one comes back up, which leaves a
        // crescent between them.
        banana.cubicTo(40, 40, 40, 110, 0, 150);
        banana.cubicTo(20, 100, 20, 50, 0, 0);
        p.drawPath(banana);
        p.restore();
      }
      break;
    case 1:  // an orange
      Disc(p, c, 80, QColor(0xFF, 0x98, 0x00), kInk, 3);
      Disc(p, c + QPointF(-26, -26), 14, QColor(0xFF, 0xCC, 0x80));
      break;
    case 2:  // an apple
      p.setBrush(QColor(0xE5, 0x39, 0x35));
      p.drawEllipse(c + QPointF(0, 8), 86, 78);
      Disc(p, c + QPointF(-34, -22), 14, QColor(0xEF, 0x9A, 0x9A));
      break;
    case 3:  // a pear
      p.setBrush(QColor(0xC0, 0xCA, 0x33));
      p.drawEllipse(c + QPointF(0, 30), 70, 66);
      p.drawEllipse(c + QPointF(0, -40), 40, 46);
      break;
    case 4:  // cherries
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(QColor(0x55, 0x8B, 0x2F), 5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(c + QPointF(0, -90), c + QPointF(-50, 40));
      p.drawLine(c + QPointF(0, -90), c + QPointF(50, 40));
      Disc(p, c + QPointF(-50, 60), 40, QColor(0xC6, 0x28, 0x28), kInk, 3);
      Disc(p, c + QPointF(50, 60), 40, QColor(0xC6, 0x28, 0x28), kInk, 3);
      break;
    default:  // a slice of watermelon
      p.setBrush(QColor(0x43, 0xA0, 0x47));
      // Starting at 180 degrees, the chord is the lower half with its flat side up. Rind and flesh
      // are both centred at y 140, so their flat edges line up and the rind shows as a band 18
      // wide.
      p.drawChord(QRectF(c.x() - 130, c.y() - 150, 260, 260), 180 * 16, 180 * 16);
      p.setBrush(QColor(0xEF, 0x53, 0x50));
      p.drawChord(QRectF(c.x() - 112, c.y() - 132, 224, 224), 180 * 16, 180 * 16);
      p.setPen(Qt::NoPen);
      for (int i = 0; i < 6; ++i) Disc(p, c + QPointF(-70 + i * 28, 20 + (i % 2) * 26), 5, kInk);
      // Returns instead of breaking, so the slice gets no stalk or leaf.
      return;
  }
  // A stalk and a leaf on top.
  if (kind != 0 && kind != 4) {
    p.setPen(QPen(QColor(0x6D, 0x4C, 0x41), 5, Qt::SolidLine, Qt::RoundCap));
    // The pear's upper part ends exactly 86 above the centre. For the orange and the apple, 72 is
    // close to their tops at 80 and 70, so the stalk meets the fruit.
    const double top = kind == 3 ? c.y() - 86 : c.y() - 72;
    p.drawLine(QPointF(c.x(), top), QPointF(c.x() + 6, top - 24));
    p.setPen(Qt::NoPen);
    p.setBrush(kLeafLight);
    p.drawEllipse(QRectF(c.x() + 8, top - 30, 36, 16));
  }
}

void DrawFlower(QPainter& p, int kind) {
  // Both tables are indexed by `kind` without a check, so it must be from 0 to 5; DrawReward takes
  // it as a remainder of 6.
  static const QColor petals[6] = {QColor(0xFF, 0xFF, 0xFF), QColor(0xE5, 0x39, 0x35),
                                   QColor(0xFF, 0xCA, 0x28), QColor(0xEC, 0x40, 0x7A),
                                   QColor(0x42, 0xA5, 0xF5), QColor(0xAB, 0x47, 0xBC)};
  static const int counts[6] = {12, 5, 16, 6, 8, 7};
  const QPointF c(196, 130);
  p.setPen(QPen(QColor(0x38, 0x8E, 0x3C), 8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c, QPointF(196, 310));
  p.setPen(Qt::NoPen);
  p.setBrush(kLeafLight);
  p.drawEllipse(QRectF(200, 230, 70, 26));
  p.drawEllipse(QRectF(122, 260, 70, 26));
  for (int i = 0; i < counts[kind]; ++i) {
    p.save();
    p.translate(c);
    p.rotate(i * 360.0 / counts[kind]);
    p.setPen(QPen(petals[kind].darker(130), 2));
    p.setBrush(petals[kind]);
    // A petal starts 18 from the centre and reaches to 94. Its inner end disappears under the disc
    // of radius 28, which is why the disc is painted last.
    p.drawEllipse(QRectF(18, -16, 76, 32));
    p.restore();
  }
  Disc(p, c, 28, kind == 2 ? QColor(0x6D, 0x4C, 0x41) : QColor(0xFF, 0xC1, 0x07), kInk, 2);
}

void DrawButterfly(QPainter& p, int kind) {
  // Each pair is the wing colour and the colour of its spots; `kind` must be from 0 to 5.
  static const QColor wings[6][2] = {{QColor(0xFF, 0x98, 0x00), QColor(0x21, 0x21, 0x21)},
                                     {QColor(0x42, 0xA5, 0xF5), QColor(0x0D, 0x47, 0xA1)},
                                     {QColor(0xEC, 0x40, 0x7A), QColor(0xFF, 0xEB, 0x3B)},
                                     {QColor(0x66, 0xBB, 0x6A), QColor(0x1B, 0x5E, 0x20)},
                                     {QColor(0xAB, 0x47, 0xBC), QColor(0xFF, 0xFF, 0xFF)},
                                     {QColor(0xFF, 0xEB, 0x3B), QColor(0xE5, 0x39, 0x35)}};
  const QPointF c(196, 156);
  // `side` mirrors only the horizontal offsets. The inner wing edges come to 0 and 6 from the
  // middle, and the body, 9 wide on either side and painted later, covers the join.
  for (double side : {-1.0, 1.0}) {
    p.setPen(QPen(kInk, 3));
    p.setBrush(wings[kind][0]);
    p.drawEllipse(c + QPointF(side * 70, -44), 70, 60);
    p.drawEllipse(c + QPointF(side * 56, 56), 50, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(wings[kind][1]);
    p.drawEllipse(c + QPointF(side * 84, -52), 22, 22);
    p.drawEllipse(c + QPointF(side * 60, 62), 15, 15);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawRoundedRect(QRectF(c.x() - 9, c.y() - 80, 18, 170), 9, 9);
  Disc(p, c + QPointF(0, -88), 14, kInk);
  p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c + QPointF(-4, -98), c + QPointF(-26, -136));
  p.drawLine(c + QPointF(4, -98), c + QPointF(26, -136));
  Disc(p, c + QPointF(-26, -136), 5, kInk);
  Disc(p, c + QPointF(26, -136), 5, kInk);
}

// The boy's jungle friends: bear, panther, elephant, wolf, monkey and the snake.
void DrawFriend(QPainter& p, int kind) {
  const QPointF c(196, 170);
  // `gap` is half the distance between the eyes and `y` is measured from the centre of the head.
  // Both pupils move 2 to the right instead of mirroring, so the animal looks one way.
  auto eyes = [&](QColor colour, double gap, double y) {
    Disc(p, c + QPointF(-gap, y), 13, colour);
    Disc(p, c + QPointF(gap, y), 13, colour);
    Disc(p, c + QPointF(-gap + 2, y + 1), 6, kInk);
    Disc(p, c + QPointF(gap + 2, y + 1), 6, kInk);
  };
  // `y` is the middle of the arc's box below the centre, and the mouth itself lies in its lower
  // half.
  auto smile = [&](double y, QColor colour) {
    p.setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - 24, c.y() + y - 14, 48, 28), 200 * 16, 140 * 16);
  };
  switch (kind) {
    case 0: {  // bear
      const QColor fur(0x8D, 0x6E, 0x63);
      // The ears go first so that the head covers their lower parts.
      Disc(p, c + QPointF(-78, -78), 32, fur, kInk, 3);
      Disc(p, c + QPointF(78, -78), 32, fur, kInk, 3);
      Disc(p, c, 110, fur, kInk, 3);
      Disc(p, c + QPointF(0, 40), 52, QColor(0xD7, 0xCC, 0xC8));
      eyes(QColor(0xFF, 0xFF, 0xFF), 40, -24);
      Disc(p, c + QPointF(0, 22), 16, kInk);
      smile(52, kInk);
      break;
    }
    case 1: {  // panther
      const QColor fur(0x37, 0x37, 0x3F);
      for (double side : {-1.0, 1.0}) {
        QPainterPath ear;
        ear.moveTo(c + QPointF(side * 50, -80));
        ear.lineTo(c + QPointF(side * 96, -130));
        ear.lineTo(c + QPointF(side * 100, -50));
        p.setPen(QPen(kInk, 3));
        p.setBrush(fur);
        p.drawPath(ear);
      }
      Disc(p, c, 108, fur, kInk, 3);
      eyes(QColor(0xC6, 0xFF, 0x00), 42, -20);
      Disc(p, c + QPointF(0, 26), 14, QColor(0xF4, 0x8F, 0xB1));
      smile(54, QColor(0xEE, 0xEE, 0xEE));
      break;
    }
    case 2: {  // elephant
      const QColor skin(0x90, 0xA4, 0xAE);
      p.setPen(QPen(kInk, 3));
      p.setBrush(skin.lighter(110));
      p.drawEllipse(c + QPointF(-110, -10), 62, 80);
      p.drawEllipse(c + QPointF(110, -10), 62, 80);
      Disc(p, c, 96, skin, kInk, 3);
      p.setPen(QPen(kInk, 3));
      p.setBrush(skin);
      QPainterPath trunk;
      // The trunk is painted after the head and in the same colour. The path is left open at the
      // top, so no line is drawn across the face where it begins.
      trunk.moveTo(c + QPointF(-20, 10));
      trunk.cubicTo(c + QPointF(-24, 90), c + QPointF(40, 140), c + QPointF(60, 100));
      trunk.lineTo(c + QPointF(40, 92));
      trunk.cubicTo(c + QPointF(20, 110), c + QPointF(18, 60), c + QPointF(20, 10));
      p.drawPath(trunk);
      eyes(QColor(0xFF, 0xFF, 0xFF), 42, -24);
      break;
    }
    case 3: {  // wolf
      const QColor fur(0x9E, 0x9E, 0x9E);
      for (double side : {-1.0, 1.0}) {
        QPainterPath ear;
        ear.moveTo(c + QPointF(side * 30, -90));
        ear.lineTo(c + QPointF(side * 76, -140));
        ear.lineTo(c + QPointF(side * 92, -60));
        p.setPen(QPen(kInk, 3));
        p.setBrush(fur);
        p.drawPath(ear);
      }
      Disc(p, c, 104, fur, kInk, 3);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0xEE, 0xEE, 0xEE));
      p.drawEllipse(c + QPointF(0, 44), 54, 46);
      eyes(QColor(0xFF, 0xE0, 0x82), 40, -24);
      Disc(p, c + QPointF(0, 22), 15, kInk);
      smile(56, kInk);
      break;
    }
    case 4:  // monkey
      // The seat is set 96 below the centre because the figure grows upward from it: at 3.8 times
      // its size the head ends about 83 above the centre and the body 111 below.
      DrawMonkey(p, c + QPointF(0, 96), 3.8);
      break;
    default: {  // the snake, coiled and smiling
      const QColor scales(0x7C, 0xB3, 0x42);
      p.setPen(QPen(kInk, 3));
      p.setBrush(scales);
      // Counts down so that the widest coil, 136 by 40, is painted first and the narrower ones lie
      // on top of it. The head then covers the upper part of the coils.
      for (int i = 3; i >= 1; --i)
        p.drawEllipse(c + QPointF(0, 70 - i * 8), 40 + i * 32, 22 + i * 6);
      Disc(p, c + QPointF(0, -40), 58, scales, kInk, 3);
      eyes(QColor(0xFF, 0xEB, 0x3B), 24, -56);
      p.setPen(QPen(QColor(0xE5, 0x39, 0x35), 4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(c + QPointF(0, 16), c + QPointF(0, 36));
      p.drawLine(c + QPointF(0, 36), c + QPointF(-8, 46));
      p.drawLine(c + QPointF(0, 36), c + QPointF(8, 46));
      smile(-10, kInk);
      break;
    }
  }
}

// One reward: its garden's coloured card, the prize and sparkles around it.
void DrawReward(const std::string& dir, int number) {
  // `number` must be from 1 to 24, as the garden picks from tables of four. Number 14 gives 13 / 6
  // = 2 and a remainder of 1: the second butterfly.
  const int garden = (number - 1) / 6, kind = (number - 1) % 6;
  static const QColor tops[4] = {QColor(0xFF, 0xF9, 0xC4), QColor(0xFC, 0xE4, 0xEC),
                                 QColor(0xE1, 0xF5, 0xFE), QColor(0xE8, 0xF5, 0xE9)};
  static const QColor bottoms[4] = {QColor(0xFF, 0xE0, 0x82), QColor(0xF8, 0xBB, 0xD0),
                                    QColor(0x81, 0xD4, 0xFA), QColor(0xA5, 0xD6, 0xA7)};
  Drawing d(kWidth, kHeight);
  QPainter& p = d.painter;
  Card(p, QRectF(3, 3, kWidth - 6, kHeight - 6), tops[garden], bottoms[garden], 28);
  // The stars come before the prize, so a wide one, such as the elephant with its ears, covers
  // those at the sides instead of being dotted by them.
  for (QPointF at : {QPointF(36, 36), QPointF(357, 36), QPointF(36, 277), QPointF(357, 277),
                     QPointF(60, 150), QPointF(333, 160)})
    Star(p, at, 14, QColor(0xFF, 0xC1, 0x07));
  switch (garden) {
    case 0:
      DrawFruit(p, kind);
      break;
    case 1:
      DrawFlower(p, kind);
      break;
    case 2:
      DrawButterfly(p, kind);
      break;
    default:
      DrawFriend(p, kind);
      break;
  }
  d.Save(dir, "Vorl/a" + std::to_string(number) + ".bmp");
}

// The bar inside the exercise line: a clean dark line, a little shorter than its 41 by 17
// frame, so it keeps clear of the signs beside it.
void DrawBar(const std::string& dir) {
  QImage bar = Canvas(41, 17, kPage);
  QPainter painter(&bar);
  // Leaves 5 units free at both ends, 7 above and 8 below. Whole-number edges keep the line sharp,
  // without half-tinted rows.
  painter.fillRect(5, 7, 31, 2, QColor(0x1A, 0x1A, 0x2E));
  // Painting has to be finished before the image is read for saving.
  painter.end();
  SaveBitmap(bar, dir, "Vorl/chdr4.bmp");
}

}  // namespace

// Writes 57 files: 19 scenes, 13 level strips, 24 rewards and the bar. Each is painted on its own
// canvas and depends on no other, so the order of the calls is free.
void LayGamePictures(const std::string& dir) {
  SaveFrame(dir, "first", DrawFirst, 0);
  SaveFrame(dir, "m1", DrawLowClimb, 0);
  SaveFrame(dir, "m2", DrawLowClimb, 1);
  SaveFrame(dir, "m3", DrawLowClimb, 2);
  SaveFrame(dir, "m11", DrawHighClimb, 0);
  SaveFrame(dir, "m22", DrawHighClimb, 1);
  SaveFrame(dir, "m33", DrawHighClimb, 2);
  SaveFrame(dir, "m44", DrawHighClimb, 3);
  SaveFrame(dir, "m222", DrawWobble, 258);
  SaveFrame(dir, "m1vis2", DrawHanging, 170);
  SaveFrame(dir, "m444", DrawWobble, 190);
  SaveFrame(dir, "m1vis", DrawHanging, 110);
  SaveFrame(dir, "g!1", DrawTigerWarning, 1);
  SaveFrame(dir, "g!2", DrawTigerWarning, 2);
  SaveFrame(dir, "gg1", DrawMonkeyWarning, 1);
  SaveFrame(dir, "gg2", DrawMonkeyWarning, 2);
  SaveFrame(dir, "gg3", DrawMonkeyWarning, 3);
  SaveFrame(dir, "uneslo", DrawCarriedOff, 0);
  SaveFrame(dir, "face", DrawWinningFace, 0);
  // Thirteen strips, since a strip with nothing solved is needed as well as one for each of the
  // twelve joints.
  for (int solved = 0; solved <= 12; ++solved) DrawLevelStrip(dir, solved);
  for (int number = 1; number <= 24; ++number) DrawReward(dir, number);
  DrawBar(dir);
}
