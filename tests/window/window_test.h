#pragma once
// Shared pieces of the window tests: a main that brings the application to
// life as the program does, the base of the tests that drive the window
// (window_driver.h), and small helpers.

#include <iconv.h>

#include <QByteArray>
#include <QDir>
#include <QPalette>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <memory>

#include "app/startup.h"
#include "platform/dialogs.h"
#include "platform/tapplication.h"
#include "tests/support/window_driver.h"

// Application, optionally the skin, then the test object's slots.
#define LANYE_TEST_MAIN(TestClass, withSkin)               \
  int main(int argc, char** argv) {                        \
    lanye::platform::TApplication application(argc, argv); \
    application.Initialize();                              \
    if (withSkin) lanye::CreateSkin(application.Qt());     \
    TestClass test;                                        \
    return QTest::qExec(&test, argc, argv);                \
  }

namespace lanye::test {

// Runs a test in a fresh, empty working folder and goes back afterwards.
class InEmptyFolder {
 public:
  InEmptyFolder() : old_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
  ~InEmptyFolder() { QDir::setCurrent(old_); }
  QString Path() const { return dir_.path(); }
  QStringList Entries() const {
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

 private:
  QString old_;
  QTemporaryDir dir_;
};

template <class T = QWidget>
T* Find(QWidget* root, const char* name) {
  return root->findChild<T*>(QString::fromLatin1(name));
}

// The background and text colours an edit is painted in now: its own style
// sheet's colours are in its palette once it is polished.
inline QColor ShownColor(QWidget* edit) {
  edit->ensurePolished();
  return edit->palette().color(QPalette::Base);
}
inline QColor ShownFontColor(QWidget* edit) {
  edit->ensurePolished();
  return edit->palette().color(QPalette::Text);
}

// The base of a test class that drives the composer window: each test has
// a window of its own in a fresh, empty working folder, with no boxes on
// record. BringUp() in init(), CleanUp() in cleanup().
class WindowTest : public WindowDriver {
 protected:
  [[nodiscard]] bool BringUp() {
    folder_ = std::make_unique<InEmptyFolder>();
    lanye::platform::DialogHook::Clear();
    return WindowDriver::BringUp();
  }
  void CleanUp() {
    CloseWindow();
    lanye::platform::DialogHook::Clear();
    lanye::platform::DialogHook::SetAutoAnswer(false);
    folder_.reset();
  }

  std::unique_ptr<InEmptyFolder> folder_;
};

// Between encodings by the C library, independent of the program's own
// converter; "<not converted>" when the text has no such form.
inline QByteArray Iconv(const char* to, const char* from, QByteArray in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return "<no iconv>";
  QByteArray out(in.size() * 2 + 16, '\0');
  char* src = in.data();
  size_t srcLeft = static_cast<size_t>(in.size());
  char* dst = out.data();
  size_t dstLeft = static_cast<size_t>(out.size());
  const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  iconv_close(cd);
  if (r == static_cast<size_t>(-1)) return "<not converted>";
  out.resize(out.size() - static_cast<qsizetype>(dstLeft));
  return out;
}
inline QByteArray IconvGbk(const QByteArray& utf8) { return Iconv("GBK", "UTF-8", utf8); }
inline QByteArray IconvGbk(const QString& text) { return IconvGbk(text.toUtf8()); }

}  // namespace lanye::test
