// The team card, the squad and the player card as a person uses them: opened from the board,
// edited with the keyboard and the mouse, the team and player files, with scripted dialogs.
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include "Celdas.h"
#include "Hijos.h"
#include "Metaarchivos.h"
#include "PruebaVentana.h"
#include "board/PantEstEquipo.h"
#include "board/TableroJornada.h"
#include "competition/GestorTablas.h"
#include "competition/PantallaClasificacion.h"
#include "competition/PantallaResultados.h"
#include "formats/Intercambio.h"
#include "people/CajaFoto.h"
#include "people/Contraste.h"
#include "people/PantJugador.h"
#include "people/PantPlantilla.h"
#include "people/PantallaInfo.h"
#include "people/Plantilla.h"
#include "tactics/PantTacticas.h"

using namespace tornelo;

// The override pointer at the moment the team chart or the tactics window is shown.
class PunteroAlMostrar : public QObject {
 public:
  // Holds one entry for each show event that the filter catches: the cursor shape, or -1 when no
  // override pointer was set, which no real shape equals.
  QList<int> formas;
  // Meant for installation on the application, where it sees the events of every widget. It
  // returns false each time, so it watches without swallowing anything. The casts to the two
  // window classes keep menus, labels and other children out of the list.
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Show &&
        (qobject_cast<PantEstEquipo*>(objeto) || qobject_cast<PantTacticas*>(objeto))) {
      // Qt gives null here when no override pointer is active, so the result is tested before its
      // shape is read.
      const QCursor* c = QGuiApplication::overrideCursor();
      formas << (c ? int(c->shape()) : -1);
    }
    return false;
  }
};

// Each test drives the real windows and then reads the league behind them. Answers for dialogs are
// queued in guion_ before the action that opens them, in the order they will appear. Windows are
// reached through ventana_ each time, since opening the main window again starts another league.
class FichasEquipoTest : public PruebaVentana {
  Q_OBJECT

 private:
  // Round 1 of four teams: 0-2 and 1-3; the home name of slot 0 is team 0.
  PantallaInfo* AbrirFicha(int nombre = 0) {
    // The name labels run through the home names first and then the away names. With four teams in
    // round 1, labels 0 and 1 are the home teams and 2 and 3 the away teams, so here the label
    // index equals the team number.
    QTest::mouseDClick(ventana_->Tablero()->JornadaNombre(nombre), Qt::LeftButton);
    return ventana_->FichaEquipo();
  }
  EstadoLiga& Est() { return ventana_->Estado(); }
  // Gives a reference into the open league, so tests can prepare data directly. Such writes do not
  // set Cambiado, which lets a test fill a squad first and still check that a rejected edit left
  // the league unmodified.
  Equipo& E(int t) { return Est().liga.Equipos[t]; }
  // Sends real key presses instead of calling setText, so the box filters the input as it would
  // for a person. Selecting everything first makes the typed text replace the old value rather
  // than extend it.
  static void Teclear(QLineEdit* caja, const QString& texto) {
    caja->setFocus();
    caja->selectAll();
    QTest::keyClicks(caja, texto);
  }
  PantPlantilla* AbrirPlantilla(PantallaInfo* ficha) {
    ficha->findChild<QPushButton*>("Command1")->click();
    return ficha->Plantilla();
  }
  // Leaves the new card open with number and name filled in, so the caller chooses how to accept
  // it or adds more fields first. Returns null when no card opened, as happens with a full squad.
  PantJugador* NuevoJugador(PantPlantilla* plantilla, const QString& dorsal,
                            const QString& nombre) {
    plantilla->findChild<QPushButton*>("BotonSumar")->click();
    PantJugador* card = plantilla->VentanaJugador();
    if (!card) return nullptr;
    Teclear(card->Caja("TextoDorsal"), dorsal);
    Teclear(card->Caja("TextoNombre"), nombre);
    return card;
  }
  // The button must be a child of the window under exactly this object name, because findChild
  // gives null for an unknown one. A click on a disabled button has no effect.
  void Pulsar(QWidget* ventana, const char* boton) {
    ventana->findChild<QPushButton*>(boton)->click();
  }
  // Saving over an existing file asks first: "No" shows the dialog again and a cancel there
  // leaves the file as it was; "Sí" replaces it.
  void SobreescribirPreguntando(QWidget* ventana, const char* boton, const QString& fichero) {
    const QString pregunta = "Ya existe. ¿Quieres sobreescribirlo?";
    QFile f(Ruta(fichero));
    // A check that fails inside this helper returns from the helper only; the calling test carries
    // on with its next line.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("viejo");
    f.close();
    // Three answers for one press: the existing path is chosen, the question is refused, and the
    // dialog that comes back is cancelled with a null string.
    guion_.EsperaGuardar(Ruta(fichero))
        .EsperaPregunta(pregunta, "Aviso", Respuesta::No)
        .EsperaGuardar(QString());
    Pulsar(ventana, boton);
    // The five bytes of "viejo" are still there, so the refused save did not even truncate the
    // file.
    QCOMPARE(QFileInfo(Ruta(fichero)).size(), 5);
    guion_.EsperaGuardar(Ruta(fichero)).EsperaPregunta(pregunta, "Aviso", Respuesta::Si);
    Pulsar(ventana, boton);
    // Any real team or player file is longer than the five-byte marker, so a greater size shows
    // that it was replaced. The file stays on disk for the caller to load later.
    QVERIFY(QFileInfo(Ruta(fichero)).size() > 5);
  }
  // Both matches of round 1 played: team 0 beat team 2 with a goal of its number 9.
  void JugarJornada() {
    Jugador nueve;
    nueve.Dorsal = 9;
    nueve.Demarcacion = 3;
    nueve.Apodo.Asignar("NUEVE");
    nueve.Nombre.Asignar("Juan Nueve");
    nueve.Foto.Asignar("");
    nueve.Nacimiento = 1990;
    nueve.Nacionalidad = 3;
    nueve.Notas = "Zurdo";
    nueve.Contrastado = kVerdadero;
    E(0).Plantilla.Agregar(nueve);
    // Slot 0 of round 1 is team 0 at home to team 2.
    Partido& p = Est().liga.Partidos[0][0];
    p.Jugado = kVerdadero;
    p.Goles = {1, 0, 0};
    // The first index is the side, 0 for home, and the second the place in the line-up. The entry
    // holds shirt number 9 and, last, one goal.
    p.Alineacion[0][9] = {9, 0, 1};
    // Has to come after the player, the result and the line-up are in place, because the player's
    // totals are counted from them. This is what gives number 9 the one goal that the cards show
    // later.
    ContrastarJugador(Est().liga, Est().NumEquipos, 0, 0);
  }

