/*
 * Keeps the text twice: exact_ as the program set it, and the Qt document the user edits.
 * setText() stores exact_ and marks the document stale; FillDocument() copies it over, at once
 * when the memo can be seen, otherwise from the show, paint or focus handler. A user edit clears
 * exactValid_, and text() then rebuilds from the document.
 */
#include "platform/memo.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

namespace lanye::platform {

namespace {
QString ForDisplay(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}
// The document's own characters, line breaks as CR LF. (toPlainText() would
// also turn every no-break space into a plain one.)
QString WithCrLf(QString text) {
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return text;
}
}  // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  connect(document(), &QTextDocument::contentsChanged, this, [this] {
    if (!settingText_) exactValid_ = false;
    emit changed();
  });
}

QString TMemo::text() const {
  if (exactValid_) return exact_;
  return WithCrLf(document()->toRawText());
}

void TMemo::setText(const QString& text) {
  exact_ = text;
  exactValid_ = true;
  documentStale_ = true;
  if (isVisible() && !viewport()->visibleRegion().isEmpty()) {
    FillDocument();
  } else {
    // The document is untouched here and sends no signal, so the change is reported by hand.
    emit changed();
  }
}

void TMemo::FillDocument() {
  if (!documentStale_) return;
  documentStale_ = false;
  settingText_ = true;
  setPlainText(ForDisplay(exact_));
  settingText_ = false;
}

void TMemo::showEvent(QShowEvent* e) {
  FillDocument();
  QPlainTextEdit::showEvent(e);
}

void TMemo::paintEvent(QPaintEvent* e) {
  FillDocument();
  QPlainTextEdit::paintEvent(e);
}

void TMemo::focusInEvent(QFocusEvent* e) {
  FillDocument();  // about to be edited
  QPlainTextEdit::focusInEvent(e);
}

QStringList TMemo::lines() const {
  QString t = text();
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  // Lines "a" and "b" are stored as "a\r\nb\r\n"; without this chop a third, empty line would come
  // back.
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
  // characterCount() includes the final paragraph mark: "abc" counts 4, and selecting it all ends
  // at 3.
  const bool whole = c.selectionStart() == 0 && c.selectionEnd() == document()->characterCount() - 1;
  auto* data = new QMimeData;
  data->setText(whole && exactValid_ ? exact_ : WithCrLf(c.selectedText()));
  return data;
}

}  // namespace lanye::platform
