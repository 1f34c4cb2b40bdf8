// The player card's save: refusals, the record built from the boxes, renumbering and the
// goalkeeper conversions, on a league of four teams (two matches between A and B played).
#include <gtest/gtest.h>

#include <string>

#include "league/Calendario.h"
#include "people/Contraste.h"
#include "people/FichaJugador.h"
#include "people/Marca.h"
#include "tests/comun/LigaDePrueba.h"

namespace tornelo {
namespace {

// Squad owners by team index in the league; C and D are written as 2 and 3 where they are needed.
constexpr int A = 0, B = 1;

Jugador Nuevo(int dorsal, int demarcacion, const char* apodo, bool contrastado = true) {
  return prueba::JugadorNuevo({.dorsal = dorsal,
                               .demarcacion = demarcacion,
                               .apodo = apodo,
                               .contrastado = contrastado,
                               .nombre = apodo});
}

// Fills line-up row k of one side. The casts narrow to the entry's field widths, so a number above
// 255 would wrap without any error.
void Poner(Partido& p, int lado, int k, int dorsal, int tarjeta, int marca) {
  p.Alineacion[lado][k] = {static_cast<uint8_t>(dorsal), static_cast<uint8_t>(tarjeta),
                           static_cast<int16_t>(marca)};
}

// A: goalkeepers 1 and 13, forward 9 (3 goals, contrasted). B: goalkeeper 1.
// Match 1: A 2-1 B, 9 scores twice, both of A's goalkeepers play (13 concedes the goal).
// Match 2: B 3-0 A, 9 plays. Match 3: A 1-0 C (either venue), 9 scores. An unplayed fixture
// against D has 9 in A's line-up.
struct Ficha4 : ::testing::Test {
  EstadoLiga e;
  Partido *m1 = nullptr, *m2 = nullptr, *m3 = nullptr, *sinJugar = nullptr;

  // Looks the player up by shirt number on each call, so after a renumbering the new number must
  // be used: J(A, 19), no longer J(A, 9). The result refers to the league's own record, and
  // writing through it changes the squad.
  Jugador& J(int equipo, int dorsal) {
    return e.liga.Equipos[equipo].Plantilla[JugadorConDorsal(e.liga, equipo, dorsal)];
  }
  int Pos(int equipo, int dorsal) { return JugadorConDorsal(e.liga, equipo, dorsal); }
  // The first played match of A at home against B, and one where A plays away to B.
  Partido* Buscar(int local, int visitante, int saltar = 0) {
    // The skip counter comes last in the condition, so it goes down just for fixtures with the
    // right teams: saltar = 1 passes over the first such match and returns the second.
    for (auto& jornada : e.liga.Partidos)
      for (auto& p : jornada)
        if (p.Equipos[0] == local && p.Equipos[1] == visitante && saltar-- == 0) return &p;
    return nullptr;
  }

  void SetUp() override {
    e = prueba::EstadoDe({"A", "B", "C", "D"});
    for (auto [t, j] : {std::pair{A, Nuevo(1, 0, "UNO")},
                        {A, Nuevo(9, 3, "NUEVE")},
                        {A, Nuevo(13, 0, "TRECE")},
                        {B, Nuevo(1, 0, "PACO")}})
      e.liga.Equipos[t].Plantilla.Agregar(j);
    m1 = Buscar(A, B);
    m2 = Buscar(B, A);
    // The calendar decides who is at home, so the reverse fixture is tried when A does not receive
    // C. Lines that write to this match must then work out A's side from Equipos.
    m3 = Buscar(A, 2) ? Buscar(A, 2) : Buscar(2, A);
    sinJugar = Buscar(A, 3) ? Buscar(A, 3) : Buscar(3, A);
    // The pointers are dereferenced from here on. A failed ASSERT in SetUp also keeps the test
    // body from running with a missing match.
    ASSERT_TRUE(m1 && m2 && m3 && sinJugar);
    m1->Jugado = kVerdadero;
    m1->Goles = {2, 1, 0};
    Poner(*m1, 0, 0, 1, 0, MarcaPortero(0, 0, 1));  // conceded 1 - 1 = 0
    Poner(*m1, 0, 9, 9, kAmarilla, 2);
    Poner(*m1, 0, 12, 13, 0, MarcaPortero(0, 0, 0));  // conceded 1
    Poner(*m1, 1, 0, 1, 0, 0);
    m2->Jugado = kVerdadero;
    m2->Goles = {3, 0, 0};
    Poner(*m2, 1, 0, 1, 0, 0);
    Poner(*m2, 1, 8, 9, 0, 0);
    Poner(*m2, 0, 0, 1, 0, 0);
    // A's goals and line-up sit under index 0 at home and 1 away; using a fixed side could credit
    // the opponents.
    const int ladoA = m3->Equipos[0] == A ? 0 : 1;
    m3->Jugado = kVerdadero;
    m3->Goles[ladoA] = 1;
    Poner(*m3, ladoA, 10, 9, 0, 1);
    const int lado = sinJugar->Equipos[0] == A ? 0 : 1;
    Poner(*sinJugar, lado, 3, 9, 0, 0);
    // Brings each stored total into line with the sheets above before a test starts. Player 9 gets
    // 2 + 1 = 3 goals, 3 matches and 1 yellow card; his entry in the unplayed fixture adds
    // nothing. This must stay after the sheets are filled, or the totals would miss them.
    for (int t : {A, B})
      for (int i = 0; i < e.liga.Equipos[t].Plantilla.Entradas(); ++i)
        ContrastarJugador(e.liga, e.NumEquipos, t, i);
  }