 private slots:
  // Qt Test runs this before each test, so no test sees the teams or players of the one before it.
  void init() { AbrirPrincipal(4); }

  void dobleClicAbreLaFichaYCancelarDevuelveElTablero() {
    PantallaInfo* ficha = AbrirFicha(3);  // away name of slot 1: team 3
    QVERIFY(ficha);
    QCOMPARE(ficha->Equipo(), 3);
    // The title is padded with spaces to 59 characters: the 17 of "Datos de Equipo 4" and 42
    // blanks. A comparison without the padding would fail.
    QCOMPARE(ficha->windowTitle(), QString("Datos de Equipo 4").leftJustified(59));
    QVERIFY(!ventana_->Tablero()->isEnabled());
    QCOMPARE(Hijo<QLineEdit>(ficha, "TextoParcial")->text(), QString("EQUIPO 4"));
    QCOMPARE(Hijo<QLineEdit>(ficha, "NombreSancion")->text(), QString("0"));
    Teclear(Hijo<QLineEdit>(ficha, "TextoCiudad"), "Villarriba");
    Pulsar(ficha, "BotonCancelar");
    QVERIFY(ventana_->Tablero()->isEnabled());
    // The city was typed into the box only; cancelling drops it before it reaches the league.
    QCOMPARE(E(3).Ciudad.Texto(), std::string());
    QVERIFY(!Est().Cambiado);
  }

  // The standings window waits with the board while the team card is open.
  void laClasificacionEsperaALaFicha() {
    Hijo<QPushButton>(ventana_->Tablero(), "BotonClasificacion")->click();
    PantallaClasificacion* clas = ventana_->Tablas()->Clasificacion();
    QVERIFY(clas && clas->isEnabled());
    PantallaInfo* ficha = AbrirFicha(3);
    QVERIFY(ficha);
    QVERIFY(!clas->isEnabled());
    Pulsar(ficha, "BotonCancelar");
    QVERIFY(clas->isEnabled());
    clas->close();
  }

  // The release clause takes the digits its 32-bit field holds whichever way the card opened:
  // a new player, a player without a clause, a player with a long one.
  void laClausulaAdmiteLasCifrasDelCampo() {
    PantallaInfo* ficha = AbrirFicha(0);
    PantPlantilla* plantilla = AbrirPlantilla(ficha);
    PantJugador* card = NuevoJugador(plantilla, "7", "Siete");
    QVERIFY(card);
    Teclear(card->Caja("TextoClausula"), "25000000");
    Pulsar(card, "Command1");
    QCOMPARE(E(0).Plantilla[0].Clausula, 25000000);
    // Zero stands for a player without a clause, and the eight-digit value for one with a long
    // clause. Both must leave room for ten digits.
    for (int32_t guardada : {0, 12345678}) {
      E(0).Plantilla[0].Clausula = guardada;
      // Row 1 is the first player below the headings. A double click on the name column opens the
      // player card, while other columns open a year box or a list of matches.
      plantilla->DobleClic(1, 1);
      card = plantilla->VentanaJugador();
      QVERIFY(card);
      // This is the largest value of a signed 32-bit integer and has ten digits, so a box limited
      // to the length of the stored value would cut it short.
      Teclear(card->Caja("TextoClausula"), "2147483647");
      QCOMPARE(card->Caja("TextoClausula")->text(), QString("2147483647"));
      Pulsar(card, "Command1");
      QCOMPARE(E(0).Plantilla[0].Clausula, 2147483647);
    }
    plantilla->close();
    Pulsar(ficha, "BotonCancelar");
  }

