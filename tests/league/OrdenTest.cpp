// Spanish alphabetical order: what a reader of a name list expects.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "league/Orden.h"

namespace tornelo {
namespace {

TEST(OrdenEspanol, AccentsAndCaseFoldedEnyeAfterN) {
  struct Caso {
    const char *a, *b;
    int esperado;
  } casos[] = {
      {"ÁLVAREZ", "ZUBIETA", -1},  // an accented capital is an A, not a byte after Z
      {"ÓSCAR", "PÉREZ", -1},     {"álvarez", "ALVAREZ", 0},     {"Muñoz", "MUÑOZ", 0},
      {"NUÑEZ", "NUNEZ", 1},      {"ÑOLA", "NUMANCIA", 1},       {"ÑOLA", "OSASUNA", -1},
      {"Ñandú", "nz", 1},         {"castaño", "castano", 1},     {"Ibáñez", "Ibanez", 1},
      {"(Ninguno)", "Abad", -1},  {"1 DE MAYO", "ALBACETE", -1}, {"", "A", -1},
      {"Zubieta", "zubieta", 0},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(CompararEspanol(c.a, c.b), c.esperado) << c.a << " / " << c.b;
    EXPECT_EQ(CompararEspanol(c.b, c.a), -c.esperado) << c.b << " / " << c.a;
  }
}

TEST(OrdenEspanol, WindowsTextsSortLikeTheirUtf8) {
  EXPECT_LT(CompararEspanolCp1252("\xC1VILA", "BETIS"), 0);      // ÁVILA
  EXPECT_GT(CompararEspanolCp1252("\xD1OLA", "NUMANCIA"), 0);    // ÑOLA
  EXPECT_EQ(CompararEspanolCp1252("C\xF3rdoba", "CORDOBA"), 0);  // Córdoba
  std::vector<std::string> nombres = {"Zubieta", "Óscar", "ñu", "Nuño", "álvarez", "Oca"};
  std::stable_sort(nombres.begin(), nombres.end(), MenorEspanol);
  EXPECT_EQ(nombres,
            (std::vector<std::string>{"álvarez", "Nuño", "ñu", "Oca", "Óscar", "Zubieta"}));
}

}  // namespace
}  // namespace tornelo
