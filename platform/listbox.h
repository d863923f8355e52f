#pragma once
// The list box.

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace lanye::platform {

// A list box of one-line rows of a fixed height, drawn by itself: text 2
// pixels from the left edge, vertically centred, one row selected at most,
// selection and focus drawn as the style draws them. It scrolls by rows and
// never sideways, as the form library's list box does. Adding, changing or
// removing a row costs that row only, however long the list.
class TListBox : public QAbstractScrollArea {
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
  QStringList items() const { return rows_; }
  int itemIndex() const { return selected_; }
  void setItemIndex(int index);
  int count() const { return static_cast<int>(rows_.size()); }
  void AddRow(const QString& text);
  void SetRow(int row, const QString& text);
  void DeleteRow(int row);
  void Clear();
  // Where row `row` stands in the viewport (empty when it is out of sight).
  QRect RowRect(int row) const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  int FirstShown() const;
  int RowsShown() const;   // rows that fit whole in the viewport, at least 1
  int RowAt(int y) const;  // -1 below the last row
  void Select(int row);    // current and selected; scrolled into sight
  void UpdateScrollBar();
  void UpdateRow(int row);
  // A row's text drawn once and kept: a change of the project panel's size
  // repaints every visible row, and drawing Chinese text with fallback
  // fonts costs far more than copying a picture of it.
  QPixmap Label(const QString& text, const QColor& ink, const QColor& ground, QSize row) const;

  QStringList rows_;
  int itemHeight_ = 13;
  int selected_ = -1;
  int current_ = -1;
  QString search_;  // typed to find a row by its start
  QElapsedTimer searchAge_;

  struct Key {
    QString text;
    QRgb ink;
    QRgb ground;
    QSize row;
    bool operator==(const Key& o) const {
      return ink == o.ink && ground == o.ground && row == o.row && text == o.text;
    }
    friend size_t qHash(const Key& k, size_t seed = 0) {
      return qHashMulti(seed, k.text, k.ink, k.row.width());
    }
  };
  mutable QHash<Key, QPixmap> labels_;
  mutable QFont labelFont_;
  mutable qreal labelRatio_ = 0;
};

}  // namespace lanye::platform
