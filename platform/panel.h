#pragma once
// The Raize panel.

#include <QColor>
#include <QString>
#include <QWidget>

namespace lanye::platform {

// A panel: background colour, an optional frame and a centred caption.
// Reports clicks and the pointer entering and leaving it.
class TRzPanel : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ caption WRITE setCaption)
  Q_PROPERTY(QString Color READ colorName WRITE setColor)
  Q_PROPERTY(TFrameStyle BorderOuter READ borderOuter WRITE setBorderOuter)
  Q_PROPERTY(int BorderWidth READ borderWidth)
  // Frame colour of the flat styles; the skin may set it.
  Q_PROPERTY(QColor FlatColor READ flatColor WRITE setFlatColor)

 public:
  enum TFrameStyle { fsNone, fsFlatRounded, fsGroove };
  Q_ENUM(TFrameStyle)

  explicit TRzPanel(QWidget* parent = nullptr);

  QString caption() const { return caption_; }
  void setCaption(const QString& c);
  // The colour as the form description names it, or "#rrggbb" once set as a colour.
  QString colorName() const { return colorName_; }
  void setColor(const QString& name);
  void setColor(const QColor& c);
  // The colour painted now.
  QColor ShownColor() const;
  TFrameStyle borderOuter() const { return borderOuter_; }
  void setBorderOuter(TFrameStyle s);
  int borderWidth() const;
  QColor flatColor() const { return flatColor_; }
  void setFlatColor(const QColor& c);

 signals:
  void clicked();
  void mouseEntered();
  void mouseLeft();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  QString caption_;
  QString colorName_ = QStringLiteral("clBtnFace");
  TFrameStyle borderOuter_ = fsNone;
  QColor flatColor_{160, 160, 160};
  bool pressed_ = false;
};

}  // namespace lanye::platform
