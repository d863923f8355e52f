#include "platform/dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace lanye::platform {

int DialogHook::boxAnswers_ = 0;
std::deque<DialogHook::ColorAnswer> DialogHook::colorAnswers_;
bool DialogHook::auto_ = false;
std::vector<DialogHook::Shown> DialogHook::shown_;
std::function<void(const DialogHook::Shown&)> DialogHook::observer_;

void DialogHook::AnswerMessageBox(int count) { boxAnswers_ += count; }
void DialogHook::AnswerColorDialog(bool ok, TColor chosen) { colorAnswers_.push_back({ok, chosen}); }
void DialogHook::SetAutoAnswer(bool on) { auto_ = on; }
void DialogHook::SetObserver(std::function<void(const Shown&)> observer) { observer_ = std::move(observer); }
const std::vector<DialogHook::Shown>& DialogHook::ShownSoFar() { return shown_; }
// Auto-answer and the observer stay as they are; only their own setters change them.
void DialogHook::Clear() {
  boxAnswers_ = 0;
  colorAnswers_.clear();
  shown_.clear();
}

// Queued answers are spent before auto-answer counts: with 1 queued and auto-answer off, the first
// box is answered and the second returns false, unrecorded.
bool DialogHook::TakeMessageBox(const Shown& what) {
  if (boxAnswers_ > 0) {
    --boxAnswers_;
  } else if (!auto_) {
    return false;
  }
  shown_.push_back(what);
  if (observer_) observer_(what);
  return true;
}

// Writes *ok and *chosen only when it returns true, so a declined caller keeps its own values.
bool DialogHook::TakeColorDialog(const Shown& what, bool* ok, TColor* chosen) {
  if (!colorAnswers_.empty()) {
    *ok = colorAnswers_.front().ok;
    *chosen = colorAnswers_.front().chosen;
    colorAnswers_.pop_front();
  } else if (auto_) {
    *ok = false;
    *chosen = what.openedWith;
  } else {
    return false;
  }
  shown_.push_back(what);
  if (observer_) observer_(what);
  return true;
}

int CaptionRoom(const QString& caption) {
  QFont title = QApplication::font();
  title.setBold(true);
  title.setPixelSize(qMax(16, QFontInfo(title).pixelSize() * 3 / 2));
  // Icon, minimise, maximise and close, with their gaps.
  constexpr int kTitleBarControls = 150;
  return QFontMetrics(title).horizontalAdvance(caption) + kTitleBarControls;
}

void MessageBox(QWidget* owner, const QString& text, const QString& caption, MsgIcon icon,
                bool applicationModal) {
  DialogHook::Shown what{DialogHook::Shown::kMessageBox, text, caption, icon, owner, applicationModal, 0};
  if (DialogHook::TakeMessageBox(what)) return;

  QMessageBox box(icon == MsgIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon, caption, text,
                  QMessageBox::Ok, owner);
  // Plain text: a message may quote what the user typed, markup included.
  box.setTextFormat(Qt::PlainText);
  // The window manager draws the caption in its title bar, in a larger font
  // than the box's and beside its buttons; Qt's own allowance is too small
  // for that, and "提示信息" came out as "提…".
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(CaptionRoom(caption), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  box.setWindowModality(applicationModal || !owner ? Qt::ApplicationModal : Qt::WindowModal);
  box.exec();
}

// 0xFF8000 gives red 0, green 128, blue 255; bits 24-31 are ignored.
QColor ToQColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

TColor FromQColor(const QColor& c) {
  return static_cast<TColor>(c.red()) | (static_cast<TColor>(c.green()) << 8) |
         (static_cast<TColor>(c.blue()) << 16);
}

TColorDialog::TColorDialog(QWidget* owner) : QObject(owner), owner_(owner) {}

bool TColorDialog::Execute() {
  DialogHook::Shown what{
      DialogHook::Shown::kColorDialog, {}, {}, MsgIcon::None, owner_.data(), false, color_};
  bool ok = false;
  TColor chosen = color_;
  if (!DialogHook::TakeColorDialog(what, &ok, &chosen)) {
    // Qt's own dialog rather than the desktop's, so that the skin draws it.
    QColorDialog dialog(ToQColor(color_), owner_.data());
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowModality(Qt::WindowModal);
    ok = dialog.exec() == QDialog::Accepted;
    if (ok) chosen = FromQColor(dialog.selectedColor());
  }
  // Cancel leaves color_ untouched, whatever chosen holds.
  if (ok) SetColor(chosen);
  return ok;
}

}  // namespace lanye::platform