  // "Estadísticas" and "Tácticas" open the team chart and the team's tactics with the busy
  // pointer until they show; the card waits.
  void laFichaAbreElGraficoYLasTacticasDelEquipo() {
    PantallaInfo* ficha = AbrirFicha(3);
    PunteroAlMostrar puntero;
    // The filter must be in place before the buttons are pressed, since the pointer is already
    // back to normal when the click returns. Being a local object, it is dropped by Qt at the end
    // of the test.
    qApp->installEventFilter(&puntero);
    for (const char* boton : {"Command2", "BotonTacticas"}) {
      puntero.formas.clear();
      Pulsar(ficha, boton);
      // Exactly one entry is expected: the window was shown once, with the wait pointer set.
      // Clearing the list on each turn keeps the first window's entry out of the second check.
      QCOMPARE(puntero.formas, QList<int>{Qt::WaitCursor});
      QVERIFY(!QGuiApplication::overrideCursor());
      // Comparing with a QString compares the text, not the two pointers. The cast gives both
      // branches a common widget type.
      QWidget* abierta = boton == QString("Command2")
                             ? static_cast<QWidget*>(ventana_->findChild<PantEstEquipo*>())
                             : ventana_->findChild<PantTacticas*>();
      QVERIFY2(abierta && abierta->isVisible(), boton);
      QVERIFY(!ficha->isEnabled());
      abierta->close();
      QVERIFY(ficha->isEnabled());
    }
    Pulsar(ficha, "BotonCancelar");
  }

  void aceptarGuardaLosDatosYElTableroLosMuestra() {
    // The standings are opened first so that the test can also check that the penalty points reach
    // their state when the card is accepted.
    Hijo<QPushButton>(ventana_->Tablero(), "BotonClasificacion")->click();
    PantallaInfo* ficha = AbrirFicha();
    Teclear(Hijo<QLineEdit>(ficha, "TextoCiudad"), "Villarriba");
    Teclear(Hijo<QLineEdit>(ficha, "NombreSancion"), "51");
    // The box refuses 51 and falls back to 0, whereas the 5 typed next is kept and stored.
    QCOMPARE(Hijo<QLineEdit>(ficha, "NombreSancion")->text(), QString("0"));
    Teclear(Hijo<QLineEdit>(ficha, "NombreSancion"), "5");
    Teclear(Hijo<QLineEdit>(ficha, "TextoCompleto"), "Club Deportivo Villarriba del Rio");
    // With the short name empty, accepting derives it from the full name: upper case, cut to 18
    // characters, which turns "Club Deportivo Villarriba del Rio" into "CLUB DEPORTIVO VIL".
    Hijo<QLineEdit>(ficha, "TextoParcial")->clear();
    Hijo<QComboBox>(ficha, "ListaClas")->setCurrentIndex(3);
    // Enter in the memo starts a line; Enter in a box accepts.
    Hijo<QPlainTextEdit>(ficha, "CampoMemo")->setFocus();
    QTest::keyClicks(Hijo<QPlainTextEdit>(ficha, "CampoMemo"), "uno");
    QTest::keyClick(Hijo<QPlainTextEdit>(ficha, "CampoMemo"), Qt::Key_Return);
    QTest::keyClicks(Hijo<QPlainTextEdit>(ficha, "CampoMemo"), "dos");
    QVERIFY(ficha->isVisible());
    QTest::keyClick(Hijo<QLineEdit>(ficha, "TextoCiudad"), Qt::Key_Return);
    // Closing may finish only after the key event, so this waits. Either a null pointer or a
    // hidden card counts as closed.
    QTRY_VERIFY(!ventana_->FichaEquipo() || !ventana_->FichaEquipo()->isVisible());
    QCOMPARE(Est().liga.NombresCortos[0].Texto(), Cp1252DesdeUtf8("CLUB DEPORTIVO VIL"));
    // The board puts a space before a home team's name; away names are shown without it.
    QCOMPARE(ventana_->Tablero()->JornadaNombre(0)->text(), QString(" CLUB DEPORTIVO VIL"));
    QCOMPARE(E(0).Ciudad.Texto(), std::string("Villarriba"));
    QCOMPARE(int(E(0).PuntosSancion), 5);
    QCOMPARE(int(E(0).Clasificado), 3);
    // The line break typed in the memo is stored as a carriage return plus a line feed, not as the
    // single newline of the text widget.
    QCOMPARE(E(0).Memo.Texto(), std::string("uno\r\ndos"));
    QCOMPARE(int(ventana_->Tablas()->Estado().PuntosSancion[0]), 5);
    QVERIFY(Est().Cambiado);
    QVERIFY(ventana_->windowTitle().endsWith("*"));
    QVERIFY(ventana_->Tablero()->isEnabled());
  }

  void nombreOficialEnBlancoSeRechaza() {
    PantallaInfo* ficha = AbrirFicha();
    // Three spaces rather than an empty box: a name of blanks alone must be refused too, and the
    // card stays open for another try.
    Teclear(Hijo<QLineEdit>(ficha, "TextoCompleto"), "   ");
    guion_.EsperaMensaje("Debes Introducir un Nombre Válido para el Equipo", "");
    Pulsar(ficha, "BotonAceptar");
    QVERIFY(ficha->isVisible());
    QVERIFY(!Est().Cambiado);
    Pulsar(ficha, "BotonCancelar");
  }

