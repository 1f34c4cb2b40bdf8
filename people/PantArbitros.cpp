/*
 * Runs the window where the league's referees are edited. The editing slots share one path: they
 * hand the change to the referee functions, mark the league as changed and refill the list from
 * it, so the widget holds no data beyond each row's text and position. A cancelled or refused name
 * returns before the mark and the refill.
 */
#include "people/PantArbitros.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "people/Arbitros.h"
#include "ui/Aplicacion.h"
#include "ui/Companera.h"
#include "ui/Dialogos.h"
#include "ui/Encaje.h"
#include "ui/TextoQt.h"

namespace tornelo {

namespace {

constexpr int kPosicion = Qt::UserRole;
constexpr int kTemaAyuda = 1071;

const char* kLleno = "No se pueden añadir más arbitros";
const char* kNoValido = "Valor no válido";

}  // namespace

PantArbitros* PantArbitros::Abrir(Aplicacion& app) {
  if (!app.Estado().LigaAbierta) return nullptr;
  auto* ventana = new PantArbitros(app, app.Ventana());
  // The window destroys itself when closed, so a caller must not use the returned pointer after
  // that.
  ventana->setAttribute(Qt::WA_DeleteOnClose);
  Companera::Abrir(ventana, app.ControlesPrincipales(), app.Ventana());
  return ventana;
}

PantArbitros::PantArbitros(Aplicacion& app, QWidget* padre)
    : QWidget(padre, Qt::Window), app_(app) {
  setObjectName("PantArbitros");
  setWindowTitle("Árbitros");
  // Closing this window does not count towards Qt's quit when the last window closes.
  setAttribute(Qt::WA_QuitOnClose, false);
  lista_ = new QListWidget(this);
  lista_->setObjectName("ListaArbitros");
  nuevo_ = new QPushButton("Nuevo", this);
  nuevo_->setObjectName("BotonNuevo");
  cambiar_ = new QPushButton("Cambiar", this);
  cambiar_->setObjectName("BotonCambiar");
  borrar_ = new QPushButton("Borrar", this);
  borrar_->setObjectName("BotonBorrar");
  auto* ayuda = new QPushButton("Ayuda", this);
  ayuda->setObjectName("BotonAyuda");
  ayuda->setShortcut(QKeySequence::HelpContents);
  connect(ayuda, &QPushButton::clicked, this, [this] { app_.MostrarAyuda(kTemaAyuda); });
  auto* botones = new QHBoxLayout;
  for (QPushButton* b : {nuevo_, cambiar_, borrar_, ayuda}) botones->addWidget(b);
  auto* caja = new QVBoxLayout(this);
  caja->addWidget(lista_);
  caja->addLayout(botones);
  connect(nuevo_, &QPushButton::clicked, this, &PantArbitros::Nuevo);
  connect(cambiar_, &QPushButton::clicked, this, &PantArbitros::Cambiar);
  connect(borrar_, &QPushButton::clicked, this, &PantArbitros::Borrar);
  connect(lista_, &QListWidget::itemDoubleClicked, this, &PantArbitros::Cambiar);
  Rellenar(-1);
  resize(340, 340);
}

void PantArbitros::Rellenar(int posicion) {
  lista_->clear();
  for (const EntradaArbitro& e : ListaArbitros(app_.Estado().liga)) {
    auto* item = new QListWidgetItem(Q(e.texto), lista_);
    // Seleccionado reads the league position from here and not from the row number, so the rows
    // may stand in any order.
    item->setData(kPosicion, e.posicion);
    if (e.posicion == posicion) lista_->setCurrentItem(item);
  }
  EncajarElementos(lista_);
}

int PantArbitros::Seleccionado() const {
  const QListWidgetItem* item = lista_->currentItem();
  // Qt can make an item current without selecting it, for instance when the list gains focus; that
  // counts as no selection here.
  return item && item->isSelected() ? item->data(kPosicion).toInt() : -1;
}

void PantArbitros::Nuevo() {
  Liga& liga = app_.Estado().liga;
  Dialogos& d = app_.Cuadros();
  // Asked first, so that nobody types a name for a list that has no room.
  if (ArbitrosLlenos(liga)) {
    d.Mensaje(kLleno, "");
    return;
  }
  const auto nombre = d.Entrada("Introduce el Nombre", "Nuevo Árbitro", "");
  if (!nombre) return;  // cancelled
  if (NuevoArbitro(liga, nombre->toStdString()) != ResultadoArbitro::Hecho) {
    d.Mensaje(kNoValido, "");
    return;
  }
  app_.MarcarCambio();
  // Takes the last entry as the referee just added, which relies on NuevoArbitro appending.
  Rellenar(liga.Arbitros.Entradas() - 1);
}

void PantArbitros::Cambiar() {
  const int posicion = Seleccionado();
  if (posicion < 0) return;
  Dialogos& d = app_.Cuadros();
  const auto nombre =
      d.Entrada("Introduce el nuevo Nombre", "Árbitro", lista_->currentItem()->text());
  if (!nombre) return;  // cancelled
  Liga& liga = app_.Estado().liga;
  if (CambiarArbitro(liga, posicion, nombre->toStdString()) != ResultadoArbitro::Hecho) {
    d.Mensaje(kNoValido, "");
    return;
  }
  app_.MarcarCambio();
  Rellenar(posicion);
}

void PantArbitros::Borrar() {
  const int posicion = Seleccionado();
  if (posicion < 0) return;
  EstadoLiga& e = app_.Estado();
  BorrarArbitro(e.liga, e.NumEquipos, posicion);
  app_.MarcarCambio();
  // Nothing stays selected, so a second click on "Borrar" does nothing until a referee is chosen
  // again.
  Rellenar(-1);
}

}  // namespace tornelo
