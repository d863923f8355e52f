// The preview as the seller meets it in the window: its context menu offers
// only what works there, and a copy that cannot be made is told in a box.

#include <signal.h>
#include <sys/resource.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <memory>
#include <set>

#include "composer/unitkerd.h"
#include "platform/dialogs.h"
#include "platform/webbrowser.h"
#include "tests/support/window_driver.h"
#include "tests/window/web_util.h"
#include "tests/window/window_test.h"

using lanye::platform::DialogHook;
using lanye::platform::MsgIcon;
using lanye::platform::TWebBrowser;
using lanye::test::PageText;
using A = QWebEnginePage::WebAction;
Q_DECLARE_METATYPE(std::set<A>)

namespace {

// The system's words, as the program's messages give them.
QString SystemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QVERIFY(f.write(bytes) == bytes.size());
}

QMenu* ShownMenu() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) return m;
  }
  return nullptr;
}

// A right click at `at` (view coordinates) and the menu it opens, if any.
QMenu* RightClick(TWebBrowser* view, QPoint at) {
  QWidget* target = view->focusProxy() ? view->focusProxy() : view;
  QTest::mouseClick(target, Qt::RightButton, {}, at);
  // No menu is an answer too: the caller checks what it got.
  (void)QTest::qWaitFor([] { return ShownMenu() != nullptr; }, 3000);
  return ShownMenu();
}

std::set<A> Offered(TWebBrowser* view, QMenu* menu) {
  std::set<A> offered;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator() || !a->isVisible()) continue;
    A found = A::NoWebAction;
    for (int i = 0; i < A::WebActionCount; ++i) {
      if (view->pageAction(static_cast<A>(i)) == a) found = static_cast<A>(i);
    }
    offered.insert(found);
  }
  return offered;
}

}  // namespace

class PreviewTest : public QObject {
  Q_OBJECT

  std::unique_ptr<lanye::test::InEmptyFolder> folder_;

 private slots:
  void init() {
    folder_ = std::make_unique<lanye::test::InEmptyFolder>();
    DialogHook::Clear();
  }
  void cleanup() {
    if (QMenu* m = ShownMenu()) m->close();
    DialogHook::Clear();
    folder_.reset();
  }

