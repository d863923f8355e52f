#pragma once
// The Raize group box.

#include <QGroupBox>

namespace lanye::platform {

// A borderless group box draws no frame and no caption line.
class TRzGroupBox : public QGroupBox {
  Q_OBJECT
  Q_PROPERTY(bool Borderless READ borderless WRITE setBorderless)

 public:
  explicit TRzGroupBox(QWidget* parent = nullptr) : QGroupBox(parent) {}
  bool borderless() const { return borderless_; }
  void setBorderless(bool b);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  bool borderless_ = false;
};

}  // namespace lanye::platform