  void fotosElegidasBorradasYAmpliadas() {
    QImage imagen(40, 30, QImage::Format_RGB32);
    imagen.fill(Qt::blue);
    QVERIFY(imagen.save(Ruta("escudo.png")));
    // The extension says PNG but the content is plain text, so the file can be chosen and fails
    // only when it is decoded. The path of the box must then stay empty.
    QFile basura(Ruta("roto.png"));
    QVERIFY(basura.open(QIODevice::WriteOnly));
    basura.write("no es una imagen");
    basura.close();
    PantallaInfo* ficha = AbrirFicha();
    CajaFoto* escudo = ficha->Caja(kFotoEscudo);
    QVERIFY(!escudo->ConFoto());  // no picture yet: the placeholder
    guion_.EsperaAbrir(Ruta("roto.png")).EsperaMensaje("No se pudo abrir la imagen", "");
    QTest::mouseDClick(escudo, Qt::LeftButton);
    QVERIFY(escudo->Ruta().isEmpty());
    guion_.EsperaAbrir(Ruta("escudo.png"));
    QTest::mouseDClick(escudo, Qt::LeftButton);
    QVERIFY(escudo->ConFoto());
    QTest::mouseClick(escudo, Qt::RightButton);
    QVERIFY(escudo->Visor() && escudo->Visor()->isVisible());
    QCOMPARE(escudo->Visor()->windowTitle(), QString("FOTO"));
    Pulsar(ficha, "BotonAceptar");
    QCOMPARE(QString::fromStdString(E(0).Escudo.Texto()), Ruta("escudo.png"));

    // Opening the card again shows that the stored path is enough to load the picture. Shift with
    // the right button then removes it, and the empty path is saved only on accepting.
    ficha = AbrirFicha();
    QVERIFY(ficha->Caja(kFotoEscudo)->ConFoto());
    QTest::mouseClick(ficha->Caja(kFotoEscudo), Qt::RightButton, Qt::ShiftModifier);
    Pulsar(ficha, "BotonAceptar");
    QCOMPARE(E(0).Escudo.Texto(), std::string());
  }

  // Old leagues point to .wmf crests and photos: the boxes show them, and one can be chosen.
  void fotosWmfEnLasCajas() {
    QVERIFY(prueba::Guardar(Ruta("escudo.wmf"), prueba::Metaarchivo(2000, 1000, 1000, 0x0000FF)));
    QVERIFY(prueba::Guardar(Ruta("presi.wmf"), prueba::Metaarchivo(800, 1000, 1000, 0xFF0000)));
    E(0).Escudo.Asignar(Ruta("escudo.wmf").toStdString());
    PantallaInfo* ficha = AbrirFicha();
    CajaFoto* escudo = ficha->Caja(kFotoEscudo);
    QVERIFY(escudo->ConFoto());
    const QImage pintada = escudo->pixmap().toImage();
    // The crest was made with colour 0x0000FF and comes out red, so the metafile colour has red in
    // its lowest byte. The centre pixel is sampled because it lies inside the drawing whatever the
    // margins of the box.
    QCOMPARE(pintada.pixelColor(pintada.width() / 2, pintada.height() / 2), QColor(Qt::red));

    CajaFoto* presi = ficha->Caja(kFotoPresidente);
    guion_.EsperaAbrir(Ruta("presi.wmf"));  // no "No se pudo abrir la imagen"
    QTest::mouseDClick(presi, Qt::LeftButton);
    QVERIFY(presi->ConFoto());
    QCOMPARE(presi->Ruta(), Ruta("presi.wmf"));
    Pulsar(ficha, "BotonCancelar");
  }

  // A stored picture path ends at its first zero byte (a damaged or foreign team file may hold
  // more behind it); one never written (all zeros) names no picture and opens no viewer.
  void rutaDeFotoTerminaEnElPrimerCero() {
    QImage imagen(10, 10, QImage::Format_RGB32);
    imagen.fill(Qt::red);
    QVERIFY(imagen.save(Ruta("e.png")));
    const std::string ruta = Ruta("e.png").toStdString();
    // A reference to the raw bytes of the field, so the test can build contents that a normal
    // assignment of a string would not leave behind.
    auto& escudo = E(0).Escudo.bytes;
    escudo.fill('x');  // what follows the zero byte is not part of the path
    std::copy(ruta.begin(), ruta.end(), escudo.begin());
    // The terminator goes right behind the copied path, and the rest of the array keeps its 'x'
    // bytes. Reading past the zero would give the name of a file that does not exist.
    escudo[ruta.size()] = 0;
    PantallaInfo* ficha = AbrirFicha();
    QVERIFY(ficha->Caja(kFotoEscudo)->ConFoto());
    Pulsar(ficha, "BotonCancelar");

    escudo.fill(0);
    ficha = AbrirFicha();
    CajaFoto* caja = ficha->Caja(kFotoEscudo);
    QVERIFY(!caja->ConFoto());
    QTest::mouseClick(caja, Qt::RightButton);
    QVERIFY(!caja->Visor());
    Pulsar(ficha, "BotonCancelar");
  }

