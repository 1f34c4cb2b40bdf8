// The "Cambios" menu's round tools in the main window: their questions, input boxes and
// refusals, and what the board, the captions and the standings show afterwards.
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "Hijos.h"
#include "Ligas.h"
#include "PruebaVentana.h"
#include "board/EstJornada.h"
#include "board/TableroJornada.h"
#include "competition/GestorTablas.h"
#include "shell/PantallaPrincipal.h"

using namespace tornelo;

// Runs the round tools from the menu on a four-team league, with every dialog answered by the
// script in guion_. Tests prepare matches and players by writing straight to the state, trigger a
// menu action, then compare the league, the board, the captions and the change mark with what is
// expected. Refused or cancelled actions are checked against a copy of the league taken
// beforehand. Qt Test calls init() before each test and each data row, so none depends on what
// another left behind.
class HerramientasJornadaTest : public PruebaVentana {
  Q_OBJECT

 private:
  EstadoLiga& Estado() { return ventana_->Estado(); }
  // Rounds count from 1 and slots from 0. The reference is to the live match: writing through it
  // changes the league but neither redraws the board nor sets Cambiado.
  Partido& PartidoDe(int jornada, int slot) { return Estado().liga.Partidos[jornada - 1][slot]; }
  void Menu(const char* nombre) { ventana_->Accion(nombre)->trigger(); }
  bool CaptionConCambios() { return ventana_->windowTitle().endsWith('*'); }
  // Team 0 gets a player with shirt 9 who started slot 0 of round 1, played 1-0.
  Jugador& ConJugador() {
    Jugador j;
    j.Dorsal = 9;
    j.Demarcacion = 5;
    Estado().liga.Equipos[0].Plantilla.Agregar(j);
    Partido& p = PartidoDe(1, 0);
    p.Jugado = kVerdadero;
    p.Goles = {1, 0, 0};
    // Shirt 9, no card, one goal, which agrees with the 1-0 above.
    p.Alineacion[0][0] = {9, 0, 1};
    return Estado().liga.Equipos[0].Plantilla[0];
  }

 private slots:
  // A fresh 4-team league on round 1, unchanged.
  void init() { AbrirPrincipal(4); }

  void aleatorioSinConfirmarNoCambiaNada() {
    // One round is left out of the standings so the test can tell whether a refused draw resets
    // that choice; it must still be out at the end.
    ventana_->Tablas()->Estado().JornadaIncluida[3] = false;
    // A full copy, so that any change to the league shows up in the comparison.
    const tornelo::Liga antes = Estado().liga;
    guion_.EsperaPregunta("¿Estás seguro?", "Aviso", Respuesta::No);
    Menu("MenuEspecialAleatorio");
    QCOMPARE(Estado().liga, antes);
    QVERIFY(!Estado().Cambiado);
    QVERIFY(!CaptionConCambios());
    QVERIFY(!ventana_->Tablas()->Estado().JornadaIncluida[3]);
  }

  // With the standings open, they follow the new results of the round shown.
  void aleatorioJuegaLaJornadaYRefrescaLaClasificacion() {
    // The standings have to be open before the draw, as the test is about them being refreshed
    // while in view.
    Hijo<QPushButton>(ventana_->Tablero(), "BotonClasificacion")->click();
    QVERIFY(ventana_->Tablas()->CabeceraHecha());
    PartidoDe(1, 0).Arbitro = 1004;  // locked: overwritten all the same
    guion_.EsperaPregunta("¿Estás seguro?", "Aviso", Respuesta::Si);
    Menu("MenuEspecialAleatorio");
    int jugados = 0;
    for (int s = 0; s < 2; ++s) {
      const Partido& p = PartidoDe(1, s);
      QVERIFY(EsCierto(p.Jugado));
      // Scores are random, so the board is compared with the stored goals instead of fixed
      // numbers.
      QCOMPARE(ventana_->Tablero()->GolIzquierda(s)->text(), QString::number(p.Goles[0]));
      QCOMPARE(ventana_->Tablero()->GolDerecha(s)->text(), QString::number(p.Goles[1]));
    }
    QVERIFY(!EsCierto(PartidoDe(2, 0).Jugado));
    // The result was replaced but the lock stays: 1004 is referee 4 plus 1000.
    QCOMPARE(PartidoDe(1, 0).Arbitro, int16_t(1004));
    for (int t = 0; t < 4; ++t)
      jugados += ventana_->Tablas()->Estado().ClasificacionActual[t].Jugados;
    // Two matches in round 1, each counted once for both of its teams, make 4; no other round has
    // results.
    QCOMPARE(jugados, 4);
    QVERIFY(Estado().Cambiado && CaptionConCambios());
  }

