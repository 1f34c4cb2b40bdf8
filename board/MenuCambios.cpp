/*
 * Runs each menu command in the same pattern: check that a league is open, ask where needed,
 * change the model, then mark the change and repaint. The work on matches and players is done by
 * free functions on the league state; this class adds the dialogs, the wait cursor and the
 * signals. Commands that move to another round finish in MostrarOtraJornada, and the two exports
 * finish in MostrarExportacion.
 */
#include "board/MenuCambios.h"

#include <QApplication>
#include <chrono>
#include <random>

#include "board/HerramientasJornada.h"
#include "formats/Intercambio.h"
#include "league/Calendario.h"
#include "people/Contraste.h"
#include "reports/SalidaInformes.h"
#include "ui/Aplicacion.h"
#include "ui/Dialogos.h"
#include "ui/PunteroEspera.h"

namespace tornelo {

namespace {

const char* kPreguntaRegenerar =
    "Esta acción recalculará todos los ENFRENTAMIENTOS a partir de la PRIMERA JORNADA"
    "           (¡¡¡ SE BORRAN TODOS LOS DATOS DE LOS PARTIDOS !!!)";

}  // namespace

// Both references are kept, not owned, so the application object and the standings must outlive
// the menu.
MenuCambios::MenuCambios(Aplicacion& app, EstadoClasificacion& clasificacion, QObject* padre)
    : QObject(padre), app_(app), clasificacion_(clasificacion) {}

bool MenuCambios::Abierta() const {
  return app_.Estado().LigaAbierta;
}

void MenuCambios::RegenerarJornadas() {
  if (!Abierta()) return;
  // No is the preselected answer, because accepting wipes the data of the matches.
  if (app_.Cuadros().Pregunta(kPreguntaRegenerar, "IMPORTANTE", Botones::SiNo, Respuesta::No) !=
      Respuesta::Si)
    return;
  // Created only after the question is answered, so the wait cursor covers the work and not the
  // dialog.
  PunteroEspera espera;
  EstadoLiga& estado = app_.Estado();
  RegenerarTemporada(estado);
  app_.PintarJornada();
  // The standings are refreshed as well, since the results they were built from are gone.
  app_.RefrescarClasificacion();
  app_.MarcarCambio();
}

void MenuCambios::Aleatorio() {
  if (!Abierta()) return;
  if (app_.Cuadros().Pregunta("¿Estás seguro?", "Aviso", Botones::SiNo, Respuesta::Si) !=
      Respuesta::Si)
    return;
  {
    // The inner block ends the wait cursor before the standings are refreshed.
    PunteroEspera espera;
    app_.MarcarCambio();
    // Seeded from the clock, so each run normally gives other results.
    std::mt19937 generador(
        static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
    std::uniform_real_distribution<double> uniforme(0.0, 1.0);
    // The lambda holds the generator by reference, which is enough because it is used only during
    // this call.
    ResultadosAleatorios(app_.Estado(), clasificacion_, [&] { return uniforme(generador); });
    app_.PintarJornada();
  }
  app_.RefrescarClasificacion();
}

void MenuCambios::BloquearTodos() {
  if (!Abierta()) return;
  tornelo::BloquearPartidos(app_.Estado());
  app_.MarcarCambio();
  app_.PintarJornada();
}

void MenuCambios::DesbloquearTodos() {
  if (!Abierta()) return;
  tornelo::DesbloquearPartidos(app_.Estado());
  app_.MarcarCambio();
  app_.PintarJornada();
}

std::optional<int> MenuCambios::PedirJornadaDestino(const QString& texto, const QString& titulo,
                                                    const QString& error) {
  const EstadoLiga& estado = app_.Estado();
  const std::optional<QString> respuesta =
      app_.Cuadros().Entrada(texto, titulo, QString::number(estado.JornadaActual));
  if (!respuesta) return std::nullopt;
  const DestinoJornada destino = LeerDestinoJornada(respuesta->toStdString(), estado);
  // Only a rejected entry gets a message; blank input ends quietly, like a box that returned no
  // answer.
  if (destino.tipo == DestinoJornada::Tipo::Rechazado) app_.Cuadros().Mensaje(error, "Error");
  if (destino.tipo != DestinoJornada::Tipo::Valido) return std::nullopt;
  return destino.jornada;
}

void MenuCambios::MostrarOtraJornada(bool conBlanco) {
  app_.MarcarCambio();  // also puts the new round on its button
  app_.PintarJornada();
  // By now the tool has already moved the league to the target round, so JornadaActual is the new
  // number.
  emit OtraJornada(app_.Estado().JornadaActual, conBlanco);
}

void MenuCambios::CopiarJornadaActual() {
  if (!Abierta()) return;
  const std::optional<int> destino =
      PedirJornadaDestino("Introduce la Jornada a donde vas a copiar la Jornada Actual",
                          "Copiar Jornada Actual", "No se puede Copiar la Jornada");
  if (!destino) return;
  tornelo::CopiarJornada(app_.Estado(), *destino);
  MostrarOtraJornada(true);
}

void MenuCambios::CambiarJornadaActual() {
  if (!Abierta()) return;
  const std::optional<int> destino = PedirJornadaDestino(
      "Introduce el nuevo número de jornada ", "Cambio de jornada", "No se puede Cambiar Jornada");
  if (!destino) return;
  tornelo::CambiarJornada(app_.Estado(), *destino);
  MostrarOtraJornada(false);
}

bool MenuCambios::ConfirmarTodosLosJugadores(const QString& pregunta) {
  const EstadoLiga& estado = app_.Estado();
  // Without players the question is pointless: a message is shown and the caller stops as if the
  // answer had been no.
  if (!HayJugadores(estado.liga, estado.NumEquipos)) {
    app_.Cuadros().Mensaje("No Hay Jugadores", QString());
    return false;
  }
  return app_.Cuadros().Pregunta(pregunta, "IMPORTANTE", Botones::SiNo, Respuesta::No) ==
         Respuesta::Si;
}

void MenuCambios::ContrastarJugadores() {
  if (!Abierta()) return;
  if (!ConfirmarTodosLosJugadores(
          "Estás Seguro de que deseas CONTRASTAR los datos de todos los JUGADORES ?"))
    return;
  // Contrasting goes through all the teams' players, so it gets a wait cursor; releasing them only
  // clears a flag and has none.
  PunteroEspera espera;
  ContrastarTodos(app_.Estado().liga, app_.Estado().NumEquipos);
  app_.MarcarCambio();
}

void MenuCambios::DesContrastarJugadores() {
  if (!Abierta()) return;
  if (!ConfirmarTodosLosJugadores(
          "Estás Seguro de que deseas DESCONTRASTAR los datos de todos los JUGADORES ?"))
    return;
  DesContrastarTodos(app_.Estado().liga, app_.Estado().NumEquipos);
  app_.MarcarCambio();
}

void MenuCambios::GrabarEquipos() {
  if (!Abierta()) return;
  ResultadoExportacion r;
  {
    // The result is declared outside this block so that the cursor is gone before the outcome is
    // reported.
    PunteroEspera espera;
    r = ExportarEquipos(app_.Estado(), SalidaInformes::CarpetaBase(app_.Estado()));
  }
  MostrarExportacion(r);
}

void MenuCambios::GrabarJugadores() {
  if (!Abierta()) return;
  ResultadoExportacion r;
  {
    PunteroEspera espera;
    r = ExportarJugadores(app_.Estado(), SalidaInformes::CarpetaBase(app_.Estado()));
  }
  MostrarExportacion(r);
}

// Failed entries are skipped without a word; the status bar only names where the files went.
void MenuCambios::MostrarExportacion(const ResultadoExportacion& r) {
  // When no file was written no signal is sent, and the status bar gets no new line from here.
  if (r.escritos > 0) emit Informe("Guardado en " + SalidaInformes::Texto(r.carpeta));
}

}  // namespace tornelo
