/*
 * Charts one series for any number of teams chosen from a list. Preparar fills the lists, Calcular
 * takes in the summaries, and DibujarEvolucion builds grafico_ from the chosen teams and series
 * and hands it to the view. Clicks and keys only change seleccion_ and then call MostrarSeleccion,
 * which brings highlight, tooltip, caption and status line into step. The selection counts lines
 * and points within the current grafico_, so each new drawing clears it.
 */
#include "competition/PantallaEvolucion.h"

#include <QResizeEvent>
#include <QStatusBar>
#include <algorithm>

#include "competition/TablaX.h"
#include "league/Texto.h"
#include "people/Contraste.h"
#include "ui/Encaje.h"
#include "ui/TextoQt.h"
#include "ui/UnidadesVista.h"

namespace tornelo {
namespace {

// Sizes in twips: the controls' column left of the chart, and what the chart and the team
// list leave of the window.
constexpr int kAnchoInicial = 12000;
// At 96 dpi a pixel is 15 twips, so 12000 by 7200 comes to 800 by 480 pixels.
constexpr int kAltoInicial = 7200;
constexpr int kAnchoColumna = 2250;
constexpr int kMargenAltoGrafico = 390;
constexpr int kMargenAltoLista = 840;

}  // namespace

PantallaEvolucion::PantallaEvolucion(const EstadoLiga& liga, Dialogos& dialogos, QWidget* padre)
    : BaseEvolucion(liga, dialogos, "PantallaEvolucion", Q(kTituloEvolucion), "Actualizar", padre),
      evolucion_(std::make_unique<EvolucionEquipos>()) {
  // Before the resize, since resizeEvent places these controls. evolucion_ likewise starts as an
  // empty object, so that drawing never dereferences null.
  CrearControles();
  resize(Pixeles(this, kAnchoInicial), Pixeles(this, kAltoInicial));
}

void PantallaEvolucion::CrearControles() {
  listaOpciones_ = new QComboBox(centralWidget());
  listaOpciones_->setObjectName("ListaOpciones");
  listaOpciones_->setAccessibleName("Serie");  // else read by its chosen entry alone
  listaEquipos_ = new QListWidget(centralWidget());
  listaEquipos_->setObjectName("ListaEquipos");
  // A click adds or removes a team: several teams are charted together.
  listaEquipos_->setSelectionMode(QAbstractItemView::MultiSelection);

  // Clearing the box reports index -1, which is ignored. The code is read from the entry's data
  // because index and code differ once a series is not offered.
  connect(listaOpciones_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i < 0) return;
    serieElegida_ = listaOpciones_->itemData(i).toInt();
    DibujarEvolucion();
  });
  connect(listaEquipos_, &QListWidget::itemSelectionChanged, this,
          &PantallaEvolucion::DibujarEvolucion);
  connect(barras_, &VistaGraficoEvolucion::LineaPulsada, this, &PantallaEvolucion::ElegirLinea);
  connect(barras_, &VistaGraficoEvolucion::PuntoPulsado, this, &PantallaEvolucion::ElegirPunto);
}

void PantallaEvolucion::resizeEvent(QResizeEvent* ev) {
  QMainWindow::resizeEvent(ev);
  if (isMinimized()) return;
  const int ancho = Pixeles(this, kAnchoColumna) - Pixeles(this, 120);
  actualizar_->setGeometry(Pixeles(this, 60), Pixeles(this, 60), Pixeles(this, 1000),
                           Pixeles(this, 330));
  imprimir_->setGeometry(Pixeles(this, 1100), Pixeles(this, 60), Pixeles(this, 500),
                         Pixeles(this, 330));
  portapapeles_->setGeometry(Pixeles(this, 1640), Pixeles(this, 60), Pixeles(this, 500),
                             Pixeles(this, 330));
  listaOpciones_->setGeometry(Pixeles(this, 60), Pixeles(this, 450), ancho, Pixeles(this, 330));
  const QSize area = centralWidget()->size();
  // 840 - 60 = 780 twips, exactly where the series box ends (450 + 330). With a height of area -
  // 840 the list stops 60 twips above the bottom.
  const int tope = Pixeles(this, kMargenAltoLista) - Pixeles(this, 60);
  // In a smaller window the sizes below would be zero or negative, so list and chart keep their
  // last geometry.
  if (area.width() > Pixeles(this, kAnchoColumna) &&
      area.height() > Pixeles(this, kMargenAltoLista)) {
    listaEquipos_->setGeometry(Pixeles(this, 60), tope, ancho,
                               area.height() - Pixeles(this, kMargenAltoLista));
    barras_->setGeometry(Pixeles(this, kAnchoColumna) - Pixeles(this, 60),
                         Pixeles(this, kMargenAltoGrafico) / 2,
                         area.width() - Pixeles(this, kAnchoColumna),
                         area.height() - Pixeles(this, kMargenAltoGrafico));
  }
}

