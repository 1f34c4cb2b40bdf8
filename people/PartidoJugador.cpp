/*
 * Counts how often a match belongs in a player's list and builds that list for a season.
 * PartidosDelJugador walks the played matches and asks PartidoDelJugador for each, which adds up
 * the sides where the team plays through VecesEnLado. The player is known only by team and shirt
 * number, so the line-up entries are searched by number.
 */
#include "people/PartidoJugador.h"

#include <algorithm>
#include <array>

#include "league/Texto.h"
#include "people/Contraste.h"
#include "people/Marca.h"

namespace tornelo {

namespace {

constexpr int kPrimeraColumna = 4;  // "P.J.", kind 1
constexpr int kClases = 7;

// Indexed by kind minus 1, so the order must follow ClasePartido.
constexpr std::array<std::string_view, kClases> kEtiquetas = {
    "(Jugados)",         "(Jugados de Titular)",         "(Jugados de Suplente)",
    "(Con Goles)",       "(Con Goles en Propia Puerta)", "(Con Tarjeta Amarilla)",
    "(Con Tarjeta Roja)"};

// Any entry of the line-up from `desde` to before `hasta` is the player's.
bool EnEntradas(const LineaAlineacion& linea, int dorsal, int desde, int hasta) {
  // `hasta` is excluded, so entry kTitulares is the first substitute and not a starter.
  for (int k = desde; k < hasta; ++k)
    if (linea[k].Dorsal == dorsal) return true;
  return false;
}

// What one side's line-up says, before the count is kept from going below 0.
int VecesEnLado(const Liga& liga, const Partido& p, int lado, int equipo, int dorsal,
                ClasePartido clase, bool golesDePortero) {
  const LineaAlineacion& linea = p.Alineacion[lado];
  // Appearances search the whole range of entries, while goals and cards below read one entry
  // only. A number repeated among starters and substitutes therefore counts under both kinds.
  switch (clase) {
    case ClasePartido::Jugados:
      return EnEntradas(linea, dorsal, 0, kEntradasUsadas) ? 1 : 0;
    case ClasePartido::Titular:
      return EnEntradas(linea, dorsal, 0, kTitulares) ? 1 : 0;
    case ClasePartido::Suplente:
      return EnEntradas(linea, dorsal, kTitulares, kEntradasUsadas) ? 1 : 0;
    default:
      break;
  }
  const int k = PrimeraEntrada(linea, dorsal);
  if (k < 0) return 0;
  const EntradaAlineacion& e = linea[k];
  switch (clase) {
    case ClasePartido::ConGoles: {
      const int jugador = JugadorConDorsal(liga, equipo, dorsal);
      // Goalkeeper or not is taken from the squad as it is now. A number no longer in the squad
      // gives -1 and is treated as an outfield player.
      const bool portero = jugador >= 0 && EsPortero(liga.Equipos[equipo].Plantilla[jugador]);
      if (!portero) return GolesDeMarca(e.Marca, false);
      if (golesDePortero) return GolesDeMarca(e.Marca, true);
      // `1 - lado` is the opponent: for side 0 in a 2-3 result, 3 is passed. However many he
      // conceded, the match is listed once.
      return EncajadosDeMarca(e.Marca, p.Goles[1 - lado]) > 0 ? 1 : 0;
    }
    case ClasePartido::PropiaPuerta:
      return GolesPropiosDeMarca(e.Marca);
    case ClasePartido::Amarilla:
      return AmarillasDeTarjeta(e.Tarjeta);
    case ClasePartido::Roja:
      return RojasDeTarjeta(e.Tarjeta);
    default:
      return 0;
  }
}

}  // namespace

int PrimeraEntrada(const LineaAlineacion& linea, int dorsal) {
  for (int k = 0; k < kEntradasUsadas; ++k)
    if (linea[k].Dorsal == dorsal) return k;
  return -1;
}

std::optional<ClasePartido> ClaseDeColumna(int columna) {
  // Column 7 gives 7 - 4 + 1 = 4, ConGoles; columns 3 and 11 give 0 and 8, both outside 1-7.
  const int clase = columna - kPrimeraColumna + 1;
  if (clase < 1 || clase > kClases) return std::nullopt;
  return static_cast<ClasePartido>(clase);
}

std::string_view EtiquetaClase(ClasePartido clase) {
  const int i = static_cast<int>(clase) - 1;
  return i >= 0 && i < kClases ? kEtiquetas[i] : std::string_view();
}

int PartidoDelJugador(const Liga& liga, const Partido& partido, int equipo, int dorsal,
                      ClasePartido clase, bool golesDePortero) {
  // Number 0 would otherwise match any entry whose Dorsal is 0.
  if (dorsal == 0) return 0;
  int veces = 0;
  for (int lado = 0; lado < 2; ++lado)
    if (partido.Equipos[lado] == equipo)
      veces += std::max(0, VecesEnLado(liga, partido, lado, equipo, dorsal, clase, golesDePortero));
  return veces;
}

ListaPartidos PartidosDelJugador(const EstadoLiga& estado, int equipo, int dorsal,
                                 ClasePartido clase, bool golesDePortero) {
  ListaPartidos lista;
  for (int r = 0; r < JornadasDe(estado.NumEquipos); ++r)
    for (int s = 0; s < estado.NumEquipos / 2; ++s) {
      const Partido& p = estado.liga.Partidos[r][s];
      // PartidoDelJugador does not check this itself; other callers must skip unplayed matches on
      // their own.
      if (!EsCierto(p.Jugado)) continue;
      const int veces = PartidoDelJugador(estado.liga, p, equipo, dorsal, clase, golesDePortero);
      // A match with two goals is added twice in a row under ConGoles. A false from Agregar ends
      // the whole walk and keeps what is already listed.
      for (int n = 0; n < veces; ++n)
        if (!lista.Agregar(r, s)) return lista;
    }
  return lista;
}

std::string TituloPartidosDelJugador(const Jugador& j, ClasePartido clase) {
  return "Partidos de " + Utf8DesdeCp1252(j.Apodo.Texto()) + " " +
         std::string(EtiquetaClase(clase));
}

}  // namespace tornelo
