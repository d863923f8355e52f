/*
 * Paints the panel in the order fill, frame, caption, and turns mouse events into signals. Setters
 * store a value and ask for a repaint; paintEvent() then reads the state, resolving the colour
 * name anew through ShownColor().
 */
#include "platform/panel.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/tform.h"

namespace lanye::platform {

TRzPanel::TRzPanel(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_Hover);
  // Holds from the start because borderOuter_ begins as fsNone, which fills the whole rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TRzPanel::setCaption(const QString& c) {
  caption_ = c;
  update();
}

void TRzPanel::setColor(const QString& name) {
  colorName_ = name;
  update();
}

void TRzPanel::setColor(const QColor& c) { setColor(c.name(QColor::HexRgb)); }

QColor TRzPanel::ShownColor() const { return ResolveColor(colorName_, this); }

void TRzPanel::setBorderOuter(TFrameStyle s) {
  borderOuter_ = s;
  // Filled edge to edge unless rounded: what lies under it need not be painted.
  setAttribute(Qt::WA_OpaquePaintEvent, s != fsFlatRounded);
  update();
}

int TRzPanel::borderWidth() const {
  switch (borderOuter_) {
    case fsNone: return 0;
    case fsFlatRounded: return 1;
    case fsGroove: return 2;
  }
  return 0;
}

void TRzPanel::setFlatColor(const QColor& c) {
  flatColor_ = c;
  update();
}

void TRzPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QColor fill = ShownColor();
  // Half a pixel in, the 1-pixel antialiased pen covers whole pixels: a width of 100 gives edges
  // at 0.5 and 99.5.
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  switch (borderOuter_) {
    case fsNone: p.fillRect(rect(), fill); break;
    case fsFlatRounded: {
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(QPen(flatColor_, 1));
      p.setBrush(fill);
      p.drawRoundedRect(r, 4, 4);
      break;
    }
    case fsGroove: {
      p.fillRect(rect(), fill);
      const QPalette& pal = palette();
      p.setPen(pal.color(QPalette::Dark));
      // A 1-pixel pen draws one pixel past the rectangle's width. At width 100 the dark frame
      // covers x 0 to 98 and the light one 1 to 99, which together make the 2-pixel groove.
      p.drawRect(rect().adjusted(0, 0, -2, -2));
      p.setPen(pal.color(QPalette::Light));
      p.drawRect(rect().adjusted(1, 1, -1, -1));
      break;
    }
  }
  if (!caption_.isEmpty()) {
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, caption_);
  }
}

void TRzPanel::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    pressed_ = true;
    e->accept();
    return;
  }
  QWidget::mousePressEvent(e);
}

void TRzPanel::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && pressed_) {
    pressed_ = false;
    e->accept();
    // The press made this panel grab the mouse, so a release outside arrives here too; it ends the
    // press without a click.
    if (rect().contains(e->position().toPoint())) emit clicked();
    return;
  }
  QWidget::mouseReleaseEvent(e);
}

void TRzPanel::enterEvent(QEnterEvent* e) {
  QWidget::enterEvent(e);
  emit mouseEntered();
}

void TRzPanel::leaveEvent(QEvent* e) {
  QWidget::leaveEvent(e);
  emit mouseLeft();
}

}  // namespace lanye::platform