  // Describes a card opened on an existing player. Ficha keeps a squad position, not a shirt
  // number, so the same object still points at the player after his number changes. Tests that
  // open the card from a match fill in hoja themselves.
  Ficha De(int equipo, int dorsal, OrigenFicha origen = OrigenFicha::Plantilla) {
    Ficha f;
    f.equipo = equipo;
    f.jugador = Pos(equipo, dorsal);
    f.origen = origen;
    return f;
  }
};

TEST_F(Ficha4, ShirtNumberRefusals) {
  struct Caso {
    const char* dorsal;
    int jugador;  // squad position of A, -1 new
    // The two messages differ in one capital: "Válido" answers a number outside 1 to 255, "válido"
    // a number already taken in the squad. Null means the card is accepted.
    const char* mensaje;
  } casos[] = {
      {"0", -1, "Valor no Válido de Dorsal"},
      {"256", -1, "Valor no Válido de Dorsal"},
      {"", -1, "Valor no Válido de Dorsal"},
      {"0.4", -1, "Valor no Válido de Dorsal"},  // would be stored as 0
      {"9", -1, "Valor no válido de Dorsal"},    // 9 plays for A
      {"13", 1, "Valor no válido de Dorsal"},    // 9 taking 13's number
      {"9", 1, nullptr},                         // his own number
      {"255", -1, nullptr},
  };
  for (const Caso& c : casos) {
    Ficha f;
    f.equipo = A;
    f.jugador = c.jugador;
    // An existing player starts from the boxes of position 1, which is shirt 9. "13" therefore
    // collides with the other goalkeeper, while "9" meets just his own record and passes.
    CamposFicha campos = c.jugador < 0 ? CamposNuevoJugador() : CamposDeJugador(e.liga, 4, A, 1);
    campos.Dorsal = c.dorsal;
    const auto r = RechazoFicha(e.liga, f, campos);
    if (c.mensaje)
      EXPECT_EQ(r.value_or(""), c.mensaje) << c.dorsal;
    else
      EXPECT_FALSE(r) << c.dorsal;
  }
}

TEST_F(Ficha4, GoalkeeperChangesRefusedFromTheMatchSheetAndOutsideTheFullStatisticsList) {
  CamposFicha nueve = CamposDeJugador(e.liga, 4, A, Pos(A, 9));
  nueve.Demarcacion = 0;
  EXPECT_EQ(RechazoFicha(e.liga, De(A, 9, OrigenFicha::PartidoExistente), nueve).value_or(""),
            "Imposible Cambiar a Portero de otra Demarcación en esta zona de la Aplicación");
  // The same change to goalkeeper is accepted when the card comes from the squad, so the refusal
  // above depends on the origin and not on the boxes.
  EXPECT_FALSE(RechazoFicha(e.liga, De(A, 9), nueve));
  CamposFicha uno = CamposDeJugador(e.liga, 4, A, Pos(A, 1));
  uno.Demarcacion = 2;
  EXPECT_EQ(RechazoFicha(e.liga, De(A, 1, OrigenFicha::PartidoNuevo), uno).value_or(""),
            "Imposible Cambiar de Portero a otra Demarcación en esta zona de la Aplicación");
  Ficha lista = De(A, 1, OrigenFicha::Estadisticas);
  // With the partial list the card is refused even though the boxes are exactly as read, with no
  // change of position involved.
  lista.listaDeTodos = false;
  EXPECT_EQ(RechazoFicha(e.liga, lista, CamposDeJugador(e.liga, 4, A, 0)).value_or(""),
            "Imposible modificar datos en esta zona de la Aplicación");
}

TEST_F(Ficha4, NewPlayerRecordFromTheBoxes) {
  // A blank nickname is taken from the name, in capitals and cut at 18 characters: "José Luis
  // Fernández Muñoz" ends as "JOSÉ LUIS FERNÁNDE". A typed nickname wins over the name and is
  // trimmed. Height is kept up to 254; 255, anything larger and blank are stored as 0.
  struct Caso {
    const char* nombre;
    const char* apodo;
    const char* altura;
    const char* apodoGuardado;
    int alturaGuardada;
  } casos[] = {
      {"José Luis Fernández Muñoz", "", "180", "JOSÉ LUIS FERNÁNDE", 180},
      {"  Iñaki  ", "  ñete ", "254", "ÑETE", 254},
      {"Pepe", "", "255", "PEPE", 0},
      {"Pepe", "", "300", "PEPE", 0},
      {"Pepe", "", "", "PEPE", 0},
  };
  for (const Caso& c : casos) {
    CamposFicha campos = CamposNuevoJugador();
    campos.Nombre = c.nombre;
    campos.Apodo = c.apodo;
    campos.Altura = c.altura;
    // Builds the record from the boxes alone, without the league, so no shirt number check takes
    // part here.
    const Jugador j = RegistroDeCampos(campos);
    EXPECT_EQ(Utf8DesdeCp1252(j.Apodo.Texto()), c.apodoGuardado) << c.nombre;
    EXPECT_EQ(j.Altura, c.alturaGuardada) << c.altura;
  }
}

TEST_F(Ficha4, NewPlayerIsAppendedUpToFifty) {
  CamposFicha campos = CamposNuevoJugador();
  campos.Dorsal = "20";
  campos.Nombre = "Nuevo";
  Ficha f;
  f.equipo = B;
  const ResultadoFicha r = AceptarFicha(e, f, campos);
  ASSERT_FALSE(r.error);
  // B already has its goalkeeper at position 0, so the new player lands at 1. AceptarFicha reports
  // the position in its result and also writes it into the card, which from then on describes an
  // existing player.
  EXPECT_EQ(r.jugador, 1);
  EXPECT_EQ(f.jugador, 1);
  const Jugador& j = e.liga.Equipos[B].Plantilla[1];
  EXPECT_EQ(j.Dorsal, 20);
  // This position and the contrasted flag come from the defaults of CamposNuevoJugador; the test
  // did not set them.
  EXPECT_EQ(j.Demarcacion, 2);
  EXPECT_TRUE(EsCierto(j.Contrastado));
  EXPECT_EQ(j.Jugados, 0);

  // Each round needs a fresh Ficha, because a saved one already points at its player and would
  // edit him instead of adding another. The numbers climb from 21 so that none repeats.
  for (int d = 21; e.liga.Equipos[B].Plantilla.Entradas() < kMaxJugadores; ++d) {
    Ficha otra;
    otra.equipo = B;
    campos.Dorsal = std::to_string(d);
    ASSERT_FALSE(AceptarFicha(e, otra, campos).error);
  }
  Ficha llena;
  llena.equipo = B;
  // 200 is still free in B, so the refusal that follows comes from the full squad and not from the
  // shirt number.
  campos.Dorsal = "200";
  EXPECT_EQ(AceptarFicha(e, llena, campos).error.value_or(""), "No se pudo guardar");
  EXPECT_EQ(e.liga.Equipos[B].Plantilla.Entradas(), kMaxJugadores);
}

TEST_F(Ficha4, NewPlayerFromTheMatchSheetTakesTheEditedEntry) {
  // A working copy of the match, as the match sheet holds while it is open. The new player's
  // number must reach this copy.
  Partido hoja = *m1;
  Ficha f;
  f.equipo = B;
  f.origen = OrigenFicha::PartidoNuevo;
  // In order: the edited sheet, its starting copy (none here), round, match, side and row. Side 1
  // and row 5 pick the entry prepared on the next line.
  f.hoja = {&hoja, nullptr, 0, 0, 1, 5};
  // Leftovers of a former occupant: card 3 and mark 2. Saving the new player must clear both, or
  // he would inherit them, hence {8, 0, 0} below.
  hoja.Alineacion[1][5] = {0, 3, 2};
  CamposFicha campos = CamposNuevoJugador();
  campos.Dorsal = "8";
  ASSERT_FALSE(AceptarFicha(e, f, campos).error);
  EXPECT_EQ(hoja.Alineacion[1][5], (EntradaAlineacion{8, 0, 0}));
}

TEST_F(Ficha4, HandTypedTotalsAndTheHiddenGoalkeeperCounter) {
  CamposFicha campos = CamposDeJugador(e.liga, 4, A, Pos(A, 9));
  // Released from the matches, the player keeps the totals typed in the boxes; while contrasted
  // they come from the line-ups.
  campos.Contrastado = false;
  campos.Goles = "4";
  campos.GolesPP = "40";  // more own goals than the field holds: kept at 32
  campos.Jugados = "7";
  campos.ContadorPortero = 2;
  Ficha f = De(A, 9);
  ASSERT_FALSE(AceptarFicha(e, f, campos).error);
  const Jugador& j = J(A, 9);
  EXPECT_FALSE(EsCierto(j.Contrastado));
  // Own goals are stored in thousands and goals in units: 40 is lowered to 32, then 32 * 1000 + 4
  // = 32004.
  EXPECT_EQ(j.GolesJugador, 32004);
  EXPECT_EQ(j.Jugados, 7);
  // The card carries a forward's goalkeeper counter along without a visible box; losing it in the
  // save would wipe the stored value.
  EXPECT_EQ(j.GolesPortero, 2);
  EXPECT_EQ(j.JugadosTitular, 0);
}

TEST_F(Ficha4, NewShirtNumberRenumbersTheFirstEntryOfEveryPlayedMatch) {
  m1->Alineacion[0][13] = {9, 0, 0};  // a second entry with his number stays
  Partido inicial, hoja = *m2;
  Ficha f = De(A, 9, OrigenFicha::PartidoExistente);
  // Finds m2's round by comparing addresses. Four teams give six rounds of two matches each, so
  // both places of a round are tried.
  const int jornada2 = [&] {
    for (int r = 0; r < 6; ++r)
      if (&e.liga.Partidos[r][0] == m2 || &e.liga.Partidos[r][1] == m2) return r;
    return -1;
  }();
  // The match index is the distance between m2 and the first match of its round. Side 1 is A,
  // which plays away here. The row given is 0, yet 9 stands on row 8, so the number has to be
  // found by looking through the line-up.
  f.hoja = {&hoja, &inicial, jornada2, static_cast<int>(m2 - &e.liga.Partidos[jornada2][0]), 1, 0};
  CamposFicha campos = CamposDeJugador(e.liga, 4, A, Pos(A, 9));
  campos.Dorsal = "19";
  ASSERT_FALSE(AceptarFicha(e, f, campos).error);
  EXPECT_EQ(m1->Alineacion[0][9].Dorsal, 19);
  EXPECT_EQ(m1->Alineacion[0][13].Dorsal, 9);
  EXPECT_EQ(m2->Alineacion[1][8].Dorsal, 19);
  const int lado = sinJugar->Equipos[0] == A ? 0 : 1;
  EXPECT_EQ(sinJugar->Alineacion[lado][3].Dorsal, 9);  // unplayed: untouched
  EXPECT_EQ(m1->Alineacion[1][0].Dorsal, 1);           // B's players are not his
  // The open sheet: re-read from the grid, and its edited entry on the same row.
  EXPECT_EQ(inicial, *m2);
  EXPECT_EQ(hoja.Alineacion[1][8].Dorsal, 19);
  EXPECT_EQ(J(A, 19).Jugados, 3);  // contrasted totals kept
}

TEST_F(Ficha4, ScorerTurnedGoalkeeperAndBack) {
  // A full copy of match 1, to prove at the end that turning the player into a goalkeeper and back
  // loses nothing.
  const Partido antes1 = *m1;
  CamposFicha campos = CamposDeJugador(e.liga, 4, A, Pos(A, 9));
  ASSERT_EQ(campos.Goles, "3");
  campos.Demarcacion = 0;
  Ficha f = De(A, 9);
  ASSERT_FALSE(AceptarFicha(e, f, campos).error);
  // The three goals move from the forward's total to the goalkeeper's own. GolesJugador must end
  // at 0 because a goalkeeper's record uses it for other figures.
  EXPECT_EQ(J(A, 9).GolesPortero, 3);
  EXPECT_EQ(J(A, 9).GolesJugador, 0);
  // The line-up marks are rewritten too, since the same number reads differently for a goalkeeper.
  // The plain 2 becomes a goalkeeper's mark with 2 goals, and match 3 gets one with 1 goal.
  EXPECT_EQ(m1->Alineacion[0][9].Marca, MarcaPortero(2, 0, 0));
  EXPECT_EQ(m3->Alineacion[m3->Equipos[0] == A ? 0 : 1][10].Marca, MarcaPortero(1, 0, 0));
  EXPECT_EQ(GolesDeMarca(m1->Alineacion[0][9].Marca, true), 2);  // the sheet shows 2 goals
  // A recount agrees with the converted totals.
  Liga recuento = e.liga;
  // Runs on a copy, so that a disagreement shows up in the comparison instead of being repaired in
  // the league under test.
  ContrastarJugador(recuento, 4, A, Pos(A, 9));
  EXPECT_EQ(recuento.Equipos[A].Plantilla[Pos(A, 9)], J(A, 9));

  // The boxes are read again because the conversion changed what they show; sending the old ones
  // would save figures of the former position. The card f can be reused, as the squad position is
  // the same.
  campos = CamposDeJugador(e.liga, 4, A, Pos(A, 9));
  campos.Demarcacion = 3;
  ASSERT_FALSE(AceptarFicha(e, f, campos).error);
  EXPECT_EQ(J(A, 9).GolesJugador, 3);
  EXPECT_EQ(J(A, 9).GolesPortero, 0);
  EXPECT_EQ(*m1, antes1);  // goalkeepers 1 and 13 of the same line-up untouched
}

TEST_F(Ficha4, CardShowsAContrastedGoalkeepersGoalsConceded) {
  // B's goalkeeper 1 lost 1-2 at A and won 3-0 at home: 2 + 0 conceded.
  EXPECT_EQ(GolesEncajados(e.liga, 4, B, 0), 2);
  CamposFicha campos = CamposDeJugador(e.liga, 4, B, 0);
  EXPECT_EQ(campos.Goles, "2");
  // Released from the matches, the same 2 is stored as typed goals conceded.
  campos.Contrastado = false;
  Ficha f = De(B, 1);
  ASSERT_FALSE(AceptarFicha(e, f, campos).error);
  EXPECT_EQ(J(B, 1).GolesJugador, 2);
  EXPECT_EQ(CamposDeJugador(e.liga, 4, B, 0).Goles, "2");
}

TEST_F(Ficha4, ContrastingOnTheCardRecountsAndResetsTheShirtNumber) {
  // Refers to the league's record, so the last check sees what the recount wrote there. Nothing is
  // added to the squad meanwhile.
  Jugador& nueve = J(A, 9);
  nueve.Contrastado = kFalso;
  // Deliberately far from the true 3 goals and 3 matches, so a recount that did nothing could not
  // pass.
  nueve.GolesJugador = 50;
  nueve.Jugados = 30;
  CamposFicha campos = CamposDeJugador(e.liga, 4, A, Pos(A, 9));
  campos.Dorsal = "77";
  // Acts on both sides at once: the league's record is recounted from the matches and the boxes
  // are refilled from it. The unsaved 77 is dropped because the matches know the player as 9.
  ContrastarEnFicha(e.liga, 4, A, Pos(A, 9), campos);
  EXPECT_EQ(campos.Dorsal, "9");
  EXPECT_EQ(campos.Goles, "3");
  EXPECT_EQ(campos.Jugados, "3");
  EXPECT_EQ(campos.Amarillas, "1");
  EXPECT_EQ(nueve.GolesJugador, 3);
}

TEST_F(Ficha4, PlayerFileFillsTheCardWithTheContrastBoxClear) {
  Jugador leido = Nuevo(4, 0, "LEIDO");
  // Packed as above: 2005 is 2 own goals in thousands and 5 goals, which the card shows in two
  // separate boxes.
  leido.GolesJugador = 2005;
  leido.GolesPortero = 1;
  // A negative birth year and a height of 0 count as unknown and must show as blank, not as
  // numbers.
  leido.Nacimiento = -3;
  leido.Altura = 0;
  leido.Clausula = 5;
  leido.Notas = "una\r\ndos  ";
  const CamposFicha c = CamposDeFichero(leido);
  // The player was created contrasted, yet the box comes out clear: figures read from a file do
  // not come from this league's matches.
  EXPECT_FALSE(c.Contrastado);
  EXPECT_EQ(c.Goles, "5");
  EXPECT_EQ(c.GolesPP, "2");
  EXPECT_EQ(c.ContadorPortero, 1);
  EXPECT_EQ(c.Nacimiento, "");
  EXPECT_EQ(c.Altura, "");
  EXPECT_EQ(c.Clausula, "5");
  EXPECT_EQ(c.Notas, "una\ndos");
  // Line ends go from CR LF in the record to LF in the box and back. The trailing spaces are lost
  // for good on the way.
  EXPECT_EQ(RegistroDeCampos(c).Notas, "una\r\ndos");
}

}  // namespace
}  // namespace tornelo
