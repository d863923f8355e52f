#include "listbox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>
#include <algorithm>

namespace lanye::platform {

namespace {
class RowDelegate : public QStyledItemDelegate {
 public:
  RowDelegate(TListBox* list) : QStyledItemDelegate(list), list_(list) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), list_->itemHeight()};
  }

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QPalette& pal = option.palette;
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) p->fillRect(option.rect, pal.brush(QPalette::Highlight));
    const QColor ink = pal.color(selected ? QPalette::HighlightedText : QPalette::Text);
    const QRect text = option.rect.adjusted(2, 0, 0, 0);
    p->drawPixmap(text.topLeft(), Label(index.data(Qt::DisplayRole).toString(), option.font, ink, text.size(),
                                        p->device()->devicePixelRatioF()));
    if ((option.state & QStyle::State_HasFocus) && list_->hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(list_);
      focus.rect = option.rect;
      focus.state |= QStyle::State_KeyboardFocusChange;
      focus.backgroundColor = pal.color(selected ? QPalette::Highlight : QPalette::Base);
      list_->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, p, list_);
    }
  }

 private:
  // A row's text drawn once and kept: every change of the project panel's
  // size repaints all visible rows, and laying out and drawing Chinese text
  // with fallback fonts costs far more than copying a picture of it.
  // Clipped to the row, as the text itself would be.
  static QPixmap Label(const QString& text, const QFont& font, const QColor& ink, QSize row, qreal ratio) {
    // A row shows one line of some forty characters; the item code list
    // holds whole modules.
    constexpr qsizetype kShown = 512;
    QString line = text.left(kShown);
    const QString key = QStringLiteral("lanye-row/%1/%2/%3x%4/%5/")
                            .arg(font.key(), ink.name(QColor::HexArgb))
                            .arg(row.width())
                            .arg(row.height())
                            .arg(ratio) +
                        line;
    QPixmap label;
    if (QPixmapCache::find(key, &label)) return label;
    // One line, vertically centred; '&' is shown as it is.
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QFontMetrics metrics(font);
    const int width = std::clamp(metrics.horizontalAdvance(line) + 2, 1, std::max(1, row.width()));
    const int height = row.height();
    label = QPixmap(QSize(width, height) * ratio);
    label.setDevicePixelRatio(ratio);
    label.fill(Qt::transparent);
    QPainter painter(&label);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRect(0, 0, width, height), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line);
    painter.end();
    QPixmapCache::insert(key, label);
    return label;
  }

  TListBox* list_;
};
}  // namespace

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new RowDelegate(this));
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void TListBox::setItemHeight(int h) {
  itemHeight_ = h;
  doItemsLayout();
}

QStringList TListBox::items() const {
  QStringList out;
  for (int i = 0; i < count(); ++i) out << item(i)->text();
  return out;
}

void TListBox::doItemsLayout() {
  if (Unseen()) {
    layoutPending_ = true;
    return;
  }
  layoutPending_ = false;
  QListWidget::doItemsLayout();
}

void TListBox::LayOutIfPending() {
  if (!layoutPending_) return;
  layoutPending_ = false;
  QListWidget::doItemsLayout();
}

bool TListBox::event(QEvent* e) {
  if (e->type() == QEvent::Show || e->type() == QEvent::FocusIn) LayOutIfPending();
  return QListWidget::event(e);
}

bool TListBox::viewportEvent(QEvent* e) {
  if (e->type() == QEvent::Paint) LayOutIfPending();
  return QListWidget::viewportEvent(e);
}

void TListBox::AddRow(const QString& text) { addItem(text); }

void TListBox::SetRow(int row, const QString& text) { item(row)->setText(text); }

void TListBox::DeleteRow(int row) { delete takeItem(row); }

int TListBox::itemIndex() const {
  const QList<QListWidgetItem*> sel = selectedItems();
  return sel.isEmpty() ? -1 : row(sel.front());
}

void TListBox::setItemIndex(int index) {
  if (index < 0 || index >= count()) {
    clearSelection();
    return;
  }
  setCurrentRow(index);
}

}  // namespace lanye::platform
