// The round board of the main window: the button bar and one row per match of the round shown
// (home name, home goals, dash, away goals, away name). Clicks go to the board rules
// (board/Tablero.h); the board redraws itself and tells the main window what happened.
// The keyboard reaches the same rules: each match's dash takes the focus and stands for the match
// (digits type the goals of the side shown, Supr deletes, Intro opens the sheet); Re Pág / Av Pág
// and Ctrl + arrows change the round.
#pragma once

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include "board/Tablero.h"
#include "league/Liga.h"

namespace tornelo {

class Dialogos;

// What the board hands to the match sheet and the team card when they are opened.
struct EntregaTablero {
  Partido PartidoEnEdicion;
  Partido PartidoInicial;
  int PartidoAbierto = -1;
  bool AbiertoDesdeTablaX = false;
  int EquipoSeleccionado = -1;
};

class TableroJornada;

// A label of the board that forwards its mouse events to the board.
class EtiquetaTablero : public QLabel {
  Q_OBJECT

 public:
  enum class Tipo { Nombre, GolIzquierda, Guion, GolDerecha };
  EtiquetaTablero(TableroJornada* tablero, Tipo tipo, int indice);
  Tipo tipo() const { return tipo_; }
  int indice() const { return indice_; }

 protected:
  void mousePressEvent(QMouseEvent* ev) override;
  void mouseReleaseEvent(QMouseEvent* ev) override;
  void mouseDoubleClickEvent(QMouseEvent* ev) override;
  void keyPressEvent(QKeyEvent* ev) override;
  void focusInEvent(QFocusEvent* ev) override;
  void focusOutEvent(QFocusEvent* ev) override;

 private:
  TableroJornada* tablero_;
  Tipo tipo_;
  int indice_;
};

class TableroJornada : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kCuentaAtrasMs = 500;

  TableroJornada(EstadoLiga& estado, Dialogos& dialogos, QWidget* padre = nullptr);

  // Rows for the open league / none.
  void CrearTablero();
  void BorrarTablero();
  // Shows round JornadaActual again and tells the statistics box.
  void PintarJornada();

  // Shows or hides the button bar.
  void MostrarBotones(bool visibles);
  void PonerRotuloJornada(const QString& rotulo);

  // The height the window needs for the rows of the open league (no rows: the bar only).
  int AlturaNecesaria() const;

  QLabel* JornadaNombre(int k) const { return nombres_.value(k); }
  QLabel* GolIzquierda(int i) const { return golesIzq_.value(i); }
  QLabel* GolDerecha(int i) const { return golesDer_.value(i); }
  QLabel* Guion(int i) const { return guiones_.value(i); }
  QTimer& Espacio() { return espacio_; }
  const EntregaTablero& Entrega() const { return entrega_; }

  // Runs out the countdown now, as if its 500 ms had passed.
  void VencerCuentaAtras();

  // The fixed-size area holding the bar and the rows, centred in the board.
  QWidget* Lienzo() const { return lienzo_; }

  // Mouse events of the board's labels.
  void SoltarRatonEnGol(int slot, int lado, Qt::MouseButton boton);
  void SoltarRatonEnGuion(int slot, Qt::MouseButton boton, Qt::KeyboardModifiers teclas);
  void DobleClicEnGuion(int slot);
  void PulsarRatonEnNombre(int indice, Qt::MouseButton boton, Qt::KeyboardModifiers teclas);
  void SoltarRatonEnNombre(const QPointF& global);
  void DobleClicEnNombre(int indice);

  // The keyboard on the match of `slot` (its dash has the focus); true when the key was the
  // board's.
  bool TeclaEnPartido(int slot, const QKeyEvent& tecla);
  void PartidoEnfocado(int slot, bool enfocado);
  // The side the digits type into on the focused match: 0 home, 1 away.
  int LadoTecleado() const { return ladoTecleado_; }

 signals:
  // The league changed (the window marks it).
  void Cambio();
  // The round shown was drawn again: the statistics box follows.
  void Pintada();
  // The round shown changed.
  void JornadaCambiada(int jornada);
  // The countdown ran out after a burst of result changes: the last slot and change code.
  void CuentaAtrasVencida(int slot, int codigo);
  // Teams swapped: the standings follow at once when open.
  void EquiposIntercambiados();
  void PartidoPedido(int slot);
  void EquipoPedido(int equipo);
  void AyudaPedida(int tema);
  void ClasificacionPedida();
  void TablaPedida();
  void ImpresionPedida();
  void ExportacionPedida();

 private:
  void CrearBotones();
  QPushButton* NuevoBoton(const QString& texto, const QString& consejo);
  void ColocarBotones();
  void CrearFila(int i, int h);
  void PintarFila(int i);
  void PintarNombres();
  void PintarEnfoque(int i, bool redibujo = false);
  void NombrarFila(int i);
  void TeclearGol(int slot, int goles);
  void PedirBorrado(int slot);
  void EnfocarPartido(int slot);
  void CambioDeResultado(int slot, int codigo);
  void Navegar(int jornada);
  void Soltar(int origen, int destino);
  void resizeEvent(QResizeEvent* ev) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

  EstadoLiga& estado_;
  QWidget* lienzo_;
  Dialogos& dialogos_;
  EntregaTablero entrega_;
  QVector<EtiquetaTablero*> nombres_, golesIzq_, golesDer_, guiones_;
  QPushButton* botonClasificacion_ = nullptr;
  QPushButton* botonTabla_ = nullptr;
  QPushButton* botonJorAnt_ = nullptr;
  QPushButton* botonJornada_ = nullptr;
  QPushButton* botonJorSig_ = nullptr;
  QPushButton* botonPrint_ = nullptr;
  QPushButton* botonAyuda_ = nullptr;
  QPushButton* botonExtraer_ = nullptr;
  QTimer espacio_;
  int slotPendiente_ = -1;
  int codigoPendiente_ = -1;
  int arrastre_ = -1;  // name index a Shift + drag started from
  int ladoTecleado_ = 0;
};

}  // namespace tornelo
