// The player lists from "Estadísticas" → "Jugadores": opening from the menu with the main window
// waiting, the menus of the list, printing, HTML and the double clicks.
#include <QFile>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include "Celdas.h"
#include "Hijos.h"
#include "PruebaVentana.h"
#include "board/TableroJornada.h"
#include "competition/GestorTablas.h"
#include "competition/PantallaResultados.h"
#include "people/Marca.h"
#include "people/PantGoles.h"
#include "people/PantJugador.h"
#include "reports/ExportacionHTML.h"
#include "reports/SalidaInformes.h"
#include "tests/comun/LigaDePrueba.h"
#include "ui/UnidadesVista.h"

using namespace tornelo;

class PantGolesTest : public PruebaVentana {
  Q_OBJECT

 private:
  // Equipo 1: keeper 1 and forwards 9 (3 goals) and 10 (2 goals, 12 matches);
  // Equipo 2: forward 7 (3 goals in 2 matches). Round 1 Equipo 1 - Equipo 2 played 2-1 with
  // 9 scoring twice and 7 once.
  void Preparar() {
    AbrirPrincipal(2);
    auto& l = ventana_->Estado().liga;
    const auto jugador = [&](int equipo, int dorsal, int posicion, const char* apodo, int goles,
                             int jugados) {
      l.Equipos[equipo].Plantilla.Agregar(
          prueba::JugadorAMano(dorsal, posicion, apodo, goles, jugados));
    };
    jugador(0, 1, kPosicionPortero, "PORTERO", 1, 1);
    jugador(0, 9, 3, "NUEVE", 3, 1);
    jugador(0, 10, 3, "DIEZ", 2, 12);
    jugador(1, 7, 3, "SIETE", 3, 2);
    Partido& p = l.Partidos[0][0];
    p.Jugado = kVerdadero;
    p.Goles = {2, 1, 0};
    p.Alineacion[0][0] = {1, 0, 0};
    p.Alineacion[0][9] = {9, 0, 2};
    p.Alineacion[1][9] = {7, 0, 1};
  }
  PantGoles* Abrir(const QString& lista) {
    ventana_->Accion("MenuJugadores" + lista)->trigger();
    return ventana_->findChild<PantGoles*>();
  }
  QStringList Columna(PantGoles* v, int c) {
    QStringList textos;
    for (int f = 1; f < Hijo<VistaRejilla>(v, "TablaGoles")->model()->rowCount(); ++f)
      textos << TextoCelda(Hijo<VistaRejilla>(v, "TablaGoles"), f, c);
    return textos;
  }
  void Esperan(bool esperan) {
    QCOMPARE(ventana_->menuBar()->isEnabled(), !esperan);
    QCOMPARE(ventana_->Tablero()->isEnabled(), !esperan);
  }

 private slots:
  void seAbreDesdeElMenuYLaPrincipalEspera() {
    Preparar();
    PantGoles* v = Abrir("Goleadores");
    QVERIFY(v);
    QVERIFY(v->isVisible());
    QCOMPARE(v->windowTitle(), QString("Goleadores (8 Goles)"));
    // Goals, then matches played, both descending.
    QCOMPARE(Columna(v, kColPrimera), (QStringList{"SIETE (7)", "NUEVE (9)", "DIEZ (10)"}));
    Esperan(true);
    v->close();
    QTRY_VERIFY(ventana_->findChild<PantGoles*>() == nullptr);
    Esperan(false);
  }

  // A damaged or foreign league can hold negative goal totals: each of the five lists opens and
  // shows a signed ratio instead of ending the program.
  void cadaListaAbreConTotalesNegativos() {
    Preparar();
    auto& l = ventana_->Estado().liga;
    l.Equipos[0].Plantilla[0].GolesJugador = -3;  // PORTERO, 1 match
    l.Equipos[0].Plantilla[1].GolesJugador = -4;  // NUEVE, 1 match
    l.Equipos[1].Plantilla[0].Amarillas = 1;
    l.Equipos[1].Plantilla[0].Rojas = 1;
    for (const QString lista : {"Todos", "Goleadores", "Porteros", "Amonestados", "Expulsados"}) {
      PantGoles* v = Abrir(lista);
      QVERIFY2(v, qPrintable(lista));
      if (lista == "Todos")
        QVERIFY(Columna(v, kColMedia).contains("-4,0") || Columna(v, kColMedia).contains("-4.0"));
      if (lista == "Porteros")  // (C + v - P) / P = (-3 + 1 - 1) / 1
        QCOMPARE(Columna(v, kColMedia).first().remove(',').remove('.'), QString("-30"));
      v->close();
      QTRY_VERIFY(ventana_->findChild<PantGoles*>() == nullptr);
    }
  }

