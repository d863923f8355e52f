// The program as a process: closing its window ends it with exit code 0
// and writes nothing; a failure while the skin or the window is created
// shows the "Application Error" box, shows no window and ends with code 1.
// The probe build (lanye_probe) closes the window and answers the boxes.

#include <signal.h>
#include <unistd.h>
#include <QDir>
#include <QFile>

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/window/window_test.h"

namespace {

struct Run {
  int exitCode = -1;
  QProcess::ExitStatus status = QProcess::CrashExit;
  QString out;
  QStringList errLines;
  QStringList files;  // what the run left in its working folder
};

Run Start(const QString& program, const QStringList& env, int timeoutMs = 60000,
          bool asOrdinaryUser = false) {
  QTemporaryDir dir;
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                        QFileDevice::ReadOther | QFileDevice::WriteOther |
                                        QFileDevice::ExeOther);
  QProcess p;
  if (asOrdinaryUser) {
    p.setChildProcessModifier([] {
      // nobody: what a seller's own account is to the sandbox.
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(97);
    });
  }
  p.setWorkingDirectory(dir.path());
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  e.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
  for (const QString& kv : env) e.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
  p.setProcessEnvironment(e);
  p.start(program, {});
  Run r;
  if (!p.waitForStarted(10000) || !p.waitForFinished(timeoutMs)) {
    p.kill();
    p.waitForFinished();
    return r;
  }
  r.exitCode = p.exitCode();
  r.status = p.exitStatus();
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.errLines = QString::fromUtf8(p.readAllStandardError()).split(QLatin1Char('\n'));
  r.files = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  return r;
}

