// The open football.json layout: {"name", "matches": [{"round", "date", "team1", "team2",
// "score": {"ft": [h, a]}, "referee", "attendance"}]} or {"rounds": [{"name", "matches"}]}.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "formats/TemporadaLeida.h"

namespace tornelo {
namespace {

using nlohmann::json;

// Turns the zero-based index into the one-based number that messages show, so k = 0 reads "partido
// 1".
std::string Donde(std::size_t k) {
  return "partido " + std::to_string(k + 1);
}

// A value passes as plain text or as an object whose "name" is text, so "Puerto" and {"name":
// "Puerto"} read the same. Null, numbers and lists throw, which is why callers with an optional
// field test for null first.
std::string TextoDe(const json& v, const char* campo, const std::string& donde) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_object() && v.contains("name") && v["name"].is_string())
    return v["name"].get<std::string>();
  throw Rechazo(donde, std::string("el campo ") + Comillas(campo) + " debe ser un texto");
}

// The parser marks a number as unsigned only when it is written without sign or fraction, so -1,
// 2.0 and "2" are all refused. The range test comes before the cast because 256 would otherwise
// wrap to 0.
uint8_t GolJson(const json& v, const std::string& donde) {
  if (v.is_number_unsigned() && v.get<uint64_t>() <= 255)
    return static_cast<uint8_t>(v.get<uint64_t>());
  throw Rechazo(donde,
                "el resultado debe ser dos números enteros de 0 a 255 (hay " + v.dump() + ")");
}

// Looks for the full-time pair in score.ft first and only then for the flat score1 and score2.
// When neither is there, p keeps its defaults and counts as not yet played.
void ResultadoJson(const json& m, PartidoLeido& p, TemporadaLeida& t) {
  // Points into m, so it is valid only while the parsed document lives.
  const json* ft = nullptr;
  if (m.contains("score") && !m["score"].is_null()) {
    const json& score = m["score"];
    if (!score.is_object()) throw Rechazo(p.donde, "el campo «score» debe ser un objeto");
    if (score.contains("ft") && !score["ft"].is_null()) ft = &score["ft"];
    if (score.contains("ht") && !score["ht"].is_null()) DejarFuera(t, "goles al descanso");
    if (score.contains("et") || score.contains("p")) DejarFuera(t, "prórroga y penaltis");
  }
  if (ft) {
    if (!ft->is_array() || ft->size() != 2)
      throw Rechazo(
          p.donde, "el resultado debe ser dos números enteros de 0 a 255 (hay " + ft->dump() + ")");
    p.goles = {GolJson((*ft)[0], p.donde), GolJson((*ft)[1], p.donde)};
    p.jugado = true;
    return;
  }
  // A null goal counts as absent: two nulls leave the match unplayed, while a null beside a number
  // is refused.
  const bool s1 = m.contains("score1") && !m["score1"].is_null();
  const bool s2 = m.contains("score2") && !m["score2"].is_null();
  if (s1 != s2) throw Rechazo(p.donde, "falta uno de los dos goles del resultado");
  if (s1) {
    p.goles = {GolJson(m["score1"], p.donde), GolJson(m["score2"], p.donde)};
    p.jugado = true;
  }
}

void DatosDelPartido(const json& m, PartidoLeido& p, TemporadaLeida& t) {
  if (m.contains("referee") && !m["referee"].is_null())
    p.arbitro = Limpiar(TextoDe(m["referee"], "referee", p.donde));
  if (m.contains("attendance") && !m["attendance"].is_null()) {
    const json& a = m["attendance"];
    // The bound keeps the value inside int32_t. A larger, negative or fractional number fails
    // here, is not a string either, and so ends in the refusal below.
    if (a.is_number_unsigned() && a.get<uint64_t>() <= 2000000000u) {
      p.asistencia = static_cast<int32_t>(a.get<uint64_t>());
    } else if (a.is_string()) {
      // Text may carry thousands separators: "45.000" gives 45000.
      p.asistencia = AsistenciaDe(a.get<std::string>(), p.donde);
    } else {
      throw Rechazo(p.donde, "la asistencia debe ser un número entero (hay " + a.dump() + ")");
    }
  }
  if (m.contains("time")) DejarFuera(t, "hora");
  if (m.contains("goals1") || m.contains("goals2") || m.contains("goals"))
    DejarFuera(t, "goleadores");
  if (m.contains("ground") || m.contains("stadium")) DejarFuera(t, "estadio");
}

