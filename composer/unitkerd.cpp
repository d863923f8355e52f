#include "unitkerd.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>
#include <limits>
#include <utility>

#include "catalogue.h"
#include "composer.h"
#include "platform_errors.h"
#include "previews.h"
#include "project_list.h"
#include "tapplication.h"
#include "templates.h"

using lanye::platform::Application;
using lanye::platform::Guarded;

TFrmkerd* Frmkerd = nullptr;

namespace {

constexpr int kColumnWidth = 252;
constexpr int kCustomModule = 10;
constexpr int kDividerModule = 11;
const QColor kHoverColour(192, 220, 192);
const QColor kTileColour(255, 255, 255);

// Runs at the end of a handler, also when its operation raised an error, so
// that the window shows the state as the operation left it before the error
// is reported.
template <class F>
class AtExit {
 public:
  explicit AtExit(F f) : f_(std::move(f)) {}
  ~AtExit() { f_(); }
  AtExit(const AtExit&) = delete;
  AtExit& operator=(const AtExit&) = delete;

 private:
  F f_;
};

QString Q(const std::string& s) { return QString::fromStdString(s); }

QStringList ToRows(const std::vector<std::string>& v) {
  QStringList out;
  out.reserve(static_cast<qsizetype>(v.size()));
  for (const std::string& s : v) out << Q(s);
  return out;
}

}  // namespace

TFrmkerd::TFrmkerd(QWidget* parent) : TForm(parent) {
  setupUi(this);
  dlgColor1 = new lanye::platform::TColorDialog(this);
  dlgColor1->setObjectName(QStringLiteral("dlgColor1"));
  // The hidden labels of the fourth store page carry the template texts.
  const auto names = lanye::TemplateNames();
  for (QLabel* l : TabSheet4->findChildren<QLabel*>()) {
    const std::string name = l->objectName().toStdString();
    if (std::binary_search(names.begin(), names.end(), std::string_view(name))) {
      l->setText(QString::fromUtf8(lanye::TemplateText(name)));
    }
  }

  modules_ = {{
      {rzpnllei1, rzpnlcan1, rzrdgrp01, edt01},
      {rzpnllei2, rzpnlcan2, rzrdgrp02, edt02},
      {rzpnllei3, rzpnlcan3, rzrdgrp03, edt03},
      {rzpnllei4, rzpnlcan4, rzrdgrp04, edt04},
      {rzpnllei5, rzpnlcan5, rzrdgrp05, edt05},
      {rzpnllei6, rzpnlcan6, rzrdgrp06, edt06},
      {rzpnllei7, rzpnlcan7, rzrdgrp07, edt07},
      {rzpnllei8, rzpnlcan8, rzrdgrp08, edt08},
      {rzpnllei9, rzpnlcan9, rzrdgrp09, edt09},
      {rzpnllei10, rzpnlcan10, nullptr, nullptr},
      {rzpnllei11, rzpnlcan11, rzrdgrp11, edt11},
  }};
  // The hidden code fields hold whole modules, longer than an edit's default limit.
  for (ModuleControls& m : modules_) {
    if (m.code) m.code->setMaxLength(std::numeric_limits<int>::max());
  }
  // The width's list is fixed: Enter must not add the typed text to it.
  cbb1->setInsertPolicy(QComboBox::NoInsert);
  // No inline completion: typing "1" must store "1", not a completed "180".
  cbb1->setCompleter(nullptr);

  Loaded();
  Wire();
  LayOutStack();
  SyncControls();
}

TFrmkerd::~TFrmkerd() {
  if (::Frmkerd == this) ::Frmkerd = nullptr;
}

void TFrmkerd::FormCreate() { lanye::ShowStartHint(*this); }

void TFrmkerd::FormClose() {
  if (Application) Application->Terminate();
}

// ---- Services to the core ----------------------------------------------------

void TFrmkerd::Navigate(const std::string& target) {
  wb1->Navigate(QString::fromStdString(target));
}

void TFrmkerd::DocumentWriteln(const std::string& text) {
  lanye::platform::TWebDocument* document = wb1->Document();
  if (!document) throw lanye::platform::EOleError("The web view holds no document");
  document->Writeln(QString::fromStdString(text));
}

