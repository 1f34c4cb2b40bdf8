// Timings of the work a user waits for: reading and saving a full league, and the standings
// recomputation that follows every result click. Each runs in repetitions; read the medians.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LigaGrande.h"
#include "competition/Clasificacion.h"
#include "formats/AbrirGuardar.h"
#include "formats/Disco.h"
#include "formats/FicheroLiga.h"

namespace tornelo {
namespace {

using banco::kEquipos;
using banco::Liga26;

// The league is built on the first call to Liga26(), before the loop starts, so only turning it
// into bytes is timed. DoNotOptimize keeps the compiler from dropping a result nobody uses.
void EscribirLiga(benchmark::State& state) {
  const EstadoLiga& e = Liga26();
  for (auto _ : state) benchmark::DoNotOptimize(EscribirFicheroLiga(e.liga, e.NumEquipos));
}

void LeerLiga(benchmark::State& state) {
  // The bytes are made once, ahead of the loop, so each pass times reading alone.
  const std::vector<uint8_t> datos = EscribirFicheroLiga(Liga26().liga, kEquipos);
  state.counters["bytes"] = static_cast<double>(datos.size());
  for (auto _ : state) benchmark::DoNotOptimize(LeerFicheroLiga(datos));
}

// Benchmarks that read this path write the league there first, so each can run alone or in any
// order.
std::string RutaTemporal() {
  return (std::filesystem::temp_directory_path() / "tornelo-bench.mpw").string();
}

void GuardarLigaEnDisco(benchmark::State& state) {
  const EstadoLiga& e = Liga26();
  const std::string ruta = RutaTemporal();
  // Each pass makes the bytes again and then writes them, so this figure includes the work
  // EscribirLiga times by itself.
  for (auto _ : state)
    benchmark::DoNotOptimize(EscribirConCopia(ruta, EscribirFicheroLiga(e.liga, e.NumEquipos)));
}

// The physical baselines of the two above: the same bytes written to one file and flushed to the
// disk (as a save flushes), and read back whole.
void EscrituraPlana(benchmark::State& state) {
  const std::vector<uint8_t> datos = EscribirFicheroLiga(Liga26().liga, kEquipos);
  const std::string ruta = RutaTemporal() + ".plano";
  for (auto _ : state) {
    {
      // The inner block closes the stream before the flush below; otherwise bytes could still sit
      // in its buffer when the file is forced to disk.
      std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
      f.write(reinterpret_cast<const char*>(datos.data()),
              static_cast<std::streamsize>(datos.size()));
    }
    benchmark::DoNotOptimize(AsegurarFicheroEnDisco(ruta));
  }
}

void LecturaPlana(benchmark::State& state) {
  const std::string ruta = RutaTemporal();
  EscribirConCopia(ruta, EscribirFicheroLiga(Liga26().liga, kEquipos));
  for (auto _ : state) {
    std::ifstream f(ruta, std::ios::binary | std::ios::ate);
    // Opening at the end makes tellg() give the file size, so the buffer is allocated once and
    // filled by one read after going back to the start.
    std::vector<uint8_t> datos(static_cast<std::size_t>(f.tellg()));
    f.seekg(0);
    f.read(reinterpret_cast<char*>(datos.data()), static_cast<std::streamsize>(datos.size()));
    benchmark::DoNotOptimize(datos);
  }
}

void AbrirLigaDeDisco(benchmark::State& state) {
  const std::string ruta = RutaTemporal();
  EscribirConCopia(ruta, EscribirFicheroLiga(Liga26().liga, kEquipos));
  for (auto _ : state) {
    // A new state each pass means nothing carries over from the previous opening; making and
    // destroying it is part of the time.
    EstadoLiga e;
    benchmark::DoNotOptimize(AbrirFicheroLiga(ruta, e));
  }
}

void RecalcularConParticulares(benchmark::State& state) {
  const EstadoLiga& e = Liga26();
  EstadoClasificacion c;
  // Preparation and options stay outside the loop. The same c is recomputed in place each pass, as
  // happens after successive results.
  IniciarClasificacion(e, c);
  const OpcionesClasificacion opciones = OpcionesDe(e);
  for (auto _ : state) {
    RecalcularClasificacion(e, opciones, c);
    benchmark::DoNotOptimize(c.OrdenClasificacion);
  }
}

BENCHMARK(EscribirLiga)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly();
BENCHMARK(LeerLiga)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly();
BENCHMARK(GuardarLigaEnDisco)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly();
BENCHMARK(EscrituraPlana)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly();
BENCHMARK(AbrirLigaDeDisco)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly();
BENCHMARK(LecturaPlana)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly();
// Reported in microseconds, unlike the file benchmarks above.
BENCHMARK(RecalcularConParticulares)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly();

}  // namespace
}  // namespace tornelo