  void bloquearYDesbloquearTodos() {
    // Slot 0 is thus the one played match, while slot 1 of both rounds stays unplayed.
    QTest::mouseClick(ventana_->Tablero()->GolIzquierda(0), Qt::LeftButton);  // slot 0: 0-0
    PartidoDe(1, 0).Arbitro = 5;
    PartidoDe(2, 1).Arbitro = 7;  // unplayed with a referee
    // Taken after the click and before locking, this is the look of an unlocked match for both
    // slots.
    const QString blanco = ventana_->Tablero()->Guion(0)->styleSheet();

    Menu("MenuEspecialBloquear");
    // Locking all takes in the played match, 5 + 1000 = 1005, and passes over the unplayed one
    // even though it has a referee.
    QCOMPARE(PartidoDe(1, 0).Arbitro, int16_t(1005));
    QCOMPARE(PartidoDe(2, 1).Arbitro, int16_t(7));
    QVERIFY(ventana_->Tablero()->Guion(0)->styleSheet() != blanco);  // red: redrawn
    QCOMPARE(ventana_->Tablero()->Guion(1)->styleSheet(), blanco);

    // Locking has already set the mark and the caption. Both are reset so that the final check can
    // pass only if unlocking sets them again.
    Estado().Cambiado = false;
    ventana_->setWindowTitle(NombreLiga());
    Menu("MenuEspecialDesbloquear");
    QCOMPARE(PartidoDe(1, 0).Arbitro, int16_t(5));
    // Unlocking goes further than undoing the lock: the unplayed match loses referee 7, though it
    // was never locked.
    QCOMPARE(PartidoDe(2, 1).Arbitro, kSinArbitro);
    QCOMPARE(ventana_->Tablero()->Guion(0)->styleSheet(), blanco);
    QVERIFY(Estado().Cambiado && CaptionConCambios());
  }

