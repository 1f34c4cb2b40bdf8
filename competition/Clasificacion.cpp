/*
 * Turns the fixture grid of a league into standings: counted matches are added to home and away
 * fields, overall totals are derived from those, and a quicksort ranks the teams.
 * RecalcularClasificacion drives the full path, while ReordenarClasificacion only sorts again.
 * Teams level on points can then be separated by a mini-league of their own meetings, built with
 * the same accumulation code and solved recursively. EstadoClasificacion carries the filters, the
 * sort criterion and the last counted matches from step to step, so the steps depend on their
 * order.
 */
#include "competition/Clasificacion.h"

#include <algorithm>
#include <vector>

namespace tornelo {
namespace {

// Signed run steps: `Sube` extends (or starts) a positive run, `Baja` a negative one.
void Sube(int32_t& racha) {
  // A run of the opposite sign is dropped, not shortened: -3 becomes 1, while 2 becomes 3.
  racha = racha < 1 ? 1 : racha + 1;
}
void Baja(int32_t& racha) {
  racha = racha >= 0 ? -1 : racha - 1;
}

// The counters of matches without a win, a draw or a loss: the outcome's own counter restarts.
struct SinResultado {
  Contador& ganar;
  Contador& empatar;
  Contador& perder;
};

enum class Resultado { Victoria, Empate, Derrota };

// The struct is passed by value but holds references, so the assignments land in the team's row.
// After a draw, for example, `empatar` is 0 and the other two have grown by one.
void Anotar(SinResultado s, Resultado r) {
  s.ganar = r == Resultado::Victoria ? 0 : s.ganar + 1;
  s.empatar = r == Resultado::Empate ? 0 : s.empatar + 1;
  s.perder = r == Resultado::Derrota ? 0 : s.perder + 1;
}

Resultado ResultadoDe(int favor, int contra) {
  if (favor > contra) return Resultado::Victoria;
  if (favor < contra) return Resultado::Derrota;
  return Resultado::Empate;
}

// Updates the overall and the home counters together; the away counters stay as they are, so a
// home match does not interrupt an away sequence.
void AnotarLocal(FilaClasificacion& f, Resultado r) {
  Contador& cuenta = r == Resultado::Victoria ? f.GanadosCasa
                     : r == Resultado::Empate ? f.EmpatadosCasa
                                              : f.PerdidosCasa;
  ++cuenta;
  Anotar({f.SinGanar, f.SinEmpatar, f.SinPerder}, r);
  Anotar({f.SinGanarCasa, f.SinEmpatarCasa, f.SinPerderCasa}, r);
}

void AnotarVisitante(FilaClasificacion& f, Resultado r) {
  Contador& cuenta = r == Resultado::Victoria ? f.GanadosFuera
                     : r == Resultado::Empate ? f.EmpatadosFuera
                                              : f.PerdidosFuera;
  ++cuenta;
  Anotar({f.SinGanar, f.SinEmpatar, f.SinPerder}, r);
  Anotar({f.SinGanarFuera, f.SinEmpatarFuera, f.SinPerderFuera}, r);
}

// The home side's goals `g` against `l` (local) and `v` (visitante): the runs of the scorer
// and of the side that conceded.
void RachasGolesLocal(FilaClasificacion& l, FilaClasificacion& v, int g) {
  if (g > 0) {
    Sube(l.RachaMarcaCasa);
    Sube(l.RachaMarca);
    // RachaEncaja counts clean sheets as positive, so a goal conceded pushes it down.
    Baja(v.RachaEncajaFuera);
    Baja(v.RachaEncaja);
  } else {
    Sube(v.RachaEncajaFuera);
    Sube(v.RachaEncaja);
    Baja(l.RachaMarcaCasa);
    Baja(l.RachaMarca);
  }
}

void RachasGolesVisitante(FilaClasificacion& l, FilaClasificacion& v, int g) {
  if (g > 0) {
    Sube(v.RachaMarcaFuera);
    Sube(v.RachaMarca);
    Baja(l.RachaEncajaCasa);
    Baja(l.RachaEncaja);
  } else {
    Sube(l.RachaEncajaCasa);
    Sube(l.RachaEncaja);
    Baja(v.RachaMarcaFuera);
    Baja(v.RachaMarca);
  }
}

// Writes only home and away fields plus the runs; overall goals and results stay stale until
// CalcularTotales. Both team numbers index the table directly, so the match must have passed
// PartidoCuenta first.
void AcumularPartido(const Partido& p, TablaClasificacion& tabla) {
  FilaClasificacion& l = tabla[p.Equipos[0]];
  FilaClasificacion& v = tabla[p.Equipos[1]];
  const int h = p.Goles[0];
  const int a = p.Goles[1];
  l.GolesFavorCasa += h;
  l.GolesContraCasa += a;
  v.GolesFavorFuera += a;
  v.GolesContraFuera += h;
  RachasGolesLocal(l, v, h);
  RachasGolesVisitante(l, v, a);
  AnotarLocal(l, ResultadoDe(h, a));
  AnotarVisitante(v, ResultadoDe(a, h));
}

bool FechaPasa(double fecha, const EstadoClasificacion& e) {
  // A match with date 0 passes even while the filter is on, and both bounds are inclusive.
  return !e.Fechas || fecha == 0 || (e.FechaInicio <= fecha && fecha <= e.FechaFin);
}

// What a comparison needs besides the table.
struct Regla {
  int puntosVictoria;
  bool sancion;
  // A reference into the state, so a Regla must not outlive the EstadoClasificacion it was made
  // from.
  const std::array<uint8_t, kFilasClasificacion>& sanciones;
};

Regla ReglaDe(const EstadoClasificacion& e) {
  return {e.PuntosVictoria, e.AplicarSancion, e.PuntosSancion};
}

// The key of a criterion, oriented so that larger is better.
int Clave(int criterio, int equipo, const TablaClasificacion& tabla, const Regla& r) {
  const FilaClasificacion& f = tabla[equipo];
  switch (criterio) {
    case kCriterioPuntos:
      return r.sancion ? PuntosSancionados(f, r.puntosVictoria, r.sanciones[equipo])
                       : Puntos(f, r.puntosVictoria);
    case kCriterioGolesFavor:
      return f.GolesFavor;
    case kCriterioGolesContra:
      // Negated so that the team with fewer goals conceded gets the larger key.
      return -f.GolesContra;
    case kCriterioPuntosCasa:
      return PuntosCasa(f, r.puntosVictoria);
    case kCriterioPuntosFuera:
      return PuntosFuera(f, r.puntosVictoria);
    case kCriterioDiferenciaCasa:
      return f.GolesFavorCasa - f.GolesContraCasa;
    case kCriterioDiferenciaFuera:
      return f.GolesFavorFuera - f.GolesContraFuera;
    case kCriterioGolesCasa:
      return f.GolesFavorCasa;
    case kCriterioGolesFuera:
      return f.GolesFavorFuera;
    default:
      return f.GolesFavor - f.GolesContra;
  }
}

// The criterion that breaks a tie of `criterio`; 0 ends the chain.
int Siguiente(int criterio) {
  // Indexed by criterion. Home points, for instance, run 4, 6, 8, 1, 10, 2, 3 and stop. A new
  // entry must still lead to 0, or Antes would loop forever on level teams.
  static constexpr int kSiguiente[] = {0, 10, 3, 0, 6, 7, 8, 9, 1, 1, 2};
  return criterio >= 1 && criterio <= 10 ? kSiguiente[criterio] : 0;
}

bool Antes(int x, int y, int criterio, const TablaClasificacion& tabla, const Regla& r) {
  for (int c = criterio; c != 0; c = Siguiente(c)) {
    const int kx = Clave(c, x, tabla, r);
    const int ky = Clave(c, y, tabla, r);
    if (kx != ky) return kx > ky;
  }
  // Level on the whole chain means neither team goes first. The comparison must stay strict: the
  // scans in Ordenar rely on it to stop when they meet the pivot.
  return false;
}

// The quicksort over positions lo..hi (1-based) of `orden`. Its pivot is the team one past the
// middle position; teams that compare level end where these steps leave them, which users see
// as the order of level teams, so the steps must stay exactly as they are.
void Ordenar(std::span<uint8_t> orden, int lo, int hi, int criterio,
             const TablaClasificacion& tabla, const Regla& r) {
  auto en = [&](int posicion) -> uint8_t& { return orden[posicion - 1]; };
  // Held by value because the swaps below move teams around. The position needs lo < hi: for 1 and
  // 5 it is 4, for 1 and 2 it is 2, but for equal bounds it would fall beyond hi.
  const int pivote = en((lo + hi) / 2 + 1);
  int i = lo;
  int j = hi;
  while (i <= j) {
    while (Antes(en(i), pivote, criterio, tabla, r)) ++i;
    while (Antes(pivote, en(j), criterio, tabla, r)) --j;
    if (i <= j) {
      // Level teams are swapped too: two teams level on everything come out in reverse order, so
      // the result depends on the order they came in.
      std::swap(en(i), en(j));
      ++i;
      --j;
    }
  }
  if (lo < j) Ordenar(orden, lo, j, criterio, tabla, r);
  if (i < hi) Ordenar(orden, i, hi, criterio, tabla, r);
}

void OrdenarCon(std::span<uint8_t> orden, int n, int criterio, const TablaClasificacion& tabla,
                const Regla& r) {
  // A single team is already in order (and the pivot rule would look past it).
  if (n >= 2) Ordenar(orden, 1, n, criterio, tabla, r);
}

bool Igualados(int x, int y, PruebaIgualdad prueba, const TablaClasificacion& tabla,
               const EstadoClasificacion& e) {
  if (prueba == PruebaIgualdad::Completa) return EquiposIgualados(x, y, tabla, e.PuntosVictoria);
  // Subtracts sanctions whatever AplicarSancion says, since Clasificar has already switched that
  // flag off when the head-to-head step runs.
  return PuntosSancionados(tabla[x], e.PuntosVictoria, e.PuntosSancion[x]) ==
         PuntosSancionados(tabla[y], e.PuntosVictoria, e.PuntosSancion[y]);
}

// Last position of the run of teams level with the one at `k + 1`, starting at `k + 1`.
int FinDeRacha(int k, int ultima, std::span<const uint8_t> orden, PruebaIgualdad prueba,
               const TablaClasificacion& tabla, const EstadoClasificacion& e) {
  // The caller has already found `k` and `k + 1` level, so the search can start there. The result
  // is inclusive.
  int fin = k + 1;
  while (fin + 1 <= ultima && Igualados(orden[fin + 1], orden[k + 1], prueba, tabla, e)) ++fin;
  return fin;
}

bool MiniLigaCompleta(const std::vector<uint8_t>& grupo, const TablaClasificacion& mini) {
  // Each member meets every other one home and away: a group of three needs four matches per team.
  const int necesarios = 2 * (static_cast<int>(grupo.size()) - 1);
  return std::all_of(grupo.begin(), grupo.end(),
                     [&](uint8_t t) { return mini[t].Jugados >= necesarios; });
}

bool TodosIgualados(const std::vector<uint8_t>& grupo, const TablaClasificacion& mini, int pv) {
  // Comparing with the first member is enough, because being level is plain equality of the same
  // figures.
  return std::all_of(grupo.begin(), grupo.end(),
                     [&](uint8_t t) { return EquiposIgualados(t, grupo[0], mini, pv); });
}

// The members of `grupo` in the order they hold in `referencia`.
std::vector<uint8_t> EnOrdenDe(const std::vector<uint8_t>& grupo,
                               std::span<const uint8_t> referencia) {
  std::vector<uint8_t> ordenados;
  // Walking `referencia` instead of the group gives the order. It must contain every member, as
  // one that is absent would drop out of the result.
  for (uint8_t t : referencia)
    if (std::find(grupo.begin(), grupo.end(), t) != grupo.end()) ordenados.push_back(t);
  return ordenados;
}

// Home and away result and goal fields of a row; the rest of a previous row starts at zero.
void CopiarResultados(const FilaClasificacion& de, FilaClasificacion& a) {
  a.GanadosCasa = de.GanadosCasa;
  a.EmpatadosCasa = de.EmpatadosCasa;
  a.PerdidosCasa = de.PerdidosCasa;
  a.GolesFavorCasa = de.GolesFavorCasa;
  a.GolesContraCasa = de.GolesContraCasa;
  a.GanadosFuera = de.GanadosFuera;
  a.EmpatadosFuera = de.EmpatadosFuera;
  a.PerdidosFuera = de.PerdidosFuera;
  a.GolesFavorFuera = de.GolesFavorFuera;
  a.GolesContraFuera = de.GolesContraFuera;
}

// Reverses what AcumularPartido added to one side's results and goals. The runs cannot be undone
// from a single match and are not touched, and the totals must be recomputed afterwards.
void QuitarPartido(FilaClasificacion& f, const Partido& m, bool local) {
  const int favor = local ? m.Goles[0] : m.Goles[1];
  const int contra = local ? m.Goles[1] : m.Goles[0];
  const Resultado r = ResultadoDe(favor, contra);
  if (local) {
    f.GolesFavorCasa -= favor;
    f.GolesContraCasa -= contra;
    --(r == Resultado::Victoria ? f.GanadosCasa
       : r == Resultado::Empate ? f.EmpatadosCasa
                                : f.PerdidosCasa);
  } else {
    f.GolesFavorFuera -= favor;
    f.GolesContraFuera -= contra;
    --(r == Resultado::Victoria ? f.GanadosFuera
       : r == Resultado::Empate ? f.EmpatadosFuera
                                : f.PerdidosFuera);
  }
}

bool AplicaParticulares(const OpcionesClasificacion& o, const EstadoClasificacion& e) {
  return o.Particulares && e.CriterioOrden == kCriterioPuntos;
}

}  // namespace

void Clasificar(Ordenacion& orden, const TablaClasificacion& tabla, const EstadoLiga& liga,
                const OpcionesClasificacion& o, EstadoClasificacion& e) {
  // The sanction flag is raised just for this sort and lowered again before the early return, so
  // later comparisons through the state use plain points.
  e.AplicarSancion = true;
  OrdenarEquipos(orden, tabla, liga.NumEquipos, e);
  e.AplicarSancion = false;
  if (!AplicaParticulares(o, e)) return;
  // This views `orden` itself, not a copy. That works because a run is written back only once it
  // is settled and nested calls reorder a local group, so each run still shows its sorted order
  // when it is looked up.
  const std::span<const uint8_t> referencia(orden.data(), liga.NumEquipos);
  AplicarParticulares(0, liga.NumEquipos - 1, tabla, orden, PruebaIgualdad::Puntos, referencia,
                      liga, o.ParticularesCompletos, e);
}

void CopiarSanciones(const EstadoLiga& liga, EstadoClasificacion& estado) {
  // Zeroed first so that teams without an entry in the league's list do not keep an older
  // sanction.
  estado.PuntosSancion.fill(0);
  for (int t = 0; t < liga.NumEquipos && t < liga.liga.Equipos.Entradas(); ++t)
    estado.PuntosSancion[t] = liga.liga.Equipos[t].PuntosSancion;
}

void IniciarClasificacion(const EstadoLiga& liga, EstadoClasificacion& estado) {
  estado.JornadaIncluida.fill(true);
  estado.CriterioOrden = 1;
  estado.AplicarSancion = false;
  estado.PuntosVictoria = liga.PuntosVictoriaActual;
  CopiarSanciones(liga, estado);
}

Inclusion TodosLosEquipos() {
  Inclusion todos;
  todos.fill(true);
  return todos;
}

void LimpiarTabla(TablaClasificacion& tabla, int numEquipos) {
  // Rows past the league's teams are left untouched.
  std::fill_n(tabla.begin(), std::min(numEquipos, kFilasClasificacion), FilaClasificacion{});
}

bool PartidoCuenta(const Partido& partido, const Inclusion& incluidos, int numEquipos,
                   const EstadoClasificacion& estado) {
  const int l = partido.Equipos[0];
  const int v = partido.Equipos[1];
  // A team number outside the league cannot index the table; such a match never counts.
  if (l >= numEquipos || v >= numEquipos) return false;
  return EsCierto(partido.Jugado) && incluidos[l] && incluidos[v] &&
         FechaPasa(partido.Fecha, estado);
}

void AcumularClasificacion(const EstadoLiga& liga, const Inclusion& incluidos,
                           TablaClasificacion& tabla, EstadoClasificacion& estado) {
  // The cap keeps the round index inside JornadaIncluida and below kSinPartido, so a real round is
  // never taken for "no match".
  const int jornadas = std::min<int>(liga.NumJornadas, kMaxJornadas);
  for (int r = 0; r < jornadas; ++r) {
    if (!estado.JornadaIncluida[r]) continue;
    for (int s = 0; s < liga.NumEquipos / 2; ++s) {
      const Partido& p = liga.liga.Partidos[r][s];
      if (!PartidoCuenta(p, incluidos, liga.NumEquipos, estado)) continue;
      const PartidoContado contado{static_cast<uint8_t>(r), static_cast<uint8_t>(s)};
      // Overwritten by each later match, so "last" means last in round and slot order, whatever
      // the dates say.
      estado.UltimoPartido[p.Equipos[0]] = contado;
      estado.UltimoPartido[p.Equipos[1]] = contado;
      AcumularPartido(p, tabla);
    }
  }
  CalcularTotales(incluidos, tabla, liga.NumEquipos);
}

// Assigns instead of adding, so it can be run again after the home and away fields change, as
// ClasificacionPrevia does.
void CalcularTotales(const Inclusion& incluidos, TablaClasificacion& tabla, int numEquipos) {
  for (int t = 0; t < std::min(numEquipos, kFilasClasificacion); ++t) {
    if (!incluidos[t]) continue;
    FilaClasificacion& f = tabla[t];
    f.GolesFavor = f.GolesFavorCasa + f.GolesFavorFuera;
    f.GolesContra = f.GolesContraCasa + f.GolesContraFuera;
    f.JugadosCasa = f.GanadosCasa + f.EmpatadosCasa + f.PerdidosCasa;
    f.JugadosFuera = f.GanadosFuera + f.EmpatadosFuera + f.PerdidosFuera;
    f.Jugados = f.JugadosCasa + f.JugadosFuera;
    f.Ganados = f.GanadosCasa + f.GanadosFuera;
    f.Empatados = f.EmpatadosCasa + f.EmpatadosFuera;
    f.Perdidos = f.PerdidosCasa + f.PerdidosFuera;
  }
}

int Puntos(const FilaClasificacion& f, int puntosVictoria) {
  return f.Ganados * puntosVictoria + f.Empatados;
}

int PuntosCasa(const FilaClasificacion& f, int puntosVictoria) {
  return f.GanadosCasa * puntosVictoria + f.EmpatadosCasa;
}

int PuntosFuera(const FilaClasificacion& f, int puntosVictoria) {
  return f.GanadosFuera * puntosVictoria + f.EmpatadosFuera;
}

int PuntosSancionados(const FilaClasificacion& f, int puntosVictoria, int sancion) {
  // With 2 points and a sanction of 3 the result is 0, not -1.
  return std::max(0, Puntos(f, puntosVictoria) - sancion);
}

bool CompararEquipos(int x, int y, int criterio, const TablaClasificacion& tabla,
                     const EstadoClasificacion& estado) {
  return Antes(x, y, criterio, tabla, ReglaDe(estado));
}

bool EquiposIgualados(int x, int y, const TablaClasificacion& tabla, int puntosVictoria) {
  const FilaClasificacion& a = tabla[x];
  const FilaClasificacion& b = tabla[y];
  return Puntos(a, puntosVictoria) == Puntos(b, puntosVictoria) &&
         a.GolesFavor - a.GolesContra == b.GolesFavor - b.GolesContra &&
         a.GolesFavor == b.GolesFavor && a.GolesContra == b.GolesContra;
}

void OrdenarEquipos(std::span<uint8_t> orden, const TablaClasificacion& tabla, int n,
                    const EstadoClasificacion& estado) {
  OrdenarCon(orden, n, estado.CriterioOrden, tabla, ReglaDe(estado));
}

OpcionesClasificacion OpcionesDe(const EstadoLiga& liga) {
  return {liga.PuntosVictoriaActual, EsCierto(liga.liga.Particulares),
          EsCierto(liga.liga.ParticularesCompletos), EsCierto(liga.liga.Flechas)};
}

// Positions are 0-based here, unlike in Ordenar. With points 10, 8, 8, 8, 5, the first pair
// differs, the run covers positions 1 to 3, and the scan resumes at 4, where it ends.
void AplicarParticulares(int primera, int ultima, const TablaClasificacion& tabla,
                         std::span<uint8_t> orden, PruebaIgualdad prueba,
                         std::span<const uint8_t> referencia, const EstadoLiga& liga,
                         bool particularesCompletos, EstadoClasificacion& estado) {
  int k = primera;
  while (k <= ultima - 1) {
    if (!Igualados(orden[k], orden[k + 1], prueba, tabla, estado)) {
      ++k;
      continue;
    }
    const int fin = FinDeRacha(k, ultima, orden, prueba, tabla, estado);
    std::vector<uint8_t> grupo(orden.begin() + k, orden.begin() + fin + 1);
    Inclusion miembros{};
    for (uint8_t t : grupo) miembros[t] = true;

    TablaClasificacion mini{};
    LimpiarTabla(mini, liga.NumEquipos);
    // The round and date filters apply to the meetings as well. This call also replaces the
    // members' UltimoPartido with their last meeting.
    AcumularClasificacion(liga, miembros, mini, estado);
    const bool completa = MiniLigaCompleta(grupo, mini);
    const int s = static_cast<int>(grupo.size());
    // Sanctions are off inside the mini-league; only results between the members count.
    OrdenarCon(grupo, s, kCriterioPuntos, mini,
               {estado.PuntosVictoria, false, estado.PuntosSancion});

    // With the "completos" option, unfinished meetings decide nothing; without it, those played so
    // far do. If none was played, all rows are zero and the group counts as level.
    const bool sigueIgualado =
        (particularesCompletos && !completa) || TodosIgualados(grupo, mini, estado.PuntosVictoria);
    if (sigueIgualado) {
      // The sort above may have shuffled the group, so the reference order has to be restored.
      grupo = EnOrdenDe(grupo, referencia);
    } else {
      // Reached only when some member differs, so any run found inside is smaller than this group
      // and the recursion ends.
      AplicarParticulares(0, s - 1, mini, grupo, PruebaIgualdad::Completa, referencia, liga,
                          particularesCompletos, estado);
    }
    std::copy(grupo.begin(), grupo.end(), orden.begin() + k);
    k = fin + 1;
  }
}

TablaClasificacion ClasificacionPrevia(const EstadoLiga& liga, const TablaClasificacion& actual,
                                       const EstadoClasificacion& estado) {
  TablaClasificacion previa{};
  for (int t = 0; t < liga.NumEquipos; ++t) {
    CopiarResultados(actual[t], previa[t]);
    const PartidoContado u = estado.UltimoPartido[t];
    // Without a counted match there is nothing to take off, and the marker must not be used as a
    // round index.
    if (u.Jornada == kSinPartido) continue;
    const Partido& m = liga.liga.Partidos[u.Jornada][u.Hueco];
    QuitarPartido(previa[t], m, m.Equipos[0] == t);
  }
  CalcularTotales(TodosLosEquipos(), previa, liga.NumEquipos);
  return previa;
}

void RecalcularClasificacion(const EstadoLiga& liga, const OpcionesClasificacion& opciones,
                             EstadoClasificacion& e, bool siempreAnterior) {
  e.PuntosVictoria = opciones.PuntosVictoria;
  // Starting from team-number order makes the outcome for level teams independent of the previous
  // ranking. UltimoPartido is reset because accumulation writes it only for teams with a counted
  // match.
  for (int t = 0; t < kFilasClasificacion; ++t) {
    e.OrdenClasificacion[t] = static_cast<uint8_t>(t);
    e.OrdenAnterior[t] = static_cast<uint8_t>(t);
    e.UltimoPartido[t] = PartidoContado{};
  }
  LimpiarTabla(e.ClasificacionActual, liga.NumEquipos);
  LimpiarTabla(e.ClasificacionAnterior, liga.NumEquipos);
  AcumularClasificacion(liga, TodosLosEquipos(), e.ClasificacionActual, e);
  if (opciones.Flechas || siempreAnterior) {
    // Must come before both Clasificar calls, whose head-to-head step can overwrite the
    // UltimoPartido entries read here. When this block is skipped, the previous table stays zeroed
    // and its ranking stays in team-number order.
    e.ClasificacionAnterior = ClasificacionPrevia(liga, e.ClasificacionActual, e);
    Clasificar(e.OrdenAnterior, e.ClasificacionAnterior, liga, opciones, e);
  }
  Clasificar(e.OrdenClasificacion, e.ClasificacionActual, liga, opciones, e);
}

// The criterion remains in the state, so the next full recomputation sorts by it too, and skips
// the head-to-head step unless it is points.
void ReordenarClasificacion(uint8_t criterio, int numEquipos, EstadoClasificacion& e) {
  e.CriterioOrden = criterio;
  e.AplicarSancion = false;
  OrdenarEquipos(e.OrdenAnterior, e.ClasificacionAnterior, numEquipos, e);
  OrdenarEquipos(e.OrdenClasificacion, e.ClasificacionActual, numEquipos, e);
}

}  // namespace tornelo
