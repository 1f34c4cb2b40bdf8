// A league created, edited and saved through the window reads back with `tornelo-cli json`
// exactly as the window holds it.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <nlohmann/json.hpp>

#include "Celdas.h"
#include "Hijos.h"
#include "PruebaVentana.h"
#include "app/cli/LigaJson.h"
#include "board/TableroJornada.h"
#include "people/PantLista.h"
#include "people/PantPartido.h"
#include "people/RejillaPartido.h"
#include "shell/PantallaEquipos.h"
#include "shell/PantallaNombres.h"
#include "shell/PantallaPrincipal.h"

using namespace tornelo;
using Json = nlohmann::ordered_json;

// Drives the main window with scripted dialogs and simulated mouse and keys, saves the league,
// then has a separate tornelo-cli process read the file back. One test creates and edits a league;
// the other fills in a match sheet. Both go through LeeComoEnMemoria, which compares the tool's
// JSON with the window's state and leaves the parsed document in leida_. Tests then check literal
// values in leida_, because equality alone would also hold if a click had changed nothing.
class GuardadoCliTest : public PruebaVentana {
  Q_OBJECT

 private:
  Json leida_;  // what tornelo-cli printed last

  TableroJornada* Tablero() { return ventana_->Tablero(); }
  void Clic(QWidget* w, Qt::MouseButton boton = Qt::LeftButton, Qt::KeyboardModifiers teclas = {}) {
    QTest::mouseClick(w, boton, teclas);
  }

  // A league of six teams through "Nuevo", two names typed over the defaults.
  void CrearLiga(const QString& ruta) {
    // Each dialog answer is queued in guion_ before the call that raises the question, since the
    // answer is needed while that call is still running.
    ventana_->Accion("MenuArchivoNuevo")->trigger();
    // Rows count from 0; row 2 is the one that makes the next question speak of 6 teams.
    Hijo<QListWidget>(ventana_->DialogoEquipos(), "ListaNumero")->setCurrentRow(2);
    guion_.EsperaPregunta("¿Estás seguro de que quieres 6 equipos?", "Aceptar equipos",
                          Respuesta::Si);
    ventana_->DialogoEquipos()->Aceptar();
    PantallaNombres* nombres = ventana_->DialogoNombres();
    // Box numbers are not team indexes: what is typed in box 13 is later read back as Nombres[3],
    // while box 0 is Nombres[0].
    for (auto [caja, nombre] : {std::pair{0, "Peña Sport"}, std::pair{13, "Unión Ñandú"}}) {
      // Selecting everything first makes insert() replace the default name instead of adding to
      // it.
      nombres->NomEquipos(caja)->selectAll();
      nombres->NomEquipos(caja)->insert(nombre);
    }
    guion_.EsperaPregunta("¿Estás seguro?", "Aviso", Respuesta::Si).EsperaGuardar(ruta);
    nombres->Aceptar();
  }

  // Round 1 is 0-3, 1-4, 2-5: a swap into the reciprocal round too, results with both buttons,
  // a played and an unplayed match locked; then round 2 with a result, and two options switched.
  void EditarLiga() {
    guion_.EsperaPregunta("¿Quieres cambiar también la jornada recíproca:  6?", "Aviso",
                          Respuesta::Si);
    // The drag swaps name 0 (team 0, home in the first match) with name 4 (team 4, away in the
    // second). Round 1 goes from 0-3, 1-4 to 4-3, 1-0, and answering yes turns round 6 into 3-4,
    // 0-1.
    QTest::mousePress(Tablero()->JornadaNombre(0), Qt::LeftButton, Qt::ShiftModifier);
    QTest::mouseRelease(Tablero()->JornadaNombre(4), Qt::LeftButton, Qt::ShiftModifier);
    // The first click only marks the match as played at 0-0, so four clicks give 3-0. The right
    // click takes one back and the away click makes it 2-1.
    for (int i = 0; i < 4; ++i) Clic(Tablero()->GolIzquierda(0));
    Clic(Tablero()->GolIzquierda(0), Qt::RightButton);
    Clic(Tablero()->GolDerecha(0));
    // Two clicks again mean one goal: 0-0, then 0-1.
    Clic(Tablero()->GolDerecha(1));
    Clic(Tablero()->GolDerecha(1));
    // Locking adds 1000 to the referee code. Neither match has a referee (-1), so both are
    // expected to store 999, whether played or not.
    Clic(Tablero()->Guion(1), Qt::LeftButton, Qt::ControlModifier);
    Clic(Tablero()->Guion(2), Qt::LeftButton, Qt::ControlModifier);
    // The board now shows round 2, so slot 2 below is that round's third match, which ends 1-0.
    Clic(Hijo<QPushButton>(Tablero(), "BotonJorSig"));
    Clic(Tablero()->GolIzquierda(2));
    Clic(Tablero()->GolIzquierda(2));
    ventana_->Accion("MenuOpcionesFlechas")->trigger();
    ventana_->Accion("MenuOpcionesParticular")->trigger();
  }

