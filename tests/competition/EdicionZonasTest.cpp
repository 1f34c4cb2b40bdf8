/*
 * Checks the editing of standings zones: the clicks that move a zone's bounds, and the copy of the
 * zones from the league and back. A left click raises a bound by one and a right click lowers it,
 * as long as the result keeps 1 <= minimum <= maximum <= teams. The edited set is separate from
 * the league: LeerZonas fills it, the test changes two zones, and GuardarZonas writes it back.
 */
#include <gtest/gtest.h>

#include "competition/EdicionZonas.h"
#include "league/Calendario.h"

namespace tornelo {
namespace {

using B = BotonRaton;

TEST(EdicionZonas, BoundsStayBetweenOneAndTheTeams) {
  struct Caso {
    const char* nombre;
    bool desde;  // click on the first position, else the last
    B boton;
    LimitesZona antes, despues;
  } const casos[] = {
      {"min up", true, B::Izquierdo, {true, 2, 4}, {true, 3, 4}},
      {"min cannot pass max", true, B::Izquierdo, {true, 4, 4}, {true, 4, 4}},
      {"min down", true, B::Derecho, {true, 2, 4}, {true, 1, 4}},
      {"min not below 1", true, B::Derecho, {true, 1, 4}, {true, 1, 4}},
      {"max up", false, B::Izquierdo, {true, 2, 4}, {true, 2, 5}},
      {"max not above the teams", false, B::Izquierdo, {true, 2, 6}, {true, 2, 6}},
      {"max down", false, B::Derecho, {true, 2, 4}, {true, 2, 3}},
      {"max not below min", false, B::Derecho, {true, 3, 3}, {true, 3, 3}},
      // A league file may hold bounds above the teams: they can only come down.
      {"stored max above the teams", false, B::Izquierdo, {true, 2, 9}, {true, 2, 9}},
      {"other buttons do nothing on min", true, B::Otro, {true, 2, 4}, {true, 2, 4}},
      {"other buttons do nothing on max", false, B::Otro, {true, 2, 4}, {true, 2, 4}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Only the upper bound is given the team count, 6 here. The lower one is already held by its
    // maximum: {2, 4} rises to {3, 4}, but {4, 4} stays.
    EXPECT_EQ(c.desde ? ClicDesde(c.antes, c.boton) : ClicHasta(c.antes, c.boton, 6), c.despues);
  }
}

TEST(EdicionZonas, ReadAndStoreEveryZone) {
  Liga l = CrearLigaNueva({"a", "b", "c", "d", "e", "f"});
  ZonasEditadas z = LeerZonas(l);
  for (const LimitesZona& zona : z) EXPECT_EQ(zona, (LimitesZona{false, 1, 1}));
  z[static_cast<int>(ZonaEditable::UEFA)] = {true, 2, 4};
  z[static_cast<int>(ZonaEditable::Descenso)] = {true, 5, 6};
  GuardarZonas(z, l);
  EXPECT_TRUE(EsCierto(l.ZonaUEFA));
  EXPECT_EQ(l.UEFADesde, 2);
  EXPECT_EQ(l.UEFAHasta, 4);
  EXPECT_TRUE(EsCierto(l.ZonaDescenso));
  EXPECT_EQ(l.DescensoDesde, 5);
  EXPECT_EQ(l.DescensoHasta, 6);
  EXPECT_FALSE(EsCierto(l.ZonaCopaEuropa));
  // Reading back must give the whole edited set, including the untouched zones that still hold
  // {false, 1, 1}.
  EXPECT_EQ(LeerZonas(l), z);
}

}  // namespace
}  // namespace tornelo