  void plantillaAnadeJugadoresYCambiaElAnio() {
    PantallaInfo* ficha = AbrirFicha();
    PantPlantilla* plantilla = AbrirPlantilla(ficha);
    QVERIFY(plantilla);
    QVERIFY(!ficha->isEnabled());
    QCOMPARE(plantilla->windowTitle(), QString("Plantilla de Equipo 1").leftJustified(63));
    // The numbers are added as 10, 7 and 100 on purpose: the grid sorts by number as 7, 10, 100,
    // while the squad keeps the order of adding. Text sorting would put 100 before 7.
    for (auto [dorsal, nombre] : {std::pair{"10", "Diez"}, {"7", "Siete"}, {"100", "Cien"}}) {
      PantJugador* card = NuevoJugador(plantilla, dorsal, nombre);
      QVERIFY(card);
      QCOMPARE(card->windowTitle(), QString("Jugador Nuevo"));
      QVERIFY(!plantilla->isEnabled());
      QTest::keyClick(card->Caja("TextoNombre"), Qt::Key_Return);
      QVERIFY(plantilla->isEnabled());
    }
    const Rejilla& r = Hijo<VistaRejilla>(plantilla, "TablaPlantilla")->Contenido();
    // One heading row, three players and the summary row make five.
    QCOMPARE(r.Filas(), 5);
    QCOMPARE(r.En(1, 1).Texto, std::string("SIETE"));
    QCOMPARE(r.En(3, 0).Texto, std::string("100"));
    QCOMPARE(r.En(4, 1).Texto, std::string("RESUMEN"));
    QCOMPARE(E(0).Plantilla.Entradas(), 3);

    // Year of birth: typed, then cleared with a cancelled box and Yes.
    guion_.EsperaEntrada(QString("1999"));
    // Grid row 1 is number 7, who was added second and therefore sits at squad index 1. Column 2
    // is the year of birth.
    plantilla->DobleClic(1, 2);
    QCOMPARE(int(E(0).Plantilla[1].Nacimiento), 1999);
    // An empty optional is a cancelled box, unlike an empty text. Cancelling with a year already
    // stored leads to the question, and Yes sets the year to 0.
    guion_.EsperaEntrada(std::nullopt)
        .EsperaPregunta("¿ Desea Anular el Valor Anterior ?", "", Respuesta::Si);
    plantilla->DobleClic(1, 2);
    QCOMPARE(guion_.InicialDeEntrada(), QString("1999"));
    QCOMPARE(int(E(0).Plantilla[1].Nacimiento), 0);
    guion_.EsperaEntrada(QString("12000"));
    plantilla->DobleClic(1, 2);
    // 12000 is not accepted as a year, and the value stays at the 0 left by the step before.
    QCOMPARE(int(E(0).Plantilla[1].Nacimiento), 0);

    plantilla->close();
    QVERIFY(ficha->isEnabled());
    Pulsar(ficha, "BotonCancelar");
  }

  void cincuentaJugadoresComoMaximo() {
    // Fills the squad exactly to its limit directly in the league, so the next attempt through the
    // button is the first one too many.
    for (int d = 1; d <= kMaxJugadores; ++d) {
      Jugador j;
      j.Dorsal = static_cast<uint8_t>(d);
      E(0).Plantilla.Agregar(j);
    }
    PantallaInfo* ficha = AbrirFicha();
    PantPlantilla* plantilla = AbrirPlantilla(ficha);
    guion_.EsperaMensaje("Has llegado al límite de 50 jugadores", "");
    Pulsar(plantilla, "BotonSumar");
    QVERIFY(!plantilla->VentanaJugador());
    plantilla->close();
    Pulsar(ficha, "BotonCancelar");
  }

  // Printing scrolls the grid to its top for the page and gives the user back the top row he
  // had.
  void imprimirDevuelveLaFilaSuperior() {
    for (int d = 1; d <= 40; ++d) {
      Jugador j;
      j.Dorsal = static_cast<uint8_t>(d);
      j.Apodo.Asignar("J" + std::to_string(d));
      E(0).Plantilla.Agregar(j);
    }
    PantallaInfo* ficha = AbrirFicha();
    PantPlantilla* plantilla = AbrirPlantilla(ficha);
    QScrollBar* barra = Hijo<VistaRejilla>(plantilla, "TablaPlantilla")->verticalScrollBar();
    // Makes sure that row 10 can be reached. A shorter range would clamp the value set next, and
    // the final comparison would then fail for a reason unrelated to printing.
    QVERIFY(barra->maximum() > 10);
    barra->setValue(10);
    Pulsar(plantilla, "BotonImp");
    QVERIFY(ventana_->statusBar()->currentMessage().contains("Plantilla"));
    QCOMPARE(barra->value(), 10);
    plantilla->close();
    Pulsar(ficha, "BotonCancelar");
  }

