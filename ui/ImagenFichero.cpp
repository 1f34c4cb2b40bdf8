#include "ui/ImagenFichero.h"

#include <QFile>

#include "ui/Metaarchivo.h"

namespace tornelo {
namespace {

// Enough of the file to tell a metafile: the placeable header and the plain one after it.
constexpr int kBytesCabecera = 40;
// A metafile bigger than this is not a crest or a photo.
constexpr qint64 kMaxBytesMetaarchivo = 16 << 20;

}  // namespace

QImage LeerImagen(const QString& ruta) {
  QFile fichero(ruta);
  if (!fichero.open(QIODevice::ReadOnly)) return {};
  if (EsMetaarchivo(fichero.peek(kBytesCabecera))) {
    if (fichero.size() > kMaxBytesMetaarchivo) return {};
    return DibujarMetaarchivo(fichero.readAll());
  }
  fichero.close();
  QImage imagen;
  imagen.load(ruta);
  return imagen;
}

}  // namespace tornelo
