#include "tests/support/probe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "platform/dialogs.h"
#include "platform/webbrowser.h"
#include "tests/support/ink.h"

// Unregisters compiled-in resources: they are then missing, as if never built in.
static void DropFormResources() { Q_CLEANUP_RESOURCE(lanye_form); }
static void DropSkinResources() { Q_CLEANUP_RESOURCE(lanye_skin); }

namespace {

bool Flag(const char* name) { return qEnvironmentVariable(name) == QLatin1String("1"); }

void Log(const QString& line) {
  std::fprintf(stderr, "%s\n", line.toUtf8().constData());
  std::fflush(stderr);
}

class WindowWatch : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    if (!w->isWindow()) return false;
    Log(QStringLiteral("shown ") + w->objectName());
    if (w->objectName() == QLatin1String("Frmkerd") && !started_) {
      started_ = true;
      if (Flag("LANYE_PROBE_PAINTED")) {
        WaitForHint(w);
      } else if (Flag("LANYE_PROBE_PREVIEW")) {
        Preview(w);
      } else if (Flag("LANYE_PROBE_CLOSE")) {
        QTimer::singleShot(0, w, [w] { w->close(); });
      }
    }
    return false;
  }

 private:
  // Grabbing a web view that is still loading its first page holds the load
  // up, so the grabs wait for the load to finish (or for a second to pass).
  void WaitForHint(QWidget* form) {
    auto* view = form->findChild<lanye::platform::TWebBrowser*>(QStringLiteral("wb1"));
    if (!view) return;
    auto* timer = new QTimer(this);
    timer->setInterval(10);
    connect(timer, &QTimer::timeout, this, [timer, view, form] {
      if (!lanye::ShowsInk(view->grab().toImage())) return;
      timer->stop();
      std::fputs("painted\n", stdout);
      std::fflush(stdout);
      form->close();
    });
    connect(view, &QWebEngineView::loadFinished, timer, [timer] { timer->start(); });
    QTimer::singleShot(1000, timer, [timer] { timer->start(); });
  }

  void Preview(QWidget* form) {
    auto* view = form->findChild<lanye::platform::TWebBrowser*>(QStringLiteral("wb1"));
    auto* button = form->findChild<QAbstractButton*>(QStringLiteral("btn5"));
    if (!view || !button) return;
    // After the start hint's load, so that the page's own is the one told.
    connect(
        view, &QWebEngineView::loadFinished, view,
        [view, button] {
          connect(view, &QWebEngineView::loadFinished, view, [] {
            std::fputs("previewed\n", stdout);
            std::fflush(stdout);
          });
          button->click();
        },
        Qt::SingleShotConnection);
  }

  bool started_ = false;
};

}  // namespace

namespace lanye::probe {

void Install() {
  // What the application object decided about Chromium's sandbox.
  Log(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") ? QStringLiteral("sandbox off")
                                                               : QStringLiteral("sandbox on"));
  const QString fault = qEnvironmentVariable("LANYE_PROBE_FAULT");
  if (fault == QLatin1String("form")) DropFormResources();
  if (fault == QLatin1String("skin")) DropSkinResources();
  if (Flag("LANYE_PROBE_BOXES")) {
    platform::DialogHook::SetAutoAnswer(true);
    platform::DialogHook::SetObserver([](const platform::DialogHook::Shown& s) {
      const bool box = s.kind == platform::DialogHook::Shown::kMessageBox;
      Log(QStringLiteral("%1\t%2\t%3\t%4")
              .arg(box ? QStringLiteral("box") : QStringLiteral("colour"), s.caption, s.text,
                   s.icon == platform::MsgIcon::Stop ? QStringLiteral("stop") : QStringLiteral("none")));
    });
  }
  qApp->installEventFilter(new WindowWatch(qApp));
}

}  // namespace lanye::probe
