#include "webbrowser.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <cctype>

#include "platform_errors.h"

namespace lanye::platform {
namespace {

// The preview shows code pasted from anywhere: its own navigations may not
// lead to local files (a meta refresh, say); ours and links to the web may.
class PreviewPage : public QWebEnginePage {
 public:
  using QWebEnginePage::QWebEnginePage;

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
    if (type == NavigationTypeTyped) return true;
    if (url.isLocalFile() || url.scheme() == QLatin1String("file")) return false;
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
  }
};

// Where the charset goes: after the doctype, which may follow white space
// and comments (anything before it would put the page in quirks mode);
// first when there is none.
qsizetype CharsetPosition(const QByteArray& page) {
  qsizetype at = 0;
  for (;;) {
    while (at < page.size() && std::isspace(static_cast<unsigned char>(page[at]))) ++at;
    if (page.mid(at, 4) != "<!--") break;
    // From the second dash on, so that "<!-->" and "<!--->" end where they do.
    const qsizetype end = page.indexOf("-->", at + 2);
    if (end < 0) return 0;
    at = end + 3;
  }
  if (page.mid(at, 9).compare("<!doctype", Qt::CaseInsensitive) != 0) return 0;
  const qsizetype end = page.indexOf('>', at);
  return end < 0 ? page.size() : end + 1;
}

// The folder the private one goes in: the temporary folder, or where that is
// unset or missing, the user's runtime folder, or /tmp; never the root.
QString CopiesParent() {
  const QString candidates[] = {QDir::tempPath(), qEnvironmentVariable("XDG_RUNTIME_DIR")};
  for (const QString& dir : candidates) {
    const QFileInfo info(dir);
    if (!dir.isEmpty() && info.isAbsolute() && info.isDir() && !QDir(dir).isRoot()) return dir;
  }
  return QStringLiteral("/tmp");
}

QString ErrorText(const char* what, const QString& path, const QString& why) {
  return QStringLiteral("%1 \"%2\". %3").arg(QLatin1String(what), path, why);
}

[[noreturn]] void Fail(const char* what, const QString& path, const QString& why) {
  throw EPlatformError(ErrorText(what, path, why).toStdString());
}

}  // namespace

void TWebDocument::Writeln(const QString& html) {
  if (!open_) {
    lines_.clear();
    open_ = true;
  }
  lines_ << html;
  view_->ShowDocument();
}

QString TWebDocument::Html() const {
  QString html;
  for (const QString& l : lines_) html += l + QLatin1Char('\n');
  return html;
}

TWebBrowser::TWebBrowser(QWidget* parent)
    : QWebEngineView(parent),
      // Off the record: nothing is kept on disk between runs.
      profile_(new QWebEngineProfile(this)),
      page_(new PreviewPage(profile_, this)),
      document_(this) {
  profile_->setHttpCacheType(QWebEngineProfile::NoCache);
  profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
  QWebEngineSettings* s = page_->settings();
  s->setDefaultTextEncoding(QString::fromLatin1(kFileEncoding));
  // No scripts, and no reading of other local files; remote pictures load.
  s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
  s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
  s->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
  s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
  s->setAttribute(QWebEngineSettings::AutoLoadImages, true);
  setPage(page_);
}

TWebBrowser::~TWebBrowser() {
  // The page must go before its profile.
  setPage(nullptr);
  delete page_;
  delete profile_;
}

void TWebBrowser::Navigate(const QString& target) {
  if (target == QLatin1String("about:blank")) {
    navigated_ = true;
    document_.lines_.clear();
    document_.open_ = true;
    ShowDocument();
    return;
  }
  // Never the file itself: its encoding would be guessed.
  const QUrl url =
      target.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(CopyWithCharset(target)) : QUrl(target);
  navigated_ = true;
  document_.open_ = false;
  // load() always starts a new navigation, also to the address shown now.
  page_->load(url);
}

void TWebBrowser::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  using A = QWebEnginePage::WebAction;
  for (const A a : {A::Back, A::Forward, A::SavePage, A::ViewSource, A::OpenLinkInNewWindow,
                    A::OpenLinkInNewTab, A::OpenLinkInNewBackgroundTab, A::DownloadLinkToDisk,
                    A::DownloadImageToDisk, A::DownloadMediaToDisk, A::InspectElement}) {
    menu->removeAction(pageAction(a));
  }
  // Separators left at either end or doubled do not show.
  menu->setSeparatorsCollapsible(true);
  bool any = false;
  for (QAction* a : menu->actions()) any = any || !a->isSeparator();
  if (!any) {
    delete menu;
    return;
  }
  menu->popup(event->globalPos());
}

TWebDocument* TWebBrowser::Document() { return navigated_ ? &document_ : nullptr; }

void TWebBrowser::ShowDocument() {
  // Lines written one after another reach the page as one load: a load
  // replaced at once by the next one can leave the view blank for seconds.
  if (showPending_) return;
  showPending_ = true;
  QTimer::singleShot(0, this, [this] {
    showPending_ = false;
    if (!document_.open_) return;  // a later navigation took over
    page_->setHtml(document_.Html(), QUrl(QStringLiteral("about:blank")));
  });
}

const QTemporaryDir& TWebBrowser::Copies() {
  if (copies_ && QFileInfo(copies_->path()).isDir()) return *copies_;
  // mkdtemp: a new name, readable by the user alone.
  const QString pattern = CopiesParent() + QStringLiteral("/lanye-XXXXXX");
  auto dir = std::make_unique<QTemporaryDir>(pattern);
  if (!dir->isValid()) Fail("Cannot create folder", pattern, dir->errorString());
  copies_ = std::move(dir);
  return *copies_;
}

QString TWebBrowser::CopyWithCharset(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Fail("Cannot open file", path, file.errorString());
  QByteArray page = file.readAll();
  if (file.error() != QFileDevice::NoError) Fail("Cannot read file", path, file.errorString());
  // Declared first, the charset wins over any the page itself names later.
  page.insert(CharsetPosition(page), QByteArrayLiteral("<meta charset=\"") + kFileEncoding + "\">");
  // A new name for every load, so that a load still reading the copy before
  // is never handed this one half-written.
  const QString copy = Copies().filePath(QStringLiteral("%1.html").arg(++copied_));
  QFile out(copy);
  // Made new: a name that exists already (a link planted there, say) is
  // neither followed nor overwritten.
  if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
    Fail("Cannot create file", copy, out.errorString());
  // Unbuffered, and a short write retried: the retry names the failure (a
  // full disk, say).
  qint64 written = 0;
  for (qint64 n = 0; written < page.size(); written += n) {
    n = out.write(page.constData() + written, page.size() - written);
    if (n <= 0) break;
  }
  if (written == page.size() && out.flush()) out.close();
  if (out.isOpen() || out.error() != QFileDevice::NoError) {
    const QString why = out.errorString();
    out.close();
    out.remove();
    Fail("Cannot create file", copy, why);
  }
  // The copy before goes only once this one is whole.
  if (!lastCopy_.isEmpty()) QFile::remove(lastCopy_);
  lastCopy_ = copy;
  return copy;
}

}  // namespace lanye::platform
