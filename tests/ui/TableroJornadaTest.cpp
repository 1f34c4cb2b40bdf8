// The round board with the mouse: goal labels, the delete question, the lock, Shift + drag
// swaps, round navigation, the countdown and the double clicks' hand-over.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "Hijos.h"
#include "Ligas.h"
#include "PruebaVentana.h"
#include "board/EstJornada.h"
#include "board/TableroJornada.h"
#include "people/PantPartido.h"
#include "shell/PantallaPrincipal.h"

using namespace tornelo;

// Drives the round board with simulated mouse events and checks labels, league data and window
// title after each step. Every test runs on a fresh six-team league that init() opens, and the
// inherited cleanup() closes the window and fails if a scripted dialog was never asked. Clicks
// enter through the board's labels, and their effect is read back from the same labels, from the
// league state or from the signals sent when the countdown ends. Expected dialogs must be scripted
// before the click that raises them. In round 1 the name labels 0 to 2 are the home teams of slots
// 0 to 2, and 3 to 5 their visitors.
class TableroJornadaTest : public PruebaVentana {
  Q_OBJECT

 private:
  // Belongs to the current test's window, which Terminar() destroys, so init() has to fetch it
  // again each time.
  TableroJornada* tablero_ = nullptr;

  // Always a match of round 1, whatever round the board is showing; the reference reaches into the
  // live league.
  Partido& Partido1(int slot) { return ventana_->Estado().liga.Partidos[0][slot]; }
  // An unplayed match has empty goal labels and so reads "-", while a started one reads "0-0".
  QString Marcador(int slot) {
    return tablero_->GolIzquierda(slot)->text() + "-" + tablero_->GolDerecha(slot)->text();
  }
  bool GuionRojo(int slot) { return tablero_->Guion(slot)->styleSheet().contains("red"); }
  // The press goes to one label and the release straight to the other, with no move events between
  // them. Both arguments are name label numbers, not slots.
  void Arrastrar(int origen, int destino, Qt::KeyboardModifiers teclas = Qt::ShiftModifier) {
    QTest::mousePress(tablero_->JornadaNombre(origen), Qt::LeftButton, teclas);
    QTest::mouseRelease(tablero_->JornadaNombre(destino), Qt::LeftButton, teclas);
  }

 private slots:
  // A 6-team league on round 1: 0-3, 1-4, 2-5; its reciprocal is round 6.
  void init() {
    AbrirPrincipal(6);
    QVERIFY(QTest::qWaitForWindowExposed(ventana_.get()));
    tablero_ = ventana_->Tablero();
  }

  void elTableroMuestraLaJornada() {
    QCOMPARE(tablero_->JornadaNombre(0)->text(), QString(" EQUIPO 1"));
    QCOMPARE(tablero_->JornadaNombre(3)->text(), QString("EQUIPO 4"));
    QCOMPARE(tablero_->Guion(2)->text(), QString("-"));
    QCOMPARE(Marcador(0), QString("-"));
    QVERIFY(!tablero_->JornadaNombre(6));
    QCOMPARE(Hijo<QPushButton>(tablero_, "BotonJornada")->text(), QString("1"));
  }

  // One font for every name on the board, the one the longest short name fits in; each name's
  // tooltip is the team's full name.
  void losNombresDelTableroConUnaFuenteYElNombreEnteroDeConsejo() {
    // Size in quarter points, cut to a whole number: 8.3 points gives 33, so the check below would
    // need a size under 8.25.
    const int base = tablero_->JornadaNombre(0)->font().pointSizeF() * 4;
    Liga().liga.Nombres[4].Asignar("Club Deportivo Muy Largo de la Villa");
    Liga().liga.NombresCortos[4].Asignar("MMMMMMMMMMMMMMMMMM");
    // The names were changed directly in the league, so the board must be repainted to pick them
    // up.
    tablero_->PintarJornada();
    QList<double> tamanos;
    for (int k = 0; k < 6; ++k) tamanos << tablero_->JornadaNombre(k)->font().pointSizeF();
    QVERIFY2(tamanos.count(tamanos[0]) == 6 && tamanos[0] * 4 < base,
             qPrintable(QString("%1").arg(tamanos[0])));
    QCOMPARE(tablero_->JornadaNombre(4)->toolTip(),
             QString("Club Deportivo Muy Largo de la Villa"));
    QCOMPARE(tablero_->JornadaNombre(0)->toolTip(), QString("Equipo 1"));
    // Fitted the same way again when the board is laid out anew.
    tablero_->JornadaNombre(0)->resize(tablero_->JornadaNombre(0)->size() + QSize(1, 0));
    QCOMPARE(tablero_->JornadaNombre(0)->font().pointSizeF(), tamanos[0]);
    QCOMPARE(tablero_->JornadaNombre(0)->toolTip(), QString("Equipo 1"));
  }

