// The main window: the open league, the menus, the round board and the statistics box under it.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <optional>

#include "league/Liga.h"
#include "league/Procedimientos.h"
#include "shell/Aplicacion.h"

namespace tornelo {

class Dialogos;
struct ResultadoExportacion;
class EstJornada;
class EstLiga;
class GestorTablas;
class PantallaEquipos;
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
  Dialogos& Cuadros() override { return dialogos_; }
  QWidget* Ventana() override { return this; }
  QList<QWidget*> ControlesPrincipales() override;
  void MarcarCambio() override;
  void MostrarAyuda(int tema) override;
  void PintarJornada() override;
  void RefrescarClasificacion() override;
  void PartidoAceptado() override;
  void MostrarEstado(const QString& texto) override;

  TableroJornada* Tablero() const { return tablero_; }
  EstJornada* EstadisticasJornada() const { return estJornada_; }
  // The league statistics window while it is open; null otherwise.
  EstLiga* VentanaEstLiga() const;
  PantallaEquipos* DialogoEquipos() const { return pantallaEquipos_; }
  PantallaNombres* DialogoNombres() const { return pantallaNombres_; }
  VentanaAyuda* Ayuda() const;
  // The standings, cross-table, results and zones windows with their state.
  GestorTablas* Tablas() const { return tablas_; }

  // The command line: one path, possibly in double quotes.
  void ArrancarCon(const QString& lineaDeOrdenes);
  // Opens the league file at `ruta` without a dialog.
  bool IntentarAbrirFichero(const QString& ruta);

  // File menu commands.
  void AbrirLiga();
  void Cerrar();
  void GuardarLiga();
  void GuardarVersion3x();
  void NuevaLiga();
  void Salir();

  void ConfigurarLigaAbierta();
  void CerrarLiga();
  void RegenerarJornadas();

  // The "Cambios" menu's round tools.
  void Aleatorio();
  void BloquearTodos();
  void DesbloquearTodos();
  void CopiarJornadaActual();
  void CambiarJornadaActual();
  void ContrastarJugadores();
  void DesContrastarJugadores();
  // "Grabar Equipos" and "Grabar Jugadores": a file for every team or player of the league.
  void GrabarEquipos();
  void GrabarJugadores();

  // After "Aceptar" of the names dialog: asks for the file and writes the new league.
  void CrearFicheroLiga(const std::vector<std::string>& nombres);
  // The chain of the new-league dialogs ended without a league.
  void NuevaLigaCancelada();
  // The round board's "Imprimir" and "HTML": the round shown, on paper and as HTML.
  void ImprimirJornada();
  void ExportarJornada();
  // "Estadísticas" → "Liga": the league statistics window, or the message that no match counts.
  void MostrarEstadisticasLiga();

  // Menu items by their control names, for the windows that use them and for tests.
  QAction* Accion(const QString& nombre) const;
  QMenu* MenuEspecial() const { return menuEspecial_; }
  QMenu* MenuEstadisticas() const { return menuEstadisticas_; }

 signals:
  // The countdown after result changes ran out: the standings follow when they are open.
  void ResultadoCambiado(int slot, int codigo);

 protected:
  void closeEvent(QCloseEvent* ev) override;
  void changeEvent(QEvent* ev) override;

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
  bool SaldarParaSalir();
  bool GuardarYCerrarConAviso();
  void MostrarAviso(Aviso aviso);
  // Runs a save with the Retry/Cancel question; on success the caption loses its "*".
  void GuardarCon(Aviso (*guardar)(EstadoLiga&, const std::function<bool()>& reintentar));
  void LigaLista();
  void MostrarEstJornada();
  void ColocarEstJornada();
  void AjustarAltura();
  // While the league statistics are open, the menus, the board, the statistics box and the
  // standings wait. The main window itself stays enabled: disabling it would disable the
  // statistics window too, which is one of its children.
  void VentanasActivas(bool activas);
  void EstLigaCerrada();
  QString PedirFicheroGuardar();
  // The target round asked for by "Copiar Jornada" and "Cambiar Jornada"; nothing when the user
  // gave none or was told why it cannot be.
  std::optional<int> PedirJornadaDestino(const QString& texto, const QString& titulo,
                                         const QString& error);
  // The round shown changed under the board: redraw it with its number.
  void MostrarOtraJornada(bool captionConBlanco);
  // The questions before contrasting or releasing every player.
  bool ConfirmarTodosLosJugadores(const QString& pregunta);
  void MostrarExportacion(const ResultadoExportacion& resultado);

  Dialogos& dialogos_;
  EstadoLiga estado_;
  TableroJornada* tablero_ = nullptr;
  EstJornada* estJornada_ = nullptr;
  PantallaEquipos* pantallaEquipos_ = nullptr;
  PantallaNombres* pantallaNombres_ = nullptr;
  VentanaAyuda* ayuda_ = nullptr;  // made on first use
  GestorTablas* tablas_ = nullptr;
  QPointer<EstLiga> estLiga_;
  bool clasificacionOculta_ = false;  // hidden with the main window's minimising
  QMenu* menuComo_ = nullptr;
  QMenu* menuEstadisticas_ = nullptr;
  QMenu* menuEspecial_ = nullptr;
  QMenu* menuOpciones_ = nullptr;
  bool saliendo_ = false;
};

// The text of the command line as the path of a league file: a path in double quotes loses
// its first and last characters.
QString RutaDeLineaDeOrdenes(const QString& linea);

// The Qt form of the league files' filter.
extern const char* const kFiltroLigas;

}  // namespace tornelo
