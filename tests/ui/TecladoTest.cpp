// Tornelo without a mouse: every window a user reaches, on the demo league, has a name for each
// control that takes the focus, reaches all of them with Tab and gives each menu item a letter;
// the round board from the keyboard; the main menus' shortcuts; Escape closing the windows that
// can be closed.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "Hijos.h"
#include "PruebaVentana.h"
#include "board/EstJornada.h"
#include "board/EstLiga.h"
#include "board/PantEstEquipo.h"
#include "board/TableroJornada.h"
#include "competition/GestorTablas.h"
#include "competition/PantEvolLiga.h"
#include "competition/PantallaClasificacion.h"
#include "competition/PantallaEvolucion.h"
#include "competition/PantallaResultados.h"
#include "competition/PantallaTablaX.h"
#include "competition/PantallaZonas.h"
#include "league/ListaPartidos.h"
#include "people/PantArbitros.h"
#include "people/PantGoles.h"
#include "people/PantJugador.h"
#include "people/PantLista.h"
#include "people/PantPartido.h"
#include "people/PantPlantilla.h"
#include "people/PantallaInfo.h"
#include "people/RejillaPartido.h"
#include "shell/AcercaDeTornelo.h"
#include "shell/PantallaEquipos.h"
#include "shell/PantallaNombres.h"
#include "shell/VentanaAyuda.h"
#include "tactics/PantTacticas.h"
#include "tactics/PantallaTacticasPartido.h"
#include "ui/NombresAccesibles.h"

using namespace tornelo;

namespace {

void Procesar() {
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

QString Describir(const QWidget* w) {
  QString d = w->metaObject()->className();
  if (!w->objectName().isEmpty()) d += " \"" + w->objectName() + "\"";
  return d;
}

// What a screen reader says the control is called.
QString NombreAccesible(QWidget* w) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
  return i ? i->text(QAccessible::Name).trimmed() : QString();
}

// The controls of `ventana` that Tab may give the focus to, as Qt decides it.
QList<QWidget*> Enfocables(QWidget* ventana) {
  QList<QWidget*> lista;
  for (QWidget* w : ventana->findChildren<QWidget*>())
    if (w->window() == ventana && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(ventana) &&
        w->isEnabled() && !w->focusProxy())
      lista << w;
  return lista;
}

// The controls that pressing Tab from the first one never reaches; enough presses to go round
// the window twice.
QList<QWidget*> SinAlcanzar(QWidget* ventana, const QList<QWidget*>& enfocables) {
  ventana->raise();
  ventana->activateWindow();
  QApplication::setActiveWindow(ventana);
  if (!QTest::qWaitForWindowActive(ventana)) return enfocables;
  enfocables.first()->setFocus(Qt::TabFocusReason);
  QSet<QWidget*> alcanzados;
  for (int i = 0; i < 2 * enfocables.size() + 2; ++i) {
    QWidget* foco = QApplication::focusWidget();
    if (!foco || foco->window() != ventana) break;
    alcanzados.insert(foco);
    QTest::keyClick(foco, Qt::Key_Tab);
  }
  // Tab stops on one button of a group of exclusive radio buttons; the arrows choose among them.
  const auto grupo = [](QWidget* w) -> QObject* {
    auto* radio = qobject_cast<QRadioButton*>(w);
    return radio && radio->autoExclusive() ? radio->parent() : nullptr;
  };
  QSet<QObject*> gruposAlcanzados;
  for (QWidget* w : alcanzados)
    if (QObject* g = grupo(w)) gruposAlcanzados.insert(g);
  QList<QWidget*> faltan;
  for (QWidget* w : enfocables)
    if (!alcanzados.contains(w) && !(grupo(w) && gruposAlcanzados.contains(grupo(w)))) faltan << w;
  return faltan;
}

// Mnemonic letters of a menu's items (and of the menu bar's titles): every item has one, no two
// the same.
QStringList FaltasDeMnemonicos(const QString& menu, const QList<QAction*>& acciones) {
  QStringList faltas;
  QMap<QString, QString> letras;
  for (QAction* a : acciones) {
    if (a->isSeparator() || !a->isVisible() || a->text().isEmpty()) continue;
    if (!a->isEnabled() && !a->menu() && a->objectName().isEmpty()) continue;  // a plain note
    const QKeySequence tecla = QKeySequence::mnemonic(a->text());
    if (tecla.isEmpty()) {
      faltas << menu + ": \"" + a->text() + "\" has no mnemonic";
      continue;
    }
    const QString letra = tecla.toString();
    if (letras.contains(letra))
      faltas << menu + ": \"" + a->text() + "\" and \"" + letras[letra] + "\" share " + letra;
    letras[letra] = a->text();
    if (a->menu()) faltas << FaltasDeMnemonicos(a->text(), a->menu()->actions());
  }
  return faltas;
}

}  // namespace

