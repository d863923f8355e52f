// The composer window as its form description builds it: every control with
// its parent, place, size, caption and visibility; the frame; fonts and
// colours; the pictures; the splitter; the start state.

#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QSplitterHandle>
#include <QtTest>
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "composer/unitkerd.h"
#include "generator/catalogue.h"
#include "generator/composer_state.h"
#include "platform/edit.h"
#include "platform/image.h"
#include "platform/panel.h"
#include "platform/radiogroup.h"
#include "templates/templates.h"
#include "tests/window/layout_support.h"
#include "tests/window/web_util.h"
#include "tests/window/window_test.h"

using namespace lanye::platform;
using lanye::test::Caption;
using lanye::test::ControlParent;
using lanye::test::Find;
using lanye::test::Item;
using lanye::test::ShownColor;
using lanye::test::ShownFontColor;

namespace {

// Works as a wildcard because the table has no negative coordinate or size, and because in the
// visibility column it differs from both 0 and 1. A control that really stood at -1 could not be
// described with it.
constexpr int kAny = -1;

// One expectation for everyControl, which reads the table by index. Names, classes and parents are
// plain ASCII and are decoded as Latin-1, while captions hold Chinese text and are decoded as
// UTF-8, so the source has to stay in that encoding.
struct ControlRow {
  const char* name;
  // Checked with inherits(), so a base class passes as well: a TRzButton would also satisfy a row
  // that says QPushButton. Name the most derived class to keep the check sharp.
  const char* cls;      // class, without the lanye::platform:: of our own ones
  // Compared with what ControlParent() returns, not with parentWidget(). The option panel
  // rzpnlcan1 therefore names scrlbx3, although its direct Qt parent is the content widget inside
  // that scroll box.
  const char* parent;   // the control it stands on
  // Relative to the direct Qt parent. The numbers have to add up along each edge: 219 + 4 + 1122 =
  // 1345 across the window, 10 + 694 + 10 = 714 down a column, and 10 + 252 + 10 = 272 across the
  // right column.
  int x, y, w, h;       // kAny: not fixed by the layout
  // An empty string is a real expectation, that the control shows no caption; nullptr is what
  // skips the comparison.
  const char* caption;  // nullptr: not checked
  // Stands for the control's own hidden flag, not for what is on screen. Thus rzpnl12 counts as
  // shown although its page, TabSheet3, is not the current one.
  int visible;          // 1 shown, 0 hidden, kAny: not checked
};

// Pages of the store other than the current one are hidden by the page
// control itself, so their own visibility is not checked.
const ControlRow kControls[] = {
    // The window's client area and the splitter.
    {"mmo1", "TMemo", "Frmkerd", kAny, kAny, kAny, kAny, "mmo1\r\n", 1},
    {"lstdaima", "TListBox", "Frmkerd", kAny, kAny, kAny, kAny, nullptr, 1},
    {"rzspltr1", "TRzSplitter", "Frmkerd", 0, 0, 1345, 714, nullptr, 1},
    {"UpperLeft", "QWidget", "rzspltr1", 0, 0, 219, 714, nullptr, 1},
    {"LowerRight", "QWidget", "rzspltr1", 223, 0, 1122, 714, nullptr, 1},
    // Left column.
    {"rzpnl2", "TRzPanel", "UpperLeft", 0, 0, 219, 714, "", 1},
    {"rzpnl6", "TRzPanel", "rzpnl2", 0, 0, 219, 10, "", 1},
    {"rzpnl7", "TRzPanel", "rzpnl2", 0, 10, 10, 694, "", 1},
    {"rzpnl8", "TRzPanel", "rzpnl2", 209, 10, 10, 694, "", 1},
    {"rzpnl9", "TRzPanel", "rzpnl2", 0, 704, 219, 10, "", 1},
    {"img1", "TImage", "rzpnl2", 10, 10, 199, 694, nullptr, 1},
    {"lblleixing", "QLabel", "rzpnl2", kAny, kAny, kAny, kAny, "750", 0},
    {"lbl5", "QLabel", "rzpnl2", 78, 24, kAny, kAny, "参数设置", 1},
    {"rzrdgrpleixing", "TRzRadioGroup", "rzpnl2", 24, 72, 169, 55, "店铺类型", 1},
    {"lbl13", "QLabel", "rzpnl2", 66, 152, kAny, kAny, "— 功能列表 —", 1},
    {"rzpnllei1", "TRzPanel", "rzpnl2", 24, 193, 80, 50, "关联销售", 1},
    {"rzpnllei2", "TRzPanel", "rzpnl2", 112, 193, 80, 50, "分隔条", 1},
    {"rzpnllei3", "TRzPanel", "rzpnl2", 24, 252, 80, 50, "产品信息", 1},
    {"rzpnllei4", "TRzPanel", "rzpnl2", 112, 252, 80, 50, "尺码表", 1},
    {"rzpnllei5", "TRzPanel", "rzpnl2", 24, 310, 80, 50, "图片列表", 1},
    {"rzpnllei6", "TRzPanel", "rzpnl2", 112, 310, 80, 50, "产品细节", 1},
    {"rzpnllei7", "TRzPanel", "rzpnl2", 24, 369, 80, 50, "搭配销售", 1},
    {"rzpnllei8", "TRzPanel", "rzpnl2", 112, 369, 80, 50, "交流版块", 1},
    {"rzpnllei9", "TRzPanel", "rzpnl2", 24, 428, 80, 50, "优惠券", 1},
    {"rzpnllei10", "TRzPanel", "rzpnl2", 112, 428, 80, 50, "自定义", 1},
    {"rzpnllei11", "TRzPanel", "rzpnl2", 24, 518, 80, 50, "分割线", 1},
    // Middle area: the web view over the store.
    {"rzpgcntrladmin", "TRzPageControl", "LowerRight", 0, 0, 850, 714, nullptr, 1},
    {"wb1", "TWebBrowser", "LowerRight", 0, 0, 850, 714, nullptr, 1},
    {"TabSheet1", "TRzTabSheet", "rzpgcntrladmin", kAny, kAny, kAny, kAny, "one", kAny},
    {"TabSheet2", "TRzTabSheet", "rzpgcntrladmin", kAny, kAny, kAny, kAny, "two", kAny},
    {"TabSheet3", "TRzTabSheet", "rzpgcntrladmin", kAny, kAny, kAny, kAny, "three", kAny},
    {"TabSheet4", "TRzTabSheet", "rzpgcntrladmin", kAny, kAny, kAny, kAny, "03参数", kAny},
    {"scrlbx3", "TScrollBox", "TabSheet1", kAny, kAny, kAny, kAny, nullptr, 1},
    {"scrlbx4", "TScrollBox", "TabSheet1", kAny, kAny, kAny, kAny, nullptr, 1},
    {"scrlbx5", "TScrollBox", "TabSheet1", kAny, kAny, kAny, kAny, nullptr, 1},
    {"rzpnl1", "TRzPanel", "TabSheet2", kAny, kAny, kAny, kAny, "", 1},
    {"rzpnl4", "TRzPanel", "TabSheet2", kAny, kAny, kAny, kAny, "", 1},
    {"rzpnl12", "TRzPanel", "TabSheet3", kAny, kAny, kAny, kAny, "", 1},
    {"rzpnl13", "TRzPanel", "TabSheet3", kAny, kAny, kAny, kAny, "", 1},
    // The option panels in the store, at their store positions (1 above 2,
    // 3 above 4, 5 above 6; in framed panels 7 above 8, 9 above 11, aligned
    // to the top inside the 2-pixel frame).
    {"rzpnlcan1", "TRzPanel", "scrlbx3", kAny, 0, 252, 237, "", 1},
    {"rzpnlcan2", "TRzPanel", "scrlbx3", kAny, 237, 252, 204, "", 1},
    {"rzpnlcan3", "TRzPanel", "scrlbx4", kAny, 0, 252, 177, "", 1},
    {"rzpnlcan4", "TRzPanel", "scrlbx4", kAny, 177, 252, 144, "", 1},
    {"rzpnlcan5", "TRzPanel", "scrlbx5", kAny, 0, 252, 177, "", 1},
    {"rzpnlcan6", "TRzPanel", "scrlbx5", kAny, 177, 252, 144, "", 1},
    {"rzpnlcan7", "TRzPanel", "rzpnl1", 2, 2, 252, 143, "", 1},
    {"rzpnlcan8", "TRzPanel", "rzpnl1", 2, 145, 252, 146, "", 1},
    {"rzpnlcan9", "TRzPanel", "rzpnl4", 2, 2, 252, 175, "", 1},
    {"rzpnlcan11", "TRzPanel", "rzpnl4", 2, 177, 252, 151, "", 1},
    // Right column.
    {"scrlbx2", "TScrollBox", "LowerRight", 850, 0, 272, 714, nullptr, 1},
    {"img4", "TImage", "scrlbx2", 0, 0, 272, 10, nullptr, 1},
    {"img5", "TImage", "scrlbx2", 0, 10, 10, 694, nullptr, 1},
    {"img6", "TImage", "scrlbx2", 262, 10, 10, 694, nullptr, 1},
    {"img3", "TImage", "scrlbx2", 0, 704, 272, 10, nullptr, 1},
    {"scrlbx1", "TScrollBox", "scrlbx2", 10, 10, 252, 694, nullptr, 1},
    {"img7", "TImage", "scrlbx1", 0, 0, 252, 10, nullptr, 1},
    {"rzpnlcan10", "TRzPanel", "scrlbx1", 0, 0, 252, 249, "", 0},
    {"rzpnl5", "TRzPanel", "scrlbx1", 0, 10, 252, 684, "", 1},
    {"img2", "TImage", "rzpnl5", 0, 0, 252, 50, nullptr, 1},
    {"lbl6", "QLabel", "rzpnl5", 94, 16, kAny, kAny, "生成项目", 1},
    {"rzpnl14", "TRzPanel", "rzpnl5", 0, 50, 252, 10, "", 1},
    {"lstlei", "TListBox", "rzpnl5", 0, 60, 192, 624, nullptr, 1},
    {"rzpnl3", "TRzPanel", "rzpnl5", 192, 60, 60, 624, "", 1},
    {"btnup", "QPushButton", "rzpnl3", 8, 6, 46, 25, "上移", 1},
    {"btndown", "QPushButton", "rzpnl3", 8, 35, 46, 25, "下移", 1},
    {"btndel", "QPushButton", "rzpnl3", 8, 65, 46, 25, "删除", 1},
    {"btnclear", "QPushButton", "rzpnl3", 8, 94, 46, 25, "清空", 1},
    {"btn5", "QPushButton", "rzpnl3", 8, 140, 46, 30, "预览", 1},
    {"btntiqu", "QPushButton", "rzpnl3", 8, 174, 46, 30, "提取", 1},
    // Module 1, related sales.
    {"lbl01", "QLabel", "rzpnlcan1", 24, 18, kAny, kAny, "关联促销", 1},
    {"rzgrpbx1", "TRzGroupBox", "rzpnlcan1", 21, 48, 206, 41, "", 1},
    {"lbl12", "QLabel", "rzgrpbx1", 16, 18, kAny, kAny, "图片宽度:", 1},
    {"cbb1", "QComboBox", "rzgrpbx1", 72, 14, 45, 21, "180", 1},
    {"lbl7", "QLabel", "rzgrpbx1", 121, 18, kAny, kAny, "高度：", 1},
    {"edt6", "TEdit", "rzgrpbx1", 156, 14, 37, 21, "300", 1},
    {"rzrdgrp01", "TRzRadioGroup", "rzpnlcan1", 21, 96, 206, 73, "", 1},
    {"btn2", "TRzButton", "rzpnlcan1", 71, 182, 50, 25, "添加", 1},
    {"btn3", "QPushButton", "rzpnlcan1", 127, 182, 50, 25, "取消", 1},
    {"edt01", "TEdit", "rzpnlcan1", kAny, kAny, kAny, kAny, "edt01", 0},
    // Module 2, separator bar.
    {"lbl4", "QLabel", "rzpnlcan2", 32, 23, kAny, kAny, "标签名：\n\n颜色值：", 1},
    {"edtname02", "TRzEdit", "rzpnlcan2", 85, 20, 133, 21, "自定义标签", 1},
    {"edt2", "TEdit", "rzpnlcan2", 85, 46, 36, 21, "#000", 1},
    {"rzrdgrp02", "TRzRadioGroup", "rzpnlcan2", 29, 72, 189, 68, "", 1},
    {"btn1", "TRzButton", "rzpnlcan2", 66, 153, 59, 25, "添加", 1},
    {"btn4", "QPushButton", "rzpnlcan2", 130, 153, 50, 25, "取消", 1},
    {"edt02", "TEdit", "rzpnlcan2", kAny, kAny, kAny, kAny, "edt02", 0},
    // Module 3, product information.
    {"lbl03", "QLabel", "rzpnlcan3", 24, 16, kAny, kAny, "产品信息", 1},
    {"rzrdgrp03", "TRzRadioGroup", "rzpnlcan3", 23, 40, 206, 78, "", 1},
    {"btn9", "TRzButton", "rzpnlcan3", 73, 134, 50, 25, "添加", 1},
    {"btn10", "QPushButton", "rzpnlcan3", 129, 134, 50, 25, "取消", 1},
    {"edt03", "TEdit", "rzpnlcan3", kAny, kAny, kAny, kAny, "edtguanlian", 0},
    // Module 4, size chart.
    {"lbl04", "QLabel", "rzpnlcan4", 24, 16, kAny, kAny, "尺码表", 1},
    {"rzrdgrp04", "TRzRadioGroup", "rzpnlcan4", 23, 40, 206, 43, "", 1},
    {"btn11", "TRzButton", "rzpnlcan4", 122, 94, 50, 25, "添加", 1},
    {"btn12", "QPushButton", "rzpnlcan4", 178, 94, 50, 25, "取消", 1},
    {"edt04", "TEdit", "rzpnlcan4", kAny, kAny, kAny, kAny, "edtguanlian", 0},
    // Module 5, picture list.
    {"lbl05", "QLabel", "rzpnlcan5", 24, 16, kAny, kAny, "图片列表", 1},
    {"rzrdgrp05", "TRzRadioGroup", "rzpnlcan5", 23, 40, 206, 73, "", 1},
    {"btn13", "TRzButton", "rzpnlcan5", 71, 124, 50, 25, "添加", 1},
    {"btn14", "QPushButton", "rzpnlcan5", 127, 124, 50, 25, "取消", 1},
    {"edt05", "TEdit", "rzpnlcan5", kAny, kAny, kAny, kAny, "edtguanlian", 0},
    // Module 6, product details.
    {"lbl06", "QLabel", "rzpnlcan6", 24, 16, kAny, kAny, "产品细节", 1},
    {"rzrdgrp06", "TRzRadioGroup", "rzpnlcan6", 23, 40, 206, 43, "", 1},
    {"btn15", "TRzButton", "rzpnlcan6", 71, 94, 50, 25, "添加", 1},
    {"btn16", "QPushButton", "rzpnlcan6", 127, 94, 50, 25, "取消", 1},
    {"edt06", "TEdit", "rzpnlcan6", kAny, kAny, kAny, kAny, "edtguanlian", 0},
    // Module 7, matching sale.
    {"lbl07", "QLabel", "rzpnlcan7", 24, 16, kAny, kAny, "搭配销售", 1},
    {"rzrdgrp07", "TRzRadioGroup", "rzpnlcan7", 23, 40, 206, 43, "", 1},
    {"btn17", "TRzButton", "rzpnlcan7", 71, 94, 50, 25, "添加", 1},
    {"btn18", "QPushButton", "rzpnlcan7", 127, 94, 50, 25, "取消", 1},
    {"edt07", "TEdit", "rzpnlcan7", kAny, kAny, kAny, kAny, "edtguanlian", 0},
    // Module 8, after-sale notes.
    {"lbl08", "QLabel", "rzpnlcan8", 24, 16, kAny, kAny, "售后说明", 1},
    {"rzrdgrp08", "TRzRadioGroup", "rzpnlcan8", 23, 40, 206, 43, "", 1},
    {"btn19", "TRzButton", "rzpnlcan8", 71, 94, 50, 25, "添加", 1},
    {"btn20", "QPushButton", "rzpnlcan8", 127, 94, 50, 25, "取消", 1},
    {"edt08", "TEdit", "rzpnlcan8", kAny, kAny, kAny, kAny, "edtguanlian", 0},
    // Module 9, coupons.
    {"lbl09", "QLabel", "rzpnlcan9", 24, 16, kAny, kAny, "优惠券", 1},
    {"lbl8", "QLabel", "rzpnlcan9", 144, 44, kAny, kAny, "颜色：", 1},
    {"edtyouhuiquancolor", "TEdit", "rzpnlcan9", 179, 40, 49, 21, "#F30", 1},
    {"rzrdgrp09", "TRzRadioGroup", "rzpnlcan9", 23, 64, 206, 43, "", 1},
    {"btn21", "TRzButton", "rzpnlcan9", 71, 126, 50, 25, "添加", 1},
    {"btn22", "QPushButton", "rzpnlcan9", 127, 126, 50, 25, "取消", 1},
    {"edt09", "TEdit", "rzpnlcan9", kAny, kAny, kAny, kAny, "edtguanlian", 0},
    // Module 10, custom HTML.
    {"lbl10", "QLabel", "rzpnlcan10", 16, 16, kAny, kAny, "自定义名：", 1},
    {"edt10", "TEdit", "rzpnlcan10", 81, 14, 117, 21, "自定义名", 1},
    {"mmo10", "TMemo", "rzpnlcan10", 16, 40, 217, 145, "", 1},
    {"btn23", "TRzButton", "rzpnlcan10", 125, 198, 50, 25, "添加", 1},
    {"btn24", "QPushButton", "rzpnlcan10", 181, 198, 50, 25, "取消", 1},
    // Module 11, divider line.
    {"lbl011", "QLabel", "rzpnlcan11", 24, 16, kAny, kAny, "分割线", 1},
    {"rzrdgrp11", "TRzRadioGroup", "rzpnlcan11", 23, 40, 206, 43, "", 1},
    {"btn25", "TRzButton", "rzpnlcan11", 71, 94, 50, 25, "添加", 1},
    {"btn26", "QPushButton", "rzpnlcan11", 127, 94, 50, 25, "取消", 1},
    {"edt11", "TEdit", "rzpnlcan11", kAny, kAny, kAny, kAny, "edtguanlian", 0},
    // The hidden labels that carry the template texts.
    {"lbl003", "QLabel", "TabSheet4", kAny, kAny, kAny, kAny, nullptr, 0},
    {"lblcanshu2", "QLabel", "TabSheet4", kAny, kAny, kAny, kAny, nullptr, 0},
    {"lblcanshu3", "QLabel", "TabSheet4", kAny, kAny, kAny, kAny, nullptr, 0},
    {"lblmorenchima", "QLabel", "TabSheet4", kAny, kAny, kAny, kAny, nullptr, 0},
    {"lbltuwen2", "QLabel", "TabSheet4", kAny, kAny, kAny, kAny, nullptr, 0},
    {"lbltuwen3", "QLabel", "TabSheet4", kAny, kAny, kAny, kAny, nullptr, 0},
    {"lblxijie01", "QLabel", "TabSheet4", kAny, kAny, kAny, kAny, nullptr, 0},
    {"lbldapei", "QLabel", "TabSheet4", kAny, kAny, kAny, kAny, nullptr, 0},
    {"lblbidu", "QLabel", "TabSheet4", kAny, kAny, kAny, kAny, nullptr, 0},
    {"lblwenda", "QLabel", "TabSheet4", kAny, kAny, kAny, kAny, nullptr, 0},
    {"lblmorenyouhuiquan", "QLabel", "TabSheet4", kAny, kAny, kAny, kAny, nullptr, 0},
    {"lblyouhuiquan2", "QLabel", "TabSheet4", kAny, kAny, kAny, kAny, nullptr, 0},
};

// One radio group with its items in display order. Item texts are compared exactly, so the
// trailing spaces in some of them are part of the expectation.
struct GroupRow {
  const char* name;
  int columns;
  // Refers to its strings without owning them. The arrays behind the lists live as long as the
  // constant table does; a row built from a passing list and kept for later would be left
  // dangling.
  std::initializer_list<const char*> items;
};

// The digits at the end of a name are parsed by styleGroups as the module number, so a new group
// has to follow the same pattern, or be treated apart there as rzrdgrpleixing is.
const GroupRow kGroups[] = {
    {"rzrdgrpleixing", 2, {"集市店     ", "天猫店"}},
    {"rzrdgrp01", 2, {"默认样式", "图片样式", "图文混排", "不规则图"}},
    {"rzrdgrp02", 2, {"标准样式", "版块分割", "个性居中", "简约直线"}},
    {"rzrdgrp03", 2, {"默认模式", "右图左文", "左图右文"}},
    {"rzrdgrp04", 2, {"默认样式"}},
    {"rzrdgrp05", 2, {"单行图文", "双列图文", "双列图片", "图文交错"}},
    {"rzrdgrp06", 2, {"默认样式"}},
    {"rzrdgrp07", 2, {"搭配销售  "}},
    {"rzrdgrp08", 2, {"卖家说明  ", "自助问答"}},
    {"rzrdgrp09", 2, {"默认样式    ", "样式二"}},
    {"rzrdgrp11", 3, {"10px", "20px", "30px"}},
};

// inherits() needs the class name with its namespace, as the meta object records it. "TMemo"
// becomes "lanye::platform::TMemo" and "QLabel" stays as it is. The first letter alone decides, so
// a class of our own starting with Q would not be found.
QString Qualified(const char* cls) {
  const QString c = QString::fromLatin1(cls);
  return c.startsWith(QLatin1Char('Q')) ? c : QStringLiteral("lanye::platform::") + c;
}

// Compares channel by channel and ignores alpha. With the default tolerance of 6, the light green
// (192, 220, 192) accepts red and blue from 186 to 198 and green from 214 to 226; one channel
// outside its range is enough to fail.
bool Near(QRgb a, QColor b, int tolerance = 6) {
  return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance &&
         std::abs(qBlue(a) - b.blue()) <= tolerance;
}

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TFrmkerd> form_;
  // Has to exist before any window is created, because startHint asks it at the end whether files
  // have appeared. Members are destroyed in reverse order of declaration, which would release the
  // folder before the form; cleanupTestCase resets both explicitly to get the opposite order.
  std::unique_ptr<lanye::test::InEmptyFolder> folder_;

