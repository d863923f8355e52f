#pragma once
// The picture control.

#include <QImage>
#include <QString>
#include <QWidget>

namespace lanye::platform {

// A picture drawn at its natural size from its top-left corner, clipped to
// the control. The form description names it by resource path; an empty
// path is an empty picture, which draws nothing.
class TImage : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString Picture READ picture WRITE setPicture)

 public:
  explicit TImage(QWidget* parent = nullptr);
  QString picture() const { return picture_; }
  // Reads and decodes the JPEG at once; throws when it is missing or broken.
  void setPicture(const QString& resourcePath);
  // The decoded picture; null for an empty one.
  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString picture_;
  QImage image_;
};

}  // namespace lanye::platform
