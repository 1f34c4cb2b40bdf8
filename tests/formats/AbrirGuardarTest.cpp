/*
 * Tests opening, saving and closing league files with real files on disk. The fixture gives every
 * test an empty temporary folder; a test writes bytes there, opens them into an EstadoLiga,
 * changes and saves it, and then compares the state, the league file and its backup. A save goes
 * through a ".guardando" file beside the league, so a folder of that name is the way to make
 * writes fail. The functions answer with an Aviso, and Aviso::Ninguno means success.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "formats/AbrirGuardar.h"
#include "formats/FicheroLiga.h"
#include "tests/comun/LigaEjemplo.h"

namespace tornelo {
namespace {
namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector, not an error, so a comparison with a missing
// file fails on its content.
std::vector<uint8_t> Contenido(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void Escribir(const fs::path& p, const std::vector<uint8_t>& datos) {
  // The unnamed stream closes at the end of the statement, so the bytes are on file before the
  // next line opens it. Earlier content is replaced.
  std::ofstream(p, std::ios::binary)
      .write(reinterpret_cast<const char*>(datos.data()), datos.size());
}

class AbrirGuardar : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder, so tests run at the same time in separate processes
    // do not touch each other's files.
    dir_ =
        fs::temp_directory_path() /
        ("tornelo-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what a run that was cut off before TearDown may have left.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Ruta(const std::string& nombre) const { return (dir_ / nombre).string(); }

  // An open league whose file is `nombre`.
  EstadoLiga Abierta(const std::string& nombre) {
    Escribir(Ruta(nombre), EscribirFicheroLiga(prueba::LigaCompleta(), 4));
    EstadoLiga e;
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be used
    // in a function that returns one.
    EXPECT_EQ(AbrirFicheroLiga(Ruta(nombre), e), Aviso::Ninguno);
    return e;
  }

  fs::path dir_;
};

// The last character is replaced whatever it is; a name without extension loses its final letter.
TEST(RutasLiga, BackupReplacesTheLastCharacter) {
  EXPECT_EQ(RutaCopia("/ligas/temporada.mpw"), "/ligas/temporada.mp$");
  EXPECT_EQ(RutaCopia("liga"), "lig$");
  EXPECT_EQ(TituloDe("/ligas/temporada.mpw"), "temporada.mpw");
}

TEST_F(AbrirGuardar, OpeningSetsTheOpenLeagueValues) {
  EstadoLiga e = Abierta("liga.mpw");
  EXPECT_TRUE(e.LigaAbierta);
  EXPECT_FALSE(e.Cambiado);
  EXPECT_EQ(e.NumEquipos, 4);
  // Four teams meet twice: 2 x (4 - 1) = 6 rounds.
  EXPECT_EQ(e.NumJornadas, 6);
  // Comes from the JornadaGuardada stored in the sample league.
  EXPECT_EQ(e.JornadaActual, 2);
  EXPECT_EQ(e.PuntosVictoriaActual, 2);
  EXPECT_EQ(e.RutaFichero, Ruta("liga.mpw"));
  EXPECT_EQ(e.TituloFichero, "liga.mpw");
  EXPECT_EQ(e.liga, prueba::LigaCompleta());
}

TEST_F(AbrirGuardar, MissingAndEmptyFilesDoNotExistAndLeaveNothingBehind) {
  EstadoLiga e;
  EXPECT_EQ(AbrirFicheroLiga(Ruta("nada.mpw"), e), Aviso::FicheroNoExiste);
  EXPECT_FALSE(fs::exists(Ruta("nada.mpw")));
  // A file of zero bytes counts as missing, and the attempt to open it also removes it from the
  // disk.
  Escribir(Ruta("vacio.mpw"), {});
  EXPECT_EQ(AbrirFicheroLiga(Ruta("vacio.mpw"), e), Aviso::FicheroNoExiste);
  EXPECT_FALSE(fs::exists(Ruta("vacio.mpw")));
  EXPECT_FALSE(e.LigaAbierta);
}

TEST_F(AbrirGuardar, UnreadableFilesLeaveTheOpenLeagueAsItWas) {
  EstadoLiga e = Abierta("buena.mpw");
  // A believable start, version 9 and 4 teams, that breaks off after three more bytes.
  Escribir(Ruta("mala.mpw"), {9, 4, 1, 2, 3});
  EXPECT_EQ(AbrirFicheroLiga(Ruta("mala.mpw"), e), Aviso::ErrorApertura);
  EXPECT_EQ(AbrirFicheroLiga(dir_.string(), e), Aviso::ErrorApertura) << "a folder";
  EXPECT_EQ(e.RutaFichero, Ruta("buena.mpw"));
  EXPECT_EQ(e.liga, prueba::LigaCompleta());
  EXPECT_EQ(TextosDe(Aviso::ErrorApertura).mensaje, "Error en la apertura del fichero");
  EXPECT_EQ(TextosDe(Aviso::ErrorApertura).titulo, "Error");
}

TEST_F(AbrirGuardar, VersionLessFilesOpenByTheirLength) {
  EstadoLiga origen = Abierta("liga.mpw");
  // The sample league was saved on round 2, so reading back 3 shows that this layout takes the
  // round from the open state.
  origen.JornadaActual = 3;
  Escribir(Ruta("vieja.mpw"), EscribirVersion3x(origen));
  EstadoLiga e;
  ASSERT_EQ(AbrirFicheroLiga(Ruta("vieja.mpw"), e), Aviso::Ninguno);
  EXPECT_EQ(e.NumEquipos, 4);
  EXPECT_EQ(e.JornadaActual, 3);
}

TEST_F(AbrirGuardar, SavingTwiceKeepsTheFirstSaveAsBackup) {
  EstadoLiga e = Abierta("liga.mpw");
  // Stands in for the retry question, which GuardarLiga asks after a failed write: true tries
  // again, false gives up.
  auto nunca = [] {
    ADD_FAILURE() << "nothing failed, nothing to retry";
    return false;
  };
  e.liga.Equipos[1].Socios = 111;
  e.Cambiado = true;
  ASSERT_EQ(GuardarLiga(e, nunca), Aviso::Ninguno);
  EXPECT_FALSE(e.Cambiado);
  // Taken between the two saves, since the second one must move exactly these bytes to the backup.
  const auto primera = Contenido(Ruta("liga.mpw"));
  e.liga.Equipos[1].Socios = 222;
  ASSERT_EQ(GuardarLiga(e, nunca), Aviso::Ninguno);
  EXPECT_EQ(Contenido(Ruta("liga.mp$")), primera);
  EXPECT_EQ(LeerFicheroLiga(Contenido(Ruta("liga.mpw")))->liga.Equipos[1].Socios, 222);
  EXPECT_FALSE(fs::exists(Ruta("liga.mpw.guardando")));
}

TEST_F(AbrirGuardar, AFailedWriteLeavesFileAndBackupAsTheyWereAndRetriesOnce) {
  EstadoLiga e = Abierta("liga.mpw");
  // Three bytes that no save would produce, so any change to the backup shows.
  Escribir(Ruta("liga.mp$"), {1, 2, 3});
  const auto fichero = Contenido(Ruta("liga.mpw"));
  // A folder where the temporary file would go makes every write fail.
  fs::create_directory(Ruta("liga.mpw.guardando"));
  e.Cambiado = true;
  int preguntas = 0;
  // The answer is always yes, yet the question comes once: the first failure asks, and the failure
  // of the second attempt ends the save.
  EXPECT_EQ(GuardarLiga(e, [&] { return ++preguntas, true; }), Aviso::NoSePudoGuardar);
  EXPECT_EQ(preguntas, 1);
  EXPECT_TRUE(e.Cambiado);
  EXPECT_EQ(Contenido(Ruta("liga.mpw")), fichero);
  EXPECT_EQ(Contenido(Ruta("liga.mp$")), (std::vector<uint8_t>{1, 2, 3}));

  preguntas = 0;
  // Here the answer is no, and the version-less save gives up after that one question.
  EXPECT_EQ(GuardarVersion3x(e, [&] { return ++preguntas, false; }), Aviso::NoSePudoGuardar);
  EXPECT_EQ(preguntas, 1);

  // Closing takes no retry question. When its save fails the league stays open, so the changes are
  // not lost.
  EXPECT_EQ(GuardarYCerrar(e), Aviso::ErrorAlCerrar);
  EXPECT_TRUE(e.LigaAbierta);
  EXPECT_EQ(Contenido(Ruta("liga.mpw")), fichero);
}

TEST_F(AbrirGuardar, RetryAfterAPassingFailureSaves) {
  EstadoLiga e = Abierta("liga.mpw");
  fs::create_directory(Ruta("liga.mpw.guardando"));
  e.Cambiado = true;
  // fs::remove returns true when it deleted something, so the callback both clears the obstacle
  // and asks for the retry.
  auto quitarEstorbo = [&] { return fs::remove(Ruta("liga.mpw.guardando")); };
  EXPECT_EQ(GuardarLiga(e, quitarEstorbo), Aviso::Ninguno);
  EXPECT_FALSE(e.Cambiado);
  EXPECT_TRUE(fs::exists(Ruta("liga.mp$")));
}

TEST_F(AbrirGuardar, SaveAndClose) {
  EstadoLiga e;
  EXPECT_EQ(GuardarYCerrar(e), Aviso::NoHayFicheroAbierto);
  EXPECT_EQ(TextosDe(Aviso::NoHayFicheroAbierto).mensaje, "No hay fichero abierto");
  e = Abierta("liga.mpw");
  e.Cambiado = true;
  EXPECT_EQ(GuardarYCerrar(e), Aviso::Ninguno);
  EXPECT_FALSE(e.LigaAbierta);
  EXPECT_FALSE(e.Cambiado);
  EXPECT_TRUE(fs::exists(Ruta("liga.mp$")));
}

TEST_F(AbrirGuardar, VersionLessSaveReplacesTheFileButNotTheModel) {
  EstadoLiga e = Abierta("liga.mpw");
  const Liga antes = e.liga;
  ASSERT_EQ(GuardarVersion3x(e, [] { return false; }), Aviso::Ninguno);
  EXPECT_EQ(fs::file_size(Ruta("liga.mpw")), kTamanoVersion3x);
  EXPECT_EQ(e.liga, antes);
  // The league in memory is still whole, so a normal save restores the full file and the
  // version-less one becomes the backup.
  ASSERT_EQ(GuardarLiga(e, [] { return false; }), Aviso::Ninguno);
  EXPECT_EQ(fs::file_size(Ruta("liga.mp$")), kTamanoVersion3x);
  EXPECT_EQ(LeerFicheroLiga(Contenido(Ruta("liga.mpw")))->liga, antes);
}

TEST_F(AbrirGuardar, ASavedRoundOutsideTheLeagueOpensOnRoundOne) {
  Liga l = prueba::LigaCompleta();
  // With six rounds, 0 lies just below the valid range, 7 just above it and 200 far outside.
  for (uint8_t guardada : {0, 7, 200}) {
    l.JornadaGuardada = guardada;
    Escribir(Ruta("liga.mpw"), EscribirFicheroLiga(l, 4));
    EstadoLiga e;
    ASSERT_EQ(AbrirFicheroLiga(Ruta("liga.mpw"), e), Aviso::Ninguno);
    EXPECT_EQ(e.JornadaActual, 1) << int(guardada);
    EXPECT_EQ(e.liga.JornadaGuardada, guardada) << "the file's value is kept";
  }
}

}  // namespace
}  // namespace tornelo
