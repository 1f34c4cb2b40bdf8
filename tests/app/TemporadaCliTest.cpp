// import and export as a user runs them, on the real seasons in tests/data/temporadas: each
// imports, and its standings are the table its own results give, worked out here from the
// season file itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <tuple>

#include "tests/app/EjecutarCli.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;
using tornelo::EjecutarCli;
using tornelo::Flujo;
using tornelo::SalidaCli;

// Gives each test an empty folder, as the other CLI fixtures do, but builds no league: the files
// come from the season data or are written by the test.
class TemporadaCli : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string nombre = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A parameterized test's name ends in a slash and its index. Left in, the slash would make a
    // nested folder, and removing dir_ at the end would leave the outer one behind.
    std::replace(nombre.begin(), nombre.end(), '/', '_');
    dir_ = fs::temp_directory_path() / ("tornelo-temporada-" + nombre);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Ruta(const std::string& n) const { return (dir_ / n).string(); }
  static std::string Temporada(const std::string& n) {
    return std::string(TORNELO_DATOS) + "/temporadas/" + n;
  }
  fs::path dir_;
};

// One team's line of the final table.
struct Linea {
  int puntos = 0, jugados = 0, favor = 0, contra = 0;
  // Tuples compare from left to right, so a greater key means a higher place. Goals conceded go in
  // negated to make fewer count as better.
  auto Clave() const { return std::make_tuple(puntos, favor - contra, favor, -contra); }
  // Equality covers the four fields, matches played included, which the sorting key leaves out.
  bool operator==(const Linea&) const = default;
};

// What the season file says by itself: a line for each team under its name in that file, and how
// many matches have no final score.
struct Esperado {
  std::map<std::string, Linea> lineas;
  int sinJugar = 0;
};

Esperado TablaDeLaTemporada(const std::string& ruta) {
  Esperado e;
  const json doc = json::parse(std::ifstream(ruta));
  for (const json& m : doc["matches"]) {
    // Looking a team up creates its line, so even a team with no result yet is counted. The first
    // reference survives the second lookup because inserting in a std::map does not move its
    // elements.
    Linea& local = e.lineas[m["team1"]];
    Linea& visitante = e.lineas[m["team2"]];
    // A match counts as played only with a full-time score; a score object without "ft" is still
    // an unplayed match.
    if (!m.contains("score") || !m["score"].contains("ft")) {
      ++e.sinJugar;
      continue;
    }
    const int gl = m["score"]["ft"][0], gv = m["score"]["ft"][1];
    local.jugados++;
    visitante.jugados++;
    local.favor += gl;
    local.contra += gv;
    visitante.favor += gv;
    visitante.contra += gl;
    // Three points for a win and one for a draw: 2-1 adds 3 and 0, 1-1 adds 1 to each.
    local.puntos += gl > gv ? 3 : gl == gv ? 1 : 0;
    visitante.puntos += gv > gl ? 3 : gl == gv ? 1 : 0;
  }
  return e;
}

// Joins the folder handling to a parameter, the file name of one season, so the same test runs
// once per season.
class TemporadaReal : public TemporadaCli, public testing::WithParamInterface<const char*> {};

