/*
 * Checks the integer-ratio formatting: Porcentaje and RedondeoPar give whole numbers,
 * FormatoDecimal gives text with a minimum and maximum number of decimals. All three round exact
 * halves to the even neighbour, and the tables centre on such ties, on signs and on the limits of
 * the integer types.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "league/FormatoNumeros.h"

namespace tornelo {
namespace {

// 1/8 is 12.5 and goes down to 12, while 3/8 is 37.5 and goes up to 38. The same rule takes 1/200
// to 0 and 3/200 to 2.
TEST(FormatoNumeros, PercentagesRoundHalvesToEven) {
  struct Caso {
    int parte, total, esperado;
  } casos[] = {{1, 8, 12}, {3, 8, 38}, {5, 8, 62},  {7, 8, 88},  {1, 3, 33},
               {2, 3, 67}, {0, 5, 0},  {8, 8, 100}, {1, 200, 0}, {3, 200, 2}};
  for (auto c : casos)
    EXPECT_EQ(Porcentaje(c.parte, c.total), c.esperado) << c.parte << "/" << c.total;
}

// Rounding happens at maximo decimals, then trailing zeros are dropped down to minimo. So 199/200
// = 0.995 carries up to 1.00 and prints as "1.0", and 1/64 = 0.015625 ties at five decimals and
// stays at 0.01562.
TEST(FormatoNumeros, DecimalPatterns) {
  struct Caso {
    int num, den, minimo, maximo;
    // A string, since a separator may take several bytes, as in the last case.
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

// Totals read from a damaged or foreign file can be negative or as large as their stored type:
// the ratio is written as a sign and then the magnitude, and nothing throws.
TEST(FormatoNumeros, SignedAndExtremeRatios) {
  constexpr int64_t kLongMax = std::numeric_limits<int32_t>::max();
  constexpr int64_t kLongMin = std::numeric_limits<int32_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  // Its magnitude is one more than kMax, so negating it as int64_t would overflow. A ratio that
  // rounds to zero, such as -1/1000, must lose its sign.
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  struct Caso {
    int64_t num, den;
    int minimo, maximo;
    const char* esperado;
  } casos[] = {
      {-5, 2, 1, 2, "-2.5"},
      {-1, 4, 1, 2, "-0.25"},
      {-28, 10, 1, 2, "-2.8"},
      {5, -2, 1, 2, "-2.5"},
      {-5, -2, 1, 2, "2.5"},
      {-1, 8, 1, 2, "-0.12"},
      {-3, 8, 1, 2, "-0.38"},
      {-1, 1000, 1, 2, "0.0"},
      {-199, 200, 1, 2, "-1.0"},
      {0, 7, 1, 5, "0.0"},
      {-255, 1, 1, 2, "-255.0"},
      {-32768, 255, 1, 2, "-128.5"},
      {kLongMax, 1, 1, 5, "2147483647.0"},
      {kLongMin, 1, 1, 5, "-2147483648.0"},
      {kLongMin, 3, 1, 5, "-715827882.66667"},
      {kMax, 1, 1, 5, "9223372036854775807.0"},
      {kMin, 1, 1, 2, "-9223372036854775808.0"},
      {kMin, 2, 1, 2, "-4611686018427387904.0"},
      {kMax, kMax, 1, 2, "1.0"},
      {1, kMax, 1, 2, "0.0"},
  };
  for (auto c : casos)
    EXPECT_EQ(FormatoDecimal(c.num, c.den, c.minimo, c.maximo, "."), c.esperado)
        << c.num << "/" << c.den;
}

// Ties go to the even neighbour on both sides of zero: -5/2 gives -2 and -7/2 gives -4. A negative
// denominator counts like a negative numerator.
TEST(FormatoNumeros, NegativeWholeNumbersRoundLikePositiveOnes) {
  struct Caso {
    int64_t num, den, esperado;
  } casos[] = {{5, 2, 2},     {-5, 2, -2},   {7, 2, 4},  {-7, 2, -4},
               {-26, 10, -3}, {-24, 10, -2}, {-1, 3, 0}, {5, -2, -2}};
  for (auto c : casos) EXPECT_EQ(RedondeoPar(c.num, c.den), c.esperado) << c.num << "/" << c.den;
  EXPECT_EQ(Porcentaje(-1, 8), -12);
  EXPECT_EQ(Porcentaje(-3, 8), -38);
}

}  // namespace
}  // namespace tornelo
