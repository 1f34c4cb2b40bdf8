#include <gtest/gtest.h>

#include "league/FormatoNumeros.h"

namespace tornelo {
namespace {

TEST(FormatoNumeros, PercentagesRoundHalvesToEven) {
  struct Caso {
    int parte, total, esperado;
  } casos[] = {{1, 8, 12}, {3, 8, 38}, {5, 8, 62},  {7, 8, 88},  {1, 3, 33},
               {2, 3, 67}, {0, 5, 0},  {8, 8, 100}, {1, 200, 0}, {3, 200, 2}};
  for (auto c : casos)
    EXPECT_EQ(Porcentaje(c.parte, c.total), c.esperado) << c.parte << "/" << c.total;
}

TEST(FormatoNumeros, DecimalPatterns) {
  struct Caso {
    int num, den, minimo, maximo;
    const char* sep;
    const char* esperado;
  } casos[] = {
      {3, 2, 1, 2, ".", "1.5"},
      {7, 3, 1, 2, ".", "2.33"},
      {7, 3, 1, 2, ",", "2,33"},
      {0, 1, 1, 2, ",", "0,0"},
      {4, 2, 1, 2, ".", "2.0"},
      {2, 3, 1, 2, ".", "0.67"},
      {1, 8, 1, 2, ".", "0.12"},
      {3, 8, 1, 2, ".", "0.38"},
      {199, 200, 1, 2, ".", "1.0"},
      {31, 3, 1, 2, ".", "10.33"},
      {10, 3, 1, 5, ".", "3.33333"},
      {1, 64, 1, 5, ".", "0.01562"},
      {3, 64, 1, 5, ".", "0.04688"},
      {5, 2, 1, 5, ",", "2,5"},
      {1, 1, 1, 5, "\xD9\xAB",
       "1\xD9\xAB"
       "0"},
  };
  for (auto c : casos)
    EXPECT_EQ(FormatoDecimal(c.num, c.den, c.minimo, c.maximo, c.sep), c.esperado)
        << c.num << "/" << c.den;
}

}  // namespace
}  // namespace tornelo
