#include "platform/listbox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyleFactory>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>
#include <algorithm>
#include <memory>

namespace lanye::platform {

namespace {
// A row shows one line of some forty characters; the item code list holds
// whole modules.
constexpr qsizetype kShown = 512;

// One row: its text on one line, on the selection colours when selected.
// Its width is left to the view, which stretches every row to its own, so
// nothing ever lies beside the viewport to scroll to.
class RowDelegate : public QStyledItemDelegate {
 public:
  explicit RowDelegate(TListBox* list)
      : QStyledItemDelegate(list),
        list_(list),
        focusStyle_(QStyleFactory::create(QStringLiteral("Windows"))) {}

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return {1, list_->itemHeight()};
  }

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    const QColor ground = option.palette.color(selected ? QPalette::Highlight : QPalette::Base);
    const QColor ink = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    p->drawPixmap(option.rect.topLeft(), Row(index.data().toString().left(kShown), option, ink, ground,
                                             p->device()->devicePixelRatioF()));
    if (option.state & QStyle::State_HasFocus) {
      // Fusion shows focus as a light fill, which passes for a selection;
      // the Windows style draws the list box's dotted frame.
      QStyleOptionFocusRect focus;
      focus.QStyleOption::operator=(option);
      focus.state |= QStyle::State_KeyboardFocusChange;
      focus.backgroundColor = ground;
      if (focusStyle_) focusStyle_->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, p, option.widget);
    }
  }

 private:
  // The row's picture, from Qt's pixmap cache when it was drawn before:
  // every add repaints all rows in sight, and antialiased Chinese text costs
  // far more to draw than its picture to copy.
  static QPixmap Row(const QString& text, const QStyleOptionViewItem& option, const QColor& ink,
                     const QColor& ground, qreal ratio) {
    const QSize size = option.rect.size();
    const QString key = QStringLiteral("lanye-row %1 %2 %3x%4 %5 %6 ")
                            .arg(ink.rgba())
                            .arg(ground.rgba())
                            .arg(size.width())
                            .arg(size.height())
                            .arg(ratio)
                            .arg(option.font.key()) +
                        text;
    QPixmap row;
    if (QPixmapCache::find(key, &row)) return row;
    row = QPixmap(size * ratio);
    row.setDevicePixelRatio(ratio);
    row.fill(ground);
    QPainter painter(&row);
    painter.setFont(option.font);
    painter.setPen(ink);
    // '&' is shown as it is, line breaks as blanks.
    painter.drawText(QRect(QPoint(2, 0), size - QSize(2, 0)),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter.end();
    QPixmapCache::insert(key, row);
    return row;
  }

  const TListBox* list_;
  std::unique_ptr<QStyle> focusStyle_;
};
}  // namespace

TListBox::TListBox(QWidget* parent) : QListView(parent), rows_(new QStringListModel(this)) {
  setModel(rows_);
  setItemDelegate(new RowDelegate(this));
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The bar paints its whole rect, the skin's and Fusion's alike, and fills
  // the box the view holds it in: a change of its range or height after an
  // add need not repaint the list under it.
  verticalScrollBar()->setAttribute(Qt::WA_OpaquePaintEvent);
  verticalScrollBar()->parentWidget()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void TListBox::setItemHeight(int h) {
  itemHeight_ = std::max(1, h);
  // The one row size the view keeps for all rows is taken again.
  reset();
}

QStringList TListBox::items() const { return rows_->stringList(); }

int TListBox::itemIndex() const {
  const QModelIndexList selected = selectionModel()->selectedRows();
  return selected.isEmpty() ? -1 : selected.front().row();
}

void TListBox::setItemIndex(int index) {
  if (index < 0 || index >= count()) {
    selectionModel()->clearSelection();
    return;
  }
  const QModelIndex row = rows_->index(index);
  selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
  scrollTo(row);
}

int TListBox::count() const { return rows_->rowCount(); }

void TListBox::AddRow(const QString& text) {
  const int row = count();
  rows_->insertRows(row, 1);
  rows_->setData(rows_->index(row), text);
}

void TListBox::SetRow(int row, const QString& text) { rows_->setData(rows_->index(row), text); }

void TListBox::DeleteRow(int row) {
  // The view hands the selection of a removed current row on to the next
  // one; in a list box it goes with its row.
  const int selected = itemIndex();
  rows_->removeRows(row, 1);
  if (selected < 0 || selected == row) selectionModel()->clearSelection();
}

void TListBox::Clear() { rows_->setStringList({}); }

QRect TListBox::RowRect(int row) const {
  if (row < 0 || row >= count()) return {};
  const QRect r = visualRect(rows_->index(row));
  return r.intersects(viewport()->rect()) ? r : QRect();
}

void TListBox::mousePressEvent(QMouseEvent* e) {
  // A click beside the rows leaves none selected.
  if (e->button() == Qt::LeftButton && !indexAt(e->position().toPoint()).isValid()) clearSelection();
  QListView::mousePressEvent(e);
}

}  // namespace lanye::platform
