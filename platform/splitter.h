#pragma once
// The Raize splitter.

#include <QSplitter>

namespace lanye::platform {

// Two panes side by side with a draggable bar between them. Position is
// the left pane's width.
class TRzSplitter : public QSplitter {
  Q_OBJECT
  Q_PROPERTY(int Position READ position WRITE setPosition)

 public:
  explicit TRzSplitter(QWidget* parent = nullptr);
  int position() const;
  void setPosition(int leftWidth);

 protected:
  QSplitterHandle* createHandle() override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  bool ApplyPosition();
  int position_ = -1;  // waiting to be applied
};

}  // namespace lanye::platform
