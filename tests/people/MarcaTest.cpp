#include <gtest/gtest.h>

#include <string>

#include "people/Marca.h"

namespace tornelo {
namespace {

TEST(Marca, OutfieldEntryKeepsGoalsAndOwnGoalsApart) {
  struct Caso {
    int goles, propios, marca;
  };
  const Caso casos[] = {{0, 0, 0},      {1, 0, 1},       {19, 0, 19},
                        {0, 1, 1000},   {3, 2, 2003},    {19, 19, 19019},
                        {0, 32, 32000}, {767, 32, 32767}};  // the largest value the field holds
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.marca);
    const int16_t marca = MarcaJugador(c.goles, c.propios);
    EXPECT_EQ(marca, c.marca);
    EXPECT_EQ(GolesDeMarca(marca, false), c.goles);
    EXPECT_EQ(GolesPropiosDeMarca(marca), c.propios);
  }
}

TEST(Marca, GoalkeeperEntryPacksGoalsOwnGoalsAndGoalsNotConceded) {
  struct Caso {
    int goles, propios, noEncajados, golesRival, marca, encajados;
  };
  const Caso casos[] = {
      {0, 0, 0, 3, 0, 3},          // a lone goalkeeper concedes everything
      {1, 0, 0, 0, 43, 0},         // a goalkeeper's goal is worth 43
      {2, 1, 5, 7, 1091, 2},       // own goal, two goals, five of seven not his
      {0, 0, 42, 42, 42, 0},       // the largest share never spills into goals
      {19, 19, 19, 19, 19836, 0},  // the most a match can record
      {0, 2, 1, 4, 2001, 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.marca);
    const int16_t marca = MarcaPortero(c.goles, c.propios, c.noEncajados);
    EXPECT_EQ(marca, c.marca);
    EXPECT_EQ(GolesDeMarca(marca, true), c.goles);
    EXPECT_EQ(GolesPropiosDeMarca(marca), c.propios);
    EXPECT_EQ(NoEncajadosDeMarca(marca), c.noEncajados);
    EXPECT_EQ(EncajadosDeMarca(marca, c.golesRival), c.encajados);
  }
}

TEST(Marca, SameValueReadsDifferentlyForGoalkeeperAndOutfieldPlayer) {
  // 1 × 43 + 3: a goalkeeper's one goal, or an outfield player's 46.
  EXPECT_EQ(GolesDeMarca(1046, true), 1);
  EXPECT_EQ(GolesDeMarca(1046, false), 46);
  EXPECT_EQ(UnGol(true), 43);
  EXPECT_EQ(UnGol(false), 1);
}

TEST(Tarjeta, CodesAddToYellowAndRedTotalsAndCycleOnClick) {
  struct Caso {
    int codigo, amarillas, rojas, siguiente;
  };
  const Caso casos[] = {{kSinTarjeta, 0, 0, 1},
                        {kAmarilla, 1, 0, 2},
                        {kDobleAmarilla, 2, 1, 3},
                        {kRoja, 0, 1, 4},
                        {kAmarillaYRoja, 1, 1, 0},
                        {5, 0, 0, 1},  // a damaged code counts as no card
                        {255, 0, 0, 1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    EXPECT_EQ(AmarillasDeTarjeta(c.codigo), c.amarillas);
    EXPECT_EQ(RojasDeTarjeta(c.codigo), c.rojas);
    EXPECT_EQ(SiguienteTarjeta(c.codigo), c.siguiente);
  }
}

TEST(Demarcacion, EighteenPositionsWithTheirNamesAndGroupColours) {
  const std::string nombres[] = {
      "Portero",    "Defensa",    "Medio",      "Delantero",   "Central",    "Líbero",
      "Lateral",    "Lat. Izdo.", "Lat. Dcho.", "MedioCentro", "Interior",   "Int. Izdo.",
      "Int. Dcho.", "Extremo",    "Ext. Izdo.", "Ext. Dcho.",  "MediaPunta", "Del. Centro"};
  // P goalkeeper, D defender, M midfielder, F forward.
  const std::string grupos = "PDMFDDDDDMMMMFFFFF";
  for (int d = 0; d < kDemarcaciones; ++d) {
    SCOPED_TRACE(d);
    EXPECT_EQ(kTablaDemarcaciones[d].nombre, nombres[d]);
    const uint32_t esperado = grupos[d] == 'P'   ? 0x808000u   // RGB(0,128,128)
                              : grupos[d] == 'D' ? 0xFFFF00u   // RGB(0,255,255)
                              : grupos[d] == 'M' ? 0x00FF00u   // RGB(0,255,0)
                                                 : 0xFF00FFu;  // RGB(255,0,255)
    EXPECT_EQ(ColoresDemarcacion(d), esperado);
    EXPECT_EQ(ColoresDemarcacion(d, false), 0xFFFFFFu);
  }
  EXPECT_EQ(ColoresDemarcacion(200), ColoresDemarcacion(2));  // out of the list: no overrun
}

}  // namespace
}  // namespace tornelo
