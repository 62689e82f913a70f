// The shared paint primitives every picture file of the asset tree draws with.
#include "paint.h"

#include <QLinearGradient>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace paint {

// Builds pixel-sized fonts and draws text, fractions, cards, stars and discs on a painter the
// caller owns. Each drawing function that changes the pen, brush or font saves the painter's state
// first and restores it after, so the caller's settings survive. Text does all the lettering:
// TextAt gives it a fixed box around a point, and Fraction calls TextAt twice around its bar.
QFont Serif(int pixels, bool bold) {
  QFont font("Liberation Serif");
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QFont Sans(int pixels, bool bold) {
  QFont font("Liberation Sans");
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void Text(QPainter& p, const QRectF& box, const QString& text, const QFont& font, QColor colour,
          int flags) {
  p.save();
  p.setFont(font);
  p.setPen(colour);
  p.drawText(box, flags, text);
  p.restore();
}

void TextAt(QPainter& p, QPointF centre, const QString& text, const QFont& font, QColor colour) {
  // The fixed box suits short labels; anything over 300 wide or 80 high needs Text with its own
  // box.
  Text(p, QRectF(centre.x() - 150, centre.y() - 40, 300, 80), text, font, colour);
}

// A common fraction as the pupil writes it: numerator over a clean bar over denominator.
void Fraction(QPainter& p, QPointF centre, const QString& numerator, const QString& denominator,
              const QFont& font, QColor colour, QColor denominatorColour) {
  const QFontMetricsF metrics(font);
  // The font must be sized in pixels, since pixelSize() is -1 for one sized in points. At 40
  // pixels the bar is 12 longer than the wider number, 6 at each end.
  const double width =
      std::max(metrics.horizontalAdvance(numerator), metrics.horizontalAdvance(denominator)) +
      font.pixelSize() * 0.3;
  const double gap = font.pixelSize() * 0.62;
  p.save();
  p.setPen(QPen(colour, std::max(2.0, font.pixelSize() / 12.0), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(centre.x() - width / 2, centre.y()),
             QPointF(centre.x() + width / 2, centre.y()));
  p.restore();
  TextAt(p, QPointF(centre.x(), centre.y() - gap), numerator, font, colour);
  // An invalid colour, the default, means the denominator shares the numerator's.
  TextAt(p, QPointF(centre.x(), centre.y() + gap), denominator, font,
         denominatorColour.isValid() ? denominatorColour : colour);
}

// A rounded card with a soft vertical gradient and a darker rim.
void Card(QPainter& p, const QRectF& box, QColor top, QColor bottom, double radius) {
  QLinearGradient gradient(box.topLeft(), box.bottomLeft());
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  p.save();
  p.setPen(QPen(bottom.darker(125), 3));
  p.setBrush(gradient);
  p.drawRoundedRect(box, radius, radius);
  p.restore();
}

void Star(QPainter& p, QPointF centre, double outer, QColor colour, double rotation) {
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    const double radius = i % 2 == 0 ? outer : outer * 0.45;
    // Even steps are tips, odd ones inner corners. With y growing downwards, -90 points the first
    // tip up.
    const double angle = qDegreesToRadians(rotation + i * 36.0);
    star << QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
  }
  p.save();
  p.setPen(QPen(colour.darker(130), 1.5));
  p.setBrush(colour);
  p.drawPolygon(star);
  p.restore();
}

void Disc(QPainter& p, QPointF centre, double radius, QColor fill, QColor rim, double rimWidth) {
  p.save();
  // Half the rim's width falls outside the radius.
  p.setPen(rim.isValid() ? QPen(rim, rimWidth) : QPen(Qt::NoPen));
  p.setBrush(fill);
  p.drawEllipse(centre, radius, radius);
  p.restore();
}

}  // namespace paint