void TFrmkerd::CopyToClipboard(const std::string& text) {
  // Through the buffer's own control, which shows the buffer.
  mmo1->setText(QString::fromStdString(text));
  mmo1->SelectAll();
  mmo1->CopyToClipboard();
}

void TFrmkerd::ShowMessage(const std::string& text, const std::string& caption) {
  lanye::platform::MessageBox(this, QString::fromStdString(text), QString::fromStdString(caption),
                              lanye::platform::MsgIcon::None);
}

// ---- Wiring -------------------------------------------------------------------

void TFrmkerd::Wire() {
  using lanye::platform::TRzPanel;
  using lanye::platform::TRzRadioGroup;
  using Handler = void (TFrmkerd::*)();
  using StyleHandler = void (TFrmkerd::*)(std::optional<int>);

  struct TileRow {
    TRzPanel* tile;
    Handler click, enter, leave;
  };
  const TileRow tiles[] = {
      {rzpnllei1, &TFrmkerd::rzpnllei1Click, &TFrmkerd::rzpnllei1MouseEnter, &TFrmkerd::rzpnllei1MouseLeave},
      {rzpnllei2, &TFrmkerd::rzpnllei2Click, &TFrmkerd::rzpnllei2MouseEnter, &TFrmkerd::rzpnllei2MouseLeave},
      {rzpnllei3, &TFrmkerd::rzpnllei3Click, &TFrmkerd::rzpnllei3MouseEnter, &TFrmkerd::rzpnllei3MouseLeave},
      {rzpnllei4, &TFrmkerd::rzpnllei4Click, &TFrmkerd::rzpnllei4MouseEnter, &TFrmkerd::rzpnllei4MouseLeave},
      {rzpnllei5, &TFrmkerd::rzpnllei5Click, &TFrmkerd::rzpnllei5MouseEnter, &TFrmkerd::rzpnllei5MouseLeave},
      {rzpnllei6, &TFrmkerd::rzpnllei6Click, &TFrmkerd::rzpnllei6MouseEnter, &TFrmkerd::rzpnllei6MouseLeave},
      {rzpnllei7, &TFrmkerd::rzpnllei7Click, &TFrmkerd::rzpnllei7MouseEnter, &TFrmkerd::rzpnllei7MouseLeave},
      {rzpnllei8, &TFrmkerd::rzpnllei8Click, &TFrmkerd::rzpnllei8MouseEnter, &TFrmkerd::rzpnllei8MouseLeave},
      {rzpnllei9, &TFrmkerd::rzpnllei9Click, &TFrmkerd::rzpnllei9MouseEnter, &TFrmkerd::rzpnllei9MouseLeave},
      {rzpnllei10, &TFrmkerd::rzpnllei10Click, &TFrmkerd::rzpnllei10MouseEnter, &TFrmkerd::rzpnllei10MouseLeave},
      {rzpnllei11, &TFrmkerd::rzpnllei11Click, &TFrmkerd::rzpnllei11MouseEnter, &TFrmkerd::rzpnllei11MouseLeave},
  };
  for (const TileRow& t : tiles) {
    connect(t.tile, &TRzPanel::clicked, this, Guarded([this, h = t.click] { (this->*h)(); }));
    connect(t.tile, &TRzPanel::mouseEntered, this, Guarded([this, h = t.enter] { (this->*h)(); }));
    connect(t.tile, &TRzPanel::mouseLeft, this, Guarded([this, h = t.leave] { (this->*h)(); }));
  }

  struct StyleRow {
    TRzRadioGroup* group;
    StyleHandler click;
  };
  const StyleRow styles[] = {
      {rzrdgrp01, &TFrmkerd::rzrdgrp01Click}, {rzrdgrp02, &TFrmkerd::rzrdgrp02Click},
      {rzrdgrp03, &TFrmkerd::rzrdgrp03Click}, {rzrdgrp04, &TFrmkerd::rzrdgrp04Click},
      {rzrdgrp05, &TFrmkerd::rzrdgrp05Click}, {rzrdgrp06, &TFrmkerd::rzrdgrp06Click},
      {rzrdgrp07, &TFrmkerd::rzrdgrp07Click}, {rzrdgrp08, &TFrmkerd::rzrdgrp08Click},
      {rzrdgrp09, &TFrmkerd::rzrdgrp09Click}, {rzrdgrp11, &TFrmkerd::rzrdgrp11Click},
  };
  for (const StyleRow& s : styles) {
    connect(s.group, &TRzRadioGroup::itemClicked, this,
            Guarded([this, h = s.click](int item) { (this->*h)(item); }));
    connect(s.group, &TRzRadioGroup::surfaceClicked, this,
            Guarded([this, h = s.click] { (this->*h)(std::nullopt); }));
  }
  connect(rzrdgrpleixing, &TRzRadioGroup::itemClicked, this, Guarded([this] { rzrdgrpleixingClick(); }));
  connect(rzrdgrpleixing, &TRzRadioGroup::surfaceClicked, this, Guarded([this] { rzrdgrpleixingClick(); }));

  struct ButtonRow {
    QPushButton* button;
    Handler click;
  };
  const ButtonRow buttons[] = {
      {btn2, &TFrmkerd::btn2Click},   {btn1, &TFrmkerd::btn1Click},   {btn9, &TFrmkerd::btn9Click},
      {btn11, &TFrmkerd::btn11Click}, {btn13, &TFrmkerd::btn13Click}, {btn15, &TFrmkerd::btn15Click},
      {btn17, &TFrmkerd::btn17Click}, {btn19, &TFrmkerd::btn19Click}, {btn21, &TFrmkerd::btn21Click},
      {btn23, &TFrmkerd::btn23Click}, {btn25, &TFrmkerd::btn25Click},
      {btn3, &TFrmkerd::btn3Click},   {btn4, &TFrmkerd::btn4Click},   {btn10, &TFrmkerd::btn10Click},
      {btn12, &TFrmkerd::btn12Click}, {btn14, &TFrmkerd::btn14Click}, {btn16, &TFrmkerd::btn16Click},
      {btn18, &TFrmkerd::btn18Click}, {btn20, &TFrmkerd::btn20Click}, {btn22, &TFrmkerd::btn22Click},
      {btn24, &TFrmkerd::btn24Click}, {btn26, &TFrmkerd::btn26Click},
      {btnup, &TFrmkerd::btnupClick}, {btndown, &TFrmkerd::btndownClick},
      {btndel, &TFrmkerd::btndelClick}, {btnclear, &TFrmkerd::btnclearClick},
      {btn5, &TFrmkerd::btn5Click},   {btntiqu, &TFrmkerd::btntiquClick},
  };
  for (const ButtonRow& b : buttons) {
    connect(b.button, &QPushButton::clicked, this, Guarded([this, h = b.click] { (this->*h)(); }));
  }

  // Picture size: every change the user makes, typed, deleted, pasted or picked.
  connect(cbb1, &QComboBox::editTextChanged, this, Guarded([this] {
            if (!syncing_) cbb1Change();
          }));
  // A pick of the item already shown changes no text, yet it is a pick.
  connect(cbb1, &QComboBox::activated, this, Guarded([this] {
            if (!syncing_ && cbb1->currentText() == Q(state_.cbb1)) cbb1Change();
          }));
  connect(edt6, &QLineEdit::textChanged, this, Guarded([this] {
            if (!syncing_) edt6Change();
          }));

  // Plain text inputs write their field and run nothing.
  const std::pair<lanye::platform::TEdit*, std::string lanye::ComposerState::*> plain[] = {
      {edt2, &lanye::ComposerState::edt2},
      {edtname02, &lanye::ComposerState::edtname02},
      {edtyouhuiquancolor, &lanye::ComposerState::edtyouhuiquancolor},
      {edt10, &lanye::ComposerState::edt10},
  };
  for (const auto& [edit, field] : plain) {
    connect(edit, &QLineEdit::textChanged, this, Guarded([this, edit = edit, field = field] {
              if (!syncing_) state_.*field = edit->text().toStdString();
            }));
  }
  connect(mmo10, &QPlainTextEdit::textChanged, this, Guarded([this] {
            if (!syncing_) state_.mmo10 = mmo10->text().toStdString();
          }));

  // A QLineEdit has no double-click signal of its own.
  edt2->installEventFilter(this);
  edtyouhuiquancolor->installEventFilter(this);

  // The stack keeps the column's scroll offset.
  connect(scrlbx1->verticalScrollBar(), &QScrollBar::valueChanged, this, Guarded([this](int v) {
            if (!layingOut_) stack_.SetScrollOffset(v);
          }));
}

