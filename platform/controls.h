#pragma once
// Thin stand-ins for the controls that the form description uses. Each
// carries only what the composer window needs of it.

#include <QColor>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStringList>
#include <QTabWidget>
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
  QColor color() const;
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

// The Raize push button.
class TRzButton : public QPushButton {
  Q_OBJECT
 public:
  explicit TRzButton(QWidget* parent = nullptr) : QPushButton(parent) {}
};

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
  QColor color() const;
  void setFontColor(const QColor& c);
  void setFontColor(const QString& name);
  QColor fontColor() const;
  QString fontColorName() const { return fontColor_.isValid() ? fontColor_.name() : QString(); }

 private:
  QString colorName_ = QStringLiteral("clWindow");
  QColor color_;      // invalid: the system's window colour
  QColor fontColor_;  // invalid: the system's text colour
};

// The Raize edit.
class TRzEdit : public TEdit {
  Q_OBJECT
 public:
  explicit TRzEdit(QWidget* parent = nullptr) : TEdit(parent) {}
};

// A multi-line edit whose text separates lines with CR LF, as the core's
// multi-line texts do. A text set from the program is kept exactly (lone CR
// or LF included) until the user edits it; copying the whole of it copies
// exactly that text.
class TMemo : public QPlainTextEdit {
  Q_OBJECT
  Q_PROPERTY(QStringList Lines READ lines WRITE setLines)

 public:
  explicit TMemo(QWidget* parent = nullptr);

  QString text() const;
  void setText(const QString& text);
  QStringList lines() const;
  void setLines(const QStringList& lines);  // each line followed by CR LF

  void SelectAll() { selectAll(); }
  // Copies the selection to the clipboard as plain text.
  void CopyToClipboard() { copy(); }

 protected:
  QMimeData* createMimeDataFromSelection() const override;

 private:
  QString exact_;
  bool exactValid_ = true;
  bool settingText_ = false;
};

// A list box with rows of a fixed height: one line per row, vertically
// centred, 2 pixels from the left edge; selection and focus drawn as the
// style draws them.
class TListBox : public QListWidget {
  Q_OBJECT
  Q_PROPERTY(int ItemHeight READ itemHeight WRITE setItemHeight)

 public:
  explicit TListBox(QWidget* parent = nullptr);
  int itemHeight() const { return itemHeight_; }
  void setItemHeight(int h);
  // The rows as texts, and the selected row (-1 for none).
  QStringList Items() const;
  void SetItems(const QStringList& items);
  int ItemIndex() const;
  void SetItemIndex(int index);

 private:
  int itemHeight_ = 13;
};

// A picture drawn at its natural size from its top-left corner, clipped to
// the control. The form description names it by resource path; an empty
// path is an empty picture, which draws nothing.
class TImage : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString Picture READ picture WRITE setPicture)

 public:
  explicit TImage(QWidget* parent = nullptr);
  QString picture() const { return picture_; }
  // Reads and decodes the JPEG at once; throws when it is missing or broken.
  void setPicture(const QString& resourcePath);
  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString picture_;
  QImage image_;
};

// A scroll box: its controls live on Contents(), which scrolls.
class TScrollBox : public QScrollArea {
  Q_OBJECT
  Q_PROPERTY(QString Color READ colorName WRITE setColor)

 public:
  explicit TScrollBox(QWidget* parent = nullptr);
  QWidget* Contents() const { return widget(); }
  QString colorName() const { return colorName_; }
  void setColor(const QString& name);
  void setColor(const QColor& c);

 private:
  QString colorName_;
};

// The Raize group box; a borderless one draws no frame and no caption line.
class TRzGroupBox : public QGroupBox {
  Q_OBJECT
  Q_PROPERTY(bool Borderless READ borderless WRITE setBorderless)

 public:
  explicit TRzGroupBox(QWidget* parent = nullptr) : QGroupBox(parent) {}
  bool borderless() const { return borderless_; }
  void setBorderless(bool b);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  bool borderless_ = false;
};

// Two panes side by side with a draggable bar between them. Position is
// the left pane's width.
class TRzSplitter : public QSplitter {
  Q_OBJECT
  Q_PROPERTY(int Position READ position WRITE setPosition)

 public:
  explicit TRzSplitter(QWidget* parent = nullptr);
  int position() const;
  void setPosition(int leftWidth);

 protected:
  QSplitterHandle* createHandle() override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  bool ApplyPosition();
  int position_ = -1;  // waiting to be applied
};

class TRzPageControl : public QTabWidget {
  Q_OBJECT
 public:
  explicit TRzPageControl(QWidget* parent = nullptr) : QTabWidget(parent) {}
};

class TRzTabSheet : public QWidget {
  Q_OBJECT
 public:
  explicit TRzTabSheet(QWidget* parent = nullptr) : QWidget(parent) {}
};

}  // namespace lanye::platform
