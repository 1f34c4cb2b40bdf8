#include <gtest/gtest.h>

#include "league/Calendario.h"
#include "people/Imagenes.h"
#include "people/Marca.h"
#include "people/RejillaPartido.h"
#include "reports/PaginaGrabadora.h"

namespace tornelo {
namespace {

struct RejillaPartidoTest : ::testing::Test {
  Liga l = CrearLigaNueva({"Local", "Visitante"});
  Partido p;

  void SetUp() override {
    Jugador portero;
    portero.Dorsal = 1;
    portero.Apodo.Asignar("MURO");
    portero.Nacionalidad = 3;
    l.Equipos[0].Plantilla.Agregar(portero);
    Jugador delantero;
    delantero.Dorsal = 9;
    delantero.Demarcacion = 17;
    delantero.Apodo.Asignar("GOLEADOR");
    delantero.Nacionalidad = 1;
    l.Equipos[0].Plantilla.Agregar(delantero);
    p = l.Partidos[0][0];
    p.Jugado = kVerdadero;
    p.Goles = {3, 1, 0};
    p.Alineacion[0][0] = {1, kAmarillaYRoja, MarcaPortero(1, 1, 2)};
    p.Alineacion[0][12] = {9, 0, 2};
  }
};

TEST_F(RejillaPartidoTest, RowsShowEntriesInPositionColours) {
  const Rejilla r = RejillaTitulares(l, p, 0, true);
  ASSERT_EQ(r.Filas(), 15);
  EXPECT_EQ(r.AnchoTotal(), 450 + 1800 + 340 + 350 + 350);
  EXPECT_EQ(r.En(0, 0).Texto, "Nº");
  EXPECT_EQ(r.En(0, kColGoles).Imagen, kImagenGol);
  // The goalkeeper: 43 × 1 goal + 2 not conceded + one own goal.
  EXPECT_EQ(r.En(1, kColDorsal).Texto, "1");
  EXPECT_EQ(r.En(1, kColNombre).Texto, "MURO              ");  // as stored, 18 characters
  EXPECT_EQ(r.En(1, kColNombre).Imagen, ImagenNacionalidad(3));
  EXPECT_EQ(r.En(1, kColTarjeta).Imagen, ":/partido/tarjeta4.svg");
  EXPECT_EQ(r.En(1, kColGoles).Texto, "1");
  EXPECT_EQ(r.En(1, kColPropios).Texto, "1");
  EXPECT_EQ(r.En(1, kColPropios).ColorFondo, static_cast<int32_t>(ColorRgb(0, 128, 128)));
  // A forward on the substitutes' bench, "Nacional" (no flag), no own goals (empty).
  EXPECT_EQ(r.En(13, kColGoles).Texto, "2");
  EXPECT_EQ(r.En(13, kColPropios).Texto, "");
  EXPECT_EQ(r.En(13, kColNombre).Imagen, "");
  EXPECT_EQ(r.En(13, kColDorsal).ColorFondo, static_cast<int32_t>(ColorRgb(255, 0, 255)));
  // An empty entry leaves its row empty, with the grid's own colours.
  EXPECT_EQ(r.En(2, kColDorsal).Texto, "");
  EXPECT_EQ(r.En(2, kColNombre).ColorFondo, 0);
  // Black and white: every occupied cell white.
  const Rejilla bn = RejillaTitulares(l, p, 0, false);
  EXPECT_EQ(bn.En(13, kColNombre).ColorFondo, kBlanco);
  EXPECT_EQ(bn.En(1, kColTarjeta).Imagen, ":/partido/tarjeta4.svg");
}

TEST_F(RejillaPartidoTest, PrintedSheetPlacesNamesScoreAndGrids) {
  const Rejilla local = RejillaTitulares(l, p, 0, true),
                visitante = RejillaTitulares(l, p, 1, true);
  PaginaGrabadora pagina(12000, 16000);  // centre 6000
  bool impreso = false;
  ASSERT_EQ(ImprimirPartido(l, p, local, visitante, pagina, impreso), ResultadoPapel::Correcto);
  EXPECT_TRUE(impreso);
  ASSERT_EQ(pagina.Textos().size(), 3u);
  const double ancho12 = 12 * PaginaGrabadora::kAvancePorPunto;
  EXPECT_EQ(pagina.Textos()[0].texto, "LOCAL");
  EXPECT_EQ(pagina.Textos()[0].x, 5500 - 5 * ancho12);  // ends 500 left of the centre
  EXPECT_EQ(pagina.Textos()[0].y, 1000);
  EXPECT_TRUE(pagina.Textos()[0].negrita);
  EXPECT_EQ(pagina.Textos()[0].fuente, "Times New Roman");
  EXPECT_EQ(pagina.Textos()[1].texto, "3 - 1");
  EXPECT_EQ(pagina.Textos()[2].x, 6500);
  // Side by side, each in half the page, 300 twips apart.
  ASSERT_EQ(pagina.Dibujos().size(), 2u);
  EXPECT_EQ(pagina.Dibujos()[0].x, 0);
  EXPECT_EQ(pagina.Dibujos()[1].x, (12000 - 300) / 2 + 300);
  EXPECT_EQ(pagina.Dibujos()[1].y, 1500);
  EXPECT_EQ(pagina.Dibujos()[1].rejilla.En(1, kColNombre).Texto, visitante.En(1, kColNombre).Texto);

  // A name too long for half the page: each side gets the page's width, one after the other,
  // the names and the score on every page, 10 mm from the sheet's edge.
  Rejilla larga = local;
  larga.En(1, kColNombre).Texto = std::string(60, 'M');
  PaginaGrabadora a4(11906, 16838);
  a4.FijarMargen(kMargenMinimoHoja);
  ASSERT_EQ(ImprimirPartido(l, p, larga, visitante, a4, impreso), ResultadoPapel::Correcto);
  ASSERT_GE(a4.Dibujos().size(), 2u);
  EXPECT_EQ(a4.Paginas(), static_cast<int>(a4.Dibujos().size()));
  for (const DibujoGrabado& d : a4.Dibujos()) {
    EXPECT_GE(d.x, kMargenMinimoHoja);
    EXPECT_LE(d.x + d.ancho, a4.Ancho() - kMargenMinimoHoja);
    int marcadores = 0;
    for (const TextoGrabado& t : a4.Textos())
      marcadores += t.pagina == d.pagina && t.texto == "3 - 1";
    EXPECT_EQ(marcadores, 1) << "page " << d.pagina;
  }
  EXPECT_EQ(a4.Dibujos().back().rejilla.En(1, kColNombre).Texto, visitante.En(1, kColNombre).Texto);

  for (auto [ancho, alto, esperado] : {std::tuple{11499, 16000, ResultadoPapel::DemasiadoEstrecho},
                                       {12000, 9999, ResultadoPapel::DemasiadoCorto}}) {
    PaginaGrabadora corta(ancho, alto);
    EXPECT_EQ(ImprimirPartido(l, p, local, visitante, corta, impreso), esperado);
    EXPECT_TRUE(corta.Textos().empty());
    EXPECT_EQ(corta.DocumentosTerminados(), 0);
  }
}

}  // namespace
}  // namespace tornelo
