/*
 * Runs the commands `new`, `fixtures` and `standings` against league files and checks their text
 * and exit codes. Leagues are mostly built in memory, saved by `Guardar` and named on the command
 * line, so reading the file is exercised too. The test of `new` goes the other way and opens what
 * the command wrote.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "formats/AbrirGuardar.h"
#include "formats/FicheroLiga.h"
#include "tests/app/PruebaCli.h"
#include "tests/comun/LigaDePrueba.h"

namespace tornelo {
namespace {

SalidaCli Ejecutar(const std::string& argumentos) {
  return EjecutarCli(argumentos, Flujo::Ambos);
}

// Keeps only lines ended by a line feed: "a\nb\n" gives two and "a\nb" gives one. A check on the
// number of lines therefore also needs the last one to be terminated.
std::vector<std::string> Lineas(const std::string& texto) {
  std::vector<std::string> lineas;
  std::size_t ini = 0;
  for (std::size_t fin; (fin = texto.find('\n', ini)) != std::string::npos; ini = fin + 1)
    lineas.push_back(texto.substr(ini, fin - ini));
  return lineas;
}

class ClasificacionCli : public PruebaCli {
 protected:
  std::string Guardar(const LigaDePrueba& l, const char* nombre) {
    const std::string ruta = Ruta(nombre);
    // `ASSERT_TRUE` would not compile here, because it returns without a value and this function
    // returns the path.
    EXPECT_TRUE(EscribirConCopia(ruta, EscribirFicheroLiga(l.liga.liga, l.liga.NumEquipos)));
    return ruta;
  }
};

TEST_F(ClasificacionCli, NewWritesTheLeagueWithItsNamesAndRefusesBadTeamLists) {
  const std::string ruta = Ruta("nueva.mpw");
  SalidaCli s = Ejecutar("new " + ruta + " --teams \"Málaga, Real Club,C,D\"");
  ASSERT_EQ(s.codigo, 0) << s.texto;
  EstadoLiga e;
  ASSERT_EQ(AbrirFicheroLiga(ruta, e), Aviso::Ninguno);
  EXPECT_EQ(e.NumEquipos, 4);
  // The model holds names in code page 1252, so the expected text is converted before comparing.
  // The second name was given with a space after the comma, and its short form must come without
  // it and in capitals.
  EXPECT_EQ(e.liga.Nombres[0].Texto(), Cp1252DesdeUtf8("Málaga"));
  EXPECT_EQ(e.liga.NombresCortos[1].Texto(), "REAL CLUB");

  struct Caso {
    const char* equipos;
    const char* mensaje;
  };
  // The lists isolate the rules: three and one are odd counts, while the repeated and the blank
  // name come in lists of four, so the count cannot be what refuses them.
  const Caso casos[] = {{"A,B,C", "El número de equipos debe ser par, de 2 a 26"},
                        {"A", "El número de equipos debe ser par, de 2 a 26"},
                        {"A,B,A,C", "Ya hay otro equipo llamado A"},
                        {"A,B, ,C", "Algunos nombres están vacios"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.equipos);
    s = Ejecutar("new " + Ruta("mala.mpw") + " --teams \"" + c.equipos + "\"");
    EXPECT_EQ(s.codigo, 1);
    EXPECT_NE(s.texto.find(c.mensaje), std::string::npos) << s.texto;
    EXPECT_FALSE(std::filesystem::exists(Ruta("mala.mpw")));
  }
}

TEST_F(ClasificacionCli, FixturesListEveryMatchWithItsScoreWhenPlayed) {
  LigaDePrueba l(4);
  l.JugarEquipo(0, 0, 2, 1);
  const std::vector<std::string> lineas = Lineas(Ejecutar("fixtures " + Guardar(l, "f.mpw")).texto);
  // Four teams meeting twice play 6 rounds of 2 matches, one line each.
  ASSERT_EQ(lineas.size(), 12u);
  // The expected line is built from the stored match, so the test need not know which side team 0
  // plays on.
  const Partido& p = l.PartidoDe(0, 0);
  const std::string esperado = "1\t0\tEQUIPO " + std::to_string(p.Equipos[0] + 1) + "\tEQUIPO " +
                               std::to_string(p.Equipos[1] + 1) + "\t" +
                               std::to_string(p.Goles[0]) + "-" + std::to_string(p.Goles[1]);
  EXPECT_EQ(lineas[0], esperado);
  // The dash appears only in a score, so its absence shows that the second match is unplayed.
  EXPECT_EQ(lineas[1].find('-'), std::string::npos);
}

TEST_F(ClasificacionCli, StandingsCsvFollowsTheOptions) {
  // Teams 0 and 1 level on points; 1 won both meetings, 0 has the better goal difference.
  LigaDePrueba l(4);
  // Teams 0 and 1 both win twice and lose twice, but team 0 has 10 goals for and 2 against, and
  // team 1 has 2 and 2.
  l.Enfrentar(1, 0, 1, 0);
  l.Enfrentar(0, 1, 0, 1);
  l.Enfrentar(0, 2, 5, 0);
  l.Enfrentar(0, 3, 5, 0);
  l.Enfrentar(2, 1, 1, 0);
  l.Enfrentar(3, 1, 1, 0);
  l.liga.liga.ZonaDescenso = kVerdadero;
  // A zone from 4 to 4 covers just the last of the four places.
  l.liga.liga.DescensoDesde = l.liga.liga.DescensoHasta = 4;
  const std::string ruta = Guardar(l, "c.mpw");

  auto equipos = [&](const std::string& opciones) {
    SalidaCli s = Ejecutar("standings " + ruta + " --format csv " + opciones);
    EXPECT_EQ(s.codigo, 0) << s.texto;
    std::string orden;
    for (const std::string& linea : Lineas(s.texto)) {
      const std::size_t coma = linea.find(',');
      // Takes the text between the first two commas: in "1,EQUIPO 1,4" they stand at 1 and 10,
      // which leaves 8 characters. The heading row goes through too, hence the leading "Equipos".
      orden += linea.substr(coma + 1, linea.find(',', coma + 1) - coma - 1) + "|";
    }
    return orden;
  };
  EXPECT_EQ(equipos(""), "Equipos|EQUIPO 1|EQUIPO 2|EQUIPO 4|EQUIPO 3|");
  EXPECT_EQ(equipos("--h2h on"), "Equipos|EQUIPO 2|EQUIPO 1|EQUIPO 4|EQUIPO 3|");
  // Another order re-sorts the ranking without the meetings.
  EXPECT_EQ(equipos("--h2h on --order golesfavor").substr(0, 17), "Equipos|EQUIPO 1|");

  const std::vector<std::string> lineas =
      Lineas(Ejecutar("standings " + ruta + " --format csv --points 2").texto);
  // One heading and four teams; asserted because the lines are indexed below.
  ASSERT_EQ(lineas.size(), 5u);
  EXPECT_EQ(lineas[0].substr(0, 14), ",Equipos,Pts.,");
  EXPECT_EQ(lineas[0].substr(lineas[0].size() - 15), ",Anterior,Zonas");
  // Last position: the descent mark.
  EXPECT_EQ(lineas[4].substr(lineas[4].size() - 2), ",2");
  // Two points a win; the leader was second in the previous ranking.
  EXPECT_EQ(lineas[1].substr(0, 16), "1,EQUIPO 1,4,4,2");
  EXPECT_EQ(lineas[1].substr(lineas[1].size() - 4), ",2,1");
}

TEST_F(ClasificacionCli, StandingsRefusesBadIntervalsAndDates) {
  LigaDePrueba l(4);
  const std::string ruta = Guardar(l, "e.mpw");
  // In order: a round before the first, a reversed interval, a seventh round where four teams play
  // six, a text that is no interval, a day that does not exist, and a single date.
  for (const char* opcion : {"--rounds 0-2", "--rounds 3-2", "--rounds 1-7", "--rounds x",
                             "--dates 31/02/24-01/03/24", "--dates 01/02/24"}) {
    SCOPED_TRACE(opcion);
    EXPECT_EQ(Ejecutar("standings " + ruta + " " + opcion).codigo, 1);
  }
  // Reversed dates are accepted, unlike reversed rounds, and 1-6 is the widest interval this
  // league allows.
  EXPECT_EQ(Ejecutar("standings " + ruta + " --rounds 1-6 --dates 01/03/24-01/02/24").codigo, 0);
  EXPECT_EQ(Ejecutar("standings " + Ruta("no.mpw")).codigo, 1);
}

}  // namespace
}  // namespace tornelo