  void unaListaSinJugadoresNoHaceNada() {
    Preparar();
    QVERIFY(!Abrir("Expulsados"));
    Esperan(false);
    QCOMPARE(guion_.Hechas().size(), 0);
  }

  void losMenusOrdenanColoreanYEnsanchan() {
    Preparar();
    PantGoles* v = Abrir("Goleadores");
    QVERIFY(v);
    QCOMPARE(v->Accion("OrdGen")->text(), QString("&Goles"));
    QCOMPARE(v->Accion("AgrandarEstadisticas")->text(), QString("&<<"));
    QVERIFY(v->Accion("OrdFicha")->isEnabled());
    // Ascending on the goals, then the matches.
    v->Accion("Ascendente")->trigger();
    QVERIFY(!v->Accion("Ascendente")->isChecked());
    v->Accion("Ascendente")->trigger();
    QCOMPARE(Columna(v, kColPrimera), (QStringList{"DIEZ (10)", "NUEVE (9)", "SIETE (7)"}));
    v->Accion("OrdEquipos")->trigger();
    QCOMPARE(Columna(v, kColSegunda), (QStringList{"EQUIPO 1", "EQUIPO 1", "EQUIPO 2"}));
    QCOMPARE(v->Lista().orden, int(kColSegunda));

    const QColor delantero = ColorQt(ColoresDemarcacion(3));
    QCOMPARE(FondoCelda(Hijo<VistaRejilla>(v, "TablaGoles"), 1, 0), delantero);
    v->Accion("MenuColor")->trigger();
    QCOMPARE(v->Accion("MenuColor")->text(), QString("&COLOR"));
    QCOMPARE(FondoCelda(Hijo<VistaRejilla>(v, "TablaGoles"), 1, 0), QColor(Qt::white));

    const int ancho = v->width();
    v->Accion("AgrandarEstadisticas")->trigger();
    QCOMPARE(v->Accion("AgrandarEstadisticas")->text(), QString("&>>"));
    QVERIFY(!v->Accion("OrdFicha")->isEnabled());
    QCOMPARE(Hijo<VistaRejilla>(v, "TablaGoles")->columnWidth(kColFicha), 0);
    QVERIFY(v->width() < ancho);
    v->close();
    QTRY_VERIFY(ventana_->findChild<PantGoles*>() == nullptr);
    PantGoles* siguiente = Abrir("Todos");  // the next list opens narrow too
    QVERIFY(siguiente);
    QCOMPARE(siguiente->Accion("AgrandarEstadisticas")->text(), QString("&>>"));
    QCOMPARE(Hijo<VistaRejilla>(siguiente, "TablaGoles")->columnWidth(kColFicha), 0);
  }

  // How the lists were left belongs to the run, not to the league: a season imported in its
  // place (a whole new league state) still opens its lists narrow.
  void laAnchuraSigueTrasImportarUnaTemporada() {
    Preparar();
    PantGoles* v = Abrir("Todos");
    QVERIFY(v);
    v->Accion("AgrandarEstadisticas")->trigger();
    v->close();
    QTRY_VERIFY(ventana_->findChild<PantGoles*>() == nullptr);
    QFile csv(Ruta("t.csv"));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write(
        "Date,HomeTeam,AwayTeam,FTHG,FTAG\n10/08/2024,Celta,Betis,1,0\n17/08/"
        "2024,Betis,Celta,0,0\n");
    csv.close();
    guion_.EsperaAbrir(csv.fileName());
    guion_.EsperaImportacion();
    ventana_->Accion("MenuArchivoImportar")->trigger();
    QCOMPARE(ventana_->Estado().NumEquipos, 2);
    ventana_->Estado().liga.Equipos[0].Plantilla.Agregar(prueba::JugadorAMano(9, 3, "NUEVE", 1, 1));
    PantGoles* siguiente = Abrir("Todos");
    QVERIFY(siguiente);
    QCOMPARE(siguiente->Accion("AgrandarEstadisticas")->text(), QString("&>>"));
    QCOMPARE(Hijo<VistaRejilla>(siguiente, "TablaGoles")->columnWidth(kColFicha), 0);
  }

