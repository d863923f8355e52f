#include "platform/tform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QVariant>

#include "platform/property_names.h"
#include "platform/tapplication.h"

namespace lanye::platform {
namespace {

using prop::kAlign;
// Set on a container whose aligned children follow its size.
const char* const kAlignedProperty = "lanyeAligned";
// The declarations of a widget's own style sheet, see SetOwnStyle.
const char* const kOwnStyleProperty = "lanyeOwnStyle";

// Re-aligns a container's children when it is resized or loses a child:
// the aligned children below a removed one close up, as in the form library.
class Aligner : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize || event->type() == QEvent::ChildRemoved) {
      AlignControls(static_cast<QWidget*>(watched));
    }
    return false;
  }
};

QRect ClientRect(const QWidget* w) {
  // A panel's frame is not part of the room its children share.
  const QVariant border = w->property(prop::kBorderWidth);
  const int b = border.isValid() ? border.toInt() : 0;
  return w->rect().adjusted(b, b, -b, -b);
}

void Watch(QWidget* container) {
  if (container->property(kAlignedProperty).toBool()) return;
  container->setProperty(kAlignedProperty, true);
  container->installEventFilter(new Aligner(container));
}

}  // namespace

QColor ResolveColor(const QString& name, const QWidget* w) {
  // System colours are the application's (the skin's); a control that the
  // skin leaves alone keeps the platform's own.
  const QPalette pal = !w                                        ? QApplication::palette()
                       : w->property(prop::kSkinExempt).toBool() ? QApplication::style()->standardPalette()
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

void SetOwnStyle(QWidget* w, const QString& property, const QString& value) {
  QVariantMap own = w->property(kOwnStyleProperty).toMap();
  if (value.isEmpty()) {
    own.remove(property);
  } else {
    own.insert(property, value);
  }
  w->setProperty(kOwnStyleProperty, own);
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
    // Only dynamic colours; classes with their own property paint them (an
    // edit without a font colour keeps the skin's, disabled look included).
    if (w->dynamicPropertyNames().contains(prop::kFontColor)) {
      SetOwnStyle(w, QStringLiteral("color"),
                  ResolveColor(w->property(prop::kFontColor).toString(), w).name());
    }
    if (w->dynamicPropertyNames().contains(prop::kColor)) {
      SetOwnStyle(w, QStringLiteral("background-color"),
                  ResolveColor(w->property(prop::kColor).toString(), w).name());
    }
    // After the style sheet: a widget polished already (the contents of a
    // scroll box are) gets back the font it was polished with when it is
    // given its first style sheet.
    const QVariant height = w->property(prop::kFontHeight);
    if (height.isValid()) {
      QFont f = w->font();
      f.setPixelSize(height.toInt());
      w->setFont(f);
    }
    if (auto* l = qobject_cast<QLabel*>(w); l && l->property(prop::kLineHeight).isValid()) {
      // A fallback font for the Chinese text would space the lines wider.
      const QString plain = l->text();
      l->setTextFormat(Qt::RichText);
      l->setText(QStringLiteral("<p style=\"margin:0; line-height:%1px; -qt-line-height-type:fixed\">%2</p>")
                     .arg(l->property(prop::kLineHeight).toInt())
                     .arg(plain.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"))));
    }
    // A label is as large as its text, as in the form designer's own labels.
    if (auto* l = qobject_cast<QLabel*>(w); l && l->property(prop::kAutoSize).toBool()) {
      l->resize(l->sizeHint());
    }
    if (w->property(kAlign).isValid() && w->parentWidget()) Watch(w->parentWidget());
  }
  for (QWidget* w : all) {
    if (w->property(kAlignedProperty).toBool()) AlignControls(w);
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
  Qt::WindowFlags flags =
      Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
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
