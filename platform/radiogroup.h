#pragma once
// The Raize radio group: a column layout of radio items, with or without a
// caption, that may show no item chosen.

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>
#include <vector>

namespace lanye::platform {

class TRzRadioGroup : public QGroupBox {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ caption WRITE setCaption)
  Q_PROPERTY(QStringList Items READ items WRITE setItems)
  Q_PROPERTY(int Columns READ columns WRITE setColumns)
  Q_PROPERTY(int ItemIndex READ itemIndex WRITE setItemIndex)
  // The first item's offset from the left edge and from the top of the item
  // area (below the caption, when there is one), and the row pitch.
  Q_PROPERTY(int ItemLeft READ itemLeft WRITE setItemLeft)
  Q_PROPERTY(int ItemTop READ itemTop WRITE setItemTop)
  Q_PROPERTY(int ItemHeight READ itemHeight WRITE setItemHeight)

 public:
  explicit TRzRadioGroup(QWidget* parent = nullptr);

  QString caption() const { return title(); }
  void setCaption(const QString& c);
  QStringList items() const { return items_; }
  void setItems(const QStringList& items);
  int columns() const { return columns_; }
  void setColumns(int n);
  int itemLeft() const { return itemLeft_; }
  void setItemLeft(int x);
  int itemTop() const { return itemTop_; }
  void setItemTop(int y);
  int itemHeight() const { return itemHeight_; }
  void setItemHeight(int h);

  // -1 when no item is chosen.
  int itemIndex() const { return group_.checkedId(); }
  // Shows the choice; reports nothing.
  void setItemIndex(int index);

  int Count() const { return static_cast<int>(buttons_.size()); }

 signals:
  // The user chose item `index` (mouse or keyboard); never for the item
  // that was already chosen, never for setItemIndex.
  void itemClicked(int index);
  // The user clicked the group's own surface, beside its items.
  void surfaceClicked();

 protected:
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void Rebuild();
  void Arrange();

  QStringList items_;
  int columns_ = 1;
  int itemLeft_ = 20;
  int itemTop_ = 15;
  int itemHeight_ = 25;
  QButtonGroup group_;
  std::vector<QRadioButton*> buttons_;
  bool silent_ = false;
  bool pressed_ = false;
};

}  // namespace lanye::platform