class TecladoTest : public PruebaVentana {
  Q_OBJECT

 private:
  QStringList faltas_;
  QStringList vistas_;
  TableroJornada* tablero_ = nullptr;

  // Names and Tab order of one window.
  void Mirar(const QString& nombre, QWidget* ventana) {
    if (!ventana) {
      faltas_ << nombre + ": did not open";
      return;
    }
    Procesar();
    vistas_ << nombre;
    const QList<QWidget*> enfocables = Enfocables(ventana);
    for (QWidget* w : enfocables)
      if (NombreAccesible(w).isEmpty()) faltas_ << nombre + ": " + Describir(w) + " has no name";
    for (auto* barra : ventana->findChildren<QMenuBar*>())
      if (barra->window() == ventana) faltas_ << FaltasDeMnemonicos(nombre, barra->actions());
    if (enfocables.isEmpty()) return;
    for (QWidget* w : SinAlcanzar(ventana, enfocables))
      faltas_ << nombre + ": Tab never reaches " + Describir(w) + " \"" + NombreAccesible(w) + "\"";
  }

  template <class W>
  void Ver(
      const QString& nombre, const std::function<W*()>& abrir,
      const std::function<void(W*)>& cerrar = [](W* w) { w->close(); }) {
    QPointer<W> w = abrir();
    Mirar(nombre, w);
    if (w) cerrar(w);
    Procesar();
  }

  // A window the click on `boton` opens as a new top-level window.
  void VerNueva(const QString& nombre, QAbstractButton* boton) {
    const QWidgetList antes = QApplication::topLevelWidgets();
    boton->click();
    Procesar();
    QWidget* nueva = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (!antes.contains(w) && w->isVisible()) nueva = w;
    Mirar(nombre, nueva);
    if (nueva) nueva->close();
    Procesar();
  }

  void VerTablas(PantallaPrincipal& p) {
    GestorTablas* tablas = p.Tablas();
    Hijo<QPushButton>(p.Tablero(), "BotonClasificacion")->click();
    QPointer<PantallaClasificacion> clas = tablas->Clasificacion();
    Mirar("standings", clas);
    if (!clas) return;
    Ver<PantallaEvolucion>("evolution", [&] {
      clas->AbrirEvolucion();
      return tablas->Evolucion();
    });
    Ver<PantEvolLiga>("league evolution", [&] {
      clas->AbrirEvolucionLiga();
      return tablas->EvolucionLiga();
    });
    clas->close();
    Procesar();
    Ver<PantallaTablaX>("cross-table", [&] {
      tablas->MostrarTablaX();
      return tablas->TablaX();
    });
    Ver<PantallaResultados>("results list", [&] {
      ListaPartidos partidos;
      for (int j = 0; j < p.Estado().NumJornadas; ++j) partidos.Agregar(j, 0);
      tablas->MostrarListaPartidos(partidos, "Partidos");
      return tablas->Resultados();
    });
    Ver<PantallaZonas>(
        "zones",
        [&] {
          tablas->MarcadoDeZonas();
          return tablas->Zonas();
        },
        [](PantallaZonas* z) { z->reject(); });
  }

  void VerPartido(PantallaPrincipal& p) {
    IrALaPrimeraJornada(p);  // its matches are played: their sheets open
    PantPartido* hoja = nullptr;
    for (int s = 0; s < p.Estado().NumEquipos / 2 && !hoja; ++s) hoja = PantPartido::Abrir(p, s);
    Mirar("match sheet", hoja);
    if (!hoja) return;
    Ver<PantLista>(
        "line-up chooser",
        [&] {
          hoja->DobleClicCelda(0, 12, 1);
          return hoja->Lista();
        },
        [](PantLista* l) { l->Elegir(0); });
    Ver<PantallaTacticasPartido>("match tactics", [&] {
      hoja->AbrirTacticas(0);
      return p.findChild<PantallaTacticasPartido*>();
    });
    VerNueva("match referee", Hijo<QPushButton>(hoja, "BotonArbitro"));
    VerNueva("match notes", Hijo<QPushButton>(hoja, "BotonBlock"));
    hoja->Cancelar();
    Procesar();
  }

