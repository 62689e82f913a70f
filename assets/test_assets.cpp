// The fraction bars of the tests: a crisp dark line across a 41 by 17 bitmap, the size of
// the image boxes they stand in, so a box that shows its bitmap at natural size shows all
// of it and a box that scales shows it unscaled. The background is the page's own face
// colour, so only the line is seen.
#include <QColor>
#include <QImage>
#include <QPainter>

#include "asset_tree.h"
#include "bitmaps.h"

namespace {

const QColor kPageFace(0xF0, 0xF0, 0xF0);
const QColor kInk(0x1A, 0x1A, 0x2E);

// A bar `thickness` pixels high, centred in the bitmap, leaving `margin` pixels either side.
QImage FractionBarPicture(int margin, int thickness) {
  const int width = 41, height = 17;
  QImage image = Canvas(width, height, kPageFace);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const int top = (height - thickness) / 2;
  painter.fillRect(margin, top, width - 2 * margin, thickness, kInk);
  painter.end();
  return image;
}

}  // namespace

void LayTestPictures(const std::string& dir) {
  // A bolder bar.
  SaveBitmap(FractionBarPicture(2, 3), dir, "kr/chdr.bmp");
  // The common bar between a numerator and a denominator.
  SaveBitmap(FractionBarPicture(3, 2), dir, "kr/chdr2.bmp");
  // The bar that stands inside a line of text: a little shorter, so it keeps clear of the
  // words on either side of its fraction.
  SaveBitmap(FractionBarPicture(5, 2), dir, "kr/chdr4.bmp");
}
