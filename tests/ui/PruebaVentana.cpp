#include "PruebaVentana.h"

#include <QSettings>
#include <QTest>

namespace tornelo {

void PruebaVentana::AbrirPrincipal(int numEquipos) {
  guion_.Olvidar();
  // The user's settings (interface size) come from the test's own folder, never the real ones.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
  ventana_ = std::make_unique<PantallaPrincipal>(guion_);
  ventana_->show();
  if (numEquipos > 0)
    QVERIFY(ventana_->IntentarAbrirFichero(EscribirLigaDePrueba(Ruta(NombreLiga()), numEquipos)));
}

void PruebaVentana::Terminar() {
  const int pendientes = guion_.Pendientes();
  guion_.Olvidar();
  ventana_.reset();
  QCOMPARE(pendientes, 0);
}

}  // namespace tornelo
