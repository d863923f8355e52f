#pragma once
// JPEG pictures of the form description, decoded with libjpeg.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lanye::platform {

// Decodes a baseline or progressive JPEG (grey or colour) into an RGB image.
// Throws EInvalidGraphic with libjpeg's own message when the data is no JPEG.
QImage DecodeJpeg(const QByteArray& data);

// The bytes of a compiled-in resource (":/..."); throws EResNotFound.
QByteArray ReadResource(const QString& path);

}  // namespace lanye::platform
