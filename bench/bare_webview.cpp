// The baseline of the start-up benchmark: a bare Qt WebEngine view that
// shows the start hint. On a display the benchmark watches the screen; on
// the offscreen platform, where it cannot, the view says "painted" itself
// once the hint is drawn, as the program's probe build does.

#include <unistd.h>
#include <QApplication>
#include <QTimer>
#include <QWebEngineView>

#include <cstdio>

#include "tests/support/ink.h"

int main(int argc, char** argv) {
  if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QWebEngineView view;
  view.resize(850, 714);
  view.setHtml(QStringLiteral("点击左边的标签，右侧选择样式即可预览\n"));
  view.show();
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) return app.exec();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!lanye::ShowsInk(view.grab().toImage())) return;
    poll.stop();
    std::fputs("painted\n", stdout);
    std::fflush(stdout);
    app.quit();
  });
  // Grabs wait for the load, as the program's probe does.
  poll.setInterval(10);
  QObject::connect(&view, &QWebEngineView::loadFinished, &poll, [&poll] { poll.start(); });
  QTimer::singleShot(1000, &poll, [&poll] { poll.start(); });
  return app.exec();
}
