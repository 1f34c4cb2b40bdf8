/*
 * Runs the dialog that collects the team names of a new league. Abrir fixes the number of teams,
 * which decides how many of the prebuilt boxes show, how box numbers map to teams and how many
 * names go out. Typing triggers a check for repeated names; the buttons ask for confirmation
 * before they restore the defaults, go back to the number, cancel or accept. The outcome leaves as
 * a signal once the dialog is hidden.
 */
#include "shell/PantallaNombres.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "league/Calendario.h"
#include "league/Texto.h"
#include "ui/Dialogos.h"
#include "ui/TextoQt.h"

namespace tornelo {

PantallaNombres::PantallaNombres(Dialogos& dialogos, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      dialogos_(dialogos) {
  setObjectName("PantallaNombres");
  setWindowTitle("Nombres de los equipos");
  setWindowModality(Qt::ApplicationModal);

  auto* botones = new QHBoxLayout;
  const std::pair<const char*, void (PantallaNombres::*)()> acciones[] = {
      {"Aceptar", &PantallaNombres::Aceptar},
      {"Cancelar", &PantallaNombres::Cancelar},
      {"Restaurar", &PantallaNombres::Restaurar},
      {"Cambiar nº", &PantallaNombres::CambiarNumero}};
  for (auto [texto, accion] : acciones) {
    auto* b = new QPushButton(texto, this);
    // Otherwise Enter in a name box would click one of these buttons.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, accion);
    botones->addWidget(b);
  }

  auto* rejilla = new QGridLayout;
  // All 26 boxes are built once, column by column: box 14 goes to row 1 of the right column. Abrir
  // only shows or hides them.
  for (int i = 0; i < 2 * kColumna; ++i) {
    auto* caja = new QLineEdit(this);
    caja->setObjectName(QString("NomEquipos%1").arg(i));
    caja->setMaxLength(50);
    caja->setMinimumWidth(220);
    caja->installEventFilter(this);
    // textEdited fires for the user's typing but not for setText, so filling in the defaults never
    // starts the check.
    connect(caja, &QLineEdit::textEdited, this, [this, i] { ComprobarRepetido(i); });
    rejilla->addWidget(caja, i % kColumna, i / kColumna);
    cajas_.append(caja);
  }
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(botones);
  todo->addLayout(rejilla);
  todo->addStretch();
}

// The right column continues where the left one ends: with 10 teams, box 4 is team 4 and box 13 is
// team 5 + 13 - 13 = 5, counting from 0.
int PantallaNombres::Equipo(int caja) const {
  const int h = numEquipos_ / 2;
  return caja < kColumna ? caja : h + caja - kColumna;
}

void PantallaNombres::Abrir(int numEquipos) {
  // Set before the loop, because Equipo and NombresPorDefecto read it.
  numEquipos_ = numEquipos;
  const int h = numEquipos / 2;
  for (int i = 0; i < cajas_.size(); ++i) {
    const bool existe = (i % kColumna) < h;
    cajas_[i]->setVisible(existe);
    cajas_[i]->setEnabled(existe);
    cajas_[i]->setAccessibleName(QString("Equipo %1").arg(Equipo(i) + 1));
  }
  NombresPorDefecto();
  adjustSize();
  show();
  if (h > 0) cajas_[0]->setFocus();
}

void PantallaNombres::NombresPorDefecto() {
  const int h = numEquipos_ / 2;
  for (int t = 0; t < h; ++t) {
    cajas_[t]->setText(QString("equipo %1").arg(t + 1));
    cajas_[kColumna + t]->setText(QString("equipo %1").arg(h + t + 1));
  }
}

// The selection waits for the event loop, since the box handles the focus event, and any mouse
// press behind it, after this filter and could undo it.
bool PantallaNombres::eventFilter(QObject* objeto, QEvent* ev) {
  // A box that gets the focus has its whole text selected, however the focus came.
  if (ev->type() == QEvent::FocusIn)
    if (auto* caja = qobject_cast<QLineEdit*>(objeto))
      QTimer::singleShot(0, caja, [caja] { caja->selectAll(); });
  return QDialog::eventFilter(objeto, ev);
}

// The boxes' texts in team order (see Equipo).
std::vector<std::string> PantallaNombres::TextosEnUso() const {
  std::vector<std::string> textos;
  for (int caja = 0; caja < cajas_.size(); ++caja)
    if ((caja % kColumna) < numEquipos_ / 2) textos.push_back(cajas_[caja]->text().toStdString());
  return textos;
}

void PantallaNombres::ComprobarRepetido(int caja) {
  const std::vector<std::string> textos = TextosEnUso();
  // TextosEnUso skips the hidden boxes, so its index is the team, not the box.
  const auto i = static_cast<std::size_t>(Equipo(caja));
  if (!NombreRepetido(textos, i)) return;
  dialogos_.Mensaje(Q(MensajeNombreRepetido(textos[i])), "Error");
  cajas_[caja]->clear();
}

void PantallaNombres::Restaurar() {
  if (dialogos_.Pregunta("¿Estás seguro?", "Aviso", Botones::SiNo, Respuesta::Si) == Respuesta::Si)
    NombresPorDefecto();
}

void PantallaNombres::CambiarNumero() {
  if (dialogos_.Pregunta("¿Deseas cambiar el nº de equipos?", "Aviso", Botones::SiNo,
                         Respuesta::Si) != Respuesta::Si)
    return;
  // NumEquipos() gives 0 until Abrir runs again.
  numEquipos_ = 0;
  hide();
  emit NumeroACambiar();
}

void PantallaNombres::Cancelar() {
  if (dialogos_.Pregunta("¿Deseas cancelar la creación de la liga?", "Aviso", Botones::SiNo,
                         Respuesta::Si) != Respuesta::Si)
    return;
  hide();
  emit Cancelado();
}

void PantallaNombres::Aceptar() {
  if (HayNombreVacio(TextosEnUso())) {
    dialogos_.Mensaje(Q(kNombresVacios), "Error");
    return;
  }
  if (dialogos_.Pregunta("¿Estás seguro?", "Aviso", Botones::SiNo, Respuesta::Si) != Respuesta::Si)
    return;
  std::vector<std::string> nombres(numEquipos_);
  for (int caja = 0; caja < cajas_.size(); ++caja)
    if ((caja % kColumna) < numEquipos_ / 2)
      nombres[Equipo(caja)] = Recortar(Cp1252DesdeUtf8(cajas_[caja]->text().toStdString()));
  hide();
  emit Aceptado(nombres);
}

}  // namespace tornelo
