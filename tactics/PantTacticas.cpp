/*
 * Shows a team's tactics in a window and changes them in place. Picking a tactic in the list
 * paints its four lines, each a box of choices with a picture of its part of the pitch; picking a
 * choice in a box stores it in the tactic and repaints. Since painting also moves the boxes, the
 * flag pintando_ tells the program's own changes from the user's. Edits go straight into the
 * application's league, so each successful one is followed by MarcarCambio, and commands that
 * alter the list refill it.
 */
#include "tactics/PantTacticas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenuBar>
#include <QVBoxLayout>

#include "tactics/Tacticas.h"
#include "ui/Aplicacion.h"
#include "ui/Dialogos.h"
#include "ui/Encaje.h"
#include "ui/Iconos.h"
#include "ui/TextoQt.h"

namespace tornelo {

namespace {

// Widths of the four pitch strips, in the pictures' proportions; the height is common.
constexpr std::array<int, kLineasTactica> kAnchosCampo = {115, 80, 52, 68};
// These sizes are doubled on screen: the first strip takes 230 by 390 pixels.
constexpr int kAltoCampo = 195;
constexpr int kTemaAyuda = 1072;
constexpr std::array<const char*, kLineasTactica> kPrefijos = {"campocero", "campouno", "campodos",
                                                               "campotres"};

}  // namespace

PantTacticas::PantTacticas(Aplicacion& app, int equipo, QWidget* padre)
    : QMainWindow(padre, Qt::Window), app_(app), equipo_(equipo) {
  setObjectName("PantTacticas");
  setWindowTitle("Tácticas");
  // An open tactics window does not keep the program running once its other windows are closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  const auto accion = [this](const char* nombre, const char* texto, void (PantTacticas::*f)()) {
    QAction* a = menuBar()->addAction(texto);
    a->setObjectName(nombre);
    connect(a, &QAction::triggered, this, f);
  };
  accion("MenuTacticaNueva", "&Nueva", &PantTacticas::Nueva);
  accion("MenuTacticaEliminar", "&Eliminar", &PantTacticas::Eliminar);
  accion("MenuTacticaRenombrar", "&Renombrar", &PantTacticas::Renombrar);
  QAction* ayuda = menuBar()->addAction("&?");
  ayuda->setObjectName("MenuAyuda");
  ayuda->setShortcut(QKeySequence::HelpContents);
  connect(ayuda, &QAction::triggered, this, [this] { app_.MostrarAyuda(kTemaAyuda); });

  auto* centro = new QWidget(this);
  auto* caja = new QVBoxLayout(centro);
  lista_ = new QComboBox(centro);
  lista_->setObjectName("ListaTacticas");
  caja->addWidget(lista_);
  auto* campo = new QGridLayout;
  campo->setHorizontalSpacing(0);
  campo->setVerticalSpacing(4);
  for (int k = 0; k < kLineasTactica; ++k) {
    campos_[k] = new QLabel(centro);
    campos_[k]->setObjectName(QString("Campo%1").arg(k));
    campos_[k]->setFixedSize(kAnchosCampo[k] * 2, kAltoCampo * 2);
    campos_[k]->setToolTip(Q(kNombresLinea[k]));
    lineas_[k] = new QComboBox(centro);
    lineas_[k]->setObjectName(QString("Linea%1").arg(k));
    lineas_[k]->setToolTip(Q(kNombresLinea[k]));
    // The box is filled before its signal is connected below. Adding the first entry to an empty
    // box selects it and emits currentIndexChanged, which would otherwise reach LineaElegida
    // during construction.
    for (std::string_view e : kEntradasLinea[k]) lineas_[k]->addItem(Q(e));
    // Each line's box says which line it sets, under its part of the pitch.
    auto* rotulo = new QLabel(Q(kNombresLinea[k]), centro);
    rotulo->setObjectName(QString("EtiquetaLinea%1").arg(k));
    rotulo->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    rotulo->setBuddy(lineas_[k]);
    campo->addWidget(campos_[k], 0, k);
    campo->addWidget(rotulo, 1, k);
    campo->addWidget(lineas_[k], 2, k);
    connect(lineas_[k], &QComboBox::currentIndexChanged, this,
            [this, k](int entrada) { LineaElegida(k, entrada); });
  }
  caja->addLayout(campo);
  setCentralWidget(centro);
  connect(lista_, &QComboBox::currentIndexChanged, this, &PantTacticas::TacticaElegida);
  // Also paints the first tactic, so it has to come after the boxes and labels exist.
  RellenarLista(0);
  // Taken last, because the size hint depends on the widgets and their filled lists.
  setFixedSize(sizeHint());
}

// Looked up on each call rather than kept, so the window follows the league held by the
// application at that moment.
Equipo& PantTacticas::Elegido() {
  return app_.Estado().liga.Equipos[equipo_];
}

int PantTacticas::Tacticas() {
  return NumeroTacticas(Elegido());
}

