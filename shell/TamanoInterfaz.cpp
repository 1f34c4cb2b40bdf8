/*
 * Keeps the interface size in the user's settings and turns it into Qt's scale factor. A menu item
 * only stores its number; the windows already open do not change. The next start reads it back
 * through TamanoGuardado, which also decides the item checked in the menu.
 */
#include "shell/TamanoInterfaz.h"

#include <QActionGroup>
#include <QMenu>
#include <QSettings>
#include <algorithm>
#include <iterator>

namespace tornelo {

namespace {

constexpr int kTamanos[] = {100, 125, 150, 200};
constexpr const char* kClave = "interfaz/tamano";

// Spelling out both names lets the settings be read before an application object exists.
QSettings Ajustes() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tornelo", "Tornelo");
}

}  // namespace

int TamanoGuardado() {
  const int tamano = Ajustes().value(kClave, 100).toInt();
  // Text that is no number reads as 0, so it falls back to 100 just like an unlisted 110.
  return std::find(std::begin(kTamanos), std::end(kTamanos), tamano) != std::end(kTamanos) ? tamano
                                                                                           : 100;
}

void GuardarTamano(int porcentaje) {
  Ajustes().setValue(kClave, porcentaje);
}

void AplicarTamanoAlArrancar() {
  const int tamano = TamanoGuardado();
  // 125 gives "1.25"; 100 leaves the environment untouched.
  if (tamano != 100 && qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
    qputenv("QT_SCALE_FACTOR", QByteArray::number(tamano / 100.0));
}

QMenu* CrearMenuTamano(QWidget* padre) {
  auto* menu = new QMenu("&Tamaño de la interfaz", padre);
  menu->setObjectName("MenuOpcionesTamano");
  auto* grupo = new QActionGroup(menu);
  const int actual = TamanoGuardado();
  for (int tamano : kTamanos) {
    // A digit of its own for each size's mnemonic: 1, 2, 5, 0.
    QString texto = QString::number(tamano) + " %";
    // Gives "&100 %", "1&25 %", "1&50 %" and "20&0 %".
    texto.insert(tamano == 100 ? 0 : tamano == 200 ? 2 : 1, '&');
    QAction* a = menu->addAction(texto);
    a->setObjectName("MenuOpcionesTamano" + QString::number(tamano));
    a->setCheckable(true);
    a->setChecked(tamano == actual);
    // The group is exclusive by default, so checking one size unchecks the previous one.
    grupo->addAction(a);
    QObject::connect(a, &QAction::triggered, menu, [tamano] { GuardarTamano(tamano); });
  }
  menu->addSeparator();
  menu->addAction("Se aplica al volver a abrir Tornelo")->setEnabled(false);
  return menu;
}

}  // namespace tornelo
