#pragma once
// Whether a grabbed picture of a web view shows a painted page with text on
// it: mostly white, with some dark pixels. Before its first frame a view
// grabs as one flat colour.

#include <QImage>
#include <QtGlobal>

namespace lanye {

inline bool ShowsInk(const QImage& picture) {
  if (picture.isNull()) return false;
  const QImage img = picture.convertToFormat(QImage::Format_RGB32);
  qint64 white = 0;
  qint64 dark = 0;
  for (int y = 0; y < img.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const int g = qGray(row[x]);
      if (g > 245)
        ++white;
      else if (g < 110)
        ++dark;
    }
  }
  const qint64 all = qint64(img.width()) * img.height();
  return white * 2 > all && dark >= 20;
}

}  // namespace lanye
