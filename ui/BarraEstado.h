// A status-bar message that names a file or folder: elided in the middle when it does not fit,
// so that both the start of the path and the file's name stay readable, and whole in the
// status bar's tooltip.
#pragma once

#include <QString>

class QStatusBar;

namespace tornelo {

void MostrarEnBarraEstado(QStatusBar& barra, const QString& texto);

}  // namespace tornelo
