#include "composer/unitkerd.h"

#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <algorithm>
#include <limits>
#include <span>
#include <string_view>
#include <utility>

#include "generator/catalogue.h"
#include "generator/dispatch.h"
#include "generator/previews.h"
#include "generator/project_list.h"
#include "platform/platform_errors.h"
#include "platform/tapplication.h"
#include "templates/templates.h"

using lanye::platform::Application;
using lanye::platform::Guarded;

TFrmkerd* Frmkerd = nullptr;

namespace {

const QColor kHoverColour(192, 220, 192);
const QColor kTileColour(255, 255, 255);

QString Q(const std::string& s) { return QString::fromStdString(s); }

QStringList Texts(std::span<const std::string_view> texts) {
  QStringList out;
  for (std::string_view t : texts) out << QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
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

  using F = TFrmkerd;
  modules_ = {{
      {rzpnllei1, rzpnlcan1, rzrdgrp01, btn2, btn3, edt01, &F::rzpnllei1Click, &F::rzpnllei1MouseEnter,
       &F::rzpnllei1MouseLeave, &F::rzrdgrp01Click, &F::btn2Click, &F::btn3Click},
      {rzpnllei2, rzpnlcan2, rzrdgrp02, btn1, btn4, edt02, &F::rzpnllei2Click, &F::rzpnllei2MouseEnter,
       &F::rzpnllei2MouseLeave, &F::rzrdgrp02Click, &F::btn1Click, &F::btn4Click},
      {rzpnllei3, rzpnlcan3, rzrdgrp03, btn9, btn10, edt03, &F::rzpnllei3Click, &F::rzpnllei3MouseEnter,
       &F::rzpnllei3MouseLeave, &F::rzrdgrp03Click, &F::btn9Click, &F::btn10Click},
      {rzpnllei4, rzpnlcan4, rzrdgrp04, btn11, btn12, edt04, &F::rzpnllei4Click, &F::rzpnllei4MouseEnter,
       &F::rzpnllei4MouseLeave, &F::rzrdgrp04Click, &F::btn11Click, &F::btn12Click},
      {rzpnllei5, rzpnlcan5, rzrdgrp05, btn13, btn14, edt05, &F::rzpnllei5Click, &F::rzpnllei5MouseEnter,
       &F::rzpnllei5MouseLeave, &F::rzrdgrp05Click, &F::btn13Click, &F::btn14Click},
      {rzpnllei6, rzpnlcan6, rzrdgrp06, btn15, btn16, edt06, &F::rzpnllei6Click, &F::rzpnllei6MouseEnter,
       &F::rzpnllei6MouseLeave, &F::rzrdgrp06Click, &F::btn15Click, &F::btn16Click},
      {rzpnllei7, rzpnlcan7, rzrdgrp07, btn17, btn18, edt07, &F::rzpnllei7Click, &F::rzpnllei7MouseEnter,
       &F::rzpnllei7MouseLeave, &F::rzrdgrp07Click, &F::btn17Click, &F::btn18Click},
      {rzpnllei8, rzpnlcan8, rzrdgrp08, btn19, btn20, edt08, &F::rzpnllei8Click, &F::rzpnllei8MouseEnter,
       &F::rzpnllei8MouseLeave, &F::rzrdgrp08Click, &F::btn19Click, &F::btn20Click},
      {rzpnllei9, rzpnlcan9, rzrdgrp09, btn21, btn22, edt09, &F::rzpnllei9Click, &F::rzpnllei9MouseEnter,
       &F::rzpnllei9MouseLeave, &F::rzrdgrp09Click, &F::btn21Click, &F::btn22Click},
      {rzpnllei10, rzpnlcan10, nullptr, btn23, btn24, nullptr, &F::rzpnllei10Click, &F::rzpnllei10MouseEnter,
       &F::rzpnllei10MouseLeave, nullptr, &F::btn23Click, &F::btn24Click},
      {rzpnllei11, rzpnlcan11, rzrdgrp11, btn25, btn26, edt11, &F::rzpnllei11Click, &F::rzpnllei11MouseEnter,
       &F::rzpnllei11MouseLeave, &F::rzrdgrp11Click, &F::btn25Click, &F::btn26Click},
  }};
  // The hidden code fields hold whole modules, longer than an edit's default limit.
  for (ModuleControls& m : modules_) {
    if (m.code) m.code->setMaxLength(std::numeric_limits<int>::max());
  }
  // The form gives the groups; their items are the catalogue's.
  for (int n = 1; n <= lanye::kModuleCount; ++n) {
    if (auto* group = Controls(n).group) group->setItems(Texts(lanye::Module(n).styles));
  }
  rzrdgrpleixing->setItems(Texts(lanye::kShopTypeItems));
  // The width's list is fixed: Enter must not add the typed text to it.
  cbb1->setInsertPolicy(QComboBox::NoInsert);
  // No inline completion: typing "1" must store "1", not a completed "180".
  cbb1->setCompleter(nullptr);

  Loaded();
  // The stack lays out the form's own numbers: the spacer's and each panel's
  // height, the column's height, and which panels start in the column.
  lanye::StackGeometry geometry{img7->height(), scrlbx1->contentsRect().height(), {}};
  for (const ModuleControls& m : modules_) {
    const bool inColumn = m.panel->parentWidget() == scrlbx1->Contents();
    geometry.panels.push_back({m.panel->height(), inColumn ? std::optional(m.panel->y()) : std::nullopt});
  }
  stack_ = lanye::PanelStack(std::move(geometry));
  Wire();
  LayOutStack();
  // Every control starts from the state; later only what changes is shown.
  syncing_ = true;
  // Inputs that only the user changes afterwards.
  const std::pair<QLineEdit*, const std::string*> typed[] = {{edtname02, &state_.edtname02},
                                                             {edt10, &state_.edt10}};
  for (const auto& [edit, value] : typed) {
    if (edit->text() != Q(*value)) edit->setText(Q(*value));
  }
  if (mmo10->text() != Q(state_.mmo10)) mmo10->setText(Q(state_.mmo10));
  lstlei->Clear();
  lstdaima->Clear();
  syncing_ = false;
  ShowFields();
  ShowBuffer();
}

TFrmkerd::~TFrmkerd() {
  if (::Frmkerd == this) ::Frmkerd = nullptr;
}

void TFrmkerd::FormCreate() { lanye::ShowStartHint(*this); }

void TFrmkerd::FormClose() {
  if (Application) Application->Terminate();
}

// ---- Services to the core ----------------------------------------------------

void TFrmkerd::Navigate(const std::string& target) { wb1->Navigate(QString::fromStdString(target)); }

void TFrmkerd::DocumentWriteln(const std::string& text) {
  lanye::platform::TWebDocument* document = wb1->Document();
  if (!document) throw lanye::platform::EOleError("The web view holds no document");
  document->Writeln(QString::fromStdString(text));
}

void TFrmkerd::CopyToClipboard(const std::string& text) {
  // Straight onto the clipboard: a copy of an empty selection would leave the
  // old text there, and mmo1 already mirrors the buffer.
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void TFrmkerd::ShowMessage(const std::string& text, const std::string& caption) {
  lanye::platform::MessageBox(this, QString::fromStdString(text), QString::fromStdString(caption),
                              lanye::platform::MsgIcon::None);
}

// ---- Wiring -------------------------------------------------------------------

template <class F>
auto TFrmkerd::Handle(F f) {
  return Guarded([this, f = std::move(f)](auto... args) mutable {
    // Also when the operation raised an error: the window shows the state as
    // the operation left it before the error is reported.
    const auto show = qScopeGuard([this] { ShowFields(); });
    if constexpr (std::is_invocable_v<F&, decltype(args)...>) {
      f(args...);
    } else {
      f();
    }
  });
}

void TFrmkerd::Wire() {
  using lanye::platform::TRzPanel;
  using lanye::platform::TRzRadioGroup;
  const auto run = [this](Handler h) { return Handle([this, h] { (this->*h)(); }); };

  for (const ModuleControls& m : modules_) {
    connect(m.tile, &TRzPanel::clicked, this, run(m.click));
    connect(m.tile, &TRzPanel::mouseEntered, this, run(m.enter));
    connect(m.tile, &TRzPanel::mouseLeft, this, run(m.leave));
    connect(m.add, &QPushButton::clicked, this, run(m.addClick));
    connect(m.cancel, &QPushButton::clicked, this, run(m.cancelClick));
    if (m.group) {
      connect(m.group, &TRzRadioGroup::itemClicked, this,
              Handle([this, h = m.style](int item) { (this->*h)(item); }));
      connect(m.group, &TRzRadioGroup::surfaceClicked, this,
              Handle([this, h = m.style] { (this->*h)(std::nullopt); }));
    }
  }
  connect(rzrdgrpleixing, &TRzRadioGroup::itemClicked, this, run(&TFrmkerd::rzrdgrpleixingClick));
  connect(rzrdgrpleixing, &TRzRadioGroup::surfaceClicked, this, run(&TFrmkerd::rzrdgrpleixingClick));

  const std::pair<QPushButton*, Handler> buttons[] = {
      {btnup, &TFrmkerd::btnupClick},   {btndown, &TFrmkerd::btndownClick},
      {btndel, &TFrmkerd::btndelClick}, {btnclear, &TFrmkerd::btnclearClick},
      {btn5, &TFrmkerd::btn5Click},     {btntiqu, &TFrmkerd::btntiquClick},
  };
  for (const auto& [button, handler] : buttons) connect(button, &QPushButton::clicked, this, run(handler));

  // Picture size: every change the user makes, typed, deleted, pasted or picked.
  connect(cbb1, &QComboBox::editTextChanged, this, Handle([this] {
            if (!syncing_) cbb1Change();
          }));
  // A pick of the item already shown changes no text, yet it is a pick.
  connect(cbb1, &QComboBox::activated, this, Handle([this] {
            if (!syncing_ && cbb1->currentText() == Q(state_.cbb1)) cbb1Change();
          }));
  connect(edt6, &QLineEdit::textChanged, this, Handle([this] {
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
    // Guarded alone, without Handle, so a keystroke here does not run ShowFields. The member
    // pointer is copied into the lambda because the array is gone once Wire returns.
    connect(edit, &QLineEdit::textChanged, this, Guarded([this, field = field](const QString& text) {
              if (!syncing_) state_.*field = text.toStdString();
            }));
  }
  connect(mmo10, &lanye::platform::TMemo::changed, this, Guarded([this] {
            if (!syncing_) state_.mmo10 = mmo10->text().toStdString();
          }));

  // A QLineEdit has no double-click signal of its own.
  edt2->installEventFilter(this);
  edtyouhuiquancolor->installEventFilter(this);

  // The stack keeps the column's scroll offset.
  connect(scrlbx1->verticalScrollBar(), &QScrollBar::valueChanged, this, Guarded([this](int v) {
            // Resizing the contents in LayOutStack can make the scroll bar clamp its value. Taken
            // as a user's scroll, that would overwrite the offset in stack_ before LayOutStack has
            // read it.
            if (!layingOut_) stack_.SetScrollOffset(v);
          }));
}

bool TFrmkerd::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick && (watched == edt2 || watched == edtyouhuiquancolor)) {
    auto* field = static_cast<QLineEdit*>(watched);
    const QString before = field->text();
    if (watched == edt2) {
      Handle([this] { edt2DblClick(); })();
    } else {
      Handle([this] { edtyouhuiquancolorDblClick(); })();
    }
    // The double click picks a colour instead of selecting a word, and a new
    // colour text shows from its start, so that the colour itself stays in view.
    if (field->text() != before) field->home(false);
    return true;
  }
  return TForm::eventFilter(watched, event);
}

// ---- Handlers -------------------------------------------------------------------

void TFrmkerd::rzrdgrpleixingClick() { lanye::SetShopType(state_, rzrdgrpleixing->itemIndex()); }

void TFrmkerd::cbb1Change() { lanye::SetPictureWidth(state_, cbb1->currentText().toStdString()); }

void TFrmkerd::edt6Change() { lanye::SetPictureHeight(state_, edt6->text().toStdString()); }

void TFrmkerd::MoveClick(int direction) {
  const int selected = lstlei->itemIndex();
  const bool moved =
      direction < 0 ? lanye::MoveItemUp(state_, selected) : lanye::MoveItemDown(state_, selected);
  if (!moved) return;
  // A move by one place alters two neighbouring rows, so only these are rewritten, both from the
  // state as it is after the move. With row 3 selected and direction -1 they are rows 3 and 2.
  ShowRow(selected);
  ShowRow(selected + direction);
  lstlei->setItemIndex(-1);
  lstlei->setFocus();
}

void TFrmkerd::btndelClick() {
  const int selected = lstlei->itemIndex();
  // The size shows whether DeleteItem removed anything. Both controls must lose the same row as
  // the state, because a row number stands for the same item in all of them. The selection is
  // cleared in either case.
  const std::size_t before = state_.lstlei.size();
  lanye::DeleteItem(state_, selected);
  if (state_.lstlei.size() < before) {
    lstlei->DeleteRow(selected);
    lstdaima->DeleteRow(selected);
  }
  lstlei->setItemIndex(-1);
}

void TFrmkerd::btnclearClick() {
  lanye::ClearProject(state_);
  lstlei->Clear();
  lstdaima->Clear();
}

void TFrmkerd::btn5Click() {
  const auto show = qScopeGuard([this] { ShowBuffer(); });
  lanye::PreviewPage(state_, *this);
}

void TFrmkerd::btntiquClick() { lanye::ExtractCode(state_, *this); }

// ---- The window's own steps -------------------------------------------------------

QWidget* TFrmkerd::StackWidget(int item) {
  return item == lanye::kSpacer ? static_cast<QWidget*>(img7) : Controls(item).panel;
}

void TFrmkerd::OpenModule(int module) {
  QWidget* panel = Controls(module).panel;
  // Asked before Open, which marks the panel as in the column and would make this false on the
  // first opening.
  const bool fromStore = !stack_.InColumn(module);
  // Its top in the store is its store position, which the store's own
  // alignment moves up to 2 once the panel above it has left.
  if (!stack_.Open(module, panel->y())) return;  // already open: nothing moves
  // Reparenting comes after Open has taken panel->y(), which until here is the position in the
  // store: with a store top of 2 and the column scrolled by 150, the panel ranks at 152.
  if (fromStore) panel->setParent(scrlbx1->Contents());
  LayOutStack();
  // setParent hides a widget, and a closed panel is hidden as well, so it must be shown
  // explicitly. Doing so after the layout makes it appear in its new place.
  panel->show();
}

void TFrmkerd::HoverTile(int module, bool over) {
  Controls(module).tile->setColor(over ? kHoverColour : kTileColour);
}

void TFrmkerd::StyleClick(int module, std::optional<int> item) {
  const auto show = qScopeGuard([this] { ShowBuffer(); });
  if (item) {
    lanye::ChooseStyle(state_, *this, module, *item);
  } else {
    lanye::RerunStyle(state_, *this, module);
  }
}

void TFrmkerd::AddClick(int module) {
  const std::size_t before = state_.lstlei.size();
  const bool added = lanye::AddModule(state_, module);
  // Whether a row appeared and whether the call succeeded are tested apart: an appended row is
  // shown whatever AddModule returned, while the result alone decides between closing the panel
  // and the message.
  if (state_.lstlei.size() > before) {
    const QString label = Q(state_.lstlei.back());
    lstlei->AddRow(label);
    lstdaima->AddRow(Q(state_.lstdaima.back()));
  }
  if (added) {
    HidePanel(module);
  } else {
    ShowMessage(lanye::kMissingChoiceMessage, lanye::kMessageCaption);
  }
}

void TFrmkerd::CancelClick(int module) {
  // The panel is closed first, so it is gone from the column even if CancelModule throws.
  HidePanel(module);
  lanye::CancelModule(state_, module);
}

void TFrmkerd::HidePanel(int module) {
  if (stack_.Hide(module)) {
    // A hidden panel is no longer among the layout's items, so LayOutStack would leave its widget
    // standing; it has to be hidden here.
    Controls(module).panel->hide();
    LayOutStack();
  }
}

void TFrmkerd::PickColourFor(lanye::ColourPicker picker, lanye::platform::TEdit* field) {
  dlgColor1->SetColor(state_.dlgColor1);
  const bool ok = dlgColor1->Execute();
  // PickColour is called for a cancelled dialog too and learns of it through ok; the field is
  // painted only if a colour comes back. Text that the picker wrote to the state appears through
  // ShowFields when the handler ends.
  if (const auto colour = lanye::PickColour(state_, picker, ok, dlgColor1->Color())) {
    field->setColor(lanye::platform::ToQColor(*colour));
  }
}

void TFrmkerd::LayOutStack() {
  const lanye::StackLayout& layout = stack_.Layout();
  QWidget* contents = scrlbx1->Contents();
  const int width = contents->width();  // the column's, as the form has it
  layingOut_ = true;
  contents->resize(width, layout.contentHeight);
  for (const lanye::StackItem& item : layout.items) {
    QWidget* w = StackWidget(item.item);
    // The widget keeps its own height. The stack took the heights once, in the constructor, so a
    // panel resized later would overlap its neighbour or leave a gap.
    w->setGeometry(0, item.top, width, w->height());
  }
  // In a column of 600, a spacer of 10 and a panel of 200 give the project panel top 210 and
  // height 390. With 700 of panels the stack ends at 710, the project panel gets 0 and is hidden,
  // and the column can scroll by 110.
  rzpnl5->setGeometry(0, layout.projectTop, width, layout.projectHeight);
  rzpnl5->setVisible(layout.projectHeight > 0);
  scrlbx1->verticalScrollBar()->setValue(layout.scrollOffset);
  layingOut_ = false;
}

void TFrmkerd::ShowFields() {
  syncing_ = true;
  const auto done = qScopeGuard([this] { syncing_ = false; });

  rzrdgrpleixing->setItemIndex(state_.rzrdgrpleixing);
  if (lblleixing->text() != Q(state_.lblleixing)) lblleixing->setText(Q(state_.lblleixing));

  for (const ModuleControls& m : modules_) {
    if (!m.group) continue;  // the custom module has neither choice nor code field
    const int module = static_cast<int>(&m - modules_.data()) + 1;
    const int choice = lanye::StyleChoice(state_, module);
    if (m.group->itemIndex() != choice) m.group->setItemIndex(choice);
    const QString code = Q(lanye::CodeField(state_, module));
    if (m.code->text() != code) m.code->setText(code);
  }

  // Only what differs is set, so that typing keeps its cursor.
  if (cbb1->currentText() != Q(state_.cbb1)) cbb1->setEditText(Q(state_.cbb1));
  if (edt6->text() != Q(state_.edt6)) edt6->setText(Q(state_.edt6));
  cbb1->setEnabled(state_.cbb1Enabled);
  edt6->setEnabled(state_.edt6Enabled);
  // The colour pickers write these two; the other typed inputs only the user.
  for (const auto& [edit, value] :
       {std::pair{edt2, &state_.edt2}, std::pair{edtyouhuiquancolor, &state_.edtyouhuiquancolor}}) {
    if (edit->text() != Q(*value)) edit->setText(Q(*value));
  }
}

void TFrmkerd::ShowBuffer() {
  const QString buffer = Q(state_.mmo1);
  if (mmo1->text() != buffer) mmo1->setText(buffer);
}

void TFrmkerd::ShowRow(int row) {
  // Both lists are indexed unchecked, so row must exist in each. MoveClick calls this only after a
  // move has succeeded.
  const auto i = static_cast<std::size_t>(row);
  lstlei->SetRow(row, Q(state_.lstlei[i]));
  lstdaima->SetRow(row, Q(state_.lstdaima[i]));
}
