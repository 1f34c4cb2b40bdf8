// tornelo-cli players on league files written by our own code.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "formats/FicheroLiga.h"
#include "league/Calendario.h"
#include "tests/app/PruebaCli.h"
#include "tests/comun/LigaDePrueba.h"

namespace {
namespace fs = std::filesystem;
using namespace tornelo;

// Runs the command with stdout, or stderr when `errores`, captured.
SalidaCli Ejecutar(const std::string& argumentos, bool errores = false) {
  return EjecutarCli(argumentos, errores ? Flujo::Errores : Flujo::Salida);
}

using prueba::JugadorAMano;

class JugadoresCli : public PruebaCli {
 protected:
  // The base must run first, as it empties and creates the folder. The league stays in memory
  // until a test calls Escribir, so a test can still change liga_ before the file exists.
  void SetUp() override {
    PruebaCli::SetUp();
    liga_ = CrearLigaNueva({"C\xF3rdoba", "Betis"});
    // Shirt 9 with 3 goals in 2 matches. The name is split in two literals because E is a
    // hexadecimal digit and would otherwise be read as part of the \xD1 escape.
    Jugador nueve = JugadorAMano(9, 3,
                                 "NU\xD1"
                                 "EZ",
                                 3, 2);
    nueve.Altura = 180;
    nueve.Nacionalidad = 2;
    liga_.Equipos[0].Plantilla.Agregar(nueve);
    // The thousands carry the own goals: 1004 is 1 own goal and 4 conceded, which the full list
    // prints as 4 and 1.
    liga_.Equipos[1].Plantilla.Agregar(JugadorAMano(1, 0, "META", 1004, 3));
  }
  std::string Escribir() { return PruebaCli::Escribir(liga_, 2); }

  Liga liga_;
};

TEST_F(JugadoresCli, PrintsTheCaptionAndEveryColumnOfTheGrid) {
  // A decimal comma makes the ratio 3/2 a field with the separator inside, so it has to come out
  // quoted, as "1,5". The goalkeeper's 4 are goals conceded and keep him off this list.
  const SalidaCli s = Ejecutar("players " + Escribir() + " --list goleadores --decimal ,");
  ASSERT_EQ(s.codigo, 0);
  EXPECT_EQ(s.texto,
            "Goleadores (3 Goles)\n"
            "Jugador,Equipo,,P.J.,Media,,,Alt.,Fin,Clau.,Ficha\n"
            "NU\xC3\x91"
            "EZ (9),C\xC3\x93RDOBA, 3,2,\"1,5\",0,0,180,,,\n");
  // The caption adds up 3 goals and 1 own goal and leaves out the 4 conceded. With a point as
  // separator the ratios need no quotes: 4/3 gives 1.33.
  const SalidaCli todos = Ejecutar("players " + Escribir() + " --list todos --decimal .");
  ASSERT_EQ(todos.codigo, 0);
  EXPECT_EQ(todos.texto,
            "Todos los JUGADORES (3 Goles + 1 en Pp.) [2 Jug.]\n"
            "Equipo,Jugador,,P.J.,Media,,,Alt.,Fin,Clau.,Ficha\n"
            "BETIS,META (1), 4,3,1.33,1,0,,,,\n"
            "C\xC3\x93RDOBA,NU\xC3\x91"
            "EZ (9), 3,2,1.5,0,0,180,,,\n");
}

TEST_F(JugadoresCli, AListWithNobodyInItIsRefused) {
  // An empty list is an error with its own message, so stderr is the stream read here.
  const SalidaCli s = Ejecutar("players " + Escribir() + " --list expulsados", true);
  EXPECT_EQ(s.codigo, 1);
  EXPECT_EQ(s.texto,
            "Lista vac\xC3\xAD"
            "a\n");
  // A list name the program does not know must fail too, but its exact status is left open.
  EXPECT_NE(Ejecutar("players " + Escribir() + " --list nadie").codigo, 0);
}

// A damaged or foreign file can hold negative goal totals: every list still prints, with the
// ratio signed ("-2.5", not a crash or "-2.-5").
TEST_F(JugadoresCli, NegativeTotalsPrintSignedRatios) {
  liga_.Equipos[1].Plantilla[0].GolesJugador = -5;  // META, goalkeeper, 3 matches
  liga_.Equipos[1].Plantilla[0].Jugados = 2;
  // -1/2 is the telling case: its whole part is 0, which has no sign of its own, so "-0.5" comes
  // out right only if the sign is written apart from the digits.
  liga_.Equipos[0].Plantilla[0].GolesJugador = -1;  // NUÑEZ, 2 matches
  const std::string ruta = Escribir();
  const SalidaCli todos = Ejecutar("players " + ruta + " --list todos --decimal .");
  ASSERT_EQ(todos.codigo, 0);
  EXPECT_NE(todos.texto.find("BETIS,META (1),-5,2,-2.5,"), std::string::npos) << todos.texto;
  EXPECT_NE(todos.texto.find("EZ (9),-1,2,-0.5,"), std::string::npos) << todos.texto;
  const SalidaCli porteros = Ejecutar("players " + ruta + " --list porteros --decimal .");
  ASSERT_EQ(porteros.codigo, 0);
  // (C + v - P) / P with C = -5, v = P = 2.
  EXPECT_NE(porteros.texto.find("META (1),BETIS,-5,2,-2.5,"), std::string::npos) << porteros.texto;
}

}  // namespace
