// Thousands of random clicks and key presses on the composer window, from a
// fixed seed so that a failure can be replayed (LANYE_RANDOM_SEED and
// LANYE_RANDOM_STEPS change them). Boxes and the colour dialog are answered
// at once. After every event the project's two lists have the same length,
// the visible list shows the labels, and the window still answers.

#include <QComboBox>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "composer/unitkerd.h"
#include "platform/dialogs.h"
#include "platform/panel.h"
#include "platform/radiogroup.h"
#include "tests/window/window_test.h"

using namespace lanye::platform;

namespace {

QStringList Labels(const std::vector<std::string>& v) {
  QStringList out;
  for (const std::string& s : v) out << QString::fromStdString(s);
  return out;
}

quint32 EnvNumber(const char* name, quint32 fallback) {
  bool ok = false;
  const quint32 v = qEnvironmentVariable(name).toUInt(&ok);
  return ok ? v : fallback;
}

}  // namespace

class EventsRandomTest : public QObject {
  Q_OBJECT

 private slots:
  void randomClicksAndKeys() {
    lanye::test::InEmptyFolder folder;
    DialogHook::Clear();
    DialogHook::SetAutoAnswer(true);
    TFrmkerd f;
    f.DoCreate();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.activateWindow();

    const quint32 seed = EnvNumber("LANYE_RANDOM_SEED", 20240611u);
    const int steps = static_cast<int>(EnvNumber("LANYE_RANDOM_STEPS", 2000u));
    QRandomGenerator rng(seed);
    qInfo("seed %u, %d steps", seed, steps);

    // What a seller can reach: every control of the left column and of the
    // right column (the web view is left out: it is not ours).
    std::vector<QWidget*> targets;
    for (QWidget* w : f.rzpnl2->findChildren<QWidget*>()) targets.push_back(w);
    for (QWidget* w : f.scrlbx1->Contents()->findChildren<QWidget*>()) targets.push_back(w);
    for (int n = 1; n <= 11; ++n) {
      auto* panel = f.findChild<QWidget*>(QStringLiteral("rzpnlcan%1").arg(n));
      for (QWidget* w : panel->findChildren<QWidget*>()) targets.push_back(w);
    }
    const std::vector<QWidget*> colourFields = {f.edt2, f.edtyouhuiquancolor};
    const int keys[] = {Qt::Key_A,    Qt::Key_B,      Qt::Key_X,     Qt::Key_0,         Qt::Key_1,
                        Qt::Key_9,    Qt::Key_Minus,  Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Delete,
                        Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down,      Qt::Key_Home,
                        Qt::Key_End,  Qt::Key_Return, Qt::Key_Tab};

    int clicks = 0;
    for (int step = 0; step < steps; ++step) {
      const int action = rng.bounded(100);
      if (action < 60) {
        std::vector<QWidget*> seen;
        for (QWidget* w : targets) {
          if (w->isVisible() && w->width() > 0 && w->height() > 0) seen.push_back(w);
        }
        QWidget* w = seen[rng.bounded(static_cast<quint32>(seen.size()))];
        const QPoint at(rng.bounded(w->width()), rng.bounded(w->height()));
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
        ++clicks;
      } else if (action < 66) {
        QWidget* w = colourFields[rng.bounded(2u)];
        if (w->isVisible()) {
          if (rng.bounded(2)) DialogHook::AnswerColorDialog(true, rng.bounded(0x1000000u));
          QTest::mouseDClick(w, Qt::LeftButton);
        }
      } else if (action < 70) {
        QScrollBar* bar = f.scrlbx1->verticalScrollBar();
        bar->setValue(bar->minimum() + rng.bounded(bar->maximum() - bar->minimum() + 1));
      } else if (action < 73) {
        // The pointer crossing a tile.
        auto* tile = f.findChild<TRzPanel*>(QStringLiteral("rzpnllei%1").arg(1 + rng.bounded(11)));
        QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), tile->mapToGlobal(QPointF(3, 3)));
        QApplication::sendEvent(tile, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(tile, &leave);
      } else {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != &f || focus == f.wb1 || f.wb1->isAncestorOf(focus)) {
          focus = f.lstlei;
        }
        const auto key = static_cast<Qt::Key>(keys[rng.bounded(static_cast<quint32>(std::size(keys)))]);
        const Qt::KeyboardModifiers mods = rng.bounded(10) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::keyClick(focus, key, mods);
      }

      const auto& s = f.State();
      if (s.lstlei.size() != s.lstdaima.size()) {
        QFAIL(qPrintable(QStringLiteral("step %1: %2 labels, %3 code entries")
                             .arg(step)
                             .arg(s.lstlei.size())
                             .arg(s.lstdaima.size())));
      }
      if (f.lstlei->items() != Labels(s.lstlei)) {
        QFAIL(qPrintable(QStringLiteral("step %1: the list does not show lstlei").arg(step)));
      }
      if (step % 100 == 0) {
        bool answered = false;
        QTimer::singleShot(0, &f, [&answered] { answered = true; });
        if (!QTest::qWaitFor([&answered] { return answered; }, 5000)) {
          QFAIL(qPrintable(QStringLiteral("step %1: the window no longer answers").arg(step)));
        }
      }
    }
    // The run did reach the window's controls.
    QVERIFY(clicks > steps / 3);
    qInfo("%d clicks, %zu items at the end", clicks, f.State().lstlei.size());
    QVERIFY(f.isVisible());
    DialogHook::SetAutoAnswer(false);
    DialogHook::Clear();
  }
};

int main(int argc, char** argv) {
  // Qt Test stops a test function after 5 minutes; a long run with another
  // seed needs time in step with its length (about 50 ms a step under the
  // sanitizers). A limit set by the caller stays.
  if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT")) {
    const quint64 steps = EnvNumber("LANYE_RANDOM_STEPS", 2000u);
    const quint64 ms = std::max<quint64>(300'000, 60'000 + steps * 50);
    qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(ms));
  }
  lanye::platform::TApplication application(argc, argv);
  application.Initialize();
  lanye::CreateSkin(application.Qt());
  EventsRandomTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "events_random_test.moc"
