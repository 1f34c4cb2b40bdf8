// tornelo-cli squad on a league file written by our own code.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "formats/FicheroLiga.h"
#include "league/Calendario.h"
#include "tests/app/PruebaCli.h"
#include "tests/comun/LigaDePrueba.h"

namespace {
namespace fs = std::filesystem;
using namespace tornelo;

SalidaCli Ejecutar(const std::string& argumentos) {
  return EjecutarCli(argumentos);
}

// getline drops the line feed and gives no extra entry after the last one, so the size is the
// number of printed lines. A carriage return would stay at the end of its line.
std::vector<std::string> Lineas(const std::string& texto) {
  std::vector<std::string> lineas;
  std::istringstream in(texto);
  for (std::string l; std::getline(in, l);) lineas.push_back(l);
  return lineas;
}

Jugador Nuevo(int dorsal, int demarcacion, const char* apodo, int nacimiento) {
  // Typed by hand: 3 conceded; 2 goals, 1 own.
  return prueba::JugadorNuevo({.dorsal = dorsal,
                               .demarcacion = demarcacion,
                               .apodo = apodo,
                               .contrastado = false,
                               .goles = demarcacion == 0 ? 3 : 1002,
                               .nacimiento = nacimiento});
}

class SquadCli : public PruebaCli {
 protected:
  // Number 10 is added before number 1, so the rows can't come out right by mere order of entry at
  // the call. Both go to the second team; the first keeps an empty squad for the other test.
  void SetUp() override {
    PruebaCli::SetUp();
    Liga l = CrearLigaNueva({"Uno", "Dos"});
    for (const Jugador& j : {Nuevo(10, 3, "DIEZ, EL", 1990), Nuevo(1, 0, "PORTERO", 1991)})
      l.Equipos[1].Plantilla.Agregar(j);
    ruta_ = Escribir(l, 2, "l.mpw");
  }
  std::string ruta_;
};

TEST_F(SquadCli, GridRowsAsTheWindowShowsThem) {
  const SalidaCli s = Ejecutar("squad " + ruta_ + " --team 2 --decimal ,");
  ASSERT_EQ(s.codigo, 0);
  const std::vector<std::string> l = Lineas(s.texto);
  // An assertion, not an expectation, because the lines below index l[0] to l[3].
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0],
            "Nº,Nombre Futbolístico,Año,Demarcación,Jug.,J.T.,J.S.,Goles,Goles (PP),Amarillas,"
            "Rojas,Altura,FIN,Clausula,Ficha");
  EXPECT_EQ(l[1], "1,PORTERO,1991,Portero,,,,[3],,,,,,,");
  // The comma in the name forces the quotes. The typed 1002 comes out as 2 goals and 1 own goal in
  // separate columns.
  EXPECT_EQ(l[2], "10,\"DIEZ, EL\",1990,Delantero,,,,2,1,,,,,,");
  // The summary starts with the number of players and averages the years: (1990 + 1991) / 2 =
  // 1990.5, quoted because of the decimal comma. Goals read as scored, then conceded in brackets.
  EXPECT_EQ(l[3], "2,RESUMEN,\"1990,5\",,,,,2[3],1,0,0,,,,");
  EXPECT_EQ(s.texto.find('\r'), std::string::npos);
}

TEST_F(SquadCli, TeamsCountFromOneAndAnEmptySquadHasItsSummary) {
  const SalidaCli vacio = Ejecutar("squad " + ruta_ + " --team 1 --decimal .");
  ASSERT_EQ(vacio.codigo, 0);
  // With nobody in the squad there is no year to average, so that field stays empty while the
  // goals and cards print zeros.
  EXPECT_EQ(Lineas(vacio.texto).back(), "0,RESUMEN,,,,,,0[0],0,0,0,,,,");
  // The two numbers just outside 1 to 2: 0 must not be taken as an index, nor 3 read past the last
  // team.
  for (const char* equipo : {"0", "3"}) {
    const SalidaCli s = Ejecutar("squad " + ruta_ + " --team " + equipo);
    EXPECT_EQ(s.codigo, 1) << equipo;
    EXPECT_TRUE(s.texto.empty());
  }
}

}  // namespace
