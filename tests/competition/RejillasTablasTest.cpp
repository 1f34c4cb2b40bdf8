#include <gtest/gtest.h>

#include <algorithm>

#include "competition/RejillasTablas.h"
#include "reports/PaginaGrabadora.h"
#include "reports/RejillaImpresa.h"
#include "tests/comun/LigaDePrueba.h"

namespace tornelo {
namespace {

// Four teams; team 0 wins once and is first; descent for positions 3 and 4, and the last team
// also goes to the Cup Winners' Cup.
struct LigaConZonas : LigaDePrueba {
  LigaConZonas() : LigaDePrueba(4) {
    Enfrentar(0, 3, 2, 1);
    liga.liga.ZonaDescenso = kVerdadero;
    liga.liga.DescensoDesde = 3;
    liga.liga.DescensoHasta = 4;
    liga.TituloFichero = "Liga 24";
    RecalcularClasificacion(liga, OpcionesDe(liga), estado);
    liga.liga.Equipos[estado.OrdenClasificacion[3]].Clasificado = 3;
  }
  std::vector<MarcasFila> Marcas() const {
    return MarcarZonas(liga.liga, estado.OrdenClasificacion, liga.NumEquipos);
  }
};

TEST(RejillaDeClasificacion, ColoursOfTheModesAndZones) {
  LigaConZonas l;
  const Rejilla color = RejillaDeClasificacion(l.liga, l.estado, l.Marcas(), true, true);
  ASSERT_EQ(color.Filas(), 5);
  ASSERT_EQ(color.Columnas(), 38);
  EXPECT_EQ(color.Nombre(), "Tabla");
  EXPECT_EQ(color.En(0, 2).Texto, "Pts.");
  EXPECT_EQ(color.En(1, 1).Texto, "EQUIPO 1");
  EXPECT_EQ(color.En(1, 0).ColorFondo, 0xFFFF00);   // cyan, red in the low byte
  EXPECT_EQ(color.En(1, 5).ColorFondo, 0xFFFFC0);   // light cyan
  EXPECT_EQ(color.En(3, 20).ColorFondo, 0x0000FF);  // descent: red
  EXPECT_EQ(color.En(4, 0).ColorFondo, 0x8080FF);   // Cup Winners' Cup painted last

  const Rejilla bn = RejillaDeClasificacion(l.liga, l.estado, l.Marcas(), false, true);
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(bn.En(p, 0).ColorFondo, 0xFFFF00);
    for (int k = 1; k < 38; ++k) EXPECT_EQ(bn.En(p, k).ColorFondo, 0xFFFFFF) << p << "," << k;
  }
}

TEST(RejillaDeClasificacion, CompressedHidesHomeAndAway) {
  LigaConZonas l;
  const Rejilla r = RejillaDeClasificacion(l.liga, l.estado, {}, true, false);
  EXPECT_EQ(r.AnchoColumna(13), 475);
  for (int k = 14; k < 38; ++k) EXPECT_EQ(r.AnchoColumna(k), 0) << k;
  EXPECT_EQ(r.AltoFila, 200);
  EXPECT_EQ(r.AnchoColumna(1), 2000);
}

TEST(RejillaDeClasificacion, SanctionedPointsOverNinetyNineAreNotBold) {
  struct Caso {
    int victorias;
    const char* texto;
    bool negrita;
  } const casos[] = {{40, "117*", false}, {30, "87*", true}};
  for (const Caso& c : casos) {
    LigaDePrueba l(2);
    // A two-team league has two rounds: more wins need the counts put in directly.
    l.estado.ClasificacionActual[0].Ganados = c.victorias;
    l.estado.ClasificacionActual[0].GanadosCasa = c.victorias;
    l.estado.PuntosSancion[0] = 3;
    l.estado.OrdenClasificacion = {0, 1};
    const Rejilla r = RejillaDeClasificacion(l.liga, l.estado, {}, true, true);
    EXPECT_EQ(r.En(1, 2).Texto, c.texto);
    EXPECT_EQ(r.En(1, 2).Negrita, c.negrita);
    EXPECT_TRUE(r.En(1, 3).Negrita);
  }
}

const TextoGrabado* Buscar(const PaginaGrabadora& p, std::string_view texto) {
  const auto& t = p.Textos();
  const auto it = std::find_if(t.begin(), t.end(), [&](const auto& g) { return g.texto == texto; });
  return it == t.end() ? nullptr : &*it;
}

// The compressed grid fits the portrait sheet: one page, the grid in the report's own room.
TEST(ImprimirClasificacion, TitleGridZonesAndSanctions) {
  LigaConZonas l;
  l.estado.PuntosSancion[2] = 4;
  const Rejilla r = RejillaDeClasificacion(l.liga, l.estado, l.Marcas(), true, false);
  PaginaGrabadora pagina(12000, 16000);
  bool impreso = false;
  EXPECT_EQ(ImprimirClasificacion(l.liga, l.estado, r, l.Marcas(), pagina, impreso),
            ResultadoPapel::Correcto);
  EXPECT_TRUE(impreso);
  const TextoGrabado* titulo = Buscar(pagina, "Clasificación del Campeonato de :  Liga 24");
  ASSERT_TRUE(titulo);
  EXPECT_EQ(titulo->y, 1000);
  EXPECT_EQ(titulo->puntos, 10);
  EXPECT_TRUE(titulo->negrita);
  ASSERT_EQ(pagina.Dibujos().size(), 1u);
  EXPECT_FALSE(pagina.Apaisada());
  EXPECT_EQ(pagina.Paginas(), 1);
  EXPECT_EQ(pagina.Dibujos()[0].x, 50);
  EXPECT_EQ(pagina.Dibujos()[0].y, 1500);
  EXPECT_EQ(pagina.Dibujos()[0].ancho, 11000);
  EXPECT_EQ(pagina.Dibujos()[0].alto, 1400);
  // Position 4 (i = 3): descent and Cup Winners' Cup.
  int descensos = 0;
  for (const TextoGrabado& t : pagina.Textos())
    if (t.texto == "De") {
      ++descensos;
      EXPECT_EQ(t.x, 11050);
      EXPECT_EQ(t.color, 0x800000);
    }
  EXPECT_EQ(descensos, 2);
  const TextoGrabado* recopa = Buscar(pagina, " RE");
  ASSERT_TRUE(recopa);
  EXPECT_EQ(recopa->y, AlturaZonaImpresa(3, 4));
  EXPECT_GT(recopa->x, 11050);
  const TextoGrabado* sancion = Buscar(pagina, "El equipo EQUIPO 3 tiene 4 puntos de sanción");
  ASSERT_TRUE(sancion);
  EXPECT_EQ(sancion->x, 350);
  EXPECT_EQ(sancion->y, 350 * 4 + 1550);
}

// A league whose standings hold the widest texts: 18-character short names of wide letters
// and three-digit numbers (team 0 scores 100 goals).
struct LigaAncha : LigaDePrueba {
  LigaAncha() : LigaDePrueba(20) {
    for (int t = 0; t < 20; ++t)
      liga.liga.NombresCortos[t].Asignar(t % 2 ? "ESPANYOL BARCELONA" : "WWWWWWWWWWWWWWWWMM");
    liga.TituloFichero = "Liga ancha";
    for (int rival = 1; rival <= 5; ++rival) Enfrentar(0, rival, 19, 0);
    Enfrentar(0, 6, 5, 0);
    RecalcularClasificacion(liga, OpcionesDe(liga), estado);
  }
};

// Every column shown (38) is wider than a portrait A4 sheet: no page squeezes it. Every cell's
// text fits its printed cell (measured as the recording page measures, without its margins),
// no grid runs past the sheet, every column is printed once, and the position and name are on
// every page.
TEST(ImprimirClasificacion, EveryColumnShownNoCellIsCut) {
  LigaAncha l;
  const Rejilla r = RejillaDeClasificacion(l.liga, l.estado, {}, true, true);
  ASSERT_EQ(r.En(1, 7).Texto, "100");
  PaginaGrabadora pagina(11906, 16838);  // A4
  bool impreso = false;
  ASSERT_EQ(ImprimirClasificacion(l.liga, l.estado, r, {}, pagina, impreso),
            ResultadoPapel::Correcto);
  ASSERT_TRUE(impreso);
  ASSERT_GT(pagina.Dibujos().size(), 1u);
  EXPECT_EQ(pagina.Paginas(), static_cast<int>(pagina.Dibujos().size()));
  std::vector<std::string> cabeceras;
  for (const DibujoGrabado& d : pagina.Dibujos()) {
    EXPECT_LE(d.x + d.ancho, pagina.Ancho()) << "page " << d.pagina;
    EXPECT_GE(d.puntos, 8) << "page " << d.pagina;
    const Rejilla& hoja = d.rejilla;
    EXPECT_EQ(hoja.AnchoTotal(), d.ancho);
    ASSERT_GE(hoja.Columnas(), 3);
    EXPECT_EQ(hoja.En(1, 1).Texto, r.En(1, 1).Texto) << "the name on page " << d.pagina;
    EXPECT_EQ(hoja.En(0, 0).Texto, r.En(0, 0).Texto) << "the position on page " << d.pagina;
    for (int c = 0; c < hoja.Columnas(); ++c) {
      if (c >= 2) cabeceras.push_back(hoja.En(0, c).Texto);
      for (int f = 0; f < hoja.Filas(); ++f) {
        const std::string& texto = hoja.En(f, c).Texto;
        const double ancho = static_cast<double>(texto.size()) * d.puntos *
                             PaginaGrabadora::kAvancePorPunto;  // ASCII texts here
        EXPECT_LE(ancho, hoja.AnchoColumna(c)) << "«" << texto << "» page " << d.pagina;
      }
    }
    // Every page has its title.
    int titulos = 0;
    for (const TextoGrabado& t : pagina.Textos())
      titulos += t.pagina == d.pagina && t.texto.rfind("Clasificación del Campeonato", 0) == 0;
    EXPECT_EQ(titulos, 1) << "page " << d.pagina;
  }
  std::vector<std::string> esperadas;
  for (int c = 2; c < r.Columnas(); ++c) esperadas.push_back(r.En(0, c).Texto);
  EXPECT_EQ(cabeceras, esperadas);
}

TEST(ImprimirClasificacion, NarrowOrShortPaperPrintsNothing) {
  LigaConZonas l;
  const Rejilla r = RejillaDeClasificacion(l.liga, l.estado, {}, true, true);
  struct Caso {
    int ancho, alto;
    ResultadoPapel papel;
  } const casos[] = {{11499, 16000, ResultadoPapel::DemasiadoEstrecho},
                     {12000, 9999, ResultadoPapel::DemasiadoCorto}};
  for (const Caso& c : casos) {
    PaginaGrabadora pagina(c.ancho, c.alto);
    bool impreso = true;
    EXPECT_EQ(ImprimirClasificacion(l.liga, l.estado, r, {}, pagina, impreso), c.papel);
    EXPECT_FALSE(impreso);
    EXPECT_TRUE(pagina.Textos().empty());
    EXPECT_TRUE(pagina.Dibujos().empty());
    PaginaGrabadora otra(c.ancho, c.alto);
    EXPECT_EQ(ImprimirTablaX(l.liga, RejillaDeTablaX(ConstruirTablaX(l.liga)), otra, impreso),
              c.papel);
    EXPECT_TRUE(otra.Dibujos().empty());
  }
}

// The cross-table under its title and what it covers, in the page's width inside the margins,
// its rows as high as the original layout: a small league upright, a large one turned, every
// text whole.
TEST(ImprimirTablaX, TableInsideTheMarginsUnderItsTitleAndScope) {
  for (auto [equipos, apaisada] : {std::pair{8, false}, std::pair{20, true}}) {
    SCOPED_TRACE(equipos);
    LigaDePrueba l(equipos);
    l.liga.TituloFichero = "Liga";
    PaginaGrabadora pagina(11906, 16838);
    pagina.FijarMargen(kMargenMinimoHoja);
    bool impreso = false;
    const Rejilla r = RejillaDeTablaX(ConstruirTablaX(l.liga));
    EXPECT_EQ(ImprimirTablaX(l.liga, r, pagina, impreso), ResultadoPapel::Correcto);
    EXPECT_TRUE(impreso);
    EXPECT_EQ(pagina.Apaisada(), apaisada);
    EXPECT_TRUE(Buscar(pagina, "Tabla de Resultados del Campeonato de :  Liga"));
    EXPECT_TRUE(Buscar(pagina, AlcanceImpreso(l.liga, nullptr)));
    ASSERT_EQ(pagina.Dibujos().size(), 1u);
    const DibujoGrabado& d = pagina.Dibujos()[0];
    EXPECT_EQ(d.que, "TablaX");
    EXPECT_EQ(d.x, kMargenMinimoHoja);
    EXPECT_EQ(d.ancho, pagina.Ancho() - 2 * kMargenMinimoHoja);
    EXPECT_EQ(d.alto, ImpresionTablaX(equipos).alto / equipos * (equipos + 1));
    EXPECT_TRUE(CabeCadaCelda(d.rejilla, pagina, d.puntos));
  }
}

// What a printed table covers: the league, the rounds counted as runs, the date filter.
TEST(AlcanceImpreso, LeagueRoundsAndDates) {
  LigaDePrueba l(4);
  l.liga.TituloFichero = "Liga  ";
  EstadoClasificacion e;
  EXPECT_EQ(AlcanceImpreso(l.liga, &e), "Liga: Liga · Jornadas 1 a 6 · Todas las fechas");
  e.JornadaIncluida[1] = false;
  e.JornadaIncluida[4] = false;
  EXPECT_EQ(AlcanceImpreso(l.liga, &e), "Liga: Liga · Jornadas 1, 3 a 4, 6 · Todas las fechas");
  e.Fechas = true;
  e.FechaInicio = 45901;  // 1/9/2025
  e.FechaFin = 7.5e252;   // no date of the calendar
  EXPECT_EQ(AlcanceImpreso(l.liga, &e),
            "Liga: Liga · Jornadas 1, 3 a 4, 6 · Fechas del 01/09/25 al ?");
  EXPECT_EQ(AlcanceImpreso(l.liga, nullptr), "Liga: Liga · Jornadas 1 a 6 · Todas las fechas");
}

TEST(RejillaDeTablaX, ColoursBecomeGridColours) {
  LigaDePrueba l(4);
  const Rejilla r = RejillaDeTablaX(ConstruirTablaX(l.liga));
  EXPECT_EQ(r.Nombre(), "TablaX");
  EXPECT_EQ(r.En(0, 1).ColorFondo, 0x0000FF);  // red
  EXPECT_EQ(r.En(1, 2).ColorFondo, 0x0000FF);  // diagonal
  EXPECT_EQ(r.En(1, 3).ColorFondo, 0);         // the grid's own background
  EXPECT_EQ(r.En(1, 1).ColorFondo, 0x00FFFF);  // yellow
  EXPECT_EQ(r.FilasFijas, 1);
  EXPECT_EQ(r.ColumnasFijas, 2);
}

TEST(RejillaDeResultados, OneRowPerMatchNoHeader) {
  LigaDePrueba l(4);
  l.Enfrentar(2, 1, 3, 3);
  ListaPartidos lista;
  const int r = l.JornadaDe(2, 1);
  for (int s = 0; s < 2; ++s)
    if (l.liga.liga.Partidos[r][s].Equipos[0] == 2) lista.Agregar(r, s);
  const Rejilla g = RejillaDeResultados(l.liga, lista);
  EXPECT_EQ(g.Nombre(), "TablaResultados");
  ASSERT_EQ(g.Filas(), 1);
  EXPECT_EQ(g.FilasFijas, 0);
  EXPECT_EQ(g.ColumnasFijas, 1);
  EXPECT_EQ(g.En(0, 1).Texto, "EQUIPO 3");
  EXPECT_EQ(g.En(0, 3).Texto, "3");
  EXPECT_EQ(g.En(0, 0).Alinear, Alineacion::Derecha);
  EXPECT_EQ(g.En(0, 4).Alinear, Alineacion::Centro);
  EXPECT_EQ(g.AnchoColumna(1), 2200);
  EXPECT_EQ(g.Clave(0).Jornada, r);  // the row stands for its match
  EXPECT_EQ(g.Clave(0).Hueco, lista.Partidos()[0].Hueco);
}

}  // namespace
}  // namespace tornelo
