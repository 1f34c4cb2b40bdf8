/*
 * Creates the competition windows on request, keeps guarded pointers to them and carries their
 * signals to the application and to each other. The standings window is the hub: it and the team
 * chart's calculation work from one shared standings state, both charts take their range of rounds
 * from it, and its closing closes them. Charts are computed first and drawn afterwards, from the
 * figures handed to them. A change to the standings reaches visible charts through the signals of
 * the standings window, subject to the league's option for updating them.
 */
#include "competition/GestorTablas.h"

#include <QEvent>

#include "competition/Evolucion.h"
#include "competition/PantEvolLiga.h"
#include "competition/PantallaClasificacion.h"
#include "competition/PantallaEvolucion.h"
#include "competition/PantallaResultados.h"
#include "competition/PantallaTablaX.h"
#include "competition/PantallaZonas.h"
#include "ui/Aplicacion.h"
#include "ui/Companera.h"
#include "ui/PunteroEspera.h"

namespace tornelo {

GestorTablas::GestorTablas(Aplicacion& app, QObject* padre) : QObject(padre), app_(app) {}

GestorTablas::~GestorTablas() = default;

PantallaClasificacion* GestorTablas::Clasificacion() const {
  return clasificacion_;
}
PantallaTablaX* GestorTablas::TablaX() const {
  return tablaX_;
}
PantallaResultados* GestorTablas::Resultados() const {
  return resultados_;
}
PantallaZonas* GestorTablas::Zonas() const {
  return zonas_;
}
PantallaEvolucion* GestorTablas::Evolucion() const {
  return evolucion_;
}
PantEvolLiga* GestorTablas::EvolucionLiga() const {
  return evolLiga_;
}
// A non-null pointer is not enough: a chart window still exists while it is hidden with the
// minimised main window, or closed and waiting for deletion.
bool GestorTablas::EvolucionVisible() const {
  return (evolucion_ && evolucion_->isVisible()) || (evolLiga_ && evolLiga_->isVisible());
}
bool GestorTablas::CabeceraHecha() const {
  return !clasificacion_.isNull();
}

// The state is started here and not when the standings window opens, so reopening that window
// within the same league goes on from the same state.
void GestorTablas::LigaAbierta() {
  IniciarClasificacion(app_.Estado(), estado_);
}

// The evolution windows are left out of the list because the standings' Cerrada handler closes
// them.
void GestorTablas::LigaCerrada() {
  for (QWidget* w : std::initializer_list<QWidget*>{clasificacion_, tablaX_, resultados_, zonas_})
    if (w) w->close();
}

void GestorTablas::MostrarClasificacion() {
  EstadoLiga& liga = app_.Estado();
  if (!liga.LigaAbierta) return;
  if (!clasificacion_) {
    auto* v = new PantallaClasificacion(liga, estado_, app_.Cuadros(), app_.Ventana());
    v->setAttribute(Qt::WA_DeleteOnClose);
    connect(v, &PantallaClasificacion::Cambio, this, [this] { app_.MarcarCambio(); });
    connect(v, &PantallaClasificacion::AyudaPedida, this,
            [this](int tema) { app_.MostrarAyuda(tema); });
    connect(v, &PantallaClasificacion::ListaPedida, this, &GestorTablas::MostrarListaPartidos);
    connect(v, &PantallaClasificacion::EvolucionPedida, this, &GestorTablas::AbrirEvolucion);
    connect(v, &PantallaClasificacion::EvolucionLigaPedida, this,
            &GestorTablas::AbrirEvolucionLiga);
    // Both signals lead to the charts, so code that refreshes the standings need not redraw them
    // as well.
    connect(v, &PantallaClasificacion::Recalculada, this, &GestorTablas::RefrescarEvoluciones);
    connect(v, &PantallaClasificacion::Reordenada, this, &GestorTablas::RefrescarEvoluciones);
    v->FijarEvolucionAbierta([this] { return EvolucionVisible(); });
    v->installEventFilter(this);
    connect(v, &PantallaClasificacion::Cerrada, this, [this] {
      // Clearing the pointer at once, ahead of the deferred deletion, makes the next request build
      // a new window instead of reviving the one being closed.
      clasificacion_ = nullptr;  // closed now, deleted later
      // The evolution charts follow these standings: they close with them.
      if (evolucion_) evolucion_->close();
      if (evolLiga_) evolLiga_->close();
      // Forgotten here so that the Show event of a later standings window does not bring back
      // charts belonging to this one.
      ocultas_.clear();
      if (app_.Ventana()->isEnabled()) app_.Ventana()->activateWindow();
    });
    clasificacion_ = v;
  }
  clasificacion_->Refrescar();
  clasificacion_->show();
  clasificacion_->raise();
  clasificacion_->activateWindow();
}

void GestorTablas::RefrescarClasificacion() {
  if (clasificacion_) clasificacion_->Refrescar();
}

void GestorTablas::AbrirEvolucion() {
  if (!clasificacion_ || !clasificacion_->EvolucionPermitida()) return;
  // Read before the window is created or prepared, because it decides twice below: an open chart
  // is restarted, while a new or hidden one is prepared and then drawn.
  const bool abierta = evolucion_ && evolucion_->isVisible();
  if (abierta) {
    evolucion_->Reiniciar();
  } else {
    if (!evolucion_) {
      // Parented to the main window, like the standings: they stay usable together.
      evolucion_ = new PantallaEvolucion(app_.Estado(), app_.Cuadros(), app_.Ventana());
      evolucion_->setAttribute(Qt::WA_DeleteOnClose);
      connect(evolucion_, &PantallaEvolucion::ActualizarPedido, this, [this] {
        CalcularEvolucion();
        evolucion_->DibujarEvolucion();
      });
    }
    evolucion_->Preparar();
  }
  CalcularEvolucion();
  if (!abierta) evolucion_->DibujarEvolucion();  // the first team, charted at once
  Companera::Abrir(evolucion_, {}, clasificacion_);
}

void GestorTablas::AbrirEvolucionLiga() {
  if (!clasificacion_ || !clasificacion_->EvolucionPermitida()) return;
  if (!evolLiga_) {
    evolLiga_ = new PantEvolLiga(app_.Estado(), app_.Cuadros(), app_.Ventana());
    evolLiga_->setAttribute(Qt::WA_DeleteOnClose);
    connect(evolLiga_, &PantEvolLiga::AyudaPedida, this,
            [this](int tema) { app_.MostrarAyuda(tema); });
    // The window is visible when it asks for this, so AbrirEvolucionLiga skips Preparar and the
    // chosen series survives. Opening only computes, hence the separate drawing call.
    connect(evolLiga_, &PantEvolLiga::ActualizarPedido, this, [this] {
      AbrirEvolucionLiga();
      if (evolLiga_) evolLiga_->DibujarEvolucionLiga();
    });
  }
  // Preparar empties the series list, leaves nothing chosen and hides the chart, so running it on
  // a visible window would lose the user's choice.
  if (!evolLiga_->isVisible()) evolLiga_->Preparar();
  CalcularEvolucionLiga();
  Companera::Abrir(evolLiga_, {}, clasificacion_);
}

// Callers must have checked that both the chart and the standings window exist. The tornelo::
// prefix is needed because this method hides the free function of the same name.
void GestorTablas::CalcularEvolucion() {
  const PunteroEspera espera;
  const EstadoLiga& liga = app_.Estado();
  evolucion_->Calcular(tornelo::CalcularEvolucion(liga, OpcionesDe(liga), estado_,
                                                  clasificacion_->RangoDeLasEvoluciones()));
}

void GestorTablas::CalcularEvolucionLiga() {
  const PunteroEspera espera;
  evolLiga_->Calcular(
      tornelo::CalcularEvolucionLiga(app_.Estado(), clasificacion_->RangoDeLasEvoluciones()));
}

void GestorTablas::RefrescarEvoluciones() {
  // The standings window is required even for visible charts, since it supplies their range of
  // rounds.
  if (!clasificacion_ || !EsCierto(app_.Estado().liga.ActualizarEvolucion)) return;
  if (evolucion_ && evolucion_->isVisible()) {
    CalcularEvolucion();
    evolucion_->DibujarEvolucion();
  }
  if (evolLiga_ && evolLiga_->isVisible()) {
    CalcularEvolucionLiga();
    evolLiga_->DibujarEvolucionLiga();
  }
}

bool GestorTablas::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == clasificacion_) {
    // Closing the standings hides them too; the minimised test keeps that case out, as the charts
    // are then closed rather than remembered. Only charts visible at this moment are stored, so
    // one that was already hidden stays hidden on return.
    if (evento->type() == QEvent::Hide && app_.Ventana()->isMinimized()) {
      for (QWidget* w : std::initializer_list<QWidget*>{evolucion_, evolLiga_})
        if (w && w->isVisible()) {
          ocultas_.append(w);
          w->hide();
        }
    } else if (evento->type() == QEvent::Show) {
      // The entries are guarded pointers, so a chart deleted while hidden is skipped.
      for (const QPointer<QWidget>& w : ocultas_)
        if (w) Companera::Abrir(w, {}, clasificacion_);
      ocultas_.clear();
    }
  }
  return QObject::eventFilter(objeto, evento);
}

