/*
 * Shows a list of matches as a grid and sends that same list to paper or to HTML.
 * MostrarListaPartidos has to come first: it keeps a copy of the list, fills the grid and sets the
 * caption, and the two outputs draw on that state. Printing goes back to the kept list and the
 * caption, while the HTML export takes the grid's contents.
 */
#include "competition/PantallaResultados.h"

#include <QMenuBar>
#include <QStatusBar>
#include <algorithm>

#include "competition/RejillasTablas.h"
#include "reports/Informes.h"
#include "reports/SalidaInformes.h"
#include "reports/SalidaTablas.h"
#include "ui/Dialogos.h"
#include "ui/UnidadesVista.h"

namespace tornelo {

PantallaResultados::PantallaResultados(const EstadoLiga& estado, Dialogos& dialogos, QWidget* padre)
    : QMainWindow(padre, Qt::Window), estado_(estado), dialogos_(dialogos) {
  setObjectName("PantallaResultados");
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle("Partidos");
  tabla_ = new VistaRejilla(this);
  tabla_->setObjectName("TablaResultados");
  setCentralWidget(tabla_);
  QAction* imprimir = menuBar()->addAction("&Imprimir");
  imprimir->setObjectName("ImprimirlosResultados");
  QAction* html = menuBar()->addAction("&HTML");
  html->setObjectName("MenuExtraer");
  connect(imprimir, &QAction::triggered, this, &PantallaResultados::Imprimir);
  connect(html, &QAction::triggered, this, &PantallaResultados::ExportarHTML);
}

void PantallaResultados::MostrarListaPartidos(const ListaPartidos& lista, const QString& titulo) {
  lista_ = lista;
  const Rejilla r = RejillaDeResultados(estado_, lista_);
  tabla_->Mostrar(r);
  int ancho = 0;
  for (int k = 0; k < r.Columnas(); ++k) ancho += tabla_->columnWidth(k);
  // The height stops growing at 20 rows: 8 matches get room for 8, 35 get room for 20 and the rest
  // is reached by scrolling.
  const int filas = std::min(r.Filas(), 20);
  resize(ancho + 40, menuBar()->sizeHint().height() + filas * Pixeles(tabla_, r.AltoFila) + 60);
  setWindowTitle(titulo);
  show();
  raise();
  activateWindow();
  tabla_->setFocus();
}

void PantallaResultados::Imprimir() {
  std::vector<PartidoDeLista> lista;
  for (const PartidoListado& p : lista_.Partidos()) lista.push_back({p.Jornada, p.Hueco});
  // The heading on paper is the window's caption, so it follows the last list shown.
  const std::string titulo = windowTitle().toStdString();
  // The results list stays silent on printer failures and checks only the paper's width.
  const auto r =
      SalidaInformes::ImprimirPagina(estado_, "Partidos", [&](Pagina& pagina, bool& impreso) {
        const ResultadoPapel papel = ImprimirListaPartidos(estado_, lista, titulo, pagina);
        impreso = papel == ResultadoPapel::Correcto;
        return papel;
      });
  // A failure is reported without returning, so a status text, if there is one, still reaches the
  // status bar.
  if (r.papel != ResultadoPapel::Correcto) {
    Avisar(dialogos_, MensajeDe(r.papel));
  }
  if (!r.estado.isEmpty()) statusBar()->showMessage(r.estado);
}

void PantallaResultados::ExportarHTML() {
  const QString hecho = SalidaTablas::ExportarHTML(estado_, tabla_->Contenido());
  if (!hecho.isEmpty()) statusBar()->showMessage(hecho);
}

}  // namespace tornelo
