/*
 * Resolves colours given by name or value, applies them as the edit's own style and falls back to
 * the palette while none is set.
 */
#include "edit.h"

#include <QApplication>

#include "tform.h"

namespace lanye::platform {

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

void TEdit::setColor(const QString& name) {
  colorName_ = name;
  color_ = ResolveColor(name, this);
  SetOwnStyle(this, QStringLiteral("background-color"), color_.name());
}

// Goes through the name, so colorName_ becomes "#rrggbb" and any alpha is dropped.
void TEdit::setColor(const QColor& c) { setColor(c.name(QColor::HexRgb)); }

QColor TEdit::ShownColor() const {
  return color_.isValid() ? color_ : QApplication::palette(this).color(QPalette::Base);
}

void TEdit::setFontColor(const QColor& c) {
  fontColor_ = c;
  SetOwnStyle(this, QStringLiteral("color"), c.name());
}

void TEdit::setFontColor(const QString& name) { setFontColor(ResolveColor(name, this)); }

QColor TEdit::ShownFontColor() const {
  return fontColor_.isValid() ? fontColor_ : QApplication::palette(this).color(QPalette::Text);
}

}  // namespace lanye::platform