// The line-ups changed even when the standings did not: the evolution windows draw the
// players' series again unless the standings' refresh already did.
void GestorTablas::PartidoAceptado() {
  // With the date filter off the first test settles it and ResultadoCambiado is not called, so the
  // standings stay untouched and only the charts are redone.
  if (!estado_.Fechas || !ResultadoCambiado()) RefrescarEvoluciones();
}

bool GestorTablas::ResultadoCambiado() {
  const EstadoLiga& liga = app_.Estado();
  const int jornada = liga.JornadaActual;
  if (!clasificacion_ || !EsCierto(liga.liga.VerificarCambios)) return false;
  // Rounds count from 1 but the flags from 0: round 5 reads JornadaIncluida[4]. The limits are
  // tested first because round 0 would read index -1. A round left out of the standings causes no
  // refresh.
  if (jornada < 1 || jornada > kMaxJornadas || !estado_.JornadaIncluida[jornada - 1]) return false;
  clasificacion_->Refrescar();
  return true;
}

void GestorTablas::MostrarTablaX() {
  EstadoLiga& liga = app_.Estado();
  if (!liga.LigaAbierta) return;
  // The old table must close before the new one is stored, because its Cerrada handler sets
  // tablaX_ to null and would otherwise wipe the new pointer.
  if (tablaX_) tablaX_->close();
  auto* v = new PantallaTablaX(liga, app_.Cuadros(), app_.Ventana());
  v->setAttribute(Qt::WA_DeleteOnClose);
  connect(v, &PantallaTablaX::Cerrada, this, [this] {
    tablaX_ = nullptr;
    app_.PintarJornada();  // the round shown is the one the table was opened on
  });
  connect(v, &PantallaTablaX::PartidoPedido, this,
          [this, v](int, int hueco) { emit PartidoPedido(hueco, v); });
  tablaX_ = v;
  Companera::Abrir(v, app_.ControlesPrincipales(), app_.Ventana());
  v->RellenarTablaX();
}

