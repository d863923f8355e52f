#pragma once
// The composer window driven as a seller drives it: brought up as the
// start-up brings it up, then mouse clicks on its tiles, style items and
// buttons, found by name. The window tests and the window benchmark share
// it; a control that is not there ends the program with its name.

#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTest>
#include <memory>

#include "composer/unitkerd.h"
#include "platform/panel.h"
#include "platform/radiogroup.h"

namespace lanye::test {

// Item `index` of a radio group, by the name the group gives its items;
// nullptr when there is none.
inline QRadioButton* Item(const QWidget* group, int index) {
  return group->findChild<QRadioButton*>(group->objectName() + QStringLiteral("_item%1").arg(index),
                                         Qt::FindDirectChildrenOnly);
}

class WindowDriver {
 public:
  // The window as the start-up makes it, not yet shown (a fresh one each time).
  TFrmkerd& Create() {
    f_ = std::make_unique<TFrmkerd>();
    return *f_;
  }
  // Created unless it is, then shown and active; false when it did not come up.
  [[nodiscard]] bool BringUp() {
    if (!f_) Create();
    f_->DoCreate();
    f_->show();
    if (!QTest::qWaitForWindowExposed(f_.get())) return false;
    f_->activateWindow();
    return QTest::qWaitForWindowActive(f_.get());
  }
  void CloseWindow() { f_.reset(); }

  template <class T = QWidget>
  T* Named(const QString& name) const {
    T* w = f_ ? f_->findChild<T*>(name) : nullptr;
    if (!w) qFatal("no control %s", qPrintable(name));
    return w;
  }
  platform::TRzPanel* Tile(int module) const {
    return Named<platform::TRzPanel>(QStringLiteral("rzpnllei%1").arg(module));
  }
  platform::TRzPanel* Panel(int module) const {
    return Named<platform::TRzPanel>(QStringLiteral("rzpnlcan%1").arg(module));
  }
  QPushButton* Button(const QString& name) const { return Named<QPushButton>(name); }
  platform::TRzRadioGroup* Group(const QString& name) const { return Named<platform::TRzRadioGroup>(name); }
  QRadioButton* GroupItem(const QString& group, int index) const {
    QRadioButton* item = Item(Group(group), index);
    if (!item) qFatal("no item %d in %s", index, qPrintable(group));
    return item;
  }

  static void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  void Click(const QString& name) { Click(Named(name)); }
  void ClickTile(int module) { Click(Tile(module)); }
  void ClickItem(const QString& group, int index) { Click(GroupItem(group, index)); }

 protected:
  std::unique_ptr<TFrmkerd> f_;
};

}  // namespace lanye::test