int CountStartingWith(const QStringList& lines, const QString& head) {
  int n = 0;
  for (const QString& l : lines) n += l.startsWith(head);
  return n;
}

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void closingTheWindowExitsZeroAndWritesNothing() {
    const Run r = Start(QStringLiteral(LANYE_PROBE_PATH), {QStringLiteral("LANYE_PROBE_CLOSE=1")});
    QCOMPARE(r.status, QProcess::NormalExit);
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.errLines.contains(QStringLiteral("shown Frmkerd")));
    QCOMPARE(CountStartingWith(r.errLines, QStringLiteral("box\t")), 0);
    QVERIFY2(r.files.isEmpty(), qPrintable(r.files.join(QLatin1Char(' '))));
    QVERIFY(r.out.isEmpty());
  }

  void startHintIsPainted() {
    const Run r = Start(QStringLiteral(LANYE_PROBE_PATH), {QStringLiteral("LANYE_PROBE_PAINTED=1")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QStringLiteral("painted\n"));
    QVERIFY(r.files.isEmpty());
  }

  void failedCreation_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("window resources missing") << "form"
                                              << "Resource :/pictures/leftcolumn.jpg not found";
    QTest::newRow("skin missing") << "skin"
                                  << "Resource :/skin/lanye.qss not found";
  }

  void failedCreation() {
    QFETCH(QString, fault);
    QFETCH(QString, message);
    const Run r = Start(QStringLiteral(LANYE_PROBE_PATH),
                        {QStringLiteral("LANYE_PROBE_FAULT=") + fault, QStringLiteral("LANYE_PROBE_BOXES=1"),
                         QStringLiteral("LANYE_PROBE_CLOSE=1")});
    QCOMPARE(r.status, QProcess::NormalExit);
    QCOMPARE(r.exitCode, 1);
    const QStringList boxes = r.errLines.filter(QRegularExpression(QStringLiteral("^box\t")));
    QCOMPARE(boxes,
             QStringList{QStringLiteral("box\tApplication Error\t") + message + QStringLiteral("\tstop")});
    QCOMPARE(CountStartingWith(r.errLines, QStringLiteral("shown ")), 0);
    QVERIFY(r.files.isEmpty());
  }

  // Chromium's sandbox is turned off for root only.
  void sandboxOffOnlyForRoot() {
    const QStringList env{QStringLiteral("LANYE_PROBE_FAULT=form"), QStringLiteral("LANYE_PROBE_BOXES=1")};
    const Run asRoot = Start(QStringLiteral(LANYE_PROBE_PATH), env);
    QCOMPARE(asRoot.exitCode, 1);
    const QRegularExpression sandbox(QStringLiteral("^sandbox "));
    QCOMPARE(asRoot.errLines.filter(sandbox),
             QStringList{::geteuid() == 0 ? QStringLiteral("sandbox off") : QStringLiteral("sandbox on")});
    if (::geteuid() != 0) QSKIP("not root: cannot start the program as another user");
    const Run asUser = Start(QStringLiteral(LANYE_PROBE_PATH), env, 60000, true);
    QCOMPARE(asUser.exitCode, 1);  // the window's pictures are missing, as asked
    QCOMPARE(asUser.errLines.filter(sandbox), QStringList{QStringLiteral("sandbox on")});
  }

  // Started from a terminal the program is quiet: no engine context dump.
  // The user's own logging rules still win.
  void startsQuietly() {
    const Run quiet = Start(QStringLiteral(LANYE_PROBE_PATH),
                            {QStringLiteral("LANYE_PROBE_CLOSE=1"), QStringLiteral("QT_LOGGING_RULES=")});
    QCOMPARE(quiet.exitCode, 0);
    QCOMPARE(CountStartingWith(quiet.errLines, QStringLiteral("qt.webenginecontext")), 0);
    const Run told = Start(QStringLiteral(LANYE_PROBE_PATH),
                           {QStringLiteral("LANYE_PROBE_CLOSE=1"),
                            QStringLiteral("QT_LOGGING_RULES=qt.webenginecontext.info=true")});
    QCOMPARE(told.exitCode, 0);
    QCOMPARE(CountStartingWith(told.errLines, QStringLiteral("qt.webenginecontext")), 1);
  }

  // A session ending or Ctrl+C after a preview: the program ends as when
  // its window closes, and nothing of the page stays in the temporary folder.
  void quitsCleanlyOnSignals_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
  }

  void quitsCleanlyOnSignals() {
    QFETCH(int, signal);
    QTemporaryDir work;
    QTemporaryDir temp;
    QTemporaryDir runtime;
    QProcess p;
    p.setWorkingDirectory(work.path());
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    e.insert(QStringLiteral("TMPDIR"), temp.path());
    e.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    e.insert(QStringLiteral("LANYE_PROBE_PREVIEW"), QStringLiteral("1"));
    p.setProcessEnvironment(e);
    p.start(QStringLiteral(LANYE_PROBE_PATH), {});
    QVERIFY(p.waitForStarted(10000));
    QByteArray out;
    QTRY_VERIFY2_WITH_TIMEOUT((out += p.readAllStandardOutput()).contains("previewed"),
                              p.readAllStandardError().constData(), 60000);
    const QStringList kept = QDir(temp.path()).entryList({QStringLiteral("lanye-*")}, QDir::Dirs);
    QCOMPARE(kept.size(), 1);  // the page's private copy, while the program runs
    QVERIFY(!QDir(temp.filePath(kept[0])).isEmpty());
    QCOMPARE(::kill(static_cast<pid_t>(p.processId()), signal), 0);
    const bool ended = p.waitForFinished(20000);
    if (!ended) p.kill();
    QVERIFY(ended);
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(QDir(temp.path()).entryList({QStringLiteral("lanye-*")}, QDir::AllEntries), QStringList());
  }

  // The program itself has no such switches: the same variables change nothing.
  void theProgramItselfIgnoresTheProbe() {
    QTemporaryDir dir;
    QProcess p;
    p.setWorkingDirectory(dir.path());
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    e.insert(QStringLiteral("LANYE_PROBE_FAULT"), QStringLiteral("form"));
    e.insert(QStringLiteral("LANYE_PROBE_CLOSE"), QStringLiteral("1"));
    p.setProcessEnvironment(e);
    p.start(QStringLiteral(LANYE_PROGRAM_PATH), {});
    QVERIFY(p.waitForStarted(10000));
    QVERIFY(!p.waitForFinished(5000));  // still running, its window open
    QCOMPARE(p.state(), QProcess::Running);
    p.terminate();
    if (!p.waitForFinished(10000)) p.kill();
    QVERIFY(QDir(dir.path()).isEmpty());
  }
};

LANYE_TEST_MAIN(StartupTest, false)
#include "startup_test.moc"
