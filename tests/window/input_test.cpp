// Every change a seller makes in a typed input reaches the composer state at
// once, whatever its kind (paste, key, cut, undo and redo, delete, a line
// break, input-method text, a drop), also when it is the first change after
// the window last wrote its controls: at start, after an add, after a cancel
// and a reopen. The custom module's text then arrives whole in the page.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QtTest>
#include <string>

#include "composer/unitkerd.h"
#include "generator/output_files.h"
#include "platform/dialogs.h"
#include "platform/panel.h"
#include "platform/radiogroup.h"
#include "tests/window/web_util.h"
#include "tests/window/window_test.h"

using namespace lanye::platform;
using lanye::ComposerState;
using lanye::test::Find;
using lanye::test::IconvGbk;

// A failed check ends the phase there; the next phase still runs.
#define AGREES(expected, step) \
  do {                         \
    Agrees(expected, step);    \
    if (phaseFailed_) return;  \
  } while (false)

namespace {

enum class Kind { kPaste, kKey, kCut, kUndoRedo, kDelete, kLineBreak, kInputMethod, kDrop };
enum class When { kStart, kAfterAdd, kAfterCancel };

}  // namespace

Q_DECLARE_METATYPE(Kind)

namespace {

struct Input {
  const char* name;
  int module;         // its tile and panel
  const char* group;  // style chosen before an add; nullptr for the custom module
  const char* add;
  const char* cancel;
  std::string ComposerState::*field;
  const char* brought;   // what a paste or a drop brings
  const char* typed;     // typed key by key (ASCII) where a cut or a delete needs text
  const char* composed;  // what an input method commits
};

const Input kInputs[] = {
    {"edt2", 2, "rzrdgrp02", "btn1", "btn4", &ComposerState::edt2, "#12AB34", "#56", "红色"},
    {"edtname02", 2, "rzrdgrp02", "btn1", "btn4", &ComposerState::edtname02, "新品上市", "56", "输入法"},
    {"edtyouhuiquancolor", 9, "rzrdgrp09", "btn21", "btn22", &ComposerState::edtyouhuiquancolor, "#0C6",
     "#56", "红色"},
    {"edt10", 10, nullptr, "btn23", "btn24", &ComposerState::edt10, "页脚 说明", "56", "输入法"},
    {"mmo10", 10, nullptr, "btn23", "btn24", &ComposerState::mmo10,
     "<p>粘贴的代码</p>\r\n<div style=\"color:#F30\">第二行 笑 €</div>", "<b>56</b>", "输入法"},
    // Whole numbers, so that the related-sales style of an add generates.
    {"cbb1", 1, "rzrdgrp01", "btn2", "btn3", &ComposerState::cbb1, "250", "56", "12"},
    {"edt6", 1, "rzrdgrp01", "btn2", "btn3", &ComposerState::edt6, "420", "56", "12"},
};

const Input& InputNamed(const QString& name) {
  for (const Input& i : kInputs) {
    if (name == QLatin1String(i.name)) return i;
  }
  qFatal("no input %s", qPrintable(name));
}

QByteArray ReadFile(const QString& name) {
  QFile f(name);
  if (!f.open(QIODevice::ReadOnly)) return "<missing>";
  return f.readAll();
}

QString CrLfLines(const QPlainTextEdit* memo) {
  return memo->toPlainText().split(QLatin1Char('\n')).join(QLatin1String("\r\n"));
}

}  // namespace

class InputTest : public QObject, public lanye::test::WindowTest {
  Q_OBJECT

  const Input* in_ = nullptr;

