#pragma once
// JPEG pictures of the form description, decoded with libjpeg.

#include <QByteArray>
#include <QImage>

namespace lanye::platform {

// Decodes a baseline or progressive JPEG (grey or colour) into an RGB image.
// Throws EInvalidGraphic with libjpeg's own message when the data is no JPEG.
QImage DecodeJpeg(const QByteArray& data);

}  // namespace lanye::platform
