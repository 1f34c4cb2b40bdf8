#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "reports/PaginaGrabadora.h"
#include "reports/Rejilla.h"
#include "reports/RejillaImpresa.h"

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

namespace tornelo {
namespace {

// A grid of `filas` body rows under one heading row, a position and a name column kept on every
// page, then `columnas` columns of three-figure numbers; each row keyed by its team.
Rejilla Tabla(int filas, int columnas) {
  Rejilla r("Tabla", filas + 1, columnas + 2);
  r.FilasFijas = 1;
  r.ColumnasFijas = 2;
  r.FijarAnchoColumna(0, 300);
  r.FijarAnchoColumna(1, 1500);
  r.En(0, 0).Texto = "P";
  r.En(0, 1).Texto = "Equipo";
  for (int c = 2; c < r.Columnas(); ++c) {
    r.FijarAnchoColumna(c, 400);
    r.En(0, c).Texto = "C" + std::to_string(c);
  }
  for (int f = 1; f < r.Filas(); ++f) {
    r.En(f, 0).Texto = std::to_string(f);
    r.En(f, 1).Texto = "EQUIPO " + std::to_string(f);
    for (int c = 2; c < r.Columnas(); ++c) r.En(f, c).Texto = "100";
    r.Clave(f).Equipo = f;
  }
  return r;
}

// Every printed grid keeps 10 mm from the sheet's edge, heads each page with its title and its
// heading row, keeps the position and name on every page, cuts no text, and shows every row and
// column once: a short grid on one upright page, a wide one on a turned page, a long one over
// several pages, a very wide and long one split both ways.
TEST(ImprimirRejilla, EveryRowAndColumnOnceInsideTheMarginsUncut) {
  struct Caso {
    const char* que;
    int filas, columnas;
    bool apaisada;
    int paginas;  // 0: more than one, however many
  } const casos[] = {{"short", 10, 8, false, 1},
                     {"wide", 10, 24, true, 1},
                     {"long", 150, 8, false, 0},
                     {"wide and long", 150, 60, true, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const Rejilla r = Tabla(c.filas, c.columnas);
    PaginaGrabadora pagina(11906, 16838);  // A4, a PDF's whole sheet
    pagina.FijarMargen(kMargenMinimoHoja);
    int titulos = 0;
    ImprimirRejilla(pagina, r, 1500, 280, [&](Pagina& p) {
      ++titulos;
      p.TituloCentrado("Título", 10, kNegro, 600);
    });
    EXPECT_EQ(pagina.Apaisada(), c.apaisada);
    if (c.paginas > 0) EXPECT_EQ(pagina.Paginas(), c.paginas);
    if (c.paginas == 0) EXPECT_GT(pagina.Paginas(), 1);
    EXPECT_EQ(titulos, pagina.Paginas());
    std::map<std::pair<int, std::string>, int> vistas;  // (row key, column heading) → times
    for (const DibujoGrabado& d : pagina.Dibujos()) {
      const Rejilla& hoja = d.rejilla;
      EXPECT_GE(d.x, kMargenMinimoHoja);
      EXPECT_LE(d.x + d.ancho, pagina.Ancho() - kMargenMinimoHoja);
      EXPECT_LE(d.y + d.alto, pagina.Alto() - kMargenMinimoHoja);
      EXPECT_GE(d.puntos, kPuntosLegibles);
      ASSERT_GE(hoja.Columnas(), 3);
      EXPECT_EQ(hoja.En(0, 0).Texto, "P");
      EXPECT_EQ(hoja.En(0, 1).Texto, "Equipo");
      for (int f = 1; f < hoja.Filas(); ++f) {
        EXPECT_EQ(hoja.En(f, 1).Texto, "EQUIPO " + std::to_string(hoja.Clave(f).Equipo));
        for (int k = 2; k < hoja.Columnas(); ++k)
          ++vistas[{hoja.Clave(f).Equipo, hoja.En(0, k).Texto}];
      }
      for (int k = 0; k < hoja.Columnas(); ++k)
        for (int f = 0; f < hoja.Filas(); ++f) {
          const std::string& t = hoja.En(f, k).Texto;
          EXPECT_LE(
              t.size() * d.puntos * PaginaGrabadora::kAvancePorPunto + 2 * kMargenCeldaImpresa,
              hoja.AnchoColumna(k))
              << "«" << t << "» cut";
        }
    }
    EXPECT_EQ(vistas.size(), static_cast<std::size_t>(c.filas * c.columnas));
    for (const auto& [donde, veces] : vistas)
      EXPECT_EQ(veces, 1) << donde.first << " " << donde.second;
  }
}

}  // namespace
}  // namespace tornelo