  bool IsMemo() const { return in_->field == &ComposerState::mmo10; }
  bool IsCustom() const { return in_->module == 10; }
  QWidget* Control() { return Find(f_.get(), in_->name); }
  // Where the pointer clicks and drops: the text area itself.
  QWidget* Surface() {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(Control())) return memo->viewport();
    if (auto* combo = qobject_cast<QComboBox*>(Control())) return combo->lineEdit();
    return Control();
  }
  // The text the control shows; the memo's lines joined with CR LF.
  QString Shown() {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(Control())) return CrLfLines(memo);
    if (auto* combo = qobject_cast<QComboBox*>(Control())) return combo->currentText();
    return qobject_cast<QLineEdit*>(Control())->text();
  }
  QString Stored() { return QString::fromStdString(f_->State().*(in_->field)); }

  // Keys go where the application sends them: to the focus widget.
  QWidget* Focused() { return QApplication::focusWidget(); }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QVERIFY(Focused());
    QTest::keyClick(Focused(), key, mods);
  }
  void Keys(const QKeySequence& seq) {
    QVERIFY(!seq.isEmpty());
    QTest::keySequence(Focused(), seq);
  }
  void ClickInto() {
    Click(Surface());
    QVERIFY(Focused() == Control() || Focused() == Surface());
  }
  void ToEnd() { IsMemo() ? Key(Qt::Key_End, Qt::ControlModifier) : Key(Qt::Key_End); }
  void ToStart() { IsMemo() ? Key(Qt::Key_Home, Qt::ControlModifier) : Key(Qt::Key_Home); }

  // After every single change: the state holds what the control shows, and
  // the control shows what the change should have made of it.
  void Agrees(const QString& expected, const char* step) {
    phaseFailed_ = true;  // until every check below has passed
    const QString where = QStringLiteral("%1, %2").arg(phase_, step);
    QVERIFY2(Shown() == expected,
             qPrintable(QStringLiteral("%1: shown \"%2\", meant \"%3\"").arg(where, Shown(), expected)));
    QVERIFY2(Stored() == Shown(),
             qPrintable(QStringLiteral("%1: state \"%2\", shown \"%3\"").arg(where, Stored(), Shown())));
    if (in_->module == 1) QCOMPARE(f_->State().rzrdgrp01, -1);
    phaseFailed_ = false;
  }

  void TypeSomeCode() {
    ClickInto();
    ToEnd();
    QString expected = Shown();
    for (const char ch : std::string(in_->typed)) {
      QTest::keyClick(Focused(), ch);
      expected += QLatin1Char(ch);
      AGREES(expected, "typed");
    }
  }

  void Drop(const QString& text) {
    QWidget* target = Surface();
    // Right of the text, on its last line: the drop lands at the end.
    const QPoint at = IsMemo() ? QPoint(target->width() - 4, target->height() - 4)
                               : QPoint(target->width() - 2, target->height() / 2);
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
  }

  void Change(Kind kind) {
    const QString before = Shown();
    const QString brought = QString::fromUtf8(in_->brought);
    switch (kind) {
      case Kind::kPaste:
        QGuiApplication::clipboard()->setText(brought);
        ClickInto();
        ToEnd();
        Key(Qt::Key_V, Qt::ControlModifier);
        AGREES(before + brought, "paste");
        break;
      case Kind::kKey:
        ClickInto();
        ToEnd();
        Key(Qt::Key_7);
        AGREES(before + QLatin1Char('7'), "key");
        break;
      case Kind::kCut:
        QGuiApplication::clipboard()->setText(QStringLiteral("other"));
        ClickInto();
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_X, Qt::ControlModifier);
        AGREES(QString(), "cut");
        QCOMPARE(QGuiApplication::clipboard()->text(), before);
        break;
      case Kind::kUndoRedo:
        // A paste is a step of its own for undo; typed keys may merge with
        // those typed before.
        QGuiApplication::clipboard()->setText(brought);
        ClickInto();
        ToEnd();
        Key(Qt::Key_V, Qt::ControlModifier);
        AGREES(before + brought, "paste");
        Key(Qt::Key_Z, Qt::ControlModifier);
        AGREES(before, "undo");
        Keys(QKeySequence(QKeySequence::Redo));
        AGREES(before + brought, "redo");
        break;
      case Kind::kDelete:
        ClickInto();
        ToEnd();
        Key(Qt::Key_Backspace);
        AGREES(before.chopped(1), "backspace");
        ToStart();
        Key(Qt::Key_Delete);
        AGREES(before.chopped(1).mid(1), "delete");
        break;
      case Kind::kLineBreak:
        ClickInto();
        ToEnd();
        Key(Qt::Key_Return);
        AGREES(before + QLatin1String("\r\n"), "line break");
        Key(Qt::Key_X);
        AGREES(before + QLatin1String("\r\nx"), "key after the line break");
        break;
      case Kind::kInputMethod: {
        ClickInto();
        ToEnd();
        // Composing shows the preedit only; the commit writes the text.
        QInputMethodEvent compose(QStringLiteral("shuru"), {});
        QApplication::sendEvent(Focused(), &compose);
        AGREES(before, "composing");
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8(in_->composed));
        QApplication::sendEvent(Focused(), &commit);
        AGREES(before + QString::fromUtf8(in_->composed), "commit");
        break;
      }
      case Kind::kDrop:
        Drop(brought);
        AGREES(before + brought, "drop");
        break;
    }
  }

  // The custom code of every item added so far, as the box showed it.
  QStringList added_;
  const char* phase_ = "";
  bool phaseFailed_ = false;

  void Phase(Kind kind, When when) {
    phase_ = when == When::kStart ? "at start" : when == When::kAfterAdd ? "after add" : "after cancel";
    phaseFailed_ = false;
    ClickTile(in_->module);  // the tile of an open panel changes nothing
    QVERIFY(Control()->isVisible());
    const bool needsText = kind == Kind::kCut || kind == Kind::kDelete;
    if (when == When::kStart) {
      if (needsText && Shown().isEmpty()) return;  // nothing to cut or delete yet
    } else {
      if (needsText && Shown().isEmpty()) {
        TypeSomeCode();
        if (phaseFailed_) return;
      }
      const QString kept = Shown();
      if (when == When::kAfterAdd) {
        if (in_->group) {
          ClickItem(in_->group, 0);
          QCOMPARE(Group(in_->group)->itemIndex(), 0);
        }
        if (IsCustom()) added_ << CrLfLines(f_->mmo10);
        Click(Find(f_.get(), in_->add));
      } else {
        Click(Find(f_.get(), in_->cancel));
      }
      QVERIFY(!Panel(in_->module)->isVisible());
      ClickTile(in_->module);
      QVERIFY(Control()->isVisible());
      // The window wrote its controls; they show what they showed.
      QVERIFY2(Shown() == kept,
               qPrintable(QStringLiteral("%1: shown \"%2\", was \"%3\"").arg(phase_, Shown(), kept)));
      AGREES(Shown(), "reopened");
    }

    Change(kind);
    if (phaseFailed_) return;

    if (IsCustom()) {
      // Added and previewed, the text arrives whole.
      const QString shown = Shown();
      const QString code = CrLfLines(f_->mmo10);
      added_ << code;
      Click(f_->btn23);
      QCOMPARE(Shown(), shown);  // the add keeps the box as it was
      QCOMPARE(f_->lstlei->items().last(), QStringLiteral("  自定义-") + f_->edt10->text());
      QCOMPARE(QString::fromStdString(f_->State().lstdaima.back()), code);
      Click(f_->btn5);
      QString page;
      for (const QString& c : added_) page += c + QLatin1String("\r\n");
      QCOMPARE(ReadFile(QStringLiteral("内容.html")), IconvGbk(page));
    }
    const std::vector<DialogHook::Shown>& boxes = DialogHook::ShownSoFar();
    QVERIFY2(boxes.empty(), qPrintable(boxes.empty() ? QString() : boxes.front().text));
  }

 private slots:
  void init() { QVERIFY(BringUp()); }

  void cleanup() {
    CleanUp();
    in_ = nullptr;
    added_.clear();
  }

  void firstChangeReachesTheState_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<Kind>("kind");
    const std::pair<Kind, const char*> kinds[] = {
        {Kind::kPaste, "paste"},
        {Kind::kKey, "key"},
        {Kind::kCut, "cut"},
        {Kind::kUndoRedo, "undo"},
        {Kind::kDelete, "delete"},
        {Kind::kLineBreak, "line break"},
        {Kind::kInputMethod, "input method"},
        {Kind::kDrop, "drop"},
    };
    for (const Input& in : kInputs) {
      for (const auto& [kind, kindName] : kinds) {
        // A line edit has one line.
        if (kind == Kind::kLineBreak && in.field != &ComposerState::mmo10) continue;
        QTest::addRow("%s %s", in.name, kindName) << QString::fromLatin1(in.name) << kind;
      }
    }
  }

  // One window, the change made first at start, then after an add, then
  // after a cancel; each phase reports its own failure.
  void firstChangeReachesTheState() {
    QFETCH(QString, input);
    QFETCH(Kind, kind);
    in_ = &InputNamed(input);
    // A box the row does not expect must not stop the run; it is checked.
    DialogHook::SetAutoAnswer(true);
    for (const When when : {When::kStart, When::kAfterAdd, When::kAfterCancel}) Phase(kind, when);
  }

  // Text pasted from web pages and word processors: every character the box
  // shows reaches the state as it is; only the memo's line breaks become
  // CR LF. In the files a character GBK lacks is a numeric reference.
  void pastedCharactersArriveUnchanged_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QByteArray>("gbk");  // the custom code in both files
    const struct {
      const char* name;
      QString pasted;
      QByteArray gbk;
    } texts[] = {
        {"no-break spaces", QStringLiteral("A\u00A0\u00A0\u00A0B"), "A&#160;&#160;&#160;B"},
        {"ideographic space", QStringLiteral("A\u3000B"),
         "A\xA1\xA1"
         "B"},
        {"tab", QStringLiteral("A\tB"), "A\tB"},
        {"zero-width space", QStringLiteral("A\u200BB"), "A&#8203;B"},
        {"byte-order mark", QStringLiteral("A\uFEFFB"), "A&#65279;B"},
        {"combining accent", QStringLiteral("e\u0301!"), "e&#769;!"},
        {"outside the BMP", QString::fromUtf8("A\U0001F600B"), "A&#128512;B"},
        {"line separator", QStringLiteral("A\u2028B"), "A\r\nB"},
    };
    for (const Input& in : kInputs) {
      for (const auto& t : texts) {
        QTest::addRow("%s %s", in.name, t.name) << QString::fromLatin1(in.name) << t.pasted << t.gbk;
      }
    }
  }

  void pastedCharactersArriveUnchanged() {
    QFETCH(QString, input);
    QFETCH(QString, pasted);
    QFETCH(QByteArray, gbk);
    in_ = &InputNamed(input);
    DialogHook::SetAutoAnswer(true);
    ClickTile(in_->module);
    QGuiApplication::clipboard()->setText(pasted);
    ClickInto();
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    // What the control holds, as a copy of all of it gives it back.
    QGuiApplication::clipboard()->clear();
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_C, Qt::ControlModifier);
    const QString held = QGuiApplication::clipboard()->text();
    QString expected = pasted;
    if (IsMemo()) expected.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    QCOMPARE(held, expected);
    QCOMPARE(Stored(), held);
    if (!IsMemo()) return;

    Click(f_->btn23);
    Click(f_->btn5);
    QCOMPARE(ReadFile(QString::fromUtf8(lanye::kContentTxt)), gbk + "\r\n");
    QCOMPARE(ReadFile(QString::fromUtf8(lanye::kContentHtml)), gbk + "\r\n");
    QVERIFY(DialogHook::ShownSoFar().empty());
  }

  // As a seller met it: a fresh window, "自定义", one paste of code into the
  // box, "添加", "预览". The item holds the code and the view shows it.
  void pastedCodeIsAddedAndShown() {
    in_ = &InputNamed(QStringLiteral("mmo10"));
    const QString code = QStringLiteral("<p>笑</p>");
    QGuiApplication::clipboard()->setText(code);
    ClickTile(10);
    ClickInto();
    Key(Qt::Key_V, Qt::ControlModifier);
    Click(f_->btn23);
    QCOMPARE(f_->lstlei->items(), QStringList({"  自定义-自定义名"}));
    QCOMPARE(f_->State().lstdaima, std::vector<std::string>({"<p>笑</p>"}));
    QCOMPARE(f_->mmo10->toPlainText(), code);  // not wiped by the add
    Click(f_->btn5);
    QCOMPARE(ReadFile(QStringLiteral("内容.html")), IconvGbk(code + QLatin1String("\r\n")));
    QTRY_COMPARE_WITH_TIMEOUT(lanye::test::PageText(f_->wb1), QStringLiteral("笑"), 10000);
    // A second item with the same code, the box untouched in between.
    ClickTile(10);
    Click(f_->btn23);
    QCOMPARE(f_->State().lstdaima, std::vector<std::string>({"<p>笑</p>", "<p>笑</p>"}));
  }
};

LANYE_TEST_MAIN(InputTest, true)
#include "input_test.moc"
