#include <gtest/gtest.h>

#include "people/TextoTecleado.h"

namespace tornelo {
namespace {

TEST(TextoTecleado, LeadingNumberOfATypedBox) {
  struct Caso {
    const char* texto;
    double valor;
  } casos[] = {
      {"12abc", 12}, {"  -3.5x", -3.5}, {"+7", 7}, {".5", 0.5},      {"1.2.3", 1.2},
      {"", 0},       {"abc", 0},        {"-", 0},  {"\t40 000", 40}, {"2,5", 2},
  };
  for (const Caso& c : casos) EXPECT_DOUBLE_EQ(ValorCaja(c.texto), c.valor) << c.texto;
  // Halves go to the even neighbour; a value beyond the field stops at its limit.
  EXPECT_EQ(EnteroCaja("2.5", 0, 100), 2);
  EXPECT_EQ(EnteroCaja("3.5", 0, 100), 4);
  EXPECT_EQ(EnteroCaja("99999999999", 0, 32767), 32767);
  EXPECT_EQ(EnteroCaja("-4", 0, 10), 0);
}

TEST(TextoTecleado, StoredLineBreaksRoundTripThroughTheBox) {
  struct Caso {
    const char* almacenado;
    const char* enCaja;
  } casos[] = {
      {"uno\r\ndos", "uno\ndos"},
      {"uno\rdos\r\ntres", "uno\rdos\ntres"},  // a lone CR of an old file is kept both ways
      {"\r\n\r\n", "\n\n"},
      {"sin saltos", "sin saltos"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(SaltosDeCaja(c.almacenado), c.enCaja) << c.almacenado;
    EXPECT_EQ(SaltosAlmacenados(SaltosDeCaja(c.almacenado)), c.almacenado) << c.almacenado;
  }
  // A box that already holds CR LF (pasted text) does not get its breaks doubled.
  EXPECT_EQ(SaltosAlmacenados("a\r\nb\nc"), "a\r\nb\r\nc");
  EXPECT_EQ(SaltosAlmacenados("a\n"), "a\r\n");
}

}  // namespace
}  // namespace tornelo
