#pragma once
// The skin component: once active, every window of the application and the
// controls in it are drawn from the skin, except controls whose "Tag"
// property equals DisableTag.
//
// How: when a widget is polished, the component decides its skinned kind
// (from Skin3rd by class name, else from its Qt class and SkinControls) and
// puts it in the widget's "skinKind" property; the skin's style sheet styles
// by that property only, so a widget without a kind keeps the plain style.

#include <QByteArray>
#include <QObject>
#include <QPalette>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

namespace lanye::platform {

enum class TSkinFormType {
  sfMainform,  // every window of the application
};

enum class TSkinControl {
  xcMainMenu,
  xcPopupMenu,
  xcToolbar,
  xcControlbar,
  xcCombo,
  xcCheckBox,
  xcRadioButton,
  xcProgress,
  xcScrollbar,
  xcEdit,
  xcButton,
  xcBitBtn,
  xcSpeedButton,
  xcSpin,
  xcPanel,
  xcGroupBox,
  xcStatusBar,
  xcTab,
  xcTrackBar,
  xcSystemMenu,
  xcMenuItem,
  xcFastReport,
};

enum class TSkinOption { xoPreview, xoToolbarBK, xoCaptionButtonHint };

class TSkinData : public QObject {
  Q_OBJECT
 public:
  explicit TSkinData(QObject* owner = nullptr);
  ~TSkinData() override;

  bool Active() const { return active_; }
  void SetActive(bool on);

  TSkinFormType SkinFormtype = TSkinFormType::sfMainform;
  int DisableTag = 99;
  QSet<TSkinControl> SkinControls;
  QSet<TSkinOption> Options;
  // Rows "ClassName=kind", searched in order without regard to letter case.
  QStringList Skin3rd;
  QString SkinFile;  // empty: the skin comes from the skin data

  // The skin's style sheet; takes effect at once when active. The system
  // colours come with the component.
  void LoadFromData(const QByteArray& data);
  void LoadFromResource(const QString& path);  // throws EResNotFound
  const QByteArray& SkinData() const { return data_; }

  // The kind that `w` is skinned as, empty for none (Tag, Skin3rd, SkinControls).
  QString KindFor(const QWidget* w) const;
  // The Skin3rd kind for a class name, empty when no row matches.
  QString Skin3rdKind(const QString& className) const;

  static QStringList DefaultSkin3rd();
  static QSet<TSkinControl> DefaultSkinControls();
  static QSet<TSkinOption> DefaultOptions();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Apply();
  void Remove();
  void Mark(QWidget* w) const;

  bool active_ = false;
  bool applied_ = false;
  QByteArray data_;
  QPalette palette_;
  QPalette plainPalette_;
};

}  // namespace lanye::platform
