// From the matches of a season file to a new league: teams, pairings, rounds, referees,
// and the proposals the user may change before it opens.
#include "formats/Temporada.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>

#include "formats/JornadasPorFecha.h"
#include "formats/TemporadaLeida.h"
#include "league/Calendario.h"
#include "league/Texto.h"

namespace tornelo {
namespace {

constexpr std::size_t kLongitudNombre = 50;  // the league file's team name field

// Numbers the teams from 0 in the order they are met. `nombres` and `dondePrimero` run in
// parallel, indexed by that number, and `indice` maps a name back to it.
struct Equipos {
  std::vector<std::string> nombres;  // UTF-8, in the order first met
  std::vector<std::string> dondePrimero;
  std::map<std::string, int> indice;

  // Gives the number of a known name at once, so the checks below run just for a name's first
  // appearance. They all throw before anything is stored, which keeps the three containers in
  // step.
  int Numero(const std::string& nombre, const std::string& donde) {
    const auto it = indice.find(nombre);
    if (it != indice.end()) return it->second;
    // The cast matters where char is signed: the bytes of an accented UTF-8 letter would be
    // negative there and would pass for control characters.
    if (std::any_of(nombre.begin(), nombre.end(),
                    [](char c) { return static_cast<uint8_t>(c) < 0x20; }))
      throw Rechazo(donde, "el nombre " + Comillas(nombre) + " tiene un carácter de control");
    const std::string sinCabida = Cp1252Exacto(nombre).sinCabida;
    if (!sinCabida.empty())
      throw Rechazo(donde, "el nombre " + Comillas(nombre) +
                               " tiene un carácter que no cabe en el fichero de la liga "
                               "(Windows-1252): " +
                               sinCabida);
    // Tested after the lookup, so a league already at the limit still accepts further matches of
    // its known teams; just one more new name is refused.
    if (static_cast<int>(nombres.size()) == kMaxEquipos)
      throw Rechazo(donde, "más de " + std::to_string(kMaxEquipos) +
                               " equipos: una liga tiene de 2 a 26 (el siguiente es " +
                               Comillas(nombre) + ")");
    indice.emplace(nombre, static_cast<int>(nombres.size()));
    nombres.push_back(nombre);
    dondePrimero.push_back(donde);
    return static_cast<int>(nombres.size()) - 1;
  }
};

// The team numbers of one match. The list of these runs parallel to the list of matches read:
// em[k] belongs to ps[k] throughout.
struct Emparejado {
  int local, visitante;
};

// Team names as the league file keeps them: Windows-1252, at most 50 characters.
std::vector<std::string> NombresCp1252(const Equipos& eq, std::vector<std::string>& avisos) {
  std::vector<std::string> salida;
  std::map<std::string, std::size_t> vistos;
  for (std::size_t t = 0; t < eq.nombres.size(); ++t) {
    TextoCp1252 c = Cp1252Exacto(eq.nombres[t]);  // checked when first met
    if (c.texto.size() > kLongitudNombre) {
      // Windows-1252 uses one byte per character, so cutting at 50 bytes cannot split a letter, as
      // it could in UTF-8.
      c.texto = Recortar(c.texto.substr(0, kLongitudNombre));
      avisos.push_back(eq.dondePrimero[t] + ": el nombre " + Comillas(eq.nombres[t]) +
                       " pasa de 50 caracteres; se guarda como " +
                       Comillas(Utf8DesdeCp1252(c.texto)));
    }
    // The names differ in UTF-8, but two long ones may share their first 50 characters. The map
    // holds the stored form, so the second is caught here, and it->second tells which team had it
    // first.
    const auto [it, nuevo] = vistos.emplace(c.texto, t);
    if (!nuevo)
      throw Rechazo(eq.dondePrimero[t], "los nombres " + Comillas(eq.nombres[it->second]) + " y " +
                                            Comillas(eq.nombres[t]) +
                                            " quedan iguales al cortarlos a 50 caracteres");
    salida.push_back(std::move(c.texto));
  }
  return salida;
}

// Each pair of teams meets exactly twice, home and away swapped.
void ComprobarEmparejamientos(const std::vector<PartidoLeido>& ps,
                              const std::vector<Emparejado>& em, const Equipos& eq) {
  const int n = static_cast<int>(eq.nombres.size());
  // An n × n table: cell l × n + v holds the index of the match that l plays at home against v, or
  // -1. With 4 teams, 1 at home to 2 is cell 6 and the return match is cell 9.
  std::vector<int> partido(static_cast<std::size_t>(n * n), -1);
  for (std::size_t k = 0; k < em.size(); ++k) {
    const auto [l, v] = em[k];
    if (l == v) throw Rechazo(ps[k].donde, Comillas(ps[k].local) + " juega contra sí mismo");
    int& previo = partido[static_cast<std::size_t>(l * n + v)];
    if (previo >= 0)
      throw Rechazo(ps[k].donde, "el partido " + ps[k].local + " - " + ps[k].visitante +
                                     " se juega dos veces con el mismo local (ya en " +
                                     ps[static_cast<std::size_t>(previo)].donde + ")");
    previo = static_cast<int>(k);
  }
  // Runs after the table is complete, since a return match may come anywhere in the file, before
  // or after its first leg.
  for (std::size_t k = 0; k < em.size(); ++k) {
    const auto [l, v] = em[k];
    if (partido[static_cast<std::size_t>(v * n + l)] < 0)
      throw Rechazo(ps[k].donde, "falta la vuelta " + ps[k].visitante + " - " + ps[k].local +
                                     ": cada pareja se enfrenta dos veces, una en cada campo");
  }
  // By now a match without its return has been refused, so a pair has both matches or none.
  // Looking at one direction, a < b, is therefore enough to find the pairs that never meet.
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b)
      if (partido[static_cast<std::size_t>(a * n + b)] < 0)
        throw Rechazo("", Comillas(eq.nombres[a]) + " y " + Comillas(eq.nombres[b]) +
                              " no se enfrentan: cada pareja se enfrenta dos veces, una en cada "
                              "campo");
}

// The first whole number in a round's name ("Matchday 12" → 12).
std::optional<long long> NumeroDeJornada(const std::string& nombre) {
  const auto ini =
      std::find_if(nombre.begin(), nombre.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (ini == nombre.end()) return std::nullopt;
  long long v = 0;
  // Reading stops once the value reaches a million, so a long run of digits cannot overflow: the
  // largest result is 9999999. A name without digits gives nothing, which JornadasPorNombre takes
  // as a name that cannot be ordered.
  for (auto it = ini; it != nombre.end() && *it >= '0' && *it <= '9' && v < 1000000; ++it)
    v = v * 10 + (*it - '0');
  return v;
}

using Jornadas = std::vector<std::vector<std::size_t>>;  // match indices per round

// Rounds by their names: ordered by the number in the name when every name has a different
// one, otherwise in the order first met.
Jornadas JornadasPorNombre(const std::vector<PartidoLeido>& ps) {
  std::vector<std::string> nombres;
  std::map<std::string, std::size_t> indice;
  Jornadas jornadas;
  for (std::size_t k = 0; k < ps.size(); ++k) {
    // Reached when at least one match has a round, so a match without one is a gap in the file and
    // is refused rather than placed by guesswork.
    if (!ps[k].conJornada) throw Rechazo(ps[k].donde, "falta la jornada del partido");
    const auto [it, nueva] = indice.emplace(ps[k].jornada, nombres.size());
    if (nueva) {
      nombres.push_back(ps[k].jornada);
      jornadas.emplace_back();
    }
    jornadas[it->second].push_back(k);
  }
  std::vector<std::size_t> orden(nombres.size());
  std::iota(orden.begin(), orden.end(), 0);
  std::map<long long, std::size_t> numeros;
  // emplace ignores a number already present, and a name without a number adds nothing. Either
  // case leaves `numeros` smaller than `nombres`, and the order first met then stands.
  for (std::size_t j = 0; j < nombres.size(); ++j)
    if (const auto num = NumeroDeJornada(nombres[j])) numeros.emplace(*num, j);
  if (numeros.size() == nombres.size()) {
    orden.clear();
    // The map walks its keys in ascending order. Rounds met as "J 2", "J 10", "J 1" have indices
    // 0, 1, 2 and give the order 2, 0, 1, where sorting the names as text would put 10 before 2.
    for (const auto& [num, j] : numeros) orden.push_back(j);
  }
  Jornadas ordenadas;
  for (std::size_t j : orden) ordenadas.push_back(std::move(jornadas[j]));
  return ordenadas;
}

std::string PartidoNombrado(const PartidoLeido& p) {
  // A place that already has a parenthesis is left as it is; otherwise the two teams are added so
  // that the user can find the match.
  if (p.donde.find('(') != std::string::npos) return p.donde;
  return p.donde + " (" + p.local + " - " + p.visitante + ")";
}

// Rounds from the dates (a file without any date: from the order of its lines).
Jornadas JornadasPorFecha(const std::vector<PartidoLeido>& ps, const std::vector<Emparejado>& em,
                          int n) {
  // A date of 0 or less counts as missing. One dated match is enough to demand dates of them all,
  // because line positions and real dates cannot be compared on one scale.
  const bool conFechas =
      std::any_of(ps.begin(), ps.end(), [](const auto& p) { return p.fecha > 0; });
  std::vector<PartidoConFecha> conFecha;
  for (std::size_t k = 0; k < ps.size(); ++k) {
    if (conFechas && ps[k].fecha <= 0)
      throw Rechazo(ps[k].donde,
                    "falta la fecha: sin la jornada de cada partido, las jornadas se "
                    "forman por fechas");
    // Without dates the match's position stands in for the day: match 0 is day 0, match 7 is day
    // 7. That serves because the search uses just the order of the dates and the distances between
    // them.
    conFecha.push_back(
        {em[k].local, em[k].visitante, conFechas ? ps[k].fecha : static_cast<double>(k)});
  }
  // The search expects a whole season with each ordered pair once, which ComprobarEmparejamientos
  // has established before this is called. An empty `jornada` in its answer means that no season
  // was found.
  const JornadasFormadas f = FormarJornadasPorFecha(conFecha, n);
  if (f.jornada.empty()) {
    std::string cuales;
    // At most 8 matches are named and the rest are counted: with 11 left over, the message lists 8
    // and ends in "y 3 más".
    const std::size_t mostrados = std::min<std::size_t>(f.sinJornada.size(), 8);
    for (std::size_t i = 0; i < mostrados; ++i)
      cuales += (i ? "; " : "") + PartidoNombrado(ps[f.sinJornada[i]]);
    if (f.sinJornada.size() > mostrados)
      cuales += " y " + std::to_string(f.sinJornada.size() - mostrados) + " más";
    throw Rechazo("", "las fechas no permiten formar " + std::to_string(JornadasDe(n)) +
                          " jornadas en las que cada equipo juegue una vez: no hay jornada para " +
                          cuales + "; añada una columna Round con la jornada de cada partido");
  }
  Jornadas jornadas(static_cast<std::size_t>(JornadasDe(n)));
  for (std::size_t k = 0; k < ps.size(); ++k)
    jornadas[static_cast<std::size_t>(f.jornada[k])].push_back(k);
  return jornadas;
}

// Each team once per round, and as many rounds as the league has.
void ComprobarJornadas(const std::vector<PartidoLeido>& ps, const std::vector<Emparejado>& em,
                       const Jornadas& jornadas, int n) {
  for (const auto& jornada : jornadas) {
    // For the current round, the match in which each team was seen, or -1. Keeping the index
    // rather than a flag lets the message point to the other match as well.
    std::vector<int> juega(static_cast<std::size_t>(n), -1);
    for (std::size_t k : jornada)
      for (int t : {em[k].local, em[k].visitante}) {
        if (juega[t] >= 0)
          throw Rechazo(ps[k].donde, Comillas(t == em[k].local ? ps[k].local : ps[k].visitante) +
                                         " juega dos veces en la jornada " +
                                         Comillas(ps[k].jornada) + " (también en " +
                                         ps[static_cast<std::size_t>(juega[t])].donde + ")");
        juega[t] = static_cast<int>(k);
      }
  }
  // This also proves the rounds full. The pairings give n × (n − 1) matches and a round holds at
  // most n / 2 without repeating a team, so 2 × (n − 1) rounds leave no gap: 4 teams, 12 matches,
  // 6 rounds of 2.
  if (static_cast<int>(jornadas.size()) != JornadasDe(n))
    throw Rechazo("", "hay " + std::to_string(jornadas.size()) + " jornadas y una liga de " +
                          std::to_string(n) + " equipos tiene " + std::to_string(JornadasDe(n)));
}

// Short names of whole words, each different (a clash falls back to the plain cut).
void NombresCortosEnteros(Liga& liga, int n) {
  std::map<std::string, int> usados;
  // Teams are handled in number order, so when two share a whole-word short name the earlier team
  // keeps it and the later one takes the cut.
  for (int t = 0; t < n; ++t) {
    std::string corto = NombreCortoEntero(liga.Nombres[t].Texto());
    if (usados.count(corto)) corto = NombreCorto(liga.Nombres[t].Texto());
    usados.emplace(corto, t);
    liga.NombresCortos[t].Asignar(corto);
  }
}

// The league's referees: one per name, in the order first met; a match's referee is its code.
// More than the league holds, or names that do not fit, are said in `avisos`.
std::map<std::string, int16_t> Arbitros(const std::vector<PartidoLeido>& ps, Liga& liga,
                                        std::vector<std::string>& avisos) {
  std::map<std::string, int16_t> codigos;
  for (const PartidoLeido& p : ps) {
    // Tested before the limit, so matches of referees already listed do not set off the warning
    // about too many.
    if (p.arbitro.empty() || codigos.count(p.arbitro)) continue;
    if (static_cast<int>(codigos.size()) >= kMaxArbitros) {
      avisos.push_back(p.donde + ": una liga tiene como mucho " + std::to_string(kMaxArbitros) +
                       " árbitros; " + Comillas(p.arbitro) + " y los siguientes quedan fuera");
      // The referees left out get no entry in the map, and CrearEstado then leaves their matches
      // with the referee that an empty match has.
      break;
    }
    const TextoCp1252 c = Cp1252Exacto(p.arbitro);
    // An unusual character does not stop the import here, unlike in a team name: the referee is
    // kept under the converted name and a warning is added.
    const std::string nombre = c.sinCabida.empty() ? c.texto : Cp1252DesdeUtf8(p.arbitro);
    if (!c.sinCabida.empty())
      avisos.push_back(p.donde + ": el árbitro " + Comillas(p.arbitro) +
                       " tiene un carácter que no cabe en Windows-1252 y se guarda con «?»");
    // The code is the count before insertion, so codes run 0, 1, 2… in step with the order in
    // which referees are added to the league. The map's key is the name as read, so two spellings
    // remain two referees.
    const auto codigo = static_cast<int16_t>(codigos.size());
    liga.Arbitros.Agregar(Arbitro::Nuevo(codigo, nombre));
    codigos.emplace(p.arbitro, codigo);
  }
  return codigos;
}

// Fills the league from data already checked and does no checking of its own: pairings and rounds
// must have passed, since they decide which cells of `Partidos` are written. `jornadas` comes by
// value because its rounds are sorted here.
EstadoLiga CrearEstado(const std::vector<PartidoLeido>& ps, const std::vector<Emparejado>& em,
                       Jornadas jornadas, const std::vector<std::string>& nombres, uint8_t puntos,
                       std::vector<std::string>& avisos) {
  const int n = static_cast<int>(nombres.size());
  EstadoLiga e;
  e.liga = CrearLigaNueva(nombres);
  e.liga.PuntosVictoria = puntos;
  e.NumEquipos = static_cast<uint8_t>(n);
  e.NumJornadas = static_cast<uint8_t>(JornadasDe(n));
  e.VersionFichero = kVersionActual;
  NombresCortosEnteros(e.liga, n);
  const std::map<std::string, int16_t> arbitros = Arbitros(ps, e.liga, avisos);
  for (std::size_t r = 0; r < jornadas.size(); ++r) {
    // Within a round the matches keep the file's order (slots of an exported league stay put).
    auto& jornada = jornadas[r];
    std::sort(jornada.begin(), jornada.end());
    for (std::size_t s = 0; s < jornada.size(); ++s) {
      const PartidoLeido& p = ps[jornada[s]];
      Partido& cel = e.liga.Partidos[r][s];
      // Replaces the whole cell, so it has to come before the fields set below.
      cel = PartidoVacio(static_cast<uint8_t>(em[jornada[s]].local),
                         static_cast<uint8_t>(em[jornada[s]].visitante));
      cel.Fecha = p.fecha;
      cel.Asistencia = p.asistencia;
      // A match without a referee has an empty name, which Arbitros does not store, so the lookup
      // fails and the cell keeps its initial value.
      if (const auto it = arbitros.find(p.arbitro); it != arbitros.end()) cel.Arbitro = it->second;
      // Goals are copied for played matches alone; an unplayed one keeps the state PartidoVacio
      // gave it, whatever the reader left in `goles`.
      if (p.jugado) {
        cel.Jugado = kVerdadero;
        cel.Goles[0] = p.goles[0];
        cel.Goles[1] = p.goles[1];
      }
    }
  }
  return e;
}

EstadoLiga LigaDe(const std::vector<PartidoLeido>& ps, uint8_t puntos,
                  std::vector<std::string>& avisos) {
  // The steps build on one another: numbering the teams fixes n, the pairings rely on an n within
  // limits, and the rounds rely on complete pairings. A failed step throws Rechazo, so no
  // half-built league is returned.
  Equipos eq;
  std::vector<Emparejado> em;
  // A braced list is evaluated from left to right, so the home team is numbered before the
  // visitor. The first match of a file thus gives teams 0 and 1, in that order.
  for (const PartidoLeido& p : ps)
    em.push_back({eq.Numero(p.local, p.donde), eq.Numero(p.visitante, p.donde)});
  const int n = static_cast<int>(eq.nombres.size());
  if (n < kMinEquipos)
    throw Rechazo("", "hay " + std::to_string(n) + (n == 1 ? " equipo" : " equipos") +
                          " y una liga tiene de 2 a 26");
  if (n % 2 != 0)
    throw Rechazo(
        "", "hay " + std::to_string(n) + " equipos y una liga necesita un número par de equipos");
  const std::vector<std::string> nombres = NombresCp1252(eq, avisos);
  ComprobarEmparejamientos(ps, em, eq);
  // One match with a round is enough to choose the way by names, which then demands a round of the
  // others too. Dates are used when no match has one.
  const bool conJornada =
      std::any_of(ps.begin(), ps.end(), [](const auto& p) { return p.conJornada; });
  Jornadas jornadas = conJornada ? JornadasPorNombre(ps) : JornadasPorFecha(ps, em, n);
  ComprobarJornadas(ps, em, jornadas, n);
  return CrearEstado(ps, em, std::move(jornadas), nombres, puntos, avisos);
}

std::string_view SinMarcaBom(std::string_view datos) {
  // The UTF-8 byte order mark would otherwise hide the first brace from AdivinarFormato. On data
  // shorter than three bytes substr gives what there is, so the comparison just fails.
  if (datos.substr(0, 3) == "\xEF\xBB\xBF") datos.remove_prefix(3);
  return datos;
}

std::string Mensaje(std::string_view fichero, const std::string& donde, const std::string& texto) {
  return std::string(fichero) + (donde.empty() ? "" : ", " + donde) + ": " + texto;
}

// The file's name without its folder and extension.
std::string Tallo(std::string_view fichero) {
  const std::size_t barra = fichero.find_last_of("/\\");
  std::string nombre(barra == std::string_view::npos ? fichero : fichero.substr(barra + 1));
  const std::size_t punto = nombre.rfind('.');
  // Just the last extension goes, and a dot in first place does not count as one:
  // "datos/es.1.json" gives "es.1", and ".csv" stays whole.
  if (punto != std::string::npos && punto > 0) nombre.resize(punto);
  return nombre;
}

// Which tie-break the competition of country `pais` uses, said plainly; whether head-to-head.
std::pair<bool, std::string> Desempate(const std::string& pais) {
  static const std::map<std::string, std::pair<bool, const char*>> paises = {
      {"es", {true, "España"}},    {"it", {true, "Italia"}},   {"pt", {true, "Portugal"}},
      {"tr", {true, "Turquía"}},   {"gr", {true, "Grecia"}},   {"en", {false, "Inglaterra"}},
      {"de", {false, "Alemania"}}, {"fr", {false, "Francia"}}, {"nl", {false, "Países Bajos"}},
      {"sc", {false, "Escocia"}},
  };
  const auto it = paises.find(pais);
  // An unlisted or empty country counts as having no head-to-head, and the text says so openly,
  // since the user may still change the choice before the league opens.
  if (it == paises.end())
    return {false,
            "No se sabe cómo desempata esta competición: sin enfrentamientos particulares, "
            "los empates a puntos se deshacen por la diferencia de goles"};
  const auto [particulares, nombre] = it->second;
  return {particulares, std::string("La liga de ") + nombre + " desempata " +
                            (particulares ? "por los enfrentamientos particulares"
                                          : "por la diferencia de goles, sin enfrentamientos "
                                            "particulares")};
}

std::string Recibido(const EstadoLiga& e, const std::vector<PartidoLeido>& ps) {
  // These count matches, not people: 380 matches with a referee may come from 20 names. The number
  // of referees is taken from the league's own list.
  int jugados = 0, conAsistencia = 0, conArbitro = 0;
  for (const PartidoLeido& p : ps) {
    jugados += p.jugado;
    conAsistencia += p.asistencia > 0;
    conArbitro += !p.arbitro.empty();
  }
  std::string t = std::to_string(e.NumEquipos) + " equipos, " + std::to_string(e.NumJornadas) +
                  " jornadas, " + std::to_string(ps.size()) + " partidos (" +
                  std::to_string(jugados) + " jugados)";
  if (conArbitro > 0)
    t += ", " + std::to_string(e.liga.Arbitros.Entradas()) + " árbitros (en " +
         std::to_string(conArbitro) + " partidos)";
  if (conAsistencia > 0) t += ", asistencia de " + std::to_string(conAsistencia) + " partidos";
  return t;
}

}  // namespace

FormatoTemporada AdivinarFormato(std::string_view datos) {
  datos = SinMarcaBom(datos);
  const auto i = datos.find_first_not_of(" \t\r\n");
  // A season in JSON must open with an object or an array, so the first character that is not
  // blank decides. Empty or blank data counts as CSV.
  if (i != std::string_view::npos && (datos[i] == '{' || datos[i] == '['))
    return FormatoTemporada::Json;
  return FormatoTemporada::Csv;
}

TemporadaLeida LeerTemporada(std::string_view datos, std::optional<FormatoTemporada> formato,
                             const std::string& temporada) {
  datos = SinMarcaBom(datos);
  // A format given by the caller wins over the guess. `temporada` matters to the CSV reader alone.
  return formato.value_or(AdivinarFormato(datos)) == FormatoTemporada::Json
             ? LeerTemporadaJson(datos)
             : LeerTemporadaCsv(datos, temporada);
}

// Reports refusals through the result instead of throwing them: on success `estado` is filled, on
// failure it is empty and `error` says why, with the file's name in front.
ResultadoImportacion ImportarTemporada(std::string_view datos, std::string_view fichero,
                                       std::optional<FormatoTemporada> formato,
                                       uint8_t puntosVictoria, const std::string& temporada) {
  ResultadoImportacion r;
  try {
    const TemporadaLeida t = LeerTemporada(datos, formato, temporada);
    std::vector<std::string> avisos;
    r.estado = LigaDe(t.partidos, puntosVictoria, avisos);
    // Warnings are copied once LigaDe has returned, so those gathered before a refusal are dropped
    // and the user sees just the error.
    for (const std::string& a : avisos) r.avisos.push_back(std::string(fichero) + ", " + a);
    r.nombre = t.nombre.empty() ? Tallo(fichero) : t.nombre;
    // The country stated in the data comes first; without one it is worked out from the file's
    // name.
    const auto [particulares, desempate] =
        Desempate(t.pais.empty() ? PaisDe(Tallo(fichero)) : t.pais);
    r.estado->liga.Particulares = particulares ? kVerdadero : kFalso;
    r.desempate = desempate;
    r.recibido = Recibido(*r.estado, t.partidos);
    r.fuera = t.fuera;
  } catch (const Rechazo& e) {
    // A failure after LigaDe would find the league already stored, so it is cleared to keep
    // `estado` and `error` from both being set.
    r.estado.reset();
    r.error = Mensaje(fichero, e.donde, e.what());
  } catch (const std::exception&) {
    r.estado.reset();
    r.error = Mensaje(fichero, "", "JSON mal formado");
  }
  return r;
}

bool LeerFicheroTemporada(const std::string& ruta, std::string& datos, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::exists(ruta, ec)) {
    error = Mensaje(ruta, "", "el fichero no existe");
    return false;
  }
  const auto tamano = fs::file_size(ruta, ec);
  // The error code is tested before the size is used: on failure file_size gives the largest
  // possible value, which would be reported as a file too big.
  if (ec || !fs::is_regular_file(ruta, ec)) {
    error = Mensaje(ruta, "", "no se puede leer");
    return false;
  }
  // Checked before the buffer is allocated, so an enormous file costs no memory.
  if (tamano > kMaxBytesTemporada) {
    error = Mensaje(ruta, "", "es demasiado grande para ser una temporada (más de 16 MB)");
    return false;
  }
  datos.assign(static_cast<std::size_t>(tamano), '\0');
  std::ifstream f(ruta, std::ios::binary);
  // One test covers a file that did not open and one that has become shorter since it was
  // measured, as both leave the stream failed. `datos` may hold partial contents then, so it is of
  // use only when this returns true.
  if (!f.read(datos.data(), static_cast<std::streamsize>(datos.size()))) {
    error = Mensaje(ruta, "", "no se puede leer");
    return false;
  }
  return true;
}

