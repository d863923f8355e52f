/*
 * Sets the edit's colours by writing one style property each through SetOwnStyle.
 */
#include "platform/edit.h"

#include "platform/tform.h"

namespace lanye::platform {

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

void TEdit::setColor(const QString& name) {
  colorName_ = name;
  SetOwnStyle(this, QStringLiteral("background-color"), ResolveColor(name, this).name());
}

// Stores the colour as "#rrggbb", so colorName() returns that rather than a form colour name.
void TEdit::setColor(const QColor& c) { setColor(c.name(QColor::HexRgb)); }

void TEdit::setFontColor(const QColor& c) {
  fontColor_ = c;
  SetOwnStyle(this, QStringLiteral("color"), c.name());
}

void TEdit::setFontColor(const QString& name) { setFontColor(ResolveColor(name, this)); }

}  // namespace lanye::platform
