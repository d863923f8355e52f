#include "listbox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPixmap>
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
  QPixmap Label(const QString& text, const QFont& font, const QColor& ink, QSize row, qreal ratio) const {
    if (font != font_ || ratio != ratio_ || labels_.size() > kKept) {
      labels_.clear();
      font_ = font;
      ratio_ = ratio;
    }
    // A row shows one line of some forty characters; the item code list
    // holds whole modules.
    constexpr qsizetype kShown = 512;
    const Key key{text.left(kShown), ink.rgba(), row};
    if (const auto it = labels_.constFind(key); it != labels_.cend()) return *it;
    // One line, vertically centred; '&' is shown as it is.
    QString line = key.text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QFontMetrics metrics(font);
    const int width = std::clamp(metrics.horizontalAdvance(line) + 2, 1, std::max(1, row.width()));
    QPixmap label(QSize(width, row.height()) * ratio);
    label.setDevicePixelRatio(ratio);
    label.fill(Qt::transparent);
    QPainter painter(&label);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRect(0, 0, width, row.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     line);
    painter.end();
    labels_.insert(key, label);
    return label;
  }

  struct Key {
    QString text;
    QRgb ink;
    QSize row;
    bool operator==(const Key& o) const { return ink == o.ink && row == o.row && text == o.text; }
    friend size_t qHash(const Key& k, size_t seed = 0) {
      return qHashMulti(seed, k.text, k.ink, k.row.width());
    }
  };
  static constexpr qsizetype kKept = 2048;  // rows of a few screens, both colours

  mutable QHash<Key, QPixmap> labels_;
  mutable QFont font_;
  mutable qreal ratio_ = 0;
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