ResultadoImportacion ImportarFicheroTemporada(const std::string& ruta,
                                              std::optional<FormatoTemporada> formato,
                                              uint8_t puntosVictoria,
                                              const std::string& temporada) {
  ResultadoImportacion r;
  std::string datos;
  if (!LeerFicheroTemporada(ruta, datos, r.error)) return r;
  return ImportarTemporada(datos, ruta, formato, puntosVictoria, temporada);
}

// Returns an empty string when the choices were applied, otherwise the message for the user. A
// list without short names keeps the proposed ones.
std::string AplicarEleccion(EstadoLiga& e, const EleccionImportacion& eleccion) {
  const int n = e.NumEquipos;
  if (!eleccion.nombresCortos.empty()) {
    if (static_cast<int>(eleccion.nombresCortos.size()) != n)
      return "hay " + std::to_string(n) + " equipos y " +
             std::to_string(eleccion.nombresCortos.size()) + " nombres cortos";
    // The names are gathered here first and stored after the last one has passed, so a mistake in
    // the fifth name does not leave four already changed.
    std::vector<std::string> cortos;
    for (int t = 0; t < n; ++t) {
      const std::string& dado = eleccion.nombresCortos[static_cast<std::size_t>(t)];
      const TextoCp1252 c = Cp1252Exacto(Limpiar(dado));
      const std::string equipo = Comillas(Utf8DesdeCp1252(e.liga.Nombres[t].Texto()));
      if (c.texto.empty()) return "falta el nombre corto de " + equipo;
      if (!c.sinCabida.empty())
        return "el nombre corto " + Comillas(dado) +
               " tiene un carácter que no cabe: " + c.sinCabida;
      if (c.texto.size() > 18)
        return "el nombre corto " + Comillas(dado) + " de " + equipo + " pasa de 18 caracteres";
      cortos.push_back(MayusculasCp1252(c.texto));
    }
    for (int t = 0; t < n; ++t)
      e.liga.NombresCortos[t].Asignar(cortos[static_cast<std::size_t>(t)]);
  }
  // Anything other than 2 becomes 3, so a 0 or a stray value still gives a valid setting. The
  // league and the running state get the same number.
  e.liga.PuntosVictoria = eleccion.puntosVictoria == 2 ? 2 : 3;
  e.PuntosVictoriaActual = e.liga.PuntosVictoria;
  e.liga.Particulares = eleccion.particulares ? kVerdadero : kFalso;
  return {};
}

std::string NombreDeFichero(std::string_view nombreUtf8) {
  std::string s;
  for (char c : nombreUtf8) {
    // The cast keeps UTF-8 intact: bytes from 0x80 up are not below 0x20, so accented letters
    // pass. "Liga 23/24" becomes "Liga 23-24".
    const bool prohibido = static_cast<uint8_t>(c) < 0x20 ||
                           std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
    s += prohibido ? '-' : c;
  }
  // Windows drops dots and spaces at the end of a file name, so they are removed here and the name
  // used matches the one on disk. A name of dots alone ends up empty and becomes "liga".
  s = Limpiar(s);
  while (!s.empty() && (s.back() == '.' || s.back() == ' ')) s.pop_back();
  return s.empty() ? std::string("liga") : s;
}

// Meant for a successful import, as `recibido` stays empty after a refusal.
std::string ResumenImportacion(const ResultadoImportacion& r) {
  std::string t = "Importado: " + r.recibido + ".";
  if (!r.fuera.empty()) {
    std::string fuera;
    for (const std::string& f : r.fuera) fuera += (fuera.empty() ? "" : ", ") + f;
    t += "\nSe deja fuera (la liga no lo guarda): " + fuera + ".";
  }
  return t;
}

}  // namespace tornelo