// Builds one match, or throws Rechazo at the first field that cannot be read. A non-null
// jornadaDeGrupo is the name of the enclosing round and takes precedence over the match's own
// "round".
PartidoLeido PartidoJson(const json& m, std::size_t k, const std::string* jornadaDeGrupo,
                         TemporadaLeida& t) {
  PartidoLeido p;
  p.donde = Donde(k);
  if (!m.is_object()) throw Rechazo(p.donde, "cada partido debe ser un objeto");
  for (const char* campo : {"team1", "team2"})
    if (!m.contains(campo))
      throw Rechazo(p.donde, std::string("falta el campo ") + Comillas(campo));
  p.local = EquipoDe(TextoDe(m["team1"], "team1", p.donde), p.donde, "local");
  p.visitante = EquipoDe(TextoDe(m["team2"], "team2", p.donde), p.donde, "visitante");
  // Extended only once both names are known, so earlier refusals say "partido 3" and later ones
  // "partido 3 (A - B)".
  p.donde += " (" + p.local + " - " + p.visitante + ")";
  if (jornadaDeGrupo) {
    p.conJornada = true;
    p.jornada = *jornadaDeGrupo;
  } else if (m.contains("round") && !m["round"].is_null()) {
    const json& r = m["round"];
    // A numeric round becomes text, so 5 and "5" name the same round.
    if (r.is_number_integer()) {
      p.jornada = std::to_string(r.get<long long>());
    } else if (r.is_string()) {
      p.jornada = Limpiar(r.get<std::string>());
    } else {
      throw Rechazo(p.donde, "el campo «round» debe ser un texto o un número");
    }
    // A round that is blank after trimming counts as no round at all.
    p.conJornada = !p.jornada.empty();
  }
  if (m.contains("date") && !m["date"].is_null()) {
    if (!m["date"].is_string()) throw Rechazo(p.donde, "el campo «date» debe ser un texto");
    p.fecha = FechaDe(m["date"].get<std::string>(), p.donde);
  }
  ResultadoJson(m, p, t);
  DatosDelPartido(m, p, t);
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

}  // namespace

// Accepts three roots: a bare list of matches, an object with "matches", or one with "rounds";
// "matches" wins when both are present. One refused match throws away the whole season, so callers
// never get part of it.
TemporadaLeida LeerTemporadaJson(std::string_view datos) {
  json doc;
  try {
    doc = json::parse(datos);
  } catch (const json::parse_error& e) {
    // The position is one past the byte that broke the parse.
    const auto [linea, columna] = LineaColumna(datos, e.byte > 0 ? e.byte - 1 : 0);
    throw Rechazo("línea " + std::to_string(linea),
                  "JSON mal formado (columna " + std::to_string(columna) + ")");
  }
  TemporadaLeida t;
  const auto partidosDe = [&](const json& lista, const std::string* jornada) {
    if (!lista.is_array()) throw Rechazo("", "el campo «matches» debe ser una lista de partidos");
    // The index is the number of matches read so far over the whole file, not within the round:
    // after a first round of 10, the next one starts at "partido 11".
    for (const json& m : lista) t.partidos.push_back(PartidoJson(m, t.partidos.size(), jornada, t));
  };
  // The name is optional, and one that is not text is ignored rather than refused.
  if (doc.is_object() && doc.contains("name") && doc["name"].is_string()) {
    t.nombre = Limpiar(doc["name"].get<std::string>());
    t.pais = PaisDe(t.nombre);
  }
  if (doc.is_array()) {
    partidosDe(doc, nullptr);
  } else if (doc.is_object() && doc.contains("matches")) {
    partidosDe(doc["matches"], nullptr);
  } else if (doc.is_object() && doc.contains("rounds") && doc["rounds"].is_array()) {
    for (const json& r : doc["rounds"]) {
      if (!r.is_object() || !r.contains("name") || !r["name"].is_string() || !r.contains("matches"))
        throw Rechazo("", "cada jornada de «rounds» debe tener «name» y «matches»");
      // Must outlive the call below, which receives its address; each match takes its own copy.
      const std::string nombre = Limpiar(r["name"].get<std::string>());
      partidosDe(r["matches"], &nombre);
    }
  } else {
    throw Rechazo("", "no es una temporada de football.json: falta la lista «matches»");
  }
  return t;
}

}  // namespace tornelo
