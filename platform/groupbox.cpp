#include "platform/groupbox.h"

namespace lanye::platform {

void TRzGroupBox::setBorderless(bool b) {
  borderless_ = b;
  update();
}

void TRzGroupBox::paintEvent(QPaintEvent* e) {
  if (borderless_) return;  // transparent: the parent shows through
  QGroupBox::paintEvent(e);
}

}  // namespace lanye::platform
