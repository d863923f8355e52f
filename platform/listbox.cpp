#include "listbox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <algorithm>
#include <vector>

namespace lanye::platform {

namespace {
// A row shows one line of some forty characters; the item code list holds
// whole modules.
constexpr qsizetype kShown = 512;
// Pictures of rows kept: a few screens of them, in both colours.
constexpr qsizetype kKept = 2048;
// Typed letters longer apart than this start a new search.
constexpr qint64 kSearchPauseMs = 1000;

// A scroll bar that repaints only when what it shows changes: one row more
// in a long list changes its range, rarely its picture, and a skinned bar
// costs more to paint than the rest of an add.
class RowScrollBar : public QScrollBar {
 public:
  explicit RowScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}

 protected:
  void sliderChange(SliderChange change) override {
    if (change == SliderRangeChange || change == SliderStepsChange) {
      const QRect slider = SliderRect();
      if (slider == shown_ && !slider.isEmpty()) return;
    }
    QScrollBar::sliderChange(change);
  }

  // At rest (no pointer over it, not dragged) a bar is a picture of its
  // size, slider and state; the few last ones are kept, as the bar changes
  // between the heights the opening and closing of panels give the list.
  void changeEvent(QEvent* e) override {
    // Another look or state: the pictures kept show the old one.
    if (e->type() == QEvent::StyleChange || e->type() == QEvent::PaletteChange ||
        e->type() == QEvent::EnabledChange || e->type() == QEvent::ActivationChange) {
      pictures_.clear();
    }
    QScrollBar::changeEvent(e);
  }

  void paintEvent(QPaintEvent* e) override {
    shown_ = SliderRect();
    if (underMouse() || isSliderDown()) return QScrollBar::paintEvent(e);
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    const Picture key{size(), shown_, option.state, devicePixelRatioF(), {}};
    auto it = std::find(pictures_.begin(), pictures_.end(), key);
    if (it == pictures_.end()) {
      if (pictures_.size() == kPictures) pictures_.pop_back();
      Picture made = key;
      made.pixmap = QPixmap(size() * key.ratio);
      made.pixmap.setDevicePixelRatio(key.ratio);
      made.pixmap.fill(Qt::transparent);
      QPainter painter(&made.pixmap);
      style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
      painter.end();
      made.opaque = Opaque(made.pixmap.toImage());
      pictures_.insert(pictures_.begin(), std::move(made));
      it = pictures_.begin();
    }
    // A bar that covers its whole rect spares its parents a repaint under it.
    setAttribute(Qt::WA_OpaquePaintEvent, it->opaque);
    QPainter(this).drawPixmap(0, 0, it->pixmap);
  }

 private:
  QRect SliderRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
  }

  static bool Opaque(const QImage& image) {
    if (!image.hasAlphaChannel()) return true;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
      for (int x = 0; x < argb.width(); ++x)
        if (qAlpha(line[x]) != 255) return false;
    }
    return true;
  }

  struct Picture {
    QSize size;
    QRect slider;
    QStyle::State state;
    qreal ratio;
    QPixmap pixmap;
    bool opaque = false;
    bool operator==(const Picture& o) const {
      return size == o.size && slider == o.slider && state == o.state && ratio == o.ratio;
    }
  };
  static constexpr std::size_t kPictures = 4;

  QRect shown_;  // where the slider was last painted
  std::vector<Picture> pictures_;
};
}  // namespace

TListBox::TListBox(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBar(new RowScrollBar(this));
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setBackgroundRole(QPalette::Base);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  UpdateScrollBar();
}

void TListBox::setItemHeight(int h) {
  itemHeight_ = std::max(1, h);
  UpdateScrollBar();
  viewport()->update();
}

void TListBox::setItemIndex(int index) {
  if (index < 0 || index >= count()) {
    if (selected_ >= 0) UpdateRow(std::exchange(selected_, -1));
    return;
  }
  Select(index);
}

void TListBox::AddRow(const QString& text) {
  rows_ << text;
  UpdateScrollBar();
  UpdateRow(count() - 1);
}

void TListBox::SetRow(int row, const QString& text) {
  rows_[row] = text;
  UpdateRow(row);
}

void TListBox::DeleteRow(int row) {
  rows_.removeAt(row);
  // The rows below move up, as the selection and the current row do.
  const auto follow = [row](int& i) {
    if (i == row)
      i = -1;
    else if (i > row)
      --i;
  };
  follow(selected_);
  follow(current_);
  UpdateScrollBar();
  viewport()->update();
}

void TListBox::Clear() {
  rows_.clear();
  selected_ = current_ = -1;
  UpdateScrollBar();
  viewport()->update();
}

QRect TListBox::RowRect(int row) const {
  const int top = (row - FirstShown()) * itemHeight_;
  if (row < 0 || row >= count() || top + itemHeight_ <= 0 || top >= viewport()->height()) return {};
  return {0, top, viewport()->width(), itemHeight_};
}

int TListBox::FirstShown() const { return verticalScrollBar()->value(); }

int TListBox::RowsShown() const { return std::max(1, viewport()->height() / itemHeight_); }

int TListBox::RowAt(int y) const {
  const int row = FirstShown() + y / itemHeight_;
  return y >= 0 && row < count() ? row : -1;
}

void TListBox::Select(int row) {
  const int oldSelected = std::exchange(selected_, row);
  const int oldCurrent = std::exchange(current_, row);
  if (oldSelected >= 0) UpdateRow(oldSelected);
  if (oldCurrent >= 0) UpdateRow(oldCurrent);
  // Into sight, scrolling as little as it takes.
  QScrollBar* bar = verticalScrollBar();
  if (row < bar->value()) {
    bar->setValue(row);
  } else if (row >= bar->value() + RowsShown()) {
    bar->setValue(row - RowsShown() + 1);
  }
  UpdateRow(row);
}

