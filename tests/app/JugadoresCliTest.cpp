// tornelo-cli players on league files written by our own code.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "league/Calendario.h"
#include "league/FicheroLiga.h"
#include "tests/app/EjecutarCli.h"

namespace {
namespace fs = std::filesystem;
using namespace tornelo;

// Runs the command with stdout, or stderr when `errores`, captured.
SalidaCli Ejecutar(const std::string& argumentos, bool errores = false) {
  return EjecutarCli(argumentos, errores ? Flujo::Errores : Flujo::Salida);
}

Jugador Jugador1(int dorsal, int demarcacion, const char* apodo, int goles, int jugados) {
  Jugador j;
  j.Dorsal = static_cast<uint8_t>(dorsal);
  j.Demarcacion = static_cast<uint8_t>(demarcacion);
  j.Apodo.Asignar(apodo);
  j.GolesJugador = static_cast<int16_t>(goles);
  j.Jugados = static_cast<uint8_t>(jugados);
  return j;
}

class JugadoresCli : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tornelo-jugadores-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    liga_ = CrearLigaNueva({"C\xF3rdoba", "Betis"});
    Jugador nueve = Jugador1(9, 3,
                             "NU\xD1"
                             "EZ",
                             3, 2);
    nueve.Altura = 180;
    nueve.Nacionalidad = 2;
    liga_.Equipos[0].Plantilla.Agregar(nueve);
    liga_.Equipos[1].Plantilla.Agregar(Jugador1(1, 0, "META", 1004, 3));
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Escribir() {
    const std::string ruta = (dir_ / "liga.mpw").string();
    const auto datos = EscribirFicheroLiga(liga_, 2);
    std::ofstream(ruta, std::ios::binary)
        .write(reinterpret_cast<const char*>(datos.data()),
               static_cast<std::streamsize>(datos.size()));
    return ruta;
  }

  fs::path dir_;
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

// A damaged or foreign file can hold negative goal totals: every list still prints, with the
// ratio signed ("-2.5", not a crash or "-2.-5").
TEST_F(JugadoresCli, NegativeTotalsPrintSignedRatios) {
  liga_.Equipos[1].Plantilla[0].GolesJugador = -5;  // META, goalkeeper, 3 matches
  liga_.Equipos[1].Plantilla[0].Jugados = 2;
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
