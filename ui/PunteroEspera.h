// The hourglass pointer for as long as this object lives, reset on every path out.
#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace tornelo {

class PunteroEspera {
 public:
  PunteroEspera() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~PunteroEspera() { QGuiApplication::restoreOverrideCursor(); }
  PunteroEspera(const PunteroEspera&) = delete;
  PunteroEspera& operator=(const PunteroEspera&) = delete;
};

}  // namespace tornelo
