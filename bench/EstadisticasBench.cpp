// The statistics views on the largest league: 26 teams of 50 players, every match of the 50
// rounds played with full line-ups and cards.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "board/EstadisticasEquipo.h"
#include "board/EstadisticasJornada.h"
#include "board/EstadisticasLiga.h"
#include "competition/Clasificacion.h"
#include "league/Calendario.h"

namespace tornelo {
namespace {

constexpr int kEquipos = 26;

void LlenarPlantilla(Equipo& equipo) {
  for (int j = 0; j < kMaxJugadores; ++j) {
    Jugador jugador;
    jugador.Dorsal = static_cast<uint8_t>(j + 1);
    jugador.Demarcacion = static_cast<uint8_t>(j % 18);
    jugador.Nacionalidad = static_cast<uint8_t>(j % 5);
    equipo.Plantilla.Agregar(jugador);
  }
}

// Scores and cards from a fixed formula: varied, repeatable, never above the match sheet's 19.
void JugarConAlineaciones(Partido& p, int r, int s) {
  p.Jugado = kVerdadero;
  p.Goles = {static_cast<uint8_t>((r * 7 + s * 3) % 5), static_cast<uint8_t>((r * 5 + s) % 4), 0};
  for (int lado = 0; lado < 2; ++lado)
    for (int i = 0; i < kEntradasConJugador; ++i)
      p.Alineacion[lado][i] = {
          static_cast<uint8_t>((i * 3 + r) % kMaxJugadores + 1),
          static_cast<uint8_t>((i + r + s + lado) % 11 < 5 ? (i + r + s + lado) % 11 : 0), 0};
}

EstadoLiga LigaCompleta() {
  std::vector<std::string> nombres;
  for (int t = 0; t < kEquipos; ++t) nombres.push_back("Club de Futbol " + std::to_string(t + 1));
  EstadoLiga e;
  e.liga = CrearLigaNueva(nombres);
  e.NumEquipos = kEquipos;
  e.NumJornadas = static_cast<uint8_t>(JornadasDe(kEquipos));
  for (int t = 0; t < kEquipos; ++t) LlenarPlantilla(e.liga.Equipos[t]);
  for (int r = 0; r < e.NumJornadas; ++r)
    for (int s = 0; s < kEquipos / 2; ++s) JugarConAlineaciones(e.liga.Partidos[r][s], r, s);
  return e;
}

void BM_EstadisticasLiga(benchmark::State& state) {
  const EstadoLiga liga = LigaCompleta();
  EstadoClasificacion clasificacion;
  IniciarClasificacion(liga, clasificacion);
  for (auto _ : state) {
    EstadisticasLiga e = CalcularEstadisticasLiga(liga, clasificacion, ",");
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_EstadisticasLiga);

void BM_EstadisticasJornada(benchmark::State& state) {
  const EstadoLiga liga = LigaCompleta();
  for (auto _ : state) {
    EstadisticasJornada e = CalculaEstadisticasJornada(liga.liga, kEquipos, 25, ",");
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_EstadisticasJornada);

void BM_EstadisticasEquipos(benchmark::State& state) {
  const EstadoLiga liga = LigaCompleta();
  for (auto _ : state) {
    std::vector<EstadisticaEquipo> e = CalcularEstadisticasEquipos(liga.liga, kEquipos);
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_EstadisticasEquipos);

}  // namespace
}  // namespace tornelo
