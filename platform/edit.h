#pragma once
// The single-line edits.

#include <QColor>
#include <QLineEdit>
#include <QString>

namespace lanye::platform {

// A single-line edit whose background and text colours can be set. Its
// FontColor in the form description sets the text colour.
class TEdit : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(QString Color READ colorName WRITE setColor)
  Q_PROPERTY(QString FontColor READ fontColorName WRITE setFontColor)

 public:
  explicit TEdit(QWidget* parent = nullptr);
  QString colorName() const { return colorName_; }
  void setColor(const QString& name);
  void setColor(const QColor& c);
  void setFontColor(const QColor& c);
  void setFontColor(const QString& name);
  QString fontColorName() const { return fontColor_.isValid() ? fontColor_.name() : QString(); }

 private:
  QString colorName_ = QStringLiteral("clWindow");
  QColor fontColor_;  // invalid: the system's text colour
};

// The Raize edit.
class TRzEdit : public TEdit {
  Q_OBJECT
 public:
  explicit TRzEdit(QWidget* parent = nullptr) : TEdit(parent) {}
};

}  // namespace lanye::platform
