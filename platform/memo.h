#pragma once
// The multi-line edit.

#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

namespace lanye::platform {

// A multi-line edit whose text separates lines with CR LF, as the core's
// multi-line texts do. A text set from the program is kept exactly (lone CR
// or LF included) until the user edits it; copying the whole of it copies
// exactly that text. While it cannot be seen (hidden, or covered by opaque
// controls, as the buffer mmo1 is) a memo only keeps a text set from the
// program and lays it out when it is shown, painted or focused: a page in
// an unseen buffer costs no layout and no document.
class TMemo : public QPlainTextEdit {
  Q_OBJECT
  Q_PROPERTY(QString Text READ text WRITE setText)
  Q_PROPERTY(QStringList Lines READ lines WRITE setLines)

 public:
  explicit TMemo(QWidget* parent = nullptr);

  QString text() const;
  void setText(const QString& text);
  QStringList lines() const;
  void setLines(const QStringList& lines);  // each line followed by CR LF

 signals:
  // Any change of the text, typed or set; text() already gives the new text.
  // (QPlainTextEdit::textChanged comes before the memo notes that its exact
  // copy is stale, so text() would still give the old one there.)
  void changed();

 protected:
  QMimeData* createMimeDataFromSelection() const override;
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

 private:
  void FillDocument();

  QString exact_;
  bool exactValid_ = true;
  bool settingText_ = false;
  bool documentStale_ = false;  // exact_ is not in the document yet
};

}  // namespace lanye::platform
