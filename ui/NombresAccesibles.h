// Every control that can take the focus is read by a screen reader under a name. Most windows
// keep the original layout, where a box stands beside or under the caption that says what it
// holds but is not that caption's buddy: when a window is shown, a control without a name of its
// own takes the caption nearest to its left on its row, else the nearest one above it, else its
// tooltip, else (a grid, a list) the window's title. Memo boxes hand Tab on instead of typing it,
// so the keyboard can leave them.
#pragma once

#include <QObject>

class QWidget;

namespace tornelo {

class NombresAccesibles : public QObject {
  Q_OBJECT

 public:
  // Applies the rule to every window the application shows from now on (once per application).
  static void Instalar();
  // Names the unnamed controls of `ventana` now.
  static void Nombrar(QWidget* ventana);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  using QObject::QObject;
};

}  // namespace tornelo
