#include "board/Tablero.h"

#include <utility>

namespace tornelo {
namespace {

constexpr int kEntradasUsadas = 14;  // 0-10 starters, 11-13 substitutes
constexpr int kPesoGolPortero = 43;  // a goalkeeper's goal in `Marca`
constexpr int kPesoGolPropio = 1000;

bool EsPortero(const Jugador* j) {
  return j && j->Demarcacion == 0;
}

int PorterosEnAlineacion(Liga& liga, const Partido& p, int lado) {
  int porteros = 0;
  for (int k = 0; k < kEntradasUsadas; ++k) {
    const EntradaAlineacion& e = p.Alineacion[lado][k];
    if (e.Dorsal != 0 && EsPortero(BuscarJugador(liga, p.Equipos[lado], e.Dorsal))) ++porteros;
  }
  return porteros;
}

// With more than one goalkeeper on the conceding side, a goal added on the board does not count
// against the first of them.
void AnotarGolAlPortero(Liga& liga, Partido& p, int conceden) {
  if (PorterosEnAlineacion(liga, p, conceden) <= 1) return;
  for (int k = 0; k < kEntradasUsadas; ++k) {
    EntradaAlineacion& e = p.Alineacion[conceden][k];
    if (e.Dorsal != 0 && EsPortero(BuscarJugador(liga, p.Equipos[conceden], e.Dorsal))) {
      e.Marca = static_cast<int16_t>(e.Marca + 1);
      return;
    }
  }
}

// The entry of side `s` that scored, or of side `o` that put it into its own net.
bool QuitarGolDeEntrada(Liga& liga, Partido& p, int lado, int k, bool propio) {
  EntradaAlineacion& e = p.Alineacion[lado][k];
  if (e.Dorsal == 0) return false;
  Jugador* j = BuscarJugador(liga, p.Equipos[lado], e.Dorsal);
  if (!j) return false;
  const bool contrastado = EsCierto(j->Contrastado);
  if (propio) {
    if (e.Marca / kPesoGolPropio <= 0) return false;
    e.Marca = static_cast<int16_t>(e.Marca - kPesoGolPropio);
    if (contrastado) j->GolesJugador = static_cast<int16_t>(j->GolesJugador - kPesoGolPropio);
    return true;
  }
  if (EsPortero(j)) {
    if ((e.Marca % 1000) / kPesoGolPortero <= 0) return false;
    e.Marca = static_cast<int16_t>(e.Marca - kPesoGolPortero);
    if (contrastado) j->GolesPortero = static_cast<uint8_t>(j->GolesPortero - 1);
    return true;
  }
  if (e.Marca % 1000 <= 0) return false;
  e.Marca = static_cast<int16_t>(e.Marca - 1);
  if (contrastado) j->GolesJugador = static_cast<int16_t>(j->GolesJugador - 1);
  return true;
}

void QuitarGolAlGoleador(Liga& liga, Partido& p, int s) {
  const int o = 1 - s;
  for (int k = 0; k < kEntradasUsadas; ++k) {
    if (QuitarGolDeEntrada(liga, p, s, k, false)) break;
    if (QuitarGolDeEntrada(liga, p, o, k, true)) break;
  }
  for (int k = 0; k < kEntradasUsadas; ++k) {
    EntradaAlineacion& e = p.Alineacion[o][k];
    if (e.Dorsal == 0 || !EsPortero(BuscarJugador(liga, p.Equipos[o], e.Dorsal))) continue;
    if ((e.Marca % 1000) % kPesoGolPortero > 0) {
      e.Marca = static_cast<int16_t>(e.Marca - 1);
      return;
    }
  }
}

ClicEnGol ClicIzquierdo(EstadoLiga& estado, Partido& p, int s) {
  if (!EsCierto(p.Jugado)) {
    p.Jugado = kVerdadero;
    p.Goles[0] = p.Goles[1] = 0;
    p.Arbitro = kSinArbitro;
    p.Asistencia = 0;
    p.Fecha = 0;
    p.Notas.clear();
    p.ComentarioArbitral.clear();
    return {true, false, s == 0 ? kJugadoDesdeLocal : kJugadoDesdeVisitante};
  }
  if (p.Goles[s] >= kMaxGolesTablero) return {};
  ++p.Goles[s];
  AnotarGolAlPortero(estado.liga, p, 1 - s);
  return {true, false, s == 0 ? kGolLocal : kGolVisitante};
}

ClicEnGol ClicDerecho(EstadoLiga& estado, Partido& p, int s) {
  if (!EsCierto(p.Jugado)) return {};
  if (p.Goles[s] == 0) return {false, true, -1};
  --p.Goles[s];
  QuitarGolAlGoleador(estado.liga, p, s);
  return {true, false, s == 0 ? kGolQuitadoLocal : kGolQuitadoVisitante};
}

}  // namespace

Partido& PartidoEnJornada(EstadoLiga& estado, int slot) {
  return estado.liga.Partidos[estado.JornadaActual - 1][slot];
}

const Partido& PartidoEnJornada(const EstadoLiga& estado, int slot) {
  return estado.liga.Partidos[estado.JornadaActual - 1][slot];
}

Jugador* BuscarJugador(Liga& liga, int equipo, int dorsal) {
  if (dorsal == 0 || equipo < 0 || equipo >= liga.Equipos.Entradas()) return nullptr;
  Lista<Jugador>& plantilla = liga.Equipos[equipo].Plantilla;
  for (int i = 0; i < plantilla.Entradas(); ++i)
    if (plantilla[i].Dorsal == dorsal) return &plantilla[i];
  return nullptr;
}

ClicEnGol ClicGol(EstadoLiga& estado, int slot, int lado, BotonRaton boton) {
  Partido& p = PartidoEnJornada(estado, slot);
  if (p.Bloqueado()) return {};
  switch (boton) {
    case BotonRaton::Izquierdo:
      return ClicIzquierdo(estado, p, lado);
    case BotonRaton::Derecho:
      return ClicDerecho(estado, p, lado);
    case BotonRaton::Otro:
      return {};
  }
  return {};
}

int BorrarPartido(EstadoLiga& estado, int slot, int lado) {
  Partido& p = PartidoEnJornada(estado, slot);
  p.Jugado = kFalso;
  for (int s = 0; s < 2; ++s) {
    p.Goles[s] = 0;
    for (int k = 0; k < kEntradasUsadas; ++k) {
      DeshacerEntrada(estado.liga, p.Alineacion[s][k], p.Equipos[s], k);
      p.Alineacion[s][k] = EntradaAlineacion{};
    }
  }
  return lado == 0 ? kBorradoDesdeLocal : kBorradoDesdeVisitante;
}

void DeshacerEntrada(Liga& liga, const EntradaAlineacion& e, int equipo, int indice) {
  Jugador* j = BuscarJugador(liga, equipo, e.Dorsal);
  if (!j || !EsCierto(j->Contrastado)) return;
  auto menos = [](uint8_t& v, int n) { v = static_cast<uint8_t>(v - n); };
  switch (e.Tarjeta) {
    case 1:
      menos(j->Amarillas, 1);
      break;
    case 2:
      menos(j->Amarillas, 2);
      menos(j->Rojas, 1);
      break;
    case 3:
      menos(j->Rojas, 1);
      break;
    case 4:
      menos(j->Amarillas, 1);
      menos(j->Rojas, 1);
      break;
    default:
      break;
  }
  if (EsPortero(j)) {
    j->GolesJugador = static_cast<int16_t>(j->GolesJugador - kPesoGolPropio * (e.Marca / 1000));
    menos(j->GolesPortero, (e.Marca % 1000) / kPesoGolPortero);
  } else {
    j->GolesJugador = static_cast<int16_t>(j->GolesJugador - e.Marca);
  }
  menos(j->Jugados, 1);
  if (indice <= 10)
    menos(j->JugadosTitular, 1);
  else
    menos(j->JugadosSuplente, 1);
}

bool AlternarBloqueo(EstadoLiga& estado, int slot) {
  Partido& p = PartidoEnJornada(estado, slot);
  p.Arbitro = static_cast<int16_t>(p.Bloqueado() ? p.Arbitro - kBloqueo : p.Arbitro + kBloqueo);
  return p.Bloqueado();
}

Posicion PosicionDeNombre(const EstadoLiga& estado, int indice) {
  const int h = estado.NumEquipos / 2;
  return indice < h ? Posicion{indice, 0} : Posicion{indice - h, 1};
}

bool PuedeArrastrar(const EstadoLiga& estado, int indice) {
  return !EsCierto(PartidoEnJornada(estado, PosicionDeNombre(estado, indice).slot).Jugado);
}

int JornadaReciproca(int jornada, int numEquipos) {
  return jornada <= numEquipos - 1 ? jornada + numEquipos - 1 : jornada - numEquipos + 1;
}

void IntercambiarEquipos(EstadoLiga& estado, int origen, int destino) {
  const Posicion a = PosicionDeNombre(estado, origen);
  const Posicion b = PosicionDeNombre(estado, destino);
  auto& jornada = estado.liga.Partidos[estado.JornadaActual - 1];
  std::swap(jornada[a.slot].Equipos[a.lado], jornada[b.slot].Equipos[b.lado]);
}

void IntercambiarEnReciproca(EstadoLiga& estado, int origen, int destino) {
  const Posicion a = PosicionDeNombre(estado, origen);
  const Posicion b = PosicionDeNombre(estado, destino);
  auto& reciproca =
      estado.liga.Partidos[JornadaReciproca(estado.JornadaActual, estado.NumEquipos) - 1];
  if (EsCierto(reciproca[a.slot].Jugado) || EsCierto(reciproca[b.slot].Jugado)) return;
  std::swap(reciproca[a.slot].Equipos[1 - a.lado], reciproca[b.slot].Equipos[1 - b.lado]);
}

int JornadaAnterior(const EstadoLiga& estado) {
  return estado.JornadaActual <= 1 ? estado.NumJornadas : estado.JornadaActual - 1;
}

int JornadaSiguiente(const EstadoLiga& estado) {
  return estado.JornadaActual >= estado.NumJornadas ? 1 : estado.JornadaActual + 1;
}

int JornadaDelBoton(const EstadoLiga& estado) {
  const int n = estado.NumEquipos;
  return (n + estado.JornadaActual - 2) % (2 * n - 2) + 1;
}

void IrAJornada(EstadoLiga& estado, int jornada) {
  estado.JornadaActual = static_cast<uint8_t>(jornada);
  estado.liga.JornadaGuardada = static_cast<uint8_t>(jornada);
}

}  // namespace tornelo
