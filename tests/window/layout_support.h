#pragma once
// How the layout test reads a control the way the form description gives
// it: the control it stands on and its caption.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QString>
#include <QTabWidget>
#include <QTextDocument>
#include <QVariant>
#include <QWidget>

#include "platform/memo.h"

namespace lanye::test {

// The control that a form description places `w` on: the scroll box for a
// scroll box's content, the page control for a page, otherwise parentWidget().
inline QWidget* ControlParent(const QWidget* w) {
  QWidget* p = w->parentWidget();
  if (!p) return nullptr;
  // scroll box -> viewport -> content
  if (auto* area =
          p->parentWidget() ? qobject_cast<QScrollArea*>(p->parentWidget()->parentWidget()) : nullptr) {
    if (area->widget() == p) return area;
  }
  // page control -> stacked widget -> page
  if (qobject_cast<QStackedWidget*>(p)) {
    if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget())) return tabs;
  }
  return p;
}

// The caption of a control as the form description gives it: a label's
// text (as it shows it, also when it is drawn as rich text), a button's, a
// panel's or radio group's caption, a page's tab text, an edit's text. Empty
// for controls without one.
inline QString Caption(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    if (l->textFormat() != Qt::RichText) return l->text();
    QTextDocument shown;
    shown.setHtml(l->text());
    return shown.toPlainText();
  }
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* m = qobject_cast<const platform::TMemo*>(w)) return m->text();
  if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  const QVariant caption = w->property("Caption");
  if (caption.isValid()) return caption.toString();
  if (QWidget* p = w->parentWidget()) {
    if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget())) {
      const int i = tabs->indexOf(const_cast<QWidget*>(w));
      if (i >= 0) return tabs->tabText(i);
    }
  }
  return {};
}

}  // namespace lanye::test
