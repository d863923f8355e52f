// The composer window driven as a seller drives it: tiles, styles, inputs,
// add, cancel, the project list's buttons, the colour pickers and the error
// report, with the panel stack of the right column checked in pixels.

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "composer/unitkerd.h"
#include "generator/catalogue.h"
#include "platform/dialogs.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/radiogroup.h"
#include "tests/window/web_util.h"
#include "tests/window/window_test.h"

using namespace lanye::platform;
using lanye::test::Find;
using lanye::test::IconvGbk;
using lanye::test::Item;
using lanye::test::ShownColor;
using lanye::test::ShownFontColor;

// Registers std::vector<int> with Qt's meta-type system, so that the data tables can carry tile
// numbers and steps as a column. The macro specialises a global Qt template and therefore stands
// outside the namespaces.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

const QColor kHover(192, 220, 192);
const QColor kWhite(255, 255, 255);

// Returns the raw bytes, with no text decoding, because the tests compare GBK files byte for byte.
// A file that cannot be opened gives "<missing>" instead of an empty array, so a comparison with
// QByteArray() also proves that the file exists.
QByteArray ReadFile(const QString& name) {
  QFile f(name);
  if (!f.open(QIODevice::ReadOnly)) return "<missing>";
  return f.readAll();
}

// Control names, as a stack lists them.
QStringList L(std::initializer_list<const char*> names) {
  QStringList out;
  for (const char* n : names) out << QString::fromLatin1(n);
  return out;
}

// LANYE_TEMPLATES_DIR must be a string literal macro: it is joined to "/%1.html" at compile time,
// before arg() puts the name in.
QByteArray TemplateFile(const char* name) {
  return ReadFile(QStringLiteral(LANYE_TEMPLATES_DIR "/%1.html").arg(QLatin1String(name)));
}

}  // namespace

class EventsTest : public QObject, public lanye::test::WindowTest {
  Q_OBJECT

  // The group's own surface, beside its items (its bottom-right corner).
  void ClickSurface(const char* group) {
    TRzRadioGroup* g = Group(group);
    QTest::mouseClick(g, Qt::LeftButton, {}, QPoint(g->width() - 3, g->height() - 3));
  }
  void TypeInto(QWidget* w, const QString& text) {
    w->setFocus();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    // Key by key, as typed; keyClicks knows only ASCII keys.
    for (const QChar ch : text) {
      if (ch.unicode() < 0x80) {
        QTest::keyClick(w, ch.toLatin1());
      } else {
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
      }
    }
  }

