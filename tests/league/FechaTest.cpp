#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "league/Fecha.h"

namespace tornelo {
namespace {

// Every day count a league file can hold writes as text without undefined behaviour; only the
// days of 1900 to 2199 print, the rest (damaged files among them) print as empty.
TEST(TextoDeFecha, OnlyCalendarDaysPrint) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Caso {
    double fecha;
    const char* texto;
    const char* iso;
  };
  const Caso casos[] = {
      {0, "", ""},
      {1, "", ""},  // 31/12/1899, the day before the calendar
      {2, "01/01/00", "1900-01-01"},
      {2.99, "01/01/00", "1900-01-01"},  // a fraction of a day is dropped
      {37653, "01/02/03", "2003-02-01"},
      {109574, "31/12/99", "2199-12-31"},
      {109575, "", ""},  // 1/1/2200
      {-1, "", ""},
      {7.5e252, "", ""},   // found by the site fuzzer: too big for any integer
      {-7.5e252, "", ""},  // and its negative, which overflowed the day addition
      {-2147483648.0, "", ""},
      {4294967296.0, "", ""},
      {std::numeric_limits<double>::max(), "", ""},
      {std::numeric_limits<double>::lowest(), "", ""},
      {std::numeric_limits<double>::denorm_min(), "", ""},
      {kInf, "", ""},
      {-kInf, "", ""},
      {std::nan(""), "", ""},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(TextoDeFecha(c.fecha), c.texto) << c.fecha;
    EXPECT_EQ(FechaIso(c.fecha), c.iso) << c.fecha;
    EXPECT_EQ(DiaDeFecha(c.fecha).has_value(), *c.texto != '\0') << c.fecha;
  }
}

// What the date box reads back is what it shows.
TEST(TextoDeFecha, ReadsBackThroughTheDateBox) {
  for (const double fecha : {2.0, 36526.0, 46000.0, 55000.0}) {
    const std::string texto = TextoDeFecha(fecha);
    const int anio = static_cast<int>(DiaDeFecha(fecha)->year());
    EXPECT_EQ(LeerFecha(texto, anio), fecha) << texto;
  }
}

}  // namespace
}  // namespace tornelo