void PantTacticas::RellenarLista(int seleccion) {
  {
    // Clearing and refilling would emit an index change at several steps, each painting a
    // half-filled list. Signals stay blocked inside this scope, and TacticaElegida is called once
    // by hand afterwards.
    const QSignalBlocker bloqueo(lista_);
    lista_->clear();
    for (const std::string& n : NombresTacticas(Elegido())) lista_->addItem(Q(n));
    lista_->setCurrentIndex(std::clamp(seleccion, 0, lista_->count() - 1));
    Encajar(lista_);
  }
  TacticaElegida(lista_->currentIndex());
}

void PantTacticas::TacticaElegida(int t) {
  if (t >= 0 && t < Tacticas()) {
    PintarTactica(t);
    return;
  }
  // No tactic: the lines show the empty pitch.
  pintando_ = true;
  for (int k = 0; k < kLineasTactica; ++k) {
    lineas_[k]->setCurrentIndex(0);
    PintarCampo(k, 0);
  }
  pintando_ = false;
}

void PantTacticas::PintarTactica(int t) {
  if (t < 0 || t >= Tacticas()) return;
  // Moving the boxes below fires their signals at once. With the flag up LineaElegida ignores
  // them; without it, displaying a tactic would count as editing it.
  pintando_ = true;
  const Tactica& tactica = Elegido().Tacticas[t];
  for (int k = 0; k < kLineasTactica; ++k) {
    // A stored value beyond the box's entries is shown as the last one: 9 in a box of 6 shows
    // entry 5. The tactic itself is not corrected.
    const int entrada = std::min<int>(tactica.Lineas[k], lineas_[k]->count() - 1);
    lineas_[k]->setCurrentIndex(entrada);
    PintarCampo(k, entrada);
  }
  pintando_ = false;
}

void PantTacticas::PintarCampo(int linea, int entrada) {
  const QString ruta = QString(":/listas/%1%2.svg").arg(kPrefijos[linea]).arg(entrada);
  QLabel* campo = campos_[linea];
  campo->setProperty("imagen", ruta);
  campo->setPixmap(IconoDe(ruta).pixmap(campo->size()));
  // A screen reader reads what the picture draws: the line and its choice.
  campo->setAccessibleName(Q(kNombresLinea[linea]));
  campo->setAccessibleDescription(Q(kNombresLinea[linea]) + ": " +
                                  lineas_[linea]->itemText(entrada));
}

// Runs when a box changes, but acts only on the user's choices. If FijarLinea refuses, the picture
// is drawn to match what the box shows and the league is not marked as changed.
void PantTacticas::LineaElegida(int linea, int entrada) {
  if (pintando_) return;
  const int t = lista_->currentIndex();
  if (!FijarLinea(Elegido(), t, linea, entrada)) {
    PintarCampo(linea, lineas_[linea]->currentIndex());
    return;
  }
  app_.MarcarCambio();
  PintarTactica(t);
}

void PantTacticas::Nueva() {
  Dialogos& d = app_.Cuadros();
  // The limit is checked before asking, so the user does not type a name in vain.
  if (Tacticas() >= kMaxTacticas) {
    d.Mensaje("No se pueden introducir más Tácticas", "");
    return;
  }
  const auto nombre = d.Entrada("Introduce el Nombre de la Táctica", "", "");
  if (!nombre) return;  // cancelled
  if (NuevaTactica(Elegido(), nombre->toStdString()) != ResultadoTactica::Hecho) {
    d.Mensaje("Nombre no Válido", "");
    return;
  }
  // A new tactic is a change to the league like any other: it must not be lost on closing.
  app_.MarcarCambio();
  // Selects the last tactic, where the new one is expected.
  RellenarLista(Tacticas() - 1);
}

void PantTacticas::Renombrar() {
  const int t = lista_->currentIndex();
  // The list's index is checked against the real number of tactics, since it can be -1 or point to
  // an entry with no tactic behind it.
  if (t < 0 || t >= Tacticas()) return;
  const QString actual = QCp1252(Elegido().Tacticas[t].Nombre.Texto());
  const auto nombre =
      app_.Cuadros().Entrada(Q(PreguntaRenombrar(Elegido(), t)), "Cambio de nombre", actual);
  // A cancelled box or a refused name leaves the tactic and the change mark alone. After a success
  // the same index stays selected.
  if (!nombre || !RenombrarTactica(Elegido(), t, nombre->toStdString())) return;
  app_.MarcarCambio();
  RellenarLista(t);
}

void PantTacticas::Eliminar() {
  const int t = lista_->currentIndex();
  if (t < 0 || t >= Tacticas()) return;
  app_.MarcarCambio();
  EliminarTactica(Elegido(), t);
  // Goes back to the first entry, because index t may no longer exist once the last tactic has
  // been removed.
  RellenarLista(0);
}

}  // namespace tornelo
