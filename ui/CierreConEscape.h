// Escape closes a window the user can close, as it closes a dialog: a window with a "Cancelar",
// "Cerrar" or "NO" button presses it (so the window's own cancelling runs), any other window
// with a close box closes. Only an Escape no control of the window took reaches this: a list's
// editor or an open drop-down keeps its own. The main window and the windows without a close box
// (the round statistics box) stay; dialogs keep Qt's own rule.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace tornelo {

class CierreConEscape : public QObject {
  Q_OBJECT

 public:
  // Applies the rule to every window of the application but `principal`; calling it again
  // only changes the main window.
  static void Instalar(QWidget* principal);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  using QObject::QObject;
  bool Cerrar(QWidget* ventana);

  QPointer<QWidget> principal_;
};

}  // namespace tornelo
