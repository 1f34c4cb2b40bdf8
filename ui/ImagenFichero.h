// The pictures a league names (crests, photos of people and stadiums) as every picture box, the
// picture viewer, printed pages and HTML exports read them: the formats Qt reads, and Windows
// metafiles (.wmf), which old leagues point to.
#pragma once

#include <QImage>
#include <QString>

namespace tornelo {

// The picture in the file, or a null image when there is none or it cannot be read. A
// metafile is told by its first bytes, whatever the file is called.
QImage LeerImagen(const QString& ruta);

}  // namespace tornelo
