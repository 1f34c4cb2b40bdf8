#include "competition/Clasificacion.h"

#include <algorithm>

namespace tornelo {
namespace {

// Signed run steps: `Sube` extends (or starts) a positive run, `Baja` a negative one.
void Sube(int32_t& racha) {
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
  return !e.Fechas || fecha == 0 || (e.FechaInicio <= fecha && fecha <= e.FechaFin);
}

}  // namespace

void CopiarSanciones(const EstadoLiga& liga, EstadoClasificacion& estado) {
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
  const int jornadas = std::min<int>(liga.NumJornadas, kMaxJornadas);
  for (int r = 0; r < jornadas; ++r) {
    if (!estado.JornadaIncluida[r]) continue;
    for (int s = 0; s < liga.NumEquipos / 2; ++s) {
      const Partido& p = liga.liga.Partidos[r][s];
      if (!PartidoCuenta(p, incluidos, liga.NumEquipos, estado)) continue;
      const PartidoContado contado{static_cast<uint8_t>(r), static_cast<uint8_t>(s)};
      estado.UltimoPartido[p.Equipos[0]] = contado;
      estado.UltimoPartido[p.Equipos[1]] = contado;
      AcumularPartido(p, tabla);
    }
  }
  CalcularTotales(incluidos, tabla, liga.NumEquipos);
}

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
  return std::max(0, Puntos(f, puntosVictoria) - sancion);
}

}  // namespace tornelo
