#pragma once
// The Raize push button.

#include <QPushButton>

namespace lanye::platform {

class TRzButton : public QPushButton {
  Q_OBJECT
 public:
  explicit TRzButton(QWidget* parent = nullptr) : QPushButton(parent) {}
};

}  // namespace lanye::platform
