// The web view as the previews rely on it: the blank page and Writeln, fresh
// loads of the same file, GBK pages, the last of quick navigations, and a
// preview that runs no scripts and reads no other local files while remote
// pictures load. Its private copies: made safely wherever TMPDIR points, or
// an error with the page shown before left as it was.

#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <memory>

#include "generator/gbk_text.h"
#include "platform/platform_errors.h"
#include "platform/webbrowser.h"
#include "tests/window/web_util.h"
#include "tests/window/window_test.h"

using lanye::platform::TWebBrowser;
using lanye::test::Iconv;
using lanye::test::IconvGbk;
using lanye::test::PageText;

namespace {

// The system's words, as the program's messages give them.
QString SystemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QByteArray Gbk(const char* utf8) { return QByteArray::fromStdString(lanye::Utf8ToGbk(utf8)); }

QByteArray RedPng() {
  QImage img(40, 40, QImage::Format_RGB32);
  img.fill(QColor(255, 0, 0));
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "PNG");
  return bytes;
}

// The text a simple page of these GBK bytes shows: tags dropped, numeric
// references read, white space collapsed as the page lays it out.
QString ShownText(const QByteArray& gbk) {
  QString text = QString::fromUtf8(Iconv("UTF-8", "GBK", gbk));
  text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  static const QRegularExpression reference(QStringLiteral("&#([0-9]+);"));
  for (auto m = reference.match(text); m.hasMatch(); m = reference.match(text, m.capturedStart())) {
    const char32_t c = m.captured(1).toUInt();
    text.replace(m.capturedStart(), m.capturedLength(), QString::fromUcs4(&c, 1));
  }
  return text.simplified();
}

// Empty when equal; else where the two first differ (long texts are not dumped).
QString Difference(const QString& shown, const QString& meant) {
  if (shown == meant) return {};
  qsizetype i = 0;
  while (i < shown.size() && i < meant.size() && shown[i] == meant[i]) ++i;
  return QStringLiteral("%1 against %2 characters, first difference at %3: shown \"%4\", meant \"%5\"")
      .arg(shown.size())
      .arg(meant.size())
      .arg(i)
      .arg(shown.mid(i, 40), meant.mid(i, 40));
}

// The error Navigate reports, empty when it reports none.
QString NavigateError(TWebBrowser* view, const QString& path) {
  try {
    view->Navigate(path);
  } catch (const lanye::platform::EPlatformError& e) {
    return QString::fromStdString(e.what());
  }
  return {};
}

// Private copy folders made in `dir`.
QStringList CopyFolders(const QString& dir) {
  return QDir(dir).entryList({QStringLiteral("lanye-*")}, QDir::AllEntries | QDir::System);
}

// TMPDIR for one test.
class TempDirSetting {
 public:
  explicit TempDirSetting(const QByteArray& value)
      : old_(qgetenv("TMPDIR")), had_(qEnvironmentVariableIsSet("TMPDIR")) {
    qputenv("TMPDIR", value);
  }
  ~TempDirSetting() {
    if (had_) {
      qputenv("TMPDIR", old_);
    } else {
      qunsetenv("TMPDIR");
    }
  }

 private:
  QByteArray old_;
  bool had_;
};

bool IsRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }

// A tiny web server with one red picture.
class PictureServer : public QTcpServer {
 public:
  PictureServer() {
    connect(this, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = nextPendingConnection()) {
        connect(s, &QTcpSocket::readyRead, s, [this, s] {
          const QByteArray request = s->readAll();
          if (request.startsWith("GET /red.png")) ++requests;
          const QByteArray body = RedPng();
          s->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                   QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
          s->disconnectFromHost();
        });
      }
    });
  }
  int requests = 0;
};

}  // namespace

class WebBrowserTest : public QObject {
  Q_OBJECT

  std::unique_ptr<lanye::test::InEmptyFolder> folder_;
  std::unique_ptr<TWebBrowser> view_;

  QString Path(const char* name) const {
    return folder_->Path() + QLatin1Char('/') + QString::fromUtf8(name);
  }