  void arrastrarSobreLaPapeleraEliminaAlJugador() {
    JugarJornada();
    PantallaInfo* ficha = AbrirFicha();
    PantPlantilla* plantilla = AbrirPlantilla(ficha);
    // The drag uses real positions of cells and of the bin, which are dependable only once the
    // window is laid out and on screen.
    QVERIFY(QTest::qWaitForWindowExposed(plantilla));
    VistaRejilla* tabla = Hijo<VistaRejilla>(plantilla, "TablaPlantilla");
    const QPoint fila1 = CentroCelda(tabla, 1, 1);
    // The release goes to the grid's viewport, as with a real drag where the widget pressed keeps
    // the mouse. The centre of the bin is therefore converted to the viewport's coordinates, even
    // if it lies outside it.
    const QPoint papelera = tabla->viewport()->mapFromGlobal(
        Hijo<QLabel>(plantilla, "ImagenBasura")
            ->mapToGlobal(Hijo<QLabel>(plantilla, "ImagenBasura")->rect().center()));
    // A drop elsewhere does nothing; a drop on the bin asks.
    QTest::mousePress(tabla->viewport(), Qt::LeftButton, {}, fila1);
    QTest::mouseRelease(tabla->viewport(), Qt::LeftButton, {}, fila1);
    guion_.EsperaPregunta("¿Estás seguro de que quieres eliminar al Dorsal 9 NUEVE?", "",
                          Respuesta::No);
    QTest::mousePress(tabla->viewport(), Qt::LeftButton, {}, fila1);
    QTest::mouseRelease(tabla->viewport(), Qt::LeftButton, {}, papelera);
    QCOMPARE(E(0).Plantilla.Entradas(), 1);
    guion_.EsperaPregunta("¿Estás seguro de que quieres eliminar al Dorsal 9 NUEVE?", "",
                          Respuesta::Si);
    QTest::mousePress(tabla->viewport(), Qt::LeftButton, {}, fila1);
    QTest::mouseRelease(tabla->viewport(), Qt::LeftButton, {}, papelera);
    QCOMPARE(E(0).Plantilla.Entradas(), 0);
    // Removing the player clears his line-up entry but leaves the score of the match alone: the
    // team keeps its 1-0.
    QCOMPARE(int(Est().liga.Partidos[0][0].Goles[0]), 1);
    QCOMPARE(Est().liga.Partidos[0][0].Alineacion[0][9], EntradaAlineacion{});
    QVERIFY(Est().Cambiado);
    plantilla->close();
    Pulsar(ficha, "BotonCancelar");
  }

  void dobleClicEnUnTotalListaSusPartidos() {
    JugarJornada();
    // The helper leaves the player's data verified, so the flag is taken back to provoke the
    // warning. The warning does not stop the list, which still opens with his one match.
    E(0).Plantilla[0].Contrastado = kFalso;
    PantallaInfo* ficha = AbrirFicha();
    PantPlantilla* plantilla = AbrirPlantilla(ficha);
    guion_.EsperaMensaje("Los datos del jugador no están contrastados", "AVISO IMPORTANTE");
    plantilla->DobleClic(1, kColumnaGoles);
    PantallaResultados* lista = ventana_->Tablas()->Resultados();
    QVERIFY(lista && lista->isVisible());
    QCOMPARE(lista->windowTitle(), QString("Partidos de NUEVE (Con Goles)"));
    QCOMPARE(lista->Lista().Cuenta(), 1);
    plantilla->close();
    Pulsar(ficha, "BotonCancelar");
  }

  void htmlDeLaPlantillaSoloExpandida() {
    JugarJornada();
    PantallaInfo* ficha = AbrirFicha();
    PantPlantilla* plantilla = AbrirPlantilla(ficha);
    // The squad window may open either way, so it is first brought to the compressed state, where
    // column 12 has width 0 and the export is refused.
    if (plantilla->Expandida()) Pulsar(plantilla, "BotonMasPlantilla");
    QCOMPARE(Hijo<QPushButton>(plantilla, "BotonMasPlantilla")->text(), QString(">>"));
    QCOMPARE(Hijo<VistaRejilla>(plantilla, "TablaPlantilla")->columnWidth(12), 0);
    guion_.EsperaMensaje(
        "No se puede extraer la plantilla a HTML si la tabla está comprimida. Pulsar antes >> "
        "para poder extraer",
        "");
    Pulsar(plantilla, "BotonExtraer");
    Pulsar(plantilla, "BotonMasPlantilla");
    QVERIFY(Hijo<VistaRejilla>(plantilla, "TablaPlantilla")->columnWidth(12) > 0);
    Pulsar(plantilla, "BotonExtraer");
    const QString estado = ventana_->statusBar()->currentMessage();
    QVERIFY(estado.startsWith("HTML guardado en "));
    // The folder is chosen by the program, so the path is taken from the status message that
    // follows the fixed prefix.
    const QString fichero = estado.mid(QString("HTML guardado en ").size());
    QVERIFY(fichero.endsWith("/TablaPlantilla.htm"));
    QFile html(fichero);
    const QString carpeta = QFileInfo(fichero).absolutePath();
    QVERIFY(html.open(QIODevice::ReadOnly));
    QVERIFY(html.readAll().contains(">NUEVE</FONT>"));
    // Closed before its folder is deleted, because some systems refuse to remove an open file.
    html.close();
    QDir(carpeta).removeRecursively();
    // Black and white and back.
    Pulsar(plantilla, "BotonColor");
    // The button names the mode it would switch to, so it reads "COLOR" while the grid is black
    // and white.
    QCOMPARE(Hijo<QPushButton>(plantilla, "BotonColor")->text(), QString("COLOR"));
    QCOMPARE(Hijo<VistaRejilla>(plantilla, "TablaPlantilla")->Contenido().En(1, 0).ColorFondo,
             0xFFFFFF);
    plantilla->close();
    Pulsar(ficha, "BotonCancelar");
  }