  void clicsEnLosGoles() {
    QLabel* local = tablero_->GolIzquierda(0);
    QLabel* visitante = tablero_->GolDerecha(0);
    // The title without an asterisk proves that the ignored click did not mark the league as
    // changed.
    QTest::mouseClick(local, Qt::RightButton);  // unplayed: ignored
    QCOMPARE(ventana_->windowTitle(), NombreLiga());
    // The first left click only starts the match at 0-0; goals count from the next one.
    QTest::mouseClick(visitante, Qt::LeftButton);
    QCOMPARE(Marcador(0), QString("0-0"));
    QCOMPARE(ventana_->windowTitle(), NombreLiga() + "*");
    QTest::mouseClick(local, Qt::LeftButton);
    QTest::mouseClick(local, Qt::LeftButton);
    // The middle button adds nothing: two left clicks have already made the 2-0.
    QTest::mouseClick(local, Qt::MiddleButton);
    QCOMPARE(Marcador(0), QString("2-0"));
    QTest::mouseClick(local, Qt::RightButton);
    QCOMPARE(Marcador(0), QString("1-0"));
    guion_.EsperaPregunta("Estas Seguro de que eliminas el partido?", "AVISO", Respuesta::No);
    // The visitor has 0 goals, so there is none to take away and the right click asks about
    // deleting the match instead.
    QTest::mouseClick(visitante, Qt::RightButton);
    QCOMPARE(Marcador(0), QString("1-0"));
    // Takes 1-0 down to 0-0 without a question; the next right click finds 0 and asks.
    QTest::mouseClick(local, Qt::RightButton);
    guion_.EsperaPregunta("Estas Seguro de que eliminas el partido?", "AVISO", Respuesta::Si);
    QTest::mouseClick(local, Qt::RightButton);
    QCOMPARE(Marcador(0), QString("-"));
    QVERIFY(!EsCierto(Partido1(0).Jugado));
  }

  // Of the 25 clicks the first starts the match and 24 are left to score, yet the count stops at
  // 19.
  void diecinueveGolesComoMucho() {
    for (int i = 0; i < 25; ++i) QTest::mouseClick(tablero_->GolDerecha(1), Qt::LeftButton);
    QCOMPARE(Marcador(1), QString("0-19"));
  }

  void unaRafagaDeClicsDaUnSoloAviso() {
    QSignalSpy avisos(tablero_, &TableroJornada::CuentaAtrasVencida);
    QSignalSpy resultado(ventana_.get(), &PantallaPrincipal::ResultadoCambiado);
    QTest::mouseClick(tablero_->GolIzquierda(0), Qt::LeftButton);
    QTest::mouseClick(tablero_->GolIzquierda(0), Qt::LeftButton);
    QTest::mouseClick(tablero_->GolDerecha(2), Qt::LeftButton);
    QTest::mouseClick(tablero_->GolDerecha(2), Qt::LeftButton);
    QVERIFY(tablero_->Espacio().isActive());
    QCOMPARE(tablero_->Espacio().interval(), 500);
    QVERIFY(tablero_->Espacio().isSingleShot());
    QCOMPARE(avisos.count(), 0);
    // Ends the countdown by hand instead of waiting 500 ms. The second call finds nothing pending
    // and must not signal again.
    tablero_->VencerCuentaAtras();
    tablero_->VencerCuentaAtras();
    QCOMPARE(avisos.count(), 1);
    // Only the last click is reported: slot 2 and a visitor's goal. The clicks on slot 0 are
    // absorbed by the restarted countdown.
    QCOMPARE(avisos.first(), QVariantList({2, int(kGolVisitante)}));
    QCOMPARE(resultado.count(), 1);
    QVERIFY(!tablero_->Espacio().isActive());
  }

