#pragma once
// The list box.

#include <QListWidget>
#include <QString>
#include <QStringList>

namespace lanye::platform {

// A list box with rows of a fixed height: one line per row, vertically
// centred, 2 pixels from the left edge; selection and focus drawn as the
// style draws them.
class TListBox : public QListWidget {
  Q_OBJECT
  Q_PROPERTY(int ItemHeight READ itemHeight WRITE setItemHeight)
  Q_PROPERTY(QStringList Items READ items)
  Q_PROPERTY(int ItemIndex READ itemIndex WRITE setItemIndex)

 public:
  explicit TListBox(QWidget* parent = nullptr);
  int itemHeight() const { return itemHeight_; }
  void setItemHeight(int h);
  // The rows as texts, and the selected row (-1 for none).
  QStringList items() const;
  int itemIndex() const;
  void setItemIndex(int index);
  // One row at a time, so that a long list costs only the row that changes.
  void AddRow(const QString& text);
  void SetRow(int row, const QString& text);
  void DeleteRow(int row);
  void Clear() { clear(); }

  // While it cannot be seen (hidden, or covered by opaque controls, as the
  // item code list is) the list lays its rows out only when it is shown,
  // painted or focused: laying out is a pass over every row.
  void doItemsLayout() override;

 protected:
  bool event(QEvent* e) override;
  bool viewportEvent(QEvent* e) override;

 private:
  bool Unseen() const { return !isVisible() || viewport()->visibleRegion().isEmpty(); }
  void LayOutIfPending();

  int itemHeight_ = 13;
  bool layoutPending_ = false;
};

}  // namespace lanye::platform
