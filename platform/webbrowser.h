#pragma once
// The web view: Navigate to a file path or "about:blank", and Writeln into
// the document it holds.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebEngineView>
#include <memory>

class QWebEngineProfile;
class QWebEnginePage;

namespace lanye::platform {

class TWebBrowser;

// The document that the view holds. After Navigate("about:blank") it is an
// open blank document at once, before the load has finished; Writeln adds a
// line of HTML to it. Into the document of any other page, Writeln starts a
// new document, as writing into a finished page does.
class TWebDocument {
 public:
  void Writeln(const QString& html);

 private:
  friend class TWebBrowser;
  explicit TWebDocument(TWebBrowser* view) : view_(view) {}
  QString Html() const;
  TWebBrowser* view_;
  QStringList lines_;
  bool open_ = false;
};

class TWebBrowser : public QWebEngineView {
  Q_OBJECT
 public:
  explicit TWebBrowser(QWidget* parent = nullptr);
  ~TWebBrowser() override;

  // Returns at once; the view loads afresh (never from a cache) and draws
  // afterwards. The last of several quick navigations is the one shown.
  // `target` is an absolute file path, "about:blank" or a URL. A file is
  // shown as an HTML page in kFileEncoding, whatever its content, through a
  // private copy; throws EPlatformError, with the view unchanged, when the
  // file cannot be read or the copy cannot be made whole.
  void Navigate(const QString& target);
  // nullptr until the first navigation.
  TWebDocument* Document();

  static constexpr const char* kFileEncoding = "GBK";

 protected:
  // The engine's menu without what a preview cannot do: there is no history
  // to go through, no second window, no download and no source view.
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  friend class TWebDocument;
  void ShowDocument();
  // A private copy of the file that names its charset: left to guess, the
  // engine reads a short GBK page as UTF-8 or Latin-1.
  QString CopyWithCharset(const QString& path);
  // The folder of the copies, made on first use (and again if removed).
  const QTemporaryDir& Copies();

  QWebEngineProfile* profile_;
  QWebEnginePage* page_;
  std::unique_ptr<QTemporaryDir> copies_;
  QString lastCopy_;
  quint64 copied_ = 0;
  TWebDocument document_;
  bool navigated_ = false;
  bool showPending_ = false;
};

}  // namespace lanye::platform
