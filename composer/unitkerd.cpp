#include "unitkerd.h"

#include <QLabel>
#include <algorithm>

#include "platform_errors.h"
#include "previews.h"
#include "tapplication.h"
#include "templates.h"

using lanye::platform::Application;

TFrmkerd* Frmkerd = nullptr;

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
  Loaded();
}

TFrmkerd::~TFrmkerd() {
  if (::Frmkerd == this) ::Frmkerd = nullptr;
}

void TFrmkerd::FormCreate() { lanye::ShowStartHint(*this); }

void TFrmkerd::FormClose() {
  if (Application) Application->Terminate();
}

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
