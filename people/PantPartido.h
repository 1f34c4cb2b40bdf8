// "Partido": the match sheet of one played match. Both line-ups with scorers, own goals and
// cards, date, attendance, referee and comment, notes and each side's formation, all on working
// copies that only "OK" writes back.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "people/HojaPartido.h"
#include "people/PantLista.h"
#include "reports/VistaRejilla.h"

namespace tornelo {

class Aplicacion;

// A line-up grid: tells which mouse button and modifier keys pressed which cell. The keyboard
// makes the same gestures on the current cell: "+" and "-" are the Shift + left and right clicks
// (a goal or an own goal more or less), Espacio the plain click (the card), Intro on a name the
// double click (the chooser) and Ctrl + Intro the Ctrl + click (the player's card).
class TablaTitulares : public VistaRejilla {
  Q_OBJECT

 public:
  explicit TablaTitulares(QWidget* padre = nullptr);

 signals:
  void Pulsada(int fila, int columna, Qt::MouseButton boton, Qt::KeyboardModifiers teclas);

 protected:
  void mousePressEvent(QMouseEvent* ev) override;
  // Any double click on a cell counts, wherever the press before it landed.
  void mouseDoubleClickEvent(QMouseEvent* ev) override;
  void keyPressEvent(QKeyEvent* ev) override;
};

class PantPartido : public QWidget {
  Q_OBJECT

 public:
  // Opens the sheet on match `slot` of round `JornadaActual`, which must be played and not
  // locked. From the round board `tablaX` is null and `esperan` wait (the main window's controls
  // when empty); from the cross-table that window waits. The sheet deletes itself on "OK" and
  // "NO".
  static PantPartido* Abrir(Aplicacion& app, int slot, QWidget* tablaX = nullptr,
                            const QList<QWidget*>& esperan = {});

  const HojaPartido& Hoja() const { return hoja_; }
  // The statistics panel state kept from one sheet to the next (-1 open, 0 closed).
  static Flag EstadisticasPartido;

  // Controls, by the names the users' guide gives them.
  TablaTitulares* Tabla(int lado) const { return tablas_[lado]; }
  QLabel* EtiquetaNombre(int lado) const { return nombres_[lado]; }
  QPushButton* BotonTacticasCasa(int lado) const { return tacticas_[lado]; }
  // Statistics panel: "Jugadores Nacionales", "Nacionalizados", "Comunitarios",
  // "ExtraComunitarios", then "Altura Media" and "Edad Media".
  QLabel* EtiquetaEstadistica(int lado, int i) const { return estadisticas_[lado][i]; }
  bool ModoColor() const { return modoColor_; }
  bool SoloTitulares() const { return soloTitulares_; }
  // The side whose tactics window is open.
  int EnCasa() const { return enCasa_; }
  // The chooser while it is open.
  PantLista* Lista() const { return lista_; }

  // The grid gestures, as the mouse makes them (row 1-14 is entry row - 1).
  void PulsarCelda(int lado, int fila, int columna, Qt::MouseButton boton,
                   Qt::KeyboardModifiers teclas);
  void DobleClicCelda(int lado, int fila, int columna);

  void Aceptar();
  void Cancelar();
  void CambiarColor();
  void PasarEstadisticas();  // "ComandoMas"
  void Imprimir();
  void ExportarHTML();
  void AbrirArbitro();
  void AbrirBlock();
  void AbrirTacticas(int lado);
  void CalculaEstadisticasPartido();

  // The player card opened for `FichaJugadorPedida` saved its player (`dorsalAnterior` 0 for a
  // new one) or was cancelled: the sheet takes the new number into the line-up entry, or gives
  // the chooser's goals back.
  void FichaGuardada(int dorsalAnterior, int dorsalNuevo);
  void FichaCancelada();

 signals:
  // The player card is to open on player `jugador` (-1: a new player) of team `equipo`, for
  // `origen` 1 (Ctrl + click on a name) or 2 (the chooser's "  (Nuevo Jugador)"). The sheet
  // stays disabled until the card answers with FichaGuardada or FichaCancelada.
  void FichaJugadorPedida(int equipo, int jugador, int origen);

 protected:
  void keyPressEvent(QKeyEvent* ev) override;

 private:
  // Opens the player card asked for by FichaJugadorPedida.
  void AbrirFichaJugador(int equipo, int jugador, int origen);
  PantPartido(Aplicacion& app, HojaPartido hoja, QWidget* tablaX);
  void CrearControles();
  void CrearPanel();
  void Cargar();
  void PintarTablas();
  void PonerMas();
  void AjustarAltura();
  void EleccionLista(int posicion);
  void Terminar();
  // Disables the sheet while `ventana`, parented to the main window, is open.
  void AbrirCompanera(QWidget* ventana);

  Aplicacion& app_;
  HojaPartido hoja_;
  QPointer<QWidget> tablaX_;
  bool modoColor_ = true;
  bool soloTitulares_ = false;
  int enCasa_ = 0;
  QPointer<PantLista> lista_;
  std::vector<EntradaLista> entradasLista_;

  std::array<TablaTitulares*, 2> tablas_{};
  std::array<QLabel*, 2> nombres_{};
  QLabel* goles_ = nullptr;
  QPushButton* aceptar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
  QPushButton* color_ = nullptr;
  QPushButton* imprimir_ = nullptr;
  QPushButton* extraer_ = nullptr;
  QPushButton* ayuda_ = nullptr;
  std::array<QPushButton*, 2> tacticas_{};
  QPushButton* mas_ = nullptr;
  QPushButton* arbitro_ = nullptr;
  QPushButton* block_ = nullptr;
  QLineEdit* fecha_ = nullptr;
  QLineEdit* asistencia_ = nullptr;
  std::array<std::array<QLabel*, 6>, 2> estadisticas_{};
  std::array<std::array<QLabel*, 6>, 2> titulos_{};
};

}  // namespace tornelo
