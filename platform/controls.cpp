/*
 * Gives Qt widgets the properties and behaviour that the form description expects. Setters store a
 * value and then repaint, restyle or lay out again. Colours are kept by name and turned into real
 * ones by ResolveColor: the panel does so whenever it needs the colour, the edit and the scroll
 * box once, when the colour is set. The memo keeps an exact copy of its text beside the Qt
 * document, and the splitter holds a requested position until it can be applied.
 */
#include "controls.h"

#include <QApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QStyleOptionFocusRect>
#include <QTextBlock>

#include "jpeg.h"
#include "tform.h"

namespace lanye::platform {

// ---- TRzPanel -------------------------------------------------------------

TRzPanel::TRzPanel(QWidget* parent) : QWidget(parent) {
  // With this attribute Qt also repaints the panel when the pointer enters or leaves.
  setAttribute(Qt::WA_Hover);
}

void TRzPanel::setCaption(const QString& c) {
  caption_ = c;
  update();
}

void TRzPanel::setColor(const QString& name) {
  colorName_ = name;
  update();
}

// Goes through the name setter so that colorName_ stays the one source of the colour. The
// "#rrggbb" form drops any alpha.
void TRzPanel::setColor(const QColor& c) { setColor(c.name(QColor::HexRgb)); }

QColor TRzPanel::color() const { return ResolveColor(colorName_, this); }

void TRzPanel::setBorderOuter(TFrameStyle s) {
  borderOuter_ = s;
  update();
}

// Must agree with what paintEvent draws: one line for the rounded frame, two for the groove.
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
  const QColor fill = color();
  // The half-pixel inset puts the centre of the 1-pixel pen on pixel centres, so the frame stays
  // sharp and inside the widget.
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  switch (borderOuter_) {
    case fsNone:
      p.fillRect(rect(), fill);
      break;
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
      // A 1-pixel outline reaches one pixel beyond the rectangle's size. In a 100 by 50 panel the
      // dark frame covers x 0 to 98 and the light one 1 to 99, and this offset makes the groove.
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
    // Accepting the press keeps it from the parent and brings the matching release to this panel.
    e->accept();
    return;
  }
  QWidget::mousePressEvent(e);
}

void TRzPanel::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && pressed_) {
    pressed_ = false;
    e->accept();
    // A release outside the panel ends the press without a click, so the user can back out by
    // dragging away.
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

// ---- TEdit ----------------------------------------------------------------

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

// The colour is resolved here once and kept; color() returns that value.
void TEdit::setColor(const QString& name) {
  colorName_ = name;
  color_ = ResolveColor(name, this);
  SetOwnStyle(this, QStringLiteral("background-color"), color_.name());
}

void TEdit::setColor(const QColor& c) { setColor(c.name(QColor::HexRgb)); }

QColor TEdit::color() const {
  // Asks for the application's palette for this kind of widget, not the widget's own, which a
  // style sheet may have changed.
  return color_.isValid() ? color_ : QApplication::palette(this).color(QPalette::Base);
}

void TEdit::setFontColor(const QColor& c) {
  fontColor_ = c;
  SetOwnStyle(this, QStringLiteral("color"), c.name());
}

void TEdit::setFontColor(const QString& name) { setFontColor(ResolveColor(name, this)); }

QColor TEdit::fontColor() const {
  return fontColor_.isValid() ? fontColor_ : QApplication::palette(this).color(QPalette::Text);
}

// ---- TMemo ----------------------------------------------------------------

namespace {
// The pair must go first; otherwise "\r\n" would turn into two line breaks. "a\r\nb\rc" becomes
// three lines.
QString ForDisplay(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}
// Selected text comes from Qt with Unicode paragraph separators, plain text with LF. All become LF
// first, so that the last step gives one CR LF for each.
QString WithCrLf(QString text) {
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return text;
}
}  // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  connect(document(), &QTextDocument::contentsChanged, this, [this] {
    // A change from outside setText makes the exact copy stale; the flag keeps setText's own
    // change from counting as one.
    if (!settingText_) exactValid_ = false;
  });
}

QString TMemo::text() const {
  if (exactValid_) return exact_;
  return WithCrLf(toPlainText());
}

void TMemo::setText(const QString& text) {
  settingText_ = true;
  setPlainText(ForDisplay(text));
  settingText_ = false;
  exact_ = text;
  exactValid_ = true;
}

// One final line break ends the last line and does not start another: "a\r\nb\r\n" gives two
// lines, and a lone line break gives an empty list.
QStringList TMemo::lines() const {
  QString t = text();
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  if (t.endsWith(QLatin1Char('\n'))) t.chop(1);
  if (t.isEmpty()) return {};
  return t.split(QLatin1Char('\n'));
}

void TMemo::setLines(const QStringList& lines) {
  QString t;
  for (const QString& l : lines) t += l + QLatin1String("\r\n");
  setText(t);
}

