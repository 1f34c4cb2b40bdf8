#include "ui/BarraEstado.h"

#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <QStyle>
#include <algorithm>

namespace tornelo {

// The path starts after a blank (or at the start) and runs to the end of the message.
QString TextoConNombreDeFichero(const QString& texto) {
  for (qsizetype i = 0; i < texto.size(); ++i) {
    if (i > 0 && texto[i - 1] != u' ') continue;
    const QString ruta = texto.mid(i);
    if (!QDir::isAbsolutePath(ruta)) continue;
    const QString nombre = QFileInfo(QDir::cleanPath(QDir::fromNativeSeparators(ruta))).fileName();
    if (nombre.isEmpty()) return texto;  // the root of a drive names itself
    return texto.left(i) + nombre;
  }
  return texto;
}

void MostrarEnBarraEstado(QStatusBar& barra, const QString& texto) {
  // The message is drawn inside the bar's margins and beside its size grip.
  const int margen = 2 * barra.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) + 16;
  const int ancho = std::max(barra.width() - margen, 0);
  const QString visible =
      barra.fontMetrics().elidedText(TextoConNombreDeFichero(texto), Qt::ElideRight, ancho);
  barra.showMessage(visible);
  barra.setToolTip(visible == texto ? QString() : texto);
  // The tooltip belongs to this message only: any later message (a menu's status tip, a
  // cleared bar) takes it away.
  QObject::connect(
      &barra, &QStatusBar::messageChanged, &barra,
      [&barra, visible](const QString& m) {
        if (m != visible) barra.setToolTip({});
      },
      Qt::SingleShotConnection);
}

}  // namespace tornelo
