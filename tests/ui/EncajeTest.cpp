// No text cut: every window a user reaches, opened on the league whose names and numbers are as
// long as the file holds them, shows each text whole, or elided with its whole text as tooltip.
// And the rule itself on single boxes: shrunk, elided, widened, and the check catching a box
// left too small.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "Celdas.h"
#include "Cortes.h"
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
#include "competition/VistaGraficoEvolucion.h"
#include "league/ListaPartidos.h"
#include "people/PantArbitros.h"
#include "people/PantGoles.h"
#include "people/PantJugador.h"
#include "people/PantLista.h"
#include "people/PantPartido.h"
#include "people/PantPlantilla.h"
#include "people/PantallaBlock.h"
#include "people/PantallaInfo.h"
#include "people/PantallaUnArbitro.h"
#include "reports/VistaRejilla.h"
#include "shell/PantallaEquipos.h"
#include "shell/PantallaNombres.h"
#include "tactics/PantTacticas.h"
#include "tactics/PantallaTacticasPartido.h"
#include "ui/Encaje.h"
#include "ui/TextoQt.h"
#include "ui/UnidadesVista.h"

using namespace tornelo;

namespace {

void Procesar() {
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

const QString kLargo = QString(18, 'W');

}  // namespace

class EncajeTest : public PruebaVentana {
  Q_OBJECT

 private:
  QStringList faltas_;
  QStringList vistas_;

  // The window's cut texts, each under the window's name.
  void Mirar(const QString& nombre, QWidget* ventana) {
    if (!ventana) {
      faltas_ << nombre + ": did not open";
      return;
    }
    Procesar();
    vistas_ << nombre;
    for (const QString& f : TextosCortados(ventana)) faltas_ << nombre + " — " + f;
  }

  // The window `abrir` opens, looked at and closed by `cerrar`.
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

  void VerMarcador(PantallaPrincipal& p) {
    Mirar("main window", &p);
    Mirar("round statistics", p.EstadisticasJornada());
  }

  void VerTablas(PantallaPrincipal& p) {
    GestorTablas* tablas = p.Tablas();
    Hijo<QPushButton>(p.Tablero(), "BotonClasificacion")->click();
    QPointer<PantallaClasificacion> clas = tablas->Clasificacion();
    Mirar("standings", clas);
    if (!clas) return;
    Ver<PantallaEvolucion>("evolution", [&] {
      clas->AbrirEvolucion();
      if (PantallaEvolucion* evol = tablas->Evolucion()) VerLeyenda(evol);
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
      const EstadoLiga& e = p.Estado();
      ListaPartidos partidos;
      for (int j = 0; j < e.NumJornadas; ++j)
        for (int s = 0; s < e.NumEquipos / 2; ++s)
          if (e.liga.Partidos[j][s].Equipos[0] == 0 || e.liga.Partidos[j][s].Equipos[1] == 0)
            partidos.Agregar(j, s);
      tablas->MostrarListaPartidos(partidos, "Partidos de un equipo");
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
    // The first round has results: its sheets open.
    for (int i = 0; i < p.Estado().NumJornadas && p.Estado().JornadaActual > 1; ++i)
      Hijo<QPushButton>(p.Tablero(), "BotonJorAnt")->click();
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
      plantilla->CambiarExpansion();
      Mirar("squad, other columns", plantilla);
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
      auto* grafico = p.findChild<PantEstEquipo*>();
      if (grafico) VerRotulo(grafico);
      return grafico;
    });
    Ver<PantTacticas>("team tactics", [&] {
      emit ficha->TacticasPedidas(0);
      return p.findChild<PantTacticas*>();
    });
    ficha->Cancelar();
    Procesar();
  }