  // Names of the visible items of the right column, top to bottom, checked
  // to stand one below the other from the top.
  QStringList Column() {
    // Direct children only: the controls inside a panel are not items of the column. The project
    // panel rzpnl5 is left out of the names and checked separately at the end.
    QWidget* content = f_->scrlbx1->Contents();
    std::vector<QWidget*> items;
    for (QWidget* w : content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (w->isVisible() && w != f_->rzpnl5) items.push_back(w);
    }
    // The order of the children says nothing about their position, so they are sorted by their top
    // edge before the walk.
    std::sort(items.begin(), items.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    QStringList names;
    int y = 0;
    for (QWidget* w : items) {
      // A gap, an overlap or a wrong width adds an extra name, which makes the caller's QCOMPARE
      // fail and show the culprit. With panel 1 open, rzpnlcan1 must stand at 0, img7 at 237 and
      // the project panel at 237 + 10 = 247.
      if (w->y() != y || w->width() != 252) names << QStringLiteral("misplaced ") + w->objectName();
      names << w->objectName();
      y += w->height();
    }
    if (f_->rzpnl5->isVisible() && f_->rzpnl5->y() != y) names << QStringLiteral("project misplaced");
    return names;
  }
  // A hidden project panel counts as 0, whatever height the widget still holds; the row "1 2 3 4:
  // no room" relies on this.
  int ProjectHeight() { return f_->rzpnl5->isVisible() ? f_->rzpnl5->height() : 0; }

  // Needs at least one recorded dialog, since back() on an empty list is undefined. If the last
  // click opened nothing, this is still the previous dialog's record, so check the count first
  // where that matters.
  const DialogHook::Shown& LastShown() { return DialogHook::ShownSoFar().back(); }

 private slots:
  void init() { QVERIFY(BringUp()); }
  void cleanup() { CleanUp(); }

  // ---- Opening and stacking ----------------------------------------------

  void stacking_data() {
    // The project panel takes what the view's 694 pixels leave below the 10 pixels of img7 and the
    // open panels. For tiles 2, 4, 6 and 11 that is 694 - 10 - 204 - 144 - 144 - 151 = 41. For
    // tiles 1 to 4 the panels need 762 pixels, more than the 684 available, and the project panel
    // disappears.
    QTest::addColumn<std::vector<int>>("tiles");
    QTest::addColumn<QStringList>("column");
    QTest::addColumn<int>("project");
    QTest::newRow("start") << std::vector<int>{} << L({"img7"}) << 684;
    QTest::newRow("related sales") << std::vector<int>{1} << L({"rzpnlcan1", "img7"}) << 447;
    QTest::newRow("separator bar") << std::vector<int>{2} << L({"img7", "rzpnlcan2"}) << 480;
    QTest::newRow("1 then 2") << std::vector<int>{1, 2} << L({"rzpnlcan1", "rzpnlcan2", "img7"}) << 243;
    QTest::newRow("2 then 1") << std::vector<int>{2, 1} << L({"rzpnlcan1", "img7", "rzpnlcan2"}) << 243;
    QTest::newRow("matching sale") << std::vector<int>{7} << L({"img7", "rzpnlcan7"}) << 541;
    QTest::newRow("1 then custom") << std::vector<int>{1, 10} << L({"rzpnlcan10", "rzpnlcan1", "img7"})
                                   << 198;
    // The order comes from positions, not from the order of clicks. Panel 2 stands at 10 and panel
    // 4 at 214 when panel 6 arrives with its stored top of 177, so it lands between them; panel
    // 11, also at 177, then lands between panels 2 and 6.
    QTest::newRow("2 4 6 11") << std::vector<int>{2, 4, 6, 11}
                              << L({"img7", "rzpnlcan2", "rzpnlcan11", "rzpnlcan6", "rzpnlcan4"}) << 41;
    QTest::newRow("1 2 3") << std::vector<int>{1, 2, 3} << L({"rzpnlcan3", "rzpnlcan1", "rzpnlcan2", "img7"})
                           << 66;
    // Clicking the tile of a panel that is already open neither moves nor closes it, so the result
    // equals the row above.
    QTest::newRow("1 2 3 2 again") << std::vector<int>{1, 2, 3, 2}
                                   << L({"rzpnlcan3", "rzpnlcan1", "rzpnlcan2", "img7"}) << 66;
    QTest::newRow("1 2 3 4: no room") << std::vector<int>{1, 2, 3, 4}
                                      << L({"rzpnlcan3", "rzpnlcan4", "rzpnlcan1", "rzpnlcan2", "img7"}) << 0;
  }

  void stacking() {
    QFETCH(std::vector<int>, tiles);
    QFETCH(QStringList, column);
    QFETCH(int, project);
    for (int t : tiles) ClickTile(t);
    QCOMPARE(Column(), column);
    // The code buffer still holds its start text and no preview file was written.
    QCOMPARE(ProjectHeight(), project);
    // Opening runs no operation of the core.
    QCOMPARE(f_->State().mmo1, std::string("mmo1\r\n"));
    QVERIFY(folder_->Entries().isEmpty());
  }

  // The smallest project panel in these tests: 694 - 10 - 237 - 204 - 177 = 66. The list starts at
  // 60, below the panel's buttons, and keeps the remaining 6 pixels.
  void projectPanelOfSixtySixPixels() {
    for (int t : {1, 2, 3}) ClickTile(t);
    QCOMPARE(f_->rzpnl5->height(), 66);
    QCOMPARE(f_->lstlei->height(), 6);
    QCOMPARE(f_->lstlei->y(), 60);
  }

  void cancelClosesUpAndReopenPutsBack() {
    ClickTile(1);
    ClickTile(2);
    Click(Button("btn3"));
    QCOMPARE(Column(), QStringList({"rzpnlcan2", "img7"}));
    QCOMPARE(ProjectHeight(), 480);
    QVERIFY(!Panel(1)->isVisible());
    // A cancelled panel is hidden but remains a child of the column; it does not go back to the
    // store it came from. Reopening therefore starts from the column.
    QCOMPARE(Panel(1)->parentWidget(), f_->scrlbx1->Contents());
    ClickTile(1);
    QCOMPARE(Column(), QStringList({"rzpnlcan1", "rzpnlcan2", "img7"}));
    QCOMPARE(ProjectHeight(), 243);
  }

  void scrollingFollowsTheStack() {
    for (int t : {1, 2, 3, 4, 5}) ClickTile(t);
    QScrollBar* bar = f_->scrlbx1->verticalScrollBar();
    // The open panels 1 to 5 and img7 add up to 949 pixels. The view shows 694 of them, so the
    // scroll bar ends at 255.
    const int stack = 237 + 204 + 177 + 144 + 177 + 10;
    QCOMPARE(f_->scrlbx1->Contents()->height(), stack);
    QCOMPARE(bar->maximum(), stack - 694);
    bar->setValue(bar->maximum());
    QCOMPARE(f_->Stack().ScrollOffset(), stack - 694);
    // The tile of an open panel scrolled out of sight changes nothing.
    const QRect before = Panel(3)->geometry();
    ClickTile(3);
    QCOMPARE(Panel(3)->geometry(), before);
    QCOMPARE(bar->value(), stack - 694);
    // Hiding panels shrinks the content; the scroll bar and the stack agree.
    Click(Button("btn14"));
    Click(Button("btn12"));
    QCOMPARE(bar->value(), f_->Stack().ScrollOffset());
    QCOMPARE(bar->maximum(), f_->Stack().MaxScrollOffset());
    QCOMPARE(ProjectHeight(), 694 - (237 + 204 + 177 + 10));
  }

  // ---- Cancel ------------------------------------------------------------

  void cancelClearsTheChoice_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("add");
    // Both arrays are indexed by module number minus one. The button numbers follow no single
    // rule: modules 1 and 2 have btn3/btn2 and btn4/btn1, so a computed name would hit the wrong
    // button.
    const char* cancels[] = {"btn3", "btn4", "btn10", "btn12", "btn14", "btn16", "btn18", "btn20", "btn22"};
    const char* adds[] = {"btn2", "btn1", "btn9", "btn11", "btn13", "btn15", "btn17", "btn19", "btn21"};
    for (int m = 1; m <= 9; ++m) {
      QTest::addRow("module %d", m) << m << QString::fromLatin1(cancels[m - 1])
                                    << QString::fromLatin1(adds[m - 1]);
    }
  }

  void cancelClearsTheChoice() {
    QFETCH(int, module);
    QFETCH(QString, cancel);
    QFETCH(QString, add);
    // The fixed zero suits the modules 1 to 9 of this table; the divider's group is rzrdgrp11 and
    // is tested by itself.
    const QByteArray group = QByteArray("rzrdgrp0") + QByteArray::number(module);
    ClickTile(module);
    ClickItem(group.constData(), 0);
    QCOMPARE(Group(group.constData())->itemIndex(), 0);
    // Taken after the style was chosen, so the later comparison shows that neither the cancel nor
    // the reopening touched the generated code.
    const std::string code = f_->State().mmo1;
    Click(Button(cancel.toLatin1().constData()));
    QVERIFY(!Panel(module)->isVisible());
    ClickTile(module);
    QCOMPARE(Group(group.constData())->itemIndex(), -1);
    QCOMPARE(lanye::StyleChoice(f_->State(), module), -1);
    QCOMPARE(f_->State().mmo1, code);  // no generator, no preview
    DialogHook::AnswerMessageBox();
    // With no style chosen, the add must refuse: it shows the message box, leaves the panel open
    // and puts nothing in the project list. The box belongs to the window and is not application
    // modal, unlike the error report.
    Click(Button(add.toLatin1().constData()));
    QCOMPARE(DialogHook::ShownSoFar().size(), std::size_t{1});
    QCOMPARE(LastShown().text, QStringLiteral("请至少选择一项！"));
    QCOMPARE(LastShown().caption, QStringLiteral("提示信息"));
    QCOMPARE(LastShown().icon, MsgIcon::None);
    QCOMPARE(LastShown().owner.data(), static_cast<QWidget*>(f_.get()));
    QVERIFY(!LastShown().applicationModal);
    QVERIFY(Panel(module)->isVisible());
    QVERIFY(f_->State().lstlei.empty());
  }

