#pragma once
// The composer window: every control of the form description, the composer
// state that the controls show, and the window's services to the core.

#include <array>
#include <optional>
#include <string>

#include "composer/panel_stack.h"
#include "generator/colour.h"
#include "generator/composer_state.h"
#include "generator/window_services.h"
#include "platform/dialogs.h"
#include "platform/tform.h"
#include "ui_unitkerd.h"

// Controls are members, named as in the form description (btn2, rzrdgrp01,
// wb1, ...); findChild<T*>("name") reaches each of them too.
//
// How the controls follow the state: the composer state is the one truth.
// Typed inputs write it at once; every handler runs through one wrapper that
// afterwards (also after an error) shows the small fields, whose cost does
// not depend on the project: shop type, page width, style choices, code
// fields, picture size and colour fields, each set only when it differs.
// What grows with the project is updated only by the handlers that change
// it, by exactly that change: an add appends one row to both lists, a move
// rewrites the two rows it swapped, a delete removes one, a clear empties
// them; the buffer control mmo1 is compared and set only after the
// operations that can change the buffer (a style choice, 预览).
class TFrmkerd : public lanye::platform::TForm, public Ui::Frmkerd, public lanye::WindowServices {
  Q_OBJECT

 public:
  explicit TFrmkerd(QWidget* parent = nullptr);
  ~TFrmkerd() override;

  lanye::ComposerState& State() { return state_; }
  const lanye::ComposerState& State() const { return state_; }
  // Where the option panels stand in the right column.
  const lanye::PanelStack& Stack() const { return stack_; }

  // The one colour dialog, shared by both colour fields.
  lanye::platform::TColorDialog* dlgColor1;

  // Services to the core.
  void Navigate(const std::string& target) override;
  void DocumentWriteln(const std::string& text) override;
  void CopyToClipboard(const std::string& text) override;
  void ShowMessage(const std::string& text, const std::string& caption) override;

  // Control event handlers, named after control and event. A style group's
  // handler gets the item clicked, or nullopt for a click beside its items.
  void rzpnllei1Click() { OpenModule(1); }
  void rzpnllei2Click() { OpenModule(2); }
  void rzpnllei3Click() { OpenModule(3); }
  void rzpnllei4Click() { OpenModule(4); }
  void rzpnllei5Click() { OpenModule(5); }
  void rzpnllei6Click() { OpenModule(6); }
  void rzpnllei7Click() { OpenModule(7); }
  void rzpnllei8Click() { OpenModule(8); }
  void rzpnllei9Click() { OpenModule(9); }
  void rzpnllei10Click() { OpenModule(10); }
  void rzpnllei11Click() { OpenModule(11); }
  void rzpnllei1MouseEnter() { HoverTile(1, true); }
  void rzpnllei2MouseEnter() { HoverTile(2, true); }
  void rzpnllei3MouseEnter() { HoverTile(3, true); }
  void rzpnllei4MouseEnter() { HoverTile(4, true); }
  void rzpnllei5MouseEnter() { HoverTile(5, true); }
  void rzpnllei6MouseEnter() { HoverTile(6, true); }
  void rzpnllei7MouseEnter() { HoverTile(7, true); }
  void rzpnllei8MouseEnter() { HoverTile(8, true); }
  void rzpnllei9MouseEnter() { HoverTile(9, true); }
  void rzpnllei10MouseEnter() { HoverTile(10, true); }
  void rzpnllei11MouseEnter() { HoverTile(11, true); }
  void rzpnllei1MouseLeave() { HoverTile(1, false); }
  void rzpnllei2MouseLeave() { HoverTile(2, false); }
  void rzpnllei3MouseLeave() { HoverTile(3, false); }
  void rzpnllei4MouseLeave() { HoverTile(4, false); }
  void rzpnllei5MouseLeave() { HoverTile(5, false); }
  void rzpnllei6MouseLeave() { HoverTile(6, false); }
  void rzpnllei7MouseLeave() { HoverTile(7, false); }
  void rzpnllei8MouseLeave() { HoverTile(8, false); }
  void rzpnllei9MouseLeave() { HoverTile(9, false); }
  void rzpnllei10MouseLeave() { HoverTile(10, false); }
  void rzpnllei11MouseLeave() { HoverTile(11, false); }