  // The chart paints its caption itself: compared with another team it holds two long names,
  // which it must show whole or elided with the whole caption as tooltip.
  void VerRotulo(PantEstEquipo* grafico) {
    grafico->List1()->setCurrentIndex(1);
    grafico->ElegirComparado(1);
    GraficoBarras* barras = grafico->Graph1();
    barras->grab();  // painted: the caption is fitted as it is drawn
    const QString titulo = Q(barras->Contenido().titulo);
    QFont negrita = barras->font();
    negrita.setBold(true);
    if (AnchoTexto(negrita, titulo) > barras->width() && barras->toolTip() != titulo)
      faltas_ << "team chart — caption \"" + titulo + "\" cut without its tooltip";
  }

  // The chart's legend is painted by the chart: a name elided there is whole in its tooltip.
  void VerLeyenda(PantallaEvolucion* evol) {
    evol->ElegirEquipos({0, 1, 2});
    VistaGraficoEvolucion* grafico = Hijo<VistaGraficoEvolucion>(evol, "Barras");
    if (grafico->Lineas() == 0) faltas_ << "evolution — no line charted";
    for (int i = 0; i < grafico->Lineas(); ++i) {
      const QString nombre = grafico->Linea(i)->name();
      const bool elidido = nombre.endsWith(QChar(0x2026));
      if (elidido && !grafico->toolTip().split('\n').contains(
                         QString::fromStdString(evol->Grafico().lineas[i].nombre)))
        faltas_ << "evolution — legend \"" + nombre + "\" elided without its tooltip";
      if (!elidido && nombre != QString::fromStdString(evol->Grafico().lineas[i].nombre))
        faltas_ << "evolution — legend \"" + nombre + "\" is not the team's name";
    }
  }

