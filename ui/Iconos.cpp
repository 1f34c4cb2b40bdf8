/*
 * Serves icons from function-local hashes, filled on first request and never emptied.
 */
#include "ui/Iconos.h"

#include <QApplication>
#include <QHash>

namespace tornelo {

QIcon IconoDe(const QString& ruta) {
  // An empty path also leaves here, uncached.
  if (!ruta.startsWith(':')) return QIcon(ruta);
  static QHash<QString, QIcon> iconos;
  auto it = iconos.find(ruta);
  if (it == iconos.end()) it = iconos.insert(ruta, QIcon(ruta));
  return *it;
}

QIcon IconoEstandar(QStyle::StandardPixmap icono) {
  static QHash<int, QIcon> iconos;
  auto it = iconos.find(icono);
  // The style active at the first request fixes the icon.
  if (it == iconos.end()) it = iconos.insert(icono, QApplication::style()->standardIcon(icono));
  return *it;
}

}  // namespace tornelo
