#include "platform/scrollbox.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/tform.h"

namespace lanye::platform {

TScrollBox::TScrollBox(QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TScrollBox::setColor(const QString& name) {
  colorName_ = name;
  color_ = ResolveColor(name, this);
  if (QWidget* contents = widget()) contents->setAutoFillBackground(false);
  viewport()->update();
}

void TScrollBox::setColor(const QColor& c) { setColor(c.name(QColor::HexRgb)); }

// The colour fills the viewport and shows through the contents. (A palette
// would pass it on to every control on them.)
void TScrollBox::paintEvent(QPaintEvent* e) {
  if (!color_.isValid()) return;
  QPainter p(viewport());
  p.fillRect(e->rect(), color_);
}

bool TScrollBox::eventFilter(QObject* watched, QEvent* event) {
  // setWidget() makes the contents fill their background; they are polished
  // afterwards, before they first show.
  if (watched == widget() && event->type() == QEvent::Polish && color_.isValid()) {
    widget()->setAutoFillBackground(false);
  }
  return QScrollArea::eventFilter(watched, event);
}

}  // namespace lanye::platform
