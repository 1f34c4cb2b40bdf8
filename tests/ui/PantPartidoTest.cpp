// The match sheet as a user reaches it: from a match's dash on the board and from the
// cross-table, with the chooser, the grid gestures, the statistics panel, its companion windows
// and what "OK" and "NO" leave behind.
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>

#include "Celdas.h"
#include "Hijos.h"
#include "PruebaVentana.h"
#include "board/EstJornada.h"
#include "board/TableroJornada.h"
#include "competition/GestorTablas.h"
#include "competition/PantallaClasificacion.h"
#include "competition/PantallaTablaX.h"
#include "people/Marca.h"
#include "people/PantJugador.h"
#include "people/PantLista.h"
#include "people/PantPartido.h"
#include "people/PantallaBlock.h"
#include "people/PantallaUnArbitro.h"
#include "people/RejillaPartido.h"
#include "reports/ExportacionHTML.h"
#include "reports/SalidaInformes.h"
#include "shell/VentanaAyuda.h"
#include "tactics/PantallaTacticasPartido.h"
#include "tests/comun/LigaDePrueba.h"

namespace tornelo {

// Plays the user's part on the match sheet: each test starts from a freshly opened two-team
// league, opens the sheet with a double click and works its grids, buttons and companion windows
// with mouse and key events. The sheet edits its own copy of the match, PartidoEnEdicion, and the
// league changes when "OK" is pressed, so the tests compare the copy, the stored match and the
// Cambiado flag at different moments. Windows opened from the sheet disable it until they answer.
// Dialog answers must be queued in guion_ before the action that asks for them.
class PantPartidoTest : public PruebaVentana {
  Q_OBJECT

  // Round 1 of a two-team league: EQUIPO 1 - EQUIPO 2, played 2-1.
  // Squads: goalkeeper 1, forward 9 (Comunitario, 1990, 180), defender 4; the away side also
  // has a second goalkeeper 13.
  void Preparar() {
    AbrirPrincipal(2);
    auto& l = Liga().liga;
    // The order of adding fixes the squad indexes used below: 0 is PORTERO, 1 is NUEVE and 2 is
    // CUATRO on both sides, and 3 is SUPLENTE on the away side.
    for (int equipo = 0; equipo < 2; ++equipo) {
      Anadir(equipo, 1, 0, "PORTERO");
      Anadir(equipo, 9, 3, "NUEVE", 3, 1990, 180);
      Anadir(equipo, 4, 1, "CUATRO", 1, 1980, 0);
    }
    Anadir(1, 13, 0, "SUPLENTE");
    Partido& p = l.Partidos[0][0];
    p.Jugado = kVerdadero;
    p.Goles = {2, 1, 0};
    // The match was changed directly in the state, so the board is painted again before a test
    // double-clicks on it.
    ventana_->PintarJornada();
  }
  void Anadir(int equipo, int dorsal, int demarcacion, const char* apodo, int nacionalidad = 1,
              int nacimiento = 0, int altura = 0) {
    Liga().liga.Equipos[equipo].Plantilla.Agregar(
        prueba::JugadorNuevo({.dorsal = dorsal,
                              .demarcacion = demarcacion,
                              .apodo = apodo,
                              .nacionalidad = nacionalidad,
                              .nacimiento = nacimiento,
                              .altura = altura}));
  }
  EstadoLiga& Liga() { return ventana_->Estado(); }
  // A reference into the league, not a copy: a test that needs the earlier values has to copy them
  // into a Partido before it opens the sheet.
  Partido& Guardado() { return Liga().liga.Partidos[0][0]; }

