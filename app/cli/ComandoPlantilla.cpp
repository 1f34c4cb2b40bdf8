// squad: a team's squad grid as CSV, row for row what the squad window shows (contract columns
// included), from the same grid.
#include <iostream>
#include <memory>
#include <optional>

#include "app/cli/Comandos.h"
#include "people/Plantilla.h"

namespace tornelo::cli {
namespace {

struct OpcionesPlantilla {
  std::string ruta;
  int equipo = 0;  // 1-based
  std::string decimal;
};

// The header's picture columns get the name of what they count.
std::string Cabecera(const Rejilla& r, int columna) {
  const Celda& celda = r.En(0, columna);
  if (columna >= kColumnaGoles && columna < kPrimeraColumnaContrato)
    return kNombresIconosPlantilla[columna - kColumnaGoles];
  return celda.Texto;
}

int EjecutarPlantilla(const OpcionesPlantilla& o, EstadoLiga& e) {
  if (o.equipo < 1 || o.equipo > e.NumEquipos) {
    std::cerr << "Equipo " << o.equipo << " fuera de la liga (1 a " << int(e.NumEquipos) << ")\n";
    return 1;
  }
  const std::string separador = o.decimal.empty() ? SeparadorDelSistema() : o.decimal;
  const Rejilla r = TablaPlantilla(e, o.equipo - 1, true, true, separador);
  EscribirRejillaCsv(r, [&r](int c) { return Cabecera(r, c); });
  return 0;
}

}  // namespace

void RegistrarComandoPlantilla(CLI::App& app, int& codigo) {
  auto* squad =
      app.add_subcommand("squad", "La plantilla de un equipo como CSV, como en su ventana");
  auto o = std::make_shared<OpcionesPlantilla>();  // kept alive by the callback
  squad->add_option("FICHERO", o->ruta, "Liga (.mpw)")->required();
  squad->add_option("--team", o->equipo, "Equipo (desde 1, en el orden de los equipos)")
      ->required();
  squad->add_option("--decimal", o->decimal, "Separador decimal (por omisión, el del sistema)")
      ->check(CLI::IsMember({",", "."}));
  squad->callback([&codigo, o] {
    codigo = ConLiga(o->ruta, [o](EstadoLiga& e) { return EjecutarPlantilla(*o, e); });
  });
}

}  // namespace tornelo::cli
