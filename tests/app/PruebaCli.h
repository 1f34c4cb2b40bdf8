// The base of the CLI tests: a folder of its own for each test, and league files written there
// as tornelo-cli reads them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "formats/FicheroLiga.h"
#include "league/Liga.h"
#include "tests/app/EjecutarCli.h"

namespace tornelo {

class PruebaCli : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           (std::string("tornelo-cli-") + prueba->test_suite_name() + "-" + prueba->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Ruta(const std::string& nombre) const { return (dir_ / nombre).string(); }

  // Writes `liga` of `numEquipos` teams as `nombre` in the test's folder; its path.
  std::string Escribir(const Liga& liga, int numEquipos,
                       const std::string& nombre = "liga.mpw") const {
    const std::string ruta = Ruta(nombre);
    const auto datos = EscribirFicheroLiga(liga, static_cast<uint8_t>(numEquipos));
    std::ofstream(ruta, std::ios::binary)
        .write(reinterpret_cast<const char*>(datos.data()),
               static_cast<std::streamsize>(datos.size()));
    return ruta;
  }

  std::filesystem::path dir_;
};

}  // namespace tornelo
