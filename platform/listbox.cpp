#include "listbox.h"

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>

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
    p->save();
    if (selected) p->fillRect(option.rect, pal.brush(QPalette::Highlight));
    p->setPen(pal.color(selected ? QPalette::HighlightedText : QPalette::Text));
    p->setFont(option.font);
    const QRect text = option.rect.adjusted(2, 0, 0, 0);
    // One line, vertically centred; '&' is shown as it is.
    QString label = index.data(Qt::DisplayRole).toString();
    label.replace(QLatin1Char('\n'), QLatin1Char(' '));
    p->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, label);
    if ((option.state & QStyle::State_HasFocus) && list_->hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(list_);
      focus.rect = option.rect;
      focus.state |= QStyle::State_KeyboardFocusChange;
      focus.backgroundColor = pal.color(selected ? QPalette::Highlight : QPalette::Base);
      list_->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, p, list_);
    }
    p->restore();
  }

 private:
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
