// Shared paint primitives for the asset tree's pictures: fonts, a smooth canvas that
// saves through the checked writer, text, fractions, cards, stars and discs. Each picture
// file (one per asset folder or window family) draws with these.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <string>

#include "bitmaps.h"

namespace paint {

// The colour of the windows' page: corners outside a rounded card blend into it.
inline const QColor kPage(0xF0, 0xF0, 0xF0);
// The true minus sign, wider than a hyphen.
inline const QString kMinus = QString::fromUtf8("\u2212");

QFont Serif(int pixels, bool bold = false);  // Liberation Serif, the pages' Times
QFont Sans(int pixels, bool bold = false);   // Liberation Sans

// A painter with smooth edges on a fresh canvas.
struct Drawing {
  QImage image;
  QPainter painter;
  Drawing(int width, int height, QColor background = kPage)
      : image(Canvas(width, height, background)), painter(&image) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
  }
  void Save(const std::string& dir, const std::string& relative, int shrink = 1) {
    painter.end();
    if (shrink > 1) {
      image = image.scaled(image.width() / shrink, image.height() / shrink, Qt::IgnoreAspectRatio,
                           Qt::SmoothTransformation);
    }
    SaveBitmap(image, dir, relative);
  }
};

// Text centred (or as flags say) in a box.
void Text(QPainter& p, const QRectF& box, const QString& text, const QFont& font, QColor colour,
          int flags = Qt::AlignCenter);
// Text centred on a point.
void TextAt(QPainter& p, QPointF centre, const QString& text, const QFont& font, QColor colour);
// A common fraction as the pupil writes it: numerator over a clean bar over denominator.
void Fraction(QPainter& p, QPointF centre, const QString& numerator, const QString& denominator,
              const QFont& font, QColor colour, QColor denominatorColour = QColor());
// A rounded card with a soft vertical gradient and a darker rim.
void Card(QPainter& p, const QRectF& box, QColor top, QColor bottom, double radius = 22);
// A five-pointed star.
void Star(QPainter& p, QPointF centre, double outer, QColor colour, double rotation = -90);
// A filled disc, with a rim when one is given.
void Disc(QPainter& p, QPointF centre, double radius, QColor fill, QColor rim = QColor(),
          double rimWidth = 2);

}  // namespace paint
