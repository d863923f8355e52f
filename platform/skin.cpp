#include "platform/skin.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QStyle>
#include <QWidget>

#include "platform/platform_errors.h"
#include "platform/property_names.h"
#include "platform/resources.h"

namespace lanye::platform {
namespace {

// Qt classes standing for the platform's control kinds, most specific first.
struct QtKind {
  const char* qtClass;
  TSkinControl control;
  const char* kind;
};
// KindFor takes the first row the widget inherits from, so a subclass must stand above its base.
// Names are compared with the meta-object's class names, which is why the panel's row carries its
// namespace.
constexpr QtKind kQtKinds[] = {
    {"QRadioButton", TSkinControl::xcRadioButton, "radiobutton"},
    {"QCheckBox", TSkinControl::xcCheckBox, "checkbox"},
    {"QPushButton", TSkinControl::xcButton, "button"},
    {"QToolButton", TSkinControl::xcSpeedButton, "speedbutton"},
    {"QComboBox", TSkinControl::xcCombo, "combo"},
    {"QAbstractSpinBox", TSkinControl::xcSpin, "spin"},
    {"QLineEdit", TSkinControl::xcEdit, "edit"},
    {"QPlainTextEdit", TSkinControl::xcEdit, "edit"},
    {"QTextEdit", TSkinControl::xcEdit, "edit"},
    {"QScrollBar", TSkinControl::xcScrollbar, "scrollbar"},
    {"QProgressBar", TSkinControl::xcProgress, "progress"},
    {"QSlider", TSkinControl::xcTrackBar, "trackbar"},
    {"QGroupBox", TSkinControl::xcGroupBox, "groupbox"},
    {"QTabWidget", TSkinControl::xcTab, "tab"},
    {"QTabBar", TSkinControl::xcTab, "tab"},
    {"QMenuBar", TSkinControl::xcMainMenu, "mainmenu"},
    {"QMenu", TSkinControl::xcPopupMenu, "popupmenu"},
    {"QToolBar", TSkinControl::xcToolbar, "toolbar"},
    {"QStatusBar", TSkinControl::xcStatusBar, "statusbar"},
    {"lanye::platform::TRzPanel", TSkinControl::xcPanel, "panel"},
};

QString ShortClassName(const QWidget* w) {
  QString name = QString::fromLatin1(w->metaObject()->className());
  const auto colons = name.lastIndexOf(QLatin1String("::"));
  return colons >= 0 ? name.mid(colons + 2) : name;
}

// The skin's system colours; the style sheet styles only the controls the
// component has given a kind.
struct PaletteColour {
  QPalette::ColorGroup group;  // QPalette::All for every group
  QPalette::ColorRole role;
  QRgb rgb;
};
constexpr PaletteColour kSkinPalette[] = {
    {QPalette::All, QPalette::Window, 0xEEF2ED},
    {QPalette::All, QPalette::WindowText, 0x1F2B23},
    {QPalette::All, QPalette::Base, 0xFFFFFF},
    {QPalette::All, QPalette::AlternateBase, 0xF5F8F4},
    {QPalette::All, QPalette::Text, 0x1F2B23},
    {QPalette::All, QPalette::Button, 0xF2F5F1},
    {QPalette::All, QPalette::ButtonText, 0x1F2B23},
    {QPalette::All, QPalette::BrightText, 0xFFFFFF},
    {QPalette::All, QPalette::Light, 0xFFFFFF},
    {QPalette::All, QPalette::Midlight, 0xE2E9E1},
    {QPalette::All, QPalette::Mid, 0xC8D3C9},
    {QPalette::All, QPalette::Dark, 0xAFBEB2},
    {QPalette::All, QPalette::Shadow, 0x6B7C70},
    {QPalette::All, QPalette::Highlight, 0x3C8556},
    {QPalette::All, QPalette::HighlightedText, 0xFFFFFF},
    {QPalette::All, QPalette::ToolTipBase, 0xFFFDE8},
    {QPalette::All, QPalette::ToolTipText, 0x1F2B23},
    {QPalette::All, QPalette::PlaceholderText, 0x8C998F},
    {QPalette::Disabled, QPalette::WindowText, 0x97A39A},
    {QPalette::Disabled, QPalette::Text, 0x97A39A},
    {QPalette::Disabled, QPalette::ButtonText, 0x97A39A},
};

QPalette SkinPalette(QPalette pal) {
  for (const PaletteColour& c : kSkinPalette) pal.setColor(c.group, c.role, QColor(c.rgb));
  return pal;
}

}  // namespace

TSkinData::TSkinData(QObject* owner)
    : QObject(owner),
      SkinControls(DefaultSkinControls()),
      Options(DefaultOptions()),
      Skin3rd(DefaultSkin3rd()) {}

// The sheet and palette belong to the application and would outlive this object, so they are taken
// back here.
TSkinData::~TSkinData() {
  if (applied_) Remove();
}

QStringList TSkinData::DefaultSkin3rd() {
  return {
      QStringLiteral("TRzButton=button"),           QStringLiteral("TRzBitBtn=button"),
      QStringLiteral("TRzToolButton=speedbutton"),  QStringLiteral("TRzCheckBox=checkbox"),
      QStringLiteral("TRzRadioButton=radiobutton"), QStringLiteral("TRzRadioGroup=Radiogroup"),
      QStringLiteral("TRzCheckGroup=Radiogroup"),   QStringLiteral("TRzComboBox=combo"),
      QStringLiteral("TRzSpinEdit=spin"),           QStringLiteral("TRzProgressBar=progress"),
      QStringLiteral("TRzTrackBar=trackbar"),       QStringLiteral("TRzStatusBar=statusbar"),
      QStringLiteral("TRzToolbar=toolbar"),
  };
}

QSet<TSkinControl> TSkinData::DefaultSkinControls() {
  using C = TSkinControl;
  return {C::xcMainMenu, C::xcPopupMenu,   C::xcToolbar,     C::xcControlbar, C::xcCombo,
          C::xcCheckBox, C::xcRadioButton, C::xcProgress,    C::xcScrollbar,  C::xcEdit,
          C::xcButton,   C::xcBitBtn,      C::xcSpeedButton, C::xcSpin,       C::xcPanel,
          C::xcGroupBox, C::xcStatusBar,   C::xcTab,         C::xcTrackBar,   C::xcSystemMenu};
}

QSet<TSkinOption> TSkinData::DefaultOptions() {
  return {TSkinOption::xoPreview, TSkinOption::xoToolbarBK, TSkinOption::xoCaptionButtonHint};
}

QString TSkinData::Skin3rdKind(const QString& className) const {
  for (const QString& row : Skin3rd) {
    const auto eq = row.indexOf(QLatin1Char('='));
    // Skips rows with no "=" and rows with nothing before it.
    if (eq <= 0) continue;
    if (row.left(eq).trimmed().compare(className, Qt::CaseInsensitive) == 0) {
      // Lower case, as in the Qt table: "TRzRadioGroup=Radiogroup" yields "radiogroup".
      return row.mid(eq + 1).trimmed().toLower();
    }
  }
  return {};
}

QString TSkinData::KindFor(const QWidget* w) const {
  const QVariant tag = w->property(prop::kTag);
  // The isValid test matters if DisableTag is ever 0: a missing property also converts to 0 and
  // would exempt every untagged widget.
  if (tag.isValid() && tag.toInt() == DisableTag) return {};
  // Class rows come before the Qt table and are not subject to SkinControls.
  // lanye::platform::TRzRadioGroup is looked up as TRzRadioGroup and becomes "radiogroup"; the
  // table would have made it "groupbox".
  const QString third = Skin3rdKind(ShortClassName(w));
  if (!third.isEmpty()) return third;
  for (const QtKind& k : kQtKinds) {
    if (w->inherits(k.qtClass)) {
      // The first matching row is final: when its control is not in SkinControls the widget gets
      // no kind, and no later row is tried.
      return SkinControls.contains(k.control) ? QString::fromLatin1(k.kind) : QString();
    }
  }
  // sfMainform: every window of the application, dialogs and boxes included.
  if (w->isWindow() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog)) {
    return QStringLiteral("form");
  }
  return {};
}

