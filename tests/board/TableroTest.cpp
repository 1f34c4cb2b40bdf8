// The round board's rules on the model: result clicks, goals taken off their scorers,
// deleting a match, the lock, swaps and navigation.
#include <gtest/gtest.h>

#include "board/Tablero.h"
#include "league/Calendario.h"
#include "people/Contraste.h"
#include "tests/comun/LigaDePrueba.h"

namespace tornelo {
namespace {

// A 4-team league on round 1; slot 0 is team 0 (home) against team 2 (away).
EstadoLiga Liga4() {
  return prueba::EstadoDe({"A", "B", "C", "D"});
}

// Adds a player to the team of `lado` in slot 0, round 1, and puts him in line-up entry `k`.
// The reference holds until the same squad grows again.
Jugador& Alinear(EstadoLiga& e, int lado, int k, int dorsal, bool portero, int16_t marca,
                 bool contrastado = false) {
  Jugador j;
  j.Dorsal = static_cast<uint8_t>(dorsal);
  // Position 0 is what makes a player a goalkeeper in these tests; 5 serves as an outfield
  // position.
  j.Demarcacion = portero ? 0 : 5;
  // This flag decides whether his season totals follow the edits to the match. Without it only the
  // line-up entry changes.
  j.Contrastado = contrastado ? kVerdadero : kFalso;
  const int equipo = e.liga.Partidos[0][0].Equipos[lado];
  e.liga.Equipos[equipo].Plantilla.Agregar(j);
  // The entry knows the player only by shirt number, so `dorsal` has to be the same one given to
  // the squad player above. The 0 in the middle means no card.
  e.liga.Partidos[0][0].Alineacion[lado][k] = {static_cast<uint8_t>(dorsal), 0, marca};
  Lista<Jugador>& p = e.liga.Equipos[equipo].Plantilla;
  return p[p.Entradas() - 1];
}

// The squad player of `equipo` wearing `dorsal`.
Jugador& Del(EstadoLiga& e, int equipo, int dorsal) {
  // The index is searched for on each call, so this still finds the player after the squad has
  // grown, when a reference returned by Alinear may no longer hold.
  return e.liga.Equipos[equipo].Plantilla[JugadorConDorsal(e.liga, equipo, dorsal)];
}

// Writes the score straight into slot 0 without going through ClicGol, so no line-up mark or squad
// total moves and each test starts from the numbers it sets itself.
void Jugar(EstadoLiga& e, int local, int visitante) {
  Partido& p = e.liga.Partidos[0][0];
  p.Jugado = kVerdadero;
  p.Goles = {static_cast<uint8_t>(local), static_cast<uint8_t>(visitante), 0};
}

// The first click on an unplayed match scores nothing: it marks the match as played at 0-0 and
// clears referee, attendance, date and notes. Only the second click adds a goal, and the returned
// code tells the two steps apart for each side.
TEST(ClicGol, PrimerClicJuegaCeroACeroYBorraLosDatosDelPartido) {
  for (int lado : {0, 1}) {
    EstadoLiga e = Liga4();
    Partido& p = e.liga.Partidos[0][0];
    p.Arbitro = 7;
    p.Asistencia = 5000;
    p.Fecha = 36000;
    p.Notas = "nota";
    p.ComentarioArbitral = "@bien";
    const ClicEnGol c = ClicGol(e, 0, lado, BotonRaton::Izquierdo);
    EXPECT_TRUE(c.cambiado);
    EXPECT_EQ(c.codigo, lado == 0 ? kJugadoDesdeLocal : kJugadoDesdeVisitante);
    EXPECT_TRUE(EsCierto(p.Jugado));
    EXPECT_EQ(p.Goles[0] + p.Goles[1], 0);
    EXPECT_EQ(p.Arbitro, kSinArbitro);
    EXPECT_EQ(p.Asistencia, 0);
    EXPECT_EQ(p.Fecha, 0);
    EXPECT_TRUE(p.Notas.empty() && p.ComentarioArbitral.empty());
    const ClicEnGol segundo = ClicGol(e, 0, lado, BotonRaton::Izquierdo);
    EXPECT_EQ(segundo.codigo, lado == 0 ? kGolLocal : kGolVisitante);
    EXPECT_EQ(p.Goles[lado], 1);
    EXPECT_EQ(p.Goles[1 - lado], 0);
  }
}

// Three things make a click do nothing: the limit of 19 goals, a button that has no meaning in
// that state, and the lock, which stops both buttons and also the first click that would start the
// match.
TEST(ClicGol, ClicsQueNoCambianNada) {
  struct Caso {
    const char* nombre;
    bool jugado, bloqueado;
    int goles;
    BotonRaton boton;
  };
  const Caso casos[] = {
      {"tope de 19", true, false, 19, BotonRaton::Izquierdo},
      {"derecho sin jugar", false, false, 0, BotonRaton::Derecho},
      {"boton central", true, false, 3, BotonRaton::Otro},
      {"bloqueado izquierdo", true, true, 3, BotonRaton::Izquierdo},
      {"bloqueado derecho", true, true, 3, BotonRaton::Derecho},
      {"bloqueado sin jugar", false, true, 0, BotonRaton::Izquierdo},
  };
  for (const Caso& c : casos) {
    EstadoLiga e = Liga4();
    Partido& p = e.liga.Partidos[0][0];
    if (c.jugado) Jugar(e, c.goles, 0);
    if (c.bloqueado) AlternarBloqueo(e, 0);
    // The copy is taken after AlternarBloqueo because the lock is kept inside the match itself, in
    // Arbitro. Copied earlier, it would differ in the locked cases even though the click changed
    // nothing.
    const Partido antes = p;
    const ClicEnGol r = ClicGol(e, 0, 0, c.boton);
    EXPECT_FALSE(r.cambiado) << c.nombre;
    EXPECT_FALSE(r.preguntarBorrado) << c.nombre;
    EXPECT_EQ(p, antes) << c.nombre;
  }
}

// The clicked side decides: home has 0 goals, so the question is raised although away has 2. The
// click only asks, and the match stays played until BorrarPartido is called.
TEST(ClicGol, DerechoACeroGolesPideConfirmarSinCambiar) {
  EstadoLiga e = Liga4();
  Jugar(e, 0, 2);
  const ClicEnGol r = ClicGol(e, 0, 0, BotonRaton::Derecho);
  EXPECT_TRUE(r.preguntarBorrado);
  EXPECT_FALSE(r.cambiado);
  EXPECT_TRUE(EsCierto(e.liga.Partidos[0][0].Jugado));
}

// A goalkeeper's Marca holds the goals his side let in that are not his. With goalkeepers in
// entries 0 and 11, a home goal raises the first one's mark from 0 to 1 and leaves the second at
// 0.
TEST(ClicGol, ConDosPorterosElGolNoCuentaContraElPrimero) {
  EstadoLiga e = Liga4();
  Jugar(e, 0, 0);
  Alinear(e, 1, 0, 1, true, 0);
  Alinear(e, 1, 11, 13, true, 0);
  ClicGol(e, 0, 0, BotonRaton::Izquierdo);
  EXPECT_EQ(e.liga.Partidos[0][0].Alineacion[1][0].Marca, 1);
  EXPECT_EQ(e.liga.Partidos[0][0].Alineacion[1][11].Marca, 0);

  // With a single goalkeeper there is nobody else to charge the goal to, so his mark stays at 0.
  EstadoLiga uno = Liga4();
  Jugar(uno, 0, 0);
  Alinear(uno, 1, 0, 1, true, 0);
  ClicGol(uno, 0, 0, BotonRaton::Izquierdo);
  EXPECT_EQ(uno.liga.Partidos[0][0].Alineacion[1][0].Marca, 0);
}

TEST(ClicGol, QuitarUnGolSeLoQuitaASuGoleador) {
  struct Caso {
    const char* nombre;
    int lado;  // side of the scoring entry (0: the side losing the goal)
    bool portero;
    int16_t marca, marcaDespues;
    int16_t golesJugador, golesJugadorDespues;
    uint8_t golesPortero, golesPorteroDespues;
  };
  // Marca packs different kinds of goal into one number. Removing one goal takes 1 from an
  // outfield scorer (2 to 1), 43 from a goalkeeper who scored (43 to 0, with GolesPortero from 1
  // to 0), and 1000 for an own goal by the other side.
  const Caso casos[] = {
      {"goleador de campo", 0, false, 2, 1, 2, 1, 0, 0},
      {"portero goleador", 0, true, 43, 0, 0, 0, 1, 0},
      {"gol en propia puerta del rival", 1, false, 1000, 0, 1000, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    for (bool contrastado : {false, true}) {
      EstadoLiga e = Liga4();
      Jugar(e, 1, 0);
      Jugador& j = Alinear(e, c.lado, 3, 9, c.portero, c.marca, contrastado);
      j.GolesJugador = c.golesJugador;
      j.GolesPortero = c.golesPortero;
      const ClicEnGol r = ClicGol(e, 0, 0, BotonRaton::Derecho);
      EXPECT_EQ(r.codigo, kGolQuitadoLocal) << c.nombre;
      EXPECT_EQ(e.liga.Partidos[0][0].Goles[0], 0) << c.nombre;
      EXPECT_EQ(e.liga.Partidos[0][0].Alineacion[c.lado][3].Marca, c.marcaDespues) << c.nombre;
      // The line-up mark drops in both runs, but the squad totals drop only for a player with
      // Contrastado set; otherwise they keep the values given above.
      EXPECT_EQ(j.GolesJugador, contrastado ? c.golesJugadorDespues : c.golesJugador) << c.nombre;
      EXPECT_EQ(j.GolesPortero, contrastado ? c.golesPorteroDespues : c.golesPortero) << c.nombre;
    }
  }
}

// The search takes entry 2 of both sides before entry 5 of either. The away own goal in entry 2
// therefore goes first, 1000 to 0, and the home scorer in entry 5 keeps his 1. Going through one
// whole side first would have picked the home scorer.
TEST(ClicGol, QuitarUnGolBuscaEntradaPorEntradaYSoloAlPrimero) {
  EstadoLiga e = Liga4();
  Jugar(e, 2, 0);
  Alinear(e, 0, 5, 8, false, 1);     // home scorer in entry 5
  Alinear(e, 1, 2, 4, false, 1000);  // away own goal in entry 2: found first
  Alinear(e, 0, 9, 99, false, 0);
  e.liga.Partidos[0][0].Alineacion[0][9].Dorsal = 77;  // not in the squad: skipped
  e.liga.Partidos[0][0].Alineacion[0][9].Marca = 3;
  ClicGol(e, 0, 0, BotonRaton::Derecho);
  const Partido& p = e.liga.Partidos[0][0];
  EXPECT_EQ(p.Alineacion[1][2].Marca, 0);
  EXPECT_EQ(p.Alineacion[0][5].Marca, 1);
  EXPECT_EQ(p.Alineacion[0][9].Marca, 3);
}

// The first goalkeeper has no goals to give back, so the search goes on to entry 11, whose mark
// falls from 2 to 1. No mark goes below zero.
TEST(ClicGol, QuitarUnGolDevuelveSuParteAlPrimerPorteroQueNoLoEncajo) {
  EstadoLiga e = Liga4();
  Jugar(e, 2, 0);
  Alinear(e, 1, 0, 1, true, 0);
  Alinear(e, 1, 11, 13, true, 2);
  ClicGol(e, 0, 0, BotonRaton::Derecho);
  EXPECT_EQ(e.liga.Partidos[0][0].Alineacion[1][0].Marca, 0);
  EXPECT_EQ(e.liga.Partidos[0][0].Alineacion[1][11].Marca, 1);
}

// A typed score is the mouse's clicks: the same codes, the same line-up adjustments, no delete.
TEST(TeclearGoles, LlevaElMarcadorPorLasMismasReglasQueLosClics) {
  struct Caso {
    const char* nombre;
    bool jugado, bloqueado;
    int local, visitante;  // before
    int lado, goles;
    bool cambiado;
    int codigo, localDespues, visitanteDespues;
  };
  // The code is that of the last step: typing 3 on an unplayed match starts it and then scores, so
  // it returns the goal code, while typing 0 only starts it. Going down to 0 never asks about
  // deleting, and 20 is refused whole, not cut to 19.
  const Caso casos[] = {
      {"sin jugar, 0 en casa", false, false, 0, 0, 0, 0, true, kJugadoDesdeLocal, 0, 0},
      {"sin jugar, 3 fuera", false, false, 0, 0, 1, 3, true, kGolVisitante, 0, 3},
      {"sube", true, false, 1, 2, 0, 4, true, kGolLocal, 4, 2},
      {"baja", true, false, 5, 2, 0, 1, true, kGolQuitadoLocal, 1, 2},
      {"baja a cero sin borrar", true, false, 0, 2, 1, 0, true, kGolQuitadoVisitante, 0, 0},
      {"el mismo", true, false, 1, 2, 1, 2, false, -1, 1, 2},
      {"bloqueado", true, true, 1, 2, 0, 3, false, -1, 1, 2},
      {"bloqueado sin jugar", false, true, 0, 0, 0, 3, false, -1, 0, 0},
      {"mas de diecinueve", true, false, 1, 2, 0, 20, false, -1, 1, 2},
  };
  for (const Caso& c : casos) {
    EstadoLiga e = Liga4();
    Partido& p = e.liga.Partidos[0][0];
    if (c.jugado) Jugar(e, c.local, c.visitante);
    if (c.bloqueado) AlternarBloqueo(e, 0);
    const ClicEnGol r = TeclearGoles(e, 0, c.lado, c.goles);
    EXPECT_EQ(r.cambiado, c.cambiado) << c.nombre;
    EXPECT_EQ(r.codigo, c.codigo) << c.nombre;
    EXPECT_FALSE(r.preguntarBorrado) << c.nombre;
    EXPECT_EQ(EsCierto(p.Jugado), c.jugado || c.cambiado) << c.nombre;
    EXPECT_EQ(p.Goles[0], c.localDespues) << c.nombre;
    EXPECT_EQ(p.Goles[1], c.visitanteDespues) << c.nombre;
  }
}

// The score starts at 3 but only 2 goals have a scorer. Going from 5 to 2 removes three goals: the
// first two empty the scorer's mark and his total, and the third finds no scorer left but still
// comes off the score.
TEST(TeclearGoles, CadaGolTecleadoAjustaLaAlineacionComoUnClic) {
  EstadoLiga e = Liga4();
  Jugar(e, 3, 0);
  Alinear(e, 1, 0, 1, true, 0);
  Alinear(e, 1, 11, 13, true, 0);
  Jugador& goleador = Alinear(e, 0, 4, 9, false, 2, true);
  goleador.GolesJugador = 2;
  TeclearGoles(e, 0, 0, 5);  // two goals up: the first away goalkeeper's share grows by two
  EXPECT_EQ(e.liga.Partidos[0][0].Alineacion[1][0].Marca, 2);
  TeclearGoles(e, 0, 0, 2);  // three down: the scorer loses his two, the goalkeeper his share
  EXPECT_EQ(e.liga.Partidos[0][0].Alineacion[0][4].Marca, 0);
  EXPECT_EQ(goleador.GolesJugador, 0);
  EXPECT_EQ(e.liga.Partidos[0][0].Alineacion[1][0].Marca, 0);
  EXPECT_EQ(e.liga.Partidos[0][0].Goles[0], 2);
}

// Deleting empties both line-ups and takes the match off the totals of the players with
// Contrastado set. Referee and notes survive, unlike on the first click of a new result, which
// clears them.
TEST(BorrarPartido, VaciaAlineacionesYDescuentaALosContrastados) {
  EstadoLiga e = Liga4();
  Jugar(e, 0, 1);
  Partido& p = e.liga.Partidos[0][0];
  p.Arbitro = 5;
  p.Notas = "se queda";
  // 1001 is one own goal (1000) plus one normal goal (1), so GolesJugador goes from 1003 to 2. For
  // the goalkeeper below, 1043 takes 1000 from GolesJugador and one goal from GolesPortero.
  Alinear(e, 1, 4, 10, false, 1001, true);
  Alinear(e, 0, 12, 1, true, 1043, true);
  Alinear(e, 0, 0, 5, false, 0, false);
  // Card value 2 gives back two yellows and one red: Amarillas goes from 4 to 2 and Rojas from 1
  // to 0.
  p.Alineacion[1][4].Tarjeta = 2;
  // Looked up once the squads stop growing.
  Jugador& titular = Del(e, p.Equipos[1], 10);
  Jugador& portero = Del(e, p.Equipos[0], 1);
  Jugador& aMano = Del(e, p.Equipos[0], 5);
  titular.GolesJugador = 1003;
  titular.Jugados = titular.JugadosTitular = 3;
  titular.Amarillas = 4;
  titular.Rojas = 1;
  portero.GolesJugador = 1000;
  portero.GolesPortero = 2;
  // He is in entry 12, so the deleted match comes off JugadosSuplente. The scorer in entry 4 loses
  // one from JugadosTitular instead.
  portero.Jugados = portero.JugadosSuplente = 2;
  aMano.Jugados = 7;

  EXPECT_EQ(BorrarPartido(e, 0, 1), kBorradoDesdeVisitante);
  EXPECT_FALSE(EsCierto(p.Jugado));
  EXPECT_EQ(p.Goles[0] + p.Goles[1], 0);
  for (int lado : {0, 1})
    for (int k = 0; k < 14; ++k) EXPECT_EQ(p.Alineacion[lado][k], EntradaAlineacion{});
  EXPECT_EQ(p.Arbitro, 5);
  EXPECT_EQ(p.Notas, "se queda");
  EXPECT_EQ(titular.GolesJugador, 2);
  EXPECT_EQ(titular.Jugados, 2);
  EXPECT_EQ(titular.JugadosTitular, 2);
  EXPECT_EQ(titular.Amarillas, 2);
  EXPECT_EQ(titular.Rojas, 0);
  EXPECT_EQ(portero.GolesJugador, 0);
  EXPECT_EQ(portero.GolesPortero, 1);
  EXPECT_EQ(portero.JugadosSuplente, 1);
  EXPECT_EQ(aMano.Jugados, 7);
}

// The lock has no field of its own: locking adds 1000 to the referee number and unlocking
// subtracts it, so the referee is not lost. No referee is -1, hence 999 when locked. The return
// value is the new state.
TEST(Bloqueo, AlternaSumandoYRestandoMil) {
  EstadoLiga e = Liga4();
  EXPECT_TRUE(AlternarBloqueo(e, 0));
  EXPECT_EQ(e.liga.Partidos[0][0].Arbitro, 999);
  EXPECT_FALSE(AlternarBloqueo(e, 0));
  EXPECT_EQ(e.liga.Partidos[0][0].Arbitro, kSinArbitro);
}

// A 6-team league: round 1 is 0-3, 1-4, 2-5 and its reciprocal, round 6, is 3-0, 4-1, 5-2.
EstadoLiga Liga6() {
  EstadoLiga e;
  e.liga = CrearLigaNueva({"A", "B", "C", "D", "E", "F"});
  e.NumEquipos = 6;
  // Each pair meets twice, so 6 teams play 2 * 5 = 10 rounds.
  e.NumJornadas = 10;
  e.JornadaActual = 1;
  e.LigaAbierta = true;
  return e;
}

// After the swap round 1 reads 4-3, 1-0, 2-5. The return round is changed by its own call with the
// same arguments, giving 3-4, 0-1, 5-2, so each pair still meets once at each ground.
TEST(Intercambio, EnLaJornadaYEnLaReciprocaConLadosCambiados) {
  EstadoLiga e = Liga6();
  IntercambiarEquipos(e, 0, 4);  // home of slot 0 with away of slot 1
  EXPECT_EQ(e.liga.Partidos[0][0].Equipos[0], 4);
  EXPECT_EQ(e.liga.Partidos[0][1].Equipos[1], 0);
  IntercambiarEnReciproca(e, 0, 4);
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(e.liga.Partidos[5][s].Equipos[0], e.liga.Partidos[0][s].Equipos[1]);
    EXPECT_EQ(e.liga.Partidos[5][s].Equipos[1], e.liga.Partidos[0][s].Equipos[0]);
  }
}

// A single played match, here slot 1 of round 6, is enough to leave the whole return round as it
// was, including the slots not yet played.
TEST(Intercambio, LaReciprocaConUnPartidoJugadoNoCambia) {
  EstadoLiga e = Liga6();
  e.liga.Partidos[5][1].Jugado = kVerdadero;
  const auto antes = e.liga.Partidos[5];
  IntercambiarEnReciproca(e, 0, 4);
  EXPECT_EQ(e.liga.Partidos[5], antes);
}

TEST(Navegacion, DaLaVueltaYSaltaALaReciproca) {
  EstadoLiga e = Liga4();
  struct Caso {
    int jornada, anterior, siguiente, boton;
  };
  // Four teams play 6 rounds, so the step back from 1 lands on 6 and the step forward from 6 on 1.
  // The return round is half a season away: 1 pairs with 4 and 3 with 6, in both directions.
  for (const Caso c : {Caso{1, 6, 2, 4}, Caso{3, 2, 4, 6}, Caso{4, 3, 5, 1}, Caso{6, 5, 1, 3}}) {
    // This must come first, because the next three calls take the round from the state and not
    // from an argument.
    IrAJornada(e, c.jornada);
    EXPECT_EQ(e.liga.JornadaGuardada, c.jornada);
    EXPECT_EQ(JornadaAnterior(e), c.anterior);
    EXPECT_EQ(JornadaSiguiente(e), c.siguiente);
    EXPECT_EQ(JornadaDelBoton(e), c.boton);
    EXPECT_EQ(JornadaReciproca(c.jornada, 4), c.boton);
  }
}

}  // namespace
}  // namespace tornelo