bool TFrmkerd::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    if (watched == edt2) {
      Guarded([this] { edt2DblClick(); })();
    } else if (watched == edtyouhuiquancolor) {
      Guarded([this] { edtyouhuiquancolorDblClick(); })();
    }
  }
  return TForm::eventFilter(watched, event);
}

// ---- Handlers -------------------------------------------------------------------

void TFrmkerd::rzpnllei1Click() { OpenModule(1); }
void TFrmkerd::rzpnllei2Click() { OpenModule(2); }
void TFrmkerd::rzpnllei3Click() { OpenModule(3); }
void TFrmkerd::rzpnllei4Click() { OpenModule(4); }
void TFrmkerd::rzpnllei5Click() { OpenModule(5); }
void TFrmkerd::rzpnllei6Click() { OpenModule(6); }
void TFrmkerd::rzpnllei7Click() { OpenModule(7); }
void TFrmkerd::rzpnllei8Click() { OpenModule(8); }
void TFrmkerd::rzpnllei9Click() { OpenModule(9); }
void TFrmkerd::rzpnllei10Click() { OpenModule(10); }
void TFrmkerd::rzpnllei11Click() { OpenModule(11); }

void TFrmkerd::rzpnllei1MouseEnter() { HoverTile(1, true); }
void TFrmkerd::rzpnllei2MouseEnter() { HoverTile(2, true); }
void TFrmkerd::rzpnllei3MouseEnter() { HoverTile(3, true); }
void TFrmkerd::rzpnllei4MouseEnter() { HoverTile(4, true); }
void TFrmkerd::rzpnllei5MouseEnter() { HoverTile(5, true); }
void TFrmkerd::rzpnllei6MouseEnter() { HoverTile(6, true); }
void TFrmkerd::rzpnllei7MouseEnter() { HoverTile(7, true); }
void TFrmkerd::rzpnllei8MouseEnter() { HoverTile(8, true); }
void TFrmkerd::rzpnllei9MouseEnter() { HoverTile(9, true); }
void TFrmkerd::rzpnllei10MouseEnter() { HoverTile(10, true); }
void TFrmkerd::rzpnllei11MouseEnter() { HoverTile(11, true); }
void TFrmkerd::rzpnllei1MouseLeave() { HoverTile(1, false); }
void TFrmkerd::rzpnllei2MouseLeave() { HoverTile(2, false); }
void TFrmkerd::rzpnllei3MouseLeave() { HoverTile(3, false); }
void TFrmkerd::rzpnllei4MouseLeave() { HoverTile(4, false); }
void TFrmkerd::rzpnllei5MouseLeave() { HoverTile(5, false); }
void TFrmkerd::rzpnllei6MouseLeave() { HoverTile(6, false); }
void TFrmkerd::rzpnllei7MouseLeave() { HoverTile(7, false); }
void TFrmkerd::rzpnllei8MouseLeave() { HoverTile(8, false); }
void TFrmkerd::rzpnllei9MouseLeave() { HoverTile(9, false); }
void TFrmkerd::rzpnllei10MouseLeave() { HoverTile(10, false); }
void TFrmkerd::rzpnllei11MouseLeave() { HoverTile(11, false); }