 private slots:
  void init() {
    folder_ = std::make_unique<lanye::test::InEmptyFolder>();
    view_ = std::make_unique<TWebBrowser>();
    view_->resize(400, 300);
    view_->show();
    QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
  }

  void cleanup() {
    view_.reset();
    folder_.reset();
  }

  void noDocumentBeforeTheFirstNavigation() { QVERIFY(view_->Document() == nullptr); }

  void blankPageTakesALineAtOnce() {
    view_->Navigate(QStringLiteral("about:blank"));
    QVERIFY(view_->Document());
    view_->Document()->Writeln(QStringLiteral("点击左边的标签，右侧选择样式即可预览"));
    QTRY_COMPARE_WITH_TIMEOUT(PageText(view_.get()), QStringLiteral("点击左边的标签，右侧选择样式即可预览"),
                              10000);
    view_->Document()->Writeln(QStringLiteral("<b>second</b>"));
    // Each line ends in a line break, which the page shows as a blank.
    QTRY_COMPARE_WITH_TIMEOUT(PageText(view_.get()),
                              QStringLiteral("点击左边的标签，右侧选择样式即可预览 second"), 10000);
  }

  void sameFileIsLoadedAfresh() {
    const QString page = Path("内容.html");
    WriteFile(page, Gbk("<p>第一版</p>"));
    view_->Navigate(page);
    QTRY_COMPARE_WITH_TIMEOUT(PageText(view_.get()), QStringLiteral("第一版"), 10000);
    WriteFile(page, Gbk("<p>第二版</p>"));
    view_->Navigate(page);
    QTRY_COMPARE_WITH_TIMEOUT(PageText(view_.get()), QStringLiteral("第二版"), 10000);
    WriteFile(page, Gbk("edtguanlian"));
    view_->Navigate(page);
    QTRY_COMPARE_WITH_TIMEOUT(PageText(view_.get()), QStringLiteral("edtguanlian"), 10000);
  }

  // Joined at the root, a path holds two separators in a row.
  void doubledSeparatorsNameTheSameFile() {
    WriteFile(Path("内容.html"), Gbk("<p>根目录</p>"));
    view_->Navigate(QLatin1Char('/') + folder_->Path() + QStringLiteral("//内容.html"));
    QTRY_COMPARE_WITH_TIMEOUT(PageText(view_.get()), QStringLiteral("根目录"), 10000);
  }

  // A fragment with no encoding of its own is read as GBK.
  void pagesAreDecodedAsGbk() {
    const QString page = Path("内容.html");
    WriteFile(page, Gbk("<div style=\"color:#FFF\">优惠券 满100减10，自定义标签</div>"));
    view_->Navigate(page);
    QTRY_COMPARE_WITH_TIMEOUT(PageText(view_.get()), QStringLiteral("优惠券 满100减10，自定义标签"), 10000);
  }

  void lastOfQuickNavigationsWins() {
    WriteFile(Path("a.html"), "<p>A</p>");
    WriteFile(Path("b.html"), "<p>B</p>");
    WriteFile(Path("c.html"), "<p>C</p>");
    view_->Navigate(Path("a.html"));
    view_->Navigate(Path("b.html"));
    view_->Navigate(Path("c.html"));
    QTRY_COMPARE_WITH_TIMEOUT(PageText(view_.get()), QStringLiteral("C"), 10000);
    QTest::qWait(500);
    QCOMPARE(PageText(view_.get()), QStringLiteral("C"));
    // A file, then at once the blank page with a line: the line stays.
    view_->Navigate(Path("a.html"));
    view_->Navigate(QStringLiteral("about:blank"));
    view_->Document()->Writeln(QStringLiteral("hint"));
    QTRY_COMPARE_WITH_TIMEOUT(PageText(view_.get()), QStringLiteral("hint"), 10000);
    QTest::qWait(500);
    QCOMPARE(PageText(view_.get()), QStringLiteral("hint"));
  }

