/*
 * Explains a cell of the standings grid by its column number alone. The column is split into a
 * block (overall, home, away) and a kind of value from 0 to 11, and these two pick the field, the
 * wording and the test a match must pass. PartidosDeCelda joins the pieces: it takes the cell's
 * value, walks the rounds collecting the matches that fit, trims runs to their length and adds the
 * caption. The tables are indexed by kind and block, so their order must agree with the grid's
 * columns.
 */
#include "competition/PartidosDeCelda.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "league/Texto.h"

namespace tornelo {
namespace {

constexpr int kPrimeraColumnaValor = 2;
constexpr int kUltimaColumna = 37;
constexpr int kValoresPorBloque = 12;

// The order is that of the blocks in the grid and of the rows of kCampos, as BloqueDe casts a
// quotient to it: columns 2 to 13 are General, 14 to 25 Casa and 26 to 37 Fuera.
enum class Bloque { General, Casa, Fuera };

// The kind of value of a column (0 points ... 11 conceding run) and its block.
int Clase(int columna) {
  // Column 17 gives 15 % 12 = 3, the draws, and 15 / 12 = 1, the home block. Columns 0 and 1 would
  // give a negative kind, so they have to be ruled out beforehand.
  return (columna - kPrimeraColumnaValor) % kValoresPorBloque;
}
Bloque BloqueDe(int columna) {
  return static_cast<Bloque>((columna - kPrimeraColumnaValor) / kValoresPorBloque);
}
bool EsColumnaDeValor(int columna) {
  return columna >= kPrimeraColumnaValor && columna <= kUltimaColumna;
}
// The unbeaten/winless/drawless counters and the scoring and conceding runs.
bool EsColumnaDeRacha(int columna) {
  return Clase(columna) >= 7;
}

using Campo = int32_t FilaClasificacion::*;
using F = FilaClasificacion;

// Fields of kinds 1 to 11 for each block.
constexpr std::array<std::array<Campo, 11>, 3> kCampos = {{
    {&F::Jugados, &F::Ganados, &F::Empatados, &F::Perdidos, &F::GolesFavor, &F::GolesContra,
     &F::SinGanar, &F::SinEmpatar, &F::SinPerder, &F::RachaMarca, &F::RachaEncaja},
    {&F::JugadosCasa, &F::GanadosCasa, &F::EmpatadosCasa, &F::PerdidosCasa, &F::GolesFavorCasa,
     &F::GolesContraCasa, &F::SinGanarCasa, &F::SinEmpatarCasa, &F::SinPerderCasa,
     &F::RachaMarcaCasa, &F::RachaEncajaCasa},
    {&F::JugadosFuera, &F::GanadosFuera, &F::EmpatadosFuera, &F::PerdidosFuera, &F::GolesFavorFuera,
     &F::GolesContraFuera, &F::SinGanarFuera, &F::SinEmpatarFuera, &F::SinPerderFuera,
     &F::RachaMarcaFuera, &F::RachaEncajaFuera},
}};

// The last two texts are equal because TituloSeleccion completes them after the name, according to
// the sign of the run.
constexpr std::array<std::string_view, 12> kClases = {
    "Puntos Logrados por",
    "Partidos jugados por",
    "Partidos Ganados por",
    "Partidos Empatados por",
    "Partidos Perdidos por",
    "Goles conseguidos por",
    "Goles Encajados por",
    "Partidos Seguidos sin Ganar de",
    "Partidos Seguidos sin Empatar de",
    "Partidos Seguidos sin Perder de",
    "Partidos Seguidos de",
    "Partidos Seguidos de",
};

// Results-window labels by kind; the home and away forms add " en Casa" / " Fuera" inside
// the brackets.
constexpr std::array<std::string_view, 12> kEtiquetas = {
    "(Con Puntos",
    "(Jugados",
    "(Ganados",
    "(Empatados",
    "(Perdidos",
    "(Con Goles a Favor",
    "(Con Goles en Contra",
    "(Seguidos Sin Ganar",
    "(Seguidos Sin Empatar",
    "(Seguidos Sin Perder",
    "(Seguidos Marcando",
    "(Seguidos Sin Encajar",
};

// Two entries for each block, scoring run first. Unlike kEtiquetas, these already carry the place.
constexpr std::array<std::string_view, 6> kEtiquetasNegativas = {
    "Seguidos Sin Marcar",        "Seguidos Encajando",        "Seguidos Sin Marcar en Casa",
    "Seguidos Encajando en Casa", "Seguidos Sin Marcar Fuera", "Seguidos Encajando Fuera",
};

std::string_view Lugar(Bloque b) {
  switch (b) {
    case Bloque::Casa:
      return " en Casa";
    case Bloque::Fuera:
      return " Fuera";
    default:
      return "";
  }
}

// What a match was for one team: its goals, the opponent's and whether it played at home.
struct VistaPartido {
  int favor;
  int contra;
  bool local;
};

// Whether the match counts for a cell of kind `clase` with value `valor`.
bool Cumple(int clase, int valor, const VistaPartido& v) {
  const bool gana = v.favor > v.contra, empata = v.favor == v.contra, pierde = v.favor < v.contra;
  switch (clase) {
    // Points come from wins and draws, the same matches that make up an unbeaten run.
    case 0:
    case 9:
      return gana || empata;
    case 1:
      return true;
    case 2:
      return gana;
    case 3:
      return empata;
    case 4:
      return pierde;
    case 5:
      return v.favor > 0;
    case 6:
      return v.contra > 0;
    case 7:
      return empata || pierde;
    case 8:
      return gana || pierde;
    // The sign tells which run it is: above zero the team has been scoring, below zero it has been
    // failing to. In kind 11 a positive run is one of matches without conceding.
    case 10:
      return valor > 0 ? v.favor > 0 : v.favor == 0;
    default:  // 11
      return valor < 0 ? v.contra > 0 : v.contra == 0;
  }
}

bool EnElBloque(Bloque b, bool local) {
  // For Casa the match must be at home; for Fuera the inner comparison is false, so it equals
  // `local` only when the team played away.
  return b == Bloque::General || (b == Bloque::Casa) == local;
}

// Turns the goals round for the away team, so `favor` is the team's own tally on either side.
// Empty when the team did not play in the match.
std::optional<VistaPartido> VistaPara(const Partido& p, int equipo) {
  if (p.Equipos[0] == equipo) return VistaPartido{p.Goles[0], p.Goles[1], true};
  if (p.Equipos[1] == equipo) return VistaPartido{p.Goles[1], p.Goles[0], false};
  return std::nullopt;
}

}  // namespace

int ValorCelda(int columna, int t, const EstadoClasificacion& e) {
  if (!EsColumnaDeValor(columna)) return 0;
  const FilaClasificacion& f = e.ClasificacionActual[t];
  const int pv = e.PuntosVictoria;
  const Bloque b = BloqueDe(columna);
  if (Clase(columna) == 0) {
    if (b == Bloque::Casa) return PuntosCasa(f, pv);
    if (b == Bloque::Fuera) return PuntosFuera(f, pv);
    return PuntosSancionados(f, pv, e.PuntosSancion[t]);
  }
  // Points are computed above and have no field, hence the - 1: column 17, kind 3 of the home
  // block, reads kCampos[1][2], EmpatadosCasa.
  return f.*kCampos[static_cast<int>(b)][Clase(columna) - 1];
}

std::string TituloSeleccion(int columna, const std::string& nombre, int valor) {
  std::string titulo = "Clasificación";
  if (!EsColumnaDeValor(columna)) return titulo;
  titulo += "    ";
  titulo += kClases[Clase(columna)];
  titulo += " " + nombre;
  // Column 24 with -3 reads "Partidos Seguidos de ATHLETIC Sin Marcar en Casa" after the prefix. A
  // zero run reads "Marcando" here and "Encajando" below.
  if (Clase(columna) == 10) titulo += valor < 0 ? " Sin Marcar" : " Marcando";
  if (Clase(columna) == 11) titulo += valor > 0 ? " Sin Encajar" : " Encajando";
  titulo += Lugar(BloqueDe(columna));
  return titulo;
}

std::string EtiquetaPartidosDeCelda(int columna, int valor) {
  if (valor < 0) {
    // Takes the run columns 12, 13, 24, 25, 36 and 37 to entries 0 to 5: for 25, 23 / 10 * 2 + 1 -
    // 2 = 3.
    const int i = (columna - 2) / 10 * 2 + (columna - 2) % 2 - 2;
    return std::string(kEtiquetasNegativas[i]);
  }
  return std::string(kEtiquetas[Clase(columna)]) + std::string(Lugar(BloqueDe(columna))) + ")";
}

std::optional<PartidosDeUnaCelda> PartidosDeCelda(int columna, int equipo, const EstadoLiga& liga,
                                                  const EstadoClasificacion& e) {
  const int valor = ValorCelda(columna, equipo, e);
  // Also stops columns without a value, so the kind and block worked out next are within their
  // tables.
  if (valor == 0) return std::nullopt;
  const int clase = Clase(columna);
  const Bloque bloque = BloqueDe(columna);
  const Inclusion todos = TodosLosEquipos();
  PartidosDeUnaCelda r;
  const int jornadas = std::min<int>(liga.NumJornadas, kMaxJornadas);
  for (int j = 0; j < jornadas; ++j) {
    if (!e.JornadaIncluida[j]) continue;
    for (int s = 0; s < liga.NumEquipos / 2; ++s) {
      const Partido& p = liga.liga.Partidos[j][s];
      const auto v = VistaPara(p, equipo);
      if (!v || !PartidoCuenta(p, todos, liga.NumEquipos, e)) continue;
      if (EnElBloque(bloque, v->local) && Cumple(clase, valor, *v)) r.lista.Agregar(j, s);
    }
  }
  // The loop gathers every match that fits, older runs included. The current run is the tail of
  // that list because rounds are added in order: after win, defeat, win, draw, win, an unbeaten
  // run of 3 keeps the last three of four.
  if (EsColumnaDeRacha(columna)) r.lista.QuedarseConUltimos(std::abs(valor));
  if (r.lista.Vacia()) return std::nullopt;
  r.titulo = "Partidos de " + Utf8DesdeCp1252(liga.liga.NombresCortos[equipo].Texto()) + " " +
             EtiquetaPartidosDeCelda(columna, valor);
  return r;
}

}  // namespace tornelo