  // Runs tornelo-cli json on `ruta` into leida_ and compares it with the league in memory.
  void LeeComoEnMemoria(const QString& ruta) {
    QProcess cli;
    cli.start(TORNELO_CLI, {"json", ruta});
    // Also fails when the program could not be started, not just after the 30 seconds.
    QVERIFY(cli.waitForFinished(30000));
    QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
    leida_ = Json::parse(cli.readAllStandardOutput().toStdString());
    const Json enMemoria = cli::LigaComoJson(ventana_->Estado());
    // With ordered_json, equality depends on the order of object keys as well as on their values.
    // The diff lists the changes that lead from the document in memory to the one read.
    QVERIFY2(leida_ == enMemoria, Json::diff(enMemoria, leida_).dump(1).c_str());
  }

 private slots:
  void init() { AbrirPrincipal(); }

  void creadaEditadaYGuardadaSeLeeIgual() {
    const QString ruta = dir_.filePath("liga.mpw");
    CrearLiga(ruta);
    QVERIFY(ventana_->Estado().LigaAbierta);
    // No save action has been triggered yet: accepting the names must have written the file by
    // itself.
    LeeComoEnMemoria(ruta);
    QVERIFY2(leida_["Liga"]["Nombres"][0] == Json("Peña Sport"),
             leida_["Liga"]["Nombres"].dump().c_str());
    QVERIFY2(leida_["Liga"]["Nombres"][3] == Json("Unión Ñandú"),
             leida_["Liga"]["Nombres"].dump().c_str());

    EditarLiga();
    // The asterisk marks unsaved changes; saving has to remove it.
    QCOMPARE(ventana_->windowTitle(), QString("liga.mpw*"));
    ventana_->Accion("MenuArchivoGuardar")->trigger();
    QCOMPARE(ventana_->windowTitle(), QString("liga.mpw"));
    LeeComoEnMemoria(ruta);
    // The edits themselves landed in the file.
    const Json& liga = leida_["Liga"];
    // These references point into leida_, so they must not be used after the next
    // LeeComoEnMemoria, which assigns a new document to it. Index 5 is round 6, the reciprocal of
    // round 1.
    const Json& ronda1 = liga["Partidos"][0];
    const Json& ronda6 = liga["Partidos"][5];
    const std::tuple<const Json&, std::vector<int>, std::vector<int>, int, int> partidos[] = {
        // match, teams, goals, played, referee code
        {ronda1[0], {4, 3, 0}, {2, 1, 0}, -1, -1},
        {ronda1[1], {1, 0, 0}, {0, 1, 0}, -1, 999},
        {ronda1[2], {2, 5, 0}, {0, 0, 0}, 0, 999},
        {ronda6[0], {3, 4, 0}, {0, 0, 0}, 0, -1},
        {ronda6[1], {0, 1, 0}, {0, 0, 0}, 0, -1},
        {liga["Partidos"][1][2], {5, 1, 0}, {1, 0, 0}, -1, -1},
    };
    for (const auto& [p, equipos, goles, jugado, arbitro] : partidos) {
      // A played match is stored as -1 and an unplayed one as 0. Goals and teams have three
      // entries each, the third being 0 in these matches.
      const bool igual = p["Equipos"] == Json(equipos) && p["Goles"] == Json(goles) &&
                         p["Jugado"] == jugado && p["Arbitro"] == arbitro;
      // Gathers just the compared fields, so a failure shows what was read without the whole
      // match.
      const Json visto{{"Equipos", p["Equipos"]},
                       {"Goles", p["Goles"]},
                       {"Jugado", p["Jugado"]},
                       {"Arbitro", p["Arbitro"]}};
      QVERIFY2(igual, visto.dump().c_str());
    }
    QVERIFY(liga["JornadaGuardada"] == 2);
    // The arrows option was toggled once and now reads 0, the opposite direction to the next
    // option.
    QVERIFY(liga["Flechas"] == 0);
    QVERIFY(liga["Particulares"] == -1);  // a new league starts without it
    QVERIFY(liga["ParticularesCompletos"] == -1);

    // Closed, opened again and saved unchanged: the same document.
    const Json guardada = leida_;
    // A copy was taken above because leida_ is overwritten by each read. Closing forces the state
    // to be rebuilt from the file, so loading is tested as well as saving.
    ventana_->Accion("MenuArchivoCerrar")->trigger();
    QVERIFY(ventana_->IntentarAbrirFichero(ruta));
    LeeComoEnMemoria(ruta);
    ventana_->Accion("MenuArchivoGuardar")->trigger();
    LeeComoEnMemoria(ruta);
    QVERIFY2(leida_ == guardada, Json::diff(guardada, leida_).dump(1).c_str());
  }

