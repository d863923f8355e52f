#include "webbrowser.h"

#include <QFile>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <cctype>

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
  navigated_ = true;
  if (target == QLatin1String("about:blank")) {
    document_.lines_.clear();
    document_.open_ = true;
    ShowDocument();
    return;
  }
  document_.open_ = false;
  QUrl url(target);
  if (target.startsWith(QLatin1Char('/'))) {
    const QString copy = CopyWithCharset(target);
    url = QUrl::fromLocalFile(copy.isEmpty() ? target : copy);
  }
  // load() always starts a new navigation, also to the address shown now.
  page_->load(url);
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

QString TWebBrowser::CopyWithCharset(const QString& path) {
  QFile file(path);
  if (!copies_.isValid() || !file.open(QIODevice::ReadOnly)) return {};
  QByteArray page = file.readAll();
  // Declared first, the charset wins over any the page itself names later;
  // after a leading doctype, so that the page keeps its rendering mode.
  qsizetype at = 0;
  while (at < page.size() && std::isspace(static_cast<unsigned char>(page[at]))) ++at;
  if (page.mid(at, 9).compare("<!doctype", Qt::CaseInsensitive) == 0) {
    const qsizetype end = page.indexOf('>', at);
    at = end < 0 ? page.size() : end + 1;
  } else {
    at = 0;
  }
  page.insert(at, QByteArrayLiteral("<meta charset=\"") + kFileEncoding + "\">");
  // A new name for every load, so that a load still reading the copy before
  // is never handed this one half-written.
  const QString copy = copies_.filePath(QStringLiteral("%1.html").arg(++copied_));
  QFile out(copy);
  if (!out.open(QIODevice::WriteOnly) || out.write(page) != page.size()) return {};
  out.close();
  if (!lastCopy_.isEmpty()) QFile::remove(lastCopy_);
  lastCopy_ = copy;
  return copy;
}

}  // namespace lanye::platform
