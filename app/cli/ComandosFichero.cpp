// info, json and convert: reading a league file and writing it in the current version.
#include <iostream>
#include <memory>

#include "app/cli/Comandos.h"
#include "app/cli/LigaJson.h"

namespace tornelo::cli {
namespace {

// Opens a league and summarises it, dumps it as JSON or writes it to another path. Each callback
// goes through ConLiga, so a file that cannot be opened ends with status 1 before the command's
// own code runs; the two counters serve the summary.
int PartidosJugados(const EstadoLiga& e) {
  int jugados = 0;
  // Only the rounds and slots in use are visited: 20 teams and 38 rounds make 38 × 10 = 380
  // matches. Each played one adds 1.
  for (int r = 0; r < e.NumJornadas; ++r)
    for (int s = 0; s < e.NumEquipos / 2; ++s) jugados += EsCierto(e.liga.Partidos[r][s].Jugado);
  return jugados;
}

int Jugadores(const EstadoLiga& e) {
  int jugadores = 0;
  // Stops at NumEquipos, so squads in team slots beyond the league do not count.
  for (int t = 0; t < e.NumEquipos; ++t) jugadores += e.liga.Equipos[t].Plantilla.Entradas();
  return jugadores;
}

}  // namespace

void RegistrarComandosFichero(CLI::App& app, int& codigo) {
  auto* info = app.add_subcommand(
      "info", "Versión, equipos, jornadas, partidos jugados, jugadores y árbitros");
  auto rutaInfo = std::make_shared<std::string>();  // kept alive by the callback
  info->add_option("FICHERO", *rutaInfo, "Liga (.mpw)")->required();
  info->callback([&codigo, rutaInfo] {
    codigo = ConLiga(*rutaInfo, [](EstadoLiga& e) {
      // The casts make these counts print as digits; a byte-sized integer would go to the stream
      // as a character.
      std::cout << "Versión: " << int(e.VersionFichero) << "\n"
                << "Equipos: " << int(e.NumEquipos) << "\n"
                << "Jornadas: " << int(e.NumJornadas) << "\n"
                << "Partidos jugados: " << PartidosJugados(e) << "\n"
                << "Jugadores: " << Jugadores(e) << "\n"
                << "Árbitros: " << e.liga.Arbitros.Entradas() << "\n";
      return 0;
    });
  });

  auto* json = app.add_subcommand("json", "La liga completa como documento JSON");
  auto rutaJson = std::make_shared<std::string>();
  json->add_option("FICHERO", *rutaJson, "Liga (.mpw)")->required();
  json->callback([&codigo, rutaJson] {
    codigo = ConLiga(*rutaJson, [](EstadoLiga& e) {
      std::cout << LigaComoJson(e).dump(1) << "\n";
      return 0;
    });
  });

  auto* convert = app.add_subcommand("convert", "Lee cualquier versión y escribe la versión 9");
  auto rutas = std::make_shared<std::pair<std::string, std::string>>();
  convert->add_option("ENTRADA", rutas->first, "Liga de cualquier versión")->required();
  convert->add_option("SALIDA", rutas->second, "Liga nueva (versión 9)")->required();
  convert->callback([&codigo, rutas] {
    codigo = ConLiga(rutas->first, [rutas](EstadoLiga& e) {
      // The version changes in memory before saving, so GuardarComo receives a state already
      // marked as current. The input file is not written unless both paths name the same file.
      e.VersionFichero = kVersionActual;
      return GuardarComo(e, rutas->second) ? 0 : 1;
    });
  });
}

}  // namespace tornelo::cli