  // The open sheet (a closed one waits for deletion until the event loop runs).
  PantPartido* Hoja() {
    for (PantPartido* h : ventana_->findChildren<PantPartido*>())
      if (h->isVisible()) return h;
    return nullptr;
  }
  // Gives null when the double click opened no sheet, which is how the tests see a refusal. It
  // expects no other sheet to be visible, because Hoja() would return that one.
  PantPartido* AbrirDesdeGuion(int slot = 0) {
    QTest::mouseDClick(ventana_->Tablero()->Guion(slot), Qt::LeftButton);
    return Hoja();
  }
  // Mouse events for a cell go to the table's viewport. Row 0 is the heading, so grid row n shows
  // entry n - 1 of Alineacion: row 2 is Alineacion[lado][1].
  static void Pulsar(PantPartido* h, int lado, int fila, int columna,
                     Qt::MouseButton boton = Qt::LeftButton,
                     Qt::KeyboardModifiers teclas = Qt::NoModifier) {
    TablaTitulares* t = h->Tabla(lado);
    QTest::mouseClick(t->viewport(), boton, teclas, CentroCelda(t, fila, columna));
  }
  static QString Celda(PantPartido* h, int lado, int fila, int columna) {
    return TextoCelda(h->Tabla(lado), fila, columna);
  }
  // Double click on the name and choice of the chooser's entry that starts with `texto`.
  static void Elegir(PantPartido* h, int lado, int fila, const QString& texto) {
    TablaTitulares* t = h->Tabla(lado);
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, CentroCelda(t, fila, kColNombre));
    PantLista* lista = h->Lista();
    QVERIFY(lista);
    QVERIFY(!h->isEnabled());
    // The text to find includes the leading spaces and the arrow, so that "  1 ->" finds number 1
    // and not number 13.
    const int i = Hijo<QComboBox>(lista, "ComboPlant")->findText(texto, Qt::MatchStartsWith);
    QVERIFY2(i >= 0, qPrintable(texto));
    lista->Elegir(i);
  }
  // What the window system sends when the user clicks a window's close box.
  static void BotonDeCierre(QWidget* ventana) {
    // windowHandle() is null until the native window exists, so the window has to be on screen
    // first. The event then goes to that QWindow and not to QWidget::close(), following the path
    // of a real close box.
    QVERIFY(QTest::qWaitForWindowExposed(ventana));
    QCloseEvent cierre;
    QCoreApplication::sendEvent(ventana->windowHandle(), &cierre);
  }
  // True when all the main controls are disabled. One enabled control is enough for false, so the
  // negated form used after closing does not prove that all of them came back.
  bool PrincipalEspera() {
    for (QWidget* w : ventana_->ControlesPrincipales())
      if (w->isEnabled()) return false;
    return true;
  }

  // The player card open now (cards that closed are deleted later, hidden already).
  PantJugador* TarjetaAbierta() {
    for (PantJugador* t : ventana_->findChildren<PantJugador*>())
      if (t->isVisible()) return t;
    return nullptr;
  }

 private slots:
  void init() { Preparar(); }

  void soloSeAbrePartidoJugadoYDesbloqueado() {
    Partido& p = Guardado();
    // The lock shares the Arbitro field with the referee. It is taken off again before Jugado is
    // cleared, so that each refusal has a single cause.
    p.Arbitro = kBloqueo + 2;  // locked
    QVERIFY(!AbrirDesdeGuion());
    p.Arbitro = kSinArbitro;
    p.Jugado = kFalso;
    QVERIFY(!AbrirDesdeGuion());
    p.Jugado = kVerdadero;
    PantPartido* h = AbrirDesdeGuion();
    QVERIFY(h && h->isVisible());
    QCOMPARE(h->windowTitle(), QString("Jornada 1. Partido: EQUIPO 1 - EQUIPO 2"));
    QCOMPARE(Hijo<QLabel>(h, "TextoGoles")->text(), QString("2-1"));
    QCOMPARE(h->EtiquetaNombre(1)->text(), QString("EQUIPO 2"));
    QCOMPARE(Hijo<QPushButton>(h, "BotonExtraer")->toolTip(), QString("Extrae a formato HTML"));
    QCOMPARE(Celda(h, 0, 0, 0), QString("Nº"));
    QVERIFY(PrincipalEspera());
  }