TEST_P(TemporadaReal, SeImportaYLaClasificacionEsLaDeSusResultados) {
  const std::string fuente = Temporada(GetParam());
  // The expected table is worked out from the source file without the program, so a mistake in the
  // import can't hide in both sides of the comparison.
  const Esperado esperado = TablaDeLaTemporada(fuente);
  // Without head-to-head, whatever the competition uses: the order checked below is by goals.
  const SalidaCli importada =
      EjecutarCli("import " + fuente + " " + Ruta("liga.mpw") + " --h2h off", Flujo::Ambos);
  // Stops here on failure, with both streams as the message, since every later step reads the file
  // this import writes.
  ASSERT_EQ(importada.codigo, 0) << importada.texto;

  // Official names by short name, as the standings show the short ones.
  const json liga = json::parse(EjecutarCli("json " + Ruta("liga.mpw")).texto)["Liga"];
  std::map<std::string, std::string> oficial;
  for (std::size_t t = 0; t < liga["Nombres"].size(); ++t)
    oficial[liga["NombresCortos"][t]] = liga["Nombres"][t];
  // Equal sizes also prove the short names distinct: two teams sharing one would fall on the same
  // map key and leave fewer entries.
  ASSERT_EQ(oficial.size(), esperado.lineas.size());
  int sinJugar = 0;
  // Each comparison adds 0 or 1, so the sum is the number of matches in the league's grid still to
  // be played.
  for (const json& jornada : liga["Partidos"])
    for (const json& p : jornada) sinJugar += p["Jugado"] == 0;
  EXPECT_EQ(sinJugar, esperado.sinJugar);

  const json tabla =
      json::parse(EjecutarCli("standings " + Ruta("liga.mpw") + " --format json").texto);
  ASSERT_EQ(tabla["filas"].size(), esperado.lineas.size());
  // Keeps the rows in the order printed, to check the order apart from the figures. The check
  // compares with a strict "greater", so teams level on the whole key may stand either way round.
  std::vector<Linea> orden;
  for (const json& fila : tabla["filas"]) {
    const json& c = fila["celdas"];
    // The cells are strings, picked by column: 2 points, 3 played, 7 scored, 8 conceded. They must
    // follow the order of Linea's members, as the braces fill them by position.
    const Linea vista{std::stoi(c[2].get<std::string>()), std::stoi(c[3].get<std::string>()),
                      std::stoi(c[7].get<std::string>()), std::stoi(c[8].get<std::string>())};
    // Column 1 has the short name, while the expected lines go by the official one. A name missing
    // from either map makes at() throw and fails the test.
    const std::string nombre = oficial.at(c[1]);
    EXPECT_EQ(vista, esperado.lineas.at(nombre)) << nombre;
    orden.push_back(vista);
  }
  // Points, then goal difference, goals scored and fewer conceded.
  EXPECT_TRUE(std::is_sorted(orden.begin(), orden.end(),
                             [](const Linea& a, const Linea& b) { return a.Clave() > b.Clave(); }));
}

// The tests are numbered from 0 in the order of these files, and that number ends up in the folder
// name. The last season is one with matches still to play.
INSTANTIATE_TEST_SUITE_P(Cinco, TemporadaReal,
                         testing::Values("2014-15-es.1.json", "2016-17-en.1.json",
                                         "2017-18-it.1.json", "2019-20-de.1.json",
                                         "2025-26-es.1.json"));

TEST_F(TemporadaCli, LaTemporadaEnCursoGuardaSusPartidosSinJugar) {
  // Checks the data file before the program: 110 unplayed and 270 played make the 380 matches of
  // 20 teams meeting twice. If the file were renewed, the three numbers would have to change
  // together.
  ASSERT_EQ(TablaDeLaTemporada(Temporada("2025-26-es.1.json")).sinJugar, 110);
  const SalidaCli s =
      EjecutarCli("import " + Temporada("2025-26-es.1.json") + " " + Ruta("l.mpw"), Flujo::Ambos);
  ASSERT_EQ(s.codigo, 0) << s.texto;
  EXPECT_NE(s.texto.find("380 partidos (270 jugados)"), std::string::npos) << s.texto;
  // Asks the saved league too, so the count is known to have reached the file and not just the
  // import's message.
  EXPECT_NE(EjecutarCli("info " + Ruta("l.mpw")).texto.find("Partidos jugados: 270"),
            std::string::npos);
}

TEST_F(TemporadaCli, IdaYVueltaPorLosDosFormatos) {
  ASSERT_EQ(EjecutarCli("import " + Temporada("2019-20-de.1.json") + " " + Ruta("a.mpw")).codigo,
            0);
  // The fixtures list of the first import is the reference: both formats have to lead back to this
  // same text.
  const std::string calendario = EjecutarCli("fixtures " + Ruta("a.mpw")).texto;
  for (const char* formato : {"json", "csv"}) {
    const std::string exportada = Ruta(std::string("t.") + formato);
    ASSERT_EQ(
        EjecutarCli("export " + Ruta("a.mpw") + " --format " + formato + " -o " + exportada).codigo,
        0);
    // The format is part of the name because an import refuses to write over an existing file
    // without --force; one shared name would make the second pass fail.
    const std::string vuelta = Ruta(std::string("b-") + formato + ".mpw");
    ASSERT_EQ(EjecutarCli("import " + exportada + " " + vuelta).codigo, 0);
    // Same rounds, slots, teams and results (the fixtures list names the teams).
    EXPECT_EQ(EjecutarCli("fixtures " + vuelta).texto, calendario) << formato;
  }
}