  void VerFichas(PantallaPrincipal& p) {
    p.AbrirFichaEquipo(0);
    QPointer<PantallaInfo> ficha = p.FichaEquipo();
    Mirar("team card", ficha);
    if (!ficha) return;
    ficha->AbrirPlantilla();
    QPointer<PantPlantilla> plantilla = ficha->Plantilla();
    Mirar("squad", plantilla);
    if (plantilla) {
      Ver<PantJugador>(
          "player card",
          [&] {
            plantilla->DobleClic(1, 1);
            return plantilla->VentanaJugador();
          },
          [](PantJugador* j) { j->Cancelar(); });
      plantilla->close();
      Procesar();
    }
    Ver<PantEstEquipo>("team chart", [&] {
      emit ficha->EstadisticasPedidas(0);
      return p.findChild<PantEstEquipo*>();
    });
    Ver<PantTacticas>("team tactics", [&] {
      emit ficha->TacticasPedidas(0);
      return p.findChild<PantTacticas*>();
    });
    ficha->Cancelar();
    Procesar();
  }

  void VerListas(PantallaPrincipal& p) {
    for (const char* lista : {"Todos", "Goleadores", "Porteros", "Amonestados", "Expulsados"}) {
      Ver<PantGoles>(
          QString("player list ") + lista,
          [&] {
            p.Accion(QString("MenuJugadores") + lista)->trigger();
            return p.findChild<PantGoles*>();
          },
          [](PantGoles* g) {
            g->close();
            delete g;
          });
    }
    Ver<PantArbitros>("referees", [&] {
      p.Accion("MenuOpcionesArbitros")->trigger();
      return p.findChild<PantArbitros*>();
    });
    Ver<EstLiga>("league statistics", [&] {
      p.Accion("MenuEstadisticasLiga")->trigger();
      return p.VentanaEstLiga();
    });
    Ver<VentanaAyuda>("help", [&] {
      p.MostrarAyuda(1015);
      return p.Ayuda();
    });
  }

  static void IrALaPrimeraJornada(PantallaPrincipal& p) {
    for (int i = 0; i < p.Estado().NumJornadas && p.Estado().JornadaActual > 1; ++i)
      Hijo<QPushButton>(p.Tablero(), "BotonJorAnt")->click();
  }

