/*
 * Shows the league statistics as labels on a white area in a fixed-size dialog and sends the same
 * figures to the printer. The public Rellenar computes the statistics, keeps them along with a
 * pointer to the league, and hands them to the private Rellenar, which styles and places the
 * labels. Imprimir works from that kept state, so it does nothing until a Rellenar has returned
 * true. Closing the window emits Cerrada.
 */
#include "board/EstLiga.h"

#include <QCloseEvent>
#include <QLocale>
#include <QMenuBar>
#include <QPalette>
#include <QVBoxLayout>

#include "board/EstadisticasLiga.h"
#include "reports/SalidaInformes.h"
#include "ui/Dialogos.h"
#include "ui/Encaje.h"
#include "ui/TextoQt.h"
#include "ui/UnidadesVista.h"

namespace tornelo {
namespace {

// One height serves all the labels, because the statistics give each label only its left, top and
// width.
constexpr int kAltoEtiqueta = 250;  // twips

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

EstLiga::EstLiga(Dialogos& dialogos, QWidget* padre)
    : QWidget(padre, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), dialogos_(dialogos) {
  setObjectName("EstLiga");
  setWindowTitle("Estadísticas de La Liga");
  // Without this, Qt could count this window among those whose closing ends the application.
  setAttribute(Qt::WA_QuitOnClose, false);
  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(0, 0, 0, 0);
  columna->setSpacing(0);
  // The layout holds the window at its size hint, so the window grows by itself when the status
  // bar is shown.
  columna->setSizeConstraint(QLayout::SetFixedSize);
  auto* menu = new QMenuBar(this);
  menuImprimir_ = menu->addAction("&Imprimir");
  menuImprimir_->setObjectName("MenuImprimir");
  connect(menuImprimir_, &QAction::triggered, this, &EstLiga::Imprimir);
  columna->setMenuBar(menu);

  area_ = new QWidget(this);
  area_->setObjectName("Area");
  QPalette fondo = area_->palette();
  fondo.setColor(QPalette::Window, Qt::white);
  area_->setPalette(fondo);
  area_->setAutoFillBackground(true);
  QFont fuente("Arial");
  fuente.setPointSizeF(8.25);
  fuente.setBold(true);
  // The two extra labels are the heading lines; the private Rellenar pairs label i with statistics
  // entry i, so both counts must match.
  for (int i = 0; i < kFigurasEquipo + 2; ++i) {
    auto* e = new QLabel(area_);
    e->setFont(fuente);
    etiquetas_.append(e);
  }
  area_->setFixedSize(Pixeles(this, kAncho), Pixeles(this, kAlto));
  columna->addWidget(area_);
  // Where a printout without a printer went; hidden until there is something to say.
  estado_ = new QStatusBar(this);
  estado_->setSizeGripEnabled(false);
  estado_->hide();
  columna->addWidget(estado_);
}

EstLiga::~EstLiga() = default;

QString EstLiga::MensajeSinPartidos() {
  return Q(kNoSeHanDisputadoPartidos);
}

bool EstLiga::Rellenar(const EstadoLiga& liga, const EstadoClasificacion& clasificacion) {
  const std::string separador = QLocale::system().decimalPoint().toStdString();
  const EstadisticasLiga estadisticas = CalcularEstadisticasLiga(liga, clasificacion, separador);
  // Returning here leaves the labels and the kept state of an earlier successful call as they
  // were.
  if (!estadisticas.hayPartidos) return false;
  // Only the address is kept, so the league must outlive any later Imprimir.
  liga_ = &liga;
  estadisticas_ = std::make_unique<EstadisticasLiga>(estadisticas);
  Rellenar(estadisticas);
  return true;
}

void EstLiga::Rellenar(const EstadisticasLiga& estadisticas) {
  for (int i = 0; i < etiquetas_.size(); ++i) {
    const EtiquetaEstadistica& e = estadisticas.etiquetas[i];
    QLabel* l = etiquetas_[i];
    l->setObjectName(Q(e.nombre));
    l->setStyleSheet(QString("color: %1; background: transparent;").arg(ColorQt(e.color).name()));
    l->setAlignment(Alinear(e.alineacion));
    l->setGeometry(Pixeles(this, e.izquierda), Pixeles(this, e.arriba), Pixeles(this, e.ancho),
                   Pixeles(this, kAltoEtiqueta));
    EncajarTexto(l, Q(e.texto));
  }
}

// Printer failures end the printout silently.
void EstLiga::Imprimir() {
  if (!liga_ || !estadisticas_) return;
  const auto r = SalidaInformes::ImprimirPagina(
      *liga_, "Estadisticas Liga", [&](Pagina& pagina, bool& impreso) {
        return ImprimirEstadisticasLiga(*estadisticas_, liga_->TituloFichero, pagina, impreso);
      });
  if (r.papel != ResultadoPapel::Correcto) {
    Avisar(dialogos_, MensajeDe(r.papel));
  } else if (r.impreso && !r.estado.isEmpty()) {
    estado_->show();
    estado_->showMessage(r.estado);
  }
}

void EstLiga::closeEvent(QCloseEvent* ev) {
  // The base class handles the event first; whoever listens to Cerrada runs after that.
  QWidget::closeEvent(ev);
  emit Cerrada();
}

}  // namespace tornelo
