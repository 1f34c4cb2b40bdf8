// stats: the round statistics box and the league statistics window as text.
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/cli/Comandos.h"
#include "board/EstadisticasJornada.h"
#include "board/EstadisticasLiga.h"
#include "competition/Clasificacion.h"

namespace tornelo::cli {
namespace {

// Prints the statistics of one round or of the whole league, one label per line. The callback
// insists that --round or --league was typed and then opens the league; EjecutarStats settles the
// decimal separator and picks the printer by whether a round is present.
struct OpcionesStats {
  std::string ruta;
  std::optional<int> jornada;
  bool liga = false;
  std::string decimal;  // empty: the locale's
};

int MostrarJornada(const EstadoLiga& e, int jornada, const std::string& separador) {
  // Rounds count from 1, so with 38 rounds both 0 and 39 are refused before anything is
  // calculated.
  if (jornada < 1 || jornada > e.NumJornadas) {
    std::cerr << "Jornada " << jornada << " fuera de la liga (1 a " << int(e.NumJornadas) << ")\n";
    return 1;
  }
  const EstadisticasJornada est =
      CalculaEstadisticasJornada(e.liga, e.NumEquipos, jornada, separador);
  // What the box shows: without players in the league only its first four rows.
  for (int i = 0; i < est.EtiquetasVisibles(); ++i) std::cout << est.etiquetas[i].texto << "\n";
  return 0;
}

int MostrarLiga(const EstadoLiga& e, const std::string& separador) {
  EstadoClasificacion clasificacion;
  // No filter or option is laid over the fresh state, so the figures rest on what
  // IniciarClasificacion takes from the league.
  IniciarClasificacion(e, clasificacion);
  const EstadisticasLiga est = CalcularEstadisticasLiga(e, clasificacion, separador);
  // A league without played matches counts as a failure: the message goes to stderr, standard
  // output stays empty and the status is 1.
  if (!est.hayPartidos) {
    std::cerr << kNoSeHanDisputadoPartidos << "\n";
    return 1;
  }
  for (const EtiquetaEstadistica& etiqueta : est.etiquetas) std::cout << etiqueta.texto << "\n";
  return 0;
}

int EjecutarStats(const OpcionesStats& o, EstadoLiga& e) {
  const std::string separador = o.decimal.empty() ? SeparadorDelSistema() : o.decimal;
  return o.jornada ? MostrarJornada(e, *o.jornada, separador) : MostrarLiga(e, separador);
}

}  // namespace

void RegistrarComandosEstadisticas(CLI::App& app, int& codigo) {
  auto* stats =
      app.add_subcommand("stats", "Estadísticas de una jornada (--round) o de la liga (--league)");
  auto o = std::make_shared<OpcionesStats>();  // kept alive by the callback
  stats->add_option("FICHERO", o->ruta, "Liga (.mpw)")->required();
  auto* jornada = stats->add_option("--round", o->jornada, "Jornada (desde 1)");
  auto* liga = stats->add_flag("--league", o->liga, "Estadísticas de la liga");
  // Giving both is refused by the parser and giving neither by the callback, so one choice is
  // settled before EjecutarStats runs.
  jornada->excludes(liga);
  stats->add_option("--decimal", o->decimal, "Separador decimal (por omisión, el del sistema)")
      ->check(CLI::IsMember({",", "."}));
  stats->callback([&codigo, o, jornada, liga] {
    // count() tells whether the option was typed, so --round 0 passes here and is refused later by
    // the range check. The exception leaves through the parser like other usage errors, before the
    // league is opened.
    if (jornada->count() == 0 && liga->count() == 0) throw CLI::RequiredError("--round o --league");
    codigo = ConLiga(o->ruta, [o](EstadoLiga& e) { return EjecutarStats(*o, e); });
  });
}

}  // namespace tornelo::cli
