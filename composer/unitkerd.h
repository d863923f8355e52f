#pragma once
// The composer window: every control of the form description, the composer
// state that the controls show, and the window's services to the core.

#include <string>

#include "composer_state.h"
#include "dialogs.h"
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

  // The one colour dialog, shared by both colour fields.
  lanye::platform::TColorDialog* dlgColor1;

  // Services to the core.
  void Navigate(const std::string& target) override;
  void DocumentWriteln(const std::string& text) override;
  void CopyToClipboard(const std::string& text) override;
  void ShowMessage(const std::string& text, const std::string& caption) override;

 protected:
  void FormCreate() override;
  void FormClose() override;

 private:
  lanye::ComposerState state_;
};

// The main window, as the start-up creates it.
extern TFrmkerd* Frmkerd;