void TListBox::UpdateScrollBar() {
  QScrollBar* bar = verticalScrollBar();
  const int shown = RowsShown();
  bar->setRange(0, std::max(0, count() - shown));
  bar->setPageStep(shown);
  bar->setSingleStep(1);
}

void TListBox::UpdateRow(int row) {
  const QRect r = RowRect(row);
  if (!r.isEmpty()) viewport()->update(r);
}

QPixmap TListBox::Label(const QString& text, const QColor& ink, const QColor& ground, QSize row) const {
  const Key key{text.left(kShown), ink.rgba(), ground.rgba(), row};
  if (const auto it = labels_.constFind(key); it != labels_.cend()) return *it;
  // One line, vertically centred; '&' is shown as it is. Drawn on the row's
  // own ground, so that showing it is a plain copy.
  QString line = key.text;
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  const QFontMetrics metrics(labelFont_);
  const int width = std::clamp(metrics.horizontalAdvance(line) + 2, 1, std::max(1, row.width()));
  QPixmap label(QSize(width, row.height()) * labelRatio_);
  label.setDevicePixelRatio(labelRatio_);
  label.fill(ground);
  QPainter painter(&label);
  painter.setFont(labelFont_);
  painter.setPen(ink);
  painter.drawText(QRect(0, 0, width, row.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   line);
  painter.end();
  labels_.insert(key, label);
  return label;
}

void TListBox::paintEvent(QPaintEvent* e) {
  const qreal ratio = viewport()->devicePixelRatioF();
  if (font() != labelFont_ || ratio != labelRatio_ || labels_.size() > kKept) {
    labels_.clear();
    labelFont_ = font();
    labelRatio_ = ratio;
  }
  QPainter p(viewport());
  const QPalette& pal = palette();
  const int first = std::max(FirstShown(), FirstShown() + e->rect().top() / itemHeight_);
  const int last = std::min(count() - 1, FirstShown() + e->rect().bottom() / itemHeight_);
  for (int row = first; row <= last; ++row) {
    const QRect r = RowRect(row);
    const bool selected = row == selected_;
    const QColor ground = pal.color(selected ? QPalette::Highlight : QPalette::Base);
    if (selected) p.fillRect(r, ground);
    const QRect text = r.adjusted(2, 0, 0, 0);
    p.drawPixmap(text.topLeft(),
                 Label(rows_[row], pal.color(selected ? QPalette::HighlightedText : QPalette::Text), ground,
                       text.size()));
    if (row == current_ && hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.rect = r;
      focus.state |= QStyle::State_KeyboardFocusChange;
      focus.backgroundColor = ground;
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
  }
}

void TListBox::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  UpdateScrollBar();
}

void TListBox::scrollContentsBy(int, int) { viewport()->update(); }

void TListBox::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(e);
  const int row = RowAt(e->position().toPoint().y());
  if (row < 0) {
    setItemIndex(-1);  // beside the rows: nothing selected
  } else if (row == selected_ && (e->modifiers() & Qt::ControlModifier)) {
    setItemIndex(-1);
  } else {
    Select(row);
  }
  e->accept();
}

void TListBox::mouseMoveEvent(QMouseEvent* e) {
  // Dragging with the button held moves the selection along.
  const int row = RowAt(e->position().toPoint().y());
  if ((e->buttons() & Qt::LeftButton) && row >= 0 && row != selected_) Select(row);
  e->accept();
}

void TListBox::keyPressEvent(QKeyEvent* e) {
  if (count() == 0) return QAbstractScrollArea::keyPressEvent(e);
  const int at = current_;
  int to = -1;
  switch (e->key()) {
    case Qt::Key_Up: to = at < 0 ? 0 : std::max(0, at - 1); break;
    case Qt::Key_Down: to = at < 0 ? 0 : std::min(count() - 1, at + 1); break;
    case Qt::Key_PageUp: to = std::max(0, at - RowsShown()); break;
    case Qt::Key_PageDown: to = std::min(count() - 1, std::max(at, 0) + RowsShown()); break;
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = count() - 1; break;
    default: {
      const QString typed = e->text();
      if (typed.isEmpty() || !typed.front().isPrint() || (e->modifiers() & ~Qt::ShiftModifier)) {
        return QAbstractScrollArea::keyPressEvent(e);
      }
      // Letters typed in a row find the next row that starts with them.
      if (!searchAge_.isValid() || searchAge_.elapsed() > kSearchPauseMs) search_.clear();
      searchAge_.start();
      search_ += typed;
      const bool oneLetter = search_.size() == 1 || search_.count(search_.front()) == search_.size();
      const QString wanted = oneLetter ? search_.left(1) : search_;
      const int start = oneLetter ? at + 1 : std::max(at, 0);
      for (int i = 0; i < count(); ++i) {
        const int row = (start + i) % count();
        if (rows_[row].startsWith(wanted, Qt::CaseInsensitive)) {
          to = row;
          break;
        }
      }
      if (to < 0) {
        e->accept();
        return;
      }
    }
  }
  Select(to);
  e->accept();
}

void TListBox::focusInEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusInEvent(e);
  if (current_ < 0 && count() > 0) current_ = 0;
  UpdateRow(current_);
}

void TListBox::focusOutEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusOutEvent(e);
  UpdateRow(current_);
}

}  // namespace lanye::platform
