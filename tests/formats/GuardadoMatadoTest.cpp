// "Guardar" under a real kill: a child process saves the league in a loop and is killed with
// SIGKILL at random moments. Whatever moment the kill hits, the league file and its backup must
// each be either absent or a complete league as one of the saves wrote it, and one of them must
// be there. Runs on POSIX systems (fork, kill).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>
#include <vector>

#include "formats/AbrirGuardar.h"
#include "formats/FicheroLiga.h"
#include "tests/comun/LigaEjemplo.h"

namespace tornelo {
namespace {
namespace fs = std::filesystem;

constexpr int kRondas = 150;
constexpr int kEsperaMaximaUs = 20000;

std::vector<uint8_t> Contenido(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Four saves of a 20-team league that differ in a result and in the length of a match's notes, so
// that a file mixing two of them, or cut short, is none of them.
std::vector<EstadoLiga> Versiones(const std::string& ruta) {
  std::vector<EstadoLiga> v;
  for (int i = 0; i < 4; ++i) {
    EstadoLiga e;
    e.liga = CrearLigaNueva(prueba::NombresPorDefecto(20));
    e.NumEquipos = 20;
    e.NumJornadas = 38;
    e.LigaAbierta = true;
    e.RutaFichero = ruta;
    Partido& p = e.liga.Partidos[0][0];
    p.Jugado = kVerdadero;
    p.Goles = {static_cast<uint8_t>(i), static_cast<uint8_t>(3 - i), 0};
    p.Notas = std::string(4000 * i, 'n');
    v.push_back(std::move(e));
  }
  return v;
}

unsigned Semilla() {
  const char* s = std::getenv("TORNELO_SEMILLA_GUARDADO");
  return s ? static_cast<unsigned>(std::strtoul(s, nullptr, 10)) : 20261215u;
}

// Absent, or a league the reader opens whose bytes are one of the saves.
::testing::AssertionResult AusenteOUnaVersion(const fs::path& p,
                                              const std::vector<std::vector<uint8_t>>& escritos,
                                              bool& presente) {
  std::error_code ec;
  presente = fs::exists(p, ec);
  if (!presente) return ::testing::AssertionSuccess();
  const std::vector<uint8_t> datos = Contenido(p);
  if (!LeerFicheroLiga(datos)) {
    return ::testing::AssertionFailure() << p << " (" << datos.size() << " bytes) does not open";
  }
  for (const auto& e : escritos) {
    if (e == datos) return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << p << " opens but is none of the saved versions";
}

[[noreturn]] void GuardarSinFin(std::vector<EstadoLiga> versiones) {
  for (std::size_t i = 1;; ++i) GuardarLiga(versiones[i % versiones.size()], [] { return false; });
}

TEST(GuardadoMatado, EveryKillLeavesAWholeLeagueFileOrBackup) {
  const fs::path dir = fs::temp_directory_path() / ("tornelo-matado-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string ruta = (dir / "Liga.mpw").string();
  std::vector<EstadoLiga> versiones = Versiones(ruta);
  std::vector<std::vector<uint8_t>> escritos;
  for (const EstadoLiga& e : versiones) {
    escritos.push_back(EscribirFicheroLiga(e.liga, e.NumEquipos, e.VersionFichero));
  }
  ASSERT_EQ(GuardarLiga(versiones[0], [] { return false; }), Aviso::Ninguno);

  const unsigned semilla = Semilla();
  std::mt19937 azar(semilla);
  std::uniform_int_distribution<int> espera(0, kEsperaMaximaUs);
  for (int ronda = 0; ronda < kRondas; ++ronda) {
    SCOPED_TRACE("TORNELO_SEMILLA_GUARDADO=" + std::to_string(semilla) + ", round " +
                 std::to_string(ronda));
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) GuardarSinFin(versiones);
    std::this_thread::sleep_for(std::chrono::microseconds(espera(azar)));
    ASSERT_EQ(::kill(hijo, SIGKILL), 0);
    int estado = 0;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFSIGNALED(estado));

    bool liga = false, copia = false;
    ASSERT_TRUE(AusenteOUnaVersion(ruta, escritos, liga));
    ASSERT_TRUE(AusenteOUnaVersion(RutaCopia(ruta), escritos, copia));
    ASSERT_TRUE(liga || copia) << "neither the league file nor its backup is there";
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tornelo
