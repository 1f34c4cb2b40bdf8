/*
 * Checks which zone and cup marks each position of the ranking receives. A test builds a plain
 * league, switches on zones or gives teams a cup route through Clasificado, and hands MarcarZonas
 * the league with a ranking. Each row comes back with its list of marks and a product of primes,
 * one prime per mark, so a single number states the exact combination: 2 descent, 3 play-off, 5
 * promotion, 7 UEFA, 11 European Cup, 13 Cup Winners' Cup, 17 Intertoto, and 1 for no mark.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <vector>

#include "competition/Zonas.h"
#include "league/Calendario.h"

namespace tornelo {
namespace {

// A league of `n` teams ranked in team order (position p holds team p - 1), every zone off.
Liga LigaSinZonas(int n) {
  std::vector<std::string> nombres;
  for (int t = 0; t < n; ++t) nombres.push_back("equipo " + std::to_string(t + 1));
  return CrearLigaNueva(nombres);
}

std::vector<int> Productos(const Liga& l, int n) {
  std::vector<uint8_t> orden(n);
  // The ranking is the identity, so in the table of cases Equipos[i] is the team in position i +
  // 1.
  std::iota(orden.begin(), orden.end(), 0);
  std::vector<int> productos;
  for (const MarcasFila& f : MarcarZonas(l, orden, n)) productos.push_back(f.producto);
  return productos;
}

struct CasoZonas {
  const char* nombre;
  int equipos;
  std::function<void(Liga&)> preparar;
  std::vector<int> productos;
};

TEST(MarcarZonas, ZonesCupRoutesAndFreeUefaPlaces) {
  const CasoZonas casos[] = {
      {"a European Cup team inside the UEFA zone passes its place down",
       6,
       [](Liga& l) {
         // Positions 2 to 4 hold UEFA places, but position 3 goes to the European Cup (11), so its
         // place passes to position 5.
         l.ZonaUEFA = kVerdadero;
         l.UEFADesde = 2;
         l.UEFAHasta = 4;
         l.Equipos[2].Clasificado = 1;
       },
       {1, 7, 11, 7, 7, 1}},
      {"Intertoto outside the UEFA places",
       10,
       [](Liga& l) {
         l.ZonaUEFA = kVerdadero;
         l.UEFADesde = 2;
         l.UEFAHasta = 6;
         l.Equipos[9].Clasificado = 4;
       },
       {1, 7, 7, 7, 7, 7, 1, 1, 1, 17}},
      {"Intertoto inside the UEFA places gets UEFA only",
       6,
       [](Liga& l) {
         // Position 5 lies inside the zone, so its Intertoto route adds nothing: the row is 7, not
         // 7 * 17.
         l.ZonaUEFA = kVerdadero;
         l.UEFADesde = 2;
         l.UEFAHasta = 6;
         l.Equipos[4].Clasificado = 4;
       },
       {1, 7, 7, 7, 7, 7}},
      {"Intertoto with the UEFA zone off",
       4,
       [](Liga& l) { l.Equipos[1].Clasificado = 4; },
       {1, 17, 1, 1}},
      {"a relegated Cup Winners' Cup team has both marks",
       4,
       [](Liga& l) {
         // Descent and a cup route do combine: 2 * 13 = 26 in position 4.
         l.ZonaDescenso = kVerdadero;
         l.DescensoDesde = 3;
         l.DescensoHasta = 4;
         l.Equipos[3].Clasificado = 3;
       },
       {1, 1, 2, 26}},
      {"descent before play-off before promotion",
       4,
       [](Liga& l) {
         // These three zones exclude each other. Position 4 is in descent and play-off and keeps
         // 2; position 3 is in play-off and promotion and keeps 3.
         l.ZonaDescenso = l.ZonaPromocion = l.ZonaAscenso = kVerdadero;
         l.DescensoDesde = 4, l.DescensoHasta = 4;
         l.PromocionDesde = 3, l.PromocionHasta = 4;
         l.AscensoDesde = 1, l.AscensoHasta = 3;
       },
       {5, 5, 3, 2}},
      {"overlapping European Cup and UEFA zones",
       4,
       [](Liga& l) {
         // Position 2 is in both zones and gets 7 * 11 = 77. Unlike a European Cup team marked by
         // Clasificado, this overlap frees no place, so position 4 stays at 1.
         l.ZonaCopaEuropa = l.ZonaUEFA = kVerdadero;
         l.CopaEuropaDesde = 1, l.CopaEuropaHasta = 2;
         l.UEFADesde = 2, l.UEFAHasta = 3;
       },
       {11, 77, 7, 1}},
      {"a cup team inside the European Cup zone gets that mark only",
       4,
       [](Liga& l) {
         // The zone mark replaces the route in position 2, giving 11 and not 11 * 13. Position 3
         // is outside it and gets 7 from its own route, with the UEFA zone off.
         l.ZonaCopaEuropa = kVerdadero;
         l.CopaEuropaDesde = 1, l.CopaEuropaHasta = 2;
         l.Equipos[1].Clasificado = 3;
         l.Equipos[2].Clasificado = 2;
       },
       {11, 11, 7, 1}},
      {"bounds beyond the league mark no further rows",
       4,
       [](Liga& l) {
         l.ZonaDescenso = kVerdadero;
         l.DescensoDesde = 3, l.DescensoHasta = 30;
       },
       {1, 1, 2, 2}},
      {"nothing while Mostrar Zonas is off",
       4,
       [](Liga& l) {
         // The switch silences cup routes as well as zones, hence the 1 for the team with
         // Clasificado set.
         l.MostrarZonas = kFalso;
         l.ZonaDescenso = kVerdadero;
         l.DescensoDesde = 1, l.DescensoHasta = 4;
         l.Equipos[0].Clasificado = 1;
       },
       {1, 1, 1, 1}},
  };
  for (const CasoZonas& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new league for each case, so the changes made by `preparar` cannot leak into the next one.
    Liga l = LigaSinZonas(c.equipos);
    c.preparar(l);
    EXPECT_EQ(Productos(l, c.equipos), c.productos);
  }
}

TEST(MarcarZonas, CupRouteLabelBesidePositionMarkSitsFurtherRight) {
  Liga l = LigaSinZonas(4);
  l.ZonaDescenso = kVerdadero;
  l.DescensoDesde = l.DescensoHasta = 4;
  l.Equipos[3].Clasificado = 3;
  l.Equipos[0].Clasificado = 1;
  std::vector<uint8_t> orden = {0, 1, 2, 3};
  const std::vector<MarcasFila> filas = MarcarZonas(l, orden, 4);
  // The flag is true for a cup label that shares its row with a position mark; alone in its row,
  // as in position 1, it is false.
  EXPECT_EQ(filas[3].marcas,
            (std::vector<MarcaZona>{{Zona::Descenso, false}, {Zona::Recopa, true}}));
  EXPECT_EQ(filas[0].marcas, (std::vector<MarcaZona>{{Zona::CopaEuropa, false}}));
  // Marks follow the ranking, not the team number.
  orden = {3, 1, 2, 0};
  // Team 0 is now last and brings its European Cup route into the descent zone: 2 * 11 = 22.
  EXPECT_EQ(MarcarZonas(l, orden, 4)[3].producto, 22);
}

}  // namespace
}  // namespace tornelo
