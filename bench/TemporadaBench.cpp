// Importing a real 380-match season (football.json and the same season as CSV), beside its
// physical baseline: a plain read of the same bytes from the disk.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "formats/JornadasPorFecha.h"
#include "formats/Temporada.h"

namespace tornelo {
namespace {

const std::string kTemporada = std::string(TORNELO_DATOS) + "/temporadas/2014-15-es.1.json";

// The first call imports the JSON season and writes it out as CSV; later calls return the same
// path without writing again. Either CSV benchmark can therefore run alone.
std::string RutaCsv() {
  static const std::string ruta = [] {
    const auto r = ImportarFicheroTemporada(kTemporada, std::nullopt);
    const std::string csv = std::string(TORNELO_BENCH_TMP) + "/tornelo-bench-temporada.csv";
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // its path is returned.
    std::ofstream(csv, std::ios::binary)
        << ExportarTemporada(*r.estado, FormatoTemporada::Csv, "x");
    return csv;
  }();
  return ruta;
}

void Importar(benchmark::State& state, const std::string& ruta) {
  for (auto _ : state) {
    const auto r = ImportarFicheroTemporada(ruta, std::nullopt);
    // A failed import marks the benchmark as an error, so its time is not taken for a valid
    // figure.
    if (!r.estado) state.SkipWithError(r.error.c_str());
    benchmark::DoNotOptimize(r);
  }
}

void ImportarTemporadaJson(benchmark::State& state) {
  Importar(state, kTemporada);
}
void ImportarTemporadaCsv(benchmark::State& state) {
  // RutaCsv() is evaluated before Importar starts its loop, so creating the CSV is not timed.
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

// A 20-team season laid out round by round on weekends, twelve of its matches played one to four
// weeks late on a Wednesday, as a real season has them.
std::vector<PartidoConFecha> TemporadaConAplazados() {
  constexpr int n = 20;
  std::vector<PartidoConFecha> ps;
  for (int r = 0; r < 2 * n - 2; ++r) {
    const int base = r % (n - 1);
    for (int s = 0; s < n / 2; ++s) {
      // Circle method: team 19 stays fixed while the other 19 rotate. In round 0, slot 0 pairs 19
      // with 0, slot 1 pairs 1 with 18 and slot 2 pairs 2 with 17, so each team plays once a
      // round.
      int a = s == 0 ? n - 1 : (base + s) % (n - 1);
      int b = (base + n - 1 - s) % (n - 1);
      // The second half repeats the pairings with the sides swapped. Slot 0 also swaps on odd
      // bases, so team 19 alternates sides: round 1 gives 1 against 19, and round 20 gives 19
      // against 1.
      if ((s == 0 && base % 2 == 1) != (r >= n - 1)) std::swap(a, b);
      // Rounds are seven days apart; even slots fall on the first day and odd slots on the next.
      ps.push_back({a, b, 45500.0 + 7 * r + s % 2});
    }
  }
  // With ten matches a round, a step of 31 never picks two from the same round, and the last
  // index, 348, is within the 380. Delays cycle through 4, 11, 18 and 25 days: k = 1 moves match
  // 38, round 3 slot 8, from 45521 to 45532.
  for (int k = 0; k < 12; ++k) ps[static_cast<std::size_t>(k * 31 + 7)].fecha += 4 + 7 * (k % 4);
  return ps;
}

void FormarJornadasConDoceAplazados(benchmark::State& state) {
  const std::vector<PartidoConFecha> ps = TemporadaConAplazados();
  for (auto _ : state) {
    // The 20 must match n in TemporadaConAplazados, whose team indices run from 0 to 19.
    const JornadasFormadas f = FormarJornadasPorFecha(ps, 20);
    if (f.jornada.empty()) state.SkipWithError("sin jornadas");
    benchmark::DoNotOptimize(f);
  }
}

// Its baseline: one pass sorting the same 380 matches by date.
void OrdenarPorFecha(benchmark::State& state) {
  const std::vector<PartidoConFecha> ps = TemporadaConAplazados();
  for (auto _ : state) {
    // Sorting happens in place, so each pass needs a fresh copy; otherwise later passes would sort
    // data already in order. The copy is part of the time.
    std::vector<PartidoConFecha> copia = ps;
    std::stable_sort(copia.begin(), copia.end(),
                     [](const auto& a, const auto& b) { return a.fecha < b.fecha; });
    benchmark::DoNotOptimize(copia);
  }
}

BENCHMARK(FormarJornadasConDoceAplazados)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly();
BENCHMARK(OrdenarPorFecha)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly();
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
