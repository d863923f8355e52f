#include "platform/tapplication.h"

#include <unistd.h>
#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QStyleFactory>
#include <QTranslator>

#include <cstdio>

#include "platform/dialogs.h"
#include "platform/quit_signals.h"
#include "platform/tform.h"

namespace lanye::platform {

TApplication* Application = nullptr;

// An error escaping an event handler ends that handler only: it is reported
// and the loop takes the next event.
class TApplication::Host : public QApplication {
 public:
  Host(int& argc, char** argv, TApplication* owner) : QApplication(argc, argv), owner_(owner) {}

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (...) {
      owner_->HandleException();
      return true;
    }
  }

 private:
  TApplication* owner_;
};

void ReportHandlerError() {
  if (!Application) throw;
  Application->HandleException();
}

TApplication::TApplication(int& argc, char** argv) : argc_(argc), argv_(argv) { Application = this; }

TApplication::~TApplication() {
  // Forms (and their web views) go before the Qt application object, the
  // last created first.
  while (!forms_.empty()) forms_.pop_back();
  qt_.reset();
  if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
  if (qt_) return;
  // Chromium's sandbox cannot run as root; ordinary users keep it.
  if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }
  // The web view shares the GUI's OpenGL contexts; this must precede the
  // application object.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // A desktop program starts quietly: no engine context dump on every start.
  // Warnings still show, and the user's own QT_LOGGING_RULES win.
  QLoggingCategory::setFilterRules(
      QStringLiteral("qt.webenginecontext.debug=false\n"
                     "qt.webenginecontext.info=false"));
  qt_ = std::make_unique<Host>(argc_, argv_, this);
  QuitOnSignals(qt_.get());
  // One base style everywhere, so that what the skin leaves alone looks the
  // same on every desktop.
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  // The program has one language: what Qt draws itself (buttons, the colour
  // dialog, context menus) speaks it too, whatever the system's locale.
  const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const char* catalogue : {"qtbase_zh_CN", "qtwebengine_zh_CN"}) {
    auto* translator = new QTranslator(qt_.get());
    if (translator->load(QLatin1String(catalogue), translations)) {
      QCoreApplication::installTranslator(translator);
    } else {
      delete translator;
    }
  }
  // The system font: Tahoma at 11 pixels (8 points at 96 dots per inch), as
  // the form description expects of the platform; where Tahoma is missing,
  // the next family stands in, and the last carries the Chinese texts.
  QApplication::setFont(SystemFont());
  title_ = TitleFor(QCoreApplication::applicationFilePath());
}

QFont TApplication::SystemFont() {
  QFont f;
  f.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"),
                 QStringLiteral("Noto Sans CJK SC")});
  f.setPixelSize(11);
  return f;
}

QString TApplication::TitleFor(const QString& programFile) {
  QString name = QFileInfo(programFile).fileName();
  const auto dot = name.indexOf(QLatin1Char('.'));
  if (dot >= 0) name.truncate(dot);
  if (name.isEmpty()) return name;
  return name.left(1) + name.mid(1).toLower();
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
  TForm* created = form.get();
  forms_.push_back(std::move(form));
  if (!mainForm_) mainForm_ = created;
  created->DoCreate();
}

int TApplication::Run() {
  if (mainForm_) mainForm_->show();
  return QApplication::exec();
}

void TApplication::Terminate() { QCoreApplication::exit(0); }

QString TApplication::ErrorText(const std::string& message) {
  QString text = QString::fromStdString(message);
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
    text += QLatin1Char('.');
  }
  return text;
}

void TApplication::ShowException(const std::string& message) {
  MessageBox(mainForm_, ErrorText(message), title_, MsgIcon::Stop, true);
}

void TApplication::HandleException() {
  try {
    throw;
  } catch (const std::exception& e) {
    ShowException(e.what());
  } catch (...) {
    ShowException("Unknown exception");
  }
}

void TApplication::ShowStartupError(const std::string& message) {
  if (!qt_) {
    std::fprintf(stderr, "Application Error: %s\n", message.c_str());
    return;
  }
  MessageBox(nullptr, QString::fromStdString(message), QStringLiteral("Application Error"), MsgIcon::Stop,
             true);
}

}  // namespace lanye::platform
