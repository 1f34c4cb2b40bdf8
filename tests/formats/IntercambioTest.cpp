/*
 * Tests the files that carry one team or one player between leagues, and the bulk exports that
 * write them. The first tests work in memory: they compare the bytes with the records of the
 * league file, read them back, and then cut or damage them. The ExportacionTest ones write to a
 * temporary folder and compare the whole set of files found there, so a missing file and one too
 * many both fail. Names that do not suit a file name must be skipped without stopping the rest of
 * the export.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "formats/FicheroLiga.h"
#include "formats/Intercambio.h"
#include "tests/comun/LigaEjemplo.h"

namespace tornelo {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty vector.
std::vector<uint8_t> Leer(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

bool Contiene(const std::vector<uint8_t>& todo, const std::vector<uint8_t>& parte) {
  return std::search(todo.begin(), todo.end(), parte.begin(), parte.end()) != todo.end();
}

TEST(FicheroEquipo, HoldsTheLeagueFileRecordThenBothNames) {
  const Liga liga = prueba::LigaCompleta();
  const std::vector<uint8_t> bytes = BytesFicheroEquipo(liga, 0);
  // The names at the end take 50 + 18 = 68 bytes. Without this check a short result would put the
  // iterators below before the start, and an empty record would pass as contained.
  ASSERT_GT(bytes.size(), 68u);
  const std::vector<uint8_t> registro(bytes.begin(), bytes.end() - 68);
  // The team record has to be the very bytes the league file holds, not just an equivalent
  // encoding.
  EXPECT_TRUE(Contiene(EscribirFicheroLiga(liga, 4), registro));
  EXPECT_TRUE(std::equal(bytes.end() - 68, bytes.end() - 18, liga.Nombres[0].bytes.begin()));
  EXPECT_TRUE(std::equal(bytes.end() - 18, bytes.end(), liga.NombresCortos[0].bytes.begin()));
}

TEST(FicheroEquipo, LoadedIntoAnotherLeagueGivesTheSameTeam) {
  const Liga origen = prueba::LigaCompleta();
  Liga destino = CrearLigaNueva({"Uno", "Dos"});
  // A copy of the neighbour, to show at the end that loading into slot 1 left slot 0 alone.
  const Equipo otroEquipo = destino.Equipos[0];
  auto leido = LeerBytesEquipo(BytesFicheroEquipo(origen, 0));
  ASSERT_TRUE(leido);
  // Replaces the team together with its name and short name, which live in separate lists of the
  // league.
  PonerEquipo(destino, 1, *leido);
  EXPECT_EQ(destino.Equipos[1], origen.Equipos[0]);
  EXPECT_EQ(destino.Nombres[1], origen.Nombres[0]);
  EXPECT_EQ(destino.NombresCortos[1], origen.NombresCortos[0]);
  EXPECT_EQ(destino.Equipos[0], otroEquipo);
  // A team without a tactics list keeps it absent through the file.
  leido = LeerBytesEquipo(BytesFicheroEquipo(origen, 1));
  ASSERT_TRUE(leido);
  EXPECT_FALSE(leido->equipo.Tacticas.presente);
  EXPECT_EQ(leido->equipo, origen.Equipos[1]);
}

TEST(FicheroJugador, IsTheLeagueFileRecordOf169BytesPlusNotes) {
  // Built with the same arguments as the second player of the sample league, so its bytes can be
  // looked up in that league's file.
  const Jugador j = prueba::JugadorEjemplo(9, "Luis \xc1lvarez");
  const std::vector<uint8_t> bytes = BytesFicheroJugador(j);
  // The notes have 18 characters, so the file has 169 + 18 = 187 bytes.
  ASSERT_EQ(bytes.size(), 169u + j.Notas.size());
  EXPECT_EQ(bytes[0], 9);
  // The height sits behind the notes and before a final two-byte field, so it is counted from the
  // end.
  EXPECT_EQ(bytes[bytes.size() - 3], j.Altura);
  EXPECT_TRUE(Contiene(EscribirFicheroLiga(prueba::LigaCompleta(), 4), bytes));
  // The comparison also fails when the reader returns an empty result, so no separate check is
  // needed.
  EXPECT_EQ(LeerBytesJugador(bytes), j);
}

TEST(FicherosIntercambio, BytesBehindTheLayoutAreIgnored) {
  const Liga liga = prueba::LigaCompleta();
  std::vector<uint8_t> equipo = BytesFicheroEquipo(liga, 0);
  std::vector<uint8_t> jugador = BytesFicheroJugador(liga.Equipos[0].Plantilla[1]);
  // The same three extra bytes go behind both files, and both must still read as if they were not
  // there.
  for (auto* bytes : {&equipo, &jugador}) bytes->insert(bytes->end(), {0xFF, 0x00, 0x7F});
  const auto e = LeerBytesEquipo(equipo);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->equipo, liga.Equipos[0]);
  EXPECT_EQ(LeerBytesJugador(jugador), liga.Equipos[0].Plantilla[1]);
}

TEST(FicherosIntercambio, EveryTruncatedFileIsRefused) {
  const Liga liga = prueba::LigaCompleta();
  const std::vector<uint8_t> equipo = BytesFicheroEquipo(liga, 0);
  const std::vector<uint8_t> jugador = BytesFicheroJugador(liga.Equipos[0].Plantilla[0]);
  // Covers every length from zero to one byte short; `first(n)` is a view, so nothing is copied.
  for (std::size_t n = 0; n < equipo.size(); ++n)
    EXPECT_FALSE(LeerBytesEquipo(std::span(equipo).first(n))) << n << " bytes";
  for (std::size_t n = 0; n < jugador.size(); ++n)
    EXPECT_FALSE(LeerBytesJugador(std::span(jugador).first(n))) << n << " bytes";
}

TEST(FicherosIntercambio, DamagedDescriptorsAreRefused) {
  const Liga liga = prueba::LigaCompleta();
  // Three 25-byte texts, four of 100, one of 1000 and numbers of 1, 4 and 1 bytes: 1481 in all,
  // the same distance as in the league file.
  const std::size_t plantilla = 25 * 3 + 100 * 4 + 1000 + 1 + 4 + 1;  // squad descriptor
  struct Caso {
    const char* que;
    std::size_t offset;
    std::vector<uint8_t> bytes;
  };
  // The descriptor has its dimension count at +0, the element count at +2 and the lower bound at
  // +6, low byte first. FF FF 00 00 is therefore 65535 players, and four FF bytes are -1.
  for (const Caso& c : {Caso{"three dimensions", plantilla, {3, 0}},
                        Caso{"huge squad", plantilla + 2, {0xFF, 0xFF, 0, 0}},
                        Caso{"negative count", plantilla + 2, {0xFF, 0xFF, 0xFF, 0xFF}},
                        Caso{"lower bound 1", plantilla + 6, {1, 0, 0, 0}}}) {
    std::vector<uint8_t> bytes = BytesFicheroEquipo(liga, 0);
    std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + c.offset);
    EXPECT_FALSE(LeerBytesEquipo(bytes)) << c.que;
  }
  std::vector<uint8_t> jugador = BytesFicheroJugador(liga.Equipos[0].Plantilla[0]);
  // The fixed 169 bytes end with a two-byte length, the height and two more bytes, so the length
  // starts at 164. It becomes 254 in a file of 187 bytes.
  jugador[164] = 0xFE;  // notes length: beyond the end of the file
  EXPECT_FALSE(LeerBytesJugador(jugador));
}

// Fixture for the exports: the sample league with a title, and a folder tree of its own. `base_`
// lies one level above the program folder, so a file that escapes upwards by one step still shows
// in Ficheros().
class ExportacionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = fs::temp_directory_path() /
            ("tornelo-intercambio-" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(base_);
    fs::create_directories(base_ / "programa");
    estado_.liga = prueba::LigaCompleta();
    estado_.NumEquipos = 4;
    estado_.TituloFichero = "Mi Liga.mpw";
  }
  void TearDown() override { fs::remove_all(base_); }

  // Every file under the test's folder, relative to it.
  std::set<std::string> Ficheros() const {
    // A sorted set makes the comparison independent of the order in which the directory is walked.
    // Folders are left out, so tests that care about them check them apart.
    std::set<std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(base_))
      if (e.is_regular_file()) r.insert(fs::relative(e.path(), base_).generic_string());
    return r;
  }

  fs::path Programa() const { return base_ / "programa"; }
  Liga& liga() { return estado_.liga; }

  fs::path base_;
  EstadoLiga estado_;
};

TEST_F(ExportacionTest, TeamsGoIntoTheirFolderNamedByShortName) {
  const ResultadoExportacion r = ExportarEquipos(estado_, Programa());
  EXPECT_EQ(r.carpeta, Programa() / "Mi Liga.mpw.datos" / "Equipos");
  EXPECT_EQ(r.escritos, 4);
  // The short names are Windows-1252 in the league and UTF-8 in the file names: \xc9 becomes
  // \xc3\x89. They also stop at 18 characters, which is why the second team ends in "SI".
  const std::string d = "programa/Mi Liga.mpw.datos/Equipos/";
  EXPECT_EQ(Ficheros(), (std::set<std::string>{d + "ATL\xc3\x89TICO RIBERA.deq",
                                               d + "UNI\xc3\x93N DEPORTIVA SI.deq",
                                               d + "CLUB PUERTO.deq", d + "REAL VALLE.deq"}));
  // The bulk file and the one the team card writes are the same bytes.
  const fs::path tarjeta = base_ / "tarjeta.deq";
  ASSERT_TRUE(EscribirFicheroEquipo(tarjeta, liga(), 0));
  EXPECT_EQ(Leer(r.carpeta / u8"ATLÉTICO RIBERA.deq"), Leer(tarjeta));
}

TEST_F(ExportacionTest, UnsafeShortNamesAreSkippedAndNothingLandsOutside) {
  // Parent steps with either kind of slash, and a colon. The fourth team keeps its good name and
  // must still be written.
  for (auto [t, nombre] :
       {std::pair{0, "..\\..\\FUERA"}, std::pair{1, "../../FUERA"}, std::pair{2, "A:B"}})
    liga().NombresCortos[t].Asignar(nombre);
  const ResultadoExportacion r = ExportarEquipos(estado_, Programa());
  EXPECT_EQ(r.escritos, 1);
  EXPECT_EQ(Ficheros(), std::set<std::string>{"programa/Mi Liga.mpw.datos/Equipos/REAL VALLE.deq"});
}

TEST_F(ExportacionTest, UnsafeLeagueTitleWritesNothing) {
  estado_.TituloFichero = "../fuera";
  // An empty path as folder tells the caller that nothing was exported.
  EXPECT_EQ(ExportarEquipos(estado_, Programa()).carpeta, fs::path());
  EXPECT_EQ(ExportarJugadores(estado_, Programa()).escritos, 0);
  EXPECT_TRUE(Ficheros().empty());
  // Where "../fuera" plus ".datos" would land, seen from the program folder. Ficheros() lists no
  // folders, so an empty one would go unnoticed without this line.
  EXPECT_FALSE(fs::exists(base_ / "fuera.datos"));
}

TEST_F(ExportacionTest, PlayersNamedByFootballNameAndTeamLaterTwinWins) {
  // The same name gives the same football name and so the same file as the first player of that
  // team, though the shirt number differs. The notes tell which of the two was written last.
  Jugador gemelo = prueba::JugadorEjemplo(5, "Pedro Ortega");
  gemelo.Notas = "el segundo";
  liga().Equipos[0].Plantilla.Agregar(gemelo);
  // A namesake in another team does not clash, because the team's short name is part of the file
  // name. Four players thus leave three files.
  liga().Equipos[2].Plantilla.Agregar(prueba::JugadorEjemplo(7, "Pedro Ortega"));
  const ResultadoExportacion r = ExportarJugadores(estado_, Programa());
  EXPECT_EQ(r.carpeta, Programa() / "Mi Liga.mpw.datos" / "Jugadores");
  const std::string d = "programa/Mi Liga.mpw.datos/Jugadores/";
  EXPECT_EQ(Ficheros(),
            (std::set<std::string>{d + "PEDRO ORTEGA__ATL\xc3\x89TICO RIBERA.dju",
                                   d + "LUIS \xc3\x81LVAREZ__ATL\xc3\x89TICO RIBERA.dju",
                                   d + "PEDRO ORTEGA__CLUB PUERTO.dju"}));
  EXPECT_EQ(Leer(r.carpeta / u8"PEDRO ORTEGA__ATLÉTICO RIBERA.dju"), BytesFicheroJugador(gemelo));
}

// These two are all the players in the sample league, so skipping both must leave no file.
TEST_F(ExportacionTest, PlayersWithUnsafeNamesAreSkipped) {
  liga().Equipos[0].Plantilla[0].Apodo.Asignar("..\\..\\X");
  liga().Equipos[0].Plantilla[1].Apodo.Asignar("\xbfQUI\xc9N?");
  EXPECT_EQ(ExportarJugadores(estado_, Programa()).escritos, 0);
  EXPECT_TRUE(Ficheros().empty());
}

TEST_F(ExportacionTest, NoPlayersLeavesOnlyTheFolder) {
  // Team 0 is the one team with players; it takes over the squad of team 1, to which none were
  // added.
  liga().Equipos[0].Plantilla = prueba::LigaCompleta().Equipos[1].Plantilla;
  const ResultadoExportacion r = ExportarJugadores(estado_, Programa());
  EXPECT_EQ(r.escritos, 0);
  EXPECT_TRUE(fs::is_directory(r.carpeta));
  EXPECT_TRUE(Ficheros().empty());
}

TEST_F(ExportacionTest, CardFilesRoundTripAndReportFailures) {
  const Jugador& j = liga().Equipos[0].Plantilla[0];
  ASSERT_TRUE(EscribirFicheroJugador(base_ / "j.dju", j));
  // Equality with the optional covers both a successful read and the content.
  EXPECT_EQ(LeerFicheroJugador(base_ / "j.dju"), j);
  ASSERT_TRUE(EscribirFicheroEquipo(base_ / "e.deq", liga(), 0));
  const auto e = LeerFicheroEquipo(base_ / "e.deq");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->equipo, liga().Equipos[0]);
  EXPECT_EQ(e->nombreCorto, liga().NombresCortos[0]);

  // A missing file gives an empty result, and no exception reaches the caller.
  EXPECT_FALSE(LeerFicheroJugador(base_ / "no-existe.dju"));
  EXPECT_FALSE(LeerFicheroEquipo(base_ / "no-existe.deq"));
  // The folder "no" does not exist; the write reports failure and does not create it.
  EXPECT_FALSE(EscribirFicheroJugador(base_ / "no" / "existe.dju", j));
  EXPECT_FALSE(EscribirFicheroEquipo(base_, liga(), 0));  // a folder, not a file
}

}  // namespace
}  // namespace tornelo
