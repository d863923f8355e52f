#pragma once
// What the core needs of the window: the web view, the clipboard and the
// message box. The window implements it; tests use a recording fake.

#include <string>

namespace lanye {

class WindowServices {
 public:
  virtual ~WindowServices() = default;

  // wb1.Navigate(target): returns at once; the view loads afresh.
  virtual void Navigate(const std::string& target) = 0;
  // wb1.Document.Writeln(text) into the document the view holds now.
  virtual void DocumentWriteln(const std::string& text) = 0;
  // Put exactly `text` on the system clipboard as plain text, also when empty.
  virtual void CopyToClipboard(const std::string& text) = 0;
  // Modal box owned by the window: OK button, no icon.
  virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
};

}  // namespace lanye