  Partido& Partido1(int slot) { return Liga().liga.Partidos[0][slot]; }
  QString Marcador(int slot) {
    return tablero_->GolIzquierda(slot)->text() + "-" + tablero_->GolDerecha(slot)->text();
  }
  void Teclas(const QString& teclas) {
    for (QChar c : teclas) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
  }
  void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), tecla, mods);
  }
  // A 6-team league on round 1 (0-3, 1-4, 2-5), the main window active.
  void AbrirTablero() {
    AbrirPrincipal(6);
    ventana_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ventana_.get()));
    tablero_ = ventana_->Tablero();
  }

 private slots:
  void cleanup() { Terminar(); }

  // Every window a user reaches: each control that takes the focus has a name, and Tab goes
  // round all of them.
  void CadaControlTieneNombreYTabLlegaATodos() {
    AbrirPrincipal();
    QVERIFY(ventana_->IntentarAbrirFichero(EscribirLigaDemo(Ruta(NombreLiga()))));
    Procesar();
    PantallaPrincipal& p = *ventana_;
    Mirar("main window", &p);
    Mirar("round statistics", p.EstadisticasJornada());
    VerTablas(p);
    VerPartido(p);
    VerFichas(p);
    VerListas(p);
    AcercaDeTornelo acerca(&p);
    acerca.show();
    Mirar("about", &acerca);
    acerca.hide();
    PantallaEquipos equipos(guion_, nullptr);
    equipos.show();
    Mirar("new league", &equipos);
    equipos.hide();
    PantallaNombres nombres(guion_, nullptr);
    nombres.Abrir(20);
    Mirar("new league names", &nombres);
    nombres.hide();
    for (const QString& f : faltas_) qInfo("%s", qPrintable(f));
    QVERIFY2(faltas_.isEmpty(), qPrintable(QString("%1 faults").arg(faltas_.size())));
    QVERIFY2(vistas_.size() == 29, qPrintable(vistas_.join(", ")));
  }

  // The checks above catch what they look for: a nameless box and a box Tab cannot reach. The
  // program's naming rule is on, as in every window of the program, whichever test ran first.
  void LasComprobacionesVenLasFaltas() {
    NombresAccesibles::Instalar();
    QWidget ventana;
    auto* nombrado = new QPushButton("Aceptar", &ventana);
    auto* anonimo = new QLineEdit(&ventana);
    auto* atrapa = new QPlainTextEdit(&ventana);  // Tab writes a tab in it
    auto* tras = new QPushButton("Cancelar", &ventana);
    nombrado->move(0, 0);
    anonimo->move(0, 40);
    atrapa->setGeometry(0, 80, 100, 40);
    tras->move(0, 140);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    QVERIFY(atrapa->tabChangesFocus());  // the rule hands Tab on from memo boxes...
    atrapa->setTabChangesFocus(false);   // ...and this one is made to keep it
    const QList<QWidget*> enfocables = Enfocables(&ventana);
    QCOMPARE(enfocables.size(), 4);
    QVERIFY(NombreAccesible(anonimo).isEmpty());
    QCOMPARE(NombreAccesible(nombrado), QString("Aceptar"));
    QCOMPARE(SinAlcanzar(&ventana, enfocables), QList<QWidget*>{tras});
    atrapa->setTabChangesFocus(true);
    QVERIFY(SinAlcanzar(&ventana, enfocables).isEmpty());
  }

  void ElTableroConElTeclado() {
    AbrirTablero();
    QSignalSpy partidos(tablero_, &TableroJornada::PartidoPedido);
    QSignalSpy equipos(tablero_, &TableroJornada::EquipoPedido);
    QCOMPARE(QApplication::focusWidget(), tablero_->Guion(0));  // ready for the first result
    QCOMPARE(NombreAccesible(tablero_->Guion(0)), QString("EQUIPO 1 - EQUIPO 4: sin jugar"));
    Teclas("21");
    QCOMPARE(Marcador(0), QString("2-1"));
    QCOMPARE(ventana_->windowTitle(), NombreLiga() + "*");
    QVERIFY(tablero_->Espacio().isActive());  // the standings follow as after clicks
    QCOMPARE(NombreAccesible(tablero_->Guion(0)),
             QString("EQUIPO 1 - EQUIPO 4: Local 2, Visitante 1"));
    QCOMPARE(NombreAccesible(tablero_->GolIzquierda(0)), QString("Local 2"));
    QVERIFY(tablero_->GolIzquierda(0)->styleSheet() != tablero_->GolIzquierda(1)->styleSheet());
    Tecla(Qt::Key_Left);
    Teclas("0");
    QCOMPARE(Marcador(0), QString("0-1"));
    Tecla(Qt::Key_Plus);
    Tecla(Qt::Key_Plus);
    QCOMPARE(Marcador(0), QString("0-3"));  // after a digit the away side waits
    Tecla(Qt::Key_Minus);
    QCOMPARE(Marcador(0), QString("0-2"));
    Tecla(Qt::Key_Return);
    QCOMPARE(partidos.size(), 1);
    QCOMPARE(partidos.at(0).at(0).toInt(), 0);
    auto* hoja = ventana_->findChild<PantPartido*>();
    QVERIFY(hoja && hoja->isVisible());
    QCOMPARE(hoja->focusWidget(), hoja->Tabla(0));  // on the first home player's name
    for (int lado : {0, 1})
      QCOMPARE(hoja->Tabla(lado)->currentIndex(),
               hoja->Tabla(lado)->Modelo()->index(1, kColNombre));
    hoja->Cancelar();
    Procesar();
    // Back from the sheet the keys go on where they were.
    QVERIFY(QTest::qWaitForWindowActive(ventana_.get()));
    QCOMPARE(QApplication::focusWidget(), tablero_->Guion(0));
    Tecla(Qt::Key_Right);
    Tecla(Qt::Key_E);  // the away side's card: "EQUIPO 4"
    QCOMPARE(equipos.size(), 1);
    QCOMPARE(equipos.at(0).at(0).toInt(), 3);
    QVERIFY(ventana_->FichaEquipo());
    ventana_->FichaEquipo()->Cancelar();
    Procesar();
    QVERIFY(QTest::qWaitForWindowActive(ventana_.get()));
    QCOMPARE(QApplication::focusWidget(), tablero_->Guion(0));

    // Down and Tab go to the next matches; Up comes back.
    Tecla(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), tablero_->Guion(1));
    Tecla(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tablero_->Guion(2));
    Teclas("00");
    Tecla(Qt::Key_Up);
    Tecla(Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), tablero_->Guion(0));
    QCOMPARE(Marcador(2), QString("0-0"));

    // Supr deletes after the mouse's question; a locked match takes no digit.
    guion_.EsperaPregunta("Estas Seguro de que eliminas el partido?", "AVISO", Respuesta::No);
    Tecla(Qt::Key_Delete);
    QCOMPARE(Marcador(0), QString("0-2"));
    guion_.EsperaPregunta("Estas Seguro de que eliminas el partido?", "AVISO", Respuesta::Si);
    Tecla(Qt::Key_Backspace);
    QCOMPARE(Marcador(0), QString("-"));
    QVERIFY(!EsCierto(Partido1(0).Jugado));
    Tecla(Qt::Key_Down);
    Tecla(Qt::Key_B);
    QVERIFY(Partido1(1).Bloqueado());
    Teclas("3");
    QCOMPARE(Marcador(1), QString("-"));
    Tecla(Qt::Key_Return);  // no sheet for an unplayed match
    QCOMPARE(partidos.size(), 1);

    // The rounds, from the match and from the bar.
    Tecla(Qt::Key_PageDown);
    QCOMPARE(int(Liga().JornadaActual), 2);
    Tecla(Qt::Key_Left, Qt::ControlModifier);
    Tecla(Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(int(Liga().JornadaActual), 10);
    QCOMPARE(Hijo<QPushButton>(tablero_, "BotonJornada")->text(), QString("10"));
    Hijo<QPushButton>(tablero_, "BotonJorSig")->setFocus(Qt::TabFocusReason);
    Tecla(Qt::Key_PageUp);
    QCOMPARE(int(Liga().JornadaActual), 9);
  }

  // Menu titles and items each with their own letter; Alt+A opens "Archivo"; the shortcuts.
  void MenusConMnemonicosYAtajos() {
    AbrirTablero();
    QStringList faltas = FaltasDeMnemonicos("menu bar", ventana_->menuBar()->actions());
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join("\n")));
    QCOMPARE(ventana_->Accion("MenuArchivoAbrir")->shortcuts(),
             QList<QKeySequence>({QKeySequence("Ctrl+A"), QKeySequence("Ctrl+O")}));
    QCOMPARE(tablero_->findChild<QPushButton*>("BotonPrint")->shortcut(), QKeySequence("Ctrl+P"));
    QCOMPARE(Hijo<QPushButton>(tablero_, "BotonAyuda")->shortcut(), QKeySequence("F1"));
    QVERIFY(ventana_->Accion("MenuAyudaContenidos")->shortcut().isEmpty());  // one F1 at a time

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    auto* archivo = qobject_cast<QMenu*>(ventana_->Accion("MenuArchivoAbrir")->parent());
    QVERIFY(archivo);
    QTRY_VERIFY(archivo->isVisible());
    archivo->close();

    QTest::keyClick(ventana_.get(), Qt::Key_F1);
    QVERIFY(ventana_->Ayuda() && ventana_->Ayuda()->isVisible());
    ventana_->Ayuda()->close();
  }

  // Escape closes a companion window (pressing its "Cancelar" or "Cerrar" where it has one),
  // never the main window or the statistics box.
  void EscapeCierraLasVentanas() {
    AbrirPrincipal();
    QVERIFY(ventana_->IntentarAbrirFichero(EscribirLigaDemo(Ruta(NombreLiga()))));
    Procesar();
    PantallaPrincipal& p = *ventana_;
    const std::pair<const char*, std::function<QWidget*()>> casos[] = {
        {"referees",
         [&]() -> QWidget* {
           p.Accion("MenuOpcionesArbitros")->trigger();
           return p.findChild<PantArbitros*>();
         }},
        {"cross-table",
         [&]() -> QWidget* {
           p.Tablas()->MostrarTablaX();
           return p.Tablas()->TablaX();
         }},
        {"league statistics",
         [&]() -> QWidget* {
           p.Accion("MenuEstadisticasLiga")->trigger();
           return p.VentanaEstLiga();
         }},
        {"match sheet",
         [&]() -> QWidget* {
           IrALaPrimeraJornada(p);
           return PantPartido::Abrir(p, 0);
         }},
        {"help",
         [&]() -> QWidget* {
           p.MostrarAyuda(0);
           return p.Ayuda();
         }},
    };
    for (const auto& [nombre, abrir] : casos) {
      QPointer<QWidget> w = abrir();
      QVERIFY2(w && w->isVisible(), nombre);
      w->activateWindow();
      // A window of the main window counts as active while the main window is: wait for its own
      // activation, or the key goes to the main window.
      QTRY_VERIFY2(QApplication::activeWindow() == w, nombre);
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.data(),
                      Qt::Key_Escape);
      Procesar();
      QVERIFY2(!w || !w->isVisible(), nombre);
      QVERIFY2(p.isEnabled(), nombre);  // the opener is given back its controls
    }
    p.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(p.EstadisticasJornada(), Qt::Key_Escape);
    Procesar();
    QVERIFY(p.isVisible());
    QVERIFY(p.EstadisticasJornada()->isVisible());
  }
};

QTEST_MAIN(TecladoTest)
#include "TecladoTest.moc"