  void fichaDeJugadorRenumeraYRechaza() {
    JugarJornada();
    Jugador otro;
    otro.Dorsal = 4;
    otro.Apodo.Asignar("CUATRO");
    // Number 4 is at squad index 1 but in grid row 1, and number 9 at index 0 but in row 2. Checks
    // on the league use the index, clicks on the grid use the row.
    E(0).Plantilla.Agregar(otro);
    E(0).Plantilla[0].Clausula = 23000000;  // longer than the box is made for
    PantallaInfo* ficha = AbrirFicha();
    PantPlantilla* plantilla = AbrirPlantilla(ficha);
    plantilla->DobleClic(2, 1);  // rows: 4, 9
    PantJugador* card = plantilla->VentanaJugador();
    QVERIFY(card);
    QCOMPARE(card->windowTitle(), QString("Jugador Nº 9"));
    // Loading from a file is offered only on the card of a new player, saving on that of an
    // existing one. The goals box is locked because his totals are verified against the matches.
    QVERIFY(!Hijo<QPushButton>(card, "BotonCargar")->isEnabled());
    QVERIFY(Hijo<QPushButton>(card, "BotonGuardar")->isEnabled());
    QVERIFY(!card->Caja("TextoGoles")->isEnabled());
    QCOMPARE(card->Caja("TextoGoles")->text(), QString("1"));
    QCOMPARE(card->Caja("TextoClausula")->text(), QString("23000000"));
    // Number 4 belongs to a team-mate and 0 is no shirt number. The two refusals have separate
    // messages that differ only in a capital letter, so the script must match each exactly.
    Teclear(card->Caja("TextoDorsal"), "4");
    guion_.EsperaMensaje("Valor no válido de Dorsal", "");
    Pulsar(card, "Command1");
    Teclear(card->Caja("TextoDorsal"), "0");
    guion_.EsperaMensaje("Valor no Válido de Dorsal", "");
    Pulsar(card, "Command1");
    QVERIFY(card->isVisible());
    QVERIFY(!Est().Cambiado);
    Teclear(card->Caja("TextoDorsal"), "11");
    Teclear(card->Caja("TextoAltura"), "300");
    // The spy is attached before the click, or it would miss the signal. The second argument of
    // the signal is the new number.
    QSignalSpy aceptada(card, &PantJugador::Aceptada);
    Pulsar(card, "Command1");
    QCOMPARE(aceptada.count(), 1);
    QCOMPARE(aceptada[0][1].toInt(), 11);
    QCOMPARE(int(E(0).Plantilla[0].Dorsal), 11);
    // A height of 300 does not block the card; it is stored as 0.
    QCOMPARE(int(E(0).Plantilla[0].Altura), 0);
    QCOMPARE(E(0).Plantilla[0].Clausula, 23000000);
    // Renumbering changes the number inside the line-up entry but does not move the entry: it is
    // still in place 9 and now says 11.
    QCOMPARE(int(Est().liga.Partidos[0][0].Alineacion[0][9].Dorsal), 11);
    QCOMPARE(Hijo<VistaRejilla>(plantilla, "TablaPlantilla")->Contenido().En(2, 0).Texto,
             std::string("11"));
    plantilla->close();
    Pulsar(ficha, "BotonCancelar");
  }

  void contrastarYCancelarDejaAlJugadorComoEstaba() {
    JugarJornada();
    Jugador& nueve = E(0).Plantilla[0];
    nueve.Contrastado = kFalso;
    // Seven goals contradict the single one in the line-up, so a recount can be told apart from a
    // value left as it was.
    nueve.GolesJugador = 7;
    // A copy, not a reference, so it keeps the state from before the card changes the player.
    const Jugador antes = nueve;
    PantallaInfo* ficha = AbrirFicha();
    PantPlantilla* plantilla = AbrirPlantilla(ficha);
    plantilla->DobleClic(1, 1);
    PantJugador* card = plantilla->VentanaJugador();
    QCOMPARE(card->Caja("TextoGoles")->text(), QString("7"));
    QVERIFY(card->Caja("TextoGoles")->isEnabled());
    Teclear(card->Caja("TextoDorsal"), "23");
    // Clicks near the left edge, on the tick box itself, since the centre of a wide check box can
    // lie beyond the part that reacts.
    QTest::mouseClick(Hijo<QCheckBox>(card, "OpContraste"), Qt::LeftButton, {},
                      QPoint(5, Hijo<QCheckBox>(card, "OpContraste")->height() / 2));
    QVERIFY(Hijo<QCheckBox>(card, "OpContraste")->isChecked());
    QCOMPARE(card->Caja("TextoGoles")->text(), QString("1"));
    // Ticking the box reloads the card from the stored player, so the 23 typed but not accepted is
    // lost.
    QCOMPARE(card->Caja("TextoDorsal")->text(), QString("9"));
    QVERIFY(!card->Caja("TextoGoles")->isEnabled());
    QCOMPARE(E(0).Plantilla[0].GolesJugador, 1);  // recounted at once
    QSignalSpy cancelada(card, &PantJugador::Cancelada);
    Pulsar(card, "Command2");
    QCOMPARE(cancelada.count(), 1);
    // The recount had already written to the league, so cancelling has to restore the whole
    // player, including the seven goals and the cleared flag.
    QCOMPARE(E(0).Plantilla[0], antes);
    plantilla->close();
    Pulsar(ficha, "BotonCancelar");
  }

