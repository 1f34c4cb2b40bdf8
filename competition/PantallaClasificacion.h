// The standings window "Clasificación": the 38-column grid with arrows and zone labels beside
// the rows, and the controls that set the computation's inputs (win value, round interval,
// date filter, order), print, copy and export.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <vector>

#include "competition/Clasificacion.h"
#include "competition/ControlesClasificacion.h"
#include "competition/EtiquetaPulsable.h"
#include "competition/Evolucion.h"
#include "competition/Zonas.h"
#include "league/ListaPartidos.h"
#include "reports/VistaRejilla.h"

namespace tornelo {

class Dialogos;

class PantallaClasificacion : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kRelojClasMs = 400;

  PantallaClasificacion(EstadoLiga& liga, EstadoClasificacion& estado, Dialogos& dialogos,
                        QWidget* padre = nullptr);

  // The standings refresh: arrows and labels cleared, full recomputation, grid refilled.
  void Refrescar();
  // Fills the grid from the current ranking, with arrows and zone marks.
  void RellenarTabla();
  // Removes every arrow and zone label.
  void BorrarMarcas();

  // State and controls, for the windows that use them and for tests.
  bool ClasificacionExpandida() const { return expandida_; }
  bool ModoColor() const { return modoColor_; }
  const std::vector<MarcasFila>& MarcasZona() const { return marcas_; }
  IntervaloJornadas Intervalo() const { return intervalo_; }
  QTimer& RelojClas() { return reloj_; }
  QRadioButton* Opcion(const char* nombre) const;
  QPushButton* Boton(const char* nombre) const;
  // Arrow images and zone labels beside the rows, as shown now.
  QList<QLabel*> Flechas() const;
  QList<QLabel*> EtiquetasZona() const;

  // Handlers of the controls, as the user's clicks call them.
  void ElegirPuntosVictoria(int puntos);
  void OrdenarPor(uint8_t criterio);
  void CambioDeIntervalo();
  void RelojClasVencido();
  void FechasSoltado();
  void Expandir();
  void CambiarColor();
  void CopiarPortapapeles();
  void ExportarHTML();
  void Imprimir();
  void CeldaElegida(int fila, int columna);
  void DobleClic(int fila, int columna);
  // "Evolución" and "Evolución Liga": ask for the chart (its owner opens it).
  void AbrirEvolucion();
  void AbrirEvolucionLiga();
  // The evolution charts and the date filter exclude each other: false, with the message,
  // while the filter is on.
  bool EvolucionPermitida();
  // The rounds the evolution charts follow: every round with "Todas", else the interval.
  RangoEvolucion RangoDeLasEvoluciones() const;
  // Tells whether an evolution chart is open, for the date filter's refusal.
  void FijarEvolucionAbierta(std::function<bool()> abierta);

 signals:
  // The league changed (the win value): the main window marks it.
  void Cambio();
  void AyudaPedida(int tema);
  // The matches behind a cell, for the results window.
  void ListaPedida(const ListaPartidos& lista, const QString& titulo);
  // A full recomputation ran.
  void Recalculada();
  // The rows were put in another order without recomputing.
  void Reordenada();
  void EvolucionPedida();
  void EvolucionLigaPedida();
  void Cerrada();

 protected:
  void closeEvent(QCloseEvent* ev) override;
  void showEvent(QShowEvent* ev) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void CrearControles();
  QWidget* CrearMarcos();
  QWidget* CrearBotones();
  QRadioButton* NuevaOpcion(const char* nombre, const QString& texto, const QString& consejo);
  QPushButton* NuevoBoton(const char* nombre, const QString& texto, const QString& consejo);
  void Recalcular(bool siempreAnterior = false);
  void PintarMarcas();
  void ColocarRejilla();
  void EnsancharParaRejilla();
  // The mark at `indice` of the list, made when the list is that short.
  QLabel* NuevaMarca(int indice, const QString& nombre, const QString& consejo);
  int AlturaDeFila(int fila) const;
  void Titulo(const QString& texto);

  EstadoLiga& liga_;
  EstadoClasificacion& estado_;
  Dialogos& dialogos_;
  bool expandida_ = true;
  bool ensanchada_ = false;  // widened for its grid on first showing
  bool modoColor_ = true;
  IntervaloJornadas intervalo_;
  std::vector<MarcasFila> marcas_;
  QTimer reloj_;
  QWidget* zonaRejilla_ = nullptr;
  VistaRejilla* tabla_ = nullptr;
  EtiquetaPulsable* jorIni_ = nullptr;
  EtiquetaPulsable* jorFin_ = nullptr;
  QCheckBox* fechas_ = nullptr;
  QLineEdit* fechaInicio_ = nullptr;
  QLineEdit* fechaFin_ = nullptr;
  QList<QLabel*> marcasVisibles_;
  std::function<bool()> evolucionAbierta_;
};

}  // namespace tornelo
