#include "formats/Temporada.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <stdexcept>

#include "formats/Csv.h"
#include "league/Calendario.h"
#include "league/Fecha.h"
#include "league/Texto.h"

namespace tornelo {
namespace {

using nlohmann::json;

constexpr std::size_t kLongitudNombre = 50;  // the league file's team name field

// A refusal while reading: where ("línea 12", "partido 3", or empty for the whole file) and why.
struct Rechazo : std::runtime_error {
  std::string donde;
  Rechazo(std::string d, const std::string& texto)
      : std::runtime_error(texto), donde(std::move(d)) {}
};

struct PartidoLeido {
  std::string local, visitante;  // UTF-8, trimmed
  bool conJornada = false;
  std::string jornada;
  double fecha = 0;
  bool jugado = false;
  std::array<uint8_t, 2> goles{};
  std::string donde;
};

std::string Comillas(std::string_view t) {
  return "«" + std::string(t) + "»";
}

std::string Numero(long long n) {
  return std::to_string(n);
}

// ---- Fields ----

// Blanks, tabs and line ends at both ends removed.
std::string Limpiar(std::string_view t) {
  const auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  std::size_t ini = 0, fin = t.size();
  while (ini < fin && blanco(t[ini])) ++ini;
  while (fin > ini && blanco(t[fin - 1])) --fin;
  return std::string(t.substr(ini, fin - ini));
}

constexpr std::chrono::sys_days kOrigenFechas =
    std::chrono::year{1899} / std::chrono::December / 30;

std::optional<double> DiasDesdeOrigen(int a, int m, int d) {
  using namespace std::chrono;
  if (a < 1900 || a > 2199 || m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
  const year_month_day f{year{a}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
  if (!f.ok()) return std::nullopt;
  return static_cast<double>((sys_days{f} - kOrigenFechas).count());
}

// Digits only, 1 to `max` of them.
std::optional<int> Cifras(std::string_view t, std::size_t max) {
  if (t.empty() || t.size() > max) return std::nullopt;
  int v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

// "2025-08-15", "15/08/2025" or "15/08/25" (years 00 to 29 are 2000 to 2029, the others 19xx).
std::optional<double> LeerFechaTemporada(std::string_view t) {
  const char sep = t.find('-') != std::string_view::npos ? '-' : '/';
  std::vector<std::string_view> partes;
  std::size_t ini = 0;
  for (std::size_t i = 0; i <= t.size(); ++i)
    if (i == t.size() || t[i] == sep) {
      partes.push_back(t.substr(ini, i - ini));
      ini = i + 1;
    }
  if (partes.size() != 3) return std::nullopt;
  if (sep == '-') {
    const auto a = Cifras(partes[0], 4), m = Cifras(partes[1], 2), d = Cifras(partes[2], 2);
    if (!a || !m || !d || partes[0].size() != 4) return std::nullopt;
    return DiasDesdeOrigen(*a, *m, *d);
  }
  const auto d = Cifras(partes[0], 2), m = Cifras(partes[1], 2), a = Cifras(partes[2], 4);
  if (!a || !m || !d || (partes[2].size() != 2 && partes[2].size() != 4)) return std::nullopt;
  const int anio = partes[2].size() == 4 ? *a : (*a <= 29 ? 2000 + *a : 1900 + *a);
  return DiasDesdeOrigen(anio, *m, *d);
}

double Fecha(const std::string& texto, const std::string& donde) {
  const auto f = LeerFechaTemporada(texto);
  if (!f) throw Rechazo(donde, "la fecha " + Comillas(texto) + " no es una fecha");
  return *f;
}

uint8_t Gol(std::string_view texto, const std::string& donde) {
  const auto g = Cifras(texto, 3);
  if (!g || *g > 255)
    throw Rechazo(donde, "el resultado debe ser dos números enteros de 0 a 255 (hay " +
                             Comillas(texto) + ")");
  return static_cast<uint8_t>(*g);
}

std::string Equipo(std::string_view nombre, const std::string& donde, const char* cual) {
  std::string n = Limpiar(nombre);
  if (n.empty()) throw Rechazo(donde, std::string("falta el equipo ") + cual);
  return n;
}

// ---- football.json ----

std::string Donde(std::size_t k) {
  return "partido " + Numero(static_cast<long long>(k) + 1);
}

std::string TextoDe(const json& v, const char* campo, const std::string& donde) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_object() && v.contains("name") && v["name"].is_string())
    return v["name"].get<std::string>();
  throw Rechazo(donde, std::string("el campo ") + Comillas(campo) + " debe ser un texto");
}

uint8_t GolJson(const json& v, const std::string& donde) {
  if (v.is_number_unsigned() && v.get<uint64_t>() <= 255)
    return static_cast<uint8_t>(v.get<uint64_t>());
  throw Rechazo(donde,
                "el resultado debe ser dos números enteros de 0 a 255 (hay " + v.dump() + ")");
}

void ResultadoJson(const json& m, PartidoLeido& p) {
  const json* ft = nullptr;
  if (m.contains("score") && !m["score"].is_null()) {
    const json& score = m["score"];
    if (!score.is_object()) throw Rechazo(p.donde, "el campo «score» debe ser un objeto");
    if (score.contains("ft") && !score["ft"].is_null()) ft = &score["ft"];
  }
  if (ft) {
    if (!ft->is_array() || ft->size() != 2)
      throw Rechazo(
          p.donde, "el resultado debe ser dos números enteros de 0 a 255 (hay " + ft->dump() + ")");
    p.goles = {GolJson((*ft)[0], p.donde), GolJson((*ft)[1], p.donde)};
    p.jugado = true;
    return;
  }
  const bool s1 = m.contains("score1") && !m["score1"].is_null();
  const bool s2 = m.contains("score2") && !m["score2"].is_null();
  if (s1 != s2) throw Rechazo(p.donde, "falta uno de los dos goles del resultado");
  if (s1) {
    p.goles = {GolJson(m["score1"], p.donde), GolJson(m["score2"], p.donde)};
    p.jugado = true;
  }
}

PartidoLeido PartidoJson(const json& m, std::size_t k, const std::string* jornadaDeGrupo) {
  PartidoLeido p;
  p.donde = Donde(k);
  if (!m.is_object()) throw Rechazo(p.donde, "cada partido debe ser un objeto");
  for (const char* campo : {"team1", "team2"})
    if (!m.contains(campo))
      throw Rechazo(p.donde, std::string("falta el campo ") + Comillas(campo));
  p.local = Equipo(TextoDe(m["team1"], "team1", p.donde), p.donde, "local");
  p.visitante = Equipo(TextoDe(m["team2"], "team2", p.donde), p.donde, "visitante");
  p.donde += " (" + p.local + " - " + p.visitante + ")";
  if (jornadaDeGrupo) {
    p.conJornada = true;
    p.jornada = *jornadaDeGrupo;
  } else if (m.contains("round") && !m["round"].is_null()) {
    const json& r = m["round"];
    if (r.is_number_integer()) {
      p.jornada = Numero(r.get<long long>());
    } else if (r.is_string()) {
      p.jornada = Limpiar(r.get<std::string>());
    } else {
      throw Rechazo(p.donde, "el campo «round» debe ser un texto o un número");
    }
    p.conJornada = !p.jornada.empty();
  }
  if (m.contains("date") && !m["date"].is_null()) {
    if (!m["date"].is_string()) throw Rechazo(p.donde, "el campo «date» debe ser un texto");
    p.fecha = Fecha(m["date"].get<std::string>(), p.donde);
  }
  ResultadoJson(m, p);
  return p;
}

std::pair<int, int> LineaColumna(std::string_view datos, std::size_t byte) {
  int linea = 1, columna = 1;
  for (std::size_t i = 0; i < std::min(byte, datos.size()); ++i) {
    if (datos[i] == '\n') {
      ++linea;
      columna = 1;
    } else {
      ++columna;
    }
  }
  return {linea, columna};
}

std::vector<PartidoLeido> LeerJson(std::string_view datos) {
  json doc;
  try {
    doc = json::parse(datos);
  } catch (const json::parse_error& e) {
    // The position is one past the byte that broke the parse.
    const auto [linea, columna] = LineaColumna(datos, e.byte > 0 ? e.byte - 1 : 0);
    throw Rechazo("línea " + Numero(linea), "JSON mal formado (columna " + Numero(columna) + ")");
  }
  std::vector<PartidoLeido> partidos;
  const auto partidosDe = [&](const json& lista, const std::string* jornada) {
    if (!lista.is_array()) throw Rechazo("", "el campo «matches» debe ser una lista de partidos");
    for (const json& m : lista) partidos.push_back(PartidoJson(m, partidos.size(), jornada));
  };
  if (doc.is_array()) {
    partidosDe(doc, nullptr);
  } else if (doc.is_object() && doc.contains("matches")) {
    partidosDe(doc["matches"], nullptr);
  } else if (doc.is_object() && doc.contains("rounds") && doc["rounds"].is_array()) {
    for (const json& r : doc["rounds"]) {
      if (!r.is_object() || !r.contains("name") || !r["name"].is_string() || !r.contains("matches"))
        throw Rechazo("", "cada jornada de «rounds» debe tener «name» y «matches»");
      const std::string nombre = Limpiar(r["name"].get<std::string>());
      partidosDe(r["matches"], &nombre);
    }
  } else {
    throw Rechazo("", "no es una temporada de football.json: falta la lista «matches»");
  }
  return partidos;
}

// ---- CSV ----

std::string Minusculas(std::string t) {
  for (char& c : t)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return t;
}

char SeparadorDe(std::string_view datos) {
  const std::string_view cabecera = datos.substr(0, datos.find('\n'));
  return std::count(cabecera.begin(), cabecera.end(), ';') >
                 std::count(cabecera.begin(), cabecera.end(), ',')
             ? ';'
             : ',';
}

std::vector<PartidoLeido> LeerCsvTemporada(std::string_view datos) {
  std::vector<RegistroCsv> registros;
  int lineaError = 0;
  if (!LeerCsv(datos, SeparadorDe(datos), registros, lineaError))
    throw Rechazo("línea " + Numero(lineaError), "CSV mal formado: unas comillas no se cierran");
  if (registros.empty()) throw Rechazo("", "el fichero está vacío");
  std::map<std::string, std::size_t> columnas;
  for (std::size_t c = 0; c < registros[0].campos.size(); ++c)
    columnas.emplace(Minusculas(Limpiar(registros[0].campos[c])), c);
  const std::string cabecera = "línea " + Numero(registros[0].linea);
  std::array<std::size_t, 5> col{};
  const char* nombres[] = {"Date", "HomeTeam", "AwayTeam", "FTHG", "FTAG"};
  for (std::size_t i = 0; i < col.size(); ++i) {
    const auto it = columnas.find(Minusculas(nombres[i]));
    if (it == columnas.end())
      throw Rechazo(cabecera, "falta la columna " + Comillas(nombres[i]) +
                                  " (la cabecera debe ser Date,HomeTeam,AwayTeam,FTHG,FTAG)");
    col[i] = it->second;
  }
  std::optional<std::size_t> colJornada;
  for (const char* n : {"round", "jornada", "matchday"})
    if (columnas.count(n)) colJornada = columnas[n];

  std::vector<PartidoLeido> partidos;
  for (std::size_t k = 1; k < registros.size(); ++k) {
    const RegistroCsv& r = registros[k];
    PartidoLeido p;
    p.donde = "línea " + Numero(r.linea);
    const auto campo = [&](std::size_t c) {
      if (c >= r.campos.size())
        throw Rechazo(p.donde, "faltan campos: hay " +
                                   Numero(static_cast<long long>(r.campos.size())) +
                                   " y la cabecera tiene " +
                                   Numero(static_cast<long long>(registros[0].campos.size())));
      return Limpiar(r.campos[c]);
    };
    p.local = Equipo(campo(col[1]), p.donde, "local");
    p.visitante = Equipo(campo(col[2]), p.donde, "visitante");
    const std::string fecha = campo(col[0]);
    if (!fecha.empty()) p.fecha = Fecha(fecha, p.donde);
    const std::string gl = campo(col[3]), gv = campo(col[4]);
    if (gl.empty() != gv.empty())
      throw Rechazo(p.donde, "falta uno de los dos goles del resultado");
    if (!gl.empty()) {
      p.goles = {Gol(gl, p.donde), Gol(gv, p.donde)};
      p.jugado = true;
    }
    if (colJornada) {
      p.jornada = campo(*colJornada);
      p.conJornada = !p.jornada.empty();
    }
    partidos.push_back(std::move(p));
  }
  return partidos;
}

// ---- From matches to a league ----

struct Equipos {
  std::vector<std::string> nombres;  // UTF-8, in the order first met
  std::vector<std::string> dondePrimero;
  std::map<std::string, int> indice;

  int Numero(const std::string& nombre, const std::string& donde) {
    const auto it = indice.find(nombre);
    if (it != indice.end()) return it->second;
    if (std::any_of(nombre.begin(), nombre.end(),
                    [](char c) { return static_cast<uint8_t>(c) < 0x20; }))
      throw Rechazo(donde, "el nombre " + Comillas(nombre) + " tiene un carácter de control");
    const std::string sinCabida = Cp1252Exacto(nombre).sinCabida;
    if (!sinCabida.empty())
      throw Rechazo(donde, "el nombre " + Comillas(nombre) +
                               " tiene un carácter que no cabe en el fichero de la liga "
                               "(Windows-1252): " +
                               sinCabida);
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
      c.texto = Recortar(c.texto.substr(0, kLongitudNombre));
      avisos.push_back(eq.dondePrimero[t] + ": el nombre " + Comillas(eq.nombres[t]) +
                       " pasa de 50 caracteres; se guarda como " +
                       Comillas(Utf8DesdeCp1252(c.texto)));
    }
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
  for (std::size_t k = 0; k < em.size(); ++k) {
    const auto [l, v] = em[k];
    if (partido[static_cast<std::size_t>(v * n + l)] < 0)
      throw Rechazo(ps[k].donde, "falta la vuelta " + ps[k].visitante + " - " + ps[k].local +
                                     ": cada pareja se enfrenta dos veces, una en cada campo");
  }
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
  for (std::size_t j = 0; j < nombres.size(); ++j)
    if (const auto num = NumeroDeJornada(nombres[j])) numeros.emplace(*num, j);
  if (numeros.size() == nombres.size()) {
    orden.clear();
    for (const auto& [num, j] : numeros) orden.push_back(j);
  }
  Jornadas ordenadas;
  for (std::size_t j : orden) ordenadas.push_back(std::move(jornadas[j]));
  return ordenadas;
}

// Rounds from the dates. In date order a match joins the round being formed while neither of
// its teams plays in it yet; otherwise it starts the next one. A match put off (or brought
// forward) leaves a gap in its own round and makes a small round of its own: the smallest
// rounds, latest first, are then taken apart and their matches moved into the earliest round
// with room where neither team plays.
Jornadas JornadasPorFecha(const std::vector<PartidoLeido>& ps, const std::vector<Emparejado>& em,
                          int n) {
  const bool conFechas =
      std::any_of(ps.begin(), ps.end(), [](const auto& p) { return p.fecha > 0; });
  for (const PartidoLeido& p : ps)
    if (conFechas && p.fecha <= 0)
      throw Rechazo(p.donde,
                    "falta la fecha: sin la jornada de cada partido, las jornadas se "
                    "forman por fechas");
  std::vector<std::size_t> orden(ps.size());
  std::iota(orden.begin(), orden.end(), 0);
  std::stable_sort(orden.begin(), orden.end(),
                   [&](std::size_t a, std::size_t b) { return ps[a].fecha < ps[b].fecha; });
  const auto juega = [&](const std::vector<std::size_t>& jornada, std::size_t k) {
    return std::any_of(jornada.begin(), jornada.end(), [&](std::size_t o) {
      return em[o].local == em[k].local || em[o].local == em[k].visitante ||
             em[o].visitante == em[k].local || em[o].visitante == em[k].visitante;
    });
  };
  Jornadas jornadas;
  for (std::size_t k : orden) {
    if (jornadas.empty() || juega(jornadas.back(), k)) jornadas.emplace_back();
    jornadas.back().push_back(k);
  }
  const std::size_t objetivo = static_cast<std::size_t>(JornadasDe(n));
  const std::size_t porJornada = static_cast<std::size_t>(n / 2);
  bool encajan = true;
  while (encajan && jornadas.size() > objetivo) {
    std::size_t menor = jornadas.size() - 1;
    for (std::size_t r = jornadas.size(); r-- > 0;)
      if (jornadas[r].size() < jornadas[menor].size()) menor = r;
    const std::vector<std::size_t> sueltos = std::move(jornadas[menor]);
    jornadas.erase(jornadas.begin() + static_cast<std::ptrdiff_t>(menor));
    for (std::size_t k : sueltos) {
      // The round with room nearest in date (its first match's), the earliest on a tie.
      std::vector<std::size_t>* hueco = nullptr;
      double distancia = 0;
      for (auto& j : jornadas) {
        if (j.size() >= porJornada || juega(j, k)) continue;
        const double d = std::abs(ps[j.front()].fecha - ps[k].fecha);
        if (!hueco || d < distancia) {
          hueco = &j;
          distancia = d;
        }
      }
      if (!hueco) {
        encajan = false;
        break;
      }
      hueco->push_back(k);
    }
  }
  if (!encajan || jornadas.size() != objetivo)
    throw Rechazo("", "las fechas no permiten formar " + std::to_string(objetivo) +
                          " jornadas en las que cada equipo juegue una vez; añada una columna "
                          "Round con la jornada de cada partido");
  return jornadas;
}

// Each team once per round, and as many rounds as the league has.
void ComprobarJornadas(const std::vector<PartidoLeido>& ps, const std::vector<Emparejado>& em,
                       const Jornadas& jornadas, int n) {
  for (const auto& jornada : jornadas) {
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
  if (static_cast<int>(jornadas.size()) != JornadasDe(n))
    throw Rechazo("", "hay " + std::to_string(jornadas.size()) + " jornadas y una liga de " +
                          std::to_string(n) + " equipos tiene " + std::to_string(JornadasDe(n)));
}

EstadoLiga CrearEstado(const std::vector<PartidoLeido>& ps, const std::vector<Emparejado>& em,
                       Jornadas jornadas, const std::vector<std::string>& nombres, uint8_t puntos) {
  const int n = static_cast<int>(nombres.size());
  EstadoLiga e;
  e.liga = CrearLigaNueva(nombres);
  e.liga.PuntosVictoria = puntos;
  e.NumEquipos = static_cast<uint8_t>(n);
  e.NumJornadas = static_cast<uint8_t>(JornadasDe(n));
  e.VersionFichero = kVersionActual;
  for (std::size_t r = 0; r < jornadas.size(); ++r) {
    // Within a round the matches keep the file's order (slots of an exported league stay put).
    auto& jornada = jornadas[r];
    std::sort(jornada.begin(), jornada.end());
    for (std::size_t s = 0; s < jornada.size(); ++s) {
      const PartidoLeido& p = ps[jornada[s]];
      Partido& cel = e.liga.Partidos[r][s];
      cel = PartidoVacio(static_cast<uint8_t>(em[jornada[s]].local),
                         static_cast<uint8_t>(em[jornada[s]].visitante));
      cel.Fecha = p.fecha;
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
  Equipos eq;
  std::vector<Emparejado> em;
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
  const bool conJornada =
      std::any_of(ps.begin(), ps.end(), [](const auto& p) { return p.conJornada; });
  Jornadas jornadas = conJornada ? JornadasPorNombre(ps) : JornadasPorFecha(ps, em, n);
  ComprobarJornadas(ps, em, jornadas, n);
  return CrearEstado(ps, em, std::move(jornadas), nombres, puntos);
}

std::string_view SinMarcaBom(std::string_view datos) {
  if (datos.substr(0, 3) == "\xEF\xBB\xBF") datos.remove_prefix(3);
  return datos;
}

std::string Mensaje(std::string_view fichero, const std::string& donde, const std::string& texto) {
  return std::string(fichero) + (donde.empty() ? "" : ", " + donde) + ": " + texto;
}

// ---- Export ----

// A date the layouts can carry: a day of the program's calendar.
bool FechaExportable(double fecha) {
  return DiaDeFecha(fecha).has_value();
}

std::string FechaCsv(double fecha) {
  const std::string iso = FechaIso(fecha);  // yyyy-mm-dd
  return iso.substr(8, 2) + "/" + iso.substr(5, 2) + "/" + iso.substr(0, 4);
}

std::string NombreUtf8(const EstadoLiga& e, int equipo) {
  return Utf8DesdeCp1252(e.liga.Nombres[equipo].Texto());
}

}  // namespace

FormatoTemporada AdivinarFormato(std::string_view datos) {
  datos = SinMarcaBom(datos);
  const auto i = datos.find_first_not_of(" \t\r\n");
  if (i != std::string_view::npos && (datos[i] == '{' || datos[i] == '['))
    return FormatoTemporada::Json;
  return FormatoTemporada::Csv;
}

ResultadoImportacion ImportarTemporada(std::string_view datos, std::string_view fichero,
                                       std::optional<FormatoTemporada> formato,
                                       uint8_t puntosVictoria) {
  ResultadoImportacion r;
  datos = SinMarcaBom(datos);
  try {
    const FormatoTemporada f = formato.value_or(AdivinarFormato(datos));
    const std::vector<PartidoLeido> partidos =
        f == FormatoTemporada::Json ? LeerJson(datos) : LeerCsvTemporada(datos);
    std::vector<std::string> avisos;
    r.estado = LigaDe(partidos, puntosVictoria, avisos);
    for (const std::string& a : avisos) r.avisos.push_back(std::string(fichero) + ", " + a);
  } catch (const Rechazo& e) {
    r.estado.reset();
    r.error = Mensaje(fichero, e.donde, e.what());
  } catch (const nlohmann::json::exception&) {
    r.estado.reset();
    r.error = Mensaje(fichero, "", "JSON mal formado");
  }
  return r;
}

ResultadoImportacion ImportarFicheroTemporada(const std::string& ruta,
                                              std::optional<FormatoTemporada> formato,
                                              uint8_t puntosVictoria) {
  namespace fs = std::filesystem;
  ResultadoImportacion r;
  std::error_code ec;
  if (!fs::exists(ruta, ec)) {
    r.error = Mensaje(ruta, "", "el fichero no existe");
    return r;
  }
  const auto tamano = fs::file_size(ruta, ec);
  if (ec || !fs::is_regular_file(ruta, ec)) {
    r.error = Mensaje(ruta, "", "no se puede leer");
    return r;
  }
  if (tamano > kMaxBytesTemporada) {
    r.error = Mensaje(ruta, "", "es demasiado grande para ser una temporada (más de 16 MB)");
    return r;
  }
  std::string datos(static_cast<std::size_t>(tamano), '\0');
  std::ifstream f(ruta, std::ios::binary);
  if (!f.read(datos.data(), static_cast<std::streamsize>(datos.size()))) {
    r.error = Mensaje(ruta, "", "no se puede leer");
    return r;
  }
  return ImportarTemporada(datos, ruta, formato, puntosVictoria);
}

std::string ExportarTemporada(const EstadoLiga& e, FormatoTemporada formato,
                              std::string_view nombre) {
  if (formato == FormatoTemporada::Json) {
    nlohmann::ordered_json doc;
    doc["name"] = std::string(nombre);
    doc["matches"] = nlohmann::ordered_json::array();
    for (int r = 0; r < e.NumJornadas; ++r)
      for (int s = 0; s < e.NumEquipos / 2; ++s) {
        const Partido& p = e.liga.Partidos[r][s];
        nlohmann::ordered_json m;
        m["round"] = "Matchday " + std::to_string(r + 1);
        if (FechaExportable(p.Fecha)) m["date"] = FechaIso(p.Fecha);
        m["team1"] = NombreUtf8(e, p.Equipos[0]);
        m["team2"] = NombreUtf8(e, p.Equipos[1]);
        m["score"] = nlohmann::ordered_json::object();
        if (EsCierto(p.Jugado)) m["score"]["ft"] = {p.Goles[0], p.Goles[1]};
        doc["matches"].push_back(std::move(m));
      }
    return doc.dump(2) + "\n";
  }
  std::string csv = "Date,HomeTeam,AwayTeam,FTHG,FTAG,Round\n";
  for (int r = 0; r < e.NumJornadas; ++r)
    for (int s = 0; s < e.NumEquipos / 2; ++s) {
      const Partido& p = e.liga.Partidos[r][s];
      const bool jugado = EsCierto(p.Jugado);
      csv += (FechaExportable(p.Fecha) ? FechaCsv(p.Fecha) : std::string()) + "," +
             CampoCsv(NombreUtf8(e, p.Equipos[0])) + "," + CampoCsv(NombreUtf8(e, p.Equipos[1])) +
             "," + (jugado ? std::to_string(p.Goles[0]) : "") + "," +
             (jugado ? std::to_string(p.Goles[1]) : "") + "," + std::to_string(r + 1) + "\n";
    }
  return csv;
}

}  // namespace tornelo