TEST_F(TemporadaCli, UnErrorNoDejaFicheroYNadaSePisaSinForce) {
  // The temporary stream is closed at the end of the statement, so the text is on disk before the
  // command runs. The second score, "x", is the only bad field.
  std::ofstream(Ruta("rota.csv")) << "Date,HomeTeam,AwayTeam,FTHG,FTAG\n01/08/2024,A,B,1,x\n";
  SalidaCli s = EjecutarCli("import " + Ruta("rota.csv") + " " + Ruta("l.mpw"), Flujo::Errores);
  EXPECT_EQ(s.codigo, 1);
  EXPECT_EQ(s.texto, Ruta("rota.csv") +
                         ", línea 2: el resultado debe ser dos números enteros de 0 a 255 (hay "
                         "«x»)\n");
  // The destination must not exist after a failed import, not even empty.
  EXPECT_FALSE(fs::exists(Ruta("l.mpw")));
  EXPECT_EQ(fs::directory_iterator(dir_)->path().filename(), "rota.csv") << "nothing else";

  std::ofstream(Ruta("l.mpw")) << "no es una liga";
  s = EjecutarCli("import " + Temporada("2019-20-de.1.json") + " " + Ruta("l.mpw"), Flujo::Errores);
  EXPECT_EQ(s.codigo, 1);
  EXPECT_NE(s.texto.find("--force"), std::string::npos) << s.texto;
  // The text written above is 14 bytes long; the same size afterwards shows the refused import
  // left the file as it was.
  EXPECT_EQ(fs::file_size(Ruta("l.mpw")), 14u);
  EXPECT_EQ(
      EjecutarCli("import " + Temporada("2019-20-de.1.json") + " " + Ruta("l.mpw") + " --force")
          .codigo,
      0);
  // With --force the same import goes through, and a real league is larger than those 14 bytes.
  EXPECT_GT(fs::file_size(Ruta("l.mpw")), 14u);
}

TEST_F(TemporadaCli, UnNombreLargoSeCortaConAvisoEnErrores) {
  std::string largo(60, 'x');
  // Two teams, home and away, over two rounds given by number. The dates are blank and the second
  // match has no score, and neither stops the import.
  std::ofstream(Ruta("t.csv")) << "Date,HomeTeam,AwayTeam,FTHG,FTAG,Round\n,A," << largo
                               << ",1,0,1\n," << largo << ",A,,,2\n";
  const SalidaCli s = EjecutarCli("import " + Ruta("t.csv") + " " + Ruta("l.mpw"), Flujo::Errores);
  // A name over the limit is a warning and not an error: it goes to stderr, but the exit status
  // stays 0. The message quotes the 60 characters in full.
  EXPECT_EQ(s.codigo, 0);
  EXPECT_NE(s.texto.find("Aviso: " + Ruta("t.csv") + ", línea 2: el nombre «" + largo +
                         "» pasa de 50 caracteres"),
            std::string::npos)
      << s.texto;
}

