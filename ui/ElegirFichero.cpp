#include "ui/ElegirFichero.h"

#include <QDir>
#include <QFileInfo>

#include "ui/Dialogos.h"

namespace tornelo {

QString ElegirFichero(Dialogos& dialogos, ModoFichero modo, const QString& filtro,
                      const QString& extension) {
  for (;;) {
    const QString ruta = (modo == ModoFichero::Abrir ? dialogos.FicheroAbrir(filtro)
                                                     : dialogos.FicheroGuardar(filtro, extension))
                             .trimmed();
    if (QFileInfo(ruta).fileName().trimmed().isEmpty()) return {};
    if (!ruta.contains('/') && !ruta.contains(QDir::separator())) {
      dialogos.Mensaje("Debe introducir un nombre de fichero", QString());
      continue;
    }
    // A team or player file already there is only replaced when the user says so; "No" shows
    // the dialog again.
    if (modo == ModoFichero::Guardar && QFileInfo::exists(ruta) &&
        dialogos.Pregunta("Ya existe. ¿Quieres sobreescribirlo?", "Aviso", Botones::SiNo,
                          Respuesta::No) != Respuesta::Si)
      continue;
    return ruta;
  }
}

}  // namespace tornelo
