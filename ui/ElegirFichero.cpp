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
    if (ruta.contains('/') || ruta.contains(QDir::separator())) return ruta;
    dialogos.Mensaje("Debe introducir un nombre de fichero", QString());
  }
}

}  // namespace tornelo