  void laCuentaAtrasVenceSola() {
    QSignalSpy avisos(tablero_, &TableroJornada::CuentaAtrasVencida);
    QTest::mouseClick(tablero_->GolIzquierda(1), Qt::LeftButton);
    QVERIFY(avisos.wait(2000));
    // The single click started the match, so the reason is the start from the home side, not a
    // goal.
    QCOMPARE(avisos.first(), QVariantList({1, int(kJugadoDesdeLocal)}));
  }

  void ctrlClicEnElGuionBloquea() {
    QTest::mouseClick(tablero_->Guion(0), Qt::LeftButton);  // without Ctrl: nothing
    QVERIFY(!GuionRojo(0));
    QCOMPARE(ventana_->windowTitle(), NombreLiga());
    QTest::mouseClick(tablero_->Guion(0), Qt::LeftButton, Qt::ControlModifier);
    QVERIFY(GuionRojo(0));
    // The lock is kept in the match's referee field, which returns to kSinArbitro when unlocked.
    QCOMPARE(Partido1(0).Arbitro, int16_t(999));
    QCOMPARE(ventana_->windowTitle(), NombreLiga() + "*");
    QTest::mouseClick(tablero_->GolIzquierda(0), Qt::LeftButton);
    QCOMPARE(Marcador(0), QString("-"));
    tablero_->PintarJornada();  // an unplayed locked match shows a white dash
    QVERIFY(!GuionRojo(0));
    // The dash is no longer red here, yet the click unlocks: the toggle follows the stored lock,
    // not the colour.
    QTest::mouseClick(tablero_->Guion(0), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(Partido1(0).Arbitro, kSinArbitro);
    QTest::mouseClick(tablero_->GolIzquierda(0), Qt::LeftButton);
    QTest::mouseClick(tablero_->Guion(0), Qt::LeftButton, Qt::ControlModifier);
    tablero_->PintarJornada();
    QVERIFY(GuionRojo(0));  // played and locked stays red
  }

  void mayusculasYArrastrarIntercambiaEquipos_data() {
    QTest::addColumn<Respuesta>("reciproca");
    QTest::newRow("también la recíproca") << Respuesta::Si;
    QTest::newRow("solo esta jornada") << Respuesta::No;
  }
  void mayusculasYArrastrarIntercambiaEquipos() {
    QFETCH(Respuesta, reciproca);
    // A copy, so that it still holds round 6 as it was before the swap.
    const auto antes = ventana_->Estado().liga.Partidos[5];
    guion_.EsperaPregunta("¿Quieres cambiar también la jornada recíproca:  6?", "Aviso", reciproca);
    Arrastrar(0, 4);  // home of slot 0 onto the away side of slot 1
    QCOMPARE(tablero_->JornadaNombre(0)->text(), QString(" EQUIPO 5"));
    QCOMPARE(tablero_->JornadaNombre(4)->text(), QString("EQUIPO 1"));
    QCOMPARE(ventana_->windowTitle(), NombreLiga() + "*");
    const auto& ronda6 = ventana_->Estado().liga.Partidos[5];
    // Round 6 mirrors round 1, so it held 3-0 and 4-1. Swapping teams 0 and 4 makes them 3-4 and
    // 0-1.
    if (reciproca == Respuesta::Si) {
      QCOMPARE(ronda6[0].Equipos[1], uint8_t(4));
      QCOMPARE(ronda6[1].Equipos[0], uint8_t(0));
    } else {
      QCOMPARE(ronda6, antes);
    }
  }

  void arrastresQueNoIntercambian() {
    const auto antes = ventana_->Estado().liga.Partidos;
    Arrastrar(0, 4, Qt::NoModifier);  // needs Shift
    Arrastrar(0, 4, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::mouseClick(tablero_->GolIzquierda(1), Qt::LeftButton);
    Arrastrar(1, 0);  // from a played match: no drag starts
    guion_.EsperaMensaje("No pueden moverse este equipo. El partido está jugado", "");
    Arrastrar(0, 4);  // onto a played match
    guion_.EsperaPregunta("¿Quieres cambiar también la jornada recíproca:  6?", "Aviso",
                          Respuesta::Si);
    Arrastrar(2, 2);  // onto itself: asks, changes nothing
    auto despues = ventana_->Estado().liga.Partidos;
    // The goal click legitimately changed this match, so its old value is put back before
    // comparing every round.
    despues[0][1] = antes[0][1];
    QCOMPARE(despues, antes);
  }

  void navegacionConVuelta() {
    EstJornada* caja = ventana_->EstadisticasJornada();
    // Six teams play 10 rounds, so going back from 1 wraps to 10 and going forward from 10 returns
    // to 1.
    Hijo<QPushButton>(tablero_, "BotonJorAnt")->click();
    QCOMPARE(int(ventana_->Estado().JornadaActual), 10);
    // The round on view is also stored in the league, and moving to another one marks the file as
    // changed.
    QCOMPARE(int(ventana_->Estado().liga.JornadaGuardada), 10);
    QCOMPARE(Hijo<QPushButton>(tablero_, "BotonJornada")->text(), QString("10"));
    QCOMPARE(caja->windowTitle(), QString("Estadísticas de la jornada  10"));
    QCOMPARE(ventana_->windowTitle(), NombreLiga() + "*");
    QCOMPARE(tablero_->JornadaNombre(0)->text(), QString(" EQUIPO 6"));  // round 10 opens 5-4
    Hijo<QPushButton>(tablero_, "BotonJorSig")->click();
    QCOMPARE(int(ventana_->Estado().JornadaActual), 1);
    // The round number button jumps to the reciprocal round, five away: 1 to 6, and back again.
    Hijo<QPushButton>(tablero_, "BotonJornada")->click();
    QCOMPARE(int(ventana_->Estado().JornadaActual), 6);
    QCOMPARE(tablero_->JornadaNombre(0)->text(), QString(" EQUIPO 4"));
    Hijo<QPushButton>(tablero_, "BotonJornada")->click();
    QCOMPARE(int(ventana_->Estado().JornadaActual), 1);
  }

  void dobleClicEntregaPartidoYEquipo() {
    QTest::mouseDClick(tablero_->Guion(0), Qt::LeftButton);  // unplayed: nothing
    QCOMPARE(tablero_->Entrega().PartidoAbierto, -1);
    // Starts the match at 0-0, since a double click opens only a played one.
    QTest::mouseClick(tablero_->GolIzquierda(1), Qt::LeftButton);
    QTest::mouseDClick(tablero_->Guion(1), Qt::LeftButton);
    QCOMPARE(tablero_->Entrega().PartidoAbierto, 1);
    QCOMPARE(tablero_->Entrega().PartidoEnEdicion, Partido1(1));
    QCOMPARE(tablero_->Entrega().PartidoInicial, Partido1(1));
    QVERIFY(!tablero_->Entrega().AbiertoDesdeTablaX);
    // The match sheet opened and the board waits for it; "NO" gives the board back.
    auto* hoja = ventana_->findChild<PantPartido*>();
    QVERIFY(hoja && !tablero_->isEnabled());
    // The sheet must close first, because a disabled board takes no mouse input and the double
    // click below would be lost.
    Hijo<QPushButton>(hoja, "BotonCancelar")->click();
    QVERIFY(tablero_->isEnabled());
    QTest::mouseDClick(tablero_->JornadaNombre(5), Qt::LeftButton);
    QCOMPARE(tablero_->Entrega().EquipoSeleccionado, 5);
  }
};

QTEST_MAIN(TableroJornadaTest)
#include "TableroJornadaTest.moc"