void PantallaEvolucion::Preparar() {
  // Filling the lists and selecting the first team would otherwise call DibujarEvolucion before
  // the new summaries are in place.
  const QSignalBlocker bloqueoEquipos(listaEquipos_);
  const QSignalBlocker bloqueoOpciones(listaOpciones_);
  listaEquipos_->clear();
  for (int t : OrdenAlfabetico(liga_)) {  // in Spanish order, not by character codes
    auto* item = new QListWidgetItem(QCp1252(liga_.liga.NombresCortos[t].Texto()));
    // The row number follows the alphabet, so the team's own index travels with the entry.
    item->setData(Qt::UserRole, t);
    listaEquipos_->addItem(item);
  }
  EncajarElementos(listaEquipos_);
  // The window opens with a chart to look at: the first team of the list.
  if (listaEquipos_->count() > 0) listaEquipos_->item(0)->setSelected(true);
  listaOpciones_->clear();
  for (int codigo : SeriesDisponibles(HayJugadores(liga_.liga, liga_.NumEquipos), false))
    listaOpciones_->addItem(Q(SeriesEquipo()[codigo].texto), codigo);
  listaOpciones_->setCurrentIndex(0);
  Encajar(listaOpciones_);
  // Set by hand because the box's signal is blocked. It matches the entry chosen above as long as
  // the first series offered has code 0.
  serieElegida_ = 0;
  barras_->hide();
}

void PantallaEvolucion::Reiniciar() {
  barras_->hide();
  const QSignalBlocker bloqueo(listaEquipos_);
  listaEquipos_->clearSelection();
}

void PantallaEvolucion::ElegirEquipos(const std::vector<int>& equipos) {
  {
    // Blocked inside its own scope so that choosing five teams draws once, after the loop, and not
    // up to five times. Teams missing from `equipos` are deselected.
    const QSignalBlocker bloqueo(listaEquipos_);
    for (int i = 0; i < listaEquipos_->count(); ++i) {
      QListWidgetItem* item = listaEquipos_->item(i);
      const int t = item->data(Qt::UserRole).toInt();
      item->setSelected(std::find(equipos.begin(), equipos.end(), t) != equipos.end());
    }
  }
  DibujarEvolucion();
}

void PantallaEvolucion::Calcular(EvolucionEquipos evolucion) {
  *evolucion_ = std::move(evolucion);
  // The old tooltip quoted the former figures. Nothing is drawn here: the chart changes with the
  // next DibujarEvolucion.
  barras_->PonerConsejo(QString());
}

void PantallaEvolucion::DibujarEvolucion() {
  std::vector<int> equipos;
  for (int i = 0; i < listaEquipos_->count(); ++i)
    if (listaEquipos_->item(i)->isSelected())
      equipos.push_back(listaEquipos_->item(i)->data(Qt::UserRole).toInt());
  if (equipos.empty()) {
    barras_->hide();
    return;
  }
  // `equipos` follows the order of the list, not the order of the clicks.
  grafico_ = GraficoEquipos(liga_, *evolucion_, serieElegida_, equipos);
  const int puntos = TamanoFuenteEvolucion(liga_.NumEquipos, liga_.NumJornadas, evolucion_->Rango);
  barras_->Dibujar(grafico_, Q(SeriesEquipo()[serieElegida_].texto), serieElegida_ == 0, puntos);
  barras_->show();
  seleccion_ = {};
  MostrarSeleccion();
}

void PantallaEvolucion::MostrarSeleccion() {
  barras_->Resaltar(seleccion_);
  barras_->PonerConsejo(Q(ConsejoGrafico(seleccion_, false)));
  const int lineas = static_cast<int>(grafico_.lineas.size());
  std::string titulo(kTituloEvolucion);
  // A selection beyond the last line falls back to the plain title, which keeps the index below
  // within the chart.
  if (seleccion_.tipo != SeleccionGrafico::Tipo::Nada && seleccion_.serie < lineas) {
    const LineaGrafico& l = grafico_.lineas[seleccion_.serie];
    titulo = seleccion_.tipo == SeleccionGrafico::Tipo::Serie
                 ? TituloLineaEquipo(liga_, l.equipo)
                 : TituloPuntoEquipo(liga_, l.equipo, evolucion_->Rango.EvolIni + seleccion_.punto,
                                     serieElegida_, l.valores[seleccion_.punto]);
  }
  setWindowTitle(Q(titulo));
  // The status line repeats the selection where the caption is hard to read or not shown.
  if (seleccion_.tipo == SeleccionGrafico::Tipo::Nada)
    statusBar()->clearMessage();
  else
    statusBar()->showMessage(Q(titulo));
}

void PantallaEvolucion::ElegirLinea(int linea) {
  seleccion_ = {SeleccionGrafico::Tipo::Serie, linea, 0};
  MostrarSeleccion();
}

void PantallaEvolucion::ElegirPunto(int linea, int punto) {
  seleccion_ = {SeleccionGrafico::Tipo::Punto, linea, punto};
  MostrarSeleccion();
}

void PantallaEvolucion::Tecla(TeclaGrafico tecla) {
  // Keys move the same selection that clicks set, so both can be mixed freely.
  seleccion_ = MoverSeleccion(seleccion_, tecla, static_cast<int>(grafico_.lineas.size()),
                              grafico_.Puntos());
  MostrarSeleccion();
}

void PantallaEvolucion::Imprimir() {
  // The chart is hidden when no team is chosen, and there is then nothing to print.
  if (barras_->isHidden()) return;
  barras_->Imprimir(liga_, TituloImpresion(false, serieElegida_), "Evolucion", dialogos_,
                    statusBar());
}

}  // namespace tornelo
