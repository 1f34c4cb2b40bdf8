// The evolution charts on the largest league, over every round.
#include <benchmark/benchmark.h>

#include "LigaGrande.h"
#include "competition/Evolucion.h"

namespace tornelo {
namespace {

using banco::Liga26;

void BM_Evolucion(benchmark::State& state) {
  const EstadoLiga& liga = Liga26();
  EstadoClasificacion clasificacion;
  // The standings state and the range are made once, before timing starts, and serve every pass.
  IniciarClasificacion(liga, clasificacion);
  const RangoEvolucion rango = RangoDeEvolucion(std::nullopt, liga.NumJornadas);
  for (auto _ : state) {
    // OpcionesDe is called inside the loop, so its cost is included in the figure.
    EvolucionEquipos e = CalcularEvolucion(liga, OpcionesDe(liga), clasificacion, rango);
    benchmark::DoNotOptimize(e);
  }
}
// Reported in milliseconds instead of the library's default nanoseconds.
BENCHMARK(BM_Evolucion)->Unit(benchmark::kMillisecond);

void BM_EvolucionLiga(benchmark::State& state) {
  const EstadoLiga& liga = Liga26();
  const RangoEvolucion rango = RangoDeEvolucion(std::nullopt, liga.NumJornadas);
  for (auto _ : state) {
    // This variant needs no standings state, only the league and the range.
    EvolucionLiga e = CalcularEvolucionLiga(liga, rango);
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_EvolucionLiga)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tornelo
