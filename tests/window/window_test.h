#pragma once
// Shared pieces of the window tests: a main that brings the application to
// life as the program does, and small helpers.

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "startup.h"
#include "tapplication.h"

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

}  // namespace lanye::test
