// The statistics views on the largest league.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "LigaGrande.h"
#include "board/EstadisticasEquipo.h"
#include "board/EstadisticasJornada.h"
#include "board/EstadisticasLiga.h"
#include "competition/Clasificacion.h"

namespace tornelo {
namespace {

using banco::kEquipos;
using banco::Liga26;

void BM_EstadisticasLiga(benchmark::State& state) {
  const EstadoLiga& liga = Liga26();
  EstadoClasificacion clasificacion;
  // Prepared once, outside the timed loop, so the figure covers the statistics and not the setting
  // up of the standings.
  IniciarClasificacion(liga, clasificacion);
  for (auto _ : state) {
    EstadisticasLiga e = CalcularEstadisticasLiga(liga, clasificacion, ",");
    // Makes the result count as used; otherwise the compiler could drop the calculation being
    // timed.
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_EstadisticasLiga);

void BM_EstadisticasJornada(benchmark::State& state) {
  // Fetched before the loop, so that obtaining the league is not timed.
  const EstadoLiga& liga = Liga26();
  for (auto _ : state) {
    EstadisticasJornada e = CalculaEstadisticasJornada(liga.liga, kEquipos, 25, ",");
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_EstadisticasJornada);

void BM_EstadisticasEquipos(benchmark::State& state) {
  const EstadoLiga& liga = Liga26();
  for (auto _ : state) {
    // The vector is created and destroyed on each pass, so its allocations are part of the figure.
    std::vector<EstadisticaEquipo> e = CalcularEstadisticasEquipos(liga.liga, kEquipos);
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_EstadisticasEquipos);

}  // namespace
}  // namespace tornelo
