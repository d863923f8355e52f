#pragma once
// The Raize page control and its pages.

#include <QTabWidget>
#include <QWidget>

namespace lanye::platform {

class TRzPageControl : public QTabWidget {
  Q_OBJECT
 public:
  explicit TRzPageControl(QWidget* parent = nullptr) : QTabWidget(parent) {}
};

class TRzTabSheet : public QWidget {
  Q_OBJECT
 public:
  explicit TRzTabSheet(QWidget* parent = nullptr) : QWidget(parent) {}
};

}  // namespace lanye::platform
