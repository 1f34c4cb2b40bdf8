#include <gtest/gtest.h>

#include <stdexcept>

#include "reports/Rejilla.h"

namespace tornelo {
namespace {

TEST(RejillaTest, ResizingKeepsCellsAndWidthsThatStayInside) {
  Rejilla r("Tabla", 2, 3);
  r.En(1, 2).Texto = "x";
  r.En(0, 0).Texto = "a";
  r.FijarAnchoColumna(1, 2200);
  r.Redimensionar(3, 2);
  EXPECT_EQ(r.En(0, 0).Texto, "a");
  EXPECT_EQ(r.AnchoColumna(1), 2200);
  r.Redimensionar(3, 3);
  EXPECT_EQ(r.En(1, 2).Texto, "");  // the dropped column comes back blank
  EXPECT_EQ(r.AnchoColumna(2), Rejilla::kAnchoInicial);
  EXPECT_THROW(r.En(3, 0), std::out_of_range);
  EXPECT_THROW(r.En(0, -1), std::out_of_range);
  // Rows alone: the ones that stay keep their cells, a dropped row comes back blank.
  r.En(2, 2).Texto = "z";
  r.Redimensionar(1, 3);
  EXPECT_THROW(r.En(1, 0), std::out_of_range);
  r.Redimensionar(4, 3);
  EXPECT_EQ(r.En(0, 0).Texto, "a");
  EXPECT_EQ(r.En(2, 2).Texto, "");
  EXPECT_EQ(r.AnchoColumna(1), 2200);
  EXPECT_EQ(r.Filas(), 4);
}

TEST(RejillaTest, CellsWithoutColourOrFontShowTheGridOnes) {
  Rejilla r("Tabla", 2, 2);
  r.FilasFijas = 1;
  r.En(1, 1).ColorFondo = kRojo;
  r.En(1, 1).Fuente = "Courier New";
  EXPECT_EQ(r.En(1, 0).ColorFondo, 0);  // never set
  EXPECT_EQ(r.FondoVisible(0, 1), r.ColorFondoFijo);
  EXPECT_EQ(r.FondoVisible(1, 0), r.ColorFondo);
  EXPECT_EQ(r.FondoVisible(1, 1), kRojo);
  EXPECT_EQ(r.FuenteDe(r.En(1, 0)), "Arial");
  EXPECT_EQ(r.FuenteDe(r.En(1, 1)), "Courier New");
}

}  // namespace
}  // namespace tornelo