  // A match sheet filled with the mouse, accepted and saved: every field it writes is in the
  // document.
  void hojaDePartidoGuardadaSeLee() {
    const QString ruta = EscribirLigaDePrueba(dir_.filePath("hoja.mpw"), 2);
    QVERIFY(ventana_->IntentarAbrirFichero(ruta));
    Jugador nueve;
    nueve.Dorsal = 9;
    nueve.Apodo.Asignar("NUEVE");
    nueve.Demarcacion = 17;  // a forward: one goal is 1 in `Marca`
    nueve.Contrastado = kVerdadero;
    // The player must be in the squad before the sheet is used, or findText below would not find
    // him and would return -1.
    ventana_->Estado().liga.Equipos[0].Plantilla.Agregar(nueve);
    Clic(Tablero()->GolIzquierda(0));  // 0-0
    Clic(Tablero()->GolIzquierda(0));  // 1-0
    QTest::mouseDClick(Tablero()->Guion(0), Qt::LeftButton);
    PantPartido* hoja = ventana_->findChild<PantPartido*>();
    QVERIFY(hoja);
    TablaTitulares* t = hoja->Tabla(0);
    // Mouse events for an item view go to its viewport, so cell centres are used as positions
    // there.
    const auto centro = [&](int fila, int col) { return CentroCelda(t, fila, col); };
    // Grid row 1 is the first starter, saved as Alineacion[0][0]. The double click on the name
    // column opens the player list used next.
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, centro(1, kColNombre));
    QVERIFY(hoja->Lista());
    // The entry text must match exactly, including the two spaces that pad the shirt number.
    hoja->Lista()->Elegir(Hijo<QComboBox>(hoja->Lista(), "ComboPlant")->findText("  9 -> NUEVE"));
    // Shift and click in the goals column gives the player one goal, in line with the 1-0 already
    // on the board; a plain click in the card column gives one yellow card.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::ShiftModifier, centro(1, kColGoles));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, centro(1, kColTarjeta));
    QTest::keyClicks(Hijo<QLineEdit>(hoja, "TextoFecha"), "050507");
    QTest::keyClicks(Hijo<QLineEdit>(hoja, "TextoAsistencia"), "2500");
    Hijo<QPushButton>(hoja, "BotonAceptar")->click();
    ventana_->Accion("MenuArchivoGuardar")->trigger();
    LeeComoEnMemoria(ruta);
    const Json& p = leida_["Liga"]["Partidos"][0][0];
    // The keys must be written in this order, since ordered_json compares them in sequence.
    QVERIFY2(p["Alineacion"][0][0] == (Json{{"Dorsal", 9}, {"Tarjeta", 1}, {"Marca", 1}}),
             p.dump().c_str());
    // The date is stored as a number of days, here counted from 30 December 1899.
    QVERIFY(p["Fecha"] == 39207.0);  // 5 May 2007
    QVERIFY(p["Asistencia"] == 2500);
    QVERIFY(p["Comentario"] == "");
    QVERIFY(p["PosicionesCampo"].size() == 2);
    const Json& jugador = leida_["Liga"]["Equipos"][0]["Plantilla"][0];
    // Accepting the sheet also updates the player's own totals: one match, one goal and one yellow
    // card.
    QVERIFY2(jugador["GolesJugador"] == 1 && jugador["Amarillas"] == 1 && jugador["Jugados"] == 1,
             jugador.dump().c_str());
  }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(GuardadoCliTest)
#include "GuardadoCliTest.moc"
