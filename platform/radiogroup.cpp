#include "platform/radiogroup.h"

#include <QMouseEvent>

#include "platform/property_names.h"

namespace lanye::platform {

TRzRadioGroup::TRzRadioGroup(QWidget* parent) : QGroupBox(parent) {
  group_.setExclusive(true);
  connect(&group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    // Only the item that became chosen reports, and only by the user's hand.
    if (checked && !silent_) emit itemClicked(id);
  });
}

void TRzRadioGroup::setCaption(const QString& c) {
  setTitle(c);
  setProperty(prop::kHasCaption, !c.isEmpty());  // the skin frames captioned groups apart
  Arrange();
}

void TRzRadioGroup::setItems(const QStringList& items) {
  items_ = items;
  Rebuild();
}

void TRzRadioGroup::setColumns(int n) {
  columns_ = n < 1 ? 1 : n;
  Arrange();
}

void TRzRadioGroup::setItemLeft(int x) {
  itemLeft_ = x;
  Arrange();
}

void TRzRadioGroup::setItemTop(int y) {
  itemTop_ = y;
  Arrange();
}

void TRzRadioGroup::setItemHeight(int h) {
  itemHeight_ = h;
  Arrange();
}

void TRzRadioGroup::setItemIndex(int index) {
  silent_ = true;
  if (index < 0 || index >= Count()) {
    if (QAbstractButton* b = group_.checkedButton()) {
      // An exclusive group keeps one item checked; let go of it for a moment.
      group_.setExclusive(false);
      b->setChecked(false);
      group_.setExclusive(true);
    }
  } else {
    buttons_[static_cast<std::size_t>(index)]->setChecked(true);
  }
  silent_ = false;
}

void TRzRadioGroup::Rebuild() {
  const int chosen = itemIndex();
  for (QRadioButton* b : buttons_) {
    group_.removeButton(b);
    delete b;
  }
  buttons_.clear();
  for (int i = 0; i < items_.size(); ++i) {
    auto* b = new QRadioButton(items_[i], this);
    b->setObjectName(objectName() + QStringLiteral("_item%1").arg(i));
    group_.addButton(b, i);
    buttons_.push_back(b);
    b->show();
  }
  if (chosen >= 0) setItemIndex(chosen);
  Arrange();
}

void TRzRadioGroup::Arrange() {
  const int n = Count();
  if (n == 0) return;
  // Items run down each column first, as in the platform's radio groups.
  const int rows = (n + columns_ - 1) / columns_;
  const int top = (title().isEmpty() ? 0 : fontMetrics().height()) + itemTop_;
  const int columnWidth = (width() - itemLeft_) / columns_;
  for (int i = 0; i < n; ++i) {
    QRadioButton* b = buttons_[static_cast<std::size_t>(i)];
    const int col = i / rows;
    const int row = i % rows;
    const QSize hint = b->sizeHint();
    const int w = columnWidth > 0 ? qMin(hint.width(), columnWidth) : hint.width();
    b->setGeometry(itemLeft_ + col * columnWidth, top + row * itemHeight_, w, hint.height());
  }
}

bool TRzRadioGroup::event(QEvent* e) {
  const bool done = QGroupBox::event(e);
  switch (e->type()) {
    // The items' sizes follow font and style (the skin polishes them late).
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutRequest:
    case QEvent::Polish: Arrange(); break;
    default: break;
  }
  return done;
}

void TRzRadioGroup::resizeEvent(QResizeEvent* e) {
  QGroupBox::resizeEvent(e);
  Arrange();
}

// A press that no item takes (beside the items, or beside an item's text)
// lands here: a click on the group's own surface.
void TRzRadioGroup::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && isEnabled()) {
    pressed_ = true;
    e->accept();
    return;
  }
  QGroupBox::mousePressEvent(e);
}

void TRzRadioGroup::mouseMoveEvent(QMouseEvent* e) { e->accept(); }

void TRzRadioGroup::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && pressed_) {
    pressed_ = false;
    e->accept();
    if (rect().contains(e->position().toPoint())) emit surfaceClicked();
    return;
  }
  QGroupBox::mouseReleaseEvent(e);
}

}  // namespace lanye::platform
