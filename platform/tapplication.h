#pragma once
// The application object: one per process, created first in main.

#include <QFont>
#include <QString>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class QApplication;
class QWidget;

namespace lanye::platform {

class TForm;

class TApplication {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Brings the GUI to life: what the web view needs is set up first, then the
  // Qt application object is made.
  void Initialize();

  // Creates a form of class T; the first one created becomes the main form.
  // An error while the form is built propagates; an error inside its creation
  // handler is reported by HandleException and the form stays.
  template <class T>
  void CreateForm(T*& reference) {
    auto form = std::make_unique<T>();
    reference = form.get();
    Adopt(std::move(form));
  }

  // Shows the main form and runs the message loop until Terminate.
  int Run();
  void Terminate();

  TForm* MainForm() const { return mainForm_; }
  // The program file's name up to its first full stop, every character after
  // the first in lower case.
  const QString& Title() const { return title_; }
  static QString TitleFor(const QString& programFile);

  // The default error report: the message (with a full stop added when its
  // last byte sorts above '.'), the title as caption, the stop icon and OK;
  // modal to the whole application.
  void ShowException(const std::string& message);
  static QString ErrorText(const std::string& message);
  // Reports the exception being handled (call from a catch block).
  void HandleException();
  // A failure before the message loop runs: "Application Error" box.
  void ShowStartupError(const std::string& message);

  QApplication* Qt() const { return qt_.get(); }
  // Tahoma, 11 pixels: the font of every window unless it says otherwise.
  static QFont SystemFont();

 private:
  class Host;
  void Adopt(std::unique_ptr<TForm> form);

  int& argc_;
  char** argv_;
  std::unique_ptr<QApplication> qt_;
  std::vector<std::unique_ptr<TForm>> forms_;  // in creation order
  TForm* mainForm_ = nullptr;
  QString title_;
};

// The one application object, as in VCL.
extern TApplication* Application;

// Reports the exception being handled the default way (call from a catch
// block); rethrows when there is no application object.
void ReportHandlerError();

// Wraps an event handler for QObject::connect: an error escaping it is
// reported by the default error report and the loop goes on. The
// application's notify() reports errors too, but an error that unwinds
// through Qt's own frames leaves behind what those frames held (Qt is built
// without exception cleanup); a guarded handler stops it before them.
//   connect(btn2, &QPushButton::clicked, this, Guarded([this] { btn2Click(); }));
// The handler may take the signal's arguments or none.
template <class F>
auto Guarded(F f) {
  return [f = std::move(f)](auto... args) mutable {
    try {
      if constexpr (std::is_invocable_v<F&, decltype(args)...>) {
        f(args...);
      } else {
        f();
      }
    } catch (...) {
      ReportHandlerError();
    }
  };
}

}  // namespace lanye::platform