  void imprimirPideLaListaEstrechaYLuegoImprime() {
    Preparar();
    PantGoles* v = Abrir("Todos");
    QVERIFY(v);
    guion_.EsperaMensaje("Pulsa << para poder Imprimir", "AVISO");
    v->Accion("ImprimirEstadisticas")->trigger();
    QCOMPARE(guion_.Pendientes(), 0);
    v->Accion("AgrandarEstadisticas")->trigger();
    v->Accion("ImprimirEstadisticas")->trigger();
    // Without a printer the pages become a PDF in the export folder, named in the status bar.
    QVERIFY(v->statusBar()->currentMessage().contains("TablaGoles"));
  }

  void htmlEscribeLaTablaSinLasColumnasOcultas() {
    Preparar();
    PantGoles* v = Abrir("Porteros");
    QVERIFY(v);
    QCOMPARE(v->windowTitle(), QString("Porteros"));
    v->Accion("MenuExtraer")->trigger();
    const auto carpeta = CarpetaExtraccion(SalidaInformes::CarpetaBase(ventana_->Estado()),
                                           ventana_->Estado().TituloFichero);
    QVERIFY(carpeta);
    QFile html(SalidaInformes::Texto(*carpeta / "TablaGoles.htm"));
    QVERIFY(html.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(html.readAll());
    QVERIFY(texto.contains("PORTERO (1)"));
    QCOMPARE(texto.count("<tr>"), 2);
    QCOMPARE(texto.count("<td") + texto.count("<TD"), 2 * 9);  // columns 5 and 6 left out
    QVERIFY(v->statusBar()->currentMessage().startsWith("HTML guardado en "));
  }

  void dobleClicLlevaALosPartidosOAlJugador() {
    Preparar();
    PantGoles* v = Abrir("Goleadores");
    QVERIFY(v);
    QSignalSpy pedido(v, &PantGoles::JugadorPedido);
    v->DobleClic(3, kColSegunda);  // DIEZ, third of his squad
    QCOMPARE(pedido.size(), 1);
    QCOMPARE(pedido[0][0].toInt(), 0);
    QCOMPARE(pedido[0][1].toInt(), 2);
    // The card opens on that player; the list waits for it and comes back when it is cancelled.
    PantJugador* tarjeta = ventana_->findChild<PantJugador*>();
    QVERIFY(tarjeta && tarjeta->isVisible());
    QCOMPARE(tarjeta->DatosFicha().equipo, 0);
    QCOMPARE(tarjeta->DatosFicha().jugador, 2);
    QVERIFY(!v->isEnabled());
    tarjeta->Cancelar();
    QVERIFY(v->isEnabled());
    v->DobleClic(2, kColCuenta);  // NUEVE scored twice in round 1
    PantallaResultados* r = ventana_->Tablas()->Resultados();
    QVERIFY(r);
    QVERIFY(r->isVisible());
    QCOMPARE(r->windowTitle(), QString("Partidos de NUEVE (Con Goles)"));
    QCOMPARE(r->Lista().Cuenta(), 2);
    r->close();
    v->DobleClic(3, kColJugados);  // DIEZ's matches were typed in: nothing to show
    QVERIFY(!r->isVisible());
  }

  void unaFilaSeRefrescaTrasGuardarLaFicha() {
    Preparar();
    PantGoles* v = Abrir("Todos");
    QVERIFY(v);
    const int fila = Columna(v, kColSegunda).indexOf("SIETE (7)") + 1;
    ventana_->Estado().liga.Equipos[1].Plantilla[0].Apodo.Asignar("SIETE BIS");
    ventana_->Estado().liga.Equipos[1].Plantilla[0].GolesJugador = 12;
    v->RefrescarFila(fila);
    QCOMPARE(TextoCelda(Hijo<VistaRejilla>(v, "TablaGoles"), fila, kColSegunda),
             QString("SIETE BIS (7)"));
    QCOMPARE(TextoCelda(Hijo<VistaRejilla>(v, "TablaGoles"), fila, kColCuenta), QString("12"));
  }
};

QTEST_MAIN(PantGolesTest)
#include "PantGolesTest.moc"