  void rzrdgrpleixingClick();
  void rzrdgrp01Click(std::optional<int> item) { StyleClick(1, item); }
  void rzrdgrp02Click(std::optional<int> item) { StyleClick(2, item); }
  void rzrdgrp03Click(std::optional<int> item) { StyleClick(3, item); }
  void rzrdgrp04Click(std::optional<int> item) { StyleClick(4, item); }
  void rzrdgrp05Click(std::optional<int> item) { StyleClick(5, item); }
  void rzrdgrp06Click(std::optional<int> item) { StyleClick(6, item); }
  void rzrdgrp07Click(std::optional<int> item) { StyleClick(7, item); }
  void rzrdgrp08Click(std::optional<int> item) { StyleClick(8, item); }
  void rzrdgrp09Click(std::optional<int> item) { StyleClick(9, item); }
  void rzrdgrp11Click(std::optional<int> item) { StyleClick(11, item); }

  void cbb1Change();
  void edt6Change();
  void edt2DblClick() { PickColourFor(lanye::ColourPicker::kBar, edt2); }
  void edtyouhuiquancolorDblClick() { PickColourFor(lanye::ColourPicker::kCoupon, edtyouhuiquancolor); }

  // Add buttons "添加", modules 1 to 11.
  void btn2Click() { AddClick(1); }
  void btn1Click() { AddClick(2); }
  void btn9Click() { AddClick(3); }
  void btn11Click() { AddClick(4); }
  void btn13Click() { AddClick(5); }
  void btn15Click() { AddClick(6); }
  void btn17Click() { AddClick(7); }
  void btn19Click() { AddClick(8); }
  void btn21Click() { AddClick(9); }
  void btn23Click() { AddClick(10); }
  void btn25Click() { AddClick(11); }
  // Cancel buttons "取消", modules 1 to 11.
  void btn3Click() { CancelClick(1); }
  void btn4Click() { CancelClick(2); }
  void btn10Click() { CancelClick(3); }
  void btn12Click() { CancelClick(4); }
  void btn14Click() { CancelClick(5); }
  void btn16Click() { CancelClick(6); }
  void btn18Click() { CancelClick(7); }
  void btn20Click() { CancelClick(8); }
  void btn22Click() { CancelClick(9); }
  void btn24Click() { CancelClick(10); }
  void btn26Click() { CancelClick(11); }

  void btnupClick() { MoveClick(-1); }
  void btndownClick() { MoveClick(+1); }
  void btndelClick();
  void btnclearClick();
  void btn5Click();
  void btntiquClick();

 protected:
  void FormCreate() override;
  void FormClose() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using Handler = void (TFrmkerd::*)();
  using StyleHandler = void (TFrmkerd::*)(std::optional<int>);
  // One row per module: its controls and its handlers.
  struct ModuleControls {
    lanye::platform::TRzPanel* tile;
    lanye::platform::TRzPanel* panel;
    lanye::platform::TRzRadioGroup* group;  // nullptr for the custom module
    QPushButton* add;
    QPushButton* cancel;
    lanye::platform::TEdit* code;  // hidden code field; nullptr for the custom module
    Handler click, enter, leave;
    StyleHandler style;  // nullptr for the custom module
    Handler addClick, cancelClick;
  };

  void Wire();
  // Wraps a handler for connect(): errors get the default report, and the
  // small fields are shown afterwards, also after an error.
  template <class F>
  auto Handle(F f);
  ModuleControls& Controls(int module) { return modules_[static_cast<std::size_t>(module - 1)]; }
  QWidget* StackWidget(int item);

  void OpenModule(int module);
  void HoverTile(int module, bool over);
  void StyleClick(int module, std::optional<int> item);
  void AddClick(int module);
  void CancelClick(int module);
  void HidePanel(int module);
  // Up (-1) or down (+1).
  void MoveClick(int direction);
  void PickColourFor(lanye::ColourPicker picker, lanye::platform::TEdit* field);

  // Places the stack's items and the project panel as the stack says.
  void LayOutStack();
  // The small fields: see the class comment.
  void ShowFields();
  // The buffer control, when the buffer differs from what it shows.
  void ShowBuffer();
  // Row `row` of both project lists, as the state has it now.
  void ShowRow(int row);

  lanye::ComposerState state_;
  lanye::PanelStack stack_;
  std::array<ModuleControls, 11> modules_{};
  bool syncing_ = false;    // the window itself is setting the controls
  bool layingOut_ = false;  // the window itself is moving the scroll bar
};

// The main window, as the start-up creates it.
extern TFrmkerd* Frmkerd;
