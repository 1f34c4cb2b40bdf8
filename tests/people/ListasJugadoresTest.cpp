/*
 * Checks the player lists (scorers, goalkeepers, cards and the full list) from the squad totals
 * they are built from to the grid, the printed pages and the matches behind a figure. Most cases
 * fill a two-team league by hand, build a list and compare whole columns of cell text, so order
 * and format are checked together. Sorting works in place on the built list and records the column
 * used. Each row carries a key with its team and squad place, which has to travel with the cells
 * because it is the way back from a row to its player.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "league/Calendario.h"
#include "league/Texto.h"
#include "people/ListasJugadores.h"
#include "people/Marca.h"
#include "people/PartidoJugador.h"
#include "reports/PaginaGrabadora.h"
#include "tests/comun/LigaDePrueba.h"

namespace tornelo {
namespace {

constexpr int kEquipos = 2;
constexpr int kDelantero = 3;

using prueba::JugadorAMano;

// Two teams without players. Team 0 is Rojos and team 1 is Azules, so alphabetical order is the
// reverse of team order.
Liga LigaVacia() {
  return CrearLigaNueva({"Rojos", "Azules"});
}

// Starts at row 1 because row 0 holds the headings.
std::vector<std::string> Columna(const Rejilla& t, int c) {
  std::vector<std::string> v;
  for (int f = 1; f < t.Filas(); ++f) v.push_back(t.En(f, c).Texto);
  return v;
}

// ASSERT cannot be used in a function that returns a value, so a missing list is reported with
// EXPECT and replaced by an empty one, which lets the caller go on without dereferencing nothing.
ListaGoles Construir(const Liga& liga, TipoLista tipo) {
  auto l = ConstruirListaGoles(liga, kEquipos, tipo, false, true, ".");
  EXPECT_TRUE(l.has_value());
  return l.value_or(ListaGoles{});
}

// One row of the table: preparar fills a fresh league, and the expected names also tell whether
// the list should be available at all.
struct CasoCondicion {
  const char* nombre;
  std::function<void(Liga&)> preparar;
  TipoLista tipo;
  std::vector<std::string> jugadores;  // column 0 in order; empty: the list does nothing
};

TEST(ListasJugadores, EachListTakesOnlyThePlayersItsConditionNames) {
  // Puts the goals in GolesPortero, apart from the packed total passed as 0 to JugadorAMano,
  // because that total holds a goalkeeper's goals conceded.
  const auto portero = [](Liga& l, int goles) {
    Jugador j = JugadorAMano(1, kPosicionPortero, "PORTERO", 0, 10);
    j.GolesPortero = static_cast<uint8_t>(goles);
    l.Equipos[0].Plantilla.Agregar(j);
  };
  const std::vector<CasoCondicion> casos = {
      {"no players: not even Todos", [](Liga&) {}, TipoLista::Todos, {}},
      {"only a goalkeeper scored", [&](Liga& l) { portero(l, 2); }, TipoLista::Goleadores, {}},
      {"an outfield scorer brings in the scoring goalkeeper",
       [&](Liga& l) {
         // The goalkeeper's 2 goals do not open the list by themselves, but NUEVE's 3 in 4 matches
         // do, and then both appear, 3 before 2. The player with 5 goals and no matches stays out.
         portero(l, 2);
         l.Equipos[1].Plantilla.Agregar(JugadorAMano(9, kDelantero, "NUEVE", 3, 4));
         l.Equipos[1].Plantilla.Agregar(JugadorAMano(8, kDelantero, "SIN PARTIDOS", 5, 0));
       },
       TipoLista::Goleadores,
       {"NUEVE (9)", "PORTERO (1)"}},
      {"own goals are not goals",
       [](Liga& l) { l.Equipos[0].Plantilla.Agregar(JugadorAMano(4, kDelantero, "PP", 2000, 3)); },
       TipoLista::Goleadores,
       {}},
      {"a goalkeeper who never played is no goalkeeper of the list",
       [](Liga& l) {
         l.Equipos[0].Plantilla.Agregar(JugadorAMano(1, kPosicionPortero, "P", 0, 0));
       },
       TipoLista::Porteros,
       {}},
      {"yellow cards",
       [](Liga& l) {
         // No matches played, yet he is listed: unlike goals, cards count without a match.
         Jugador j = JugadorAMano(5, 1, "AMARILLO", 0, 0);
         j.Amarillas = 2;
         l.Equipos[0].Plantilla.Agregar(j);
         l.Equipos[0].Plantilla.Agregar(JugadorAMano(6, 1, "LIMPIO", 0, 9));
       },
       TipoLista::Amonestados,
       {"AMARILLO (5)"}},
      {"red cards",
       [](Liga& l) {
         // Two yellows in the season total are not a sending-off, so with no reds the list stays
         // unavailable.
         Jugador j = JugadorAMano(5, 1, "AMARILLO", 0, 3);
         j.Amarillas = 2;
         l.Equipos[0].Plantilla.Agregar(j);
       },
       TipoLista::Expulsados,
       {}},
  };
  for (const CasoCondicion& c : casos) {
    SCOPED_TRACE(c.nombre);
    Liga liga = LigaVacia();
    c.preparar(liga);
    EXPECT_EQ(ListaDisponible(liga, kEquipos, c.tipo), !c.jugadores.empty());
    const auto l = ConstruirListaGoles(liga, kEquipos, c.tipo, false, true, ".");
    // ListaDisponible and the builder have to agree for the same league. A mismatch here ends the
    // whole test, so the cases after it do not run.
    ASSERT_EQ(l.has_value(), !c.jugadores.empty());
    if (l) {
      EXPECT_EQ(Columna(l->tabla, kColPrimera), c.jugadores);
    }
  }
}

// Keepers A (10 conceded in 20) and B (2 in 5): v = 20, A 10/20 + 20/20 − 1 = 0.5 and
// B 2/5 + 20/5 − 1 = 3.4, so A comes first although B concedes fewer per match.
TEST(ListasJugadores, GoalkeeperCoefficientPenalisesTheMatchesNotPlayed) {
  Liga liga = LigaVacia();
  // B goes into the first team on purpose of order: A can only come first if the rows are really
  // sorted by coefficient.
  liga.Equipos[0].Plantilla.Agregar(JugadorAMano(13, kPosicionPortero, "B", 2, 5));
  liga.Equipos[1].Plantilla.Agregar(JugadorAMano(1, kPosicionPortero, "A", 10, 20));
  const ListaGoles l = Construir(liga, TipoLista::Porteros);
  EXPECT_EQ(l.titulo, "Porteros");
  EXPECT_EQ(Columna(l.tabla, kColPrimera), (std::vector<std::string>{"A (1)", "B (13)"}));
  EXPECT_EQ(Columna(l.tabla, kColMedia), (std::vector<std::string>{"0.5", "3.4"}));
  EXPECT_EQ(l.tabla.En(0, kColMedia).Texto, "Coef.");
  EXPECT_EQ(l.orden, kColMedia);
}

// A goalkeeper typed by hand keeps his goals conceded in `GolesJugador` beside his own goals.
TEST(ListasJugadores, HandTypedGoalkeeperShowsGoalsConcededWithoutHisOwnGoals) {
  Liga liga = LigaVacia();
  // 2015 packs 2 own goals in the thousands and 15 conceded below them; 1007 packs 1 own goal and
  // 7 scored. The caption's 7 therefore leaves out the 15, which are not goals scored.
  liga.Equipos[0].Plantilla.Agregar(JugadorAMano(1, kPosicionPortero, "ZAMORA", 2015, 10));
  liga.Equipos[0].Plantilla.Agregar(JugadorAMano(9, kDelantero, "PICHICHI", 1007, 10));
  for (TipoLista tipo : {TipoLista::Porteros, TipoLista::Todos}) {
    const ListaGoles l = Construir(liga, tipo);
    // The full list shows the team first, which moves the player to the second column.
    const int col = tipo == TipoLista::Todos ? kColSegunda : kColPrimera;
    int encontrado = 0;
    for (int f = 1; f < l.tabla.Filas(); ++f)
      if (l.tabla.En(f, col).Texto == "ZAMORA (1)") {
        EXPECT_EQ(l.tabla.En(f, kColCuenta).Texto, "15");
        ++encontrado;
      }
    // Without this count the loop would pass silently if the goalkeeper were missing from the
    // list.
    EXPECT_EQ(encontrado, 1);
  }
  // Goals 7, own goals 2 + 1, two players.
  EXPECT_EQ(Construir(liga, TipoLista::Todos).titulo,
            "Todos los JUGADORES (7 Goles + 3 en Pp.) [2 Jug.]");
}

TEST(ListasJugadores, CountsCaptionsAndRatiosAsTheGridShowsThem) {
  Liga liga = LigaVacia();
  liga.Equipos[0].Plantilla.Agregar(JugadorAMano(9, kDelantero, "NUEVE", 12, 8));
  liga.Equipos[1].Plantilla.Agregar(JugadorAMano(7, kDelantero, "SIETE", 5, 3));
  Jugador tarjetas = JugadorAMano(4, 1, "DURO", 0, 0);  // cards typed in, no match
  tarjetas.Amarillas = 3;
  tarjetas.Rojas = 1;
  liga.Equipos[1].Plantilla.Agregar(tarjetas);

  const ListaGoles g = Construir(liga, TipoLista::Goleadores);
  EXPECT_EQ(g.titulo, "Goleadores (17 Goles)");
  // Counts below 10 get a leading space, so comparing them as text gives the numeric order: \" 5\"
  // sorts before \"12\" where \"5\" would not.
  EXPECT_EQ(Columna(g.tabla, kColCuenta), (std::vector<std::string>{"12", " 5"}));
  // 12 / 8 is shown as 1.5 without a trailing zero, and 5 / 3 is rounded to two decimals.
  EXPECT_EQ(Columna(g.tabla, kColMedia), (std::vector<std::string>{"1.5", "1.67"}));
  EXPECT_EQ(Columna(g.tabla, kColSegunda), (std::vector<std::string>{"ROJOS", "AZULES"}));

  const ListaGoles a = Construir(liga, TipoLista::Amonestados);
  EXPECT_EQ(a.titulo, "Tarjetas (3 Amarillas)");
  EXPECT_EQ(Columna(a.tabla, kColMedia), (std::vector<std::string>{""}));  // never 3 / 0
  EXPECT_EQ(Construir(liga, TipoLista::Expulsados).titulo, "Expulsados (1 Expulsiones)");

  // "Todos": team first, no goals and no matches shown empty.
  const ListaGoles t = Construir(liga, TipoLista::Todos);
  EXPECT_EQ(Columna(t.tabla, kColPrimera), (std::vector<std::string>{"AZULES", "AZULES", "ROJOS"}));
  EXPECT_EQ(Columna(t.tabla, kColSegunda),
            (std::vector<std::string>{"DURO (4)", "SIETE (7)", "NUEVE (9)"}));
  EXPECT_EQ(Columna(t.tabla, kColCuenta), (std::vector<std::string>{"", " 5", "12"}));
  EXPECT_EQ(Columna(t.tabla, kColJugados), (std::vector<std::string>{"", "3", "8"}));
}

// "Equipos" orders on the team and then on the count as text, so " 9" comes before "10".
TEST(ListasJugadores, OrderingByTeamsComparesTheCountAsText) {
  Liga liga = LigaVacia();
  liga.Equipos[0].Plantilla.Agregar(JugadorAMano(10, kDelantero, "DIEZ", 10, 20));
  liga.Equipos[0].Plantilla.Agregar(JugadorAMano(9, kDelantero, "NUEVE", 9, 20));
  liga.Equipos[1].Plantilla.Agregar(JugadorAMano(2, kDelantero, "DOS", 2, 20));
  ListaGoles l = Construir(liga, TipoLista::Goleadores);
  EXPECT_EQ(Columna(l.tabla, kColPrimera),
            (std::vector<std::string>{"DIEZ (10)", "NUEVE (9)", "DOS (2)"}));
  // The team column differs between list types, so its tag is asked for by type. Azules comes
  // first in ascending order, which puts DOS ahead of both Rojos players.
  OrdenarPorEtiqueta(l, EtiquetaEquipos(l.tipo), true);
  EXPECT_EQ(Columna(l.tabla, kColPrimera),
            (std::vector<std::string>{"DOS (2)", "NUEVE (9)", "DIEZ (10)"}));
  EXPECT_EQ(l.orden, kColSegunda);
}

// "Orden Ascendente" re-sorts on the tag: goals, then matches, both the same way.
TEST(ListasJugadores, AscendingReSortsOnGoalsThenMatches) {
  Liga liga = LigaVacia();
  liga.Equipos[0].Plantilla.Agregar(JugadorAMano(1, kDelantero, "A", 3, 10));
  liga.Equipos[0].Plantilla.Agregar(JugadorAMano(2, kDelantero, "B", 3, 4));
  liga.Equipos[0].Plantilla.Agregar(JugadorAMano(3, kDelantero, "C", 1, 7));
  ListaGoles l = Construir(liga, TipoLista::Goleadores);
  // A and B tie on 3 goals, so matches decide: 10 before 4 in the first, descending order, and 4
  // before 10 once it is ascending.
  EXPECT_EQ(Columna(l.tabla, kColPrimera), (std::vector<std::string>{"A (1)", "B (2)", "C (3)"}));
  OrdenarPorEtiqueta(l, l.orden, true);
  EXPECT_EQ(Columna(l.tabla, kColPrimera), (std::vector<std::string>{"C (3)", "B (2)", "A (1)"}));
}

// "Todos" orders by team then player, and the name orderings re-sort, in Spanish order: accented
// capitals with their letter, case apart, Ñ after N.
TEST(ListasJugadores, NameOrdersAreSpanish) {
  // Names are stored as Cp1252 bytes while the grid gives UTF-8, hence the two spellings. A hex
  // escape swallows following hex digits, so a letter from A to F right after one would need a
  // split literal.
  Liga liga = CrearLigaNueva({"Zaragoza", "\xC1vila"});  // ÁVILA
  for (const char* apodo : {"ZUBIETA", "\xD3SCAR", "NU\xD1O", "nuvo", "nuno", "\xE1lvarez"})
    liga.Equipos[0].Plantilla.Agregar(JugadorAMano(1, kDelantero, apodo, 1, 1));
  liga.Equipos[1].Plantilla.Agregar(JugadorAMano(2, kDelantero, "OCA", 1, 1));
  ListaGoles l = Construir(liga, TipoLista::Todos);
  EXPECT_EQ(Columna(l.tabla, kColPrimera),
            (std::vector<std::string>{"ÁVILA", "ZARAGOZA", "ZARAGOZA", "ZARAGOZA", "ZARAGOZA",
                                      "ZARAGOZA", "ZARAGOZA"}));
  const std::vector<std::string> zaragoza = {"álvarez (1)", "nuno (1)",  "NUÑO (1)",
                                             "nuvo (1)",    "ÓSCAR (1)", "ZUBIETA (1)"};
  std::vector<std::string> esperado = {"OCA (2)"};
  esperado.insert(esperado.end(), zaragoza.begin(), zaragoza.end());
  EXPECT_EQ(Columna(l.tabla, kColSegunda), esperado);
  // Here names are ordered across both teams, so OCA from the other team lands between nuvo and
  // ÓSCAR.
  l = Construir(liga, TipoLista::Goleadores);
  OrdenarPorEtiqueta(l, kColPrimera, true);
  EXPECT_EQ(Columna(l.tabla, kColPrimera),
            (std::vector<std::string>{"álvarez (1)", "nuno (1)", "NUÑO (1)", "nuvo (1)", "OCA (2)",
                                      "ÓSCAR (1)", "ZUBIETA (1)"}));
}

TEST(ListasJugadores, ColoursAndContractColumnsFollowTheirSwitches) {
  Liga liga = LigaVacia();
  Jugador j = JugadorAMano(1, kPosicionPortero, "P", 0, 3);
  j.Altura = 190;
  liga.Equipos[0].Plantilla.Agregar(j);
  ListaGoles l = Construir(liga, TipoLista::Todos);
  EXPECT_EQ(l.tabla.En(1, kColFicha).ColorFondo, static_cast<int32_t>(ColoresDemarcacion(0)));
  // Width 0 hides the column, but its cell is still filled, so showing it needs only new widths.
  EXPECT_EQ(l.tabla.AnchoColumna(kColAltura), 0);
  EXPECT_EQ(l.tabla.En(1, kColAltura).Texto, "190");
  ColorearTablaGoles(l.tabla, liga, false);
  EXPECT_EQ(l.tabla.En(1, kColPrimera).ColorFondo, kBlanco);
  AnchosTablaGoles(l.tabla, true);
  // With the contract columns on, the nine widths add up to 7790; a hidden column that gained
  // width would break the sum.
  EXPECT_EQ(l.tabla.AnchoTotal(), 2200 + 2200 + 500 + 400 + 600 + 365 + 450 + 625 + 450);
}

// The printed list: its caption and heading row on every page, the rows over as many pages as
// they need, each player once, the hidden columns (team number, squad place) left out, inside
// the margins.
TEST(ListasJugadores, PrintedListHeadsEveryPageAndShowsEachPlayerOnce) {
  for (auto [jugadores, paginas] : {std::pair{10, 1}, std::pair{120, 3}}) {
    SCOPED_TRACE(jugadores);
    Liga liga = LigaVacia();
    for (int k = 0; k < jugadores; ++k)
      liga.Equipos[k % 2].Plantilla.Agregar(JugadorAMano(k + 1, kDelantero, "X", 0, 0));
    const ListaGoles l = Construir(liga, TipoLista::Todos);
    PaginaGrabadora pagina(11906, 16838);
    pagina.FijarMargen(kMargenMinimoHoja);
    ASSERT_EQ(ImprimirTablaGoles(l.tabla, l.titulo, pagina), ResultadoPapel::Correcto);
    EXPECT_EQ(pagina.Paginas(), paginas);
    EXPECT_EQ(pagina.DocumentosTerminados(), 1);
    int titulos = 0;
    for (const TextoGrabado& t : pagina.Textos()) titulos += t.texto == l.titulo;
    EXPECT_EQ(titulos, paginas);
    std::set<std::pair<int, int>> vistos;
    for (const DibujoGrabado& d : pagina.Dibujos()) {
      EXPECT_GE(d.x, kMargenMinimoHoja);
      EXPECT_LE(d.x + d.ancho, pagina.Ancho() - kMargenMinimoHoja);
      EXPECT_LE(d.y + d.alto, pagina.Alto() - kMargenMinimoHoja);
      ASSERT_EQ(d.rejilla.Columnas(), 5);  // the five shown columns; the contract ones are off
      EXPECT_EQ(d.rejilla.En(0, kColPrimera).Texto, "Equipo");
      for (int f = 1; f < d.rejilla.Filas(); ++f) {
        // A repeated key fails the insert, and a lost player leaves the set smaller than jugadores
        // at the end, so together they prove each player is printed once.
        const ClaveFila& k = d.rejilla.Clave(f);
        EXPECT_TRUE(vistos.insert({k.Equipo, k.Jugador}).second);
        EXPECT_EQ(d.rejilla.En(f, kColPrimera).Texto,
                  Utf8DesdeCp1252(liga.NombresCortos[k.Equipo].Texto()));
      }
    }
    EXPECT_EQ(static_cast<int>(vistos.size()), jugadores);
  }
  // A page this narrow must be refused before anything is drawn, so no text may have been
  // recorded.
  PaginaGrabadora estrecha(11499, 16000);
  EXPECT_EQ(ImprimirTablaGoles(Rejilla("TablaGoles", 1, 11), "T", estrecha),
            ResultadoPapel::DemasiadoEstrecho);
  EXPECT_TRUE(estrecha.Textos().empty());
}

// Sorting moves each row's key with its cells: every row still names the player it shows.
TEST(ListasJugadores, RowKeysFollowTheirRowsWhenSorted) {
  Liga liga = LigaVacia();
  const char* nombres[] = {"CARLOS", "ANDRES", "BENITO", "DAVID"};
  // Goals fall from 4 to 1 in the order of insertion, so the list starts as CARLOS, ANDRES,
  // BENITO, DAVID and sorting by name really has to move rows.
  for (int k = 0; k < 4; ++k)
    liga.Equipos[k % 2].Plantilla.Agregar(JugadorAMano(k + 1, kDelantero, nombres[k], 4 - k, 1));
  ListaGoles l = Construir(liga, TipoLista::Goleadores);
  for (int etiqueta : {kColPrimera, kColSegunda, kColCuenta}) {
    OrdenarPorEtiqueta(l, etiqueta, true);
    for (int f = 1; f < l.tabla.Filas(); ++f) {
      const ClaveFila& k = l.tabla.Clave(f);
      const Jugador& j = liga.Equipos[k.Equipo].Plantilla[k.Jugador];
      // rfind with position 0 only tests the start of the cell, since the shirt number follows the
      // name there.
      EXPECT_EQ(
          l.tabla.En(f, kColPrimera).Texto.rfind(Recortar(Utf8DesdeCp1252(j.Apodo.Texto())), 0), 0u)
          << "row " << f << " after ordering by " << etiqueta;
    }
  }
}

// Round 1: Rojos 2-1 Azules, Rojos' keeper 1 scored one of the two; round 2: Azules 3-0 Rojos.
TEST(ListasJugadores, MatchesBehindATotalDependOnTheList) {
  EstadoLiga e;
  e.liga = LigaVacia();
  e.NumEquipos = 2;
  e.NumJornadas = 2;
  Jugador portero = JugadorAMano(1, kPosicionPortero, "META", 0, 2);
  portero.GolesPortero = 1;
  e.liga.Equipos[0].Plantilla.Agregar(portero);
  e.liga.Equipos[0].Plantilla.Agregar(JugadorAMano(9, kDelantero, "NUEVE", 1, 2));
  Partido& ida = e.liga.Partidos[0][0];
  ASSERT_EQ(ida.Equipos[0], 0);
  ida.Jugado = kVerdadero;
  ida.Goles = {2, 1, 0};
  // Entries are shirt, card and mark. The goalkeeper's one goal is stored as 43, and with no goals
  // marked as not his he concedes the opponent's 1.
  ida.Alineacion[0][0] = {1, 0, MarcaPortero(1, 0, 0)};
  ida.Alineacion[0][9] = {9, kDobleAmarilla, 1};
  Partido& vuelta = e.liga.Partidos[1][0];
  vuelta.Jugado = kVerdadero;
  vuelta.Goles = {3, 0, 0};
  // Rojos are the away side now, so their line-up is number 1. A mark of 0 means he conceded the 3
  // goals and scored none.
  vuelta.Alineacion[1][0] = {1, 0, 0};

  const ListaGoles goleadores = Construir(e.liga, TipoLista::Goleadores);
  const ListaGoles porteros = Construir(e.liga, TipoLista::Porteros);
  const auto fila = [](const ListaGoles& l, const std::string& jugador) {
    for (int f = 1; f < l.tabla.Filas(); ++f)
      if (l.tabla.En(f, kColPrimera).Texto == jugador) return f;
    return -1;
  };
  // Gives the rounds, counted from 0, or nothing when the column has no matches behind it, as with
  // the average.
  const auto partidos = [&](const ListaGoles& l, const std::string& jugador, int columna) {
    std::vector<int> jornadas;
    if (auto r = PartidosDeFilaGoles(l, fila(l, jugador), columna, e))
      for (const PartidoListado& p : r->lista.Partidos()) jornadas.push_back(p.Jornada);
    return jornadas;
  };
  EXPECT_EQ(partidos(goleadores, "META (1)", kColCuenta), std::vector<int>{0});
  EXPECT_EQ(partidos(porteros, "META (1)", kColCuenta), (std::vector<int>{0, 1}));
  EXPECT_EQ(partidos(porteros, "META (1)", kColJugados), (std::vector<int>{0, 1}));
  EXPECT_EQ(partidos(goleadores, "NUEVE (9)", kColCuenta), std::vector<int>{0});
  EXPECT_TRUE(partidos(goleadores, "NUEVE (9)", kColMedia).empty());
  EXPECT_EQ(PartidosDeFilaGoles(porteros, fila(porteros, "META (1)"), kColJugados, e)->titulo,
            "Partidos de META (Jugados)");
  // The result is how many times the match counts, not a yes or no: a double yellow is two yellows
  // and one red.
  EXPECT_EQ(PartidoDelJugador(e.liga, ida, 0, 9, ClasePartido::Amarilla, false), 2);
  EXPECT_EQ(PartidoDelJugador(e.liga, ida, 0, 9, ClasePartido::Roja, false), 1);
}

}  // namespace
}  // namespace tornelo
