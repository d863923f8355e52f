#include "platform/webbrowser.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QScopeGuard>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/platform_errors.h"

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

// The system's own words for a failure, as the core gives them in its
// messages about the two files.
QString SystemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

[[noreturn]] void Fail(const char* what, const QString& path, int error) {
  throw EPlatformError(
      QStringLiteral("%1 \"%2\". %3").arg(QLatin1String(what), path, SystemText(error)).toStdString());
}

QByteArray ReadWhole(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail("Cannot open file", path, errno);
  const auto close = qScopeGuard([fd] { ::close(fd); });
  QByteArray page;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size > 0) page.reserve(static_cast<qsizetype>(st.st_size));
  char chunk[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("Cannot read file", path, errno);
    }
    page.append(chunk, n);
  }
  return page;
}

// Made new: a name that exists already (a link planted there, say) is
// neither followed nor overwritten. A copy not written whole goes again.
void WriteNew(const QString& path, const QByteArray& bytes) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) Fail("Cannot create file", path, errno);
  const auto fail = [&](int error) {
    ::close(fd);
    ::unlink(name.constData());
    Fail("Cannot create file", path, error);
  };
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    done += n;
  }
  // Some file systems report a full disk only when the file is closed.
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(name.constData());
    Fail("Cannot create file", path, error);
  }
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
  errno = 0;
  auto dir = std::make_unique<QTemporaryDir>(pattern);
  if (!dir->isValid()) Fail("Cannot create folder", pattern, errno ? errno : EIO);
  copies_ = std::move(dir);
  return *copies_;
}

QString TWebBrowser::CopyWithCharset(const QString& path) {
  QByteArray page = ReadWhole(path);
  // Declared first, the charset wins over any the page itself names later.
  page.insert(CharsetPosition(page), QByteArrayLiteral("<meta charset=\"") + kFileEncoding + "\">");
  // A new name for every load, so that a load still reading the copy before
  // is never handed this one half-written.
  const QString copy = Copies().filePath(QStringLiteral("%1.html").arg(++copied_));
  WriteNew(copy, page);
  // The copy before goes only once this one is whole.
  if (!lastCopy_.isEmpty()) QFile::remove(lastCopy_);
  lastCopy_ = copy;
  return copy;
}

}  // namespace lanye::platform