  // Unlike modules 1 to 9, the divider keeps its choice on cancel, so an add right after reopening
  // succeeds without a message. It is the add that resets the choice to -1.
  void dividerCancelKeepsItsChoice() {
    ClickTile(11);
    ClickItem("rzrdgrp11", 1);
    Click(Button("btn26"));
    ClickTile(11);
    QCOMPARE(Group("rzrdgrp11")->itemIndex(), 1);
    Click(Button("btn25"));
    QVERIFY(DialogHook::ShownSoFar().empty());
    QCOMPARE(f_->lstlei->items(), QStringList({"  20px-分割线"}));
    QCOMPARE(f_->State().lstdaima,
             std::vector<std::string>({"<table width=\"100%\" height=\"20\" border=\"0\" cellpadding=\"0\" "
                                       "cellspacing=\"0\"><tr><td></td></tr></table>"}));
    QVERIFY(!Panel(11)->isVisible());
    QCOMPARE(Group("rzrdgrp11")->itemIndex(), -1);
    // The divider line previews nothing.
    QVERIFY(!QFile::exists(QStringLiteral("内容.html")));
  }

  // Cancelling the custom module keeps both the name and the code. The add then takes them as they
  // are: the label becomes "  自定义-" plus the name, and the code entry is the memo's text
  // unchanged.
  void customCancelKeepsItsTexts() {
    ClickTile(10);
    TypeInto(f_->edt10, QStringLiteral("页脚"));
    TypeInto(f_->mmo10, QStringLiteral("<p>x</p>"));
    QTest::keyClick(f_->mmo10, Qt::Key_Return);
    // Typed with keyClicks and not TypeInto, whose Ctrl+A would select the first line and
    // overwrite it. Return becomes "\r\n" in the core's text.
    QTest::keyClicks(f_->mmo10, QStringLiteral("<p>y</p>"));
    QCOMPARE(f_->State().edt10, std::string("页脚"));
    QCOMPARE(f_->State().mmo10, std::string("<p>x</p>\r\n<p>y</p>"));
    Click(Button("btn24"));
    QVERIFY(!Panel(10)->isVisible());
    ClickTile(10);
    QCOMPARE(f_->edt10->text(), QStringLiteral("页脚"));
    QCOMPARE(f_->mmo10->text(), QStringLiteral("<p>x</p>\r\n<p>y</p>"));
    Click(Button("btn23"));
    QCOMPARE(f_->lstlei->items(), QStringList({"  自定义-页脚"}));
    QCOMPARE(f_->State().lstdaima, std::vector<std::string>({"<p>x</p>\r\n<p>y</p>"}));
    QVERIFY(!Panel(10)->isVisible());
  }

  // ---- Hover ---------------------------------------------------------------

