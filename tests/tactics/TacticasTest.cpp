/*
 * Checks the list of tactics a team keeps: adding, deleting, renaming and setting the entry of a
 * line. The tests act on a bare Equipo and read the result back through NombresTacticas, the count
 * and the stored lines. Tactics are addressed by position, so a deletion changes the index of the
 * later ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tactics/Tacticas.h"

namespace tornelo {
namespace {

std::vector<std::string> Nombres(const Equipo& e) {
  return NombresTacticas(e);
}

TEST(Tacticas, ATeamWithoutTacticsShowsNingunaUntilTheFirstOne) {
  Equipo e;  // as a new league leaves it: no list at all
  EXPECT_EQ(Nombres(e), std::vector<std::string>{"[Ninguna]"});
  ASSERT_EQ(NuevaTactica(e, "  4-4-2 clásica  "), ResultadoTactica::Hecho);
  EXPECT_EQ(Nombres(e), std::vector<std::string>{"4-4-2 clásica"});
  EXPECT_EQ(e.NumTacticas, 1);
  EXPECT_EQ(e.Tacticas.elementos.size(), 2u);  // the tactic and the spare
  EXPECT_EQ(e.Tacticas[0].Lineas, (std::array<uint8_t, 5>{0, 0, 0, 0, 0}));
  EliminarTactica(e, 0);
  EXPECT_EQ(Nombres(e), std::vector<std::string>{"[Ninguna]"});
  EXPECT_EQ(e.NumTacticas, 0);
}

TEST(Tacticas, TenAtMostAndNamesMustHoldSomething) {
  Equipo e;
  // Blanks are trimmed before the check, so a name of spaces counts as empty and nothing is added.
  EXPECT_EQ(NuevaTactica(e, "   "), ResultadoTactica::NombreNoValido);
  EXPECT_EQ(e.NumTacticas, 0);
  for (int t = 0; t < kMaxTacticas; ++t)
    ASSERT_EQ(NuevaTactica(e, "T" + std::to_string(t)), ResultadoTactica::Hecho);
  EXPECT_EQ(NuevaTactica(e, "Once"), ResultadoTactica::Lleno);
  EXPECT_EQ(e.NumTacticas, kMaxTacticas);
  // A long name keeps its first 25 characters.
  Equipo otro;
  // Too long a name is cut, not refused.
  NuevaTactica(otro, std::string(30, 'a'));
  EXPECT_EQ(Nombres(otro)[0], std::string(25, 'a'));
}

TEST(Tacticas, DeletingMovesTheLaterOnesForwardAndRenamingKeepsTheLines) {
  Equipo e;
  for (const char* n : {"Uno", "Dos", "Tres"}) NuevaTactica(e, n);
  ASSERT_TRUE(FijarLinea(e, 2, 0, 7));
  ASSERT_TRUE(FijarLinea(e, 2, 1, 6));
  EXPECT_FALSE(FijarLinea(e, 2, 2, 4));  // the third line has entries 0 to 3
  EXPECT_FALSE(FijarLinea(e, 3, 0, 1));  // no fourth tactic
  EliminarTactica(e, 1);
  EXPECT_EQ(Nombres(e), (std::vector<std::string>{"Uno", "Tres"}));
  // "Tres" went from index 2 to 1 with its lines; its third byte is still 0 because the entry 4
  // was refused.
  EXPECT_EQ(e.Tacticas[1].Lineas, (std::array<uint8_t, 5>{7, 6, 0, 0, 0}));
  EXPECT_EQ(e.NumTacticas, 2);

  // The name is padded to its full width of 25: 4 letters and 21 spaces.
  EXPECT_EQ(PreguntaRenombrar(e, 1),
            "Introduce el nombre nuevo para la TácticaTres" + std::string(21, ' '));
  EXPECT_FALSE(RenombrarTactica(e, 1, "  "));
  EXPECT_TRUE(RenombrarTactica(e, 1, " Cinco defensas "));
  EXPECT_EQ(Nombres(e), (std::vector<std::string>{"Uno", "Cinco defensas"}));
  EXPECT_EQ(e.Tacticas[1].Lineas[0], 7);
}

}  // namespace
}  // namespace tornelo