void TSkinData::Mark(QWidget* w) const {
  const QString kind = KindFor(w);
  if (kind.isEmpty()) {
    // An invalid QVariant removes the dynamic property, so a kind from an earlier marking does not
    // linger.
    w->setProperty(prop::kSkinKind, QVariant());
    const QVariant tag = w->property(prop::kTag);
    // An exempt control keeps the platform's own colours too.
    if (tag.isValid() && tag.toInt() == DisableTag) {
      w->setProperty(prop::kSkinExempt, true);
      w->setPalette(plainPalette_);
    }
    return;
  }
  w->setProperty(prop::kSkinKind, kind);
  if (kind == QLatin1String("toolbar")) {
    w->setProperty(prop::kSkinToolbarBK, Options.contains(TSkinOption::xoToolbarBK));
  }
}

void TSkinData::LoadFromData(const QByteArray& data) {
  data_ = data;
  if (applied_) Apply();
}

void TSkinData::LoadFromResource(const QString& path) { LoadFromData(ReadResource(path)); }

// A named SkinFile replaces any data loaded before, and is read again at each activation. It is
// read before active_ changes, so a failed open throws with the previous state intact.
void TSkinData::SetActive(bool on) {
  if (on && !SkinFile.isEmpty()) {
    QFile f(SkinFile);
    if (!f.open(QIODevice::ReadOnly)) {
      throw EResNotFound("Skin file " + SkinFile.toStdString() + " not found");
    }
    data_ = f.readAll();
  }
  active_ = on;
  if (on) {
    Apply();
  } else if (applied_) {
    Remove();
  }
}

void TSkinData::Apply() {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app) return;
  const QString sheet = QString::fromUtf8(data_);
  plainPalette_ = QApplication::style()->standardPalette();
  palette_ = SkinPalette(plainPalette_);
  if (!applied_) app->installEventFilter(this);
  applied_ = true;
  QApplication::setPalette(palette_);
  for (QWidget* w : QApplication::allWidgets()) Mark(w);
  app->setStyleSheet(sheet);
}

void TSkinData::Remove() {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  applied_ = false;
  if (!app) return;
  // The filter goes first, so that no widget polished during the removal is marked again.
  app->removeEventFilter(this);
  for (QWidget* w : QApplication::allWidgets()) {
    w->setProperty(prop::kSkinKind, QVariant());
    w->setProperty(prop::kSkinExempt, QVariant());
  }
  app->setStyleSheet(QString());
  QApplication::setPalette(QApplication::style()->standardPalette());
}

bool TSkinData::eventFilter(QObject* watched, QEvent* event) {
  // Polish comes before the style polishes the widget: the kind is in place
  // when the style sheet is matched.
  if (event->type() == QEvent::Polish && watched->isWidgetType()) {
    Mark(static_cast<QWidget*>(watched));
  }
  // Returning false lets the event go on to the widget, which still needs its own polishing.
  return false;
}

}  // namespace lanye::platform
