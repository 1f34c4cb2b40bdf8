// The pictures a league names (crests, photos of people and stadiums) as every picture box, the
// picture viewer, printed pages and HTML exports read them: the formats Qt reads, and Windows
// metafiles (.wmf), which old leagues point to, drawn through libwmf.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace tornelo {

// The picture in the file, or a null image when there is none or it cannot be read. A
// metafile is told by its first bytes, whatever the file is called.
QImage LeerImagen(const QString& ruta);

// True when the bytes start as a Windows metafile (placeable or plain header).
bool EsMetaarchivo(const QByteArray& bytes);

// A Windows metafile drawn on white at its own size: the image keeps the picture's size in
// inches through its dots per metre. Null when the bytes are not a metafile the library can
// play, or the picture is absurdly large.
QImage DibujarMetaarchivo(const QByteArray& bytes);

}  // namespace tornelo
