// Windows metafiles (.wmf), which old leagues point to for crests and photos: libwmf reads the
// records and keeps the drawing state, and QPainter paints what they draw.
#pragma once

#include <QByteArray>
#include <QImage>

namespace tornelo {

// True when the bytes start as a Windows metafile (placeable or plain header).
bool EsMetaarchivo(const QByteArray& bytes);

// The metafile drawn on white at its own size: the image keeps the picture's size in inches
// through its dots per metre. Null when the bytes are not a metafile the library can play, or
// the picture is absurdly large.
QImage DibujarMetaarchivo(const QByteArray& bytes);

}  // namespace tornelo
