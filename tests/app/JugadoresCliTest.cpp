// tornelo-cli players on league files written by our own code.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "league/Calendario.h"
#include "league/FicheroLiga.h"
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
  void SetUp() override {
    PruebaCli::SetUp();
    liga_ = CrearLigaNueva({"C\xF3rdoba", "Betis"});
    Jugador nueve = JugadorAMano(9, 3,
                                 "NU\xD1"
                                 "EZ",
                                 3, 2);
    nueve.Altura = 180;
    nueve.Nacionalidad = 2;
    liga_.Equipos[0].Plantilla.Agregar(nueve);
    liga_.Equipos[1].Plantilla.Agregar(JugadorAMano(1, 0, "META", 1004, 3));
  }
  std::string Escribir() { return PruebaCli::Escribir(liga_, 2); }

  Liga liga_;
};

TEST_F(JugadoresCli, PrintsTheCaptionAndEveryColumnOfTheGrid) {
  const SalidaCli s = Ejecutar("players " + Escribir() + " --list goleadores --decimal ,");
  ASSERT_EQ(s.codigo, 0);
  EXPECT_EQ(s.texto,
            "Goleadores (3 Goles)\n"
            "Jugador,Equipo,,P.J.,Media,,,Alt.,Fin,Clau.,Ficha\n"
            "NU\xC3\x91"
            "EZ (9),C\xC3\x93RDOBA, 3,2,\"1,5\",0,0,180,,,\n");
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
  const SalidaCli s = Ejecutar("players " + Escribir() + " --list expulsados", true);
  EXPECT_EQ(s.codigo, 1);
  EXPECT_EQ(s.texto,
            "Lista vac\xC3\xAD"
            "a\n");
  EXPECT_NE(Ejecutar("players " + Escribir() + " --list nadie").codigo, 0);
}

}  // namespace
