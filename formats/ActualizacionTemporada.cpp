// A weekly update of a kept league from a season file: what the file knows of matches the league
// has not played yet comes in; everything else of the league stays.
#include <map>

#include "formats/Temporada.h"
#include "formats/TemporadaLeida.h"
#include "league/Texto.h"

namespace tornelo {
namespace {

std::string Mayusculas(const std::string& utf8) {
  return MayusculasCp1252(Cp1252DesdeUtf8(utf8));
}

// The league's team for each name of the file, by full or short name (any case).
std::map<std::string, int> EquiposDeLaLiga(const EstadoLiga& e, const TemporadaLeida& t) {
  // Keys are trimmed and upper-cased so that case and outer blanks do not matter. emplace keeps
  // the first entry, so when two teams share a name the one with the lower index gets it.
  std::map<std::string, int> porNombre;
  for (int i = 0; i < e.NumEquipos; ++i) {
    porNombre.emplace(MayusculasCp1252(Recortar(e.liga.Nombres[i].Texto())), i);
    porNombre.emplace(MayusculasCp1252(Recortar(e.liga.NombresCortos[i].Texto())), i);
  }
  std::map<std::string, int> equipos;
  std::vector<std::string> desconocidos;
  for (const PartidoLeido& p : t.partidos)
    for (const std::string& nombre : {p.local, p.visitante}) {
      if (equipos.count(nombre)) continue;
      const auto it = porNombre.find(Mayusculas(nombre));
      if (it != porNombre.end()) {
        equipos.emplace(nombre, it->second);
      } else if (std::find(desconocidos.begin(), desconocidos.end(), nombre) ==
                 desconocidos.end()) {
        desconocidos.push_back(nombre);
      }
    }
  // Unknown names are gathered over the whole file and refused together, before a match is
  // touched. Past this point each team name of the file has an entry in `equipos`, which the `at`
  // calls in Actualizar rely on.
  if (!desconocidos.empty()) {
    std::string lista;
    for (const std::string& d : desconocidos) lista += (lista.empty() ? "" : ", ") + Comillas(d);
    throw Rechazo("", std::string(desconocidos.size() == 1 ? "la liga no tiene el equipo "
                                                           : "la liga no tiene los equipos ") +
                          lista + " (se busca por el nombre completo o el corto)");
  }
  return equipos;
}

// The code of the referee named `nombre` (UTF-8), added to the league's list when new; -1 when
// the list is full.
int CodigoArbitro(Liga& liga, const std::string& nombre) {
  const std::string cp = Recortar(Cp1252DesdeUtf8(nombre));
  // Names are compared on at most their first 49 bytes, so a 60-byte name finds the entry whose
  // visible name is those 49 instead of being added again.
  for (int i = 0; i < liga.Arbitros.Entradas(); ++i)
    if (liga.Arbitros[i].NombreVisible() == cp.substr(0, 49)) return liga.Arbitros[i].Codigo();
  const int codigo = CodigoArbitroLibre(liga);
  // Having no free code also gives -1, and in both cases the list is left as it was.
  if (liga.Arbitros.Entradas() >= kMaxArbitros || codigo < 0) return -1;
  liga.Arbitros.Agregar(Arbitro::Nuevo(codigo, cp));
  return codigo;
}

std::string Marcador(uint8_t a, uint8_t b) {
  return std::to_string(a) + "-" + std::to_string(b);
}

// Looks up each match of the file by its pair of teams and adds one to a counter, or leaves a
// notice or a difference, according to what the league's cell already holds. It changes `e` as it
// goes, so the caller passes a copy.
void Actualizar(EstadoLiga& e, const TemporadaLeida& t, bool forzar, ResultadoActualizacion& r) {
  const std::map<std::string, int> equipos = EquiposDeLaLiga(e, t);
  // The key is (home, away) in that order, so the two meetings of a pair stay apart. The pointers
  // lead into the grid of `e`, which must not be resized while they are in use.
  std::map<std::pair<int, int>, Partido*> celdas;
  for (int j = 0; j < e.NumJornadas; ++j)
    for (int s = 0; s < e.NumEquipos / 2; ++s) {
      Partido& p = e.liga.Partidos[j][s];
      celdas.emplace(std::make_pair(p.Equipos[0], p.Equipos[1]), &p);
    }
  for (const PartidoLeido& p : t.partidos) {
    const std::string nombre = p.local + " - " + p.visitante;
    const auto it = celdas.find({equipos.at(p.local), equipos.at(p.visitante)});
    if (it == celdas.end()) {
      r.avisos.push_back(p.donde + ": la liga no tiene el partido " + nombre);
      continue;
    }
    Partido& cel = *it->second;
    if (EsCierto(cel.Jugado)) {
      // For a match already played only the score counts: a different date, attendance or referee
      // in the file is passed over. A match the file has no score for counts as unchanged.
      if (p.jugado && (cel.Goles[0] != p.goles[0] || cel.Goles[1] != p.goles[1])) {
        // `forzar` does not reach a locked match; its difference is reported like an unforced one.
        if (forzar && !cel.Bloqueado()) {
          cel.Goles[0] = p.goles[0];
          cel.Goles[1] = p.goles[1];
          ++r.cambiados;
        } else {
          r.distintos.push_back(nombre + ": " + Marcador(cel.Goles[0], cel.Goles[1]) +
                                " en la liga, " + Marcador(p.goles[0], p.goles[1]) +
                                " en el fichero" + (cel.Bloqueado() ? " (bloqueado)" : ""));
        }
      } else {
        ++r.iguales;
      }
      continue;
    }
    // Not played in the league yet.
    const bool otraFecha = p.fecha > 0 && p.fecha != cel.Fecha;
    const bool otraAsistencia = p.asistencia > 0 && p.asistencia != cel.Asistencia;
    const bool conArbitro = !p.arbitro.empty();
    // Tested before the lock, so a locked match for which the file brings nothing gives no notice.
    if (!p.jugado && !otraFecha && !otraAsistencia && !conArbitro) {
      ++r.iguales;
      continue;
    }
    if (cel.Bloqueado()) {
      r.avisos.push_back(nombre + " está bloqueado en la liga: no se toca");
      continue;
    }
    bool cambia = otraFecha || otraAsistencia;
    if (otraFecha) cel.Fecha = p.fecha;
    if (otraAsistencia) cel.Asistencia = p.asistencia;
    // Looked up only after the lock test, because the search may add a referee to the league's
    // list. When there is no room the match still takes its date, attendance and score.
    if (conArbitro) {
      const int codigo = CodigoArbitro(e.liga, p.arbitro);
      if (codigo < 0) {
        r.avisos.push_back(p.donde + ": la liga ya tiene " + std::to_string(kMaxArbitros) +
                           " árbitros; " + Comillas(p.arbitro) + " no cabe");
      } else if (cel.Arbitro != codigo) {
        cel.Arbitro = static_cast<int16_t>(codigo);
        cambia = true;
      }
    }
    // A match counts once, and a new score outweighs the rest: a new date together with 2-1 raises
    // `rellenados` and leaves `fechas` alone. If the file repeats the match, the repeat finds it
    // already played.
    if (p.jugado) {
      cel.Jugado = kVerdadero;
      cel.Goles[0] = p.goles[0];
      cel.Goles[1] = p.goles[1];
      ++r.rellenados;
    } else if (cambia) {
      ++r.fechas;
    } else {
      ++r.iguales;
    }
  }
}

}  // namespace

ResultadoActualizacion ActualizarTemporada(EstadoLiga& estado, std::string_view datos,
                                           std::string_view fichero,
                                           std::optional<FormatoTemporada> formato, bool forzar,
                                           const std::string& temporada) {
  ResultadoActualizacion r;
  EstadoLiga nuevo = estado;  // all or nothing
  try {
    Actualizar(nuevo, LeerTemporada(datos, formato, temporada), forzar, r);
  } catch (const Rechazo& e) {
    // A fresh result, so that no counts or notices of the abandoned run go out with the error.
    ResultadoActualizacion rechazo;
    rechazo.error =
        std::string(fichero) + (e.donde.empty() ? "" : ", " + e.donde) + ": " + e.what();
    return rechazo;
  } catch (const std::exception&) {
    ResultadoActualizacion rechazo;
    rechazo.error = std::string(fichero) + ": JSON mal formado";
    return rechazo;
  }
  // The caller's league is written only here, once the whole file has been applied to the copy.
  if (r.HayCambios()) estado = std::move(nuevo);
  return r;
}

std::string ResumenActualizacion(const ResultadoActualizacion& r) {
  std::string t = std::to_string(r.rellenados) + " partidos rellenados, " +
                  std::to_string(r.cambiados) + " cambiados, " + std::to_string(r.fechas) +
                  " con otra fecha, árbitro o asistencia, " + std::to_string(r.iguales) +
                  " sin cambios";
  if (!r.distintos.empty()) {
    // Each differing match goes on its own indented line below the counts; the notices follow, one
    // per line.
    t += "; " + std::to_string(r.distintos.size()) +
         " jugados con otro resultado en el fichero, que no se tocan:";
    for (const std::string& d : r.distintos) t += "\n  " + d;
  }
  for (const std::string& a : r.avisos) t += "\nAviso: " + a;
  return t;
}

}  // namespace tornelo
