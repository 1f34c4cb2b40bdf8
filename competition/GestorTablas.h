// The standings, cross-table, results list and zones windows of the main window, and the
// standings state they share. Keeps the standings window up to date with the board, the
// options and the round tools.
#pragma once

#include <QObject>
#include <QPointer>

#include "competition/Clasificacion.h"
#include "league/ListaPartidos.h"

namespace tornelo {

class Aplicacion;
class PantallaClasificacion;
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
  // "Actualizar Evolución" switched on, or players changed: the visible evolution windows
  // follow at once when the option is on.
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

 private:
  void ZonasAceptadas();

  Aplicacion& app_;
  EstadoClasificacion estado_;
  QPointer<PantallaClasificacion> clasificacion_;
  QPointer<PantallaTablaX> tablaX_;
  QPointer<PantallaResultados> resultados_;
  QPointer<PantallaZonas> zonas_;
};

}  // namespace tornelo
