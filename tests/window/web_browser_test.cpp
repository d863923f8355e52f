// The web view as the previews rely on it: the blank page and Writeln, fresh
// loads of the same file, GBK pages, the last of quick navigations, and a
// preview that runs no scripts and reads no other local files while remote
// pictures load.

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <memory>

#include "gbk_text.h"
#include "web_util.h"
#include "webbrowser.h"
#include "window_test.h"

using lanye::platform::TWebBrowser;
using lanye::test::PageText;
using lanye::test::Iconv;
using lanye::test::IconvGbk;

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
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
