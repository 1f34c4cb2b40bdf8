// "Tamaño de la interfaz" (Options menu): every window larger by 125, 150 or 200 %. The choice
// is kept in the user's settings and applied at the next start through Qt's scale factor, on
// top of Qt's own high-DPI scaling.
#pragma once

class QMenu;
class QWidget;

namespace tornelo {

// The size kept in the user's settings, in percent: 100, 125, 150 or 200 (100 when unset).
int TamanoGuardado();
void GuardarTamano(int porcentaje);

// Before the application object exists: sets Qt's scale factor to the kept size, unless the
// user set QT_SCALE_FACTOR himself.
void AplicarTamanoAlArrancar();

// The submenu, its items named "MenuOpcionesTamano100" and so on, the kept size checked.
QMenu* CrearMenuTamano(QWidget* padre);

}  // namespace tornelo