  void hoverColours() {
    ClickTile(4);  // an open module's tile behaves the same
    for (int n : {1, 4, 11}) {
      TRzPanel* tile = Tile(n);
      // The events are sent straight to the tile, so the result does not depend on where the real
      // pointer is.
      QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), tile->mapToGlobal(QPointF(5, 5)));
      QApplication::sendEvent(tile, &enter);
      QCOMPARE(tile->ShownColor(), kHover);
      // Looks at a second tile, which must stay white: tile 4 while tile 1 is hovered, otherwise
      // tile 1.
      QCOMPARE(Tile(n == 1 ? 4 : 1)->ShownColor(), kWhite);
      QEvent leave(QEvent::Leave);
      QApplication::sendEvent(tile, &leave);
      QCOMPARE(tile->ShownColor(), kWhite);
    }
    // A click does not change a tile's colour.
    ClickTile(2);
    QCOMPARE(Tile(2)->ShownColor(), kWhite);
  }

  // ---- Inputs and choices ---------------------------------------------------

  void shopTypeSetsThePageWidth() {
    QCOMPARE(f_->lblleixing->text(), QStringLiteral("750"));
    ClickItem("rzrdgrpleixing", 1);
    QCOMPARE(f_->State().lblleixing, std::string("790"));
    QCOMPARE(f_->lblleixing->text(), QStringLiteral("790"));
    // The label is never seen; it holds the page width as text, next to the copy in the core's
    // state.
    QVERIFY(!f_->lblleixing->isVisible());
    // A click on the surface keeps the chosen item, so the shop type stays at 1.
    ClickSurface("rzrdgrpleixing");
    QCOMPARE(f_->State().rzrdgrpleixing, 1);
    ClickItem("rzrdgrpleixing", 0);
    QCOMPARE(f_->lblleixing->text(), QStringLiteral("750"));
  }

  void sizeInputsClearTheChoiceAndFollowTheEnableRule() {
    ClickTile(1);
    ClickItem("rzrdgrp01", 1);
    QCOMPARE(f_->State().rzrdgrp01, 1);
    // Kept to show that editing a size clears the choice but leaves the code already generated for
    // the module.
    const std::string code = f_->State().edt01;
    f_->edt6->setFocus();
    QTest::keyClick(f_->edt6, Qt::Key_End);
    QTest::keyClick(f_->edt6, Qt::Key_Backspace);
    QCOMPARE(f_->State().edt6, std::string("30"));
    QCOMPARE(Group("rzrdgrp01")->itemIndex(), -1);
    QCOMPARE(f_->State().edt01, code);
    // A pick from the width's list clears the choice as typing does.
    ClickItem("rzrdgrp01", 0);
    QCOMPARE(f_->State().rzrdgrp01, 0);
    // The key goes to the closed combo box: Down moves from 180 to the next entry, 190, and counts
    // as a pick.
    f_->cbb1->setFocus();
    QTest::keyClick(f_->cbb1, Qt::Key_Down);
    QCOMPARE(f_->State().cbb1, std::string("190"));
    QCOMPARE(Group("rzrdgrp01")->itemIndex(), -1);
    // "图文混排" disables both inputs; they then take no typing.
    ClickItem("rzrdgrp01", 2);
    QVERIFY(!f_->cbb1->isEnabled());
    QVERIFY(!f_->edt6->isEnabled());
    QTest::keyClicks(f_->edt6, QStringLiteral("9"));
    QCOMPARE(f_->State().edt6, std::string("30"));
    QCOMPARE(f_->State().rzrdgrp01, 2);
    ClickItem("rzrdgrp01", 3);
    QVERIFY(f_->cbb1->isEnabled());
    QVERIFY(!f_->edt6->isEnabled());
  }

  void widthStoresWhatIsTypedAndEveryPickClearsTheChoice() {
    ClickTile(1);
    // Typed text is stored as typed, never completed from the list.
    f_->cbb1->setFocus();
    f_->cbb1->lineEdit()->selectAll();
    QTest::keyClicks(f_->cbb1, QStringLiteral("1"));
    QCOMPARE(f_->State().cbb1, std::string("1"));
    QCOMPARE(f_->cbb1->currentText(), QStringLiteral("1"));
    // Picking the item already shown is a pick too.
    f_->cbb1->setCurrentIndex(0);
    ClickItem("rzrdgrp01", 0);
    QCOMPARE(f_->State().rzrdgrp01, 0);
    QCOMPARE(f_->State().cbb1, std::string("180"));
    // Emitted by hand, as if the user had picked the item already shown. The index does not
    // change, so a handler tied to index or text changes would miss this pick.
    emit f_->cbb1->activated(0);
    QCOMPARE(f_->State().rzrdgrp01, -1);
    QCOMPARE(Group("rzrdgrp01")->itemIndex(), -1);
  }

  void chosenItemAgainReportsNothingAndTheSurfaceReruns() {
    ClickTile(2);
    ClickItem("rzrdgrp02", 0);
    const std::string first = f_->State().edt02;
    // The name is stored at once but the bar's code stays as it was until the style runs again.
    TypeInto(f_->edtname02, QStringLiteral("新品"));
    QCOMPARE(f_->State().edtname02, std::string("新品"));
    QCOMPARE(f_->State().edt02, first);  // typing regenerates nothing
    ClickItem("rzrdgrp02", 0);
    QCOMPARE(f_->State().edt02, first);
    // The surface click runs the chosen style again without changing the index. The new code
    // contains the typed label, appears in the field edt02 and is written to the preview file in
    // GBK.
    ClickSurface("rzrdgrp02");
    QCOMPARE(Group("rzrdgrp02")->itemIndex(), 0);
    QVERIFY(f_->State().edt02 != first);
    QVERIFY(f_->State().edt02.find("新品") != std::string::npos);
    QCOMPARE(f_->edt02->text(), QString::fromStdString(f_->State().edt02));
    QCOMPARE(ReadFile(QStringLiteral("内容.html")), IconvGbk(QByteArray::fromStdString(f_->State().edt02)));
  }

  void keyboardChoosesAStyle() {
    ClickTile(5);
    ClickItem("rzrdgrp05", 0);
    Item(Group("rzrdgrp05"), 0)->setFocus();
    QTest::keyClick(Item(Group("rzrdgrp05"), 0), Qt::Key_Down);
    QCOMPARE(f_->State().rzrdgrp05, 1);
    QCOMPARE(f_->State().mmo1, f_->State().edt05);
  }

  // ---- Colour pickers -------------------------------------------------------

  void colourPickers() {
    ClickTile(2);
    ClickItem("rzrdgrp02", 0);
    const std::string bar = f_->State().edt02;
    const QColor font = ShownFontColor(f_->edt2);
    DialogHook::AnswerColorDialog(true, 0x0000FF);  // red in the low byte
    QTest::mouseDClick(f_->edt2, Qt::LeftButton);
    QCOMPARE(DialogHook::ShownSoFar().size(), std::size_t{1});
    QCOMPARE(LastShown().kind, DialogHook::Shown::kColorDialog);
    QCOMPARE(LastShown().openedWith, TColor{0});
    QCOMPARE(f_->edt2->text(), QStringLiteral("#FF0000"));
    QCOMPARE(ShownColor(f_->edt2), QColor(255, 0, 0));
    QCOMPARE(ShownFontColor(f_->edt2), font);
    QCOMPARE(Group("rzrdgrp02")->itemIndex(), -1);
    QCOMPARE(f_->State().edt02, bar);

    // The coupon picker opens at the colour confirmed in the bar picker.
    ClickTile(9);
    ClickItem("rzrdgrp09", 1);
    const QColor before = ShownColor(f_->edtyouhuiquancolor);
    DialogHook::AnswerColorDialog(false);
    QTest::mouseDClick(f_->edtyouhuiquancolor, Qt::LeftButton);
    QCOMPARE(LastShown().openedWith, TColor{0x0000FF});
    // Cancel changes nothing.
    QCOMPARE(f_->edtyouhuiquancolor->text(), QStringLiteral("#F30"));
    QCOMPARE(ShownColor(f_->edtyouhuiquancolor), before);
    QCOMPARE(Group("rzrdgrp09")->itemIndex(), 1);
    DialogHook::AnswerColorDialog(true, 0x10FF00);
    QTest::mouseDClick(f_->edtyouhuiquancolor, Qt::LeftButton);
    QCOMPARE(f_->edtyouhuiquancolor->text(), QStringLiteral("#00FF10"));
    QCOMPARE(ShownColor(f_->edtyouhuiquancolor), QColor(0, 0xFF, 0x10));
    QCOMPARE(Group("rzrdgrp09")->itemIndex(), -1);
  }

  // The colour drawn most in a control: its background.
  static QColor MostDrawn(QWidget* w) {
    const QImage image = w->grab().toImage();
    QHash<QRgb, int> count;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) ++count[image.pixel(x, y)];
    }
    QRgb most = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it) {
      if (it.value() > count.value(most)) most = it.key();
    }
    return QColor(most);
  }

  // The picked colour fills the field, its text from the start and nothing
  // selected, whichever field and however long the text.
  void pickedColourShowsInTheField_data() {
    QTest::addColumn<int>("tile");
    QTest::addColumn<QString>("field");
    QTest::newRow("bar") << 2 << "edt2";
    QTest::newRow("coupons") << 9 << "edtyouhuiquancolor";
  }

  void pickedColourShowsInTheField() {
    QFETCH(int, tile);
    QFETCH(QString, field);
    ClickTile(tile);
    auto* edit = Find<QLineEdit>(f_.get(), field.toLatin1().constData());
    DialogHook::AnswerColorDialog(true, 0x0000FF);
    QTest::mouseDClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
    QCOMPARE(edit->text(), QStringLiteral("#FF0000"));
    QVERIFY(!edit->hasSelectedText());
    QCOMPARE(edit->cursorPosition(), 0);
    QCOMPARE(MostDrawn(edit), QColor(255, 0, 0));
    // Cancel leaves the field as it stands.
    edit->setCursorPosition(3);
    DialogHook::AnswerColorDialog(false);
    QTest::mouseDClick(edit, Qt::LeftButton);
    QCOMPARE(edit->text(), QStringLiteral("#FF0000"));
    QVERIFY(!edit->hasSelectedText());
    QCOMPARE(MostDrawn(edit), QColor(255, 0, 0));
  }

  // The darkest colour a control draws: its text's.
  static int DarkestLightness(QWidget* w) {
    const QImage image = w->grab().toImage();
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x)
        darkest = std::min(darkest, QColor(image.pixel(x, y)).lightness());
    }
    return darkest;
  }

  // A size input that takes no typing looks so, the height as the width.
  void disabledSizeInputsLookDisabled() {
    ClickTile(1);
    const int enabledWidth = DarkestLightness(f_->cbb1);
    const int enabledHeight = DarkestLightness(f_->edt6);
    ClickItem("rzrdgrp01", 2);  // 图文混排: neither size applies
    QVERIFY(!f_->cbb1->isEnabled());
    QVERIFY(!f_->edt6->isEnabled());
    const int width = DarkestLightness(f_->cbb1);
    const int height = DarkestLightness(f_->edt6);
    QVERIFY2(width > enabledWidth + 60, qPrintable(QStringLiteral("%1 %2").arg(width).arg(enabledWidth)));
    QVERIFY2(height > enabledHeight + 60, qPrintable(QStringLiteral("%1 %2").arg(height).arg(enabledHeight)));
    QVERIFY2(std::abs(width - height) < 8, qPrintable(QStringLiteral("%1 %2").arg(width).arg(height)));
    ClickItem("rzrdgrp01", 0);
    QCOMPARE(DarkestLightness(f_->edt6), enabledHeight);
  }

  // ---- Errors ----------------------------------------------------------------

  void conversionErrorIsReported_data() {
    QTest::addColumn<int>("style");
    QTest::newRow("默认样式") << 0;
    QTest::newRow("图文混排") << 2;
    QTest::newRow("不规则图") << 3;
  }

  // The failed style is not left chosen, so both sizes are open: the bad one
  // can be corrected at once and the next style uses it.
  void conversionErrorIsReported() {
    QFETCH(int, style);
    ClickTile(1);
    TypeInto(f_->edt6, QStringLiteral("abc"));
    QCOMPARE(f_->State().edt6, std::string("abc"));
    DialogHook::AnswerMessageBox();
    ClickItem("rzrdgrp01", style);
    QCOMPARE(DialogHook::ShownSoFar().size(), std::size_t{1});
    QCOMPARE(LastShown().text, QStringLiteral("'abc' is not a valid integer value."));
    QCOMPARE(LastShown().icon, MsgIcon::Stop);
    QVERIFY(LastShown().applicationModal);
    QCOMPARE(LastShown().caption, Application->Title());
    // The window goes on with the state the generator left.
    QVERIFY(Panel(1)->isVisible());
    QCOMPARE(Group("rzrdgrp01")->itemIndex(), -1);
    QCOMPARE(f_->State().rzrdgrp01, -1);
    QVERIFY(f_->cbb1->isEnabled());
    QVERIFY(f_->edt6->isEnabled());
    QCOMPARE(f_->State().edt01, std::string("edt01"));
    QVERIFY(!QFile::exists(QStringLiteral("内容.html")));

    TypeInto(f_->edt6, QStringLiteral("250"));
    ClickItem("rzrdgrp01", 0);
    QCOMPARE(DialogHook::ShownSoFar().size(), std::size_t{1});
    const std::string code = f_->State().edt01;
    QVERIFY(code.starts_with("<div style=\"width:180px;height:305px; float:left;"));
    QVERIFY(code.find("\" width = \"180\" height = \"250\" style=") != std::string::npos);
    QVERIFY(code.find("\"  width = \"180\" height = \"250\"  style=") != std::string::npos);
    QVERIFY(QFile::exists(QStringLiteral("内容.html")));
    // And takes the next event.
    ClickTile(3);
    QVERIFY(Panel(3)->isVisible());
  }

  // The working folder removed while the program runs: the box names the
  // file under the folder that was the working folder, and nothing is lost.
  void deletedWorkingFolderIsNamed() {
    const QString old = QDir::currentPath();
    QString gone;
    {
      QTemporaryDir dir;
      gone = dir.path();
      QVERIFY(QDir::setCurrent(gone));
    }
    QVERIFY(!QDir(gone).exists());
    ClickTile(4);
    // More than the one expected box must not block the run.
    DialogHook::AnswerMessageBox(5);
    ClickItem("rzrdgrp04", 0);
    QDir::setCurrent(old);
    QCOMPARE(DialogHook::ShownSoFar().size(), std::size_t{1});
    const QString text = LastShown().text;
    QVERIFY2(
        text.startsWith(QStringLiteral("Cannot create file \"") + gone + QStringLiteral("/内容.html\".")),
        qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("working folder no longer exists")), qPrintable(text));
    QCOMPARE(LastShown().icon, MsgIcon::Stop);
    // The code was made and stays; the window goes on.
    QCOMPARE(f_->State().rzrdgrp04, 0);
    QCOMPARE(f_->State().mmo1, f_->State().edt04);
    Click(Button("btn11"));
    QCOMPARE(f_->lstlei->items(), QStringList({QStringLiteral("  默认样式-尺码表")}));
  }

  // Removed and made again under the same path while the program runs: the
  // next preview writes there and shows, with nothing lost.
  void workingFolderMadeAgainWorksAgain() {
    const QString old = QDir::currentPath();
    QTemporaryDir parent;
    const QString path = parent.filePath(QStringLiteral("店铺"));
    QVERIFY(QDir().mkdir(path));
    QVERIFY(QDir::setCurrent(path));
    QVERIFY(QDir(path).removeRecursively());
    ClickTile(4);
    // More than the one expected box must not block the run.
    DialogHook::AnswerMessageBox(5);
    ClickItem("rzrdgrp04", 0);
    QCOMPARE(DialogHook::ShownSoFar().size(), std::size_t{1});
    Click(Button("btn11"));

    QVERIFY(QDir().mkdir(path));
    ClickTile(6);
    ClickItem("rzrdgrp06", 0);
    const QByteArray details = ReadFile(path + QStringLiteral("/内容.html"));
    Click(Button("btn5"));
    const QByteArray page = ReadFile(path + QStringLiteral("/内容.html"));
    const QByteArray txt = ReadFile(path + QStringLiteral("/内容.txt"));
    QDir::setCurrent(old);
    QCOMPARE(DialogHook::ShownSoFar().size(), std::size_t{1});
    QCOMPARE(details, IconvGbk(TemplateFile("lblxijie01")));
    QCOMPARE(page, IconvGbk(TemplateFile("lblmorenchima") + "\r\n"));
    QCOMPARE(txt, page);
    QTRY_VERIFY_WITH_TIMEOUT(lanye::test::PageText(f_->wb1).contains(QStringLiteral("尺码")), 10000);
  }

  // ---- Project list ----------------------------------------------------------

  void moveAndDelete() {
    // The three arrays run in parallel: tile, add button and style group of the modules 4, 6 and
    // 7. After the loop, row i holds labels[i].
    const int tiles[] = {4, 6, 7};
    const char* adds[] = {"btn11", "btn15", "btn17"};
    const char* groups[] = {"rzrdgrp04", "rzrdgrp06", "rzrdgrp07"};
    for (int i = 0; i < 3; ++i) {
      ClickTile(tiles[i]);
      ClickItem(groups[i], 0);
      Click(Button(adds[i]));
      QVERIFY(!Panel(tiles[i])->isVisible());
    }
    const QStringList labels = {"  默认样式-尺码表", "  默认样式-产品细节", "  搭配销售  -搭配销售"};
    QCOMPARE(f_->lstlei->items(), labels);
    // Nothing selected: moving does nothing and leaves the focus.
    f_->btn5->setFocus();
    Click(Button("btnup"));
    QCOMPARE(f_->lstlei->items(), labels);
    QVERIFY(!f_->lstlei->hasFocus());

    // Select the last row with the mouse, then "上移".
    const QRect row = f_->lstlei->RowRect(2);
    // Clicks go to the viewport because RowRect is in its coordinates.
    QTest::mouseClick(f_->lstlei->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(f_->lstlei->itemIndex(), 2);
    Click(Button("btnup"));
    QCOMPARE(f_->lstlei->items(), QStringList({labels[0], labels[2], labels[1]}));
    // The code entry must move together with its label: module 7's code is now second, like its
    // label. Were only the labels moved, the page would be built in another order than the list
    // shows.
    QCOMPARE(f_->State().lstdaima[1], f_->State().edt07);
    QVERIFY(f_->lstlei->hasFocus());
    // Each move ends with nothing selected, so a second step needs the row to be selected again.
    QCOMPARE(f_->lstlei->itemIndex(), -1);

    // "下移" from the first row.
    QTest::mouseClick(f_->lstlei->viewport(), Qt::LeftButton, {}, f_->lstlei->RowRect(0).center());
    // Moving row 0 down turns the order 0, 2, 1 into 2, 0, 1.
    Click(Button("btndown"));
    QCOMPARE(f_->lstlei->items(), QStringList({labels[2], labels[0], labels[1]}));
    QCOMPARE(f_->lstlei->itemIndex(), -1);

    // An add keeps the selection.
    QTest::mouseClick(f_->lstlei->viewport(), Qt::LeftButton, {}, f_->lstlei->RowRect(1).center());
    ClickTile(10);
    Click(Button("btn23"));
    QCOMPARE(f_->lstlei->count(), 4);
    QCOMPARE(f_->lstlei->itemIndex(), 1);

    // Row 1 is labels[0], still selected after the add, so this is the row that goes. Labels and
    // code entries both shrink from 4 to 3.
    Click(Button("btndel"));
    QCOMPARE(f_->lstlei->items(), QStringList({labels[2], labels[1], "  自定义-自定义名"}));
    QCOMPARE(f_->State().lstdaima.size(), std::size_t{3});
    QCOMPARE(f_->lstlei->itemIndex(), -1);
    Click(Button("btndel"));  // no row: nothing
    QCOMPARE(f_->lstlei->count(), 3);
    Click(Button("btnclear"));
    QCOMPARE(f_->lstlei->count(), 0);
    QVERIFY(f_->State().lstdaima.empty());
  }

  // After 上移 or 下移 no row is selected and none may look it: the row with
  // the focus shows a frame, its inside stays in the list's ground, so the
  // seller sees that 删除 needs a row to be clicked first.
  void focusFrameIsNoSelection() {
    for (int i = 0; i < 3; ++i) {
      ClickTile(10);
      Click(Button("btn23"));
    }
    TListBox* l = f_->lstlei;
    QCOMPARE(l->RowRect(1), QRect(0, 25, l->viewport()->width(), 25));  // rows of 25, across the list
    const QColor ground = l->palette().color(QPalette::Base);
    const QColor highlight = l->palette().color(QPalette::Highlight);
    // Inside a row, right of its text and clear of a frame on its edges.
    const auto inside = [l](int row) {
      const QImage shot = l->viewport()->grab().toImage();
      const QRect r = l->RowRect(row);
      return QColor(shot.pixel(r.right() - 8, r.center().y()));
    };
    const auto edges = [l, ground](int row) {
      const QImage shot = l->viewport()->grab().toImage();
      const QRect r = l->RowRect(row);
      int marked = 0;
      for (int x = r.left(); x <= r.right(); ++x)
        marked += (QColor(shot.pixel(x, r.top())) != ground) + (QColor(shot.pixel(x, r.bottom())) != ground);
      return marked;
    };
    const auto click = [l](int row) {
      QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RowRect(row).center());
    };
    for (const char* move : {"btnup", "btndown"}) {
      click(1);
      QCOMPARE(inside(1), highlight);
      Click(Button(move));
      QVERIFY(l->hasFocus());
      QCOMPARE(l->itemIndex(), -1);
      for (int row = 0; row < 3; ++row) QCOMPARE(inside(row), ground);
      QVERIFY(edges(1) > 0);  // the focus frame, on the row that came up or down
      Click(Button("btndel"));
      QCOMPARE(l->count(), 3);
    }
    // A row clicked is selected, looks it, and goes with 删除.
    click(2);
    QCOMPARE(inside(2), highlight);
    Click(Button("btndel"));
    QCOMPARE(l->count(), 2);
    QCOMPARE(f_->State().lstdaima.size(), std::size_t{2});
  }

  // The item list as a seller works it with mouse and keys; the outcomes are
  // those of the platform's list box (one row selected at most, typing
  // finds a row by its start).
  void listBoxMouseAndKeys() {
    for (int i = 0; i < 3; ++i) {
      ClickTile(10);
      Click(Button("btn23"));
    }
    TListBox* l = f_->lstlei;
    const auto click = [l](int row, Qt::KeyboardModifiers mods = {}) {
      QTest::mouseClick(l->viewport(), Qt::LeftButton, mods, l->RowRect(row).center());
    };
    const auto key = [l](Qt::Key k) { QTest::keyClick(l, k); };
    click(1);
    QCOMPARE(l->itemIndex(), 1);
    click(2);
    QCOMPARE(l->itemIndex(), 2);  // the other row is no longer selected
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(20, l->RowRect(2).bottom() + 40));
    QCOMPARE(l->itemIndex(), -1);  // beside the rows
    click(1);
    click(1, Qt::ControlModifier);
    QCOMPARE(l->itemIndex(), -1);
    click(1);
    key(Qt::Key_Down);
    QCOMPARE(l->itemIndex(), 2);
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    QCOMPARE(l->itemIndex(), 0);
    key(Qt::Key_End);
    QCOMPARE(l->itemIndex(), 2);
    key(Qt::Key_Home);
    QCOMPARE(l->itemIndex(), 0);
    // With no row selected the keys go on from the row with the focus frame.
    l->setItemIndex(-1);
    key(Qt::Key_Down);
    QCOMPARE(l->itemIndex(), 1);
    l->setItemIndex(-1);
    key(Qt::Key_Space);  // every label starts with two blanks: the next row
    QCOMPARE(l->itemIndex(), 2);
    key(Qt::Key_A);  // no label starts so: nothing moves
    QCOMPARE(l->itemIndex(), 2);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->RowRect(0).center());
    QCOMPARE(l->itemIndex(), 0);

    // A long list scrolls the chosen row into sight.
    for (int i = 0; i < 40; ++i) {
      ClickTile(10);
      Click(Button("btn23"));
    }
    QTRY_VERIFY(l->verticalScrollBar()->isVisible());
    QVERIFY(l->RowRect(l->count() - 1).isEmpty());
    // Dragging with the button held takes the selection along.
    QTest::mousePress(l->viewport(), Qt::LeftButton, {}, l->RowRect(0).center());
    QTest::mouseMove(l->viewport(), l->RowRect(3).center());
    QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, l->RowRect(3).center());
    QCOMPARE(l->itemIndex(), 3);
    // The wheel scrolls by whole rows.
    const auto wheel = [l](int degrees) {
      const QPointF at = l->viewport()->rect().center();
      QWheelEvent e(at, l->viewport()->mapToGlobal(at), {}, QPoint(0, degrees * 8), Qt::NoButton, {},
                    Qt::NoScrollPhase, false);
      QApplication::sendEvent(l->viewport(), &e);
    };
    wheel(-15);
    QVERIFY(l->RowRect(0).isEmpty());
    QCOMPARE(l->RowRect(l->verticalScrollBar()->value()).top(), 0);
    wheel(15);
    QCOMPARE(l->RowRect(0).top(), 0);
    l->setFocus();
    key(Qt::Key_End);
    QCOMPARE(l->itemIndex(), l->count() - 1);
    QVERIFY(!l->RowRect(l->count() - 1).isEmpty());
    QVERIFY(l->RowRect(0).isEmpty());
    key(Qt::Key_PageUp);
    QVERIFY(!l->RowRect(l->itemIndex()).isEmpty());
    QVERIFY(l->itemIndex() < l->count() - 1);
  }

  // Assistive technology reads the list as a list of its rows, the
  // selected one as selected.
  void listRowsAreReadable() {
    ClickTile(4);
    ClickItem("rzrdgrp04", 0);
    Click(Button("btn11"));
    ClickTile(10);
    Click(Button("btn23"));
    const QStringList labels = {"  默认样式-尺码表", "  自定义-自定义名"};
    QTest::mouseClick(f_->lstlei->viewport(), Qt::LeftButton, {}, f_->lstlei->RowRect(1).center());
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(f_->lstlei);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->childCount(), 2);
    for (int i = 0; i < 2; ++i) {
      QAccessibleInterface* row = list->child(i);
      QVERIFY(row);
      QCOMPARE(row->role(), QAccessible::ListItem);
      QCOMPARE(row->text(QAccessible::Name), labels[i]);
      QCOMPARE(bool(row->state().selected), i == 1);
    }
  }

  // ---- The whole road ---------------------------------------------------------

  void tileToClipboard() {
    const QByteArray info = TemplateFile("lbl003");
    const QByteArray chart = TemplateFile("lblmorenchima");
    // Guards the comparisons below: a template that cannot be read gives the 9 bytes of
    // "<missing>" and fails here.
    QVERIFY(info.size() > 100 && chart.size() > 100);

    ClickTile(3);
    ClickItem("rzrdgrp03", 0);
    QCOMPARE(ReadFile(QStringLiteral("内容.html")), IconvGbk(info));
    // The web view loads in its own time, so the page text is polled for up to 10 seconds, while
    // the file can be compared at once.
    QTRY_VERIFY_WITH_TIMEOUT(lanye::test::PageText(f_->wb1).contains(QStringLiteral("产地：")), 10000);
    Click(Button("btn9"));
    QVERIFY(!Panel(3)->isVisible());

    ClickTile(4);
    ClickItem("rzrdgrp04", 0);
    QCOMPARE(ReadFile(QStringLiteral("内容.html")), IconvGbk(chart));
    Click(Button("btn11"));
    QCOMPARE(f_->lstlei->items(), QStringList({"  默认模式-产品信息", "  默认样式-尺码表"}));

    QTest::mouseClick(f_->lstlei->viewport(), Qt::LeftButton, {}, f_->lstlei->RowRect(1).center());
    // Puts the size chart before the product information, so the page built next shows that the
    // list's order counts and not the order of adding.
    Click(Button("btnup"));
    QCOMPARE(f_->lstlei->items(), QStringList({"  默认样式-尺码表", "  默认模式-产品信息"}));

    Click(Button("btn5"));
    // The page is each entry's code followed by "\r\n", the last one included. Both files hold it
    // in GBK; the memo and the clipboard hold the same text as Unicode.
    const QByteArray page = IconvGbk(chart) + "\r\n" + IconvGbk(info) + "\r\n";
    QCOMPARE(ReadFile(QStringLiteral("内容.txt")), page);
    QCOMPARE(ReadFile(QStringLiteral("内容.html")), page);
    QCOMPARE(f_->mmo1->text(), QString::fromUtf8(chart + "\r\n" + info + "\r\n"));

    DialogHook::AnswerMessageBox();
    Click(Button("btntiqu"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8(chart + "\r\n" + info + "\r\n"));
    QCOMPARE(DialogHook::ShownSoFar().size(), std::size_t{1});
    QCOMPARE(LastShown().text, QStringLiteral("代码已经提取"));
    QCOMPARE(LastShown().caption, QStringLiteral("提示信息"));
    QCOMPARE(LastShown().icon, MsgIcon::None);
  }

  // "清空", "预览", "提取": the clipboard ends up empty, so that no stale code
  // can be pasted into the shop's editor; the confirmation shows as usual.
  void emptyExtractionEmptiesTheClipboard() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    ClickTile(11);
    ClickItem("rzrdgrp11", 0);
    Click(Button("btn25"));
    QCOMPARE(f_->lstlei->count(), 1);
    const QString old = QStringLiteral("<p>旧的代码</p>");
    // A known text in the clipboard: it must survive clearing and preview, and disappear with the
    // extraction.
    clipboard->setText(old);
    Click(Button("btnclear"));
    QCOMPARE(f_->lstlei->count(), 0);
    Click(Button("btn5"));
    // ReadFile would give "<missing>" for an absent file, so these lines show that the preview of
    // an empty project writes two empty files.
    QCOMPARE(ReadFile(QStringLiteral("内容.txt")), QByteArray());
    QCOMPARE(ReadFile(QStringLiteral("内容.html")), QByteArray());
    QCOMPARE(clipboard->text(), old);  // only the extraction touches it

    // Two answers, one for each of the two extractions below.
    DialogHook::AnswerMessageBox(2);
    Click(Button("btntiqu"));
    QCOMPARE(clipboard->text(), QString());
    QCOMPARE(DialogHook::ShownSoFar().size(), std::size_t{1});
    QCOMPARE(LastShown().kind, DialogHook::Shown::kMessageBox);
    QCOMPARE(LastShown().text, QStringLiteral("代码已经提取"));
    QCOMPARE(LastShown().caption, QStringLiteral("提示信息"));
    QCOMPARE(LastShown().icon, MsgIcon::None);
    QCOMPARE(LastShown().owner.data(), static_cast<QWidget*>(f_.get()));
    QVERIFY(!LastShown().applicationModal);
    // The buffer and the files stay as they were; so does a second extraction.
    QCOMPARE(f_->State().mmo1, std::string());
    QCOMPARE(ReadFile(QStringLiteral("内容.html")), QByteArray());
    clipboard->setText(old);
    Click(Button("btntiqu"));
    QCOMPARE(clipboard->text(), QString());
    QCOMPARE(DialogHook::ShownSoFar().size(), std::size_t{2});
    QCOMPARE(LastShown().text, QStringLiteral("代码已经提取"));
  }

  // A bar labelled "笑" (GBK D0 A6, which also reads as UTF-8) shows "笑".
  void separatorLabelShowsAsTyped() {
    ClickTile(2);
    TypeInto(f_->edtname02, QStringLiteral("笑"));
    QCOMPARE(f_->State().edtname02, std::string("笑"));
    ClickItem("rzrdgrp02", 0);
    QCOMPARE(ReadFile(QStringLiteral("内容.html")), IconvGbk(QByteArray::fromStdString(f_->State().edt02)));
    // D0 A6 is also a valid UTF-8 sequence for another character, so a page read with a guessed
    // encoding would show the wrong sign. The page text checked next must be "笑" itself.
    QVERIFY(ReadFile(QStringLiteral("内容.html")).contains("\xD0\xA6"));
    QTRY_COMPARE_WITH_TIMEOUT(lanye::test::PageText(f_->wb1), QStringLiteral("笑"), 10000);
  }

  // ---- Store positions ---------------------------------------------------

  // A first opening brings the panel's top in the store as it stands: in the
  // framed panels of the store the lower panel moves up to 2 once the one
  // above it has left (and stays there after that one's cancel); in the
  // scroll boxes of the first page nothing moves. A step n clicks tile n,
  // -n the cancel of module n.
  void storePositions_data() {
    QTest::addColumn<std::vector<int>>("steps");
    QTest::addColumn<QStringList>("column");
    QTest::addColumn<int>("project");
    // The rows agree with one rule: a new panel goes above the first item whose top is not above
    // its own stored top. Beside img7 at 0 and panel 9 at 10, a stored top of 145 puts panel 8
    // last.
    QTest::newRow("after-sale notes at 145 below matching sale")
        << std::vector<int>{9, 8} << L({"img7", "rzpnlcan9", "rzpnlcan8"}) << 363;
    // Panel 7 is 143 high and stood at 2, so panel 8 lay at 145. Once panel 7 has left, panel 8
    // moves up to 2, which lies between img7 at 0 and panel 7 at 10. The project panel keeps 684 -
    // 143 - 146 = 395.
    QTest::newRow("after-sale notes at 2 once matching sale left")
        << std::vector<int>{7, 8} << L({"img7", "rzpnlcan8", "rzpnlcan7"}) << 395;
    QTest::newRow("matching sale cancelled first")
        << std::vector<int>{7, -7, 8} << L({"img7", "rzpnlcan8"}) << 538;
    QTest::newRow("divider at 177 below coupons")
        << std::vector<int>{7, 11} << L({"img7", "rzpnlcan7", "rzpnlcan11"}) << 390;
    QTest::newRow("divider at 2 once coupons left")
        << std::vector<int>{9, 11} << L({"img7", "rzpnlcan11", "rzpnlcan9"}) << 358;
    // Here nothing moves up: panel 4 keeps its top of 177 after panel 3 has left. That is where
    // img7 stands below panel 3, so panel 4 goes between the two.
    QTest::newRow("size chart stays at 177")
        << std::vector<int>{3, 4} << L({"rzpnlcan3", "rzpnlcan4", "img7"}) << 363;
    QTest::newRow("details stay at 177")
        << std::vector<int>{5, 6} << L({"rzpnlcan5", "rzpnlcan6", "img7"}) << 363;
  }

  void storePositions() {
    QFETCH(std::vector<int>, steps);
    QFETCH(QStringList, column);
    QFETCH(int, project);
    // Index 0 belongs to module 1, so step -7 takes cancels[6], which is btn18. A step of 0 would
    // read before the array and must not appear in the table.
    const char* cancels[] = {"btn3",  "btn4",  "btn10", "btn12", "btn14", "btn16",
                             "btn18", "btn20", "btn22", "btn24", "btn26"};
    for (int step : steps) {
      if (step > 0) {
        ClickTile(step);
      } else {
        Click(Button(cancels[-step - 1]));
      }
    }
    QCOMPARE(Column(), column);
    QCOMPARE(ProjectHeight(), project);
  }

  // What the store looks like once a panel has left it.
  void storeClosesUpInItsFramedPanels() {
    ClickTile(7);
    // Panel 8 has not been opened and still belongs to the store's framed panel, so its geometry
    // is relative to that frame. The 2 pixels at the left and top are where the first panel of the
    // frame stood.
    QCOMPARE(Panel(8)->parentWidget(), f_->rzpnl1);
    QCOMPARE(Panel(8)->geometry(), QRect(2, 2, 252, 146));
    ClickTile(9);
    QCOMPARE(Panel(11)->geometry(), QRect(2, 2, 252, 151));
    ClickTile(3);
    // Panel 4 lies in a scroll box of the store, which has no such inset and does not close up:
    // its top remains at 177, the height of panel 3 that stood above it.
    QCOMPARE(Panel(4)->geometry(), QRect(0, 177, 252, 144));
    // In the column the panels keep the form's sizes.
    QCOMPARE(Panel(7)->size(), QSize(252, 143));
    QCOMPARE(Panel(9)->size(), QSize(252, 175));
    QCOMPARE(Panel(3)->size(), QSize(252, 177));
  }
};

LANYE_TEST_MAIN(EventsTest, true)
#include "events_test.moc"