void TFrmkerd::rzrdgrpleixingClick() {
  const AtExit sync([this] { SyncControls(); });
  lanye::SetShopType(state_, rzrdgrpleixing->itemIndex());
}

void TFrmkerd::rzrdgrp01Click(std::optional<int> item) { StyleClick(1, item); }
void TFrmkerd::rzrdgrp02Click(std::optional<int> item) { StyleClick(2, item); }
void TFrmkerd::rzrdgrp03Click(std::optional<int> item) { StyleClick(3, item); }
void TFrmkerd::rzrdgrp04Click(std::optional<int> item) { StyleClick(4, item); }
void TFrmkerd::rzrdgrp05Click(std::optional<int> item) { StyleClick(5, item); }
void TFrmkerd::rzrdgrp06Click(std::optional<int> item) { StyleClick(6, item); }
void TFrmkerd::rzrdgrp07Click(std::optional<int> item) { StyleClick(7, item); }
void TFrmkerd::rzrdgrp08Click(std::optional<int> item) { StyleClick(8, item); }
void TFrmkerd::rzrdgrp09Click(std::optional<int> item) { StyleClick(9, item); }
void TFrmkerd::rzrdgrp11Click(std::optional<int> item) { StyleClick(11, item); }

void TFrmkerd::cbb1Change() {
  const AtExit sync([this] { SyncControls(); });
  lanye::SetPictureWidth(state_, cbb1->currentText().toStdString());
}

