// A window that waits for a companion (disabled until the companion closes) ignores its close
// box, as a disabled window does on Windows. Without this, closing the waiting window would
// leave the companion writing into a window that is gone (the notes of a closed match sheet,
// for one). Closing from the program itself still works.
#pragma once

#include <QObject>

namespace tornelo {

class CierreBloqueado : public QObject {
  Q_OBJECT

 public:
  // Applies the rule to every window of the application; calling it again does nothing.
  static void Instalar();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  using QObject::QObject;
};

}  // namespace tornelo
