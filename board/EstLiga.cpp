#include "board/EstLiga.h"

#include <QCloseEvent>
#include <QLocale>
#include <QPalette>

#include "board/EstadisticasLiga.h"

namespace tornelo {
namespace {

constexpr int kAltoEtiqueta = 250;  // twips

QString Color(uint32_t rgb) {
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF).name();
}

Qt::Alignment Alinear(Alineacion a) {
  switch (a) {
    case Alineacion::Centro:
      return Qt::AlignHCenter | Qt::AlignTop;
    case Alineacion::Derecha:
      return Qt::AlignRight | Qt::AlignTop;
    case Alineacion::Izquierda:
      break;
  }
  return Qt::AlignLeft | Qt::AlignTop;
}

}  // namespace

EstLiga::EstLiga(QWidget* padre) : QWidget(padre, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("EstLiga");
  setWindowTitle("Estadísticas de La Liga");
  setAttribute(Qt::WA_QuitOnClose, false);
  QPalette fondo = palette();
  fondo.setColor(QPalette::Window, Qt::white);
  setPalette(fondo);
  setAutoFillBackground(true);
  QFont fuente("Arial");
  fuente.setPointSizeF(8.25);
  fuente.setBold(true);
  for (int i = 0; i < kFigurasEquipo + 2; ++i) {
    auto* e = new QLabel(this);
    e->setFont(fuente);
    etiquetas_.append(e);
  }
  setFixedSize(Px(kAncho), Px(kAlto));
}

int EstLiga::Px(int twips) const {
  return qRound(twips * logicalDpiY() / 1440.0);
}

QString EstLiga::MensajeSinPartidos() {
  return QString::fromUtf8(kNoSeHanDisputadoPartidos.data(), kNoSeHanDisputadoPartidos.size());
}

bool EstLiga::Rellenar(const EstadoLiga& liga, const EstadoClasificacion& clasificacion) {
  const std::string separador = QLocale::system().decimalPoint().toStdString();
  const EstadisticasLiga estadisticas = CalcularEstadisticasLiga(liga, clasificacion, separador);
  if (!estadisticas.hayPartidos) return false;
  Rellenar(estadisticas);
  return true;
}

void EstLiga::Rellenar(const EstadisticasLiga& estadisticas) {
  for (int i = 0; i < etiquetas_.size(); ++i) {
    const EtiquetaEstadistica& e = estadisticas.etiquetas[i];
    QLabel* l = etiquetas_[i];
    l->setObjectName(QString::fromUtf8(e.nombre.data(), e.nombre.size()));
    l->setText(QString::fromStdString(e.texto));
    l->setStyleSheet(QString("color: %1; background: transparent;").arg(Color(e.color)));
    l->setAlignment(Alinear(e.alineacion));
    l->setGeometry(Px(e.izquierda), Px(e.arriba), Px(e.ancho), Px(kAltoEtiqueta));
  }
}

void EstLiga::closeEvent(QCloseEvent* ev) {
  QWidget::closeEvent(ev);
  emit Cerrada();
}

}  // namespace tornelo