void TFrmkerd::edt6Change() {
  const AtExit sync([this] { SyncControls(); });
  lanye::SetPictureHeight(state_, edt6->text().toStdString());
}

void TFrmkerd::edt2DblClick() { PickColourFor(lanye::ColourPicker::kBar, edt2); }
void TFrmkerd::edtyouhuiquancolorDblClick() {
  PickColourFor(lanye::ColourPicker::kCoupon, edtyouhuiquancolor);
}

void TFrmkerd::btn2Click() { AddClick(1); }
void TFrmkerd::btn1Click() { AddClick(2); }
void TFrmkerd::btn9Click() { AddClick(3); }
void TFrmkerd::btn11Click() { AddClick(4); }
void TFrmkerd::btn13Click() { AddClick(5); }
void TFrmkerd::btn15Click() { AddClick(6); }
void TFrmkerd::btn17Click() { AddClick(7); }
void TFrmkerd::btn19Click() { AddClick(8); }
void TFrmkerd::btn21Click() { AddClick(9); }
void TFrmkerd::btn23Click() { AddClick(10); }
void TFrmkerd::btn25Click() { AddClick(11); }

void TFrmkerd::btn3Click() { CancelClick(1); }
void TFrmkerd::btn4Click() { CancelClick(2); }
void TFrmkerd::btn10Click() { CancelClick(3); }
void TFrmkerd::btn12Click() { CancelClick(4); }
void TFrmkerd::btn14Click() { CancelClick(5); }
void TFrmkerd::btn16Click() { CancelClick(6); }
void TFrmkerd::btn18Click() { CancelClick(7); }
void TFrmkerd::btn20Click() { CancelClick(8); }
void TFrmkerd::btn22Click() { CancelClick(9); }
void TFrmkerd::btn24Click() { CancelClick(10); }
void TFrmkerd::btn26Click() { CancelClick(11); }

void TFrmkerd::btnupClick() {
  int selection = kKeepSelection;
  const AtExit sync([this, &selection] { SyncControls(selection); });
  if (lanye::MoveItemUp(state_, lstlei->ItemIndex())) {
    selection = -1;
    SyncControls(selection);
    lstlei->setFocus();
  }
}

void TFrmkerd::btndownClick() {
  int selection = kKeepSelection;
  const AtExit sync([this, &selection] { SyncControls(selection); });
  if (lanye::MoveItemDown(state_, lstlei->ItemIndex())) {
    selection = -1;
    SyncControls(selection);
    lstlei->setFocus();
  }
}

void TFrmkerd::btndelClick() {
  const AtExit sync([this] { SyncControls(-1); });
  lanye::DeleteItem(state_, lstlei->ItemIndex());
}

void TFrmkerd::btnclearClick() {
  const AtExit sync([this] { SyncControls(-1); });
  lanye::ClearProject(state_);
}

void TFrmkerd::btn5Click() {
  const AtExit sync([this] { SyncControls(); });
  lanye::PreviewPage(state_, *this);
}

void TFrmkerd::btntiquClick() {
  const AtExit sync([this] { SyncControls(); });
  lanye::ExtractCode(state_, *this);
}

// ---- The window's own steps -------------------------------------------------------

QWidget* TFrmkerd::StackWidget(int item) {
  return item == lanye::kSpacer ? static_cast<QWidget*>(img7) : Controls(item).panel;
}

void TFrmkerd::OpenModule(int module) {
  QWidget* panel = Controls(module).panel;
  const bool fromStore = !stack_.InColumn(module);
  if (!stack_.Open(module)) return;  // already open: nothing moves
  if (fromStore) panel->setParent(scrlbx1->Contents());
  LayOutStack();
  panel->show();
}

void TFrmkerd::HoverTile(int module, bool over) {
  Controls(module).tile->setColor(over ? kHoverColour : kTileColour);
}

