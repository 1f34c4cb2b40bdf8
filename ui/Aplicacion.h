// What a window may ask of the main window, without knowing its class: the open league, the
// dialogs, marking a change, help, the refreshes after a change, and the controls that wait
// while a companion window is open. The main window implements it and hands it to the windows
// it opens.
#pragma once

#include <QList>

#include "league/Liga.h"
#include "ui/PreferenciasVista.h"

class QString;

class QWidget;

namespace tornelo {

class Dialogos;
class ListaPartidos;

class Aplicacion {
 public:
  virtual ~Aplicacion() = default;

  virtual EstadoLiga& Estado() = 0;
  // How the windows were last left (contract columns shown), whatever league is open.
  virtual PreferenciasVista& Preferencias() = 0;
  virtual Dialogos& Cuadros() = 0;
  // The main window itself: the parent of the windows opened from it.
  virtual QWidget* Ventana() = 0;
  // The menu bar, the round board and the round statistics box: what waits while a window
  // opened from the main window is open. Not the main window itself, which would disable its
  // child windows too.
  virtual QList<QWidget*> ControlesPrincipales() = 0;

  // Sets `Cambiado` and puts "*" behind the caption.
  virtual void MarcarCambio() = 0;
  virtual void MostrarAyuda(int tema) = 0;
  // Redraws the round shown and its statistics box.
  virtual void PintarJornada() = 0;
  // A change that can move the standings: recomputed when their window is open.
  virtual void RefrescarClasificacion() = 0;
  // A team's names, sanction or whole record changed (team card, team file): the standings
  // take the sanctions again and refresh, the board shows the new names.
  virtual void DatosEquipoCambiados() = 0;
  // A match sheet was accepted: the standings follow while their date filter is on, the open
  // evolution windows when "Actualizar Evolución" is on.
  virtual void PartidoAceptado() = 0;
  // Players changed without a result (a card accepted, a player deleted): the open evolution
  // windows redraw when "Actualizar Evolución" is on.
  virtual void RefrescarEvoluciones() = 0;
  // A line for the main window's status bar (where a printed page or an export went).
  virtual void MostrarEstado(const QString& texto) = 0;
  // Shows `lista` in the results window ("Partidos") under `titulo`.
  virtual void MostrarListaPartidos(const ListaPartidos& lista, const QString& titulo) = 0;
};

}  // namespace tornelo
