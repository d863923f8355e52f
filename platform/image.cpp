/*
 * Decodes the picture once when it is set; painting only draws the kept image.
 */
#include "platform/image.h"

#include <QPainter>

#include "platform/jpeg.h"
#include "platform/resources.h"

namespace lanye::platform {

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::setPicture(const QString& resourcePath) {
  // Decoding comes first, so if it throws, both fields keep the old picture.
  image_ = resourcePath.isEmpty() ? QImage() : DecodeJpeg(ReadResource(resourcePath));
  picture_ = resourcePath;
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter p(this);
  p.drawImage(QPoint(0, 0), image_);
}

}  // namespace lanye::platform
