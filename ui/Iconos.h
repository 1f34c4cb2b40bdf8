// The program's own pictures (resources, ":/…") as one shared icon each.
#pragma once

#include <QIcon>
#include <QString>
#include <QStyle>

namespace tornelo {

// The icon of `ruta`. A resource is loaded once and the same icon handed out after that, so
// that its drawn sizes are cached once for the whole run: an icon made afresh for every
// window or row is parsed again and leaves another set of pixmaps in Qt's pixmap cache at
// each opening. Files on disk are read afresh each time, since they can change.
QIcon IconoDe(const QString& ruta);

// The style's own icon `icono`, made once for the whole run for the same reason.
QIcon IconoEstandar(QStyle::StandardPixmap icono);

}  // namespace tornelo
