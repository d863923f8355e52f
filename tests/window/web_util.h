#pragma once
// Reading what a web view shows.

#include <QImage>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <memory>
#include <optional>

namespace lanye::test {

// The text of the page the view shows now (empty while none has loaded).
inline QString PageText(QWebEngineView* view) {
  // Shared: the answer may come after we stopped waiting for it.
  auto answer = std::make_shared<std::optional<QString>>();
  view->page()->toPlainText([answer](const QString& t) { *answer = t; });
  if (!QTest::qWaitFor([answer] { return answer->has_value(); }, 5000)) return {};
  return (*answer)->trimmed();
}

// The colour the view paints at `at` (view coordinates).
inline QRgb PixelAt(QWebEngineView* view, QPoint at) { return view->grab().toImage().pixel(at); }

}  // namespace lanye::test
