// The main window: the open league, the menus, the round board and the statistics box under it.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <optional>

#include "formats/AbrirGuardar.h"
#include "league/Liga.h"
#include "ui/Aplicacion.h"

namespace tornelo {

class Dialogos;
struct ResultadoExportacion;
class EstJornada;
class CicloLiga;
class EstLiga;
class MenuCambios;
class GestorTablas;
class PantallaEquipos;
class PantallaInfo;
class PantallaNombres;
class TableroJornada;
class VentanaAyuda;

class PantallaPrincipal : public QMainWindow, public Aplicacion {
  Q_OBJECT

 public:
  explicit PantallaPrincipal(Dialogos& dialogos, QWidget* padre = nullptr);
  ~PantallaPrincipal() override;

  // What the windows opened from here see of the main window.
  EstadoLiga& Estado() override { return estado_; }
  PreferenciasVista& Preferencias() override { return preferencias_; }
  Dialogos& Cuadros() override { return dialogos_; }
  QWidget* Ventana() override { return this; }
  QList<QWidget*> ControlesPrincipales() override;
  void RefrescarEvoluciones() override;
  void MarcarCambio() override;
  void MostrarAyuda(int tema) override;
  void PintarJornada() override;
  void RefrescarClasificacion() override;
  void DatosEquipoCambiados() override;
  void PartidoAceptado() override;
  void MostrarEstado(const QString& texto) override;
  void MostrarListaPartidos(const ListaPartidos& lista, const QString& titulo) override;

  // A double click on a team name of the board: the team card "Datos de ..." while the menus,
  // the board and the statistics box wait.
  void AbrirFichaEquipo(int equipo);
  // The team card while it is open; null otherwise.
  PantallaInfo* FichaEquipo() const;

  TableroJornada* Tablero() const { return tablero_; }
  EstJornada* EstadisticasJornada() const { return estJornada_; }
  // The league statistics window while it is open; null otherwise.
  EstLiga* VentanaEstLiga() const;
  PantallaEquipos* DialogoEquipos() const { return pantallaEquipos_; }
  PantallaNombres* DialogoNombres() const { return pantallaNombres_; }
  VentanaAyuda* Ayuda() const;
  // The standings, cross-table, results and zones windows with their state.
  GestorTablas* Tablas() const { return tablas_; }
  // The league file behind the File menu.
  CicloLiga* Ciclo() const { return ciclo_; }

  // The command line: one path, possibly in double quotes.
  void ArrancarCon(const QString& lineaDeOrdenes);
  // Opens the league file at `ruta` without a dialog.
  bool IntentarAbrirFichero(const QString& ruta);

  // The new-league dialogs start (again).
  void EmpezarLigaNueva();
  // The chain of the new-league dialogs ended without a league.
  void NuevaLigaCancelada();
  // The round board's "Imprimir" and "HTML": the round shown, on paper and as HTML.
  void ImprimirJornada();
  void ExportarJornada();
  // "Estadísticas" → "Liga": the league statistics window, or the message that no match counts.
  void MostrarEstadisticasLiga();

  // Menu items by their control names, for the windows that use them and for tests.
  QAction* Accion(const QString& nombre) const;

 signals:
  // The countdown after result changes ran out: the standings follow when they are open.
  void ResultadoCambiado(int slot, int codigo);

 protected:
  void closeEvent(QCloseEvent* ev) override;
  void changeEvent(QEvent* ev) override;
  void showEvent(QShowEvent* ev) override;
  // The companion windows hidden by minimising come back once the main window is back on the
  // screen, never while the window manager is still restoring it.
  void DevolverCompaneras();

 private:
  void CrearMenus();
  void CrearMenuArchivo();
  void CrearMenuOpciones();
  void CrearMenuEstadisticas();
  void CrearMenuEspecial();
  void CrearMenuAyuda();
  QAction* NuevaAccion(QMenu* menu, const QString& nombre, const QString& texto,
                       const QKeySequence& atajo = {});
  QAction* NuevaOpcion(QMenu* menu, const QString& nombre, const QString& texto, Flag Liga::*campo);
  void CambiarOpcion(QAction* accion, Flag Liga::*campo);
  void OpcionEstJornada(bool marcada);
  void OpcionParticulares(bool marcada);
  void PonerEstadoMenus(bool abierta);
  void MarcasDeOpciones();
  // The league just read or created, and the league just closed, on the window.
  void ConfigurarLigaAbierta();
  void LigaLista();
  void LigaCerradaEnVentana();
  void LigaGuardada();
  void MostrarEstJornada();
  void ColocarEstJornada();
  void AjustarAltura();
  void EstLigaCerrada();
  void AbrirDesdeFicha(QWidget* ventana);
  QList<QWidget*> EsperanEdicion();

  Dialogos& dialogos_;
  EstadoLiga estado_;
  PreferenciasVista preferencias_;
  TableroJornada* tablero_ = nullptr;
  EstJornada* estJornada_ = nullptr;
  PantallaEquipos* pantallaEquipos_ = nullptr;
  PantallaNombres* pantallaNombres_ = nullptr;
  VentanaAyuda* ayuda_ = nullptr;  // made on first use
  GestorTablas* tablas_ = nullptr;
  CicloLiga* ciclo_ = nullptr;
  MenuCambios* cambios_ = nullptr;
  QPointer<EstLiga> estLiga_;
  QPointer<PantallaInfo> fichaEquipo_;
  bool clasificacionOculta_ = false;   // hidden with the main window's minimising
  bool cajaOculta_ = false;            // the statistics box, likewise
  bool companerasPendientes_ = false;  // minimised: the companions wait for the restore
  QMenu* menuComo_ = nullptr;
  QMenu* menuEstadisticas_ = nullptr;
  QMenu* menuEspecial_ = nullptr;
  QMenu* menuOpciones_ = nullptr;
  bool saliendo_ = false;
};

}  // namespace tornelo
