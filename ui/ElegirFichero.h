// The file chooser that the team and player cards use for pictures and exchange files.
#pragma once

#include <QString>

namespace tornelo {

class Dialogos;

enum class ModoFichero { Abrir, Guardar };

// The chosen full path, or an empty text when the user cancelled. A name without a folder is
// refused with "Debe introducir un nombre de fichero" and the dialog is shown again; so is an
// existing file to save over, unless the user answers "Sí" to "Ya existe. ¿Quieres
// sobreescribirlo?".
QString ElegirFichero(Dialogos& dialogos, ModoFichero modo, const QString& filtro,
                      const QString& extension = QString());

}  // namespace tornelo
