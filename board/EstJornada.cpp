#include "board/EstJornada.h"

#include <QLocale>
#include <QPalette>

#include "board/EstadisticasJornada.h"
#include "ui/Encaje.h"
#include "ui/TextoQt.h"
#include "ui/UnidadesVista.h"

namespace tornelo {
namespace {

constexpr int kAncho = 4200;          // twips
constexpr int kAnchoEtiqueta = 2050;  // twips, for labels without a width of their own
constexpr int kAltoEtiqueta = 200;

}  // namespace

EstJornada::EstJornada(const EstadoLiga& estado, QWidget* padre)
    : QWidget(padre, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), estado_(estado) {
  setObjectName("EstJornada");
  setWindowTitle("Estadísticas");
  setAttribute(Qt::WA_QuitOnClose, false);
  QPalette fondo = palette();
  fondo.setColor(QPalette::Window, Qt::black);
  setPalette(fondo);
  setAutoFillBackground(true);
  QFont fuente("Arial");
  fuente.setPointSizeF(9);
  fuente.setBold(true);
  for (int i = 0; i < kEtiquetas; ++i) {
    auto* e = new QLabel(this);
    e->setFont(fuente);
    etiquetas_.append(e);
  }
  setFixedSize(Pixeles(this, kAncho), Pixeles(this, kAltoSinJugadores));
}

int EstJornada::AlturaTwips() const {
  return TwipsDe(this, height());
}

void EstJornada::CalculaEstadisticasJornada() {
  if (!estado_.LigaAbierta) return;
  const std::string separador = QLocale::system().decimalPoint().toStdString();
  const EstadisticasJornada est = tornelo::CalculaEstadisticasJornada(
      estado_.liga, estado_.NumEquipos, estado_.JornadaActual, separador);
  for (int i = 0; i < kEtiquetas; ++i) {
    const EtiquetaEstadistica& e = est.etiquetas[i];
    QLabel* l = etiquetas_[i];
    l->setObjectName(Q(e.nombre));
    l->setStyleSheet(QString("color: %1; background: transparent;").arg(ColorQt(e.color).name()));
    l->setGeometry(Pixeles(this, e.izquierda), Pixeles(this, e.arriba),
                   Pixeles(this, e.ancho ? e.ancho : kAnchoEtiqueta), Pixeles(this, kAltoEtiqueta));
    EncajarTexto(l, Q(e.texto));
    // Without players only the first rows belong to the box; no half-cut row below them.
    l->setVisible(i < est.EtiquetasVisibles());
  }
  setFixedSize(Pixeles(this, kAncho), Pixeles(this, est.alto));
}

}  // namespace tornelo
