#include "ui/BarraEstado.h"

#include <QStatusBar>
#include <QStyle>
#include <algorithm>

namespace tornelo {

void MostrarEnBarraEstado(QStatusBar& barra, const QString& texto) {
  // The message is drawn inside the bar's margins and beside its size grip.
  const int margen = 2 * barra.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) + 16;
  const int ancho = std::max(barra.width() - margen, 0);
  const QString visible = barra.fontMetrics().elidedText(texto, Qt::ElideMiddle, ancho);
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
