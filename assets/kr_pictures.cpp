// The fraction bars of the tests: a crisp dark line across a 41 by 17 bitmap, the size of
// the image boxes they stand in, so a box that shows its bitmap at natural size shows all
// of it and a box that scales shows it unscaled. The background is the page's own face
// colour, so only the line is seen.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cmath>
#include <cstdint>
#include <set>

#include "asset_tree.h"
#include "bitmaps.h"
#include "paint.h"

namespace {

const QColor kPageFace(0xF0, 0xF0, 0xF0);
const QColor kInk(0x1A, 0x1A, 0x2E);

// A bar `thickness` pixels high, centred in the bitmap, leaving `margin` pixels either side.
QImage FractionBarPicture(int margin, int thickness, int width = 41) {
  const int height = 17;
  QImage image = Canvas(width, height, kPageFace);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const int top = (height - thickness) / 2;
  painter.fillRect(margin, top, width - 2 * margin, thickness, kInk);
  painter.end();
  return image;
}

using namespace paint;

// ---- test No. 7's number strips ---------------------------------------------------------

// The kinds of number a strip shows, in the order the test's key lists them for each
// strip: natural, zero, positive not whole, negative whole, negative not whole.
enum class NumberKind { Natural, Zero, PositiveFraction, NegativeInteger, NegativeFraction };

// The strips' kinds, left to right. The test knows only these; the numbers live in the
// pictures alone, so they must keep exactly this order.
constexpr NumberKind N = NumberKind::Natural, Z = NumberKind::Zero,
                     P = NumberKind::PositiveFraction, I = NumberKind::NegativeInteger,
                     F = NumberKind::NegativeFraction;
const NumberKind kStrips[10][11] = {
    {N, I, Z, P, F, P, P, P, N, I, F}, {I, N, P, P, P, I, F, F, Z, F, N},
    {P, P, P, F, I, Z, N, P, N, F, P}, {P, P, N, P, F, N, Z, I, I, P, P},
    {P, N, I, N, P, N, I, Z, N, F, N}, {N, P, I, N, P, P, P, F, N, Z, I},
    {F, I, P, N, N, I, P, N, N, F, Z}, {I, F, N, I, P, N, P, P, Z, N, P},
    {Z, P, F, N, F, N, I, P, P, P, N}, {N, Z, F, N, P, F, N, N, I, P, P},
};

// One number of a strip: a sign, a whole part or decimal text, or a common fraction.
struct StripNumber {
  bool negative = false;
  QString text;                        // "7", "0", "2,5"
  int numerator = 0, denominator = 0;  // a common fraction when denominator > 0
  QString Key() const {
    return (negative ? "-" : "") + text + "/" + QString::number(numerator) + "/" +
           QString::number(denominator);
  }
};

// A small fixed generator: the strips are the same on every layout.
struct StripDraws {
  std::uint32_t state;
  int Next(int n) {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 16) % static_cast<std::uint32_t>(n));
  }
};

StripNumber MakeStripNumber(NumberKind kind, StripDraws& draws) {
  StripNumber number;
  const bool fraction =
      kind == NumberKind::PositiveFraction || kind == NumberKind::NegativeFraction;
  number.negative = kind == NumberKind::NegativeInteger || kind == NumberKind::NegativeFraction;
  if (kind == NumberKind::Zero) {
    number.text = "0";
  } else if (!fraction) {
    number.text = QString::number(draws.Next(kind == NumberKind::Natural ? 30 : 20) + 1);
  } else if (draws.Next(2) == 0) {
    // A decimal with a comma; its tenths never zero, so it is never whole.
    number.text = QString::number(draws.Next(10)) + "," + QString::number(draws.Next(9) + 1);
  } else {
    number.denominator = draws.Next(8) + 2;
    do number.numerator = draws.Next(number.denominator - 1) + 1;
    while (std::gcd(number.numerator, number.denominator) != 1);
  }
  return number;
}

void DrawNumberStrip(const std::string& dir, int strip) {
  // Eleven equal cells, one number centred in each, so the test's check boxes can stand
  // under the numbers at equal steps.
  const int cell = 88, width = 11 * cell, height = 72;
  Drawing d(width, height, Qt::white);
  QPainter& p = d.painter;
  p.setPen(QPen(QColor(0xB0, 0xBE, 0xC5), 2));
  p.drawRoundedRect(QRectF(1, 1, width - 2, height - 2), 8, 8);
  StripDraws draws{static_cast<std::uint32_t>(strip * 7919 + 17)};
  std::set<QString> used;
  const QFont whole = Serif(28), part = Serif(24);
  for (int i = 0; i < 11; ++i) {
    StripNumber number;
    do number = MakeStripNumber(kStrips[strip - 1][i], draws);
    while (!used.insert(number.Key()).second);
    const double cx = i * cell + cell / 2.0, cy = height / 2.0;
    if (number.denominator > 0) {
      const QFontMetricsF metrics(part);
      const double barHalf = metrics.horizontalAdvance(QString::number(number.denominator)) / 2 + 5;
      if (number.negative) TextAt(p, QPointF(cx - barHalf - 4, cy), kMinus, whole, Qt::black);
      Fraction(p, QPointF(cx + (number.negative ? 8 : 0), cy), QString::number(number.numerator),
               QString::number(number.denominator), part, Qt::black);
    } else {
      TextAt(p, QPointF(cx, cy), (number.negative ? kMinus : QString()) + number.text, whole,
             Qt::black);
    }
    if (i < 10)
      Text(p, QRectF((i + 1) * cell - 6, cy - 20, 12, 40), ";", whole, QColor(0x78, 0x90, 0x9C));
  }
  d.Save(dir, "kr/t" + std::to_string(strip) + ".bmp");
}

// The dot set between two factors, small and on the page's colour.
void DrawMultiplicationDot(const std::string& dir) {
  Drawing d(9, 9);
  Disc(d.painter, QPointF(4.5, 4.5), 2.2, Qt::black);
  d.Save(dir, "kr/umn.bmp");
}

// The sign π over the "п" of "(число п": one clear serif glyph filling its 25 by 25 box.
void DrawPiGlyph(const std::string& dir) {
  Drawing d(25, 25);
  Text(d.painter, QRectF(0, -5, 25, 27), QString::fromUtf8("\u03C0"), Serif(28), kInk);
  d.Save(dir, "kr/pi.bmp");
}

}  // namespace

void LayTestPictures(const std::string& dir) {
  // A bolder bar, as wide as the box under test No. 5's longer numerator.
  SaveBitmap(FractionBarPicture(2, 3, 57), dir, "kr/chdr.bmp");
  // The common bar between a numerator and a denominator.
  SaveBitmap(FractionBarPicture(3, 2), dir, "kr/chdr2.bmp");
  // The bar that stands inside a line of text: a little shorter, so it keeps clear of the
  // words on either side of its fraction.
  SaveBitmap(FractionBarPicture(5, 2), dir, "kr/chdr4.bmp");
  for (int strip = 1; strip <= 10; ++strip) DrawNumberStrip(dir, strip);
  DrawMultiplicationDot(dir);
  DrawPiGlyph(dir);
}
