#include "competition/GestorTablas.h"

#include <QMenuBar>

#include "board/EstJornada.h"
#include "board/TableroJornada.h"
#include "competition/PantallaClasificacion.h"
#include "competition/PantallaResultados.h"
#include "competition/PantallaTablaX.h"
#include "competition/PantallaZonas.h"
#include "shell/PantallaPrincipal.h"

namespace tornelo {

GestorTablas::GestorTablas(PantallaPrincipal& principal, Dialogos& dialogos)
    : QObject(&principal), principal_(principal), dialogos_(dialogos) {
  connect(principal_.Tablero(), &TableroJornada::ClasificacionPedida, this,
          &GestorTablas::MostrarClasificacion);
  connect(principal_.Tablero(), &TableroJornada::TablaPedida, this, &GestorTablas::MostrarTablaX);
  connect(&principal_, &PantallaPrincipal::ResultadoCambiado, this,
          &GestorTablas::ResultadoCambiado);
  connect(principal_.Accion("MenuOpcionesZonas"), &QAction::triggered, this,
          &GestorTablas::MarcadoDeZonas);
}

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
bool GestorTablas::CabeceraHecha() const {
  return !clasificacion_.isNull();
}

void GestorTablas::LigaAbierta() {
  IniciarClasificacion(principal_.Estado(), estado_);
}

void GestorTablas::LigaCerrada() {
  for (QWidget* w : std::initializer_list<QWidget*>{clasificacion_, tablaX_, resultados_, zonas_})
    if (w) w->close();
}

void GestorTablas::MostrarClasificacion() {
  EstadoLiga& liga = principal_.Estado();
  if (!liga.LigaAbierta) return;
  if (!clasificacion_) {
    auto* v = new PantallaClasificacion(liga, estado_, dialogos_, &principal_);
    v->setAttribute(Qt::WA_DeleteOnClose);
    connect(v, &PantallaClasificacion::Cambio, &principal_, &PantallaPrincipal::MarcarCambio);
    connect(v, &PantallaClasificacion::AyudaPedida, &principal_, &PantallaPrincipal::MostrarAyuda);
    connect(v, &PantallaClasificacion::ListaPedida, this, &GestorTablas::MostrarListaPartidos);
    connect(v, &PantallaClasificacion::Cerrada, this, [this] {
      clasificacion_ = nullptr;  // closed now, deleted later
      if (principal_.isEnabled()) principal_.activateWindow();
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

void GestorTablas::PartidoAceptado() {
  if (estado_.Fechas) ResultadoCambiado();
}

void GestorTablas::ResultadoCambiado() {
  const EstadoLiga& liga = principal_.Estado();
  const int jornada = liga.JornadaActual;
  if (!clasificacion_ || !EsCierto(liga.liga.VerificarCambios)) return;
  if (jornada < 1 || jornada > kMaxJornadas || !estado_.JornadaIncluida[jornada - 1]) return;
  clasificacion_->Refrescar();
}

// The main window's contents and menus; its other windows stay usable.
void GestorTablas::PrincipalActiva(bool activa) {
  principal_.menuBar()->setEnabled(activa);
  if (principal_.centralWidget()) principal_.centralWidget()->setEnabled(activa);
}

void GestorTablas::MostrarTablaX() {
  EstadoLiga& liga = principal_.Estado();
  if (!liga.LigaAbierta) return;
  if (tablaX_) tablaX_->close();
  auto* v = new PantallaTablaX(liga, dialogos_, &principal_);
  v->setAttribute(Qt::WA_DeleteOnClose);
  connect(v, &PantallaTablaX::Cerrada, this, [this] {
    tablaX_ = nullptr;
    PrincipalActiva(true);
    if (principal_.EstadisticasJornada())
      principal_.EstadisticasJornada()->CalculaEstadisticasJornada();
    principal_.activateWindow();
  });
  connect(v, &PantallaTablaX::PartidoPedido, this,
          [this, v](int, int hueco) { emit PartidoPedido(hueco, v); });
  tablaX_ = v;
  PrincipalActiva(false);
  v->RellenarTablaX();
}

void GestorTablas::MarcadoDeZonas() {
  EstadoLiga& liga = principal_.Estado();
  if (!liga.LigaAbierta || zonas_) return;
  auto* d = new PantallaZonas(liga.liga, liga.NumEquipos, &principal_);
  // The main window and the standings wait for the dialog.
  d->setWindowModality(Qt::ApplicationModal);
  connect(d, &PantallaZonas::Aceptadas, this, [this](const ZonasEditadas& z) {
    GuardarZonas(z, principal_.Estado().liga);
    ZonasAceptadas();
  });
  connect(d, &QDialog::finished, this, [this] {
    zonas_ = nullptr;
    principal_.activateWindow();
  });
  zonas_ = d;
  d->show();
}

void GestorTablas::ZonasAceptadas() {
  principal_.MarcarCambio();
  if (!clasificacion_) return;
  clasificacion_->BorrarMarcas();
  clasificacion_->RellenarTabla();
}

void GestorTablas::MostrarListaPartidos(const ListaPartidos& lista, const QString& titulo) {
  if (!resultados_) {
    resultados_ = new PantallaResultados(principal_.Estado(), dialogos_, &principal_);
  }
  resultados_->MostrarListaPartidos(lista, titulo);
}

}  // namespace tornelo
