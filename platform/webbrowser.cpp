#include "webbrowser.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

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
    if (url.isLocalFile() || url.scheme() == QLatin1String("file") ||
        url.scheme() == QLatin1String(TWebBrowser::kFileScheme)) {
      return false;
    }
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
  }
};

}  // namespace

// Serves the file of the last navigation, and nothing else: the page's own
// references to the scheme (pictures, frames) find nothing, as with file
// addresses. The file is read when the view asks for it, so every load
// shows the file as it is then.
class TWebBrowser::FileServer : public QWebEngineUrlSchemeHandler {
 public:
  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

  // The address under which the view loads `path` next.
  QUrl Serve(const QString& path) {
    path_ = path;
    url_ = QUrl();
    url_.setScheme(QLatin1String(kFileScheme));
    url_.setPath(QLatin1Char('/') + QFileInfo(path).fileName());
    url_.setQuery(QString::number(++serial_));  // a new address for every load
    return url_;
  }

  void requestStarted(QWebEngineUrlRequestJob* job) override {
    if (job->requestUrl() != url_) {
      job->fail(QWebEngineUrlRequestJob::UrlNotFound);
      return;
    }
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
      job->fail(QWebEngineUrlRequestJob::UrlNotFound);
      return;
    }
    // A snapshot: the next preview may rewrite the file while this one loads.
    auto* body = new QBuffer;
    body->setData(file.readAll());
    connect(job, &QObject::destroyed, body, &QObject::deleteLater);
    job->reply(QByteArrayLiteral("text/html;charset=") + kFileEncoding, body);
  }

 private:
  QString path_;
  QUrl url_;
  quint64 serial_ = 0;
};

void TWebBrowser::RegisterFileScheme() {
  if (QWebEngineUrlScheme::schemeByName(kFileScheme).name() == kFileScheme) return;
  QWebEngineUrlScheme scheme(kFileScheme);
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
  QWebEngineUrlScheme::registerScheme(scheme);
}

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
      server_(new FileServer(this)),
      document_(this) {
  profile_->installUrlSchemeHandler(kFileScheme, server_);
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
  const QUrl url = target.startsWith(QLatin1Char('/')) ? server_->Serve(target) : QUrl(target);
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

}  // namespace lanye::platform
