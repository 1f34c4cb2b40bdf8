/*
 * Checks the controls around the league table: the round interval, the date filter, and the
 * colours, sizes and texts used to show and print it. The controls work in two steps: a click or a
 * tick first returns a new value without touching the table's state, and a separate Aplicar call
 * then writes it into EstadoClasificacion. Dates are read against a year passed in, so the results
 * do not depend on the day the tests run. The layout functions work from plain numbers such as
 * team count, column or position.
 */
#include <gtest/gtest.h>

#include "competition/ControlesClasificacion.h"
#include "league/Fecha.h"
#include "tests/comun/LigaDePrueba.h"

namespace tornelo {
namespace {

using B = BotonRaton;

// A click moves one bound by one round, or returns the interval unchanged if the result would
// cross the other bound or leave 1 to 10. With {10, 12} JorFin would allow 11, so it is the last
// round that stops JorIni.
TEST(IntervaloJornadas, BoundsNeverCrossNorLeaveTheSeason) {
  struct Caso {
    const char* nombre;
    bool inicio;  // click on JorIni, else JorFin
    B boton;
    IntervaloJornadas antes, despues;
  } const casos[] = {
      {"JorIni up", true, B::Izquierdo, {1, 4}, {2, 4}},
      {"JorIni cannot pass JorFin", true, B::Izquierdo, {4, 4}, {4, 4}},
      {"JorIni down", true, B::Derecho, {3, 4}, {2, 4}},
      {"JorIni not below 1", true, B::Derecho, {1, 4}, {1, 4}},
      {"JorIni not past the last round", true, B::Izquierdo, {10, 12}, {10, 12}},
      {"JorFin up", false, B::Izquierdo, {1, 4}, {1, 5}},
      {"JorFin not past the last round", false, B::Izquierdo, {1, 10}, {1, 10}},
      {"JorFin down", false, B::Derecho, {1, 4}, {1, 3}},
      {"JorFin not below JorIni", false, B::Derecho, {3, 3}, {3, 3}},
      {"other buttons do nothing on JorIni", true, B::Otro, {2, 4}, {2, 4}},
      {"other buttons do nothing on JorFin", false, B::Otro, {2, 4}, {2, 4}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto r = c.inicio ? ClicJorIni(c.antes, c.boton, 10) : ClicJorFin(c.antes, c.boton, 10);
    EXPECT_EQ(r, c.despues);
  }
}

TEST(IntervaloJornadas, IntervalClearsTheRoundsOutsideIt) {
  EstadoClasificacion e;
  AplicarIntervalo(true, {3, 5}, 10, e);
  // Rounds are numbered from 1 and the flags from 0, hence `j - 1`. Both bounds are included: {3,
  // 5} keeps rounds 3, 4 and 5.
  for (int j = 1; j <= 10; ++j) EXPECT_EQ(e.JornadaIncluida[j - 1], j >= 3 && j <= 5) << j;
  // Switching the interval off ignores its bounds and includes every round again.
  AplicarIntervalo(false, {3, 5}, 10, e);
  for (int j = 1; j <= 10; ++j) EXPECT_TRUE(e.JornadaIncluida[j - 1]) << j;
}

// A date becomes a day number that grows by one per day: 31/12/99 is 36525 and 01/01/00 is 36526.
// A day that does not exist, such as 29 February in 2023, and a mask not fully typed give no value
// instead of a nearby date.
TEST(LeerFecha, CalendarDatesOnly) {
  struct Caso {
    const char* texto;
    std::optional<double> dias;
  } const casos[] = {
      {"01/01/00", 36526},  // 1 January 2000
      {"31/12/99", 36525},  // 1999
      {"29/02/24", 45351},        {"31/12/29", 47483},        {"01/01/46", 16803},
      {"31/02/24", std::nullopt}, {"29/02/23", std::nullopt}, {"00/01/24", std::nullopt},
      {"15/13/24", std::nullopt}, {"__/__/__", std::nullopt}, {"1_/02/24", std::nullopt},
      {"", std::nullopt},
  };
  for (const Caso& c : casos) EXPECT_EQ(LeerFecha(c.texto, 2026), c.dias) << c.texto;
}

// A typed two-digit year is read in the hundred years from 80 before today to 19 after: the
// window moves with the clock handed in instead of stopping at 2029.
TEST(LeerFecha, TwoDigitYearsMoveWithToday) {
  // In 2026 the window runs from 1946 to 2045, so 45 is 2045 and 46 is 1946. In 2085 it runs from
  // 2005 to 2104, so 4 falls in the next century and 5 stays in this one.
  struct Caso {
    int dosCifras, hoy, anio;
  } const casos[] = {
      {30, 2026, 2030}, {45, 2026, 2045}, {46, 2026, 1946}, {99, 2026, 1999}, {0, 2026, 2000},
      {26, 2026, 2026}, {30, 2010, 1930}, {29, 2010, 2029}, {30, 2011, 2030}, {69, 2050, 2069},
      {70, 2050, 1970}, {0, 2085, 2100},  {4, 2085, 2104},  {5, 2085, 2005},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(AnioDeDosCifras(c.dosCifras, c.hoy), c.anio) << c.dosCifras << " in " << c.hoy;
  EXPECT_EQ(LeerFecha("05/01/30", 2026), LeerFecha("05/01/30", 2011));
  // In 2010 the window ends at 2029, so 30 means 1930; one year later it already means 2030.
  EXPECT_NE(LeerFecha("05/01/30", 2026), LeerFecha("05/01/30", 2010));
  EXPECT_EQ(*LeerFecha("05/01/30", 2026), 47488);  // 5 January 2030
}

TEST(MarcarFechas, MessagesAndFilter) {
  using A = FiltroFechas::Accion;
  EstadoClasificacion e;
  // The arguments are the tick, whether an evolution is active, the two typed dates and the
  // current year.
  FiltroFechas f = MarcarFechas(true, false, "01/09/23", "31/12/23", 2026);
  EXPECT_EQ(f.accion, A::Aplicar);
  EXPECT_TRUE(f.mensaje.empty());
  AplicarFiltroFechas(f, e);
  EXPECT_TRUE(e.Fechas);
  EXPECT_EQ(e.FechaInicio, *LeerFecha("01/09/23", 2026));
  EXPECT_EQ(e.FechaFin, *LeerFecha("31/12/23", 2026));

  f = MarcarFechas(true, false, "01/09/23", "31/02/24", 2026);
  EXPECT_EQ(f.accion, A::FechasIncorrectas);
  EXPECT_EQ(f.mensaje, "Error en las fechas introducidas");
  EXPECT_EQ(f.tituloMensaje, "AVISO");
  // The filter was on from the step before. Applying a rejected result switches it off, so the
  // table does not go on using the old dates.
  AplicarFiltroFechas(f, e);
  EXPECT_FALSE(e.Fechas);

  // The dates are valid here, so it is the active evolution alone that causes the refusal.
  f = MarcarFechas(true, true, "01/09/23", "31/12/23", 2026);
  EXPECT_EQ(f.accion, A::EvolucionActiva);
  EXPECT_EQ(f.mensaje, "No puedes aplicar el filtro de fechas con una evolución activa");
  EXPECT_EQ(f.tituloMensaje, "AVISO");

  // Unticking needs no valid date.
  EXPECT_EQ(MarcarFechas(false, true, "__/__/__", "", 2026).accion, A::Quitar);
}

TEST(ColoresFilaClasificacion, ColourAndBlackAndWhite) {
  MarcasFila sin;
  MarcasFila dos;
  // The order matters, since the marks are painted one over another: Recopa comes second and its
  // colour is the one that remains.
  dos.marcas = {{Zona::Descenso, false}, {Zona::Recopa, true}};
  auto c = ColoresFilaClasificacion(sin, true);
  EXPECT_EQ(c[0], 0x00FFFF);
  EXPECT_EQ(c[1], 0x00FFFF);
  EXPECT_EQ(c[2], 0xC0FFFF);
  EXPECT_EQ(c[37], 0xC0FFFF);
  // The last mark painted keeps its colour, over every cell of the row.
  c = ColoresFilaClasificacion(dos, true);
  for (int32_t color : c) EXPECT_EQ(color, 0xFF8080);
  // Black and white: only the position keeps its colour, whatever the marks.
  for (const MarcasFila* m : {&sin, &dos}) {
    c = ColoresFilaClasificacion(*m, false);
    EXPECT_EQ(c[0], 0x00FFFF);
    // The position is cell 0, so the check starts at 1 and runs over the other 37 cells of the
    // row.
    for (int k = 1; k < 38; ++k) EXPECT_EQ(c[k], 0xFFFFFF) << k;
  }
}

TEST(RejillaClasificacion, LayoutByTeamsAndExpansion) {
  EXPECT_EQ(AltoRejillaClasificacion(2), 903);
  EXPECT_EQ(AltoRejillaClasificacion(20), 4408);
  EXPECT_EQ(AltoRejillaClasificacion(26), 5583);
  EXPECT_EQ(AnchoColumnaClasificacion(0, false), 300);
  EXPECT_EQ(AnchoColumnaClasificacion(1, false), 2000);
  EXPECT_EQ(AnchoColumnaClasificacion(2, false), 500);
  EXPECT_EQ(AnchoColumnaClasificacion(13, false), 475);
  // Columns 14 to 37 have no width until the grid is expanded, so the short table shows only the
  // first 14.
  EXPECT_EQ(AnchoColumnaClasificacion(14, false), 0);
  EXPECT_EQ(AnchoColumnaClasificacion(37, true), 475);
  EXPECT_EQ(AlineacionColumnaClasificacion(0), AlineacionCelda::Derecha);
  EXPECT_EQ(AlineacionColumnaClasificacion(1), AlineacionCelda::Izquierda);
  // These columns are 12 apart, each opening a block of twelve (2-13, 14-25, 26-37). The first of
  // a block is aligned to the right and the others checked are centred.
  for (int k : {2, 14, 26}) EXPECT_EQ(AlineacionColumnaClasificacion(k), AlineacionCelda::Derecha);
  for (int k : {3, 13, 25, 37})
    EXPECT_EQ(AlineacionColumnaClasificacion(k), AlineacionCelda::Centro);
}

// The current position comes first and the previous one second. A smaller number is a better
// place, so going from 5 to 2 is a rise.
TEST(FlechaDe, AgainstThePreviousPosition) {
  EXPECT_EQ(FlechaDe(2, 5), Flecha::Sube);
  EXPECT_EQ(FlechaDe(2, 2), Flecha::SeMantiene);
  EXPECT_EQ(FlechaDe(2, 1), Flecha::Baja);
}

TEST(AbreviaturasZonas, OverprintedAndFollowing) {
  // The zones of a position are kept as a product of different primes, which can be split again in
  // only one way. 26 is 2 * 13: the 2 gives the overprinted "De" and the 13 goes into the text
  // that follows.
  auto z = AbreviaturasZonas(2 * 13);
  EXPECT_EQ(z.superpuestas, (std::vector<std::string_view>{"De"}));
  EXPECT_EQ(z.resto, " RE");
  z = AbreviaturasZonas(7 * 11);
  EXPECT_TRUE(z.superpuestas.empty());
  EXPECT_EQ(z.resto, " UF CE");
  // 1 has no prime factors, so it stands for a position without zones.
  z = AbreviaturasZonas(1);
  EXPECT_TRUE(z.superpuestas.empty());
  EXPECT_TRUE(z.resto.empty());
}

TEST(ImpresionClasificacion, ZoneHeightsAndSanctionLines) {
  // 20 teams: one row of the printed grid is 350 * 20 / 21 twips.
  EXPECT_EQ(AlturaZonaImpresa(0, 20), 1525 + 333);
  // Rounding comes after multiplying: 20 rows of 333.33 make 6667, while 20 rows already rounded
  // to 333 would give 6660.
  EXPECT_EQ(AlturaZonaImpresa(19, 20), 1525 + 6667);

  LigaDePrueba l(4);
  l.Enfrentar(0, 3, 2, 1);
  // The sanctions must be set before RecalcularClasificacion, which takes them off the points: the
  // winner's 3 become 2.
  l.estado.PuntosSancion[3] = 2;
  l.estado.PuntosSancion[0] = 1;
  RecalcularClasificacion(l.liga, OpcionesDe(l.liga), l.estado);
  // Team 0 (2 points after its sanction) ranks above team 3 (0).
  EXPECT_EQ(LineasSancion(l.liga, l.estado),
            (std::vector<std::string>{"El equipo EQUIPO 1 tiene 1 puntos de sanción",
                                      "El equipo EQUIPO 4 tiene 2 puntos de sanción"}));
}

}  // namespace
}  // namespace tornelo
