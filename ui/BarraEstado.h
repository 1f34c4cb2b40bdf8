// A status-bar message that names a file or folder ("HTML guardado en /…/jornada 3.html"):
// the bar shows the file's name, which is what a person looks for, and the whole message with
// the path in its tooltip. A message still too long for the bar is elided at its end.
#pragma once

#include <QString>

class QStatusBar;

namespace tornelo {

void MostrarEnBarraEstado(QStatusBar& barra, const QString& texto);

// The message with the path it ends in shortened to the file's (or folder's) name; a message
// without a path comes back as it was.
QString TextoConNombreDeFichero(const QString& texto);

}  // namespace tornelo
