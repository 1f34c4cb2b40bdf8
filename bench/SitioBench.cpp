// The season site of the largest league: built in memory, and built and written to a folder,
// beside its physical baseline, the same files of the same bytes written plainly.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <numeric>

#include "LigaGrande.h"
#include "site/SitioWeb.h"

namespace tornelo {
namespace {

using banco::Liga26;
namespace fs = std::filesystem;

fs::path CarpetaTemporal(const char* nombre) {
  const fs::path carpeta = fs::temp_directory_path() / nombre;
  fs::remove_all(carpeta);
  return carpeta;
}

void Contar(benchmark::State& state, const std::vector<FicheroSitio>& sitio) {
  state.counters["ficheros"] = static_cast<double>(sitio.size());
  state.counters["bytes"] = static_cast<double>(
      std::accumulate(sitio.begin(), sitio.end(), std::size_t{0},
                      [](std::size_t n, const FicheroSitio& f) { return n + f.contenido.size(); }));
}

void ConstruirSitioCompleto(benchmark::State& state) {
  const OpcionesSitio opciones;
  for (auto _ : state) benchmark::DoNotOptimize(ConstruirSitio(Liga26(), opciones));
  Contar(state, ConstruirSitio(Liga26(), opciones));
}
BENCHMARK(ConstruirSitioCompleto)->Unit(benchmark::kMillisecond);

void PublicarSitioCompleto(benchmark::State& state) {
  const OpcionesSitio opciones;
  const fs::path carpeta = CarpetaTemporal("tornelo-bench-sitio");
  for (auto _ : state) benchmark::DoNotOptimize(PublicarSitio(Liga26(), carpeta, opciones));
  Contar(state, ConstruirSitio(Liga26(), opciones));
  fs::remove_all(carpeta);
}
BENCHMARK(PublicarSitioCompleto)->Unit(benchmark::kMillisecond);

// The baseline: the same files, made once, written with nothing else to do.
void EscrituraPlanaDelSitio(benchmark::State& state) {
  const std::vector<FicheroSitio> sitio = ConstruirSitio(Liga26(), OpcionesSitio{});
  const fs::path carpeta = CarpetaTemporal("tornelo-bench-plano");
  for (const FicheroSitio& f : sitio) fs::create_directories((carpeta / f.nombre).parent_path());
  for (auto _ : state)
    for (const FicheroSitio& f : sitio) {
      std::ofstream o(carpeta / f.nombre, std::ios::binary | std::ios::trunc);
      o.write(f.contenido.data(), static_cast<std::streamsize>(f.contenido.size()));
    }
  Contar(state, sitio);
  fs::remove_all(carpeta);
}
BENCHMARK(EscrituraPlanaDelSitio)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tornelo
