#pragma once
// The form class and what every form description may say about its controls
// beyond Qt's own properties.
//
// Method names in this layer are PascalCase, as the form library's own;
// camelCase only where Qt dictates the name: overrides, signals and
// Q_PROPERTY accessors (uic sets a form property Xyz through setXyz).

#include <QColor>
#include <QString>
#include <QWidget>

namespace lanye::platform {

// A colour of the form description: a system colour ("clBtnFace",
// "cl3DLight", "clBtnShadow", "clAppWorkSpace", "clWindowText", "clWindow",
// "clWhite", "clBlack") or "#RRGGBB". System colours come from the
// application's palette, which the skin sets (the platform's own for a
// control that the skin leaves alone).
QColor ResolveColor(const QString& name, const QWidget* w);

// Lays out the children of `container` that carry an "Align" property
// ("alTop", "alBottom", "alLeft", "alRight", "alClient"), in the order top,
// bottom, left, right, client, each group in child order, inside the
// container's frame (a panel's BorderWidth); hidden ones are skipped. Done
// again whenever the container is resized or loses a child.
void AlignControls(QWidget* container);

// Sets one declaration ("background-color", "color") of the widget's own
// style sheet. The form's colours are given this way because a styled widget
// keeps neither a palette nor a font that was set after it was polished.
void SetOwnStyle(QWidget* w, const QString& property, const QString& value);

// Applies the form description's own control properties to `root` and every
// widget below it, each given as a dynamic property:
//   "Align"      see AlignControls
//   "FontHeight" character height in pixels
//   "FontColor"  text colour (a colour of ResolveColor)
//   "AutoSize"   a label takes the size of its text
//   "LineHeight" a label's lines stand this many pixels apart
//   "Color"      background colour, filled (only for widgets without a Color
//                property of their own)
// "Tag" is read by the skin.
void ApplyFormProperties(QWidget* root);

class TForm : public QWidget {
  Q_OBJECT
  Q_PROPERTY(TBorderStyle BorderStyle READ borderStyle WRITE setBorderStyle)
  Q_PROPERTY(TBorderIcons BorderIcons READ borderIcons WRITE setBorderIcons)
  Q_PROPERTY(TPosition Position READ position WRITE setPosition)

 public:
  enum TBorderStyle { bsSizeable, bsSingle };
  Q_ENUM(TBorderStyle)
  enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
  Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
  Q_FLAG(TBorderIcons)
  enum TPosition { poDesigned, poScreenCenter };
  Q_ENUM(TPosition)

  explicit TForm(QWidget* parent = nullptr);

  TBorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(TBorderStyle s);
  TBorderIcons borderIcons() const { return borderIcons_; }
  void setBorderIcons(TBorderIcons icons);
  TPosition position() const { return position_; }
  void setPosition(TPosition p) { position_ = p; }

  // Runs the creation handler; an error in it is reported the default way
  // and the form is created all the same.
  void DoCreate();

 protected:
  // Call at the end of the constructor, once the form description is loaded.
  void Loaded();
  virtual void FormCreate() {}
  virtual void FormClose() {}

  void closeEvent(QCloseEvent* event) override;

 public:
  void setVisible(bool visible) override;

 private:
  void ApplyFrame();

  TBorderStyle borderStyle_ = bsSizeable;
  TBorderIcons borderIcons_ = TBorderIcons(biSystemMenu | biMinimize | biMaximize);
  TPosition position_ = poDesigned;
  bool placed_ = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TForm::TBorderIcons)

}  // namespace lanye::platform