  // A team and a player moved through their files into another league arrive unchanged.
  void ficherosDeEquipoYJugadorEntreLigas() {
    JugarJornada();
    E(0).Ciudad.Asignar("Villarriba");
    E(0).PuntosSancion = 2;
    Tactica t;
    t.Nombre.Asignar("4-4-2");
    E(0).Tacticas.Agregar(t);
    E(0).NumTacticas = 1;
    // Team and name are copied by value because the league they come from is replaced further
    // down. The name is taken separately, as it is kept in the league and not in the team.
    const Equipo equipo = E(0);
    const auto nombre = Est().liga.Nombres[0];
    PantallaInfo* ficha = AbrirFicha();
    guion_.EsperaGuardar(Ruta("equipo.deq"));
    Pulsar(ficha, "BotonGrabar");
    // The first save needed no question because the file did not exist. This one ends with Yes, so
    // a complete team file remains for the other league to load.
    SobreescribirPreguntando(ficha, "BotonGrabar", "equipo.deq");
    PantPlantilla* plantilla = AbrirPlantilla(ficha);
    plantilla->DobleClic(1, 1);
    PantJugador* card = plantilla->VentanaJugador();
    guion_.EsperaGuardar(Ruta("nueve.dju"));
    Pulsar(card, "BotonGuardar");

    SobreescribirPreguntando(card, "BotonGuardar", "nueve.dju");
    Pulsar(card, "Command2");
    plantilla->close();
    Pulsar(ficha, "BotonCancelar");

    // Another league: the team goes to team 2, the player into team 1's squad.
    AbrirPrincipal(4);
    // Kept to show that loading a team replaces its data and name but touches no match of the
    // league that receives it.
    const auto partidos = Est().liga.Partidos;
    const Equipo propio = E(2);
    ficha = AbrirFicha(2);  // the away name of slot 0: team 2
    QCOMPARE(ficha->Equipo(), 2);
    QFile roto(Ruta("roto.deq"));
    QVERIFY(roto.open(QIODevice::WriteOnly));
    // Forty bytes of value 1 do not form a team file. After the failed load, team 2 must be equal
    // to its earlier copy and the card still open.
    roto.write(QByteArray(40, '\x01'));
    roto.close();
    guion_.EsperaAbrir(Ruta("roto.deq")).EsperaMensaje("No se pudo leer", "");
    Pulsar(ficha, "BotonCargar");
    QCOMPARE(E(2), propio);
    QVERIFY(!Est().Cambiado);
    QVERIFY(ficha->isVisible());
    guion_.EsperaAbrir(Ruta("equipo.deq"));
    Pulsar(ficha, "BotonCargar");
    // A successful load closes the card by itself, so nothing is pressed to accept it.
    QTRY_VERIFY(!ventana_->FichaEquipo() || !ventana_->FichaEquipo()->isVisible());
    QCOMPARE(E(2), equipo);
    QCOMPARE(Est().liga.Nombres[2], nombre);
    QVERIFY(Est().liga.Partidos == partidos);
    QCOMPARE(ventana_->Tablero()->JornadaNombre(2)->text(), QString("EQUIPO 1"));
    QVERIFY(Est().Cambiado);

    ficha = AbrirFicha(3);  // the away name of slot 1: team 3
    plantilla = AbrirPlantilla(ficha);
    Pulsar(plantilla, "BotonSumar");
    card = plantilla->VentanaJugador();
    guion_.EsperaAbrir(Ruta("nueve.dju"));
    Pulsar(card, "BotonCargar");
    // The saved player was verified, but his matches belong to the other league, so he arrives
    // unverified. His goal total still comes along as a plain number.
    QVERIFY(!Hijo<QCheckBox>(card, "OpContraste")->isChecked());
    QCOMPARE(card->Caja("TextoGoles")->text(), QString("1"));
    Pulsar(card, "Command1");
    Jugador esperado = equipo.Plantilla[0];
    esperado.Contrastado = kFalso;
    esperado.JugadosTitular = 0;  // typed by hand: no starts or substitute counts
    QCOMPARE(E(3).Plantilla[0], esperado);
    plantilla->close();
    Pulsar(ficha, "BotonCancelar");
  }
};

// Provides the main function with the application object and runs the private slots as tests. The
// generated moc file is included below because the class is declared in this source file rather
// than in a header.
QTEST_MAIN(FichasEquipoTest)
#include "FichasEquipoTest.moc"
