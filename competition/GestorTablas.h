// The standings, cross-table, results list, zones and evolution windows of the main window, and
// the standings state they share. Keeps the standings window and the evolution charts up to
// date with the board, the options and the round tools.
#pragma once

#include <QObject>
#include <QPointer>

#include "competition/Clasificacion.h"
#include "league/ListaPartidos.h"

namespace tornelo {

class Aplicacion;
class PantEvolLiga;
class PantallaClasificacion;
class PantallaEvolucion;
class PantallaResultados;
class PantallaTablaX;
class PantallaZonas;

class GestorTablas : public QObject {
  Q_OBJECT

 public:
  // `padre` owns the windows' manager; the windows are parented to the main window.
  GestorTablas(Aplicacion& app, QObject* padre);
  ~GestorTablas() override;

  EstadoClasificacion& Estado() { return estado_; }
  // The windows while they are open; null otherwise.
  PantallaClasificacion* Clasificacion() const;
  PantallaTablaX* TablaX() const;
  PantallaResultados* Resultados() const;
  PantallaZonas* Zonas() const;
  PantallaEvolucion* Evolucion() const;
  PantEvolLiga* EvolucionLiga() const;
  bool EvolucionVisible() const;
  // The standings grid is set up: the standings window is open.
  bool CabeceraHecha() const;

  // A league was opened: every round counted, by points, its sanctions.
  void LigaAbierta();
  // The league was closed: its windows close.
  void LigaCerrada();

  // The main window's "Clasificación": computes and shows the standings.
  void MostrarClasificacion();
  // A change that can move the standings; nothing while the window is closed.
  void RefrescarClasificacion();
  // "Evolución" and "Evolución Liga" of the standings: refused under their date filter;
  // otherwise the chart opens (or starts again) on the standings' rounds.
  void AbrirEvolucion();
  void AbrirEvolucionLiga();
  // With "Actualizar Evolución" on, each visible evolution window computes and draws again
  // (the standings moved, the option was switched on, players changed).
  void RefrescarEvoluciones();
  // The board's countdown after result clicks ran out; true when the standings were refreshed.
  bool ResultadoCambiado();
  // The main window's "Tabla".
  void MostrarTablaX();
  // "Marcado de Zonas" of the Options menu.
  void MarcadoDeZonas();
  // Shows `lista` in the results window under `titulo`.
  void MostrarListaPartidos(const ListaPartidos& lista, const QString& titulo);
  // A match sheet was accepted: it can have changed a date, so the standings follow while
  // their date filter is on (and the usual checks of a result change pass).
  void PartidoAceptado();

 signals:
  // The cross-table asks for the sheet of match `hueco` of round `JornadaActual`.
  void PartidoPedido(int hueco, QWidget* tablaX);

 protected:
  // Minimising the main window hides the standings: the evolution charts go with them and
  // come back with them.
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void ZonasAceptadas();
  void CalcularEvolucion();
  void CalcularEvolucionLiga();

  Aplicacion& app_;
  EstadoClasificacion estado_;
  QPointer<PantallaClasificacion> clasificacion_;
  QPointer<PantallaTablaX> tablaX_;
  QPointer<PantallaResultados> resultados_;
  QPointer<PantallaZonas> zonas_;
  QPointer<PantallaEvolucion> evolucion_;
  QPointer<PantEvolLiga> evolLiga_;
  // The evolution windows hidden with the standings while the main window is minimised.
  QList<QPointer<QWidget>> ocultas_;
};

}  // namespace tornelo
