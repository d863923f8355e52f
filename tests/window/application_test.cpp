// The application object and the dialogs: the title, the default error
// report (also for an error escaping an event handler, after which the loop
// goes on), the creation handler's failure, the message boxes and the colour
// dialog, and the composer window's services to the core.

#include <QClipboard>
#include <QColorDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <stdexcept>

#include "composer/unitkerd.h"
#include "generator/errors.h"
#include "generator/previews.h"
#include "platform/dialogs.h"
#include "platform/platform_errors.h"
#include "platform/tapplication.h"
#include "platform/tform.h"
#include "tests/window/web_util.h"
#include "tests/window/window_test.h"

using namespace lanye::platform;

namespace {

// A form whose creation handler fails.
class FailingForm : public TForm {
 public:
  FailingForm() { Loaded(); }
  int created = 0;

 protected:
  void FormCreate() override {
    ++created;
    throw lanye::EFCreateError("Cannot create file \"/x/内容.html\". Permission denied");
  }
};

// Closes the next modal window with `act` once it is open.
template <class Act>
void WhenModalOpens(Act act) {
  auto* timer = new QTimer;
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      act(w);
    }
  });
  timer->start();
}

}  // namespace

class ApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { DialogHook::Clear(); }

  void title_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/usr/bin/lanye"
                           << "lanye";
    QTest::newRow("upper case with extension") << "C:/Tools/LANYE.EXE"
                                               << "Lanye";
    QTest::newRow("first full stop") << "/opt/Lan.Ye.exe"
                                     << "Lan";
    QTest::newRow("mixed") << "/opt/LanYe"
                           << "Lanye";
    QTest::newRow("chinese") << "/opt/岚页ABC.exe"
                             << "岚页abc";
    QTest::newRow("starts with a stop") << "/opt/.lanye"
                                        << "";
  }

  void title() {
    QFETCH(QString, file);
    QFETCH(QString, title);
    QCOMPARE(TApplication::TitleFor(file), title);
  }

  void titleOfThisProgram() { QCOMPARE(Application->Title(), QStringLiteral("lanye_application_test")); }

  void errorText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "abc"
                            << "abc.";
    QTest::newRow("conversion") << "'abc' is not a valid integer value"
                                << "'abc' is not a valid integer value.";
    QTest::newRow("full stop already") << "Disk full."
                                       << "Disk full.";
    QTest::newRow("exclamation sorts below") << "Stop!"
                                             << "Stop!";
    QTest::newRow("hyphen sorts below") << "x-"
                                        << "x-";
    QTest::newRow("comma sorts below") << "x,"
                                       << "x,";
    QTest::newRow("slash sorts above") << "a/b/"
                                       << "a/b/.";
    QTest::newRow("digit") << "code 5"
                           << "code 5.";
    QTest::newRow("chinese") << "无法创建文件"
                             << "无法创建文件.";
    QTest::newRow("empty") << ""
                           << "";
  }

  void errorText() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(TApplication::ErrorText(message.toStdString()), shown);
  }

  // A guarded handler: its error ends the handler, the report shows it with
  // the title and the stop icon, modal to the application; the next click is
  // handled as usual. Handlers may take the signal's arguments.
  void errorInAGuardedHandler() {
    QWidget top;
    auto* button = new QPushButton(QStringLiteral("go"), &top);
    button->setCheckable(true);
    int clicks = 0;
    bool lastChecked = false;
    QObject::connect(button, &QPushButton::clicked, button, Guarded([&] {
                       if (++clicks == 1) throw lanye::EConvertError("'abc' is not a valid integer value");
                     }));
    QObject::connect(button, &QPushButton::toggled, button, Guarded([&](bool on) {
                       lastChecked = on;
                       if (on) throw lanye::EFOpenError("Cannot open file \"/x/内容.txt\". No such file");
                     }));
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    DialogHook::AnswerMessageBox(2);
    QTest::mouseClick(button, Qt::LeftButton);  // toggled(true) fails, then clicked fails
    QTest::mouseClick(button, Qt::LeftButton);  // toggled(false), clicked: both fine
    QCOMPARE(clicks, 2);
    QVERIFY(!lastChecked);
    const auto& shown = DialogHook::ShownSoFar();
    QCOMPARE(shown.size(), std::size_t(2));
    QCOMPARE(shown[0].text, QStringLiteral("Cannot open file \"/x/内容.txt\". No such file."));
    QCOMPARE(shown[1].text, QStringLiteral("'abc' is not a valid integer value."));
    QCOMPARE(shown[1].caption, Application->Title());
    QCOMPARE(shown[1].icon, MsgIcon::Stop);
    QVERIFY(shown[1].applicationModal);
  }

  // An error that escapes an unguarded handler is caught by the application
  // and reported the same way; the loop goes on.
  void errorEscapingAHandler() {
    QWidget top;
    auto* button = new QPushButton(QStringLiteral("go"), &top);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] {
      ++clicks;
      if (clicks == 1) throw lanye::EConvertError("'abc' is not a valid integer value");
      if (clicks == 2) throw std::runtime_error("Cannot open file \"内容.txt\"");
    });
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    DialogHook::AnswerMessageBox(2);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks, 3);
    const auto& shown = DialogHook::ShownSoFar();
    QCOMPARE(shown.size(), std::size_t(2));
    QCOMPARE(shown[0].text, QStringLiteral("'abc' is not a valid integer value."));
    QCOMPARE(shown[0].caption, Application->Title());
    QCOMPARE(shown[0].icon, MsgIcon::Stop);
    QVERIFY(shown[0].applicationModal);
    // A closing quote sorts below the full stop: no stop is added.
    QCOMPARE(shown[1].text, QStringLiteral("Cannot open file \"内容.txt\""));
    QVERIFY(!button->isDown());
  }

  // Without the hook, the box is a real modal box: its text, caption, icon
  // and a single OK button.
  void realMessageBox() {
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::Question;
    QMessageBox::StandardButtons buttons;
    QString okText;
    int width = 0;
    QWidget* parent = nullptr;
    WhenModalOpens([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box) return;
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      buttons = box->standardButtons();
      okText = box->button(QMessageBox::Ok)->text();
      width = box->width();
      parent = box->parentWidget();
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    MessageBox(&owner, QStringLiteral("请至少选择一项！"), QStringLiteral("提示信息"), MsgIcon::None);
    QCOMPARE(title, QStringLiteral("提示信息"));
    QCOMPARE(text, QStringLiteral("请至少选择一项！"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // Qt's own texts speak the program's language too.
    QCOMPARE(okText, QStringLiteral("确定"));
    // Wide enough for the caption in a title bar beside its buttons; before,
    // the box took the width of its short text and the caption was cut.
    QVERIFY2(width >= CaptionRoom(QStringLiteral("提示信息")), qPrintable(QString::number(width)));
    QVERIFY(CaptionRoom(QStringLiteral("提示信息")) >= 200);
    QCOMPARE(parent, &owner);

    WhenModalOpens([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box) return;
      icon = box->icon();
      text = box->text();
      box->button(QMessageBox::Ok)->click();
    });
    Application->ShowException("Cannot create file \"<b>x</b>\". Access denied");
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(text, QStringLiteral("Cannot create file \"<b>x</b>\". Access denied."));
  }

  void colourDialogThroughTheHook() {
    QWidget owner;
    TColorDialog dialog(&owner);
    QCOMPARE(dialog.Color(), TColor(0));
    DialogHook::AnswerColorDialog(true, 0xFF0000);  // blue: bits 16-23
    QVERIFY(dialog.Execute());
    QCOMPARE(dialog.Color(), TColor(0xFF0000));
    DialogHook::AnswerColorDialog(false, 0x0000FF);
    QVERIFY(!dialog.Execute());
    QCOMPARE(dialog.Color(), TColor(0xFF0000));  // Cancel keeps the colour
    const auto& shown = DialogHook::ShownSoFar();
    QCOMPARE(shown.size(), std::size_t(2));
    QCOMPARE(shown[0].openedWith, TColor(0));
    QCOMPARE(shown[1].openedWith, TColor(0xFF0000));
    QCOMPARE(shown[1].owner.data(), &owner);
  }

  void realColourDialog() {
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    TColorDialog dialog(&owner);
    dialog.SetColor(0x00FF00);  // green
    QColor openedAt;
    QString title;
    QStringList buttons;
    WhenModalOpens([&](QWidget* w) {
      auto* d = qobject_cast<QColorDialog*>(w);
      if (!d) return;
      title = d->windowTitle();
      for (const QPushButton* b : d->findChildren<QPushButton*>()) buttons << b->text();
      openedAt = d->currentColor();
      d->setCurrentColor(QColor(0, 0, 255));
      d->accept();
    });
    QVERIFY(dialog.Execute());
    QCOMPARE(title, QStringLiteral("选择颜色"));
    QVERIFY2(buttons.contains(QStringLiteral("取消")), qPrintable(buttons.join(u'|')));
    QCOMPARE(openedAt, QColor(0, 255, 0));
    QCOMPARE(dialog.Color(), TColor(0xFF0000));
    QCOMPARE(ToQColor(0x3366CC), QColor(0xCC, 0x66, 0x33));
    QCOMPARE(FromQColor(QColor(0xCC, 0x66, 0x33)), TColor(0x3366CC));

    WhenModalOpens([](QWidget* w) {
      if (auto* d = qobject_cast<QColorDialog*>(w)) {
        d->setCurrentColor(Qt::red);
        d->reject();
      }
    });
    QVERIFY(!dialog.Execute());
    QCOMPARE(dialog.Color(), TColor(0xFF0000));
  }

  // The composer window's services: the message box it owns, the clipboard,
  // the web view.
  void windowServices() {
    lanye::test::InEmptyFolder folder;
    TFrmkerd form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    DialogHook::AnswerMessageBox();
    form.ShowMessage("请至少选择一项！", "提示信息");
    const auto& shown = DialogHook::ShownSoFar();
    QCOMPARE(shown.size(), std::size_t(1));
    QCOMPARE(shown[0].text, QStringLiteral("请至少选择一项！"));
    QCOMPARE(shown[0].caption, QStringLiteral("提示信息"));
    QCOMPARE(shown[0].icon, MsgIcon::None);
    QCOMPARE(shown[0].owner.data(), static_cast<QWidget*>(&form));
    QVERIFY(!shown[0].applicationModal);

    QClipboard* clipboard = QGuiApplication::clipboard();
    form.CopyToClipboard("<p>一</p>\r\n<p>二</p>\n<p>3</p>\r");
    QCOMPARE(clipboard->text(), QStringLiteral("<p>一</p>\r\n<p>二</p>\n<p>3</p>\r"));
    // An empty text empties the clipboard: no stale code can be pasted.
    form.CopyToClipboard("");
    QCOMPARE(clipboard->text(), QString());

    // The extraction right after start copies the placeholder line.
    DialogHook::AnswerMessageBox();
    lanye::ExtractCode(form.State(), form);
    QCOMPARE(clipboard->text(), QStringLiteral("mmo1\r\n"));
    QCOMPARE(DialogHook::ShownSoFar().back().text, QStringLiteral("代码已经提取"));

    QFile page(folder.Path() + QStringLiteral("/内容.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<p>preview</p>");
    page.close();
    form.Navigate((folder.Path() + QStringLiteral("/内容.html")).toStdString());
    QTRY_COMPARE_WITH_TIMEOUT(lanye::test::PageText(form.wb1), QStringLiteral("preview"), 10000);
    form.Navigate("about:blank");
    form.DocumentWriteln("line");
    QTRY_COMPARE_WITH_TIMEOUT(lanye::test::PageText(form.wb1), QStringLiteral("line"), 10000);
  }

  void writelnWithoutADocumentFails() {
    TFrmkerd form;  // created, but its creation handler has not run
    QVERIFY_THROWS_EXCEPTION(EOleError, form.DocumentWriteln("x"));
  }

  // Runs last: the form it creates becomes the application's main form.
  void createFormReportsAFailingCreationHandler() {
    FailingForm* form = nullptr;
    DialogHook::AnswerMessageBox();
    Application->CreateForm(form);
    QVERIFY(form);
    QCOMPARE(form->created, 1);
    QCOMPARE(Application->MainForm(), form);
    const auto& shown = DialogHook::ShownSoFar();
    QCOMPARE(shown.size(), std::size_t(1));
    QCOMPARE(shown[0].text, QStringLiteral("Cannot create file \"/x/内容.html\". Permission denied."));
    QCOMPARE(shown[0].icon, MsgIcon::Stop);
    // The form opens all the same.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
  }
};

LANYE_TEST_MAIN(ApplicationTest, true)
#include "application_test.moc"
