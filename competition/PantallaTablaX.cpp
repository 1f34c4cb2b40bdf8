/*
 * Shows the cross-table of results and turns a double click on a cell into a request to open its
 * match. RellenarTablaX builds the contents, keeps the team order for later clicks and sizes the
 * window. Double clicks move the league's JornadaActual, which is shared with the rest of the
 * program, so the round found on filling is remembered and put back on closing. Printing, copying
 * and HTML all work from the grid as it is shown.
 */
#include "competition/PantallaTablaX.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <algorithm>

#include "competition/RejillasTablas.h"
#include "competition/TablaX.h"
#include "reports/SalidaInformes.h"
#include "reports/SalidaTablas.h"
#include "ui/Dialogos.h"
#include "ui/UnidadesVista.h"

namespace tornelo {

PantallaTablaX::PantallaTablaX(EstadoLiga& estado, Dialogos& dialogos, QWidget* padre)
    : QMainWindow(padre, Qt::Window), estado_(estado), dialogos_(dialogos) {
  setObjectName("PantallaTablaX");
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle("Tabla de Resultados");
  tabla_ = new VistaRejilla(this);
  tabla_->setObjectName("TablaX");
  tabla_->setToolTip("Doble Click para ver los datos del Partido");
  setCentralWidget(tabla_);
  const struct {
    const char* nombre;
    const char* texto;
    void (PantallaTablaX::*accion)();
  } menus[] = {
      {"ImprimeTabla", "&Imprimir", &PantallaTablaX::Imprimir},
      {"MenuCopiarPortapapeles", "&Copiar Portapapeles", &PantallaTablaX::CopiarPortapapeles},
      {"MenuExtraer", "&HTML", &PantallaTablaX::ExportarHTML}};
  for (const auto& m : menus) {
    QAction* a = menuBar()->addAction(m.texto);
    a->setObjectName(m.nombre);
    connect(a, &QAction::triggered, this, m.accion);
  }
  connect(tabla_, &VistaRejilla::DobleClic, this, &PantallaTablaX::DobleClic);
}

void PantallaTablaX::RellenarTablaX() {
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  // Has to be read before any double click can change JornadaActual, as closeEvent restores this
  // value.
  jornadaAlAbrir_ = estado_.JornadaActual;
  const ContenidoTablaX contenido = ConstruirTablaX(estado_);
  // DobleClic finds the teams of a row and column through this order, so it must come from the
  // same contents as the grid.
  orden_ = contenido.orden;
  tabla_->Mostrar(RejillaDeTablaX(contenido));
  Dimensionar(contenido);
  show();
  raise();
  activateWindow();
  QGuiApplication::restoreOverrideCursor();
}

// Large enough for every column and row, at least the original layout's size, and no larger
// than the screen (the placement rule keeps it inside); the person can resize it.
void PantallaTablaX::Dimensionar(const ContenidoTablaX& contenido) {
  const int marco = 2 * tabla_->frameWidth();
  const int barra = tabla_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tabla_);
  const Rejilla& r = tabla_->Contenido();
  const int ancho = std::max(Pixeles(tabla_, contenido.ancho), tabla_->AnchoColumnas() + marco);
  const int alto = std::max(Pixeles(tabla_, contenido.alto),
                            r.Filas() * tabla_->verticalHeader()->defaultSectionSize() + marco);
  const int resto = menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
  QSize tamano(ancho, alto + resto);
  if (const QScreen* pantalla = screen()) {
    // Room left for the window's frame; a grid that is cut gets its scroll bars' room too.
    const QSize area = pantalla->availableGeometry().size() - QSize(16, 40);
    if (tamano.height() > area.height()) tamano.rwidth() += barra;
    // Tested after the width has grown for the vertical bar, since that growth can itself cause a
    // cut. With an area of 1264x984, a bar of 16 and a size of 1255x1000, the width becomes 1271,
    // the height then 1016, and the result is bounded to 1264x984.
    if (tamano.width() > area.width()) tamano.rheight() += barra;
    tamano = tamano.boundedTo(area);
  }
  setMinimumSize(200, 150);
  resize(tamano);
}

void PantallaTablaX::DobleClic(int fila, int columna) {
  const DobleClicTablaX d = DobleClicEnTablaX(estado_, orden_, fila, columna);
  // A cell without a played match leaves the round shown as it was.
  if (d.jornada == 0) return;
  // Set before the lock is looked at, so a blocked match also moves the current round, and before
  // the signal, so its receivers already find the new round.
  estado_.JornadaActual = static_cast<uint8_t>(d.jornada);
  if (d.accion == DobleClicTablaX::Accion::Bloqueado) {
    dialogos_.Mensaje("El partido está bloqueado", "AVISO");
    return;
  }
  if (d.accion == DobleClicTablaX::Accion::AbrirPartido) emit PartidoPedido(d.jornada, d.hueco);
}

void PantallaTablaX::Imprimir() {
  const auto r = SalidaInformes::ImprimirPagina(
      estado_, "Tabla de Resultados", [&](Pagina& pagina, bool& impreso) {
        return ImprimirTablaX(estado_, tabla_->Contenido(), pagina, impreso);
      });
  if (r.papel != ResultadoPapel::Correcto) {
    Avisar(dialogos_, MensajeDe(r.papel));
    return;
  }
  // The paper can be correct and yet nothing printed; that case has its own message, and neither
  // failure reaches the status bar.
  if (!r.impreso) {
    dialogos_.Mensaje("No se puede imprimir", "");
    return;
  }
  if (!r.estado.isEmpty()) statusBar()->showMessage(r.estado);
}

void PantallaTablaX::CopiarPortapapeles() {
  tabla_->CopiarPortapapeles();
}

void PantallaTablaX::ExportarHTML() {
  const QString hecho = SalidaTablas::ExportarHTML(estado_, tabla_->Contenido());
  if (!hecho.isEmpty()) statusBar()->showMessage(hecho);
}

void PantallaTablaX::closeEvent(QCloseEvent* ev) {
  // Restored before Cerrada is emitted, so that whoever redraws on that signal reads the earlier
  // round.
  estado_.JornadaActual = static_cast<uint8_t>(jornadaAlAbrir_);
  QMainWindow::closeEvent(ev);
  emit Cerrada();
}

}  // namespace tornelo