  void VerListas(PantallaPrincipal& p) {
    for (const char* lista : {"Todos", "Goleadores", "Porteros", "Amonestados", "Expulsados"}) {
      QAction* accion = p.Accion(QString("MenuJugadores") + lista);
      if (!accion->isEnabled()) continue;  // nobody of this league qualifies
      Ver<PantGoles>(
          QString("player list ") + lista,
          [&] {
            accion->trigger();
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
  }

 private slots:
  void cleanup() { Terminar(); }

  // Every window a user reaches, on the league of the longest names: nothing cut.
  void NingunTextoCortadoEnLasVentanas() {
    AbrirPrincipal();
    QVERIFY(ventana_->IntentarAbrirFichero(EscribirLigaNombresLargos(Ruta(NombreLiga()))));
    Procesar();
    PantallaPrincipal& p = *ventana_;
    VerMarcador(p);
    VerTablas(p);
    VerPartido(p);
    VerFichas(p);
    VerListas(p);
    PantallaEquipos equipos(guion_, nullptr);
    equipos.show();
    Mirar("new league", &equipos);
    equipos.hide();
    PantallaNombres nombres(guion_, nullptr);
    nombres.Abrir(26);
    Mirar("new league names", &nombres);
    nombres.hide();
    for (const QString& f : faltas_) qInfo("%s", qPrintable(f));
    QVERIFY2(faltas_.isEmpty(), qPrintable(QString("%1 texts cut").arg(faltas_.size())));
    // Every window was looked at (the demo's season has goals and cards for every list).
    QVERIFY2(vistas_.size() == 28, qPrintable(vistas_.join(", ")));
  }

  // The rule on single boxes, and the check catching a box the rule was not applied to.
  void ReglaPorCaja_data() {
    QTest::addColumn<QString>("caja");
    QTest::addColumn<int>("ancho");
    QTest::addColumn<bool>("encajada");
    QTest::addColumn<int>("cortes");
    QTest::newRow("label that fits") << "etiqueta" << 400 << false << 0;
    QTest::newRow("label too small, left") << "etiqueta" << 60 << false << 1;
    QTest::newRow("label too small, fitted") << "etiqueta" << 60 << true << 0;
    QTest::newRow("button too small, left") << "boton" << 60 << false << 1;
    QTest::newRow("button too small, fitted") << "boton" << 60 << true << 0;
    QTest::newRow("check box too small, fitted") << "casilla" << 60 << true << 0;
    QTest::newRow("edit box too small, left") << "caja" << 60 << false << 1;
    QTest::newRow("edit box too small, fitted") << "caja" << 60 << true << 0;
  }
  void ReglaPorCaja() {
    QFETCH(QString, caja);
    QFETCH(int, ancho);
    QFETCH(bool, encajada);
    QFETCH(int, cortes);
    QWidget ventana;
    QWidget* w = nullptr;
    if (caja == "etiqueta") {
      auto* l = new QLabel(&ventana);
      encajada ? EncajarTexto(l, kLargo) : l->setText(kLargo);
      w = l;
    } else if (caja == "boton" || caja == "casilla") {
      QAbstractButton* b = caja == "boton"
                               ? static_cast<QAbstractButton*>(new QPushButton(&ventana))
                               : new QCheckBox(&ventana);
      encajada ? EncajarTexto(b, kLargo) : b->setText(kLargo);
      w = b;
    } else {
      auto* c = new QLineEdit(&ventana);
      encajada ? EncajarTexto(c, kLargo) : c->setText(kLargo);
      w = c;
    }
    w->setGeometry(0, 0, ancho, 24);  // the box gets its width after its text: fitted again
    ventana.resize(500, 40);
    ventana.show();
    Procesar();
    const QStringList faltas = TextosCortados(&ventana);
    QVERIFY2(faltas.size() == cortes, qPrintable(faltas.join("\n")));
    if (encajada && ancho < 100) {
      QCOMPARE(w->toolTip(), kLargo);  // the whole text, as it no longer shows whole
      QVERIFY(w->font().pointSizeF() < ventana.font().pointSizeF());  // shrunk first
    }
    // Given room again, the box shows the whole text in its own font.
    if (encajada) {
      w->setGeometry(0, 0, 490, 24);
      Procesar();
      QVERIFY(TextosCortados(&ventana).isEmpty());
      QCOMPARE(w->font(), ventana.font());
      QCOMPARE(w->toolTip(), QString());
    }
  }

  // A name with markup characters shows as typed: a label would otherwise read "<b>" as bold
  // and draw only "W&M", narrower than the name.
  void UnNombreConMarcasSeMuestraTalCual() {
    QWidget ventana;
    auto* l = new QLabel(&ventana);
    const QString nombre = "<b>W&amp;M</b>";
    EncajarTexto(l, nombre);
    l->setGeometry(0, 0, 400, 24);
    ventana.show();
    Procesar();
    QCOMPARE(l->text(), nombre);
    QVERIFY(l->sizeHint().width() >= AnchoTexto(l->font(), nombre));
  }

  // A grid widens a column for its heading and its numbers and elides its names with the whole
  // name as tooltip; a plain table left narrow is caught.
  void RejillaEnsanchaNumerosYEllideNombres() {
    Rejilla r("prueba", 2, 2);
    r.FilasFijas = 1;
    r.En(0, 0).Texto = "Jugados en casa";
    r.En(1, 0).Texto = "2147483647";
    r.En(0, 1).Texto = "Nombre";
    r.En(1, 1).Texto = kLargo.toStdString();
    r.FijarAnchoColumna(0, 150);
    r.FijarAnchoColumna(1, 1200);
    VistaRejilla vista;
    vista.resize(600, 200);
    vista.Mostrar(r);
    vista.show();
    Procesar();
    QVERIFY2(TextosCortados(&vista).isEmpty(), qPrintable(TextosCortados(&vista).join("\n")));
    QVERIFY(vista.columnWidth(0) > Pixeles(&vista, 150));
    QCOMPARE(vista.columnWidth(1), Pixeles(&vista, 1200));
    QCOMPARE(ConsejoCelda(&vista, 1, 1), kLargo);
    QCOMPARE(TextoCelda(&vista, 1, 1), kLargo);  // the view elides it as it draws

    vista.setColumnWidth(0, 20);  // a width made too small past the rule
    QVERIFY2(TextosCortados(&vista).size() == 2, qPrintable(TextosCortados(&vista).join("\n")));
  }
};

QTEST_MAIN(EncajeTest)
#include "EncajeTest.moc"
