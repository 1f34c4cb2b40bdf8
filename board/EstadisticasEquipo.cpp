/*
 * Turns the played matches of a season into per-team figures, and those figures into chart
 * columns. CalcularEstadisticasEquipos passes each played match to SumarPartido, which fills only
 * the home and away figures, and then has SumarTotales derive the combined ones. CalcularGrafico
 * and ValorGrafico read those finished figures through the same selectors, ResultadosEn, FiguraEn
 * and SobrePartidos. The OpcionesGrafico methods keep a user's choices consistent with what the
 * chart draws, and ListaComparacion supplies the teams to compare with.
 */
#include "board/EstadisticasEquipo.h"

#include <algorithm>

#include "board/EstadisticasJornada.h"
#include "league/Orden.h"

namespace tornelo {
namespace {

// The same score with its arguments swapped gives the other side's outcome: 2-1 is kGanado for one
// team, and ResultadoDe(1, 2) is kPerdido for the other.
ResultadoEquipo ResultadoDe(int favor, int contra) {
  if (favor > contra) return kGanado;
  if (favor == contra) return kEmpatado;
  return kPerdido;
}

// The caller chooses home or away by the three counters it passes in.
void ContarResultado(ResultadoEquipo r, int& ganados, int& empatados, int& perdidos) {
  if (r == kGanado) ++ganados;
  if (r == kEmpatado) ++empatados;
  if (r == kPerdido) ++perdidos;
}

// Cards of a line-up go to its own team at that team's outcome.
void ContarTarjetas(const LineaAlineacion& linea, ResultadoEquipo r, PorResultado& amarillas,
                    PorResultado& rojas) {
  for (int i = 0; i < kEntradasConJugador; ++i) {
    // Shirt number 0 marks an entry without a player, so its card code is not read.
    if (linea[i].Dorsal == 0) continue;
    const Tarjetas t = TarjetasDe(linea[i].Tarjeta);
    amarillas[r] += t.amarillas;
    rojas[r] += t.rojas;
  }
}

// Every figure is filed under the outcome of the team that owns it. A 3-1 home win adds 3 to the
// home team's GolesCasa[kGanado] and 1 to its EncajadosCasa[kGanado], while the visitors get 1 in
// GolesFuera[kPerdido] and 3 in EncajadosFuera[kPerdido].
void SumarPartido(const Partido& p, EstadisticaEquipo& local, EstadisticaEquipo& visitante) {
  const int h = p.Goles[0], a = p.Goles[1];
  const ResultadoEquipo rl = ResultadoDe(h, a), rv = ResultadoDe(a, h);
  ContarResultado(rl, local.GanadosCasa, local.EmpatadosCasa, local.PerdidosCasa);
  ContarResultado(rv, visitante.GanadosFuera, visitante.EmpatadosFuera, visitante.PerdidosFuera);
  local.GolesCasa[rl] += h;
  local.EncajadosCasa[rl] += a;
  visitante.GolesFuera[rv] += a;
  visitante.EncajadosFuera[rv] += h;
  ContarTarjetas(p.Alineacion[0], rl, local.AmarillasCasa, local.RojasCasa);
  ContarTarjetas(p.Alineacion[1], rv, visitante.AmarillasFuera, visitante.RojasFuera);
}

int Suma(const PorResultado& v) {
  return v[0] + v[1] + v[2];
}

// Adds outcome by outcome, so the split into won, drawn and lost survives the merging of home and
// away.
PorResultado SumaPorResultado(const PorResultado& casa, const PorResultado& fuera) {
  return {casa[0] + fuera[0], casa[1] + fuera[1], casa[2] + fuera[2]};
}

// Assigns rather than adds, so running it again gives the same result. Order matters inside:
// Jugados needs the three sums above it, and the four totals need the by-outcome arrays already
// merged.
void SumarTotales(EstadisticaEquipo& e) {
  e.Ganados = e.GanadosCasa + e.GanadosFuera;
  e.Empatados = e.EmpatadosCasa + e.EmpatadosFuera;
  e.Perdidos = e.PerdidosCasa + e.PerdidosFuera;
  e.Jugados = e.Ganados + e.Empatados + e.Perdidos;
  e.GolesPorResultado = SumaPorResultado(e.GolesCasa, e.GolesFuera);
  e.EncajadosPorResultado = SumaPorResultado(e.EncajadosCasa, e.EncajadosFuera);
  e.AmarillasPorResultado = SumaPorResultado(e.AmarillasCasa, e.AmarillasFuera);
  e.RojasPorResultado = SumaPorResultado(e.RojasCasa, e.RojasFuera);
  e.TotalGoles = Suma(e.GolesPorResultado);
  e.TotalEncajados = Suma(e.EncajadosPorResultado);
  e.TotalAmarillas = Suma(e.AmarillasPorResultado);
  e.TotalRojas = Suma(e.RojasPorResultado);
}

// Won, drawn and lost matches at a place.
PorResultado ResultadosEn(const EstadisticaEquipo& e, LugarGrafico lugar) {
  switch (lugar) {
    case LugarGrafico::Casa:
      return {e.GanadosCasa, e.EmpatadosCasa, e.PerdidosCasa};
    case LugarGrafico::Fuera:
      return {e.GanadosFuera, e.EmpatadosFuera, e.PerdidosFuera};
    case LugarGrafico::Total:
      break;
  }
  // These sums stay zero until SumarTotales has run.
  return {e.Ganados, e.Empatados, e.Perdidos};
}

// The by-outcome figure of a concept other than "General" at a place.
const PorResultado& FiguraEn(const EstadisticaEquipo& e, ConceptoGrafico concepto,
                             LugarGrafico lugar) {
  const bool casa = lugar == LugarGrafico::Casa, fuera = lugar == LugarGrafico::Fuera;
  switch (concepto) {
    case ConceptoGrafico::GolesEncajados:
      return casa ? e.EncajadosCasa : fuera ? e.EncajadosFuera : e.EncajadosPorResultado;
    case ConceptoGrafico::Amarillas:
      return casa ? e.AmarillasCasa : fuera ? e.AmarillasFuera : e.AmarillasPorResultado;
    case ConceptoGrafico::Rojas:
      return casa ? e.RojasCasa : fuera ? e.RojasFuera : e.RojasPorResultado;
    case ConceptoGrafico::Goles:
    case ConceptoGrafico::General:
      break;
  }
  // Goles ends here. General would too, but both callers deal with it before calling. The result
  // refers into e, so it is valid only as long as e is.
  return casa ? e.GolesCasa : fuera ? e.GolesFuera : e.GolesPorResultado;
}

// A by-outcome figure over the chosen matches: all three outcomes, or one.
int SobrePartidos(const PorResultado& v, PartidosGrafico partidos) {
  switch (partidos) {
    case PartidosGrafico::Ganados:
      return v[kGanado];
    case PartidosGrafico::Empatados:
      return v[kEmpatado];
    case PartidosGrafico::Perdidos:
      return v[kPerdido];
    case PartidosGrafico::Jugados:
      break;
  }
  // Jugados means all three outcomes together: {5, 3, 2} gives 10, where Empatados would give 3.
  return Suma(v);
}

// The prefix brings the opening parenthesis and this adds the closing one: "Mio(" with 7 becomes
// "Mio(7)".
ColumnaGrafico Columna(std::string_view prefijo, int valor) {
  return {valor, std::string(prefijo).append(std::to_string(valor)).append(")")};
}

// Names are held in code page 1252, while the chart title is UTF-8.
std::string NombreCortoVisible(const Liga& liga, int equipo) {
  return Utf8DesdeCp1252(liga.NombresCortos[equipo].Texto());
}

}  // namespace

// The result is indexed by team number, so the two team numbers of a played match must be below
// numEquipos. Each round holds numEquipos / 2 matches, 10 for 20 teams.
std::vector<EstadisticaEquipo> CalcularEstadisticasEquipos(const Liga& liga, int numEquipos) {
  std::vector<EstadisticaEquipo> estadisticas(numEquipos);
  for (int r = 0; r < JornadasDe(numEquipos); ++r)
    for (int s = 0; s < numEquipos / 2; ++s) {
      const Partido& p = liga.Partidos[r][s];
      // An unplayed match is skipped whole, so its goals, line-ups and team numbers are not read.
      if (EsCierto(p.Jugado))
        SumarPartido(p, estadisticas[p.Equipos[0]], estadisticas[p.Equipos[1]]);
    }
  for (EstadisticaEquipo& e : estadisticas) SumarTotales(e);
  return estadisticas;
}

// For General the won, drawn and lost counts take the place of a by-outcome figure, so the same
// selection by partidos yields a number of matches.
int ValorGrafico(const EstadisticaEquipo& e, PartidosGrafico partidos, LugarGrafico lugar,
                 ConceptoGrafico concepto) {
  if (concepto == ConceptoGrafico::General) return SobrePartidos(ResultadosEn(e, lugar), partidos);
  return SobrePartidos(FiguraEn(e, concepto, lugar), partidos);
}

Grafico CalcularGrafico(const std::vector<EstadisticaEquipo>& estadisticas, const Liga& liga,
                        int equipo, std::optional<int> comparado, PartidosGrafico partidos,
                        LugarGrafico lugar, ConceptoGrafico concepto) {
  // The list's "(Nadie)" keeps a number above every team's: no comparison.
  const int otro = comparado.value_or(kNadie);
  // Any number from the vector's size upwards means no comparison, which is how kNadie is
  // recognised: with 20 teams, 50 < 20 is false. This needs the league to have no more than 50
  // teams.
  const bool conOtro = otro < static_cast<int>(estadisticas.size());
  Grafico g;
  g.titulo = "Estadísticas del " + NombreCortoVisible(liga, equipo);
  const EstadisticaEquipo& e = estadisticas[equipo];
  if (conOtro) {
    g.titulo += " Comparado con " + NombreCortoVisible(liga, otro);
    g.columnas = {Columna("Mio(", ValorGrafico(e, partidos, lugar, concepto)),
                  Columna("Otro(", ValorGrafico(estadisticas[otro], partidos, lugar, concepto))};
  } else if (concepto == ConceptoGrafico::General) {
    const PorResultado r = ResultadosEn(e, lugar);
    g.columnas = {Columna("Gan(", r[kGanado]), Columna("Emp(", r[kEmpatado]),
                  Columna("Per(", r[kPerdido])};
  } else {
    // With Amarillas and Perdidos, for example, the columns are the yellow cards in home defeats
    // and those in away defeats.
    g.columnas = {
        Columna("Casa(", SobrePartidos(FiguraEn(e, concepto, LugarGrafico::Casa), partidos)),
        Columna("Fuera(", SobrePartidos(FiguraEn(e, concepto, LugarGrafico::Fuera), partidos))};
  }
  return g;
}

// A change of opponent resets the other three choices. The outcome buttons open only with an
// opponent, since General for a single team already draws one column per outcome. An empty
// argument differs from kNadie and passes through as empty.
void OpcionesGrafico::ElegirComparado(std::optional<int> equipo) {
  comparado = equipo == kNadie ? std::nullopt : equipo;
  partidos = PartidosGrafico::Jugados;
  lugar = LugarGrafico::Total;
  concepto = ConceptoGrafico::General;
  resultadosActivos = comparado.has_value();
  lugaresActivos = true;
}

void OpcionesGrafico::ElegirGeneral() {
  concepto = ConceptoGrafico::General;
  // Against another team, General can still be narrowed by outcome and place, so both choices and
  // their buttons stay as they are.
  if (comparado) return;
  partidos = PartidosGrafico::Jugados;
  resultadosActivos = false;
  lugaresActivos = true;
}

// For a single team the chart itself splits home from away, so the place goes back to Total and
// its buttons are disabled. With an opponent the place stays selectable.
void OpcionesGrafico::ElegirConcepto(ConceptoGrafico nuevo) {
  if (nuevo == ConceptoGrafico::General) return ElegirGeneral();
  concepto = nuevo;
  resultadosActivos = true;
  if (comparado) return;
  lugar = LugarGrafico::Total;
  lugaresActivos = false;
}

// Jugados is accepted even while the outcome buttons are disabled; a refused choice leaves the old
// one in force.
void OpcionesGrafico::ElegirPartidos(PartidosGrafico nuevo) {
  if (nuevo == PartidosGrafico::Jugados || resultadosActivos) partidos = nuevo;
}

// Total is likewise accepted at any time, and Casa and Fuera only while lugaresActivos holds.
void OpcionesGrafico::ElegirLugar(LugarGrafico nuevo) {
  if (nuevo == LugarGrafico::Total || lugaresActivos) lugar = nuevo;
}

std::vector<EntradaComparacion> ListaComparacion(const Liga& liga, int numEquipos, int equipo) {
  // "(Nadie)" is sorted with the names, so it need not come first in the list.
  std::vector<std::pair<std::string, int>> cp1252 = {{"(Nadie)", kNadie}};
  for (int t = 0; t < numEquipos; ++t)
    if (t != equipo) cp1252.emplace_back(liga.NombresCortos[t].Texto(), t);
  // Sorting comes before the conversion to UTF-8 because the comparison works on code page 1252
  // text. Being stable, it leaves teams with equal names in team number order.
  std::stable_sort(cp1252.begin(), cp1252.end(), [](const auto& x, const auto& y) {
    return CompararEspanolCp1252(x.first, y.first) < 0;
  });
  std::vector<EntradaComparacion> lista;
  for (const auto& [texto, numero] : cp1252) lista.push_back({Utf8DesdeCp1252(texto), numero});
  return lista;
}

}  // namespace tornelo