void GestorTablas::MarcadoDeZonas() {
  EstadoLiga& liga = app_.Estado();
  if (!liga.LigaAbierta || zonas_) return;
  auto* d = new PantallaZonas(liga.liga, liga.NumEquipos, app_.Ventana());
  // The main window and the standings wait for the dialog.
  d->setWindowModality(Qt::ApplicationModal);
  // The edited zones are written to the league before ZonasAceptadas, which fills the standings
  // table again.
  connect(d, &PantallaZonas::Aceptadas, this, [this](const ZonasEditadas& z) {
    GuardarZonas(z, app_.Estado().liga);
    ZonasAceptadas();
  });
  connect(d, &QDialog::finished, this, [this] {
    zonas_ = nullptr;
    app_.Ventana()->activateWindow();
  });
  zonas_ = d;
  d->show();
}

void GestorTablas::ZonasAceptadas() {
  // The league counts as changed even when the standings are closed; only the repainting depends
  // on their window.
  app_.MarcarCambio();
  if (!clasificacion_) return;
  clasificacion_->BorrarMarcas();
  clasificacion_->RellenarTabla();
}

void GestorTablas::MostrarListaPartidos(const ListaPartidos& lista, const QString& titulo) {
  // An existing results window is used again, so a new list does not open a second one.
  if (!resultados_) {
    resultados_ = new PantallaResultados(app_.Estado(), app_.Cuadros(), app_.Ventana());
  }
  resultados_->MostrarListaPartidos(lista, titulo);
}

}  // namespace tornelo
