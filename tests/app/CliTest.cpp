// tornelo-cli as a user runs it: real files in, text and files out.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "tests/app/PruebaCli.h"
#include "tests/comun/FicheroAntiguo.h"

namespace {
namespace fs = std::filesystem;
using tornelo::EjecutarCli;
using tornelo::Flujo;
using tornelo::PruebaCli;
using tornelo::SalidaCli;

// Takes both streams as one text, so a test can look for results and error messages in the same
// place.
SalidaCli Ejecutar(const std::string& argumentos) {
  return EjecutarCli(argumentos, Flujo::Ambos);
}

class Cli : public PruebaCli {
 protected:
  void SetUp() override {
    PruebaCli::SetUp();
    auto v4 = tornelo::prueba::Fichero({4});
    // Binary mode keeps bytes equal to a line feed from being expanded on Windows. The temporary
    // stream closes at the end of the statement, so the file is complete before a command reads
    // it.
    std::ofstream(Ruta("v4.mpw"), std::ios::binary)
        .write(reinterpret_cast<const char*>(v4.data()), v4.size());
  }
};

// The input is a version 4 file, yet the JSON must say 9: the league is described as it stands
// after conversion, with its texts in UTF-8.
TEST_F(Cli, JsonDescribesAConvertedVersion4League) {
  SalidaCli s = Ejecutar("json " + Ruta("v4.mpw"));
  // Stops here on failure, since parsing an error message as JSON would throw.
  ASSERT_EQ(s.codigo, 0) << s.texto;
  auto j = nlohmann::json::parse(s.texto);
  EXPECT_EQ(j["VersionFichero"], 9);
  EXPECT_EQ(j["NumEquipos"], 2);
  EXPECT_EQ(j["NumJornadas"], 2);
  const auto& liga = j["Liga"];
  EXPECT_EQ(liga["Nombres"], (nlohmann::json{"Ciudad del Río", "Peña Azul"}));
  EXPECT_EQ(liga["NombresCortos"][0], "CIUDAD DEL RÍO");
  EXPECT_EQ(liga["Flechas"], -1);
  // The sizes are asserted, not just expected, because the lines below index into these arrays.
  ASSERT_EQ(liga["Partidos"].size(), 2u);
  ASSERT_EQ(liga["Partidos"][0].size(), 1u);
  const auto& p = liga["Partidos"][0][0];
  EXPECT_EQ(p["Goles"], (nlohmann::json{3, 1, 0}));
  EXPECT_EQ(p["Arbitro"], -1);
  EXPECT_EQ(p["Alineacion"][2][0]["Dorsal"], 0);
  // Comparing the whole object also catches a key too many, which separate field checks would
  // miss.
  EXPECT_EQ(p["Alineacion"][0][0], (nlohmann::json{{"Dorsal", 10}, {"Tarjeta", 1}, {"Marca", 2}}));
  const auto& equipo = liga["Equipos"][0];
  EXPECT_EQ(equipo["Tacticas"], nlohmann::json::array()) << "an empty list, not an absent one";
  ASSERT_EQ(equipo["Plantilla"].size(), 1u);
  EXPECT_EQ(equipo["Plantilla"][0]["Nacimiento"], 1985);
  // The expected nickname ends in mid-word at 18 characters, one of them accented and so two bytes
  // long in UTF-8.
  EXPECT_EQ(equipo["Plantilla"][0]["Apodo"], "Juan Carlos Domíng");
  EXPECT_EQ(liga["Equipos"].size(), 2u) << "the spare team is left out";
  EXPECT_EQ(liga["Arbitros"], nlohmann::json::array());
  // Every field of the model, in file order.
  std::vector<std::string> claves;
  // A field added to the league's JSON or dropped from it changes the number of keys, so the 29
  // has to change with it.
  for (auto it = liga.begin(); it != liga.end(); ++it) claves.push_back(it.key());
  EXPECT_EQ(claves.size(), 29u);
}

// Converts twice: first to a new path, to compare contents, then onto the file itself, to see the
// backup appear.
TEST_F(Cli, ConvertWritesTheCurrentVersionAndKeepsABackup) {
  ASSERT_EQ(Ejecutar("convert " + Ruta("v4.mpw") + " " + Ruta("v9.mpw")).codigo, 0);
  std::ifstream f(Ruta("v9.mpw"), std::ios::binary);
  // The file's first byte is its version number.
  EXPECT_EQ(f.get(), 9);
  // Both files are compared through the parsed JSON, so equality means that the conversion kept
  // everything the `json` command shows, whatever the bytes look like.
  auto antes = nlohmann::json::parse(Ejecutar("json " + Ruta("v4.mpw")).texto);
  auto despues = nlohmann::json::parse(Ejecutar("json " + Ruta("v9.mpw")).texto);
  EXPECT_EQ(antes, despues);

  // Source and target are the same file, so there is an earlier file to keep; it must be found
  // with the extension `.mp$`.
  ASSERT_EQ(Ejecutar("convert " + Ruta("v9.mpw") + " " + Ruta("v9.mpw")).codigo, 0);
  EXPECT_TRUE(fs::exists(Ruta("v9.mp$")));
}

// The league has two rounds but a single match with a result, so the count of played matches
// cannot be confused with the number of rounds.
TEST_F(Cli, InfoCountsWhatTheLeagueHolds) {
  SalidaCli s = Ejecutar("info " + Ruta("v4.mpw"));
  ASSERT_EQ(s.codigo, 0);
  for (const char* linea : {"Versión: 9", "Equipos: 2", "Jornadas: 2", "Partidos jugados: 1",
                            "Jugadores: 1", "Árbitros: 0"})
    EXPECT_NE(s.texto.find(linea), std::string::npos) << linea << "\n" << s.texto;
}

// Covers two different failures with their own messages: a file that exists but is not a league,
// and a path with no file.
TEST_F(Cli, UnreadableFilesFailWithTheMessage) {
  std::ofstream(Ruta("basura.mpw")) << "no es una liga";
  for (const std::string orden : {"info", "json"}) {
    SalidaCli s = Ejecutar(orden + " " + Ruta("basura.mpw"));
    EXPECT_EQ(s.codigo, 1) << orden;
    EXPECT_NE(s.texto.find("Error en la apertura del fichero"), std::string::npos) << s.texto;
  }
  SalidaCli s = Ejecutar("convert " + Ruta("nada.mpw") + " " + Ruta("x.mpw"));
  EXPECT_EQ(s.codigo, 1);
  EXPECT_NE(s.texto.find("El fichero no existe"), std::string::npos);
  // A conversion that cannot read its source must not leave a target behind.
  EXPECT_FALSE(fs::exists(Ruta("x.mpw")));
}

// Twenty teams meeting twice make 38 rounds of 10 matches, 380 in all; the 190 played are exactly
// half.
TEST_F(Cli, DemoWritesALeagueThatReadsBackAndFailsOnAnUnwritablePath) {
  ASSERT_EQ(Ejecutar("demo " + Ruta("demo.mpw")).codigo, 0);
  SalidaCli s = Ejecutar("info " + Ruta("demo.mpw"));
  for (const char* linea : {"Versión: 9", "Equipos: 20", "Jornadas: 38", "Partidos jugados: 190"})
    EXPECT_NE(s.texto.find(linea), std::string::npos) << linea << "\n" << s.texto;
  // The seed decides the league.
  ASSERT_EQ(Ejecutar("demo --semilla 7 " + Ruta("otra.mpw")).codigo, 0);
  EXPECT_NE(Ejecutar("json " + Ruta("otra.mpw")).texto, Ejecutar("json " + Ruta("demo.mpw")).texto);

  // The folder `no-existe` was not created, so it is the saving that fails, and the message must
  // say so.
  SalidaCli fallo = Ejecutar("demo " + Ruta("no-existe/demo.mpw"));
  EXPECT_EQ(fallo.codigo, 1);
  EXPECT_NE(fallo.texto.find("No se pudo guardar"), std::string::npos) << fallo.texto;
}

}  // namespace

