// The life of the league file behind the File menu: opening, creating, saving (also as
// "Versión 3.x") and closing, with the questions that settle an open league first. The main
// window wires its menu to these commands and follows the signals with its board and menus.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "formats/AbrirGuardar.h"

namespace tornelo {

class Dialogos;

class CicloLiga : public QObject {
  Q_OBJECT

 public:
  CicloLiga(EstadoLiga& estado, Dialogos& dialogos, QObject* padre);

  // Opens the league file at `ruta` without a dialog; the message when it cannot.
  bool IntentarAbrirFichero(const QString& ruta);

  // File menu commands.
  void Abrir();
  void Cerrar();
  void Guardar();
  void GuardarVersion3x();
  void Nueva();
  // Before leaving the program: false when the user chose to stay.
  bool SaldarParaSalir();

  // After "Aceptar" of the names dialog: asks for the file and writes the new league.
  void CrearFichero(const std::vector<std::string>& nombres);

  // "Importar Temporada…": a season file (football.json or CSV) becomes the open league, not
  // saved yet: the first save asks where. The file comes first, then the import dialog; only
  // then is the open league settled, so Cancelar or a refused file leaves it open.
  // "Exportar Temporada…": the open league's rounds and results as football.json or CSV, by
  // the extension chosen. "Actualizar Resultados…": the results of a season file fill the open
  // league's matches not played yet (the league is changed, not saved).
  void ImportarTemporada();
  void ExportarTemporada();
  void ActualizarResultados();

 signals:
  // A league was read or created and is open now.
  void LigaLista();
  // The open league is about to close (its windows go first) and has closed.
  void Cerrando();
  void Cerrada();
  // Saved: the caption loses its "*".
  void Guardada();
  // "Nuevo" settled the open league: the new-league dialogs start.
  void NuevaPedida();
  // The file dialog of a new league was cancelled: back to the names as typed.
  void NombresPedidos();
  // A season was imported and opened: it has changes not saved yet.
  void Importada();
  // Results came in from a season file: the league has changed.
  void Actualizada();
  // A line for the status bar (the file just exported).
  void Informe(const QString& texto);

 private:
  void MostrarAviso(Aviso aviso);
  void CerrarLiga();
  bool GuardarYCerrarConAviso();
  // "¿Guardas los cambios?" for a changed league: false when the user cancelled or the save
  // failed; the league is closed otherwise.
  bool SaldarLigaAbierta();
  // A league without a file yet (an imported season) gets one from the save dialog; false when
  // the user cancelled.
  bool RutaParaGuardar();
  QString ElegirRutaNueva(const QString& filtro, const QString& extension);
  // The season of a file that holds several, asked for; empty when the user cancelled, and
  // `seguir` false then.
  std::string TemporadaElegida(const std::string& datos, bool& seguir);
  // Runs a save with the Retry/Cancel question.
  void GuardarCon(Aviso (*guardar)(EstadoLiga&, const std::function<bool()>& reintentar));

  EstadoLiga& estado_;
  Dialogos& dialogos_;
};

// The text of the command line as the path of a league file: a path in double quotes loses
// its first and last characters.
QString RutaDeLineaDeOrdenes(const QString& linea);

// The Qt form of the league files' filter.
extern const char* const kFiltroLigas;

}  // namespace tornelo
