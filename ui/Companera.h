// The rule every secondary window follows: while it is open, the window that opened it waits
// (disabled), and when it closes the opener is enabled again and gets the focus back, on the
// control that had it (disabling a control takes its keyboard focus away).
//
// The widgets that wait must not be ancestors of the companion: a disabled widget disables its
// child windows too. A window opened from the main window therefore disables
// `Aplicacion::ControlesPrincipales()`, not the main window; a window opened from a secondary
// window is parented to the main window and disables the secondary window whole.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace tornelo {

class Companera : public QObject {
  Q_OBJECT

 public:
  // Shows `ventana`, disables `esperan` until it is hidden or destroyed, then enables them again
  // and activates `enfocar` (may be null). Opening the same window again while it is open only
  // raises it.
  static void Abrir(QWidget* ventana, const QList<QWidget*>& esperan, QWidget* enfocar);

  // True while `ventana` is open as a companion.
  static bool Abierta(const QWidget* ventana);

  // A companion deleted while open lets its opener go too.
  ~Companera() override;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  Companera(QWidget* ventana, const QList<QWidget*>& esperan, QWidget* enfocar);
  void Liberar();

  QList<QPointer<QWidget>> esperan_;
  QPointer<QWidget> enfocar_;
  QPointer<QWidget> foco_;  // the opener's control that had the focus
  bool liberada_ = false;
};

}  // namespace tornelo