// A usage error speaks Spanish, like the rest of the program, and says where help is.
TEST_F(Cli, UsageErrorsAreInSpanish) {
  // Pairs of arguments and the message they must produce: a missing file, no command, a value
  // outside the permitted ones, and an argument too many.
  const std::pair<std::string, std::string> casos[] = {
      {"info", "Falta FICHERO"},
      {"", "Falta la orden"},
      {"standings " + Ruta("v4.mpw") + " --points 4", "--points: el valor 4 no es uno de"},
      {"info " + Ruta("v4.mpw") + " sobra", "Sobra: sobra"},
  };
  for (const auto& [orden, mensaje] : casos) {
    SalidaCli s = Ejecutar(orden);
    // Only failure is required here; the exact exit code is left open.
    EXPECT_NE(s.codigo, 0) << orden;
    EXPECT_NE(s.texto.find(mensaje), std::string::npos) << orden << "\n" << s.texto;
    EXPECT_NE(s.texto.find("Más información con --help"), std::string::npos) << s.texto;
    // A half-translated message could contain the Spanish fragment and still pass the checks
    // above, so English wording is searched for as well.
    for (const char* ingles : {"required", "Run with", "not expected", "not in"})
      EXPECT_EQ(s.texto.find(ingles), std::string::npos) << orden << "\n" << s.texto;
  }
}

