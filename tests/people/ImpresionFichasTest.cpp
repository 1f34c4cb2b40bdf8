// The printed team card, squad and player card on a recording page.
#include <gtest/gtest.h>

#include <algorithm>

#include "people/ImpresionFichas.h"
#include "reports/PaginaGrabadora.h"

namespace tornelo {
namespace {

// Finds the first text that matches in full, so a label must be given together with its value, as
// in "Dorsal: 9". The pointer leads into the page's own list and must not outlive the page; null
// means the text was not drawn.
const TextoGrabado* Buscar(const PaginaGrabadora& p, const std::string& texto) {
  auto it = std::find_if(p.Textos().begin(), p.Textos().end(),
                         [&](const TextoGrabado& t) { return t.texto == texto; });
  return it == p.Textos().end() ? nullptr : &*it;
}

TEST(ImpresionFichas, PaperChecksComeFirstAndDrawNothing) {
  // The first two papers are one unit short of 11500 wide or 10000 high, and the third is exactly
  // at both limits, which are accepted.
  struct Caso {
    int ancho, alto;
    ResultadoPapel esperado;
  } casos[] = {{11499, 20000, ResultadoPapel::DemasiadoEstrecho},
               {12000, 9999, ResultadoPapel::DemasiadoCorto},
               {11500, 10000, ResultadoPapel::Correcto}};
  for (const Caso& c : casos) {
    PaginaGrabadora equipo(c.ancho, c.alto), plantilla(c.ancho, c.alto), jugador(c.ancho, c.alto);
    bool impreso = true;
    EXPECT_EQ(ImprimirEquipo("X", CamposEquipo{}, equipo, impreso), c.esperado);
    EXPECT_EQ(ImprimirPlantilla("X", Rejilla("TablaPlantilla", 3, 15), plantilla, impreso),
              c.esperado);
    EXPECT_EQ(ImprimirJugador(HojaJugador{}, jugador, impreso), c.esperado);
    const bool bien = c.esperado == ResultadoPapel::Correcto;
    for (const PaginaGrabadora* p : {&equipo, &plantilla, &jugador}) {
      // A refused paper must leave no finished document and no text, so the check has to come
      // before any drawing starts.
      EXPECT_EQ(p->DocumentosTerminados(), bien ? 1 : 0);
      EXPECT_EQ(p->Textos().empty(), !bien);
    }
  }
}

TEST(ImpresionFichas, TeamCardPicturesSideBySide) {
  PaginaGrabadora p(12000, 16000);
  CamposEquipo c;
  c.Presidente = "Ana";
  c.Socios = " 2100 ";
  c.Clasificado = 2;
  // The coach has no picture. His slot draws nothing but still takes up its width, so three
  // pictures are drawn and the following ones do not move left.
  c.Fotos = {"p.png", "", "e.png", "s.png"};
  bool impreso = false;
  ASSERT_EQ(ImprimirEquipo("Club  ", c, p, impreso), ResultadoPapel::Correcto);
  EXPECT_TRUE(impreso);
  const TextoGrabado* titulo = Buscar(p, "Datos del Equipo :  Club");
  ASSERT_TRUE(titulo);
  EXPECT_EQ(titulo->y, 1000);
  EXPECT_TRUE(titulo->negrita);
  EXPECT_EQ(titulo->puntos, 10);
  // President at 500, coach at 1000 + 1700, stadium 500 after the coach, crest 500 after that.
  ASSERT_EQ(p.Dibujos().size(), 3u);
  EXPECT_EQ(p.Dibujos()[0].x, 500);
  EXPECT_EQ(p.Dibujos()[1].que, "e.png");
  // 500 + 1700 + 500 + 1650 + 500 = 4850; the crest then starts another 1770 + 500 further on, at
  // 7120.
  EXPECT_EQ(p.Dibujos()[1].x, 500 + 1700 + 500 + 1650 + 500);
  EXPECT_EQ(p.Dibujos()[2].x, 500 + 1700 + 500 + 1650 + 500 + 1770 + 500);
  EXPECT_EQ(p.Dibujos()[2].alto, 1440);
  const TextoGrabado* ana = Buscar(p, "Ana");
  ASSERT_TRUE(ana);
  EXPECT_EQ(ana->y, 1750 + 1225);
  // The typed " 2100 " is printed without its outer spaces, as is the club's name in the title.
  ASSERT_TRUE(Buscar(p, "Nº de Socios: 2100"));
  EXPECT_EQ(Buscar(p, "Nº de Socios: 2100")->y, 2250 + 1440);
  ASSERT_TRUE(Buscar(p, "Clasificado para: Copa de la UEFA"));
  EXPECT_EQ(Buscar(p, "Escudo")->y, 1500);
}

TEST(ImpresionFichas, SquadGridInsideTheMarginsUnderItsTitle) {
  PaginaGrabadora p(12000, 17100);
  // Set before printing, because title and grid are placed from the page's margin.
  p.FijarMargen(kMargenMinimoHoja);
  bool impreso = false;
  // Ten columns of the grid's first width fit the upright page.
  ASSERT_EQ(ImprimirPlantilla("Club", Rejilla("TablaPlantilla", 4, 10), p, impreso),
            ResultadoPapel::Correcto);
  EXPECT_FALSE(p.Apaisada());
  EXPECT_EQ(Buscar(p, "Plantilla del Equipo :  Club")->y, kMargenMinimoHoja);
  ASSERT_EQ(p.Dibujos().size(), 1u);
  const DibujoGrabado& d = p.Dibujos()[0];
  EXPECT_EQ(d.x, kMargenMinimoHoja);
  // The grid starts 300 below the top of the title; starting at the margin itself would print over
  // it.
  EXPECT_EQ(d.y, kMargenMinimoHoja + 300);
  EXPECT_EQ(d.ancho, 12000 - 2 * kMargenMinimoHoja);
  // Height follows the number of rows, not the page: 16500 / 55 = 300 for each, so four rows take
  // 1200 and the rest stays blank.
  EXPECT_EQ(d.alto, 4 * 300);  // (17100 - 600) / 55 per row
}

TEST(ImpresionFichas, PlayerCardColumnBesideThePhoto) {
  PaginaGrabadora p(12000, 16000);
  // Boxes not set here stay empty; the checks below cover just the filled ones.
  HojaJugador h;
  h.nombreGuardado = "Juan Nueve";
  h.apodo = "NUEVE";
  h.dorsal = "9";
  h.goles = "3";
  h.foto = "f.png";
  bool impreso = false;
  ASSERT_EQ(ImprimirJugador(h, p, impreso), ResultadoPapel::Correcto);
  EXPECT_TRUE(Buscar(p, "Datos del Jugador :  Juan Nueve"));
  const TextoGrabado* dorsal = Buscar(p, "Dorsal: 9");
  ASSERT_TRUE(dorsal);
  // The data column begins at 3800, which is 1500 plus the photo's width of 2300, so a wider photo
  // would need the column moved too.
  EXPECT_EQ(dorsal->x, 1500 + 2300);
  EXPECT_EQ(dorsal->y, 1800);
  const TextoGrabado* goles = Buscar(p, "Goles: 3");
  ASSERT_TRUE(goles);
  EXPECT_GT(goles->y, dorsal->y);
  // The nickname goes under the photo as its caption, at 1750 + 2475 = 4225, outside the data
  // column.
  EXPECT_EQ(Buscar(p, "NUEVE")->y, 1750 + 2475);
  ASSERT_EQ(p.Dibujos().size(), 1u);
  EXPECT_EQ(p.Dibujos()[0].ancho, 2300);
}

}  // namespace
}  // namespace tornelo
