// The skin component: its settings, how it picks a control's kind (Skin3rd
// rows, then the control kinds it covers), the controls it leaves alone
// (Tag 99), and that every window, message boxes and the colour dialog
// included, is drawn from the skin from its first showing.

#include <QColorDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QtTest>
#include <memory>

#include "app/startup.h"
#include "composer/unitkerd.h"
#include "platform/button.h"
#include "platform/panel.h"
#include "platform/property_names.h"
#include "platform/radiogroup.h"
#include "platform/skin.h"
#include "tests/window/window_test.h"

using namespace lanye::platform;
using lanye::test::Find;

namespace {

// A widget with no such property yields an invalid QVariant, which reads as an empty string, so a
// control without a kind compares equal to QString() in the tests below.
QString KindOf(const QWidget* w) { return w->property(prop::kSkinKind).toString(); }

// Colours as the two buttons draw them differ somewhere.
bool LookDifferent(QWidget* a, QWidget* b) {
  // Both pictures go into the same format, so the comparison is of colours and not of how each
  // grab happens to be stored. Images of unequal size also count as different, so callers must
  // give both controls the same size.
  const QImage ia = a->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage ib = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
  return ia != ib;
}

}  // namespace

class SkinTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TFrmkerd> form_;

 private slots:
  // Qt Test runs this once, before the first test. If the window is not exposed in time the check
  // fails here and the tests are skipped, so they never meet a window that did not come up.
  void initTestCase() {
    form_ = std::make_unique<TFrmkerd>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }

  void cleanupTestCase() { form_.reset(); }

  void settings() {
    TSkinData* skin = lanye::skndt1;
    QVERIFY(skin);
    QCOMPARE(skin->objectName(), QStringLiteral("skndt1"));
    QVERIFY(skin->Active());
    QVERIFY(skin->SkinFormtype == TSkinFormType::sfMainform);
    QCOMPARE(skin->DisableTag, 99);
    using C = TSkinControl;
    const QSet<C> twenty{C::xcMainMenu, C::xcPopupMenu,   C::xcToolbar,     C::xcControlbar, C::xcCombo,
                         C::xcCheckBox, C::xcRadioButton, C::xcProgress,    C::xcScrollbar,  C::xcEdit,
                         C::xcButton,   C::xcBitBtn,      C::xcSpeedButton, C::xcSpin,       C::xcPanel,
                         C::xcGroupBox, C::xcStatusBar,   C::xcTab,         C::xcTrackBar,   C::xcSystemMenu};
    // The comparison is exact in both directions: a kind missing from the component fails, and so
    // does one added to it. The order of the set plays no part.
    QCOMPARE(skin->SkinControls, twenty);
    QVERIFY(!skin->SkinControls.contains(C::xcMenuItem));
    QVERIFY(!skin->SkinControls.contains(C::xcFastReport));
    using O = TSkinOption;
    QCOMPARE(skin->Options, (QSet<O>{O::xoPreview, O::xoToolbarBK, O::xoCaptionButtonHint}));
    QVERIFY(skin->SkinFile.isEmpty());
    QVERIFY(skin->Skin3rd.contains(QStringLiteral("TRzButton=button")));
    QVERIFY(skin->Skin3rd.contains(QStringLiteral("TRzRadioGroup=Radiogroup")));
    QVERIFY(!skin->SkinData().isEmpty());
    // All but Active and the skin data are the component's own defaults.
    TSkinData fresh;
    // A component built on its own starts inactive, while the shared one must be active. Comparing
    // the other settings with it shows that nothing changed them on the way to activation.
    QVERIFY(!fresh.Active());
    QCOMPARE(fresh.DisableTag, skin->DisableTag);
    QCOMPARE(fresh.SkinControls, skin->SkinControls);
    QCOMPARE(fresh.Options, skin->Options);
    QCOMPARE(fresh.Skin3rd, skin->Skin3rd);
  }

  // Rows are searched in order, letter case aside; the first match counts.
  void skin3rdRows() {
    TSkinData skin;
    // The list holds a row without an equals sign and one without a class name, neither of which
    // may disturb the search. The lower-case trzbutton row stands before the TRzButton row, so the
    // lookup gives panel, not button. The last row has blanks around its sign and a capital in its
    // value, yet the result is plain radiogroup.
    skin.Skin3rd = {QStringLiteral("no row"), QStringLiteral("=orphan"), QStringLiteral("trzbutton=panel"),
                    QStringLiteral("TRzButton=button"), QStringLiteral("TRZRADIOGROUP = Radiogroup")};
    QCOMPARE(skin.Skin3rdKind(QStringLiteral("TRzButton")), QStringLiteral("panel"));
    QCOMPARE(skin.Skin3rdKind(QStringLiteral("TRzRadioGroup")), QStringLiteral("radiogroup"));
    QCOMPARE(skin.Skin3rdKind(QStringLiteral("TRzPanel")), QString());
    QCOMPARE(skin.Skin3rdKind(QStringLiteral("")), QString());
    TRzButton button;
    // KindFor goes by the same rows: a real TRzButton becomes a panel here because the first
    // matching row says so.
    QCOMPARE(skin.KindFor(&button), QStringLiteral("panel"));
  }

  // Skin3rd maps the Raize classes; the rest are skinned by their kind as
  // far as SkinControls lists it.
  void kindsFollowSkinControls() {
    TSkinData skin;
    // With button and edit taken out, the plain QPushButton and QLineEdit lose their kinds. The
    // TRzButton keeps its own, because its Skin3rd row counts without regard to SkinControls.
    skin.SkinControls.remove(TSkinControl::xcButton);
    skin.SkinControls.remove(TSkinControl::xcEdit);
    QPushButton plain;
    TRzButton raize;
    QLineEdit edit;
    TRzRadioGroup group;
    QCOMPARE(skin.KindFor(&plain), QString());
    QCOMPARE(skin.KindFor(&raize), QStringLiteral("button"));
    QCOMPARE(skin.KindFor(&edit), QString());
    QCOMPARE(skin.KindFor(&group), QStringLiteral("radiogroup"));
  }

  // Each row pairs an object name with the kind expected of it. An empty kind means the control
  // must stay unskinned.
  void kindsOfTheWindowsControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::newRow("add button") << "btn2"
                                << "button";
    QTest::newRow("cancel button") << "btn3"
                                   << "button";
    QTest::newRow("list button") << "btn5"
                                 << "button";
    QTest::newRow("style group") << "rzrdgrp01"
                                 << "radiogroup";
    QTest::newRow("shop type") << "rzrdgrpleixing"
                               << "radiogroup";
    QTest::newRow("style item") << "rzrdgrp01_item0"
                                << "radiobutton";
    QTest::newRow("edit") << "edt6"
                          << "edit";
    QTest::newRow("raize edit") << "edtname02"
                                << "edit";
    QTest::newRow("memo") << "mmo10"
                          << "edit";
    QTest::newRow("combo box") << "cbb1"
                               << "combo";
    QTest::newRow("tile") << "rzpnllei1"
                          << "panel";
    QTest::newRow("option panel") << "rzpnlcan1"
                                  << "panel";
    QTest::newRow("group box") << "rzgrpbx1"
                               << "groupbox";
    QTest::newRow("page control") << "rzpgcntrladmin"
                                  << "tab";
    QTest::newRow("list box") << "lstlei"
                              << "";
    QTest::newRow("label") << "lbl5"
                           << "";
    QTest::newRow("window") << "Frmkerd"
                            << "form";
  }

  void kindsOfTheWindowsControls() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    TFrmkerd* form = form_.get();
    // findChild looks only at descendants, so the window itself has to be picked out by its name.
    QWidget* w = name == QLatin1String("Frmkerd") ? form : form->findChild<QWidget*>(name);
    QVERIFY(w);
    // A control on a page not yet shown may not have been polished. This makes sure it has been
    // before its kind is read.
    w->ensurePolished();
    QCOMPARE(KindOf(w), kind);
    // The list box has no kind of its own, but its scroll bar is a separate widget and must still
    // get one.
    if (name == QLatin1String("lstlei")) {
      QCOMPARE(KindOf(form->lstlei->verticalScrollBar()), QStringLiteral("scrollbar"));
    }
  }

  // A control whose Tag is 99 is left to the plain style.
  void tag99StaysUnskinned() {
    QWidget top;
    auto* skinned = new TRzButton(&top);
    auto* exempt = new TRzButton(&top);
    // The tag is set before the window is shown, so it is already there when the button is first
    // polished.
    exempt->setProperty(prop::kTag, 99);
    auto* other = new TRzButton(&top);
    other->setProperty(prop::kTag, 98);
    // Text, size and focus are made equal, so only the skin can make the pictures differ; a focus
    // mark on one button would spoil the comparison. At 25 high and 30 apart the buttons do not
    // overlap.
    for (TRzButton* b : {skinned, exempt, other}) {
      b->setFocusPolicy(Qt::NoFocus);
      b->setText(QStringLiteral("添加"));
      b->resize(50, 25);
    }
    exempt->move(0, 30);
    other->move(0, 60);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    QCOMPARE(KindOf(skinned), QStringLiteral("button"));
    QCOMPARE(KindOf(other), QStringLiteral("button"));
    QCOMPARE(KindOf(exempt), QString());
    QCOMPARE(exempt->palette().color(QPalette::Button),
             QApplication::style()->standardPalette().color(QPalette::Button));
    QVERIFY(LookDifferent(skinned, exempt));
    // Tag 98 looks just like no tag, so it is the value 99 that exempts a control, not the
    // presence of a tag.
    QVERIFY(!LookDifferent(skinned, other));
  }

  // Message boxes and the colour dialog are windows of the application too.
  void dialogsAreSkinned() {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("提示信息"), QStringLiteral("代码已经提取"),
                    QMessageBox::Ok);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(KindOf(&box), QStringLiteral("form"));
    QCOMPARE(KindOf(box.button(QMessageBox::Ok)), QStringLiteral("button"));
    box.close();

    QColorDialog colours;
    // A native dialog would have no Qt buttons or spin boxes to find.
    colours.setOption(QColorDialog::DontUseNativeDialog);
    colours.show();
    QVERIFY(QTest::qWaitForWindowExposed(&colours));
    QCOMPARE(KindOf(&colours), QStringLiteral("form"));
    const auto buttons = colours.findChildren<QPushButton*>();
    // Without this check an empty list would let the loop pass with nothing tested.
    QVERIFY(!buttons.isEmpty());
    for (QPushButton* b : buttons) QCOMPARE(KindOf(b), QStringLiteral("button"));
    const auto spins = colours.findChildren<QSpinBox*>();
    QVERIFY(!spins.isEmpty());
    for (QSpinBox* s : spins) QCOMPARE(KindOf(s), QStringLiteral("spin"));
    colours.close();
  }

  // A styled spin box draws no arrows of its own: the skin gives them, dark
  // where a step is possible and pale at either end of the range.
  void spinBoxesShowTheirArrows() {
    QSpinBox spin;
    spin.setRange(0, 255);
    spin.resize(60, 21);
    spin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spin));
    // Dark pixels in the buttons' column, above and below the middle.
    const auto arrows = [&spin] {
      const QImage image = spin.grab().toImage();
      int up = 0, down = 0;
      for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = image.width() - 13; x < image.width() - 2; ++x) {
          if (QColor(image.pixel(x, y)).lightness() < 110) ++(y < image.height() / 2 ? up : down);
        }
      }
      return std::pair(up, down);
    };
    spin.setValue(100);
    const auto [up, down] = arrows();
    QVERIFY2(up >= 6 && down >= 6, qPrintable(QStringLiteral("%1 %2").arg(up).arg(down)));
    spin.setValue(0);
    const auto [upAtStart, downAtStart] = arrows();
    QVERIFY(upAtStart >= 6);
    QCOMPARE(downAtStart, 0);
  }

  // From its first showing the window has the skin's look: the kind is in
  // place when a control is first shown, and the system colours are the
  // skin's.
  void windowIsSkinnedFromItsFirstShowing() {
    // The filter sees the Show event before the control does, and keeps the first non-empty kind.
    // It returns false so that the event still reaches the control.
    struct ShowWatch : QObject {
      QString kindAtShow;
      bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && kindAtShow.isEmpty()) kindAtShow = KindOf(static_cast<QWidget*>(o));
        return false;
      }
    } watch;
    TFrmkerd form;
    form.btn2->installEventFilter(&watch);
    form.btnup->installEventFilter(&watch);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(watch.kindAtShow, QStringLiteral("button"));
    const QColor face = QApplication::palette().color(QPalette::Window);
    // If the skin's face colour equalled the standard one, the pixel check below would prove
    // nothing.
    QVERIFY(face != QApplication::style()->standardPalette().color(QPalette::Window));
    const QImage shot = form.grab().toImage();
    QCOMPARE(QColor(shot.pixel(3, 300)), face);  // strip rzpnl7, button face
    // A skinned button differs from the same button left plain.
    TRzButton plain(&form);
    // The tag must precede show(), as above. The button is declared after the window and so is
    // destroyed first, which takes it out of its parent before the parent deletes its children.
    plain.setProperty(prop::kTag, 99);
    plain.setText(form.btnup->text());
    plain.setGeometry(form.btnup->geometry());
    // Changing the parent hides a widget, so show() comes after it. Only the size matters to the
    // comparison, since each button is grabbed by itself.
    plain.setParent(form.rzpnl3);
    plain.show();
    QVERIFY(LookDifferent(form.btnup, &plain));
  }
};

LANYE_TEST_MAIN(SkinTest, true)
#include "skin_test.moc"
