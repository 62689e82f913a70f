// The word-problem sets' pictures. Progress: a hot-air balloon in the set's colour that
// rises one stage per right answer, with a row of five stars filling in above it. Frames:
// the balloon at the top, bobbing gently while stars twinkle and confetti falls. Grades:
// the count of right answers, big on a coloured badge, and as gold stars out of five.
#include "problem_pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QtMath>
#include <cmath>

#include "asset_tree.h"
#include "paint.h"

namespace {

constexpr int kStages = 5;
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
void DrawScene(paint::Drawing& d, QColor colour, int stage) {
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
  for (int s = 1; s <= kStages; ++s) {
    const double y = bottom - (bottom - top) * s / kStages;
    QPainterPath flag;
    flag.moveTo(pole, y - 7);
    flag.lineTo(pole - 16, y);
    flag.lineTo(pole, y + 7);
    flag.closeSubpath();
    p.setPen(QPen(s <= stage ? colour.darker(140) : QColor(170, 170, 170), 1.5));
    p.setBrush(s <= stage ? colour : QColor(255, 255, 255));
    p.drawPath(flag);
  }
  // five stars across the top, one gold for each right answer
  const double slot = (w - 20) / kStages;
  for (int s = 0; s < kStages; ++s)
    paint::Star(p, QPointF(10 + slot * (s + 0.5), 26), 17, s < stage ? kGold : kFaded);
}

// The balloon's centre height for a stage (1..5) of the climb.
double BalloonY(double h, int stage) { return h * 0.70 - (h * 0.42) * (stage - 1) / (kStages - 1); }

QImage ProgressPicture(const ProblemSetPictures& set, int right) {
  paint::Drawing d(set.Width, set.Height);
  DrawScene(d, set.Colour, right);
  DrawBalloon(d.painter, QPointF(set.Width * 0.45, BalloonY(set.Height, right)), 38, set.Colour);
  d.painter.end();
  return d.image;
}

QImage FramePicture(const ProblemSetPictures& set, int frame, int frames) {
  paint::Drawing d(set.Width, set.Height);
  QPainter& p = d.painter;
  DrawScene(d, set.Colour, kStages);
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
  const QPointF centre(set.Width * 0.45, BalloonY(set.Height, kStages) + 5 * std::sin(phase));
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

QColor GradeColour(int right) {
  if (right == 5) return QColor(240, 170, 0);
  if (right == 4) return QColor(60, 170, 80);
  if (right >= 2) return QColor(60, 140, 220);
  return QColor(220, 90, 70);
}

QImage GradePicture(int width, int height, int right) {
  paint::Drawing d(width, height, QColor(255, 252, 240));
  QPainter& p = d.painter;
  const QRectF badge(3, 3, height * 1.3, height - 6);
  p.setPen(QPen(GradeColour(right).darker(130), 2));
  p.setBrush(GradeColour(right));
  p.drawRoundedRect(badge, height * 0.25, height * 0.25);
  paint::Text(p, badge, QString::number(right), paint::Sans(static_cast<int>(height * 0.78), true),
              QColor(255, 255, 255));
  const double left = badge.right() + 10, slot = (width - left - 6) / kStages;
  for (int s = 0; s < kStages; ++s)
    paint::Star(p, QPointF(left + slot * (s + 0.5), height / 2.0),
                std::min(slot * 0.45, height * 0.42), s < right ? kGold : kFaded);
  p.end();
  return d.image;
}

}  // namespace

std::vector<std::string> ProgressNames(const std::string& stem, bool countsDown) {
  std::vector<std::string> names;
  for (int right = 1; right <= 4; ++right)
    names.push_back(stem + "(" + std::to_string(countsDown ? 5 - right : right) + ").bmp");
  return names;
}

std::vector<std::string> FrameNames(const std::string& stem, int count) {
  std::vector<std::string> names;
  for (int frame = 1; frame <= count; ++frame)
    names.push_back(stem + std::to_string(frame) + ".bmp");
  return names;
}

void LayProblemSetPictures(const std::string& dir, const ProblemSetPictures& set) {
  EnsureFolder(dir, set.Folder);
  const std::string folder = set.Folder + "/";
  for (std::size_t i = 0; i < set.Progress.size(); ++i)
    SaveBitmap(ProgressPicture(set, static_cast<int>(i) + 1), dir, folder + set.Progress[i]);
  const int frames = static_cast<int>(set.Frames.size());
  for (int frame = 1; frame <= frames; ++frame)
    SaveBitmap(FramePicture(set, frame, frames), dir, folder + set.Frames[frame - 1]);
  for (int right = 0; right <= kStages; ++right)
    SaveBitmap(GradePicture(set.GradeWidth, set.GradeHeight, right), dir,
               folder + "ocenka" + std::to_string(right) + set.GradeSuffix + ".bmp");
}

void LayProblemPictures(const std::string& dir) {
  LayProblemSetPictures(dir, {.Folder = "z1",
                              .Progress = ProgressNames("g1", false),
                              .Frames = FrameNames("g", 5),
                              .Colour = QColor(230, 90, 70)});
  LayProblemSetPictures(dir, {.Folder = "z2",
                              .Progress = ProgressNames("i1", true),
                              .Frames = FrameNames("i", 5),
                              .Colour = QColor(60, 150, 230)});
  LayProblemSetPictures(dir, {.Folder = "z3",
                              .Progress = ProgressNames("e1", false),
                              .Frames = FrameNames("e", 4),
                              .Colour = QColor(155, 90, 200)});
  LayProblemSetPictures(dir, {.Folder = "z4",
                              .Progress = ProgressNames("k1", false),
                              .Frames = FrameNames("k", 4),
                              .Colour = QColor(110, 180, 60)});
  LayProblemSetPictures(dir, {.Folder = "z5",
                              .Progress = ProgressNames("n1", true),
                              .Frames = FrameNames("n", 4),
                              .Colour = QColor(245, 150, 40)});
  LayProblemSetPictures(dir, {.Folder = "z6",
                              .Progress = ProgressNames("l5", true),
                              .Frames = FrameNames("l", 5),
                              .Colour = QColor(230, 80, 150)});
  LayProblemSetPictures(dir, {.Folder = "z7",
                              .Progress = ProgressNames("o1", true),
                              .Frames = FrameNames("o", 10),
                              .Colour = QColor(70, 110, 200)});
}
