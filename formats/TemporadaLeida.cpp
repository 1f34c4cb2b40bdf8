/*
 * Turns the pieces of text found in season files into checked values: trimmed names, dates, goals,
 * attendances and country codes. Dates and goals rest on one strict digit parser that takes no
 * signs or blanks. Helpers that cannot do without a valid value throw Rechazo with the place the
 * caller hands them, while LeerFechaTemporada answers with an empty optional and PaisDe with an
 * empty string. Nothing is kept between calls except a constant table of countries.
 */
#include "formats/TemporadaLeida.h"

#include <algorithm>
#include <vector>

#include "league/Fecha.h"

namespace tornelo {

std::string Comillas(std::string_view t) {
  return "«" + std::string(t) + "»";
}

std::string Limpiar(std::string_view t) {
  const auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  std::size_t ini = 0, fin = t.size();
  while (ini < fin && blanco(t[ini])) ++ini;
  while (fin > ini && blanco(t[fin - 1])) --fin;
  return std::string(t.substr(ini, fin - ini));
}

namespace {

// Digits only, 1 to `max` of them.
std::optional<int> Cifras(std::string_view t, std::size_t max) {
  // The length limit is also the overflow guard: callers ask for at most 4 digits, so v stays
  // below 10000.
  if (t.empty() || t.size() > max) return std::nullopt;
  int v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

// Changes ASCII letters only; the bytes of accented UTF-8 characters pass through untouched, so no
// character is split.
std::string Minusculas(std::string_view t) {
  std::string s(t);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

std::optional<double> LeerFechaTemporada(std::string_view t) {
  // One separator is chosen for the whole text, dash before dot before slash. A mixed "15/08-2025"
  // therefore splits into two parts and is refused.
  const char sep = t.find('-') != std::string_view::npos   ? '-'
                   : t.find('.') != std::string_view::npos ? '.'
                                                           : '/';
  std::vector<std::string_view> partes;
  std::size_t ini = 0;
  // Runs one step past the last character so that the final part is closed too. Empty parts are
  // kept, and Cifras refuses them later.
  for (std::size_t i = 0; i <= t.size(); ++i)
    if (i == t.size() || t[i] == sep) {
      partes.push_back(t.substr(ini, i - ini));
      ini = i + 1;
    }
  if (partes.size() != 3) return std::nullopt;
  // Only a four-digit first part means year first; "15-08-2025" goes on to the day-first reading
  // below.
  if (sep == '-' && partes[0].size() == 4) {
    const auto a = Cifras(partes[0], 4), m = Cifras(partes[1], 2), d = Cifras(partes[2], 2);
    if (!a || !m || !d) return std::nullopt;
    return FechaDeDia(*a, *m, *d);
  }
  const auto d = Cifras(partes[0], 2), m = Cifras(partes[1], 2), a = Cifras(partes[2], 4);
  // Cifras allows 1 to 4 digits for the year, so the size test is what refuses "15/08/025".
  if (!a || !m || !d || (partes[2].size() != 2 && partes[2].size() != 4)) return std::nullopt;
  const int anio = partes[2].size() == 4 ? *a : (*a <= 29 ? 2000 + *a : 1900 + *a);
  return FechaDeDia(anio, *m, *d);
}

double FechaDe(const std::string& texto, const std::string& donde) {
  const auto f = LeerFechaTemporada(texto);
  if (!f) throw Rechazo(donde, "la fecha " + Comillas(texto) + " no es una fecha");
  return *f;
}

uint8_t GolDe(std::string_view texto, const std::string& donde) {
  // Three digits still allow 256 to 999, hence the second test. The text is not trimmed here, so "
  // 2" is refused.
  const auto g = Cifras(texto, 3);
  if (!g || *g > 255)
    throw Rechazo(donde, "el resultado debe ser dos números enteros de 0 a 255 (hay " +
                             Comillas(texto) + ")");
  return static_cast<uint8_t>(*g);
}

std::string EquipoDe(std::string_view nombre, const std::string& donde, const char* cual) {
  std::string n = Limpiar(nombre);
  if (n.empty()) throw Rechazo(donde, std::string("falta el equipo ") + cual);
  return n;
}

int32_t AsistenciaDe(std::string_view texto, const std::string& donde) {
  std::string cifras;
  for (char c : Limpiar(texto))
    if (c != '.' && c != ',' && c != ' ') cifras += c;
  // Blank text means no attendance, which PartidoLeido also stores as 0.
  if (cifras.empty()) return 0;
  long long v = 0;
  for (char c : cifras) {
    // Testing v before multiplying keeps it near 10000000000 at most, well within long long.
    // "3000000000" passes this test at every digit and is refused by the final limit, which makes
    // the cast to int32_t fit.
    if (c < '0' || c > '9' || v > 1000000000)
      throw Rechazo(donde, "la asistencia debe ser un número entero (hay " + Comillas(texto) + ")");
    v = v * 10 + (c - '0');
  }
  if (v > 2000000000)
    throw Rechazo(donde, "la asistencia debe ser un número entero (hay " + Comillas(texto) + ")");
  return static_cast<int32_t>(v);
}

void DejarFuera(TemporadaLeida& t, const std::string& que) {
  if (std::find(t.fuera.begin(), t.fuera.end(), que) == t.fuera.end()) t.fuera.push_back(que);
}

std::string PaisDe(std::string_view texto) {
  const std::string t = Minusculas(texto);
  struct Pais {
    const char* codigo;
    std::vector<const char*> nombres;     // names at the start of a season's name
    std::vector<const char*> divisiones;  // division codes of the results site
  };
  // Built on the first call and then shared. Countries are tried in this order and the first match
  // wins, so a new name must not be a prefix that catches a later country's seasons.
  static const std::vector<Pais> paises = {
      {"es",
       {"spain", "españa", "espana", "primera división", "la liga", "laliga"},
       {"sp1", "sp2"}},
      {"it", {"italy", "italia", "serie a"}, {"i1", "i2"}},
      {"pt", {"portugal"}, {"p1"}},
      {"tr", {"turkey", "türkiye", "turquía"}, {"t1"}},
      {"gr", {"greece", "grecia"}, {"g1"}},
      {"en",
       {"england", "english", "inglaterra", "premier league"},
       {"e0", "e1", "e2", "e3", "ec"}},
      {"de", {"germany", "deutsch", "alemania", "bundesliga"}, {"d1", "d2"}},
      {"fr", {"france", "francia", "ligue 1"}, {"f1", "f2"}},
      {"nl", {"netherlands", "holanda", "países bajos"}, {"n1"}},
      {"sc", {"scotland", "escocia"}, {"sc0", "sc1", "sc2", "sc3"}},
      {"be", {"belgium", "bélgica"}, {"b1"}},
  };
  for (const Pais& p : paises) {
    // Codes must equal the whole text, since something as short as "e0" or "t1" could begin an
    // unrelated name. Country names need only start it.
    for (const char* d : p.divisiones)
      if (t == d) return p.codigo;
    for (const char* n : p.nombres)
      if (t.rfind(n, 0) == 0) return p.codigo;
    // A file named as the open data names its seasons: "2014-15-es.1".
    const std::string marca = std::string("-") + p.codigo + ".";
    if (t.find(marca) != std::string::npos) return p.codigo;
  }
  return {};
}

}  // namespace tornelo
