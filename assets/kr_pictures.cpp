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
#include "data/expression_cards.h"
#include "data/number_strips.h"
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
    do number = MakeStripNumber(NumberStripKey[strip - 1][i], draws);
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

// ---- the pictures of the tests on rational numbers --------------------------------------

// The modulus bar: a narrow upright stroke set left and right of an expression.
void DrawAbsBar(const std::string& dir) {
  const int width = 6, height = 40;
  QImage image = Canvas(width, height, kPageFace);
  QPainter painter(&image);
  painter.fillRect(2, 3, 2, height - 6, kInk);
  painter.end();
  SaveBitmap(image, dir, "kr/mod.bmp");
}

// The sign "less than or equal": an opening angle over a bar, drawn in the page's ink.
void DrawLessOrEqualSign(const std::string& dir) {
  Drawing d(22, 28);
  QPainter& p = d.painter;
  p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({QPointF(18, 4), QPointF(4, 11), QPointF(18, 18)}));
  p.drawLine(QPointF(4, 24), QPointF(18, 24));
  d.Save(dir, "kr/ner.bmp");
}

// The bar of a fraction in a line of text with the multiplication dot after it, for a
// product whose first factor is a fraction.
void DrawBarWithDot(const std::string& dir) {
  const int width = 55, height = 17;
  QImage image = Canvas(width, height, kPageFace);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(5, (height - 2) / 2, 31, 2, kInk);
  painter.setRenderHint(QPainter::Antialiasing, true);
  Disc(painter, QPointF(47, height / 2.0), 2.2, kInk);
  painter.end();
  SaveBitmap(image, dir, "kr/chdr4pumn.bmp");
}

// One expression card: the expression to simplify, large and clear on a soft card.
void DrawExpressionCard(const std::string& dir, int row) {
  const ExpressionCard& card = ExpressionCardTable[row - 1];
  const int width = 420, height = 64;
  Drawing d(width, height);
  Card(d.painter, QRectF(2, 2, width - 4, height - 4), QColor(0xFF, 0xF8, 0xE1),
       QColor(0xFF, 0xEC, 0xB3), 14);
  QString text = QString::fromStdString(CardExpressionText(card));
  text.replace('-', kMinus);
  Text(d.painter, QRectF(0, 0, width, height), text, Serif(32), kInk);
  d.Save(dir, "kr/pr" + std::to_string(row) + ".bmp");
}

void LayRationalPaperPictures(const std::string& dir) {
  DrawAbsBar(dir);
  DrawLessOrEqualSign(dir);
  DrawBarWithDot(dir);
  for (int row = 1; row <= kExpressionCards; ++row) DrawExpressionCard(dir, row);
}

// The sign π over the "п" of "(число п": one clear serif glyph, as tall as its 25 by 25 box
// but narrower, so that it hides the letter and not the blank and the word after it.
void DrawPiGlyph(const std::string& dir) {
  Drawing d(20, 25);
  Text(d.painter, QRectF(0, -5, 20, 27), QString::fromUtf8("\u03C0"), Serif(28), kInk);
  d.Save(dir, "kr/pi.bmp");
}

}  // namespace

void LayPaperPictures(const std::string& dir) {
  // A bolder bar, as wide as the box under test No. 5's longer numerator.
  SaveBitmap(FractionBarPicture(2, 3, 57), dir, "kr/chdr.bmp");
  // The common bar between a numerator and a denominator.
  SaveBitmap(FractionBarPicture(3, 2), dir, "kr/chdr2.bmp");
  // The bar that stands inside a line of text: a little shorter, so it keeps clear of the
  // words on either side of its fraction.
  SaveBitmap(FractionBarPicture(5, 2), dir, "kr/chdr4.bmp");
  for (int strip = 1; strip <= 10; ++strip) DrawNumberStrip(dir, strip);
  DrawMultiplicationDot(dir);
  LayRationalPaperPictures(dir);
  DrawPiGlyph(dir);
}
