#include "competition/PantEvolLiga.h"

#include <QResizeEvent>
#include <QStatusBar>

#include "people/Contraste.h"
#include "ui/Encaje.h"
#include "ui/TextoQt.h"
#include "ui/UnidadesVista.h"

namespace tornelo {
namespace {

// Sizes in twips: what the chart leaves of the window (the button bar above it).
constexpr int kAnchoInicial = 11000;
constexpr int kAltoInicial = 7000;
constexpr int kMargenAnchoGrafico = 100;
constexpr int kMargenAltoGrafico = 725;

}  // namespace

// Its "Actualiza" computes again, as the standings window's "Evolución Liga" button does.
PantEvolLiga::PantEvolLiga(const EstadoLiga& liga, Dialogos& dialogos, QWidget* padre)
    : BaseEvolucion(liga, dialogos, "PantEvolLiga", Q(kTituloEvolucionLiga), "Actualiza", padre),
      evolucion_(std::make_unique<EvolucionLiga>()) {
  CrearControles();
  resize(Pixeles(this, kAnchoInicial), Pixeles(this, kAltoInicial));
}

void PantEvolLiga::CrearControles() {
  ayuda_ = new QPushButton("?", centralWidget());
  ayuda_->setObjectName("BotonAyuda");
  lista_ = new QComboBox(centralWidget());
  lista_->setObjectName("ListaEquipos");
  // A drop-down list is read by its chosen entry, and none is chosen when the window opens.
  lista_->setAccessibleName("Serie de la liga");
  connect(ayuda_, &QPushButton::clicked, this, [this] { emit AyudaPedida(kTemaAyuda); });
  connect(lista_, &QComboBox::currentIndexChanged, this, &PantEvolLiga::DibujarEvolucionLiga);
  connect(barras_, &VistaGraficoEvolucion::PuntoPulsado, this,
          [this](int, int punto) { ElegirPunto(punto); });
  // The one line has nothing to select as a whole: a click on it is a click elsewhere.
  connect(barras_, &VistaGraficoEvolucion::LineaPulsada, this, &PantEvolLiga::ClicFuera);
}

void PantEvolLiga::resizeEvent(QResizeEvent* ev) {
  QMainWindow::resizeEvent(ev);
  if (isMinimized()) return;
  actualizar_->setGeometry(Pixeles(this, 60), Pixeles(this, 120), Pixeles(this, 1000),
                           Pixeles(this, 400));
  imprimir_->setGeometry(Pixeles(this, 1100), Pixeles(this, 120), Pixeles(this, 500),
                         Pixeles(this, 400));
  portapapeles_->setGeometry(Pixeles(this, 1640), Pixeles(this, 120), Pixeles(this, 500),
                             Pixeles(this, 400));
  ayuda_->setGeometry(Pixeles(this, 2180), Pixeles(this, 120), Pixeles(this, 400),
                      Pixeles(this, 400));
  lista_->setGeometry(Pixeles(this, 2700), Pixeles(this, 120), Pixeles(this, 3200),
                      Pixeles(this, 400));
  const QSize area = centralWidget()->size();
  if (area.width() > Pixeles(this, 2250) && area.height() > Pixeles(this, 550))
    barras_->setGeometry(Pixeles(this, kMargenAnchoGrafico) / 2,
                         Pixeles(this, kMargenAltoGrafico) - Pixeles(this, 60),
                         area.width() - Pixeles(this, kMargenAnchoGrafico),
                         area.height() - Pixeles(this, kMargenAltoGrafico));
}

void PantEvolLiga::Preparar() {
  const QSignalBlocker bloqueo(lista_);
  lista_->clear();
  for (int codigo : SeriesDisponibles(HayJugadores(liga_.liga, liga_.NumEquipos), true))
    lista_->addItem(Q(SeriesLiga()[codigo].texto), codigo);
  lista_->setCurrentIndex(-1);
  Encajar(lista_);
  barras_->hide();
}

int PantEvolLiga::SerieElegida() const {
  return lista_->currentIndex() < 0 ? -1 : lista_->currentData().toInt();
}

void PantEvolLiga::Calcular(EvolucionLiga evolucion) {
  *evolucion_ = std::move(evolucion);
}

void PantEvolLiga::DibujarEvolucionLiga() {
  const int codigo = SerieElegida();
  if (codigo < 0) {
    barras_->hide();
    return;
  }
  grafico_ = GraficoLiga(liga_, *evolucion_, codigo);
  barras_->Dibujar(grafico_, Q(SeriesLiga()[codigo].texto), false, 10);
  barras_->chart()->legend()->hide();
  barras_->show();
  seleccion_ = {};
  MostrarSeleccion();
}

void PantEvolLiga::MostrarSeleccion() {
  barras_->Resaltar(seleccion_);
  barras_->PonerConsejo(Q(ConsejoGrafico(seleccion_, true)));
  if (seleccion_.tipo != SeleccionGrafico::Tipo::Punto || grafico_.lineas.empty()) {
    setWindowTitle(Q(kTituloEvolucionLiga));
    statusBar()->clearMessage();
    return;
  }
  const int valor = grafico_.lineas[0].valores[seleccion_.punto];
  const QString titulo = Q(TituloPuntoLiga(valor, evolucion_->Rango.EvolIni + seleccion_.punto));
  setWindowTitle(titulo);
  // The status line repeats the selection where the caption is hard to read or not shown.
  statusBar()->showMessage(titulo);
}

void PantEvolLiga::ElegirPunto(int punto) {
  seleccion_ = {SeleccionGrafico::Tipo::Punto, 0, punto};
  MostrarSeleccion();
}

void PantEvolLiga::Tecla(TeclaGrafico tecla) {
  seleccion_ = MoverSeleccionLiga(seleccion_, tecla, grafico_.Puntos());
  MostrarSeleccion();
}

void PantEvolLiga::Imprimir() {
  if (barras_->isHidden()) return;
  const std::string titulo = TituloImpresion(true, SerieElegida());
  // The printed title is the window's caption too.
  setWindowTitle(Q(titulo));
  barras_->Imprimir(liga_, titulo, "Evolucion Liga", dialogos_, statusBar());
}

}  // namespace tornelo