void TFrmkerd::StyleClick(int module, std::optional<int> item) {
  const AtExit sync([this] { SyncControls(); });
  if (item) {
    lanye::ChooseStyle(state_, *this, module, *item);
  } else {
    lanye::RerunStyle(state_, *this, module);
  }
}

void TFrmkerd::AddClick(int module) {
  const AtExit sync([this] { SyncControls(); });
  if (lanye::AddModule(state_, module)) {
    if (stack_.Hide(module)) {
      Controls(module).panel->hide();
      LayOutStack();
    }
  } else {
    ShowMessage(lanye::kMissingChoiceMessage, lanye::kMessageCaption);
  }
}

void TFrmkerd::CancelClick(int module) {
  const AtExit sync([this] { SyncControls(); });
  if (stack_.Hide(module)) {
    Controls(module).panel->hide();
    LayOutStack();
  }
  // The divider line keeps its choice; the custom module has none.
  if (module != kCustomModule && module != kDividerModule) {
    lanye::StyleChoice(state_, module) = -1;
  }
}

void TFrmkerd::PickColourFor(lanye::ColourPicker picker, lanye::platform::TEdit* field) {
  const AtExit sync([this] { SyncControls(); });
  dlgColor1->SetColor(state_.dlgColor1);
  const bool ok = dlgColor1->Execute();
  if (const auto colour = lanye::PickColour(state_, picker, ok, dlgColor1->Color())) {
    field->setColor(lanye::platform::ToQColor(*colour));
  }
}

void TFrmkerd::LayOutStack() {
  const lanye::StackLayout& layout = stack_.Layout();
  layingOut_ = true;
  scrlbx1->Contents()->resize(kColumnWidth, layout.contentHeight);
  for (const lanye::StackItem& item : layout.items) {
    StackWidget(item.item)->setGeometry(0, item.top, kColumnWidth, item.height);
  }
  rzpnl5->setGeometry(0, layout.projectTop, kColumnWidth, layout.projectHeight);
  rzpnl5->setVisible(layout.projectHeight > 0);
  scrlbx1->verticalScrollBar()->setValue(layout.scrollOffset);
  layingOut_ = false;
}

void TFrmkerd::SyncControls(int selection) {
  syncing_ = true;
  const AtExit done([this] { syncing_ = false; });

  rzrdgrpleixing->setItemIndex(state_.rzrdgrpleixing);
  if (lblleixing->text() != Q(state_.lblleixing)) lblleixing->setText(Q(state_.lblleixing));

  for (int n = 1; n <= lanye::kModuleCount; ++n) {
    if (n == kCustomModule) continue;
    ModuleControls& m = Controls(n);
    if (m.group->itemIndex() != lanye::StyleChoice(state_, n)) {
      m.group->setItemIndex(lanye::StyleChoice(state_, n));
    }
    const QString code = Q(lanye::CodeField(state_, n));
    if (m.code->text() != code) m.code->setText(code);
  }

  // Only what differs is set, so that typing keeps its cursor.
  if (cbb1->currentText() != Q(state_.cbb1)) cbb1->setEditText(Q(state_.cbb1));
  if (edt6->text() != Q(state_.edt6)) edt6->setText(Q(state_.edt6));
  cbb1->setEnabled(state_.cbb1Enabled);
  edt6->setEnabled(state_.edt6Enabled);
  const std::pair<lanye::platform::TEdit*, const std::string*> edits[] = {
      {edt2, &state_.edt2},
      {edtname02, &state_.edtname02},
      {edtyouhuiquancolor, &state_.edtyouhuiquancolor},
      {edt10, &state_.edt10},
  };
  for (const auto& [edit, value] : edits) {
    if (edit->text() != Q(*value)) edit->setText(Q(*value));
  }
  if (mmo10->text() != Q(state_.mmo10)) mmo10->setText(Q(state_.mmo10));
  if (mmo1->text() != Q(state_.mmo1)) mmo1->setText(Q(state_.mmo1));

  const QStringList labels = ToRows(state_.lstlei);
  const int keep = lstlei->ItemIndex();
  if (lstlei->Items() != labels) lstlei->SetItems(labels);
  const int row = selection == kKeepSelection ? keep : selection;
  if (lstlei->ItemIndex() != row) lstlei->SetItemIndex(row);
  const QStringList code = ToRows(state_.lstdaima);
  if (lstdaima->Items() != code) lstdaima->SetItems(code);
}