// The help of the program and of every command is Spanish too: headings and value types.
TEST_F(Cli, HelpIsInSpanish) {
  const SalidaCli general = Ejecutar("--help");
  // The line breaks around the heading make it match only as a line of its own.
  EXPECT_NE(general.texto.find("\nÓrdenes:\n"), std::string::npos) << general.texto;
  EXPECT_NE(general.texto.find("  standings "), std::string::npos) << general.texto;
  for (const char* orden : {"info", "standings", "export", "players", "evolution", "site"}) {
    const SalidaCli s = Ejecutar(std::string(orden) + " --help");
    EXPECT_EQ(s.codigo, 0) << orden;
    EXPECT_NE(s.texto.find("\nOpciones:\n"), std::string::npos) << orden << "\n" << s.texto;
    // One options heading: the help flag is among the other options.
    EXPECT_EQ(s.texto.find("\nOpciones:\n"), s.texto.rfind("\nOpciones:\n")) << s.texto;
    // The word boundaries matter: `TEXTO` is the Spanish type name and must not count as a find of
    // `TEXT`. Being static, the expression is compiled once for the whole loop.
    static const std::regex kIngles(R"(\b(Options|Subcommands|TEXT|INT|UINT|FLOAT|REQUIRED)\b)");
    EXPECT_FALSE(std::regex_search(s.texto, kIngles)) << orden << "\n" << s.texto;
  }
  // The type name is translated while the option and its values stay as the user types them.
  EXPECT_NE(Ejecutar("standings --help").texto.find("--format TEXTO:{text,csv,json}"),
            std::string::npos);
}

// The calendars say when they were written: now, or the moment SOURCE_DATE_EPOCH gives, so a site
// published twice from one league (on Linux and on Windows, say) is the same bytes. A value that
// is not a count of seconds is not taken.
TEST_F(Cli, CalendarsTakeTheirTimeFromSourceDateEpoch) {
  ASSERT_EQ(Ejecutar("demo " + Ruta("demo.mpw")).codigo, 0);
  struct Caso {
    const char* valor;
    bool fijo;
  };
  // 1767225600 seconds is midnight UTC on 1 January 2026, the stamp expected below. The second
  // value has the same digits with a letter behind, so a reader that stopped at the first bad
  // character would wrongly give the fixed stamp; an empty value must not count either.
  for (const Caso c : {Caso{"1767225600", true}, Caso{"1767225600x", false}, Caso{"", false}}) {
    ::setenv("SOURCE_DATE_EPOCH", c.valor, 1);
    const SalidaCli s = Ejecutar("calendar " + Ruta("demo.mpw"));
    ASSERT_EQ(Ejecutar("site " + Ruta("demo.mpw") + " --out " + Ruta("sitio")).codigo, 0);
    ::unsetenv("SOURCE_DATE_EPOCH");
    // Read in binary so that the carriage returns the check looks for arrive untouched.
    std::ifstream f(Ruta("sitio/calendario.ics"), std::ios::binary);
    const std::string sitio((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    for (const std::string& ics : {s.texto, sitio}) {
      // Without this check, a calendar with no stamp at all would pass the cases that expect a
      // different time.
      ASSERT_NE(ics.find("DTSTAMP:"), std::string::npos) << c.valor;
      EXPECT_EQ(ics.find("DTSTAMP:20260101T000000Z\r\n") != std::string::npos, c.fijo) << c.valor;
    }
  }
}
