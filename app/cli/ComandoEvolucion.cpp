// evolution: the values a chart of the evolution windows draws, as CSV.
#include <algorithm>
#include <iostream>
#include <memory>

#include "app/cli/Comandos.h"
#include "competition/Evolucion.h"
#include "people/Contraste.h"

namespace tornelo::cli {
namespace {

// Computes one chart of the league or of all its teams and prints it as CSV: the series title, the
// axis, the categories and then one row per line of the chart. The callback passes the options and
// the opened league to ComandoEvolucion, which checks the series and the round interval before
// computing anything. The order, points and head-to-head options take part in the team branch
// alone.
struct ArgumentosEvolucion {
  std::string ruta;
  int serie = 0;
  bool liga = false;
  int puntos = 0;
  std::string jornadas, orden = "puntos", particulares, completos;
};

// The label is written as it comes, so a caller with free text has to pass it through CampoCsv
// first. With no values the row is just the label.
void EscribirLinea(const std::string& cabeza, const std::vector<int>& valores) {
  std::cout << cabeza;
  for (int v : valores) std::cout << "," << v;
  std::cout << "\n";
}

int ComandoEvolucion(const ArgumentosEvolucion& a, EstadoLiga& e) {
  // The series on offer depend on whether the league has players and on --league, so a code can be
  // accepted for one kind of chart and refused for the other. Passing this check is also what lets
  // a.serie index the series tables further down.
  const std::vector<int> series = SeriesDisponibles(HayJugadores(e.liga, e.NumEquipos), a.liga);
  if (std::find(series.begin(), series.end(), a.serie) == series.end()) {
    std::cerr << "Serie no disponible\n";
    return 1;
  }
  std::optional<IntervaloJornadas> intervalo;
  // Without --rounds the optional stays empty and RangoDeEvolucion settles the range. A bad
  // interval needs no message here, because LeerJornadas has already printed the reason.
  if (!a.jornadas.empty() && !(intervalo = LeerJornadas(a.jornadas, e.NumJornadas))) return 1;
  const RangoEvolucion rango = RangoDeEvolucion(intervalo, e.NumJornadas);

  GraficoEvolucion g;
  if (a.liga) {
    g = GraficoLiga(e, CalcularEvolucionLiga(e, rango), a.serie);
  } else {
    EstadoClasificacion c;
    IniciarClasificacion(e, c);
    // The dereference relies on the default "puntos" and on the IsMember check of --order, which
    // lists the names CriterioDe knows.
    c.CriterioOrden = *CriterioDe(a.orden);
    OpcionesClasificacion opciones = OpcionesDe(e);
    // 0 stands for an option not given and keeps the league's own points for a win; an empty text
    // does the same for the two options below, through Activado.
    if (a.puntos != 0) opciones.PuntosVictoria = static_cast<uint8_t>(a.puntos);
    opciones.Particulares = Activado(a.particulares, opciones.Particulares);
    opciones.ParticularesCompletos = Activado(a.completos, opciones.ParticularesCompletos);
    std::vector<int> equipos;
    for (int t = 0; t < e.NumEquipos; ++t) equipos.push_back(t);
    g = GraficoEquipos(e, CalcularEvolucion(e, opciones, c, rango), a.serie, equipos);
  }
  const auto& textos = a.liga ? SeriesLiga()[a.serie].texto : SeriesEquipo()[a.serie].texto;
  std::cout << "Serie," << CampoCsv(std::string(textos)) << "\n";
  EscribirLinea("Eje", {g.eje.minimo, g.eje.maximo, g.eje.divisiones});
  EscribirLinea("Equipo", g.categorias);
  for (const LineaGrafico& l : g.lineas)
    EscribirLinea(a.liga ? std::string("Liga") : CampoCsv(l.nombre), l.valores);
  return 0;
}

}  // namespace

void RegistrarComandoEvolucion(CLI::App& app, int& codigo) {
  auto* evolucion =
      app.add_subcommand("evolution", "La evolución jornada a jornada, como en sus gráficos (CSV)");
  auto a = std::make_shared<ArgumentosEvolucion>();
  evolucion->add_option("FICHERO", a->ruta, "Liga (.mpw)")->required();
  evolucion->add_option("--series", a->serie, "Código de la serie")->required();
  evolucion->add_flag("--league", a->liga, "Series de la liga en lugar de los equipos");
  evolucion->add_option("--rounds", a->jornadas, "Intervalo de jornadas A-B");
  evolucion->add_option("--order", a->orden, "Orden")
      ->check(CLI::IsMember({"puntos", "casa", "fuera", "golesfavor", "golescontra"}));
  evolucion->add_option("--points", a->puntos, "Puntos por victoria")->check(CLI::IsMember({2, 3}));
  evolucion->add_option("--h2h", a->particulares, "Enfrentamientos Particulares")
      ->check(CLI::IsMember({"on", "off"}));
  evolucion->add_option("--complete", a->completos, "Particulares Completos")
      ->check(CLI::IsMember({"on", "off"}));
  evolucion->callback([&codigo, a] {
    codigo = ConLiga(a->ruta, [a](EstadoLiga& e) { return ComandoEvolucion(*a, e); });
  });
}

}  // namespace tornelo::cli
