#include "platform/splitter.h"

#include <QPainter>

namespace lanye::platform {

namespace {
class GradientHandle : public QSplitterHandle {
 public:
  using QSplitterHandle::QSplitterHandle;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QLinearGradient g(0, 0, width(), 0);
    const QPalette& pal = palette();
    g.setColorAt(0, pal.color(QPalette::Light));
    g.setColorAt(0.5, pal.color(QPalette::Midlight));
    g.setColorAt(1, pal.color(QPalette::Mid));
    p.fillRect(rect(), g);
  }
};
}  // namespace

TRzSplitter::TRzSplitter(QWidget* parent) : QSplitter(Qt::Horizontal, parent) {
  setHandleWidth(4);
  setChildrenCollapsible(false);
  setOpaqueResize(true);
}

QSplitterHandle* TRzSplitter::createHandle() { return new GradientHandle(orientation(), this); }

int TRzSplitter::position() const {
  const QList<int> s = sizes();
  return s.isEmpty() ? position_ : s.front();
}

void TRzSplitter::setPosition(int leftWidth) {
  position_ = leftWidth;
  // Cleared once applied, so that later resizes do not undo the user's dragging.
  if (ApplyPosition()) position_ = -1;
}

bool TRzSplitter::ApplyPosition() {
  if (position_ < 0 || count() < 2 || width() <= 0) return false;
  // Width 400, bar 4 and position 150 leave 246 for the right pane; a position beyond the width
  // leaves 0, not a negative size.
  const int rest = width() - handleWidth() - position_;
  setSizes({position_, rest > 0 ? rest : 0});
  return true;
}

void TRzSplitter::resizeEvent(QResizeEvent* e) {
  QSplitter::resizeEvent(e);
  // Until it has a width, the bar waits to stand where it was put.
  if (ApplyPosition()) position_ = -1;
}

}  // namespace lanye::platform