  void previewRunsNoScripts() {
    const QString page = Path("内容.html");
    WriteFile(page,
              "<p>static</p><script>document.write('SCRIPT-RAN')</script>"
              "<img src=\"missing.png\" onerror=\"document.body.innerHTML='ONERROR'\">"
              "<body onload=\"document.body.innerHTML='ONLOAD'\"></body>");
    QSignalSpy loaded(view_.get(), &QWebEngineView::loadFinished);
    view_->Navigate(page);
    QVERIFY(loaded.wait(10000));
    QTest::qWait(300);
    QCOMPARE(PageText(view_.get()), QStringLiteral("static"));
    // Writeln puts markup, not a program.
    view_->Navigate(QStringLiteral("about:blank"));
    view_->Document()->Writeln(QStringLiteral("<p>x</p><script>document.write('RAN')</script>"));
    QTRY_COMPARE_WITH_TIMEOUT(PageText(view_.get()), QStringLiteral("x"), 10000);
  }

  // Pasted code may not read other local files: no picture, no frame, no
  // refresh to one.
  void previewReadsNoOtherLocalFiles() {
    WriteFile(Path("red.png"), RedPng());
    WriteFile(Path("secret.html"), "<body style=\"background:#F00\">SECRET</body>");
    const QString page = Path("内容.html");
    WriteFile(page,
              "<body style=\"margin:0;background:#FFF\">"
              "<img src=\"red.png\" style=\"position:absolute;left:0;top:0;width:100px;height:100px\">"
              "<iframe src=\"secret.html\" style=\"position:absolute;left:200px;top:0;width:100px;"
              "height:100px;border:0\"></iframe>"
              "<p style=\"position:absolute;top:150px\">visible</p></body>");
    QSignalSpy loaded(view_.get(), &QWebEngineView::loadFinished);
    view_->Navigate(page);
    QVERIFY(loaded.wait(10000));
    QTRY_COMPARE_WITH_TIMEOUT(PageText(view_.get()), QStringLiteral("visible"), 10000);
    QTest::qWait(1000);
    QVERIFY(!IsRed(lanye::test::PixelAt(view_.get(), {50, 50})));
    QVERIFY(!IsRed(lanye::test::PixelAt(view_.get(), {250, 50})));

    WriteFile(page, "<meta http-equiv=\"refresh\" content=\"0; url=secret.html\"><p>stay</p>");
    view_->Navigate(page);
    QTRY_COMPARE_WITH_TIMEOUT(PageText(view_.get()), QStringLiteral("stay"), 10000);
    QTest::qWait(1500);
    QCOMPARE(PageText(view_.get()), QStringLiteral("stay"));
  }

  void remotePicturesLoad() {
    PictureServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QString page = Path("内容.html");
    WriteFile(page, QStringLiteral(
                        "<body style=\"margin:0;background:#FFF\"><img src=\"http://127.0.0.1:%1/red.png\" "
                        "style=\"position:absolute;left:0;top:0;width:100px;height:100px\"></body>")
                        .arg(server.serverPort())
                        .toUtf8());
    view_->Navigate(page);
    QTRY_VERIFY_WITH_TIMEOUT(server.requests > 0, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(IsRed(lanye::test::PixelAt(view_.get(), {50, 50})), 10000);
  }

  // Whatever its length and content, a page shows its bytes read as GBK.
  void everyPageIsReadAsGbk_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("笑 alone, also UTF-8") << IconvGbk(QStringLiteral("笑"));
    QTest::newRow("笑 in a paragraph") << IconvGbk(QStringLiteral("<p>笑</p>"));
    // Each pair of bytes is a valid two-byte UTF-8 sequence too.
    QTest::newRow("valid UTF-8") << IconvGbk(QStringLiteral("<p>小学同学</p>"));
    // 特价 is CC D8 BC DB, € the single byte 80: Latin-1 would read "ÌØ¼Û€".
    QTest::newRow("Latin-1 look, euro, reference")
        << IconvGbk(QStringLiteral("<p>特价€99 &#128512; 包邮</p>"));
    // A page of its own: the charset goes after its doctype.
    QTest::newRow("doctype first") << IconvGbk(QStringLiteral("<!DOCTYPE html>\n<p>笑</p>"));
    QTest::newRow("names another charset") << IconvGbk(QStringLiteral("<meta charset=\"utf-8\"><p>笑</p>"));
    QTest::newRow("size chart") << IconvGbk(QString::fromUtf8([] {
      QFile f(QStringLiteral(LANYE_TEMPLATES_DIR "/lblmorenchima.html"));
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }()));
    QByteArray big;
    for (int i = 0; big.size() < 4 * 1024 * 1024; ++i) {
      const QString number = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
      big += IconvGbk(QStringLiteral("<p>第%1段 特价€ 小学同学笑</p>\n").arg(number));
    }
    QTest::newRow("4 MB") << big;
  }

