#pragma once
// The list box: Qt's list view over a list of strings.

#include <QListView>
#include <QStringList>

class QStringListModel;

namespace lanye::platform {

// A list box of one-line rows: a QListView over the rows as strings, rows of
// one fixed height (uniform, so that laying out after an add measures no
// row), text 2 pixels from the left edge and vertically centred, line
// breaks shown as blanks. One row is selected at most; it scrolls by rows
// and never sideways. Mouse, keys, type-to-find, the wheel and what
// assistive technology reads are the view's own; the row with the focus
// gets the Windows style's dotted focus frame, since Fusion's light fill
// passes for a selection.
//
// Drawn by hand: only a row's picture, kept in Qt's pixmap cache. Every add
// repaints all rows in sight; the window benchmark's add with 1,000 items
// against one with 10 (limit 1.5x) came to 1.9x with each row's text drawn
// by the delegate every time (1.6x as prepared QStaticText), 1.5x with the
// pictures kept, and 1.3x once the scroll bar also spares the list under it
// a repaint.
class TListBox : public QListView {
  Q_OBJECT
  Q_PROPERTY(int ItemHeight READ itemHeight WRITE setItemHeight)
  Q_PROPERTY(QStringList Items READ items)
  Q_PROPERTY(int ItemIndex READ itemIndex WRITE setItemIndex)

 public:
  explicit TListBox(QWidget* parent = nullptr);
  int itemHeight() const { return itemHeight_; }
  void setItemHeight(int h);
  // The rows as texts, and the selected row (-1 for none). Setting a row
  // selects it and scrolls it into sight; -1 clears the selection and keeps
  // the current row (where the focus frame stands).
  QStringList items() const;
  int itemIndex() const;
  void setItemIndex(int index);
  int count() const;
  void AddRow(const QString& text);
  void SetRow(int row, const QString& text);
  void DeleteRow(int row);
  void Clear();
  // Where row `row` stands in the viewport (empty when it is out of sight).
  QRect RowRect(int row) const;

 protected:
  void mousePressEvent(QMouseEvent* e) override;

 private:
  QStringListModel* rows_;
  int itemHeight_ = 13;
};

}  // namespace lanye::platform
