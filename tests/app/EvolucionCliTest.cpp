// tornelo-cli evolution on league files written by our own code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "formats/FicheroLiga.h"
#include "league/Calendario.h"
#include "tests/app/PruebaCli.h"

namespace {
namespace fs = std::filesystem;
using namespace tornelo;

struct Salida {
  int codigo = -1;
  std::string out;
  std::string err;
};

// Fixture for four-team leagues: fixing the count at 4 here lets a test write its league from the
// Liga alone. The method of the same name hides the base's, hence the qualified call.
class EvolucionCli : public PruebaCli {
 protected:
  std::string Escribir(const Liga& liga) { return PruebaCli::Escribir(liga, 4); }

  // The command's output and its messages, each read from a run of its own.
  static Salida Ejecutar(const std::string& argumentos) {
    // The exit status belongs to this first run, whose messages are discarded; the second run is
    // read only for its messages. The two halves match only as long as the command leaves the
    // league file as it found it.
    const SalidaCli salida = EjecutarCli("evolution " + argumentos);
    return {salida.codigo, salida.texto,
            EjecutarCli("evolution " + argumentos, Flujo::Errores).texto};
  }
};

void Jugar(Partido& p, int local, int visitante) {
  p.Jugado = kVerdadero;
  p.Goles = {static_cast<uint8_t>(local), static_cast<uint8_t>(visitante), 0};
}

// Round 1: Córdoba 3-2 Atlético, Sevilla 2-1 Betis; round 2: Betis 0-2 Córdoba, Atlético 4-0
// Sevilla. No squads.
Liga LigaDeCuatro() {
  // Team names go in as single-byte Latin-1 text, while the expected output below has them
  // upper-cased and in UTF-8.
  Liga liga = CrearLigaNueva({"C\xF3rdoba", "Sevilla", "Atl\xE9tico", "Betis"});
  Jugar(liga.Partidos[0][0], 3, 2);
  Jugar(liga.Partidos[0][1], 2, 1);
  Jugar(liga.Partidos[1][0], 0, 2);
  Jugar(liga.Partidos[1][1], 4, 0);
  return liga;
}

// The same with a player of Atlético sent off for two yellows in round 1.
Liga LigaConPlantilla() {
  Liga liga = LigaDeCuatro();
  Jugador j;
  j.Dorsal = 7;
  j.Demarcacion = 3;
  liga.Equipos[2].Plantilla.Agregar(j);
  // Atlético is the visitor in this match, so its line-up is side 1, and the entry names shirt 7
  // of the squad just filled. Card code 2 counts as two yellows and one red.
  liga.Partidos[0][0].Alineacion[1][0] = {7, 2, 1};
  return liga;
}

TEST_F(EvolucionCli, TeamSeriesOverTheRoundsAsTheChartDrawsThem) {
  const std::string liga = Escribir(LigaDeCuatro());
  // Each Eje line holds the low end, the high end and their difference: 1, 6 and 5 for the goals.
  // Points add up from the first round asked for: Sevilla won round 1 but has 0 in the 2-3 case.
  // With --league the same series number means another series, here goals per round: 3+2+2+1 = 8,
  // then 0+2+4+0 = 6.
  struct Caso {
    std::string opciones;
    std::string salida;
  } casos[] = {
      {"--series 0 --rounds 1-2",
       "Serie,Puestos\nEje,-4,-1,3\nEquipo,1,2\n"
       "CÓRDOBA,-1,-1\nSEVILLA,-2,-3\nATLÉTICO,-3,-2\nBETIS,-4,-4\n"},
      {"--series 1 --rounds 1-2 --order golesfavor",
       "Serie,Puntos Acumulados\nEje,1,6,5\nEquipo,1,2\n"
       "CÓRDOBA,3,5\nSEVILLA,2,2\nATLÉTICO,2,6\nBETIS,1,1\n"},
      {"--series 1 --rounds 2-3 --points 2",
       "Serie,Puntos Acumulados\nEje,0,2,2\nEquipo,2,3\n"
       "CÓRDOBA,2\nSEVILLA,0\nATLÉTICO,2\nBETIS,0\n"},  // round 3 not played: no point
      {"--series 0 --league", "Serie,Goles\nEje,0,8,8\nEquipo,1,2,3,4,5,6\nLiga,8,6\n"},
  };
  for (const Caso& c : casos) {
    const Salida s = Ejecutar(liga + " " + c.opciones);
    EXPECT_EQ(s.codigo, 0) << c.opciones;
    EXPECT_EQ(s.out, c.salida) << c.opciones;
  }
}

TEST_F(EvolucionCli, PlayerSeriesNeedSquads) {
  const std::string sin = Escribir(LigaDeCuatro());
  for (const std::string opciones : {"--series 2", "--series 7 --league", "--series 17"}) {
    const Salida s = Ejecutar(sin + " " + opciones);
    EXPECT_EQ(s.codigo, 1) << opciones;
    EXPECT_EQ(s.err, "Serie no disponible\n") << opciones;
    EXPECT_EQ(s.out, "") << opciones;
  }
  // The refusal goes by series, not by league: this one needs no squad and still prints.
  EXPECT_EQ(Ejecutar(sin + " --series 6 --league").codigo, 0);

  const std::string con = Escribir(LigaConPlantilla());
  Salida s = Ejecutar(con + " --series 7 --rounds 1-2");
  EXPECT_EQ(s.codigo, 0);
  // Two yellows in round 1 and none in round 2 give 2,2, because a team's series is cumulative.
  EXPECT_NE(s.out.find("\nATLÉTICO,2,2\n"), std::string::npos) << s.out;
  s = Ejecutar(con + " --series 8 --league --rounds 1-3");
  // The league's series is per round instead: one red, then none. Round 3 stays in the heading but
  // has no value, as it has not been played.
  EXPECT_EQ(s.out, "Serie,Rojas\nEje,0,1,1\nEquipo,1,2,3\nLiga,1,0\n");
}

TEST_F(EvolucionCli, ABadIntervalIsRefused) {
  // Four teams play six rounds, so 3 is a good start and only the end, 9, falls outside.
  const Salida s = Ejecutar(Escribir(LigaDeCuatro()) + " --series 0 --rounds 3-9");
  EXPECT_EQ(s.codigo, 1);
  EXPECT_NE(s.err.find("Intervalo de jornadas no válido"), std::string::npos);
}

}  // namespace
