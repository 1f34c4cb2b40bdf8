// calendar: the fixtures of a league, or of one team, as an iCalendar file (.ics), the same
// the season site publishes.
#include <chrono>
#include <iostream>
#include <memory>

#include "app/cli/Comandos.h"
#include "formats/AbrirGuardar.h"
#include "site/CalendarioIcs.h"
#include "site/SitioWeb.h"

namespace tornelo::cli {
namespace {

// Turns the parsed options into one calendar text and sends it to standard output or to a file.
// The callback records whether a team was given and hands the options to ConLiga, which opens the
// league and calls the runner; the exit status travels back through codigo.
struct OpcionesComandoCalendario {
  std::string ruta;
  int equipo = 0;  // 1-based
  bool conEquipo = false;
  std::string salida;
};

int EjecutarCalendario(const OpcionesComandoCalendario& o, EstadoLiga& e) {
  // The range is checked only when --team was given, so the default 0 is no error, while a typed 0
  // is.
  if (o.conEquipo && (o.equipo < 1 || o.equipo > e.NumEquipos)) {
    std::cerr << "Equipo " << o.equipo << " fuera de la liga (1 a " << int(e.NumEquipos) << ")\n";
    return 1;
  }
  OpcionesCalendario opciones;
  opciones.liga = NombreLiga(e);
  // The option counts teams from 1 and the calendar from 0: --team 3 becomes 2, and -1 stands for
  // the whole league.
  opciones.equipo = o.conEquipo ? o.equipo - 1 : -1;
  opciones.ahora = MomentoDePublicacion();
  const std::string ics = CalendarioIcs(e, opciones);
  if (o.salida.empty()) {
    std::cout << ics;
    return 0;
  }
  const std::string error =
      EscribirSinCopia(o.salida, std::vector<uint8_t>(ics.begin(), ics.end()));
  if (!error.empty()) {
    std::cerr << "No se pudo escribir " << o.salida << " (" << error << ")\n";
    return 1;
  }
  return 0;
}

}  // namespace

void RegistrarComandoCalendario(CLI::App& app, int& codigo) {
  auto* calendar = app.add_subcommand(
      "calendar",
      "Los partidos de la liga, o de un equipo, como calendario iCalendar (.ics) para importarlo "
      "o suscribirse desde un programa de calendario");
  auto o = std::make_shared<OpcionesComandoCalendario>();  // kept alive by the callback
  calendar->add_option("FICHERO", o->ruta, "Liga (.mpw)")->required();
  auto* equipo = calendar->add_option(
      "--team", o->equipo,
      "Solo los partidos de este equipo (desde 1, en el orden de los equipos)");
  calendar->add_option("-o,--output", o->salida,
                       "Fichero de salida, que se reemplaza si existe (si no, la salida estándar)");
  calendar->callback([&codigo, o, equipo] {
    // Has to be set before ConLiga, because the runner reads it to choose between one team and the
    // whole league.
    o->conEquipo = equipo->count() > 0;
    codigo = ConLiga(o->ruta, [o](EstadoLiga& e) { return EjecutarCalendario(*o, e); });
  });
}

}  // namespace tornelo::cli