  void everyPageIsReadAsGbk() {
    QFETCH(QByteArray, bytes);
    QVERIFY(!bytes.contains("<not converted>"));
    const QString meant = ShownText(bytes);
    QVERIFY(!meant.isEmpty());
    const QString page = Path("内容.html");
    WriteFile(page, bytes);
    QSignalSpy loaded(view_.get(), &QWebEngineView::loadFinished);
    view_->Navigate(page);
    // A big page takes its time to load and lay out.
    QVERIFY(loaded.wait(120000));
    QVERIFY(loaded.last().at(0).toBool());
    QTRY_VERIFY_WITH_TIMEOUT(PageText(view_.get()).size() >= meant.size(), 20000);
    const QString shown = PageText(view_.get()).simplified();
    QVERIFY2(shown == meant, qPrintable(Difference(shown, meant)));
  }

  // The charset goes after the doctype, wherever that stands: a page keeps
  // its rendering mode. A box of height 100% in a body of no height fills
  // the view only in quirks mode.
  void renderingModeIsKept_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<bool>("quirks");
    QTest::newRow("doctype first") << QByteArray("<!DOCTYPE html>") << false;
    QTest::newRow("comment, then doctype")
        << IconvGbk(QStringLiteral("<!-- 店铺首页 -->\n<!DOCTYPE html>")) << false;
    QTest::newRow("blank lines, two comments")
        << QByteArray("\r\n\r\n<!---->\n<!-- a > b -->\r\n<!doctype HTML>") << false;
    QTest::newRow("no doctype") << QByteArray("<!-- top -->") << true;
    QTest::newRow("doctype after text") << QByteArray("x<!DOCTYPE html>") << true;
  }

  void renderingModeIsKept() {
    QFETCH(QByteArray, head);
    QFETCH(bool, quirks);
    const QString page = Path("内容.html");
    WriteFile(page,
              head + IconvGbk(QStringLiteral("<div style=\"height:100%;background:#F00\"></div><p>笑</p>")));
    view_->Navigate(page);
    QTRY_VERIFY_WITH_TIMEOUT(PageText(view_.get()).endsWith(QStringLiteral("笑")), 10000);
    QTest::qWait(300);
    QCOMPARE(IsRed(lanye::test::PixelAt(view_.get(), {200, 150})), quirks);
  }

  // TMPDIR unset or missing: the copy goes to a folder that exists, never
  // to the root, and the page still reads as GBK.
  void missingTemporaryFolder_data() {
    QTest::addColumn<QByteArray>("tmpdir");
    QTest::newRow("missing") << QByteArray("/lanye-test-missing/tmp");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("relative") << QByteArray("lanye-test-relative");
    QTest::newRow("the root") << QByteArray("/");
  }

  void missingTemporaryFolder() {
    QFETCH(QByteArray, tmpdir);
    const auto rootEntries = [] {
      return QDir::root().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const QStringList atRoot = rootEntries();
    const TempDirSetting setting(tmpdir);
    // A view made afresh, as at start-up.
    view_ = std::make_unique<TWebBrowser>();
    view_->resize(400, 300);
    view_->show();
    QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
    const QString page = Path("内容.html");
    WriteFile(page, IconvGbk(QStringLiteral("<p>小学同学</p>")));
    QCOMPARE(NavigateError(view_.get(), page), QString());
    QTRY_COMPARE_WITH_TIMEOUT(PageText(view_.get()), QStringLiteral("小学同学"), 10000);
    QCOMPARE(rootEntries(), atRoot);
    QCOMPARE(folder_->Entries(), QStringList{QStringLiteral("内容.html")});
  }

  // A full temporary folder, or a page larger than its free space: an error
  // that says so, the page shown before stays, and no partial copy is left.
  void fullTemporaryFolder() {
    QTemporaryDir mountPoint;
    if (::mount("tmpfs", QFile::encodeName(mountPoint.path()).constData(), "tmpfs", 0,
                "size=256k,mode=0700") != 0)
      QSKIP("cannot mount a small file system here");
    const auto unmount =
        qScopeGuard([&] { ::umount2(QFile::encodeName(mountPoint.path()).constData(), MNT_DETACH); });
    const TempDirSetting setting(QFile::encodeName(mountPoint.path()));
    const QString first = Path("甲.html");
    WriteFile(first, IconvGbk(QStringLiteral("<p>第一页</p>")));
    QCOMPARE(NavigateError(view_.get(), first), QString());
    QTRY_COMPARE_WITH_TIMEOUT(PageText(view_.get()), QStringLiteral("第一页"), 10000);
    const QStringList folders = CopyFolders(mountPoint.path());
    QCOMPARE(folders.size(), 1);
    const QDir copies(mountPoint.filePath(folders[0]));
    const QStringList firstCopy = copies.entryList(QDir::Files);
    QCOMPARE(firstCopy.size(), 1);

    // Larger than the free space.
    QByteArray big;
    while (big.size() < 1024 * 1024) big += IconvGbk(QStringLiteral("<p>特价 包邮</p>\n"));
    const QString large = Path("乙.html");
    WriteFile(large, big);
    QString error = NavigateError(view_.get(), large);
    QVERIFY2(error.startsWith(QStringLiteral("Cannot create file \"") + copies.path() + QLatin1Char('/')),
             qPrintable(error));
    QVERIFY2(error.endsWith(QStringLiteral("\". ") + SystemText(ENOSPC)), qPrintable(error));
    QCOMPARE(copies.entryList(QDir::Files), firstCopy);

    // Full: not a byte left.
    {
      QFile filler(mountPoint.filePath(QStringLiteral("filler")));
      QVERIFY(filler.open(QIODevice::WriteOnly));
      const QByteArray block(4096, 'x');
      while (filler.write(block) == block.size() && filler.flush()) {
      }
    }
    const QString small = Path("丙.html");
    WriteFile(small, IconvGbk(QStringLiteral("<p>第三页</p>")));
    error = NavigateError(view_.get(), small);
    QVERIFY2(error.endsWith(QStringLiteral("\". ") + SystemText(ENOSPC)), qPrintable(error));
    QCOMPARE(copies.entryList(QDir::Files), firstCopy);
    QTest::qWait(500);
    QCOMPARE(PageText(view_.get()), QStringLiteral("第一页"));
  }

  // The same with a limit on the size of the files written, which needs no
  // mount: the copy is the page and its charset, larger than the page.
  void copyLargerThanAllowed() {
    const QString first = Path("甲.html");
    WriteFile(first, IconvGbk(QStringLiteral("<p>第一页</p>")));
    view_->Navigate(first);
    QTRY_COMPARE_WITH_TIMEOUT(PageText(view_.get()), QStringLiteral("第一页"), 10000);
    QByteArray body;
    while (body.size() < 100000) body += IconvGbk(QStringLiteral("<p>特价 包邮</p>\n"));
    const QString second = Path("乙.html");
    WriteFile(second, body);
    rlimit old{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit limit = old;
    limit.rlim_cur = static_cast<rlim_t>(body.size() + 5);
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const QString error = NavigateError(view_.get(), second);
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldHandler);
    QVERIFY2(error.startsWith(QStringLiteral("Cannot create file \"")), qPrintable(error));
    QVERIFY2(error.endsWith(QStringLiteral("\". ") + SystemText(EFBIG)), qPrintable(error));
    QTest::qWait(500);
    QCOMPARE(PageText(view_.get()), QStringLiteral("第一页"));
  }

  // TMPDIR in a folder another user controls: that user swaps the private
  // folder for one of links to a file of ours under every name a copy may
  // take. No link is followed; the box says why the page cannot show.
  void plantedLinksAreNotFollowed() {
    QTemporaryDir shared;
    QVERIFY(QFile::setPermissions(shared.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                     QFileDevice::WriteOther | QFileDevice::ExeOther));
    QTemporaryDir ours;
    const QString victim = ours.filePath(QStringLiteral("ours.txt"));
    WriteFile(victim, "ours");
    const TempDirSetting setting(QFile::encodeName(shared.path()));
    const QString page = Path("内容.html");
    WriteFile(page, IconvGbk(QStringLiteral("<p>第一页</p>")));
    view_->Navigate(page);
    QTRY_COMPARE_WITH_TIMEOUT(PageText(view_.get()), QStringLiteral("第一页"), 10000);
    const QStringList folders = CopyFolders(shared.path());
    QCOMPARE(folders.size(), 1);
    const QString folder = shared.filePath(folders[0]);
    QVERIFY(QDir().rename(folder, shared.filePath(QStringLiteral("moved"))));
    QVERIFY(QDir().mkdir(folder));
    for (int i = 0; i < 100; ++i) {
      QVERIFY(QFile::link(victim, QStringLiteral("%1/%2.html").arg(folder).arg(i)));
    }
    WriteFile(page, IconvGbk(QStringLiteral("<p>第二页</p>")));
    const QString error = NavigateError(view_.get(), page);
    QCOMPARE(ReadAll(victim), QByteArray("ours"));
    QVERIFY2(error.startsWith(QStringLiteral("Cannot create file \"") + folder + QLatin1Char('/')),
             qPrintable(error));
    QVERIFY2(error.endsWith(QStringLiteral("\". ") + SystemText(EEXIST)), qPrintable(error));
  }

  // Short GBK pages, rewritten in place and navigated to in quick succession.
  void rewritesAndQuickNavigationsStayGbk() {
    const QString page = Path("内容.html");
    WriteFile(page, IconvGbk(QStringLiteral("<p>笑</p>")));
    view_->Navigate(page);
    QTRY_COMPARE_WITH_TIMEOUT(PageText(view_.get()), QStringLiteral("笑"), 10000);
    WriteFile(page, IconvGbk(QStringLiteral("<p>小学同学</p>")));
    view_->Navigate(page);
    QTRY_COMPARE_WITH_TIMEOUT(PageText(view_.get()), QStringLiteral("小学同学"), 10000);

    WriteFile(Path("甲.html"), IconvGbk(QStringLiteral("<p>甲€</p>")));
    WriteFile(page, IconvGbk(QStringLiteral("<p>说笑</p>")));
    view_->Navigate(Path("甲.html"));
    view_->Navigate(page);
    QTRY_COMPARE_WITH_TIMEOUT(PageText(view_.get()), QStringLiteral("说笑"), 10000);
    QTest::qWait(500);
    QCOMPARE(PageText(view_.get()), QStringLiteral("说笑"));
    // The same path twice at once, rewritten in between: the second content.
    view_->Navigate(page);
    WriteFile(page, IconvGbk(QStringLiteral("<p>只要</p>")));
    view_->Navigate(page);
    QTRY_COMPARE_WITH_TIMEOUT(PageText(view_.get()), QStringLiteral("只要"), 10000);
    QTest::qWait(500);
    QCOMPARE(PageText(view_.get()), QStringLiteral("只要"));
  }
};

LANYE_TEST_MAIN(WebBrowserTest, false)
#include "web_browser_test.moc"