  // Both round moves ask for the target with the round shown proposed; cancelling or leaving it
  // blank is silent, anything but another existing round is refused with a message.
  void destinoRechazadoOCancelado_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("error");
    // An empty optional stands for a cancelled box, which is different from accepting blank text.
    QTest::addColumn<std::optional<QString>>("respuesta");
    // Each array holds, in column order, the menu action, the prompt, the box title and the
    // refusal message.
    const QString copiar[] = {"MenuEspecialCopiar",
                              "Introduce la Jornada a donde vas a copiar la Jornada Actual",
                              "Copiar Jornada Actual", "No se puede Copiar la Jornada"};
    const QString cambiar[] = {"MenuEspecialCambiar", "Introduce el nuevo número de jornada ",
                               "Cambio de jornada", "No se puede Cambiar Jornada"};
    for (const QString* m : {copiar, cambiar}) {
      // Four teams meeting twice play 6 rounds, so 7 is the first number past the end. "2" is
      // refused because the test shows round 2.
      const std::pair<const char*, std::optional<QString>> respuestas[] = {
          {"cancelar", std::nullopt}, {"en blanco", QString("  ")}, {"la misma", QString("2")},
          {"cero", QString("0")},     {"más allá", QString("7")},   {"texto", QString("tres")}};
      // Two tools by six answers give twelve rows, each named after its action and answer.
      for (const auto& [nombre, r] : respuestas)
        QTest::addRow("%s %s", qPrintable(m[0]), nombre) << m[0] << m[1] << m[2] << m[3] << r;
    }
  }
  void destinoRechazadoOCancelado() {
    QFETCH(QString, menu);
    QFETCH(QString, texto);
    QFETCH(QString, titulo);
    QFETCH(QString, error);
    QFETCH(std::optional<QString>, respuesta);
    // Round 2 is set directly, so it is both the value the box must propose and the target that
    // counts as the same round.
    Estado().JornadaActual = 2;
    const tornelo::Liga antes = Estado().liga;
    guion_.EsperaEntrada(respuesta);
    // Cancelled or blank answers expect no message; "0", "2", "7" and "tres" each expect the
    // refusal.
    const bool rechazo = respuesta && !respuesta->trimmed().isEmpty();
    if (rechazo) guion_.EsperaMensaje(error, "Error");
    ventana_->Accion(menu)->trigger();
    // The input box must be the first request made, before any error message.
    const DialogosGuion::Peticion& entrada = guion_.Hechas().first();
    QCOMPARE(entrada.texto, texto);
    QCOMPARE(entrada.titulo, titulo);
    QCOMPARE(guion_.InicialDeEntrada(), QString("2"));
    QCOMPARE(Estado().liga, antes);
    QCOMPARE(Estado().JornadaActual, uint8_t(2));
    QVERIFY(!Estado().Cambiado);
  }

  void copiarJornadaYMostrarLaCopia() {
    QTest::mouseClick(ventana_->Tablero()->GolIzquierda(0), Qt::LeftButton);
    // Copied by value, so the check below still has round 1 as it was before the tool ran.
    const std::vector<Partido> primera = Estado().liga.Partidos[0];
    // The spaces around the number must not get it refused.
    guion_.EsperaEntrada(QString(" 2 "));
    Menu("MenuEspecialCopiar");
    for (int s = 0; s < 2; ++s) QCOMPARE(PartidoDe(2, s), primera[s]);
    // Copying also moves the view to the target round, and the saved round number follows it.
    QCOMPARE(Estado().JornadaActual, uint8_t(2));
    QCOMPARE(Estado().liga.JornadaGuardada, uint8_t(2));
    QCOMPARE(Hijo<QPushButton>(ventana_->Tablero(), "BotonJornada")->text(), QString("2"));
    QCOMPARE(ventana_->Tablero()->GolIzquierda(0)->text(), QString("0"));
    // This caption has two spaces before the number, whereas the one after a swap has one; both
    // are compared exactly.
    QCOMPARE(ventana_->EstadisticasJornada()->windowTitle(),
             QString("Estadísticas de la jornada  2"));
    QVERIFY(CaptionConCambios());
  }

  void cambiarJornadaDosVecesDejaElCalendario() {
    Estado().JornadaActual = 3;
    PartidoDe(3, 1).Jugado = kVerdadero;
    PartidoDe(3, 1).Goles = {2, 1, 0};
    // Taken after the 2-1 is entered, so it includes that result and can serve as the reference
    // for both swaps.
    const tornelo::Liga antes = Estado().liga;
    // The first home team of round 3, which the board must show once that round has become round
    // 5. The leading space is part of the board's text.
    const QString nombre =
        QString(" ") + Estado().liga.NombresCortos[PartidoDe(3, 0).Equipos[0]].Texto().c_str();
    guion_.EsperaEntrada(QString("5"));
    Menu("MenuEspecialCambiar");
    QCOMPARE(Estado().JornadaActual, uint8_t(5));
    // The rounds trade places whole: round 5 gets the 2-1 and round 3 gets what round 5 had.
    QCOMPARE(PartidoDe(5, 1), antes.Partidos[2][1]);
    QCOMPARE(PartidoDe(3, 1), antes.Partidos[4][1]);
    QCOMPARE(ventana_->Tablero()->JornadaNombre(0)->text(), nombre);
    QCOMPARE(ventana_->Tablero()->GolDerecha(1)->text(), QString("1"));
    QCOMPARE(Hijo<QPushButton>(ventana_->Tablero(), "BotonJornada")->text(), QString("5"));
    QCOMPARE(ventana_->EstadisticasJornada()->windowTitle(),
             QString("Estadísticas de la jornada 5"));
    QVERIFY(CaptionConCambios());

    // Round 5 is now the one shown, so entering 3 swaps the same pair again and must restore the
    // calendar exactly.
    guion_.EsperaEntrada(QString("3"));
    Menu("MenuEspecialCambiar");
    QCOMPARE(Estado().liga.Partidos, antes.Partidos);
  }

  void contrastarSinJugadores_data() {
    QTest::addColumn<QString>("menu");
    QTest::newRow("contrastar") << "MenuEspecialContrastar";
    QTest::newRow("descontrastar") << "MenuEspecialDesContrastar";
  }
  void contrastarSinJugadores() {
    QFETCH(QString, menu);
    // A fresh league has empty squads: both tools answer with this message, ask nothing and leave
    // the league unmarked.
    guion_.EsperaMensaje("No Hay Jugadores", QString());
    ventana_->Accion(menu)->trigger();
    QVERIFY(!Estado().Cambiado);
  }

  void contrastarYDescontrastarTodos() {
    ConJugador();
    guion_.EsperaPregunta(
        "Estás Seguro de que deseas CONTRASTAR los datos de todos los JUGADORES ?", "IMPORTANTE",
        Respuesta::No);
    Menu("MenuEspecialContrastar");
    // The dialog must offer No as its default, since the tool acts on every player at once.
    QCOMPARE(guion_.Hechas().last().porDefecto, Respuesta::No);
    QVERIFY(!EsCierto(Estado().liga.Equipos[0].Plantilla[0].Contrastado));
    QVERIFY(!Estado().Cambiado);

    // Reuses the text of the question just asked, so the second run must ask exactly the same.
    guion_.EsperaPregunta(guion_.Hechas().last().texto, "IMPORTANTE", Respuesta::Si);
    Menu("MenuEspecialContrastar");
    const Jugador& j = Estado().liga.Equipos[0].Plantilla[0];
    QVERIFY(EsCierto(j.Contrastado));
    // The totals match the lineup that ConJugador wrote: one match and one goal for shirt 9.
    QCOMPARE(int(j.Jugados), 1);
    QCOMPARE(int(j.GolesJugador), 1);
    QVERIFY(Estado().Cambiado && CaptionConCambios());

    const QString pregunta =
        "Estás Seguro de que deseas DESCONTRASTAR los datos de todos los JUGADORES ?";
    guion_.EsperaPregunta(pregunta, "IMPORTANTE", Respuesta::No);
    Menu("MenuEspecialDesContrastar");
    QVERIFY(EsCierto(Estado().liga.Equipos[0].Plantilla[0].Contrastado));
    guion_.EsperaPregunta(pregunta, "IMPORTANTE", Respuesta::Si);
    Menu("MenuEspecialDesContrastar");
    QVERIFY(!EsCierto(Estado().liga.Equipos[0].Plantilla[0].Contrastado));
    // Undoing the check clears the flag but keeps the player's totals, so the match still counts.
    QCOMPARE(int(Estado().liga.Equipos[0].Plantilla[0].Jugados), 1);
  }
};

QTEST_MAIN(HerramientasJornadaTest)
#include "HerramientasJornadaTest.moc"
