#pragma once
// The composer window: every control of the form description, the composer
// state that the controls show, and the window's services to the core.

#include <array>
#include <optional>
#include <string>

#include "colour.h"
#include "composer_state.h"
#include "dialogs.h"
#include "panel_stack.h"
#include "tform.h"
#include "ui_unitkerd.h"
#include "window_services.h"

// Controls are members, named as in the form description (btn2, rzrdgrp01,
// wb1, ...); findChild<T*>("name") reaches each of them too.
class TFrmkerd : public lanye::platform::TForm,
                 public Ui::Frmkerd,
                 public lanye::WindowServices {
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

  // Control event handlers. A style group's handler gets the item clicked,
  // or nullopt for a click on the group beside its items.
  void rzpnllei1Click();
  void rzpnllei2Click();
  void rzpnllei3Click();
  void rzpnllei4Click();
  void rzpnllei5Click();
  void rzpnllei6Click();
  void rzpnllei7Click();
  void rzpnllei8Click();
  void rzpnllei9Click();
  void rzpnllei10Click();
  void rzpnllei11Click();
  void rzpnllei1MouseEnter();
  void rzpnllei2MouseEnter();
  void rzpnllei3MouseEnter();
  void rzpnllei4MouseEnter();
  void rzpnllei5MouseEnter();
  void rzpnllei6MouseEnter();
  void rzpnllei7MouseEnter();
  void rzpnllei8MouseEnter();
  void rzpnllei9MouseEnter();
  void rzpnllei10MouseEnter();
  void rzpnllei11MouseEnter();
  void rzpnllei1MouseLeave();
  void rzpnllei2MouseLeave();
  void rzpnllei3MouseLeave();
  void rzpnllei4MouseLeave();
  void rzpnllei5MouseLeave();
  void rzpnllei6MouseLeave();
  void rzpnllei7MouseLeave();
  void rzpnllei8MouseLeave();
  void rzpnllei9MouseLeave();
  void rzpnllei10MouseLeave();
  void rzpnllei11MouseLeave();

  void rzrdgrpleixingClick();
  void rzrdgrp01Click(std::optional<int> item);
  void rzrdgrp02Click(std::optional<int> item);
  void rzrdgrp03Click(std::optional<int> item);
  void rzrdgrp04Click(std::optional<int> item);
  void rzrdgrp05Click(std::optional<int> item);
  void rzrdgrp06Click(std::optional<int> item);
  void rzrdgrp07Click(std::optional<int> item);
  void rzrdgrp08Click(std::optional<int> item);
  void rzrdgrp09Click(std::optional<int> item);
  void rzrdgrp11Click(std::optional<int> item);

  void cbb1Change();
  void edt6Change();
  void edt2DblClick();
  void edtyouhuiquancolorDblClick();

  // Add buttons "添加", modules 1 to 11.
  void btn2Click();
  void btn1Click();
  void btn9Click();
  void btn11Click();
  void btn13Click();
  void btn15Click();
  void btn17Click();
  void btn19Click();
  void btn21Click();
  void btn23Click();
  void btn25Click();
  // Cancel buttons "取消", modules 1 to 11.
  void btn3Click();
  void btn4Click();
  void btn10Click();
  void btn12Click();
  void btn14Click();
  void btn16Click();
  void btn18Click();
  void btn20Click();
  void btn22Click();
  void btn24Click();
  void btn26Click();

  void btnupClick();
  void btndownClick();
  void btndelClick();
  void btnclearClick();
  void btn5Click();
  void btntiquClick();

 protected:
  void FormCreate() override;
  void FormClose() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct ModuleControls {
    lanye::platform::TRzPanel* tile;
    lanye::platform::TRzPanel* panel;
    lanye::platform::TRzRadioGroup* group;  // nullptr for the custom module
    lanye::platform::TEdit* code;           // hidden code field; nullptr for 10
  };
  static constexpr int kKeepSelection = -2;

  void Wire();
  ModuleControls& Controls(int module) { return modules_[static_cast<std::size_t>(module - 1)]; }
  QWidget* StackWidget(int item);

  void OpenModule(int module);
  void HoverTile(int module, bool over);
  void StyleClick(int module, std::optional<int> item);
  void AddClick(int module);
  void CancelClick(int module);
  void PickColourFor(lanye::ColourPicker picker, lanye::platform::TEdit* field);

  // Places the stack's items and the project panel as the stack says.
  void LayOutStack();
  // Brings every control that shows a field of the state up to date;
  // `selection` is the row of lstlei to select, or kKeepSelection.
  void SyncControls(int selection = kKeepSelection);

  lanye::ComposerState state_;
  lanye::PanelStack stack_;
  std::array<ModuleControls, 11> modules_{};
  bool syncing_ = false;        // the window itself is setting the controls
  bool layingOut_ = false;      // the window itself is moving the scroll bar
};

// The main window, as the start-up creates it.
extern TFrmkerd* Frmkerd;
