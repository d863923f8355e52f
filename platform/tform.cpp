#include "tform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QVariant>

#include "controls.h"
#include "tapplication.h"

namespace lanye::platform {
namespace {

const char* const kAlign = "Align";

// Re-aligns a container's children when it is resized.
class Aligner : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) AlignControls(static_cast<QWidget*>(watched));
    return false;
  }
};

QRect ClientRect(const QWidget* w) {
  // A panel's frame is not part of the room its children share.
  const QVariant border = w->property("BorderWidth");
  const int b = border.isValid() ? border.toInt() : 0;
  return w->rect().adjusted(b, b, -b, -b);
}

void Watch(QWidget* container) {
  if (container->property("lanyeAligned").toBool()) return;
  container->setProperty("lanyeAligned", true);
  container->installEventFilter(new Aligner(container));
}

}  // namespace

QColor ResolveColor(const QString& name, const QWidget* w) {
  // System colours are the application's (the skin's); a control that the
  // skin leaves alone keeps the platform's own.
  const QPalette pal = !w                                  ? QApplication::palette()
                       : w->property("skinExempt").toBool() ? QApplication::style()->standardPalette()
                                                            : QApplication::palette(w);
  if (name == QLatin1String("clBtnFace")) return pal.color(QPalette::Window);
  if (name == QLatin1String("cl3DLight")) return pal.color(QPalette::Midlight);
  if (name == QLatin1String("clBtnShadow")) return pal.color(QPalette::Dark);
  if (name == QLatin1String("clAppWorkSpace")) return pal.color(QPalette::Mid);
  if (name == QLatin1String("clWindowText")) return pal.color(QPalette::WindowText);
  if (name == QLatin1String("clWindow")) return pal.color(QPalette::Base);
  if (name == QLatin1String("clWhite")) return QColor(255, 255, 255);
  if (name == QLatin1String("clBlack")) return QColor(0, 0, 0);
  return QColor::fromString(name);
}

QWidget* ControlParent(const QWidget* w) {
  QWidget* p = w->parentWidget();
  if (!p) return nullptr;
  // scroll box -> viewport -> content
  if (auto* area = p->parentWidget() ? qobject_cast<QScrollArea*>(p->parentWidget()->parentWidget())
                                     : nullptr) {
    if (area->widget() == p) return area;
  }
  // page control -> stacked widget -> page
  if (qobject_cast<QStackedWidget*>(p)) {
    if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget())) return tabs;
  }
  return p;
}

void AlignControls(QWidget* container) {
  QRect r = ClientRect(container);
  const QObjectList& kids = container->children();
  for (const char* pass : {"alTop", "alBottom", "alLeft", "alRight", "alClient"}) {
    const QLatin1String align(pass);
    for (QObject* o : kids) {
      auto* c = qobject_cast<QWidget*>(o);
      if (!c || c->isWindow() || c->isHidden()) continue;
      if (c->property(kAlign).toString() != align) continue;
      if (align == QLatin1String("alTop")) {
        c->setGeometry(r.left(), r.top(), r.width(), c->height());
        r.setTop(r.top() + c->height());
      } else if (align == QLatin1String("alBottom")) {
        c->setGeometry(r.left(), r.bottom() + 1 - c->height(), r.width(), c->height());
        r.setBottom(r.bottom() - c->height());
      } else if (align == QLatin1String("alLeft")) {
        c->setGeometry(r.left(), r.top(), c->width(), r.height());
        r.setLeft(r.left() + c->width());
      } else if (align == QLatin1String("alRight")) {
        c->setGeometry(r.right() + 1 - c->width(), r.top(), c->width(), r.height());
        r.setRight(r.right() - c->width());
      } else {
        c->setGeometry(r);
      }
    }
  }
}

QString Caption(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    const QVariant plain = l->property("lanyeCaption");
    return plain.isValid() ? plain.toString() : l->text();
  }
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* m = qobject_cast<const TMemo*>(w)) return m->text();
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

void SetOwnStyle(QWidget* w, const QString& property, const QString& value) {
  QVariantMap own = w->property("lanyeOwnStyle").toMap();
  if (value.isEmpty()) {
    own.remove(property);
  } else {
    own.insert(property, value);
  }
  w->setProperty("lanyeOwnStyle", own);
  QString sheet;
  for (auto it = own.cbegin(); it != own.cend(); ++it) {
    sheet += it.key() + QStringLiteral(": ") + it.value().toString() + QStringLiteral("; ");
  }
  w->setStyleSheet(sheet);
}

void ApplyFormProperties(QWidget* root) {
  QList<QWidget*> all = root->findChildren<QWidget*>();
  all.prepend(root);
  for (QWidget* w : all) {
    const QVariant height = w->property("FontHeight");
    if (height.isValid()) {
      QFont f = w->font();
      f.setPixelSize(height.toInt());
      w->setFont(f);
    }
    const QVariant fontColor = w->property("FontColor");
    if (fontColor.isValid()) {
      SetOwnStyle(w, QStringLiteral("color"), ResolveColor(fontColor.toString(), w).name());
    }
    // Only a dynamic "Color"; classes with their own property paint it.
    if (w->dynamicPropertyNames().contains("Color")) {
      SetOwnStyle(w, QStringLiteral("background-color"),
                  ResolveColor(w->property("Color").toString(), w).name());
    }
    if (auto* l = qobject_cast<QLabel*>(w); l && l->property("LineHeight").isValid()) {
      // A fallback font for the Chinese text would space the lines wider.
      const QString plain = l->text();
      l->setProperty("lanyeCaption", plain);
      l->setTextFormat(Qt::RichText);
      l->setText(QStringLiteral("<p style=\"margin:0; line-height:%1px; -qt-line-height-type:fixed\">%2</p>")
                     .arg(l->property("LineHeight").toInt())
                     .arg(plain.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"))));
    }
    // A label is as large as its text, as in the form designer's own labels.
    if (auto* l = qobject_cast<QLabel*>(w); l && l->property("AutoSize").toBool()) {
      l->resize(l->sizeHint());
    }
    if (w->property(kAlign).isValid() && w->parentWidget()) Watch(w->parentWidget());
  }
  for (QWidget* w : all) {
    if (w->property("lanyeAligned").toBool()) AlignControls(w);
  }
}

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  ApplyFrame();
  setFont(TApplication::SystemFont());
  setAutoFillBackground(true);
}

void TForm::setBorderStyle(TBorderStyle s) {
  borderStyle_ = s;
  ApplyFrame();
}

void TForm::setBorderIcons(TBorderIcons icons) {
  borderIcons_ = icons;
  ApplyFrame();
}

void TForm::ApplyFrame() {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint;
  if (borderIcons_ & biSystemMenu) flags |= Qt::WindowSystemMenuHint;
  if (borderIcons_ & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
  if ((borderIcons_ & biMaximize) && borderStyle_ == bsSizeable) {
    flags |= Qt::WindowMaximizeButtonHint;
  }
  setWindowFlags(flags);
}

void TForm::Loaded() {
  if (borderStyle_ == bsSingle) setFixedSize(size());
  ApplyFormProperties(this);
}

void TForm::DoCreate() {
  try {
    FormCreate();
  } catch (...) {
    if (Application) {
      Application->HandleException();
    } else {
      throw;
    }
  }
}

void TForm::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TForm::setVisible(bool visible) {
  if (visible && !placed_ && position_ == poScreenCenter) {
    placed_ = true;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      move(area.center() - rect().center());
    }
  }
  QWidget::setVisible(visible);
}

}  // namespace lanye::platform