  // Wherever the seller right-clicks, each entry offered does its work.
  void contextMenuOffersWhatWorks_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<std::set<A>>("offered");
    QTest::newRow("background") << QPoint(300, 250) << false << std::set<A>{A::Reload};
    QTest::newRow("link") << QPoint(10, 8) << false << std::set<A>{A::Reload, A::CopyLinkToClipboard};
    QTest::newRow("picture") << QPoint(120, 20) << false
                             << std::set<A>{A::Reload, A::CopyImageToClipboard, A::CopyImageUrlToClipboard};
    QTest::newRow("selected text") << QPoint(20, 110) << true << std::set<A>{A::Copy};
  }

  void contextMenuOffersWhatWorks() {
    QFETCH(QPoint, at);
    QFETCH(bool, selectAll);
    QFETCH(std::set<A>, offered);
    TWebBrowser view;
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QString page = folder_->Path() + QStringLiteral("/内容.html");
    const QByteArray picture =
        "data:image/gif;base64,R0lGODlhAQABAIAAAP8AAAAAACH5BAAAAAAALAAAAAABAAEAAAICRAEAOw==";
    WriteFile(page,
              "<body style=\"margin:0\"><a href=\"http://127.0.0.1:1/x\" "
              "style=\"position:absolute;left:0;top:0\">link</a><img src=\"" +
                  picture +
                  "\" style=\"position:absolute;left:100px;top:0;width:50px;height:50px\">"
                  "<p style=\"position:absolute;top:100px;margin:0\">some text</p></body>");
    view.Navigate(page);
    QTRY_VERIFY_WITH_TIMEOUT(PageText(&view).contains(QStringLiteral("some text")), 10000);
    if (selectAll) {
      QTest::mouseClick(view.focusProxy(), Qt::LeftButton, {}, at);
      QTest::keyClick(view.focusProxy(), Qt::Key_A, Qt::ControlModifier);
      QTRY_VERIFY_WITH_TIMEOUT(view.hasSelection(), 5000);
    }
    QMenu* menu = RightClick(&view, at);
    QVERIFY(menu);
    const std::set<A> shown = Offered(&view, menu);
    QString names;
    for (const A a : shown)
      names += QString::fromLatin1(QMetaEnum::fromType<A>().valueToKey(a)) + QLatin1Char(' ');
    QVERIFY2(shown == offered, qPrintable(names));
    menu->close();

    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const A a : offered) {
      clipboard->clear();
      QSignalSpy loads(&view, &QWebEngineView::loadFinished);
      view.pageAction(a)->trigger();
      switch (a) {
        case A::Reload:
          QVERIFY(loads.wait(10000));
          QTRY_VERIFY_WITH_TIMEOUT(PageText(&view).contains(QStringLiteral("some text")), 10000);
          break;
        case A::CopyLinkToClipboard:
          QTRY_COMPARE_WITH_TIMEOUT(clipboard->text(), QStringLiteral("http://127.0.0.1:1/x"), 5000);
          break;
        case A::CopyImageUrlToClipboard:
          QTRY_COMPARE_WITH_TIMEOUT(clipboard->text(), QString::fromLatin1(picture), 5000);
          break;
        case A::CopyImageToClipboard: QTRY_VERIFY_WITH_TIMEOUT(!clipboard->image().isNull(), 5000); break;
        case A::Copy:
          QTRY_VERIFY_WITH_TIMEOUT(clipboard->text().contains(QStringLiteral("some text")), 5000);
          break;
        case A::Unselect: QTRY_VERIFY_WITH_TIMEOUT(!view.hasSelection(), 5000); break;
        default: QFAIL("an entry without a check");
      }
    }
  }

  // A copy that cannot be made whole (here a limit on the size of the files
  // written, between the empty page and its copy) is told in the error box;
  // the view keeps the page it showed, and the next 预览 shows again.
  void failedCopyIsTold() {
    lanye::test::WindowDriver window;
    TFrmkerd& f = window.Create();
    QVERIFY(window.BringUp());
    const QString hint = QStringLiteral("点击左边的标签，右侧选择样式即可预览");
    QTRY_COMPARE_WITH_TIMEOUT(PageText(f.wb1), hint, 10000);
    QWidget* preview = window.Button(QStringLiteral("btn5"));
    rlimit old{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit limit = old;
    limit.rlim_cur = 10;
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    DialogHook::AnswerMessageBox(5);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    QTest::mouseClick(preview, Qt::LeftButton);
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldHandler);
    QCOMPARE(DialogHook::ShownSoFar().size(), std::size_t{1});
    const DialogHook::Shown shown = DialogHook::ShownSoFar().back();
    QVERIFY2(shown.text.startsWith(QStringLiteral("Cannot create file \"")), qPrintable(shown.text));
    QVERIFY2(shown.text.endsWith(QStringLiteral(".html\". ") + SystemText(EFBIG) + QLatin1Char('.')),
             qPrintable(shown.text));
    QCOMPARE(shown.icon, MsgIcon::Stop);
    QTest::qWait(500);
    QCOMPARE(PageText(f.wb1), hint);

    DialogHook::Clear();
    QSignalSpy loads(f.wb1, &QWebEngineView::loadFinished);
    QTest::mouseClick(preview, Qt::LeftButton);
    QVERIFY(loads.wait(10000));
    QCOMPARE(DialogHook::ShownSoFar().size(), std::size_t{0});
    QTRY_COMPARE_WITH_TIMEOUT(PageText(f.wb1), QString(), 10000);
  }
};

LANYE_TEST_MAIN(PreviewTest, false)
#include "preview_test.moc"