  void alineacionGolesTarjetaFechaYOk() {
    PantPartido* h = AbrirDesdeGuion();
    Elegir(h, 0, 1, "  1 ->");
    QVERIFY(h->isEnabled());
    // Row 2 on purpose: the player lands in Alineacion[0][1], and the rows need not be filled in
    // order of number.
    Elegir(h, 0, 2, "  9 ->");
    Elegir(h, 1, 1, "  4 ->");
    QCOMPARE(Celda(h, 0, 2, kColNombre).trimmed(), QString("NUEVE"));
    // Goals: the home side scored 2, so a third Shift + click does nothing.
    for (int i = 0; i < 3; ++i) Pulsar(h, 0, 2, kColGoles, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(Celda(h, 0, 2, kColGoles), QString("2"));
    // Goals assigned per side, home first. The home side has reached its 2 goals, which is what
    // stopped the third click.
    QCOMPARE(h->Hoja().GolesAsignados, (std::array<int, 2>{2, 0}));
    Pulsar(h, 0, 2, kColGoles, Qt::RightButton, Qt::ShiftModifier);
    QCOMPARE(Celda(h, 0, 2, kColGoles), QString("1"));
    // The away goal as an own goal of the home goalkeeper; a second one is over the score.
    Pulsar(h, 0, 1, kColPropios, Qt::LeftButton, Qt::ShiftModifier);
    Pulsar(h, 0, 1, kColPropios, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(Celda(h, 0, 1, kColPropios), QString("1"));
    // Cards cycle with plain clicks; a Shift + click on a card does nothing.
    Pulsar(h, 1, 1, kColTarjeta);
    Pulsar(h, 1, 1, kColTarjeta);
    Pulsar(h, 1, 1, kColTarjeta, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(h->Tabla(1)->Contenido().En(1, kColTarjeta).Imagen, ImagenTarjeta(kDobleAmarilla));
    QTest::keyClicks(Hijo<QLineEdit>(h, "TextoFecha"), "240387");
    QTest::keyClicks(Hijo<QLineEdit>(h, "TextoAsistencia"), "15000");
    // After all this editing the league is still unmarked, because the changes live in the sheet's
    // copy until "OK".
    QVERIFY(!Liga().Cambiado);
    Hijo<QPushButton>(h, "BotonAceptar")->click();
    QVERIFY(!Hoja());
    QVERIFY(!PrincipalEspera());
    const Partido& p = Guardado();
    // The third value packs both kinds of goal: a normal goal counts 1 and an own goal 1000. The
    // goalkeeper's single own goal gives 1000, and NUEVE, raised to 2 and lowered once with the
    // right button, gives 1.
    QCOMPARE(p.Alineacion[0][0], (EntradaAlineacion{1, 0, 1000}));
    QCOMPARE(p.Alineacion[0][1], (EntradaAlineacion{9, 0, 1}));
    QCOMPARE(p.Alineacion[1][0], (EntradaAlineacion{4, kDobleAmarilla, 0}));
    // The round statistics box follows: two yellows and a red.
    auto* amarillas = ventana_->EstadisticasJornada()->findChild<QLabel*>("TarjetasAmarillas");
    QVERIFY(amarillas);
    QVERIFY2(amarillas->text().contains("2 Tarjetas Amarillas"), qPrintable(amarillas->text()));
    QCOMPARE(p.Fecha, 31860.0);  // 24/03/1987
    QCOMPARE(p.Asistencia, 15000);
    // No comment was typed, yet the stored text begins with "@": the field also holds the players'
    // positions on the pitch, which DesempaquetarComentario separates again.
    QCOMPARE(p.ComentarioArbitral.substr(0, 1), std::string("@"));
    QVERIFY(Liga().Cambiado);
    // Squad index 2 is CUATRO. His double yellow adds two yellows and one red to his totals, and
    // his place in the first row counts as a start.
    const Jugador& cuatro = Liga().liga.Equipos[1].Plantilla[2];
    QCOMPARE(int(cuatro.Amarillas), 2);
    QCOMPARE(int(cuatro.Rojas), 1);
    QCOMPARE(int(cuatro.JugadosTitular), 1);
  }

  void noDejaLaLigaComoEstaba() {
    // A copy by value, taken before the sheet opens; a reference would follow the stored match and
    // the comparison would prove nothing.
    const Partido antes = Guardado();
    PantPartido* h = AbrirDesdeGuion();
    Elegir(h, 0, 1, "  9 ->");
    Pulsar(h, 0, 1, kColGoles, Qt::LeftButton, Qt::ShiftModifier);
    QTest::keyClicks(Hijo<QLineEdit>(h, "TextoAsistencia"), "300");
    Hijo<QPushButton>(h, "BotonCancelar")->click();
    QVERIFY(!Hoja());
    QCOMPARE(Guardado(), antes);
    QVERIFY(!Liga().Cambiado);
    QVERIFY(!PrincipalEspera());
    // The player's own totals are checked too, since saving a line-up updates the squad as well as
    // the match.
    QCOMPARE(int(Liga().liga.Equipos[0].Plantilla[1].Jugados), 0);
  }

  void ceroACeroNoAdmiteGoles() {
    // Goals are limited by the side's own score and own goals by the rival's, so with 0-0 both
    // kinds have to be refused. The test checks the cells and the mark behind them.
    Guardado().Goles = {0, 0, 0};
    PantPartido* h = AbrirDesdeGuion();
    Elegir(h, 0, 1, "  9 ->");
    Pulsar(h, 0, 1, kColGoles, Qt::LeftButton, Qt::ShiftModifier);
    Pulsar(h, 0, 1, kColPropios, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(Celda(h, 0, 1, kColGoles), QString());
    QCOMPARE(Celda(h, 0, 1, kColPropios), QString());
    QCOMPARE(h->Hoja().PartidoEnEdicion.Alineacion[0][0].Marca, int16_t(0));
    Hijo<QPushButton>(h, "BotonCancelar")->click();
  }

  // The window system's close box: the sheet waiting for its notes ignores it, and the notes
  // window and the chooser closed by it give the sheet back as their "Cancelar" does.
  void cerrarConElSistemaNoDejaLaHojaEsperando() {
    Guardado().Notas = "antes";
    PantPartido* h = AbrirDesdeGuion();
    Hijo<QPushButton>(h, "BotonBlock")->click();
    // The notes window is looked up among the application's top-level windows, and a hidden one
    // does not count.
    PantallaBlock* block = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* b = qobject_cast<PantallaBlock*>(w); b && b->isVisible()) block = b;
    QVERIFY(block);
    QVERIFY(!h->isEnabled());
    BotonDeCierre(h);
    QVERIFY(h->isVisible());
    Hijo<QPlainTextEdit>(block, "TextoBlock")->setPlainText("otra cosa");
    BotonDeCierre(block);
    QVERIFY(!block->isVisible());
    QVERIFY(h->isEnabled());
    // The text typed before closing is dropped: the sheet's copy keeps the note it was opened
    // with.
    QCOMPARE(h->Hoja().PartidoEnEdicion.Notas, "antes");

    TablaTitulares* t = h->Tabla(0);
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, CentroCelda(t, 1, kColNombre));
    QVERIFY(h->Lista());
    BotonDeCierre(h->Lista());
    // The chooser goes away once the event loop has run, so the test waits for it instead of
    // checking at once.
    QTRY_VERIFY(!h->Lista());
    QVERIFY(h->isEnabled());
    BotonDeCierre(h);
    QVERIFY(!h->isVisible());
  }

  void selectorCancelarNingunoYPlantillaLlena() {
    // An entry is shirt number, card and goal mark: NUEVE sits in grid row 4 with a yellow card
    // and one goal. The sheet counts that goal on opening, hence the 1 below.
    Guardado().Alineacion[0][3] = {9, kAmarilla, 1};
    PantPartido* h = AbrirDesdeGuion();
    QCOMPARE(h->Hoja().GolesAsignados[0], 1);
    // The list: the fixed entries, then the free players by number (9 is on the sheet).
    TablaTitulares* t = h->Tabla(0);
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, CentroCelda(t, 4, kColNombre));
    QComboBox* combo = Hijo<QComboBox>(h->Lista(), "ComboPlant");
    QStringList textos;
    for (int i = 0; i < combo->count(); ++i) textos << combo->itemText(i);
    QCOMPARE(textos, (QStringList{"  (Cancelar)", "  (Ninguno)", "  (Nuevo Jugador)",
                                  "  1 -> PORTERO", "  4 -> CUATRO"}));
    QCOMPARE(h->Hoja().GolesAsignados[0], 0);  // the row's goal is freed while choosing
    // Closing the list without a choice is "  (Cancelar)".
    combo->hidePopup();
    QTRY_VERIFY(!h->Lista());
    QVERIFY(h->isEnabled());
    QCOMPARE(h->Hoja().GolesAsignados[0], 1);
    // Cancelling restores the whole entry, card and goal included; "  (Ninguno)" below empties it
    // and leaves the goal free for another player.
    QCOMPARE(h->Hoja().PartidoEnEdicion.Alineacion[0][3], (EntradaAlineacion{9, kAmarilla, 1}));
    Elegir(h, 0, 4, "  (Ninguno)");
    QCOMPARE(Celda(h, 0, 4, kColDorsal), QString());
    QCOMPARE(h->Hoja().PartidoEnEdicion.Alineacion[0][3], EntradaAlineacion{});
    QCOMPARE(h->Hoja().GolesAsignados[0], 0);
    // A full squad: the message, then the row stays empty.
    while (Liga().liga.Equipos[0].Plantilla.Entradas() < kMaxJugadoresPlantilla)
      Anadir(0, 70, 2, "RELLENO");
    guion_.EsperaMensaje("Has llegado al límite de 50 jugadores", "");
    Elegir(h, 0, 5, "  (Nuevo Jugador)");
    QVERIFY(h->isEnabled());
    Hijo<QPushButton>(h, "BotonCancelar")->click();
  }

  // The player card asked for by the sheet opens for real; what it answers comes back to the sheet.
  void fichaDelJugadorPedida() {
    // MarcaPortero(1, 0, 0) gives goalkeeper 13 one goal. It is the goal that GolesAsignados[1]
    // loses while a replacement is chosen and regains when the card is cancelled.
    Guardado().Alineacion[1][0] = {13, 0, MarcaPortero(1, 0, 0)};
    PantPartido* h = AbrirDesdeGuion();
    QSignalSpy pedida(h, &PantPartido::FichaJugadorPedida);
    // Ctrl + click on a name: the card on that player (origin 1).
    Pulsar(h, 1, 1, kColNombre, Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(pedida.count(), 1);
    // The signal carries the side, the squad index and the origin of the request. Number 13 was
    // the fourth player added to the away side, hence index 3.
    QCOMPARE(pedida.at(0), (QList<QVariant>{1, 3, kFichaDesdeHoja}));
    PantJugador* tarjeta = TarjetaAbierta();
    QVERIFY(tarjeta);
    QCOMPARE(tarjeta->DatosFicha().jugador, 3);
    QVERIFY(!h->isEnabled());
    tarjeta->Cancelar();
    QVERIFY(h->isEnabled());
    Pulsar(h, 1, 2, kColNombre, Qt::LeftButton, Qt::ControlModifier);  // empty row: nothing
    QCOMPARE(pedida.count(), 1);
    // "  (Nuevo Jugador)" on the scorer's row: origin 2; cancelling the card gives his goal back.
    Elegir(h, 1, 1, "  (Nuevo Jugador)");
    QCOMPARE(pedida.count(), 2);
    // A new player has no squad index yet, so -1 is sent, and the card repeats it in its own data.
    QCOMPARE(pedida.at(1), (QList<QVariant>{1, -1, kFichaNuevaDesdeHoja}));
    QVERIFY(!h->isEnabled());
    QCOMPARE(h->Hoja().GolesAsignados[1], 0);
    tarjeta = TarjetaAbierta();
    QVERIFY(tarjeta);
    QCOMPARE(tarjeta->DatosFicha().jugador, -1);
    tarjeta->Cancelar();
    QCOMPARE(h->Hoja().GolesAsignados[1], 1);
    QVERIFY(h->isEnabled());
    // Saved: the new number goes into the row, fresh.
    Elegir(h, 1, 1, "  (Nuevo Jugador)");
    tarjeta = TarjetaAbierta();
    QVERIFY(tarjeta);
    // The card is cut off from the sheet so that cancelling it sends no answer. The sheet stays
    // waiting, and the test then gives the answer of a saved card by calling FichaGuardada itself.
    QObject::disconnect(tarjeta, nullptr, h, nullptr);
    tarjeta->Cancelar();
    // The player has to be in the squad before the answer arrives, because the row shows the name
    // that belongs to number 22.
    Anadir(1, 22, 2, "NUEVO");
    h->FichaGuardada(0, 22);
    QVERIFY(h->isEnabled());
    QCOMPARE(Celda(h, 1, 1, kColDorsal), QString("22"));
    QCOMPARE(Celda(h, 1, 1, kColNombre).trimmed(), QString("NUEVO"));
    // Nothing of the former occupant stays in the row: the goal of number 13 is not handed to
    // number 22.
    QCOMPARE(h->Hoja().PartidoEnEdicion.Alineacion[1][0], (EntradaAlineacion{22, 0, 0}));
    Hijo<QPushButton>(h, "BotonCancelar")->click();
  }

  void panelDeEstadisticas() {
    // The flag is static and outlives each sheet, so it is set here to have the panel open
    // whatever an earlier test left behind.
    PantPartido::EstadisticasPartido = kVerdadero;
    Guardado().Alineacion[0][0] = {9, 0, 0};
    Guardado().Alineacion[0][1] = {4, 0, 0};
    // Entries 0 to 10 are the starters, so index 11 is the first substitute. He is counted with
    // all players and left out when the panel shows starters.
    Guardado().Alineacion[0][11] = {1, 0, 0};  // substitute, "Nacional", no year or height
    PantPartido* h = AbrirDesdeGuion();
    const auto texto = [&](int i) { return h->EtiquetaEstadistica(0, i)->text(); };
    QCOMPARE(Hijo<QPushButton>(h, "ComandoMas")->text(), QString(">>"));
    QCOMPARE(Hijo<QPushButton>(h, "ComandoMas")->toolTip(), QString("Estadísticas Titulares"));
    QCOMPARE(texto(0), QString("2"));  // Nacionales: 4 and the substitute
    QCOMPARE(texto(2), QString("1"));  // Comunitarios: 9
    QCOMPARE(texto(1), QString());     // none: empty
    // Unknown heights are left out of the mean: NUEVE alone has one, so it is 180.0 and not 180 /
    // 3 = 60.
    QCOMPARE(texto(4), "180" + QLocale::system().decimalPoint() + "0");
    // Years follow the same rule: (1990 + 1980) / 2 = 1985.0, without the goalkeeper, whose year
    // is 0.
    QCOMPARE(texto(5), "1985" + QLocale::system().decimalPoint() + "0");
    const int abierta = h->height();
    Hijo<QPushButton>(h, "ComandoMas")->click();  // starters only
    QCOMPARE(Hijo<QPushButton>(h, "ComandoMas")->text(), QString("<"));
    QCOMPARE(Hijo<QPushButton>(h, "ComandoMas")->toolTip(), QString("Cerrar Estadísticas"));
    QVERIFY(h->SoloTitulares());
    // Without the substitute CUATRO is the one "Nacional" left.
    QCOMPARE(texto(0), QString("1"));
    QCOMPARE(h->height(), abierta);
    Hijo<QPushButton>(h, "ComandoMas")->click();  // closed
    QCOMPARE(Hijo<QPushButton>(h, "ComandoMas")->text(), QString(">"));
    QCOMPARE(Hijo<QPushButton>(h, "ComandoMas")->toolTip(), QString("Abrir Estadísticas"));
    QVERIFY(h->height() < abierta);
    QCOMPARE(PantPartido::EstadisticasPartido, kFalso);
    // The button goes round three states: all players, starters only, closed. From closed, this
    // click shows all players again and the next one the starters.
    Hijo<QPushButton>(h, "ComandoMas")->click();
    Hijo<QPushButton>(h, "ComandoMas")
        ->click();  // starters again, then a new sheet shows all players
    Hijo<QPushButton>(h, "BotonCancelar")->click();
    h = AbrirDesdeGuion();
    // An open panel is remembered from one sheet to the next, but the starters-only view is not:
    // it belongs to the sheet that was closed.
    QCOMPARE(Hijo<QPushButton>(h, "ComandoMas")->text(), QString(">>"));
    QVERIFY(!h->SoloTitulares());
    Hijo<QPushButton>(h, "BotonCancelar")->click();
  }

  void colorYBlancoYNegro() {
    Guardado().Alineacion[0][0] = {1, 0, 0};
    PantPartido* h = AbrirDesdeGuion();
    // Reads the cell again on each call, so the same check serves before and after the colours are
    // switched.
    const auto fondo = [&] { return FondoCelda(h->Tabla(0), 1, kColNombre); };
    QCOMPARE(fondo(), QColor(0, 128, 128));  // goalkeeper
    Hijo<QPushButton>(h, "BotonColor")->click();
    QCOMPARE(Hijo<QPushButton>(h, "BotonColor")->text(), QString("COLOR"));
    QCOMPARE(fondo(), QColor(Qt::white));
    Hijo<QPushButton>(h, "BotonColor")->click();
    QCOMPARE(Hijo<QPushButton>(h, "BotonColor")->text(), QString("B / N"));
    QCOMPARE(fondo(), QColor(0, 128, 128));
    Hijo<QPushButton>(h, "BotonCancelar")->click();
  }

  void dosPorterosPreguntanLosGolesEncajados() {
    // Goalkeeper 1 starts and 13 comes on as a substitute. With two goalkeepers the sheet cannot
    // know who let in the 2 home goals, so "OK" has to ask.
    Guardado().Alineacion[1][0] = {1, 0, 0};
    Guardado().Alineacion[1][11] = {13, 0, 0};
    PantPartido* h = AbrirDesdeGuion();
    guion_.EsperaEntrada(QString("2"));
    QTest::keyClick(h, Qt::Key_Return);  // Enter presses "OK"
    QVERIFY(!Hoja());
    QCOMPARE(guion_.Hechas().size(), 1);
    QCOMPARE(guion_.Hechas()[0].titulo, QString("Asignación de Goles"));
    QVERIFY(guion_.Hechas()[0].texto.startsWith("Cuantos Goles encajó el Portero Nº 1 PORTERO"));
    // The mark keeps the goals a goalkeeper did not concede. Number 1 took both, so 2 - 2 = 0;
    // number 13 gets the remaining none, so 2 - 0 = 2. One question is enough for the two of them.
    QCOMPARE(NoEncajadosDeMarca(Guardado().Alineacion[1][0].Marca), 0);
    QCOMPARE(NoEncajadosDeMarca(Guardado().Alineacion[1][11].Marca), 2);
  }

  // Enter presses the focused button: a user who tabs to "NO" and presses Enter does not save;
  // from a text box Enter is still "OK".
  void enterPulsaElBotonEnfocado() {
    const Partido antes = Guardado();
    PantPartido* h = AbrirDesdeGuion();
    // Keyboard focus needs an active window, so the test waits for it before moving the focus to a
    // button.
    QVERIFY(QTest::qWaitForWindowActive(h));
    QTest::keyClicks(Hijo<QLineEdit>(h, "TextoAsistencia"), "300");
    Hijo<QPushButton>(h, "BotonCancelar")->setFocus();
    QTest::keyClick(Hijo<QPushButton>(h, "BotonCancelar"), Qt::Key_Return);
    QVERIFY(!Hoja());
    QCOMPARE(Guardado(), antes);
    QVERIFY(!Liga().Cambiado);

    h = AbrirDesdeGuion();
    QVERIFY(QTest::qWaitForWindowActive(h));
    QTest::keyClicks(Hijo<QLineEdit>(h, "TextoAsistencia"), "300");
    Hijo<QLineEdit>(h, "TextoAsistencia")->setFocus();
    // The keypad's Enter here and the main Return key above are different key codes; both have to
    // work.
    QTest::keyClick(Hijo<QLineEdit>(h, "TextoAsistencia"), Qt::Key_Enter);
    QVERIFY(!Hoja());
    QCOMPARE(Guardado().Asistencia, 300);
  }

  // The standings window waits with the board while a match sheet is open.
  void laClasificacionEsperaALaHoja() {
    Hijo<QPushButton>(ventana_->Tablero(), "BotonClasificacion")->click();
    PantallaClasificacion* clas = ventana_->Tablas()->Clasificacion();
    // Checked while still enabled, so that the disabled state below can be put down to the sheet.
    QVERIFY(clas && clas->isEnabled());
    PantPartido* h = AbrirDesdeGuion();
    QVERIFY(h);
    QVERIFY(!clas->isEnabled());
    Hijo<QPushButton>(h, "BotonCancelar")->click();
    QVERIFY(clas->isEnabled());
    clas->close();
  }

  // With the standings' date filter on, a date typed on the sheet moves the standings at "OK".
  void laClasificacionSigueLaFecha() {
    Guardado().Fecha = 45100;  // June 2023: outside the filter
    Hijo<QPushButton>(ventana_->Tablero(), "BotonClasificacion")->click();
    PantallaClasificacion* clas = ventana_->Tablas()->Clasificacion();
    QVERIFY(clas);
    Hijo<QLineEdit>(clas, "TextoFechaInicio")->setText("01/03/23");
    Hijo<QLineEdit>(clas, "TextoFechaFin")->setText("31/03/23");
    // A real click and not setChecked(), which would not emit the clicked signal.
    QTest::mouseClick(Hijo<QCheckBox>(clas, "Fechas"), Qt::LeftButton);
    // Adds column 3 over both team rows. A single match inside the dates counts once for each
    // team, so the sum goes from 0 to 2.
    const auto jugados = [&] {
      int n = 0;
      for (int fila = 1; fila <= 2; ++fila)
        n +=
            QString::fromStdString(Hijo<VistaRejilla>(clas, "Tabla")->Contenido().En(fila, 3).Texto)
                .toInt();
      return n;
    };
    QCOMPARE(jugados(), 0);
    PantPartido* h = AbrirDesdeGuion();
    // The box already shows the stored June date, so it is emptied before typing.
    Hijo<QLineEdit>(h, "TextoFecha")->clear();
    QTest::keyClicks(Hijo<QLineEdit>(h, "TextoFecha"), "150323");
    Hijo<QPushButton>(h, "BotonAceptar")->click();
    QCOMPARE(Guardado().Fecha, 45000.0);
    // The standings window was never closed or reopened: the new date, 15/03/2023, has reached it
    // through "OK" alone.
    QCOMPARE(jugados(), 2);
    clas->close();
  }

  void desdeLaTablaDeResultados() {
    ventana_->Tablas()->MostrarTablaX();
    PantallaTablaX* tabla = ventana_->Tablas()->TablaX();
    QVERIFY(tabla);
    // The home team's row and the away team's column (both alphabetical: EQUIPO 1, EQUIPO 2).
    tabla->DobleClic(1, 3);
    PantPartido* h = Hoja();
    QVERIFY(h);
    QVERIFY(h->Hoja().AbiertoDesdeTablaX);
    // Here it is the cross-table that waits for the sheet, and "OK" has to enable it again.
    QVERIFY(!tabla->isEnabled());
    QTest::keyClicks(Hijo<QLineEdit>(h, "TextoAsistencia"), "800");
    Hijo<QPushButton>(h, "BotonAceptar")->click();
    QVERIFY(!Hoja());
    QVERIFY(tabla->isEnabled());
    QCOMPARE(Guardado().Asistencia, 800);
    tabla->close();
  }

  void imprimirHtmlYAyuda() {
    Guardado().Alineacion[0][0] = {9, kRoja, 1};
    PantPartido* h = AbrirDesdeGuion();
    Hijo<QPushButton>(h, "BotonExtraer")->click();
    // The message goes to the main window's status bar, although the button is on the sheet.
    QVERIFY(ventana_->statusBar()->currentMessage().startsWith("HTML guardado en "));
    const auto carpeta =
        CarpetaExtraccion(SalidaInformes::CarpetaBase(Liga()), Liga().TituloFichero);
    QVERIFY(carpeta);
    const auto html = *carpeta / "Jornada 1 Partido EQUIPO 1 - EQUIPO 2.htm";
    QVERIFY(std::filesystem::exists(html));
    // The export goes to the league's own output folder and not to a temporary one, so the test
    // removes what it wrote.
    std::filesystem::remove(html);
    if (QPrinterInfo::defaultPrinter().isNull()) {  // no printer here: a PDF, named on the bar
      Hijo<QPushButton>(h, "BotonImp")->click();
      QVERIFY(ventana_->statusBar()->currentMessage().contains("Jornada 1 Partido 1.pdf"));
      std::filesystem::remove(*carpeta / "Jornada 1 Partido 1.pdf");
    }
    Hijo<QPushButton>(h, "BotonAyuda")->click();
    QVERIFY(ventana_->Ayuda() && ventana_->Ayuda()->isVisible());
    QVERIFY(Hijo<QTextBrowser>(ventana_->Ayuda(), "Navegador")
                ->source()
                .toString()
                .endsWith("1047.html"));
    QVERIFY(
        Hijo<QTextBrowser>(ventana_->Ayuda(), "Navegador")->toPlainText().contains("El partido"));
    Hijo<QPushButton>(h, "BotonCancelar")->click();
  }

  void arbitroBlockYTactica() {
    Arbitro a;
    // The first character of the name carries the referee's code. It is 5 here, and 5 is what the
    // match stores below, although he is entry 1 in the list.
    a.Nombre.Asignar(std::string(1, char(5)) + "COLINA");
    Liga().liga.Arbitros.Agregar(a);
    // A comment without the leading "@" is still accepted and shown whole in the referee window.
    Guardado().ComentarioArbitral = "Viejo comentario";
    // Numbers 1 to 11 fill the starting rows, so the labels of the tactics window can be told
    // apart by number.
    for (int k = 0; k < 11; ++k) Guardado().Alineacion[0][k] = {static_cast<uint8_t>(k + 1), 0, 0};
    PantPartido* h = AbrirDesdeGuion();

    Hijo<QPushButton>(h, "BotonArbitro")->click();
    auto* arbitro = ventana_->findChild<PantallaUnArbitro*>();
    QVERIFY(arbitro && arbitro->isVisible());
    QVERIFY(!h->isEnabled());
    QCOMPARE(Hijo<QComboBox>(arbitro, "ListaArbitro")->currentText(), QString("(Ninguno)"));
    QCOMPARE(Hijo<QPlainTextEdit>(arbitro, "TextoArbitro")->toPlainText(),
             QString("Viejo comentario"));
    Hijo<QComboBox>(arbitro, "ListaArbitro")->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it.
    emit Hijo<QComboBox>(arbitro, "ListaArbitro")->activated(1);
    Hijo<QPlainTextEdit>(arbitro, "TextoArbitro")->setPlainText("  Bien  ");
    Hijo<QPushButton>(arbitro, "BotonAceptar")->click();
    QTRY_VERIFY(h->isEnabled());
    QCOMPARE(h->Hoja().PartidoEnEdicion.Arbitro, int16_t(5));

    h->BotonTacticasCasa(0)->click();
    auto* tactica = ventana_->findChild<PantallaTacticasPartido*>();
    QVERIFY(tactica && tactica->isVisible());
    QVERIFY(!h->isEnabled());
    QCOMPARE(h->EnCasa(), 0);
    QCOMPARE(Hijo<QLabel>(tactica, "EtiquetaPortero")->text(), QString("1"));
    tactica->Linea(0)->setCurrentIndex(4);  // "4a": rows 2 to 5
    QVERIFY(tactica->Etiqueta(3)->isVisible());
    QCOMPARE(tactica->Etiqueta(3)->text(), QString("2"));
    tactica->Soltar(3, QPoint(tactica->PixelesCampo(200), 0), true);
    // Closing the tactics window keeps its changes, unlike the notes window, whose close box drops
    // them.
    tactica->close();
    QTRY_VERIFY(h->isEnabled());
    QCOMPARE(h->Hoja().PartidoEnEdicion.Tactica[0][0], uint8_t(4));

    Hijo<QPushButton>(h, "BotonBlock")->click();
    PantallaBlock* block = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* b = qobject_cast<PantallaBlock*>(w); b && b->isVisible()) block = b;
    QVERIFY(block && block->isVisible());
    QVERIFY(!h->isEnabled());
    Hijo<QPlainTextEdit>(block, "TextoBlock")->setPlainText("Lluvia");
    Hijo<QPushButton>(block, "BotonAceptar")->click();
    QTRY_VERIFY(h->isEnabled());

    // The referee, tactic and notes were written to the sheet's copy so far; this click takes them
    // all to the league together.
    Hijo<QPushButton>(h, "BotonAceptar")->click();
    QCOMPARE(Guardado().Notas, std::string("Lluvia"));
    // Comment and positions come out of one packed text: "  Bien  " has lost its outer spaces, and
    // the dragged player's place is found at index 3, the label that was moved.
    const ComentarioYPosiciones c = DesempaquetarComentario(Guardado().ComentarioArbitral);
    QCOMPARE(c.comentario, std::string("Bien"));
    QCOMPARE(c.posiciones[0][3], (std::array<int, 2>{1640, 760}));  // 550 + 200, to 20s
    QCOMPARE(Guardado().Arbitro, int16_t(5));
    QCOMPARE(Guardado().Tactica[0][0], uint8_t(4));
  }
};

}  // namespace tornelo

// QTEST_MAIN defines main(), so it has to stand outside the namespace and name the class in full.
QTEST_MAIN(tornelo::PantPartidoTest)
#include "PantPartidoTest.moc"
