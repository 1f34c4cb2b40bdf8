// Seasons as spreadsheets and the results sites keep them: one row per match under a header,
// in English (Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,Referee…, or the newer Country,League,Season,
// Date,Home,Away,HG,AG) or in Spanish (Jornada,Fecha,Local,Visitante,GL,GV,Árbitro,Espectadores);
// UTF-8 or Windows-1252; fields between ",", ";" or tabs.
#include <algorithm>
#include <array>
#include <map>

#include "formats/Csv.h"
#include "formats/TemporadaLeida.h"
#include "league/Texto.h"

namespace tornelo {
namespace {

// Turns a results CSV into the matches of one season. LeerTemporadaCsv decodes the bytes to UTF-8,
// guesses the separator from the header line, reduces each header to a key and looks it up to
// learn which Columna sits at which index. It then keeps the rows of a single season and builds a
// PartidoLeido from each. TemporadasDelFichero repeats the decoding and the header lookup only to
// list the seasons on offer. The two fail differently: the reader throws Rechazo with the place
// and reason, the lister gives back an empty list.
enum class Columna {
  Fecha,
  Local,
  Visitante,
  GolesLocal,
  GolesVisitante,
  Jornada,
  Arbitro,
  Asistencia,
  Temporada,
  Pais,
  Competicion,
  Division,
  Ignorada,  // derived from what is read (the result's letter)
};

// A header as it is compared: lower case, without accents, blanks, dots, dashes or underscores.
std::string Clave(std::string_view nombre) {
  // Compared as UTF-8 byte sequences, so the text has to be decoded before it gets here. "Árbitro"
  // becomes "arbitro" and "Equipo Local" becomes "equipolocal".
  static const std::array<std::pair<std::string_view, char>, 12> acentos = {{
      {"á", 'a'},
      {"é", 'e'},
      {"í", 'i'},
      {"ó", 'o'},
      {"ú", 'u'},
      {"ü", 'u'},
      {"Á", 'a'},
      {"É", 'e'},
      {"Í", 'i'},
      {"Ó", 'o'},
      {"Ú", 'u'},
      {"ñ", 'n'},
  }};
  std::string c;
  for (std::size_t i = 0; i < nombre.size();) {
    bool hecho = false;
    for (const auto& [acento, letra] : acentos)
      if (nombre.substr(i, acento.size()) == acento) {
        c += letra;
        i += acento.size();
        hecho = true;
        break;
      }
    // An accented letter has already moved i past its bytes; falling through would also copy the
    // byte after it unexamined.
    if (hecho) continue;
    const char ch = nombre[i++];
    // Dropping these lets "Home Team", "home_team" and "HomeTeam" meet in one key.
    if (ch == ' ' || ch == '.' || ch == '_' || ch == '-' || ch == '\t') continue;
    c += (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
  }
  return c;
}

// Looked up with the result of Clave, so a new entry must be written in that reduced form: lower
// case, no accents, no blanks. "equipo local" as a key would never be found.
const std::map<std::string, Columna>& Cabeceras() {
  static const std::map<std::string, Columna> c = {
      {"date", Columna::Fecha},
      {"fecha", Columna::Fecha},
      {"hometeam", Columna::Local},
      {"home", Columna::Local},
      {"team1", Columna::Local},
      {"local", Columna::Local},
      {"equipolocal", Columna::Local},
      {"awayteam", Columna::Visitante},
      {"away", Columna::Visitante},
      {"team2", Columna::Visitante},
      {"visitante", Columna::Visitante},
      {"equipovisitante", Columna::Visitante},
      {"fthg", Columna::GolesLocal},
      {"hg", Columna::GolesLocal},
      {"gl", Columna::GolesLocal},
      {"goleslocal", Columna::GolesLocal},
      {"ftag", Columna::GolesVisitante},
      {"ag", Columna::GolesVisitante},
      {"gv", Columna::GolesVisitante},
      {"golesvisitante", Columna::GolesVisitante},
      {"round", Columna::Jornada},
      {"jornada", Columna::Jornada},
      {"matchday", Columna::Jornada},
      {"referee", Columna::Arbitro},
      {"arbitro", Columna::Arbitro},
      {"attendance", Columna::Asistencia},
      {"espectadores", Columna::Asistencia},
      {"asistencia", Columna::Asistencia},
      {"season", Columna::Temporada},
      {"temporada", Columna::Temporada},
      {"country", Columna::Pais},
      {"pais", Columna::Pais},
      {"league", Columna::Competicion},
      {"liga", Columna::Competicion},
      {"div", Columna::Division},
      {"ftr", Columna::Ignorada},
      {"res", Columna::Ignorada},
      {"resultado", Columna::Ignorada},
  };
  return c;
}

// What a column the league cannot hold is, said plainly; empty for a column of bets.
std::string QueSeDejaFuera(const std::string& clave, const std::string& nombre) {
  static const std::vector<std::pair<std::vector<const char*>, const char*>> grupos = {
      {{"hthg", "htag", "htr"}, "goles al descanso"},
      {{"time", "hora"}, "hora"},
      {{"hs", "as", "hst", "ast"}, "tiros"},
      {{"hhw", "ahw"}, "tiros al palo"},
      {{"hc", "ac"}, "córners"},
      {{"hf", "af"}, "faltas"},
      {{"hfkc", "afkc"}, "faltas"},
      {{"ho", "ao"}, "fueras de juego"},
      {{"hy", "ay", "hr", "ar", "hbp", "abp"}, "tarjetas por equipo"},
  };
  // Whole keys are tried before the bookmakers' prefixes, and the order matters: "ahw" is a shots
  // column here, yet it also begins with the prefix "ah" below.
  for (const auto& [claves, que] : grupos)
    if (std::find(claves.begin(), claves.end(), clave) != claves.end()) return que;
  static const std::array<const char*, 22> casas = {
      "b365", "bw", "iw", "ps", "wh", "vc",  "max", "avg", "bb", "lb", "sj",
      "gb",   "bs", "sb", "so", "sy", "1xb", "cl",  "ah",  "bf", "lb", "pc"};
  // The key must be longer than the prefix: "b365h" counts as odds, while a bare "max" falls
  // through and is reported under its own name.
  for (const char* casa : casas)
    if (clave.rfind(casa, 0) == 0 && clave.size() > std::string_view(casa).size())
      return "cuotas de apuestas";
  // An unknown column is named as the file writes it, not by its reduced key, so the user can find
  // it.
  return "columna " + Comillas(nombre);
}

// Whether `t` is well-formed UTF-8.
bool EsUtf8(std::string_view t) {
  for (std::size_t i = 0; i < t.size();) {
    const auto b = static_cast<uint8_t>(t[i]);
    // The lead byte gives the length of the sequence; 0 marks a byte that cannot start one, such
    // as a stray continuation byte.
    const std::size_t n = b < 0x80           ? 1
                          : (b >> 5) == 0x6  ? 2
                          : (b >> 4) == 0xE  ? 3
                          : (b >> 3) == 0x1E ? 4
                                             : 0;
    // Refuses a sequence cut off by the end of the text, and the lead bytes C0 and C1, which could
    // only encode ASCII in two bytes.
    if (n == 0 || i + n > t.size() || (n == 2 && b < 0xC2)) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<uint8_t>(t[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

// The separator the header uses most of ",", ";" and tab.
char SeparadorDe(std::string_view datos) {
  // Only the first line is counted, so commas inside later rows cannot sway the choice.
  // "Fecha;Local;Visitante;GL;GV" has four semicolons and no commas, which gives ";".
  const std::string_view cabecera = datos.substr(0, datos.find('\n'));
  char mejor = ',';
  long mas = -1;
  for (char s : {',', ';', '\t'}) {
    const long n = std::count(cabecera.begin(), cabecera.end(), s);
    // Strictly greater, so a tie keeps the earlier candidate and a header with no separator at all
    // yields the comma.
    if (n > mas) {
      mas = n;
      mejor = s;
    }
  }
  return mejor;
}

// A season's name as a key: "2012/2013", "2012/13" and "2012-13" are the same season.
std::string ClaveTemporada(const std::string& t) {
  std::vector<std::string> grupos;
  std::string g;
  // The added blank closes a group of digits that runs to the end of the text; without it the last
  // year would be lost.
  for (char c : t + " ") {
    if (c >= '0' && c <= '9') {
      g += c;
    } else if (!g.empty()) {
      grupos.push_back(g);
      g.clear();
    }
  }
  // Only a four-digit year followed by a second group of two or more digits is treated as a pair,
  // and the second keeps its last two digits: "2012/2013" gives "2012-13". Anything else, such as
  // a lone "2012", is compared by its Clave.
  if (grupos.size() == 2 && grupos[0].size() == 4 && grupos[1].size() >= 2)
    return grupos[0] + "-" + grupos[1].substr(grupos[1].size() - 2);
  return Clave(t);
}

std::string Enumerar(const std::vector<std::string>& nombres) {
  std::string s;
  for (const std::string& n : nombres) s += (s.empty() ? "" : ", ") + n;
  return s;
}

// The text as UTF-8: a spreadsheet's CSV in Spain is Windows-1252, so whatever is not UTF-8 is
// read as that.
std::string ComoUtf8(std::string_view bytes) {
  // The whole text is judged at once, so one invalid sequence makes all of it Windows-1252. There
  // the "á" of "Málaga" is the byte E1, which in UTF-8 would need two continuation bytes after it;
  // the "l" that follows is not one.
  return EsUtf8(bytes) ? std::string(bytes) : Utf8DesdeCp1252(bytes);
}

}  // namespace

std::vector<std::string> TemporadasDelFichero(std::string_view bytes) {
  if (AdivinarFormato(bytes) != FormatoTemporada::Csv) return {};
  const std::string texto = ComoUtf8(bytes.substr(bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0));
  std::vector<RegistroCsv> registros;
  int lineaError = 0;
  // A malformed or empty file simply offers no seasons here; the reason is given by
  // LeerTemporadaCsv when the file is read.
  if (!LeerCsv(texto, SeparadorDe(texto), registros, lineaError) || registros.empty()) return {};
  std::optional<std::size_t> columna;
  for (std::size_t c = 0; c < registros[0].campos.size(); ++c) {
    const auto it = Cabeceras().find(Clave(Limpiar(registros[0].campos[c])));
    if (it != Cabeceras().end() && it->second == Columna::Temporada) columna = c;
  }
  std::vector<std::string> temporadas;
  if (!columna) return temporadas;
  for (std::size_t k = 1; k < registros.size(); ++k) {
    // A row too short to reach the season column adds nothing to the list.
    if (*columna >= registros[k].campos.size()) continue;
    const std::string s = Limpiar(registros[k].campos[*columna]);
    // A linear search instead of a set keeps the seasons in the order the file first names them.
    if (std::find(temporadas.begin(), temporadas.end(), s) == temporadas.end())
      temporadas.push_back(s);
  }
  return temporadas;
}

TemporadaLeida LeerTemporadaCsv(std::string_view bytes, const std::string& temporada) {
  const std::string texto = ComoUtf8(bytes);
  const std::string_view datos = texto;
  std::vector<RegistroCsv> registros;
  int lineaError = 0;
  if (!LeerCsv(datos, SeparadorDe(datos), registros, lineaError))
    throw Rechazo("línea " + std::to_string(lineaError),
                  "CSV mal formado: unas comillas no se cierran");
  if (registros.empty()) throw Rechazo("", "el fichero está vacío");
  TemporadaLeida t;
  const RegistroCsv& cabecera = registros[0];
  // Index of each recognised column within a row, valid for every row because they share the
  // header.
  std::map<Columna, std::size_t> col;
  for (std::size_t c = 0; c < cabecera.campos.size(); ++c) {
    const std::string nombre = Limpiar(cabecera.campos[c]);
    const std::string clave = Clave(nombre);
    if (clave.empty()) continue;
    const auto it = Cabeceras().find(clave);
    if (it != Cabeceras().end()) {
      // emplace does not overwrite, so when two headers mean the same column, such as "HomeTeam"
      // and "Home", the first one is read. Ignorada also lands here, which keeps the result's
      // letter out of the list of things left behind.
      col.emplace(it->second, c);
    } else {
      DejarFuera(t, QueSeDejaFuera(clave, nombre));
    }
  }
  const std::string dondeCabecera = "línea " + std::to_string(cabecera.linea);
  const std::array<std::pair<Columna, const char*>, 5> obligatorias = {{
      {Columna::Fecha, "Date"},
      {Columna::Local, "HomeTeam"},
      {Columna::Visitante, "AwayTeam"},
      {Columna::GolesLocal, "FTHG"},
      {Columna::GolesVisitante, "FTAG"},
  }};
  // Checked before any row is read: the row loop uses col[...], which would quietly insert index 0
  // for a column that is not there.
  for (const auto& [c, nombre] : obligatorias)
    if (!col.count(c))
      throw Rechazo(dondeCabecera, "falta la columna " + Comillas(nombre) +
                                       " (la cabecera debe ser Date,HomeTeam,AwayTeam,FTHG,FTAG "
                                       "o Fecha,Local,Visitante,GL,GV)");

  const auto campoDe = [&](const RegistroCsv& r, std::size_t c, const std::string& donde) {
    if (c >= r.campos.size())
      throw Rechazo(donde, "faltan campos: hay " + std::to_string(r.campos.size()) +
                               " y la cabecera tiene " + std::to_string(cabecera.campos.size()));
    return Limpiar(r.campos[c]);
  };
  // Reads as empty both when the file lacks the column and when the row stops short of it, whereas
  // campoDe refuses a short row.
  const auto opcional = [&](const RegistroCsv& r, Columna c) {
    const auto it = col.find(c);
    return it == col.end() || it->second >= r.campos.size() ? std::string()
                                                            : Limpiar(r.campos[it->second]);
  };

  // Which season: the only one, or the one asked for.
  if (col.count(Columna::Temporada)) {
    std::vector<std::string> temporadas;
    for (std::size_t k = 1; k < registros.size(); ++k) {
      const std::string s = opcional(registros[k], Columna::Temporada);
      if (std::find(temporadas.begin(), temporadas.end(), s) == temporadas.end())
        temporadas.push_back(s);
    }
    // Holds the file's own spelling, not the one asked for, because the rows are filtered below by
    // exact text. Asking for "2012/13" can select "2012/2013".
    std::string elegida;
    if (!temporada.empty()) {
      for (const std::string& s : temporadas)
        if (ClaveTemporada(s) == ClaveTemporada(temporada)) elegida = s;
      if (elegida.empty())
        throw Rechazo("", "la temporada " + Comillas(temporada) + " no está en el fichero; tiene " +
                              Enumerar(temporadas));
    } else if (temporadas.size() > 1) {
      throw Rechazo("", "el fichero tiene " + std::to_string(temporadas.size()) + " temporadas (" +
                            Enumerar(temporadas) + "): elija una con --season");
    } else if (!temporadas.empty()) {
      elegida = temporadas[0];
    }
    // The header stays at index 0 so that the loops below can go on starting at 1.
    std::vector<RegistroCsv> deLaTemporada{cabecera};
    for (std::size_t k = 1; k < registros.size(); ++k)
      if (opcional(registros[k], Columna::Temporada) == elegida)
        deLaTemporada.push_back(std::move(registros[k]));
    registros = std::move(deLaTemporada);
    t.nombre = elegida;
  }

  for (std::size_t k = 1; k < registros.size(); ++k) {
    const RegistroCsv& r = registros[k];
    PartidoLeido p;
    // Set before any field is read, since each refusal below names this line.
    p.donde = "línea " + std::to_string(r.linea);
    p.local = EquipoDe(campoDe(r, col[Columna::Local], p.donde), p.donde, "local");
    p.visitante = EquipoDe(campoDe(r, col[Columna::Visitante], p.donde), p.donde, "visitante");
    const std::string fecha = campoDe(r, col[Columna::Fecha], p.donde);
    // A match may come without a date; only a non-empty one is parsed.
    if (!fecha.empty()) p.fecha = FechaDe(fecha, p.donde);
    const std::string gl = campoDe(r, col[Columna::GolesLocal], p.donde);
    const std::string gv = campoDe(r, col[Columna::GolesVisitante], p.donde);
    // Both goals blank means a match not played yet; a single one, such as "2" and nothing, is
    // refused instead of being taken as 0.
    if (gl.empty() != gv.empty())
      throw Rechazo(p.donde, "falta uno de los dos goles del resultado");
    if (!gl.empty()) {
      p.goles = {GolDe(gl, p.donde), GolDe(gv, p.donde)};
      p.jugado = true;
    }
    // Kept as the file's text, not as a number; conJornada records whether there was any.
    p.jornada = opcional(r, Columna::Jornada);
    p.conJornada = !p.jornada.empty();
    p.arbitro = opcional(r, Columna::Arbitro);
    p.asistencia = AsistenciaDe(opcional(r, Columna::Asistencia), p.donde);
    t.partidos.push_back(std::move(p));
  }

  // The competition's name and country, when the file says them.
  if (registros.size() > 1) {
    // Country and league are taken from the first match and stand for the whole season.
    const RegistroCsv& primera = registros[1];
    const std::string pais = opcional(primera, Columna::Pais);
    const std::string liga = opcional(primera, Columna::Competicion);
    std::string nombre;
    for (const std::string& parte : {pais, liga, t.nombre})
      if (!parte.empty()) nombre += (nombre.empty() ? "" : " ") + parte;
    // The season alone is not used as a name: with neither country nor league it is left empty.
    // With "Spain", "La Liga" and "2012/2013" it is "Spain La Liga 2012/2013".
    t.nombre = (pais.empty() && liga.empty()) ? std::string() : nombre;
    // The division's code stands in when the row names no country.
    t.pais = PaisDe(!pais.empty() ? pais : opcional(primera, Columna::Division));
  }
  return t;
}

}  // namespace tornelo
