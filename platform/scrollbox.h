#pragma once
// The scroll box.

#include <QColor>
#include <QScrollArea>
#include <QString>

namespace lanye::platform {

// A scroll box: its controls live on Contents(), which scrolls. Its colour
// fills the visible room behind them.
class TScrollBox : public QScrollArea {
  Q_OBJECT
  Q_PROPERTY(QString Color READ colorName WRITE setColor)

 public:
  explicit TScrollBox(QWidget* parent = nullptr);
  QWidget* Contents() const { return widget(); }
  QString colorName() const { return colorName_; }
  void setColor(const QString& name);
  void setColor(const QColor& c);

 protected:
  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString colorName_;
  QColor color_;  // invalid: no colour of its own
};

}  // namespace lanye::platform