TEST_F(TemporadaCli, LaActualizacionSemanalTraeLosResultadosYGuardaCopia) {
  // The league as it was two rounds before the end: the last two rounds without results.
  json doc = json::parse(std::ifstream(Temporada("2019-20-de.1.json")));
  // A copy, so that doc keeps the complete season for the later steps.
  json antes = doc;
  for (json& m : antes["matches"])
    if (m["round"] == "Matchday 33" || m["round"] == "Matchday 34") m.erase("score");
  std::ofstream(Ruta("antes.json")) << antes.dump();
  std::ofstream(Ruta("ahora.json")) << doc.dump();
  ASSERT_EQ(EjecutarCli("import " + Ruta("antes.json") + " " + Ruta("l.mpw")).codigo, 0);
  // Taken before any update, to be compared afterwards with the size of the backup.
  const auto tamano = fs::file_size(Ruta("l.mpw"));

  SalidaCli s = EjecutarCli("update " + Ruta("l.mpw") + " " + Ruta("ahora.json") + " --dry-run");
  EXPECT_EQ(s.codigo, 0);
  // Two rounds of 9 matches make the 18 to fill. The dry run reports them as a real update would.
  EXPECT_NE(s.texto.find("18 partidos rellenados, 0 cambiados"), std::string::npos) << s.texto;
  EXPECT_FALSE(fs::exists(Ruta("l.mp$")));  // nothing written

  s = EjecutarCli("update " + Ruta("l.mpw") + " " + Ruta("ahora.json"));
  EXPECT_EQ(s.codigo, 0) << s.texto;
  EXPECT_TRUE(fs::exists(Ruta("l.mp$")));
  // The backup has the size the league had before the update, so it was made from the old
  // contents.
  EXPECT_EQ(fs::file_size(Ruta("l.mp$")), tamano);
  // 288 matches already played plus the 18 filled give 306, the full season of 34 rounds.
  EXPECT_NE(EjecutarCli("info " + Ruta("l.mpw")).texto.find("Partidos jugados: 306"),
            std::string::npos);

  // A score the league has otherwise: reported, kept; --force replaces it.
  doc["matches"][0]["score"]["ft"] = {9, 9};
  // Only the first match differs from the league now, as doc has the other scores unchanged. Hence
  // the single conflict below.
  std::ofstream(Ruta("otra.json")) << doc.dump();
  s = EjecutarCli("update " + Ruta("l.mpw") + " " + Ruta("otra.json"));
  EXPECT_NE(s.texto.find("1 jugados con otro resultado en el fichero"), std::string::npos)
      << s.texto;
  EXPECT_NE(s.texto.find("--force"), std::string::npos) << s.texto;
  s = EjecutarCli("update " + Ruta("l.mpw") + " " + Ruta("otra.json") + " --force");
  // A replaced score counts as changed, not as filled: nothing was left to fill after the previous
  // update.
  EXPECT_NE(s.texto.find("0 partidos rellenados, 1 cambiados"), std::string::npos) << s.texto;

  // A season of other teams: refused, exit code 1.
  s = EjecutarCli("update " + Ruta("l.mpw") + " " + Temporada("2016-17-en.1.json"), Flujo::Errores);
  // Status 1 and a message naming teams of the season that the league lacks.
  EXPECT_EQ(s.codigo, 1);
  EXPECT_NE(s.texto.find("la liga no tiene los equipos «Hull City», «Leicester City»"),
            std::string::npos)
      << s.texto;
}

TEST_F(TemporadaCli, LaImportacionDiceQueEntraYLasOpcionesSeAplican) {
  // A CSV unlike the others here: semicolons, two-digit years, Latin-1 text and columns the league
  // has no place for. The import gets no option about any of this and has to cope by itself.
  std::ofstream(Ruta("t.csv")) << "Div;Date;HomeTeam;AwayTeam;FTHG;FTAG;Referee;HS;AS\n"
                                  "SP1;01/08/24;Club Atl\xe9tico de Madrid;Girona FC;1;0;Gil;4;5\n"
                                  "SP1;08/08/24;Girona FC;Club Atl\xe9tico de Madrid;2;2;Gil;3;3\n";
  SalidaCli s = EjecutarCli("import " + Ruta("t.csv") + " " + Ruta("l.mpw") +
                            " --short \"Girona FC=GIRONA\" --points 2");
  ASSERT_EQ(s.codigo, 0) << s.texto;
  EXPECT_NE(s.texto.find("2 equipos, 2 jornadas, 2 partidos (2 jugados), 1 árbitros"),
            std::string::npos)
      << s.texto;
  // The shots columns are the ones named as left out; the referee is kept, as the count of 1 above
  // shows.
  EXPECT_NE(s.texto.find("Se deja fuera (la liga no lo guarda): tiros."), std::string::npos);
  EXPECT_NE(s.texto.find("La liga de España desempata por los enfrentamientos particulares: "
                         "enfrentamientos particulares activados"),
            std::string::npos)
      << s.texto;
  const json liga = json::parse(EjecutarCli("json " + Ruta("l.mpw")).texto)["Liga"];
  // Without a --short of its own the club gets a derived name, upper-cased and without "Club". The
  // other team has the one given on the command line.
  EXPECT_EQ(liga["NombresCortos"][0], "ATLÉTICO DE MADRID");
  EXPECT_EQ(liga["NombresCortos"][1], "GIRONA");
  // The --points option is stored in the league itself.
  EXPECT_EQ(liga["PuntosVictoria"], 2);
  // -1 is how the file holds a true value here, in step with the message that head-to-head is
  // activated.
  EXPECT_EQ(liga["Particulares"], -1);

  // --short names a team the season does not have. The import must stop and write nothing, not
  // just pass over the option.
  s = EjecutarCli("import " + Ruta("t.csv") + " " + Ruta("m.mpw") + " --short \"Nadie=X\"",
                  Flujo::Errores);
  EXPECT_EQ(s.codigo, 1);
  EXPECT_FALSE(fs::exists(Ruta("m.mpw")));
}

}  // namespace
