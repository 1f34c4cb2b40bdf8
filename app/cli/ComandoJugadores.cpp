// players: the player statistics lists as CSV, in the order the window first shows them.
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "app/cli/Comandos.h"
#include "people/ListasJugadores.h"

namespace tornelo::cli {
namespace {

struct OpcionesJugadores {
  std::string ruta;
  std::string lista;
  std::string decimal;  // empty: the locale's
};

const std::map<std::string, TipoLista> kListas = {{"todos", TipoLista::Todos},
                                                  {"goleadores", TipoLista::Goleadores},
                                                  {"porteros", TipoLista::Porteros},
                                                  {"amonestados", TipoLista::Amonestados},
                                                  {"expulsados", TipoLista::Expulsados}};

int EjecutarJugadores(const OpcionesJugadores& o, EstadoLiga& e) {
  const std::string separador = o.decimal.empty() ? SeparadorDelSistema() : o.decimal;
  // Colours and widths do not reach the text: the contract columns are always written.
  const auto lista =
      ConstruirListaGoles(e.liga, e.NumEquipos, kListas.at(o.lista), true, false, separador);
  if (!lista) {
    std::cerr << "Lista vacía\n";
    return 1;
  }
  std::cout << lista->titulo << "\n";
  EscribirRejillaCsv(lista->tabla);
  return 0;
}

}  // namespace

void RegistrarComandoJugadores(CLI::App& app, int& codigo) {
  auto* jugadores =
      app.add_subcommand("players", "Listas de jugadores de la liga (Estadísticas → Jugadores)");
  auto o = std::make_shared<OpcionesJugadores>();  // kept alive by the callback
  jugadores->add_option("FICHERO", o->ruta, "Liga (.mpw)")->required();
  jugadores->add_option("--list", o->lista, "Lista")
      ->required()
      ->check(CLI::IsMember({"todos", "goleadores", "porteros", "amonestados", "expulsados"}));
  jugadores->add_option("--decimal", o->decimal, "Separador decimal (por omisión, el del sistema)")
      ->check(CLI::IsMember({",", "."}));
  jugadores->callback([&codigo, o] {
    codigo = ConLiga(o->ruta, [o](EstadoLiga& e) { return EjecutarJugadores(*o, e); });
  });
}

}  // namespace tornelo::cli
