#pragma once
// Message boxes and the colour dialog, with a hook that lets tests answer
// them without a modal window.

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace lanye::platform {

enum class MsgIcon { None, Stop };

// The width a box needs so that its title bar shows `caption` whole.
int CaptionRoom(const QString& caption);

// A modal box with one OK button. Owned by `owner` and modal to it
// (window-modal), or, with applicationModal, modal to the whole application.
void MessageBox(QWidget* owner, const QString& text, const QString& caption, MsgIcon icon,
                bool applicationModal = false);

// A colour as the colour dialog gives it: red in bits 0-7, green 8-15, blue 16-23.
using TColor = std::uint32_t;
QColor ToQColor(TColor c);
TColor FromQColor(const QColor& c);

// The system colour dialog: opens at Color(), and on OK keeps the chosen one.
class TColorDialog : public QObject {
  Q_OBJECT
 public:
  explicit TColorDialog(QWidget* owner);

  // Modal; true when the user confirmed with OK.
  bool Execute();
  TColor Color() const { return color_; }
  void SetColor(TColor c) { color_ = c & 0xFFFFFFu; }

 private:
  QPointer<QWidget> owner_;
  TColor color_ = 0;  // black
};

// Test hook. While answers are queued (or auto-answer is on), a box or the
// colour dialog takes the next answer at once instead of opening a modal
// window, and what would have been shown is recorded.
class DialogHook {
 public:
  struct Shown {
    enum Kind { kMessageBox, kColorDialog } kind;
    QString text;
    QString caption;
    MsgIcon icon = MsgIcon::None;
    QPointer<QWidget> owner;
    bool applicationModal = false;
    TColor openedWith = 0;  // colour dialog only
  };

  // The next message box is closed with OK.
  static void AnswerMessageBox(int count = 1);
  // The next colour dialog returns `ok`, and on OK the colour `chosen`.
  static void AnswerColorDialog(bool ok, TColor chosen = 0);
  // Every box and dialog answers at once, OK for boxes, Cancel for the colour
  // dialog, until switched off.
  static void SetAutoAnswer(bool on);
  // Called for every box or dialog the hook answers (for a log).
  static void SetObserver(std::function<void(const Shown&)> observer);

  static const std::vector<Shown>& ShownSoFar();
  static void Clear();

  // Used by the dialogs: true when the hook answered.
  static bool TakeMessageBox(const Shown& what);
  static bool TakeColorDialog(const Shown& what, bool* ok, TColor* chosen);

 private:
  struct ColorAnswer {
    bool ok;
    TColor chosen;
  };
  static int boxAnswers_;
  static std::deque<ColorAnswer> colorAnswers_;
  static bool auto_;
  static std::vector<Shown> shown_;
  static std::function<void(const Shown&)> observer_;
};

}  // namespace lanye::platform
