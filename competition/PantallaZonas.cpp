/*
 * Edits a working copy of the league's zones, one row of controls for each. Every click changes an
 * entry of zonas_ first and then calls Mostrar, which redraws the row from it, so the labels are
 * never read back. Only "Aceptar" hands the copy out, through the signal; "Cancelar" drops it and
 * the league stays as it was.
 */
#include "competition/PantallaZonas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tornelo {

PantallaZonas::PantallaZonas(const Liga& liga, int numEquipos, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      numEquipos_(numEquipos),
      zonas_(LeerZonas(liga)) {
  setObjectName("PantallaZonas");
  setWindowTitle("Zonas de la Clasificación");
  // The dialog deletes itself when it ends, so it must be created with new, and its pointer must
  // not be used afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* filas = new QGridLayout;
  // Casilla, Minimo and Maximo index the rows by the value of ZonaEditable, so these row numbers
  // must keep to that numbering.
  CrearFila(0, "CEck", "Copa de Europa", "CEmin", "CEmax", filas);
  CrearFila(1, "UEFAck", "UEFA Cup", "UEFAmin", "UEFAmax", filas);
  CrearFila(2, "PROMck", "Promoción", "PROMmin", "PROMmax", filas);
  CrearFila(3, "DESCck", "Descenso", "DESCmin", "DESCmax", filas);
  CrearFila(4, "ASCck", "Ascenso", "ASCmin", "ASCmax", filas);
  aceptar_ = new QPushButton("Aceptar", this);
  aceptar_->setObjectName("BotAceptar");
  cancelar_ = new QPushButton("Cancelar", this);
  cancelar_->setObjectName("BotCancelar");
  connect(aceptar_, &QPushButton::clicked, this, [this] {
    emit Aceptadas(zonas_);
    accept();
  });
  connect(cancelar_, &QPushButton::clicked, this, &PantallaZonas::reject);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(aceptar_);
  botones->addWidget(cancelar_);
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(filas);
  todo->addLayout(botones);
}

void PantallaZonas::CrearFila(int i, const char* casilla, const char* texto, const char* minimo,
                              const char* maximo, QGridLayout* rejilla) {
  auto* ck = casillas_[i] = new QCheckBox(texto, this);
  ck->setObjectName(casilla);
  auto* min = minimos_[i] = new EtiquetaPulsable(this);
  min->setObjectName(minimo);
  min->setToolTip("Límite Inferior");
  auto* max = maximos_[i] = new EtiquetaPulsable(this);
  max->setObjectName(maximo);
  max->setToolTip("Límite Superior");
  for (EtiquetaPulsable* e : {min, max}) {
    e->setFrameShape(QFrame::Panel);
    e->setFrameShadow(QFrame::Sunken);
    e->setAlignment(Qt::AlignCenter);
    e->setMinimumWidth(28);
  }
  rejilla->addWidget(ck, i, 0);
  rejilla->addWidget(new QLabel("De la posición", this), i, 1);
  rejilla->addWidget(min, i, 2);
  rejilla->addWidget(new QLabel("a  la", this), i, 3);
  rejilla->addWidget(max, i, 4);
  // Done before connecting, so setting the initial state does not run the handler; the call to
  // Mostrar at the end fills the row.
  ck->setChecked(zonas_[i].activa);
  connect(ck, &QCheckBox::toggled, this, [this, i](bool marcada) {
    zonas_[i].activa = marcada;
    Mostrar(i);
  });
  connect(min, &EtiquetaPulsable::Soltado, this, [this, i](BotonRaton b) {
    zonas_[i] = ClicDesde(zonas_[i], b);
    Mostrar(i);
  });
  // Only the upper limit needs the number of teams; the lower one is bounded by the zone's own
  // last position.
  connect(max, &EtiquetaPulsable::Soltado, this, [this, i](BotonRaton b) {
    zonas_[i] = ClicHasta(zonas_[i], b, numEquipos_);
    Mostrar(i);
  });
  Mostrar(i);
}

void PantallaZonas::Mostrar(int i) {
  minimos_[i]->setText(QString::number(zonas_[i].desde));
  maximos_[i]->setText(QString::number(zonas_[i].hasta));
  // A disabled label gets no mouse clicks, so the limits of an inactive zone stay fixed, and they
  // are still there when it is ticked again.
  minimos_[i]->setEnabled(zonas_[i].activa);
  maximos_[i]->setEnabled(zonas_[i].activa);
}

}  // namespace tornelo