QMimeData* TMemo::createMimeDataFromSelection() const {
  const QTextCursor c = textCursor();
  // characterCount includes the document's closing paragraph separator, hence the minus one: "ab"
  // counts 3 and a full selection ends at 2.
  const bool whole = c.selectionStart() == 0 &&
                     c.selectionEnd() == document()->characterCount() - 1;
  auto* data = new QMimeData;
  // A partial selection, or an edited text, is rebuilt with CR LF. The caller takes ownership of
  // the returned object.
  data->setText(whole && exactValid_ ? exact_ : WithCrLf(c.selectedText()));
  return data;
}

// ---- TListBox -------------------------------------------------------------

namespace {
class RowDelegate : public QStyledItemDelegate {
 public:
  RowDelegate(TListBox* list) : QStyledItemDelegate(list), list_(list) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Only the width comes from the style; the height is read from the list each time, so
    // setItemHeight needs no new delegate.
    return {QStyledItemDelegate::sizeHint(option, index).width(), list_->itemHeight()};
  }

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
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
      // Many Qt styles draw the focus frame only when this state is set.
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
  // Fits the delegate, which gives every row the same height, and lets Qt avoid measuring each
  // one.
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void TListBox::setItemHeight(int h) {
  itemHeight_ = h;
  // The view has already placed its rows with the old height, so they must be laid out again.
  doItemsLayout();
}

QStringList TListBox::Items() const {
  QStringList out;
  for (int i = 0; i < count(); ++i) out << item(i)->text();
  return out;
}

void TListBox::SetItems(const QStringList& items) {
  // This also drops the selection, so ItemIndex() is -1 afterwards.
  clear();
  addItems(items);
}

int TListBox::ItemIndex() const {
  // Reads the selection, not Qt's current row, because a row can stay current after
  // clearSelection().
  const QList<QListWidgetItem*> sel = selectedItems();
  return sel.isEmpty() ? -1 : row(sel.front());
}

void TListBox::SetItemIndex(int index) {
  if (index < 0 || index >= count()) {
    clearSelection();
    return;
  }
  setCurrentRow(index);
}

// ---- TImage ---------------------------------------------------------------

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::setPicture(const QString& resourcePath) {
  // The image is replaced before the path: if reading or decoding throws, both keep their old
  // values and still match.
  image_ = resourcePath.isEmpty() ? QImage() : DecodeJpeg(ReadResource(resourcePath));
  picture_ = resourcePath;
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter p(this);
  p.drawImage(QPoint(0, 0), image_);
}

// ---- TScrollBox -----------------------------------------------------------

TScrollBox::TScrollBox(QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TScrollBox::setColor(const QString& name) {
  colorName_ = name;
  // The style sheet below finds this box by object name, so a nameless one gets a name made from
  // its address, unique among living objects. Renaming the box later detaches the rule until the
  // colour is set again.
  if (objectName().isEmpty()) {
    setObjectName(QStringLiteral("TScrollBox%1").arg(reinterpret_cast<quintptr>(this)));
  }
  // The viewport and the contents paint it; nested scroll boxes keep theirs.
  const QString c = ResolveColor(name, this).name();
  setStyleSheet(QStringLiteral("#%1 > #qt_scrollarea_viewport, "
                               "#%1 > #qt_scrollarea_viewport > QWidget "
                               "{ background-color: %2; }")
                    .arg(objectName(), c));
}

void TScrollBox::setColor(const QColor& c) { setColor(c.name(QColor::HexRgb)); }

// ---- TRzGroupBox ----------------------------------------------------------

void TRzGroupBox::setBorderless(bool b) {
  borderless_ = b;
  update();
}

void TRzGroupBox::paintEvent(QPaintEvent* e) {
  // Only the group box's own drawing is skipped; child widgets paint themselves.
  if (borderless_) return;  // transparent: the parent shows through
  QGroupBox::paintEvent(e);
}

// ---- TRzSplitter ----------------------------------------------------------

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
  // Dragging the bar cannot shrink a pane to nothing.
  setChildrenCollapsible(false);
  setOpaqueResize(true);
}

QSplitterHandle* TRzSplitter::createHandle() { return new GradientHandle(orientation(), this); }

int TRzSplitter::position() const {
  const QList<int> s = sizes();
  // Without panes there are no sizes, so the waiting position is returned, or -1 if none waits.
  return s.isEmpty() ? position_ : s.front();
}

// A value of -1 in position_ means that nothing waits. If the splitter is not ready, the value
// stays for resizeEvent to apply.
void TRzSplitter::setPosition(int leftWidth) {
  position_ = leftWidth;
  if (ApplyPosition()) position_ = -1;
}

bool TRzSplitter::ApplyPosition() {
  if (position_ < 0 || count() < 2 || width() <= 0) return false;
  // The right pane gets what is left: a width of 800, a 4-pixel bar and position 200 leave 596. A
  // position beyond the width leaves 0, never a negative size.
  const int rest = width() - handleWidth() - position_;
  setSizes({position_, rest > 0 ? rest : 0});
  return true;
}

void TRzSplitter::resizeEvent(QResizeEvent* e) {
  // The base class must first lay out the panes for the new size. Once the position is applied it
  // is cleared, so later resizes do not undo a bar the user has dragged.
  QSplitter::resizeEvent(e);
  // Until it has a width, the bar waits to stand where it was put.
  if (ApplyPosition()) position_ = -1;
}

}  // namespace lanye::platform
