/*
 * Checks the match sheet from opening to acceptance. AbrirHoja copies a stored match into a
 * HojaPartido, and the row functions change that copy and keep GolesAsignados, the goals credited
 * to each side, in step with it. A visit to the player card goes through fields of the sheet and
 * ends in FichaGuardadaEnHoja or FichaCanceladaEnHoja. AceptarHoja finally writes the copy to the
 * league and moves the players' totals. A test that alters the stored match must therefore open
 * the sheet again. The packed comment and the text boxes are tested apart, without a league.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "league/Calendario.h"
#include "people/HojaPartido.h"
#include "people/LigaDemo.h"
#include "people/Marca.h"
#include "tests/comun/LigaDePrueba.h"

namespace tornelo {
namespace {

// Used both as team index and as side of the match, which works because A is at home in the single
// match tested.
constexpr int A = 0, B = 1;

// Two teams, one match A 2-1 B in round 1 with an empty sheet.
//   A: goalkeeper 1, forward 9, defender 5 (not contrasted), forward 10.
//   B: goalkeepers 1, 13 and 25, forward 7.
struct Hoja : ::testing::Test {
  EstadoLiga e;
  HojaPartido h;

  void SetUp() override {
    e.liga = CrearLigaNueva({"A", "B"});
    e.NumEquipos = 2;
    e.NumJornadas = 2;
    e.JornadaActual = 1;
    // Squad positions follow this order and tests rely on it: in A, 0 is shirt 1, 1 is 9, 2 is 5
    // and 3 is 10; in B, 0 is 1, 1 is 13, 2 is 25 and 3 is 7.
    for (auto [equipo, j] : {std::pair{A, prueba::JugadorNuevo(1, 0, "UNO")},
                             {A, prueba::JugadorNuevo(9, 3, "NUEVE")},
                             {A, prueba::JugadorNuevo(5, 1, "CINCO", false)},
                             {A, prueba::JugadorNuevo(10, 13, "DIEZ")},
                             {B, prueba::JugadorNuevo(1, 0, "PACO")},
                             {B, prueba::JugadorNuevo(13, 0, "TRECE")},
                             {B, prueba::JugadorNuevo(25, 0, "VEINTICINCO")},
                             {B, prueba::JugadorNuevo(7, 17, "SIETE")}})
      e.liga.Equipos[equipo].Plantilla.Agregar(j);
    Partido& p = Guardado();
    p.Jugado = kVerdadero;
    p.Goles = {2, 1, 0};
    // Must come after the score is set, as the sheet takes its copy now. Rounds are counted from 1
    // and matches from 0, so this opens the same match that Guardado returns.
    h = AbrirHoja(e, 1, 0, false);
  }

  Partido& Guardado() { return e.liga.Partidos[0][0]; }
  // Reaches the working copy. The league's match stays as it was until the sheet is accepted.
  EntradaAlineacion& En(int lado, int k) { return h.PartidoEnEdicion.Alineacion[lado][k]; }
  void Poner(int lado, int k, int dorsal, int tarjeta = 0, int marca = 0) {
    En(lado, k) = {static_cast<uint8_t>(dorsal), static_cast<uint8_t>(tarjeta),
                   static_cast<int16_t>(marca)};
  }
  const Jugador& J(int equipo, int i) { return e.liga.Equipos[equipo].Plantilla[i]; }
  // Gives the same reply to any question about goals conceded. With no argument the reply is
  // empty, which keeps the proposed figure.
  void Aceptar(std::optional<int> respuesta = std::nullopt) {
    AceptarHoja(e, h, [&](const PreguntaEncajados&) { return respuesta; });
  }
};

TEST(ComentarioArbitral, PackingRoundTripsAndRoundsHalvesToEven) {
  PosicionesCampo pos{};
  // Positions are kept in steps of 20: 975 / 20 = 48.75 goes to 49, or 980, and 550 / 20 = 27.5
  // goes to the even 28, or 560.
  pos[0][0] = {975, 550};
  pos[1][15] = {1650, 2700};  // 82.5 steps: to 82
  pos[0][3] = {30, 50};       // 1.5 and 2.5 steps of 20: both to 2
  pos[1][2] = {70, 10};       // 3.5 to 4, 0.5 to 0
  const std::string empaquetado = EmpaquetarComentario("Buen arbitraje", pos);
  // One "@", the 14 characters of the comment and 64 of positions: 2 sides by 16 places by 2
  // coordinates, one character each.
  ASSERT_EQ(empaquetado.size(), 1u + 14 + 64);
  EXPECT_EQ(empaquetado.substr(0, 15), "@Buen arbitraje");
  const ComentarioYPosiciones c = DesempaquetarComentario(empaquetado);
  EXPECT_EQ(c.comentario, "Buen arbitraje");
  EXPECT_EQ(c.posiciones[0][0], (std::array<int, 2>{980, 560}));
  EXPECT_EQ(c.posiciones[1][15], (std::array<int, 2>{1640, 2700}));
  EXPECT_EQ(c.posiciones[0][3], (std::array<int, 2>{40, 40}));
  EXPECT_EQ(c.posiciones[1][2], (std::array<int, 2>{80, 0}));
  EXPECT_EQ(c.posiciones[0][1], (std::array<int, 2>{0, 0}));
  // Once rounded, positions are exact multiples of 20, so packing them again gives the same text
  // and saving repeatedly cannot make them drift.
  EXPECT_EQ(EmpaquetarComentario(c.comentario, c.posiciones), empaquetado);
}

TEST(ComentarioArbitral, ValuesWithoutTheBlock) {
  const struct {
    std::string guardado, comentario;
  } casos[] = {
      {"Comentario de antes", "Comentario de antes"},  // older league: no "@"
      {"", ""},
      {"@corto", "corto"},  // damaged: too short for its block, the text is kept
      {"@" + std::string(64, '#'), ""},
  };
  for (const auto& c : casos) {
    const ComentarioYPosiciones r = DesempaquetarComentario(c.guardado);
    EXPECT_EQ(r.comentario, c.comentario) << c.guardado;
    // Without a complete block, and also with one made of '#' alone, the positions are all zero;
    // the comment's text is never read as coordinates.
    EXPECT_EQ(r.posiciones, PosicionesCampo{}) << c.guardado;
  }
}

TEST(CajasDeHoja, DateBox) {
  // The date already in the box. It differs from each valid case, so a rejected text can be told
  // from an accepted one.
  const double anterior = FechaLiga(2001, 5, 5);
  const struct {
    const char* texto;
    double fecha;
  } casos[] = {
      {"__/__/__", 0},  // only the mask: no date
      {"", 0},
      {"01/02/03", FechaLiga(2003, 2, 1)},  // two-digit years from 80 before today to 19 after
      {"05/01/30", FechaLiga(2030, 1, 5)},
      {"24/12/87", FechaLiga(1987, 12, 24)},
      {"31/02/03", anterior},  // not a day of the calendar: unchanged
      {"1_/02/03", anterior},  // incomplete: unchanged
  };
  // The current year is passed in, so the result does not depend on the day the test runs. With
  // 2026, two digits fall between 1946 and 2045: 30 gives 2030 and 87 gives 1987.
  for (const auto& c : casos) EXPECT_EQ(FechaDeTexto(c.texto, anterior, 2026), c.fecha) << c.texto;
  EXPECT_EQ(TextoDeFecha(FechaLiga(2003, 2, 1)), "01/02/03");
  EXPECT_EQ(TextoDeFecha(FechaLiga(1987, 12, 24)), "24/12/87");
  EXPECT_EQ(TextoDeFecha(0), "");
}

TEST(CajasDeHoja, AttendanceBoxAndGoalkeeperAnswer) {
  // The number at the start of the text counts and the rest is dropped, as in "7 mil". Halves go
  // to the even number, 12.5 to 12 and 13.5 to 14, and negatives become 0.
  const struct {
    const char* texto;
    int32_t asistencia;
  } casos[] = {{"", 0},     {"0", 0},     {"-5", 0},    {"abc", 0},         {"12345", 12345},
               {" 42", 42}, {"12.5", 12}, {"13.5", 14}, {"999999", 999999}, {"7 mil", 7}};
  for (const auto& c : casos) EXPECT_EQ(AsistenciaDeTexto(c.texto), c.asistencia) << c.texto;

  EXPECT_EQ(RespuestaEncajados(std::nullopt), std::nullopt);  // cancelled
  EXPECT_EQ(RespuestaEncajados("  "), std::nullopt);
  // Blank means the same as cancelling, but text that is not a number is a real answer of 0. The
  // caller must keep the two apart, because only the first leaves the proposed figure.
  EXPECT_EQ(RespuestaEncajados("2"), 2);
  EXPECT_EQ(RespuestaEncajados("x"), 0);
}

TEST_F(Hoja, GoalsAreCreditedUpToTheScoreAndTakenBackDownToZero) {
  Poner(A, 0, 1);   // goalkeeper
  Poner(A, 10, 9);  // forward
  Poner(B, 5, 7);
  EXPECT_TRUE(SumarGolEnFila(e.liga, h, A, 10));
  EXPECT_TRUE(SumarGolEnFila(e.liga, h, A, 0));  // a goalkeeper's goal is 43 in `Marca`
  EXPECT_EQ(En(A, 0).Marca, 43);
  // Refused because the limit is the team's score, whoever scored: one goal of the forward plus
  // one of the goalkeeper already make A's 2.
  EXPECT_FALSE(SumarGolEnFila(e.liga, h, A, 10));  // 2 of 2 credited
  EXPECT_FALSE(SumarPropioEnFila(h, B, 5));        // an own goal of B counts for A: full too
  EXPECT_EQ(h.GolesAsignados, (std::array<int, 2>{2, 0}));
  // The mark changes on A's row but the counter that rises is B's.
  EXPECT_TRUE(SumarPropioEnFila(h, A, 10));       // counts for B: 0 of 1
  EXPECT_FALSE(SumarGolEnFila(e.liga, h, B, 5));  // B's only goal is the own goal
  // One own goal in thousands plus one goal in units.
  EXPECT_EQ(En(A, 10).Marca, 1001);
  EXPECT_EQ(h.GolesAsignados, (std::array<int, 2>{2, 1}));

  EXPECT_TRUE(RestarGolEnFila(e.liga, h, A, 0));
  EXPECT_FALSE(RestarGolEnFila(e.liga, h, A, 0));  // stops at 0
  // Taking back the own goal lowers B's counter, the one it had raised, and turns 1001 into 1.
  EXPECT_TRUE(RestarPropioEnFila(h, A, 10));
  EXPECT_FALSE(RestarPropioEnFila(h, A, 10));
  EXPECT_EQ(En(A, 0).Marca, 0);
  EXPECT_EQ(En(A, 10).Marca, 1);
  // The goalkeeper's goal and the own goal are gone; the forward's goal is still credited to A.
  EXPECT_EQ(h.GolesAsignados, (std::array<int, 2>{1, 0}));
  EXPECT_FALSE(SumarGolEnFila(e.liga, h, A, 4));  // empty row
}

TEST_F(Hoja, NilNilNeverCreditsAGoal) {
  Guardado().Goles = {0, 0, 0};
  // The sheet opened in SetUp still holds the 2-1 score, so it has to be opened again for the
  // limit to be zero on both sides.
  h = AbrirHoja(e, 1, 0, false);
  Poner(A, 1, 9);
  Poner(B, 1, 7);
  EXPECT_FALSE(SumarGolEnFila(e.liga, h, A, 1));
  EXPECT_FALSE(SumarPropioEnFila(h, A, 1));
  EXPECT_FALSE(SumarGolEnFila(e.liga, h, B, 1));
  EXPECT_FALSE(SumarPropioEnFila(h, B, 1));
  EXPECT_EQ(En(A, 1).Marca, 0);
  EXPECT_EQ(En(B, 1).Marca, 0);
}

TEST_F(Hoja, OpeningCountsWhatTheLineUpsCredit) {
  Guardado().Alineacion[A][0] = {1, 0, MarcaPortero(1, 0, 0)};
  Guardado().Alineacion[A][1] = {9, 0, 1000};  // own goal: counts for B
  Guardado().Alineacion[B][2] = {7, 0, 1};
  Guardado().ComentarioArbitral = "Sin arroba";
  h = AbrirHoja(e, 1, 0, true);
  // A gets the goalkeeper's goal; B gets its forward's goal plus A's own goal. The count of 2 is
  // above B's score of 1: opening counts what the rows say and does not cut it to the score.
  EXPECT_EQ(h.GolesAsignados, (std::array<int, 2>{1, 2}));
  EXPECT_TRUE(h.AbiertoDesdeTablaX);
  EXPECT_EQ(h.ComentarioEnEdicion, "Sin arroba");
}

TEST_F(Hoja, CardsCycleThroughTheFiveCodes) {
  Poner(A, 3, 9);
  std::vector<int> vistas;
  // Six changes for five codes, to see the cycle pass from 4 to 0 and start over.
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(CambiarTarjetaEnFila(h, A, 3));
    vistas.push_back(En(A, 3).Tarjeta);
  }
  EXPECT_EQ(vistas, (std::vector<int>{1, 2, 3, 4, 0, 1}));
  EXPECT_FALSE(CambiarTarjetaEnFila(h, A, 4));
  EXPECT_EQ(En(A, 4).Tarjeta, 0);
}

TEST_F(Hoja, ChooserListsFreePlayersAfterTheFixedEntries) {
  Poner(A, 0, 1);
  // Shirt 1 is left out because he is already on the sheet. The rest come by shirt number, not in
  // squad order, which would put 9 before 5.
  const std::vector<EntradaLista> lista = ListaPlantilla(e.liga, h.PartidoEnEdicion, A);
  std::vector<std::string> textos;
  for (const auto& x : lista) textos.push_back(x.texto);
  EXPECT_EQ(textos, (std::vector<std::string>{"  (Cancelar)", "  (Ninguno)", "  (Nuevo Jugador)",
                                              "  5 -> CINCO", "  9 -> NUEVE", " 10 -> DIEZ"}));
  // Each line carries the squad position, needed because the list's order differs: the first
  // player offered, 5, is at position 2.
  EXPECT_EQ(lista[3].jugador, 2);
  EXPECT_EQ(lista[5].jugador, 3);
}

TEST_F(Hoja, ChooserChoices) {
  // The scorer of A's two goals, booked, is on row 4; B's own goal is on row 2 of B.
  const EntradaAlineacion goleador{9, kAmarilla, 2};
  const std::array<int, 2> iniciales{2, 0};
  // Built again for each choice from the current line-up. With just 9 on the sheet, the three
  // fixed lines are followed by 1, 5 and 10, so position 4 is player 5.
  const auto lista = [&] { return ListaPlantilla(e.liga, h.PartidoEnEdicion, A); };
  struct Caso {
    int posicion;
    ResultadoLista resultado;
    // Position -1, nothing selected, must behave like the cancel line. "(Nuevo Jugador)" takes the
    // goals off the counters at once but leaves the row alone until the card is saved.
    EntradaAlineacion entrada;
    std::array<int, 2> goles;
  } casos[] = {
      {0, ResultadoLista::Cancelado, goleador, iniciales},
      {-1, ResultadoLista::Cancelado, goleador, iniciales},
      {1, ResultadoLista::Hecho, {}, {0, 0}},
      {4, ResultadoLista::Hecho, {5, 0, 0}, {0, 0}},  // "  5 -> CINCO": fresh, no goals
      {2, ResultadoLista::FichaNueva, goleador, {0, 0}},
  };
  // Each case starts from the same row and counters, since the previous choice changed them.
  // AbrirLista saves the counters in GolesAsignadosCopia, so they must be set before it is called.
  for (const Caso& c : casos) {
    Poner(A, 4, 9, kAmarilla, 2);
    h.GolesAsignados = iniciales;
    h.OrigenFicha = 0;
    AbrirLista(e.liga, h, A, 4);
    EXPECT_EQ(h.GolesAsignadosCopia, iniciales);
    EXPECT_EQ(ElegirEnLista(e.liga, h, lista(), c.posicion), c.resultado) << c.posicion;
    EXPECT_EQ(En(A, 4), c.entrada) << c.posicion;
    EXPECT_EQ(h.GolesAsignados, c.goles) << c.posicion;
  }
  // The new player: hand-over to the player card, whose cancel gives the goals back...
  EXPECT_EQ(h.OrigenFicha, kFichaNuevaDesdeHoja);
  EXPECT_EQ(h.EquipoSeleccionado, A);
  EXPECT_EQ(h.JugadorEnFicha, -1);
  // Restores the counters from the copy made by AbrirLista. The row still shows the scorer, so
  // both agree again.
  FichaCanceladaEnHoja(h);
  EXPECT_EQ(h.GolesAsignados, iniciales);
  // ...and whose save puts the new number on the row.
  AbrirLista(e.liga, h, A, 4);
  ASSERT_EQ(ElegirEnLista(e.liga, h, lista(), 2), ResultadoLista::FichaNueva);
  // An old number of 0 marks a player who did not exist before: the row gets 33 with no card and
  // no goals instead of keeping those of 9.
  FichaGuardadaEnHoja(h, 0, 33, Guardado());
  EXPECT_EQ(En(A, 4), (EntradaAlineacion{33, 0, 0}));
  EXPECT_EQ(h.GolesAsignados, (std::array<int, 2>{0, 0}));
}

TEST_F(Hoja, NewPlayerRefusedWithAFullSquad) {
  // Repeated shirt numbers do no harm here; the squad just has to reach its limit.
  while (e.liga.Equipos[B].Plantilla.Entradas() < kMaxJugadoresPlantilla)
    e.liga.Equipos[B].Plantilla.Agregar(prueba::JugadorNuevo(60, 2, "RELLENO"));
  Poner(B, 0, 7, kRoja, 1);
  h.GolesAsignados = {0, 1};
  AbrirLista(e.liga, h, B, 0);
  EXPECT_EQ(ElegirEnLista(e.liga, h, ListaPlantilla(e.liga, h.PartidoEnEdicion, B), 2),
            ResultadoLista::LimiteJugadores);
  // Unlike a cancel, the refusal empties the row and takes its goal off the counter, and no card
  // is requested.
  EXPECT_EQ(En(B, 0), EntradaAlineacion{});
  EXPECT_EQ(h.GolesAsignados, (std::array<int, 2>{0, 0}));
  EXPECT_NE(h.OrigenFicha, kFichaNuevaDesdeHoja);
}

TEST_F(Hoja, CtrlClickHandsThePlayerToTheCard) {
  Poner(B, 6, 13);
  EXPECT_TRUE(PedirFichaDeFila(e.liga, h, B, 6));
  EXPECT_EQ(h.OrigenFicha, kFichaDesdeHoja);
  EXPECT_EQ(h.EquipoSeleccionado, B);
  // A squad position, not a shirt number: 13 is the second player of B.
  EXPECT_EQ(h.JugadorEnFicha, 1);
  EXPECT_EQ(h.LadoEnEdicion, B);
  h.OrigenFicha = 0;
  EXPECT_FALSE(PedirFichaDeFila(e.liga, h, A, 6));  // empty row: no card
  EXPECT_EQ(h.OrigenFicha, 0);

  // The card renumbered 13 to 31: the row follows, and so does the sheet's starting copy.
  Poner(B, 6, 13, kAmarilla, 0);
  ASSERT_TRUE(PedirFichaDeFila(e.liga, h, B, 6));
  // Stands for the league's match after the card has renumbered the player, which the sheet
  // receives to replace its starting copy.
  Partido renumerado = Guardado();
  renumerado.Alineacion[B][6].Dorsal = 31;
  FichaGuardadaEnHoja(h, 13, 31, renumerado);
  // For an existing player just the number changes and the yellow card stays, in contrast with the
  // fresh entry given to a new one.
  EXPECT_EQ(En(B, 6), (EntradaAlineacion{31, kAmarilla, 0}));
  EXPECT_EQ(h.PartidoInicial, renumerado);
  FichaCanceladaEnHoja(h);  // Ctrl + click: a cancel leaves the counters alone
  EXPECT_EQ(h.GolesAsignados, (std::array<int, 2>{0, 0}));
}

TEST_F(Hoja, StatisticsPanelCountsStartersOnlyWhenAsked) {
  auto& pa = e.liga.Equipos[A].Plantilla;
  pa[0].Nacionalidad = 1, pa[0].Nacimiento = 1980, pa[0].Altura = 190;
  pa[1].Nacionalidad = 4, pa[1].Nacimiento = 1990, pa[1].Altura = 0;
  pa[2].Nacionalidad = 0, pa[2].Nacimiento = 0, pa[2].Altura = 170;
  pa[3].Nacionalidad = 3, pa[3].Nacimiento = 2001, pa[3].Altura = 181;
  Poner(A, 0, 1);
  Poner(A, 5, 9);
  Poner(A, 10, 5);
  Poner(A, 11, 10);  // substitute
  const EstadisticasLado todos = CalcularEstadisticasLado(e.liga, h.PartidoEnEdicion, A, false);
  // Code n is counted in place n - 1: 1, 4 and 3 fill places 0, 3 and 2. Player 5 has code 0 and
  // is not counted at all.
  EXPECT_EQ(todos.nacionalidades, (std::array<int, 4>{1, 0, 1, 1}));
  // The figure is a mean year of birth, not an age. Unknown values of 0 are left out of both the
  // sum and the divisor, so four players give a mean of three years and of three heights.
  EXPECT_DOUBLE_EQ(*todos.edad, (1980 + 1990 + 2001) / 3.0);
  EXPECT_DOUBLE_EQ(*todos.altura, (190 + 170 + 181) / 3.0);
  // Rows 0 to 10 are the starters, so 10 on row 11 drops out: (1980 + 1990) / 2 = 1985 and (190 +
  // 170) / 2 = 180.
  const EstadisticasLado titulares = CalcularEstadisticasLado(e.liga, h.PartidoEnEdicion, A, true);
  EXPECT_EQ(titulares.nacionalidades, (std::array<int, 4>{1, 0, 0, 1}));
  EXPECT_DOUBLE_EQ(*titulares.edad, 1985);
  EXPECT_DOUBLE_EQ(*titulares.altura, 180);
  const EstadisticasLado vacio = CalcularEstadisticasLado(e.liga, h.PartidoEnEdicion, B, false);
  EXPECT_EQ(vacio.nacionalidades, (std::array<int, 4>{}));
  // With nobody to average there is no value at all, so a reader must check before using it.
  EXPECT_FALSE(vacio.edad);
  EXPECT_FALSE(vacio.altura);
}

// Accepting.

TEST_F(Hoja, AcceptWithNothingChangedKeepsTotalsAndStoresThePackedComment) {
  Guardado().Alineacion[A][0] = {1, 0, 0};
  Guardado().Alineacion[A][9] = {9, kAmarilla, 2};
  Guardado().Alineacion[B][0] = {1, 0, 0};
  // The totals must already include this match. Accepting then takes out what the old line-up gave
  // and puts in the same again, which leaves the teams equal.
  ContrastarTodos(e.liga, 2);
  h = AbrirHoja(e, 1, 0, false);
  const Liga antes = e.liga;
  Aceptar();
  EXPECT_EQ(e.liga.Equipos, antes.Equipos);
  EXPECT_EQ(Guardado().ComentarioArbitral, "@" + std::string(64, '#'));  // '#' = 35: 0 twips
  Partido sinComentario = Guardado();
  sinComentario.ComentarioArbitral.clear();
  EXPECT_EQ(sinComentario.Alineacion, antes.Partidos[0][0].Alineacion);
}

TEST_F(Hoja, AcceptMovesContrastedTotalsOnly) {
  Guardado().Alineacion[A][9] = {9, kAmarilla, 2};
  ContrastarTodos(e.liga, 2);
  // Set after the general recount, so that these 7 matches are what acceptance finds.
  e.liga.Equipos[A].Plantilla[2].Contrastado = kFalso;  // 5 keeps his hand-typed totals
  e.liga.Equipos[A].Plantilla[2].Jugados = 7;
  // Opened after the line-up and totals are ready: the starting copy must contain 9 with his two
  // goals, or they could not be taken back.
  h = AbrirHoja(e, 1, 0, false);
  Poner(A, 9, 10, kRoja, 1);      // 9 out, 10 in with one goal and a red card
  Poner(A, 12, 5, kAmarilla, 1);  // the non-contrasted defender comes on and scores
  h.ComentarioEnEdicion = "Tranquilo";
  Aceptar();
  // Player 9 loses 2 goals, a match, a start and a yellow card. Player 10 gains a goal, a start
  // and a red card, since row 9 belongs to the starters. The 7 of player 5 does not become 8.
  const struct {
    int jugador, goles, jugados, titular, suplente, amarillas, rojas;
  } casos[] = {
      {1, 0, 0, 0, 0, 0, 0},  // 9: everything taken back
      {3, 1, 1, 1, 0, 0, 1},  // 10
      {2, 0, 7, 0, 0, 0, 0},  // 5: not contrasted, untouched
  };
  for (const auto& c : casos) {
    const Jugador& j = J(A, c.jugador);
    EXPECT_EQ(j.GolesJugador, c.goles) << c.jugador;
    EXPECT_EQ(j.Jugados, c.jugados) << c.jugador;
    EXPECT_EQ(j.JugadosTitular, c.titular) << c.jugador;
    EXPECT_EQ(j.JugadosSuplente, c.suplente) << c.jugador;
    EXPECT_EQ(j.Amarillas, c.amarillas) << c.jugador;
    EXPECT_EQ(j.Rojas, c.rojas) << c.jugador;
  }
  // The sheet is stored as edited even for a player who is not contrasted; just his totals stay
  // out of it.
  EXPECT_EQ(Guardado().Alineacion[A][12], (EntradaAlineacion{5, kAmarilla, 1}));
  EXPECT_EQ(DesempaquetarComentario(Guardado().ComentarioArbitral).comentario, "Tranquilo");
}

TEST_F(Hoja, AcceptSplitsGoalsConcededBetweenTwoGoalkeepers) {
  // A scored 2: B's goalkeepers 1 (starter) and 13 (substitute) share them.
  const struct {
    // The reply is what the first goalkeeper conceded, while the stored figures are goals not
    // conceded out of A's 2. A reply of 2 gives 2 - 2 = 0 for the first and 2 - 0 = 2 for the
    // second.
    std::optional<int> respuesta;
    int rPrimero, rSegundo;
  } casos[] = {
      {std::nullopt, 1, 1},  // default: what the first was recorded as conceding (2 - 1 = 1)
      {2, 0, 2},
      {0, 2, 0},
      {3, 2, 0},   // above the opponent's goals: 0
      {-1, 2, 0},  // below 0: 0
  };
  for (const auto& c : casos) {
    // Each acceptance rewrites the stored match, so every case opens the sheet again and sets both
    // goalkeepers anew.
    h = AbrirHoja(e, 1, 0, false);
    Poner(B, 0, 1, 0, MarcaPortero(0, 0, 1));
    // The second goalkeeper's old figure of 2 has no say: his share is worked out from the first
    // one's.
    Poner(B, 11, 13, 0, MarcaPortero(0, 0, 2));
    std::vector<std::string> preguntas;
    AceptarHoja(e, h, [&](const PreguntaEncajados& p) {
      preguntas.push_back(p.texto);
      return c.respuesta;
    });
    ASSERT_EQ(preguntas.size(), 1u);
    // Searching backwards from position 0 can match just at the start, so this tests the beginning
    // of the question and leaves its ending free.
    EXPECT_EQ(preguntas[0].rfind("Cuantos Goles encajó el Portero Nº 1 PACO del Equipo B", 0), 0u);
    EXPECT_EQ(NoEncajadosDeMarca(Guardado().Alineacion[B][0].Marca), c.rPrimero);
    EXPECT_EQ(NoEncajadosDeMarca(Guardado().Alineacion[B][11].Marca), c.rSegundo);
  }
}

TEST_F(Hoja, AcceptWithThreeGoalkeepersAndWithALoneOne) {
  Poner(B, 0, 1);
  Poner(B, 11, 13);
  // Starts with an old share of 2, to show that acceptance clears it for a third goalkeeper.
  Poner(B, 12, 25, 0, MarcaPortero(0, 0, 2));
  Poner(A, 0, 1, 0, MarcaPortero(0, 0, 1));  // a lone goalkeeper with an old split
  int preguntas = 0;
  AceptarHoja(e, h, [&](const PreguntaEncajados&) {
    ++preguntas;
    return std::optional<int>(1);
  });
  EXPECT_EQ(preguntas, 1);  // only B is asked about
  // With the reply of 1, the first goalkeeper conceded 1 and missed 2 - 1 = 1 of A's goals; the
  // second gets the other one, so his figure is 1 as well.
  EXPECT_EQ(NoEncajadosDeMarca(Guardado().Alineacion[B][0].Marca), 1);
  EXPECT_EQ(NoEncajadosDeMarca(Guardado().Alineacion[B][11].Marca), 1);
  EXPECT_EQ(Guardado().Alineacion[B][12].Marca, 0);  // the third concedes everything
  EXPECT_EQ(Guardado().Alineacion[A][0].Marca, 0);   // r reset: he conceded B's goal
}

}  // namespace
}  // namespace tornelo