  // Builds a window, runs its creation step by hand and then shows it, in that order, so the form
  // is already filled when it first appears. The caller owns the result and has to test it for
  // null before use.
  std::unique_ptr<TFrmkerd> Shown() {
    auto form = std::make_unique<TFrmkerd>();
    form->DoCreate();
    form->show();
    // Position, layout and grabbed pictures can be relied on only once the window system has
    // exposed the window. If that does not happen in time, the form is destroyed on return and the
    // caller gets null.
    if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
    return form;
  }

 private slots:
  // Runs once before the other tests. When a check fails here, Qt Test skips the test functions,
  // which is why they use form_ without testing it for null.
  void initTestCase() {
    folder_ = std::make_unique<lanye::test::InEmptyFolder>();
    form_ = Shown();
    QVERIFY(form_);
  }

  void cleanupTestCase() {
    // The form goes first, so that it is still inside the folder's lifetime while it closes down.
    form_.reset();
    folder_.reset();
  }

  // Hands over only the row's index, so a control added to the table is tested without further
  // code. The control's name becomes the row's tag and appears in the failure report.
  void everyControl_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kControls)); ++i) QTest::newRow(kControls[i].name) << i;
  }

  // The checks go from existence to class, parent, place, caption and visibility. Each macro
  // leaves the function when it fails, so a control reports its first difference only and the
  // later ones stay unseen until that is mended.
  void everyControl() {
    QFETCH(int, row);
    const ControlRow& c = kControls[row];
    QWidget* w = Find(form_.get(), c.name);
    QVERIFY2(w, c.name);
    // On failure the message is the class the control really has, next to the expected one in the
    // table.
    QVERIFY2(w->inherits(Qualified(c.cls).toLatin1().constData()), w->metaObject()->className());
    // Null for a control that has no parent widget, so this has to hold before the parent's name
    // is read.
    QWidget* parent = ControlParent(w);
    QVERIFY(parent);
    QCOMPARE(parent->objectName(), QString::fromLatin1(c.parent));
    // For a control in a scroll box this is measured from the content widget, not from the visible
    // frame. In scrlbx3, rzpnlcan1 covers 0 to 236, so rzpnlcan2 starts at 237.
    const QRect g = w->geometry();
    if (c.x != kAny) QCOMPARE(g.x(), c.x);
    if (c.y != kAny) QCOMPARE(g.y(), c.y);
    if (c.w != kAny) QCOMPARE(g.width(), c.w);
    if (c.h != kAny) QCOMPARE(g.height(), c.h);
    if (c.caption) QCOMPARE(Caption(w), QString::fromUtf8(c.caption));
    // isHidden() looks at the control's own flag, whereas isVisible() would also be false for
    // everything on a page that is not current.
    if (c.visible != kAny) QCOMPARE(!w->isHidden(), c.visible == 1);
  }

  // Other tests reach controls sometimes by member and sometimes by object name. Comparing the
  // pointers shows, for a sample, that both ways lead to the same object. The lookups by
  // QPushButton and similar types also prove that the members have those types.
  void membersAreTheNamedControls() {
    QCOMPARE(form_->btn2, Find<QPushButton>(form_.get(), "btn2"));
    QCOMPARE(form_->rzrdgrp01, Find<TRzRadioGroup>(form_.get(), "rzrdgrp01"));
    QCOMPARE(form_->wb1, Find<TWebBrowser>(form_.get(), "wb1"));
    // The panel's parent is the inner content widget of the scroll box, not the scroll box itself;
    // Contents() has to give that same widget.
    QCOMPARE(form_->scrlbx1->Contents(), form_->rzpnl5->parentWidget());
    // The dialog is looked up among the form's children, so this also proves that the form is its
    // parent.
    QVERIFY(form_->findChild<TColorDialog*>(QStringLiteral("dlgColor1")));
    QCOMPARE(form_->dlgColor1->Color(), TColor(0));
  }

  void frame() {
    QCOMPARE(form_->objectName(), QStringLiteral("Frmkerd"));
    QCOMPARE(form_->windowTitle(), QStringLiteral("岚页描述排版器"));
    QCOMPARE(form_->size(), QSize(1345, 714));
    // Fixed size: the user cannot resize it, and it cannot be maximised.
    QCOMPARE(form_->minimumSize(), QSize(1345, 714));
    // With the minimum and the maximum both equal to the actual size, no dragging of the frame can
    // change it.
    QCOMPARE(form_->maximumSize(), QSize(1345, 714));
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!form_->windowIcon().isNull());
    // Centred on the desktop when first shown (the frame, which the window
    // system adds, may shift it by its width).
    const QPoint off = form_->geometry().center() - form_->screen()->availableGeometry().center();
    // geometry() leaves out the window frame and availableGeometry() leaves out areas such as a
    // task bar. On a free area of 1920 by 1080 the centre is (959, 539); a window placed at (287,
    // 183) has the same centre and an offset of 0,0. An offset of 4 still passes and 5 fails, with
    // both values in the message.
    QVERIFY2(std::abs(off.x()) <= 4 && std::abs(off.y()) <= 4,
             qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
  }

  void fontsAndTextColours() {
    QCOMPARE(form_->font().pixelSize(), 11);
    QCOMPARE(form_->font().family(), QStringLiteral("Tahoma"));
    struct {
      const char* name;
      int pixels;
    } sizes[] = {{"lbl5", 16}, {"lbl6", 16},  {"lbl13", 14},    {"lstlei", 13},
                 {"btn2", 11}, {"lbl01", 11}, {"rzrdgrp01", 11}};
    for (const auto& s : sizes) {
      QCOMPARE(QFontInfo(Find(form_.get(), s.name)->font()).pixelSize(), s.pixels);
    }
    // White captions on the dark band and on the grey header.
    for (const char* name : {"lbl5", "lbl6"}) {
      auto* l = Find<QLabel>(form_.get(), name);
      const QImage shot = l->grab().toImage();
      int white = 0;
      for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) white += qGray(shot.pixel(x, y)) > 240;
      QVERIFY2(white > 10, name);
    }
    // Style items in black.
    QRadioButton* item = Item(form_->rzrdgrp03, 0);
    QCOMPARE(item->palette().color(QPalette::WindowText), QColor(Qt::black));
  }

  void backgrounds() {
    struct {
      const char* name;
      const char* color;
    } panels[] = {
        {"rzpnl2", "clBtnFace"},      {"rzpnl6", "clBtnFace"},         {"rzpnl9", "clBtnFace"},
        {"rzpnl5", "clBtnFace"},      {"rzpnl14", "clBtnFace"},        {"rzpnl3", "cl3DLight"},
        {"rzpnlcan1", "clBtnFace"},   {"rzpnlcan2", "cl3DLight"},      {"rzpnlcan3", "clBtnFace"},
        {"rzpnlcan4", "clBtnShadow"}, {"rzpnlcan8", "clAppWorkSpace"}, {"rzpnlcan10", "clBtnFace"},
        {"rzpnllei1", "clWhite"},     {"rzpnllei11", "clWhite"},
    };
    const QPalette system = QApplication::palette();
    const std::map<std::string, QColor> colours{{"clBtnFace", system.color(QPalette::Window)},
                                                {"cl3DLight", system.color(QPalette::Midlight)},
                                                {"clBtnShadow", system.color(QPalette::Dark)},
                                                {"clAppWorkSpace", system.color(QPalette::Mid)},
                                                {"clWhite", QColor(255, 255, 255)}};
    for (const auto& p : panels) {
      auto* panel = Find<TRzPanel>(form_.get(), p.name);
      QCOMPARE(panel->colorName(), QString::fromLatin1(p.color));
      // Painted in that colour (a few pixels in from the frame; the panel
      // alone, without the controls on it).
      const QColor expected = colours.at(p.color);
      QCOMPARE(panel->ShownColor(), expected);
      QImage alone(panel->size(), QImage::Format_RGB32);
      alone.fill(Qt::magenta);
      panel->render(&alone, QPoint(), QRegion(), QWidget::DrawWindowBackground);
      QVERIFY2(Near(alone.pixel(4, 4), expected, 1), p.name);
    }
    // Tiles: flat rounded frame; option panels borderless.
    QCOMPARE(form_->rzpnllei4->borderOuter(), TRzPanel::fsFlatRounded);
    QCOMPARE(form_->rzpnlcan4->borderOuter(), TRzPanel::fsNone);
    QCOMPARE(form_->rzpnllei1->focusPolicy(), Qt::NoFocus);
    // The right column's margins and the free room of the inner column are
    // light green.
    const QColor green(192, 220, 192);
    const QImage column = form_->scrlbx2->grab().toImage();
    QVERIFY(Near(column.pixel(5, 300), green));    // left margin
    QVERIFY(Near(column.pixel(266, 300), green));  // right margin
    QVERIFY(Near(column.pixel(100, 4), green));    // top margin
    QVERIFY(Near(column.pixel(100, 710), green));  // bottom margin
    QVERIFY(Near(column.pixel(100, 14), green));   // the spacer img7
    // Bar colour: white on black; coupon colour: the window-text colour on
    // itself.
    QCOMPARE(ShownColor(form_->edt2), QColor(Qt::black));
    QCOMPARE(ShownFontColor(form_->edt2), QColor(Qt::white));
    const QColor text = QApplication::palette(form_->edtyouhuiquancolor).color(QPalette::WindowText);
    QCOMPARE(ShownColor(form_->edtyouhuiquancolor), text);
    QCOMPARE(ShownFontColor(form_->edtyouhuiquancolor), text);
  }

  // What the window's events will change at run time shows at once: a tile's
  // colour, a colour field's background.
  void coloursSetLaterShow() {
    auto form = Shown();
    QVERIFY(form);
    const QColor green(192, 220, 192);
    form->rzpnllei5->setColor(green);
    QVERIFY(Near(form->rzpnllei5->grab().toImage().pixel(40, 8), green, 2));
    form->rzpnllei5->setColor(QColor(255, 255, 255));
    QVERIFY(Near(form->rzpnllei5->grab().toImage().pixel(40, 8), QColor(255, 255, 255), 2));
    TEdit* field = form->edt2;
    field->setColor(QColor(0, 0, 255));
    const QImage shot = field->grab().toImage();
    QVERIFY(Near(shot.pixel(shot.width() - 4, shot.height() / 2), QColor(0, 0, 255), 2));
    QCOMPARE(ShownColor(field), QColor(0, 0, 255));
    QCOMPARE(ShownFontColor(field), QColor(Qt::white));  // the text colour stays
  }

  void styleGroups_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kGroups)); ++i) QTest::newRow(kGroups[i].name) << i;
  }

  void styleGroups() {
    QFETCH(int, row);
    const GroupRow& g = kGroups[row];
    auto* group = Find<TRzRadioGroup>(form_.get(), g.name);
    QVERIFY(group);
    QStringList items;
    for (const char* i : g.items) items << QString::fromUtf8(i);
    QCOMPARE(group->items(), items);
    QCOMPARE(group->columns(), g.columns);
    QCOMPARE(group->itemIndex(), -1);
    for (int i = 0; i < group->Count(); ++i) {
      QCOMPARE(Item(group, i)->text(), items[i]);
      QVERIFY(!Item(group, i)->isChecked());
    }
    if (QString::fromLatin1(g.name) != QLatin1String("rzrdgrpleixing")) {
      // First item 20 from the left, 15 from the top; rows 25 apart.
      QCOMPARE(Item(group, 0)->pos(), QPoint(20, 15));
      if (group->Count() > 1 && (group->Count() + g.columns - 1) / g.columns > 1) {
        QCOMPARE(Item(group, 1)->pos(), QPoint(20, 40));
      }
    } else {
      // The shop type's first item: 20 from the left, 9 below its caption.
      QCOMPARE(Item(group, 0)->x(), 20);
      QCOMPARE(Item(group, 0)->y(), group->fontMetrics().height() + 9);
      QCOMPARE(Item(group, 1)->y(), Item(group, 0)->y());  // two columns, one row
    }
  }

  void pictures() {
    // The stored picture is checked first and then serves as the reference for what the control
    // draws.
    const QImage& left = form_->img1->Image();
    QCOMPARE(left.size(), QSize(1920, 1000));
    QVERIFY(qGray(left.pixel(100, 10)) < 100);   // dark band behind "参数设置"
    QVERIFY(qGray(left.pixel(100, 500)) > 245);  // white below
    QVERIFY(qGray(left.pixel(1900, 990)) > 245);
    const QImage& header = form_->img2->Image();
    QCOMPARE(header.size(), QSize(500, 50));
    const QRgb grey = header.pixel(250, 25);
    // Two limits for a middle grey; the equal red and blue values on the next check rule out a
    // tint between those two channels.
    QVERIFY(qGray(grey) > 100 && qGray(grey) < 160);
    QCOMPARE(qRed(grey), qBlue(grey));
    // Drawn at natural size from the top-left corner, clipped.
    const QImage shownLeft = form_->img1->grab().toImage();
    // Holds at a device pixel ratio of 1; at 2 the grabbed picture would measure 398 by 1388.
    QCOMPARE(shownLeft.size(), QSize(199, 694));
    // The control shows columns 0 to 198 and rows 0 to 693 of the larger picture, so the last
    // point is its bottom right corner. The same coordinates are used on both sides, which is what
    // drawing unscaled from the top left means.
    for (QPoint p : {QPoint(0, 0), QPoint(30, 20), QPoint(198, 49), QPoint(198, 693)}) {
      QCOMPARE(shownLeft.pixel(p), left.pixel(p));
    }
    const QImage shownHeader = form_->img2->grab().toImage();
    // Pixel (251, 49) is the last one visible in the 252 by 50 control, while the stored picture
    // is 500 wide and runs on to the right.
    QCOMPARE(shownHeader.pixel(251, 49), header.pixel(251, 49));
    // The empty pictures draw nothing.
    for (TImage* empty : {form_->img3, form_->img4, form_->img5, form_->img6, form_->img7}) {
      QVERIFY(empty->Image().isNull());
    }
  }

  void splitter() {
    QCOMPARE(form_->rzspltr1->handleWidth(), 4);
    // The two parts and the 4-pixel bar fill the window: 219 + 4 + 1122 = 1345.
    QCOMPARE(form_->rzspltr1->sizes(), (QList<int>{219, 1122}));
    QCOMPARE(form_->rzspltr1->orientation(), Qt::Horizontal);
  }

  // Dragging the bar widens the left column and narrows the middle area;
  // the right column keeps its 272 pixels, the controls on the picture keep
  // their places and the picture is not scaled.
  void draggingTheBar() {
    // Dragging changes sizes for good, so the shared window is left alone.
    auto form = Shown();
    QVERIFY(form);
    // Qt keeps a hidden handle 0 at the left edge; the bar between the first and the second part
    // is handle 1.
    QSplitterHandle* handle = form->rzspltr1->handle(1);
    QVERIFY(handle);
    // The middle of the 4-pixel bar. The same point is used as the base for the move and the
    // release, so the bar travels exactly 81 pixels.
    const QPoint grip(2, 300);
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    // The event is built by hand so that it carries the left button as held down: the splitter's
    // handle ignores a move without it. The changed-button field stays empty, as no button goes up
    // or down during a move.
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(81, 0)),
                     handle->mapToGlobal(QPointF(grip + QPoint(81, 0))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(81, 0));
    // 219 + 81 = 300 on the left, which leaves 1345 - 4 - 300 = 1041 on the right. The comparison
    // is repeated for a while, because the new layout may arrive only after further events.
    QTRY_COMPARE(form->rzspltr1->sizes(), (QList<int>{300, 1041}));
    // The right column gives up nothing, so the middle area bears the whole loss: 1041 - 272 =
    // 769, which is 81 less than the 850 at the start.
    QCOMPARE(form->scrlbx2->geometry(), QRect(1041 - 272, 0, 272, 714));
    QCOMPARE(form->wb1->geometry(), QRect(0, 0, 1041 - 272, 714));
    QCOMPARE(form->rzpgcntrladmin->geometry(), form->wb1->geometry());
    // Between its two 10-pixel margins the picture control takes 300 - 20 = 280, and the right
    // margin moves to 290.
    QCOMPARE(form->img1->geometry(), QRect(10, 10, 280, 694));
    QCOMPARE(form->rzpnl8->geometry(), QRect(290, 10, 10, 694));
    QCOMPARE(form->lbl5->pos(), QPoint(78, 24));
    QCOMPARE(form->rzpnllei2->pos(), QPoint(112, 193));
    const QImage shown = form->img1->grab().toImage();
    // Column 250 lay outside the control while it was 199 wide. Finding the picture's own column
    // 250 there shows that widening uncovers more of it instead of stretching it.
    QCOMPARE(shown.pixel(250, 20), form->img1->Image().pixel(250, 20));
  }

  // Checks how controls are stacked, what is selected and what is empty before the user does
  // anything. It reads the shared window, so no earlier test may have changed that.
  void startState() {
    // The store shows its second page; it lies under the web view.
    QCOMPARE(form_->rzpgcntrladmin->currentIndex(), 1);
    const QList<QObject*> order = form_->LowerRight->children();
    // Qt draws children in list order, later ones on top. The store and the web view fill the same
    // rectangle, so the order alone decides that the web view is seen.
    QVERIFY(order.indexOf(form_->rzpgcntrladmin) < order.indexOf(form_->wb1));
    // The buffer and the item code lie under the splitter.
    const QList<QObject*> top = form_->children();
    // Both controls count as shown in the table; what keeps them out of sight is that the splitter
    // comes later and covers the whole client area.
    QVERIFY(top.indexOf(form_->mmo1) < top.indexOf(form_->rzspltr1));
    QVERIFY(top.indexOf(form_->lstdaima) < top.indexOf(form_->rzspltr1));
    QVERIFY(form_->rect().contains(form_->mmo1->geometry()));
    QVERIFY(form_->rect().contains(form_->lstdaima->geometry()));
    // Right column: only the spacer, then the project panel of 684 pixels.
    QCOMPARE(form_->img7->geometry(), QRect(0, 0, 252, 10));
    QCOMPARE(form_->rzpnl5->geometry(), QRect(0, 10, 252, 684));
    // The spacer of 10 and the project panel of 684 add up to 694, the height of the scroll box
    // itself, so there is nothing to scroll at the start.
    QCOMPARE(form_->scrlbx1->Contents()->size(), QSize(252, 694));
    QVERIFY(form_->rzpnlcan10->isHidden());
    // Number 10 is left out because that panel starts in the right column, hidden, and not in the
    // store.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
      QWidget* p = Find(form_.get(), QStringLiteral("rzpnlcan%1").arg(n).toLatin1().constData());
      QVERIFY(form_->rzpgcntrladmin->isAncestorOf(p));
    }
    // The list is empty, no row selected; every tile is white.
    QCOMPARE(form_->lstlei->count(), 0);
    QCOMPARE(form_->lstlei->itemIndex(), -1);
    QCOMPARE(form_->lstlei->itemHeight(), 25);
    QCOMPARE(form_->lstlei->frameShape(), QFrame::NoFrame);
    QCOMPARE(form_->lstdaima->count(), 0);
    for (int n = 1; n <= 11; ++n) {
      auto* tile = Find<TRzPanel>(form_.get(), QStringLiteral("rzpnllei%1").arg(n).toLatin1().constData());
      QCOMPARE(tile->ShownColor(), QColor(255, 255, 255));
    }
    QVERIFY(form_->cbb1->isEditable());
    QCOMPARE(form_->cbb1->count(), 2);
    QCOMPARE(form_->cbb1->itemText(0), QStringLiteral("180"));
    QCOMPARE(form_->cbb1->itemText(1), QStringLiteral("190"));
  }

  // The controls start with the composer state's start values.
  void startTextsAreTheStatesStartValues() {
    // A default-made state is the reference. The window's form description and the state each hold
    // their own start values, and this test keeps the two from drifting apart.
    const lanye::ComposerState s;
    const auto q = [](const std::string& t) { return QString::fromStdString(t); };
    QCOMPARE(form_->lblleixing->text(), q(s.lblleixing));
    QCOMPARE(form_->cbb1->currentText(), q(s.cbb1));
    QCOMPARE(form_->edt6->text(), q(s.edt6));
    QCOMPARE(form_->edt2->text(), q(s.edt2));
    QCOMPARE(form_->edtname02->text(), q(s.edtname02));
    QCOMPARE(form_->edtyouhuiquancolor->text(), q(s.edtyouhuiquancolor));
    QCOMPARE(form_->edt10->text(), q(s.edt10));
    QCOMPARE(form_->mmo10->text(), q(s.mmo10));
    QCOMPARE(form_->mmo1->text(), q(s.mmo1));
    // Module 10 is missing here because edt10 holds a name, not a code; it is compared with its
    // own state member above.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
      // The number is padded to two digits with a zero: 1 gives "edt01" and 11 gives "edt11".
      auto* field = Find<TEdit>(
          form_.get(), QStringLiteral("edt%1").arg(n, 2, 10, QLatin1Char('0')).toLatin1().constData());
      QCOMPARE(field->text(), q(lanye::CodeField(s, n)));
    }
    QCOMPARE(form_->rzrdgrpleixing->itemIndex(), s.rzrdgrpleixing);
    // Also checks the way back: the state the window reports has to agree with the start value,
    // not just the text in the control.
    QCOMPARE(form_->State().mmo1, s.mmo1);
  }

  // The control table leaves the captions of these labels open; their full texts are compared here
  // with the templates, so that window and generator work from the same wording.
  void templateLabelsCarryTheTemplates() {
    const auto names = lanye::TemplateNames();
    for (QLabel* l : form_->TabSheet4->findChildren<QLabel*>()) {
      const std::string name = l->objectName().toStdString();
      // The page may hold labels that are not templates. Only listed names are passed on to
      // TemplateText().
      if (std::find(names.begin(), names.end(), name) != names.end()) {
        QCOMPARE(l->text(), QString::fromUtf8(lanye::TemplateText(name)));
      }
    }
  }

  // Creation wrote the start hint into the blank page, and nothing to disk.
  void startHint() {
    // The page loads on its own time, so its text is read again and again for up to 15 seconds
    // before the test gives up.
    QTRY_COMPARE_WITH_TIMEOUT(lanye::test::PageText(form_->wb1),
                              QStringLiteral("点击左边的标签，右侧选择样式即可预览"), 15000);
    // The hint belongs to the page alone; the buffer still has its start text, line break
    // included.
    QCOMPARE(form_->State().mmo1, std::string("mmo1\r\n"));
    // Read after the wait above, so files written while the page was loading would be noticed too.
    QVERIFY(folder_->Entries().isEmpty());
  }
};

LANYE_TEST_MAIN(LayoutTest, true)
#include "layout_test.moc"
