// Importing a real 380-match season (football.json and the same season as CSV), beside its
// physical baseline: a plain read of the same bytes from the disk.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "formats/Temporada.h"

namespace tornelo {
namespace {

const std::string kTemporada = std::string(TORNELO_DATOS) + "/temporadas/2014-15-es.1.json";

std::string RutaCsv() {
  static const std::string ruta = [] {
    const auto r = ImportarFicheroTemporada(kTemporada, std::nullopt);
    const std::string csv = std::string(TORNELO_BENCH_TMP) + "/tornelo-bench-temporada.csv";
    std::ofstream(csv, std::ios::binary)
        << ExportarTemporada(*r.estado, FormatoTemporada::Csv, "x");
    return csv;
  }();
  return ruta;
}

void Importar(benchmark::State& state, const std::string& ruta) {
  for (auto _ : state) {
    const auto r = ImportarFicheroTemporada(ruta, std::nullopt);
    if (!r.estado) state.SkipWithError(r.error.c_str());
    benchmark::DoNotOptimize(r);
  }
}

void ImportarTemporadaJson(benchmark::State& state) {
  Importar(state, kTemporada);
}
void ImportarTemporadaCsv(benchmark::State& state) {
  Importar(state, RutaCsv());
}

void Leer(benchmark::State& state, const std::string& ruta) {
  for (auto _ : state) {
    std::ifstream f(ruta, std::ios::binary | std::ios::ate);
    std::string datos(static_cast<std::size_t>(f.tellg()), '\0');
    f.seekg(0);
    f.read(datos.data(), static_cast<std::streamsize>(datos.size()));
    state.counters["bytes"] = static_cast<double>(datos.size());
    benchmark::DoNotOptimize(datos);
  }
}

void LecturaPlanaJson(benchmark::State& state) {
  Leer(state, kTemporada);
}
void LecturaPlanaCsv(benchmark::State& state) {
  Leer(state, RutaCsv());
}

BENCHMARK(ImportarTemporadaJson)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly();
BENCHMARK(LecturaPlanaJson)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly();
BENCHMARK(ImportarTemporadaCsv)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly();
BENCHMARK(LecturaPlanaCsv)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly();

}  // namespace
}  // namespace tornelo
