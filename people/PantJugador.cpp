/*
 * Builds and runs the player card. The constructor creates the controls, then Mostrar() fills them
 * from a CamposFicha, and Campos() reads them back as plain text for accepting and recounting.
 * Aceptar() passes the text to RechazoFicha and AceptarFicha, while Cancelar() undoes whatever the
 * contrast box did to the stored player, using the copy taken at opening. Both mark the card as
 * ended and emit their signal before closing, and any other way of closing is sent through
 * Cancelar(). A negative ficha_.jugador means a new player, who has no place in the squad yet, so
 * code that touches the squad tests for it first.
 */
#include "people/PantJugador.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>

#include "formats/Intercambio.h"
#include "people/CajaFoto.h"
#include "people/CajaTexto.h"
#include "people/ImpresionFichas.h"
#include "people/Marca.h"
#include "people/TextoTecleado.h"
#include "reports/SalidaInformes.h"
#include "ui/Aplicacion.h"
#include "ui/Companera.h"
#include "ui/Dialogos.h"
#include "ui/ElegirFichero.h"
#include "ui/Encaje.h"
#include "ui/Iconos.h"
#include "ui/PunteroEspera.h"
#include "ui/TextoQt.h"
#include "ui/UnidadesVista.h"

namespace tornelo {
namespace {

const char* const kFiltroJugadores = "Datos Jugadores (*.dju)";

// Boxes emptied as soon as they hold a negative number, and boxes set to "0" instead.
constexpr int kCifrasClausula = std::numeric_limits<int32_t>::digits10 + 1;  // 2147483647

// The names must match those given to NuevaCaja() in CrearControles(): Caja() returns null for an
// unknown name, and the loops over these tables use the result unchecked.
constexpr std::array<const char*, 5> kVaciasSiNegativo = {
    "TextoContrato", "TextoFicha", "TextoClausula", "TextoEdad", "TextoAltura"};
constexpr std::array<const char*, 4> kCeroSiNegativo = {"TextoGoles", "TextoGolesPP",
                                                        "TextoAmarillas", "TextoRojas"};
// Boxes whose whole text is selected on entering them.
constexpr std::array<const char*, 7> kSeleccionar = {
    "TextoDorsal",  "TextoEdad",      "TextoGoles", "TextoGolesPP",
    "TextoJugados", "TextoAmarillas", "TextoRojas"};
// The totals that are locked together while the contrast box is ticked. Their order here is also
// their tab order.
constexpr std::array<const char*, 5> kTotales = {"TextoJugados", "TextoGoles", "TextoGolesPP",
                                                 "TextoAmarillas", "TextoRojas"};

// QString gives UTF-8 here, so accented names leave the boxes whole.
std::string S(const QString& t) {
  return t.toStdString();
}
// The path is built from UTF-16 because on Windows a narrow string would be read in the system's
// code page, and folders with accents might not be found.
std::filesystem::path RutaLocal(const QString& ruta) {
  return std::filesystem::path(ruta.toStdU16String());
}

}  // namespace

// The order matters: CrearControles() must run before Mostrar(), which looks the boxes up by name
// and uses the combo, photo and notes pointers directly.
PantJugador::PantJugador(Aplicacion& app, const Ficha& ficha, QWidget* padre)
    : QDialog(padre), app_(app), ficha_(ficha) {
  setObjectName("PantJugador");
  // The card frees itself when it closes, so a pointer to it must not be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  // Asking for a custom title bar with only the title leaves out the close button. The window
  // system can still close the card, which closeEvent() handles.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  CrearControles();
  const EstadoLiga& e = app_.Estado();
  if (ficha_.jugador < 0) {
    setWindowTitle("Jugador Nuevo");
    Mostrar(CamposNuevoJugador());
  } else {
    // The copy is taken before the contrast box can be clicked, because a recount may change the
    // stored player and Cancelar() needs him as he was.
    guardado_ = e.liga.Equipos[ficha_.equipo].Plantilla[ficha_.jugador];
    setWindowTitle("Jugador Nº " + QString::number(guardado_.Dorsal));
    Mostrar(CamposDeJugador(e.liga, e.NumEquipos, ficha_.equipo, ficha_.jugador));
  }
  // setTabOrder() links only two controls at a time, so the loop below chains neighbours: 17
  // controls in the list make 16 links.
  QList<QWidget*> orden;
  for (const char* nombre : {"TextoDorsal", "TextoNombre", "TextoApodo", "TextoEdad"})
    orden.append(Caja(nombre));
  orden << nacion_ << demarcacion_;
  for (const char* nombre : {"TextoAltura", "TextoContrato", "TextoClausula", "TextoFicha"})
    orden.append(Caja(nombre));
  orden << contraste_;
  for (const char* nombre : kTotales) orden.append(Caja(nombre));
  orden << notas_;
  for (int i = 1; i < orden.size(); ++i) setTabOrder(orden[i - 1], orden[i]);
  Caja("TextoDorsal")->setFocus();
  // Loading a file is for a new player and saving one is for a stored player. CargarJugador() and
  // GuardarJugador() repeat these tests because they are public and can be called without the
  // buttons.
  cargar_->setEnabled(ficha_.jugador < 0);
  guardar_->setEnabled(ficha_.jugador >= 0);
  // The dialog takes the size its layout asks for and the user cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// The returned card deletes itself on closing. A caller that wants the outcome connects to
// Aceptada and Cancelada at once instead of keeping the pointer.
PantJugador* PantJugador::Abrir(Aplicacion& app, const Ficha& ficha, QWidget* espera) {
  PantJugador* card = nullptr;
  {
    // The inner block ends the life of this object before the card is shown, so it covers only the
    // building of the card.
    const PunteroEspera puntero;
    card = new PantJugador(app, ficha, app.Ventana());
  }
  Companera::Abrir(card, {espera}, espera);
  return card;
}

// The object name is the key by which Caja() finds the box later, so it must be unique within the
// card.
QLineEdit* PantJugador::NuevaCaja(const char* nombre, int longitud, const QString& consejo) {
  auto* caja = new QLineEdit(this);
  caja->setObjectName(nombre);
  caja->setMaxLength(longitud);
  caja->setToolTip(consejo);
  return caja;
}

// findChild() searches at every depth. That is needed for the totals, which the grid layout moves
// under the group box although they were created as children of the card.
QLineEdit* PantJugador::Caja(const char* nombre) const {
  return findChild<QLineEdit*>(nombre);
}

QPushButton* PantJugador::NuevoBoton(const char* nombre, const QString& texto,
                                     const QString& consejo) {
  auto* b = new QPushButton(texto, this);
  b->setObjectName(nombre);
  b->setToolTip(consejo);
  // In a dialog a focused push button would otherwise take over Enter. With this off, Enter stays
  // with "Aceptar", the one button made the default.
  b->setAutoDefault(false);
  return b;
}

// Signals are connected at the end. Filling the position box moves its index from -1 to 0, and an
// earlier connection would have called PonerImagenCampo() before campo_ existed.
void PantJugador::CrearControles() {
  auto* datos = new QFormLayout;
  datos->addRow("Dorsal", NuevaCaja("TextoDorsal", 3));
  datos->addRow("Nombre", NuevaCaja("TextoNombre", 25));
  datos->addRow("Apodo", NuevaCaja("TextoApodo", 18, "Nombre Futbolístico"));
  datos->addRow("Año Nac.", NuevaCaja("TextoEdad", 4, "Año de Nacimiento"));
  nacion_ = new QComboBox(this);
  nacion_->setObjectName("ListaNacion");
  // Entries go in table order with nothing put before them, because the index in the box is itself
  // the value that Mostrar() sets and Campos() returns. The position box below follows the same
  // rule.
  for (std::string_view n : kTablaNacionalidades) nacion_->addItem(Q(n));
  Encajar(nacion_);
  datos->addRow("Nacionalidad", nacion_);
  demarcacion_ = new QComboBox(this);
  demarcacion_->setObjectName("ListaDemarcacion");
  for (const Demarcacion& d : kTablaDemarcaciones) demarcacion_->addItem(Q(d.nombre));
  Encajar(demarcacion_);
  datos->addRow("Demarcación", demarcacion_);
  datos->addRow("Altura (cm)", NuevaCaja("TextoAltura", 3));
  datos->addRow("Fin Contrato", NuevaCaja("TextoContrato", 4));
  // As many digits as the 32-bit field holds, however the card was opened (a new player, an
  // empty clause or a stored one).
  datos->addRow("Cláusula", NuevaCaja("TextoClausula", kCifrasClausula));
  datos->addRow("Ficha", NuevaCaja("TextoFicha", 4));
  Caja("TextoNombre")->setMinimumWidth(Pixeles(this, 2600));

  campo_ = new QLabel(this);
  campo_->setObjectName("ImagenCampo");
  campo_->setFixedSize(Pixeles(this, 800), Pixeles(this, 1200));
  campo_->setScaledContents(true);
  foto_ = new CajaFoto(app_, "Foto del Jugador", this);
  foto_->setObjectName("CajaJugador");
  foto_->setFixedSize(Pixeles(this, kCajaJugador.ancho), Pixeles(this, kCajaJugador.alto));

  auto* totales = new QGroupBox(this);
  auto* rejilla = new QGridLayout(totales);
  contraste_ = new QCheckBox("Contrastar datos del jugador en la liga", totales);
  contraste_->setObjectName("OpContraste");
  rejilla->addWidget(contraste_, 0, 0, 1, 4);
  const std::array<std::pair<const char*, const char*>, 5> rotulos = {
      {{"Partidos", "TextoJugados"},
       {"Goles", "TextoGoles"},
       {"Goles (PP)", "TextoGolesPP"},
       {"Tarjetas Amarillas", "TextoAmarillas"},
       {"Tarjetas Rojas", "TextoRojas"}}};
  // Runs parallel to rotulos: entry i is the maximum number of characters for the box in entry i
  // there.
  const std::array<int, 5> longitudes = {2, 3, 3, 2, 2};
  // Three totals to a row, under the check box in row 0, with labels in even columns and boxes in
  // odd ones. For i = 4, "Tarjetas Rojas", the row is 1 + 4 / 3 = 2, the label goes in column 2
  // and the box in column 3.
  for (int i = 0; i < 5; ++i) {
    rejilla->addWidget(new QLabel(rotulos[i].first, totales), 1 + i / 3, (i % 3) * 2);
    QLineEdit* caja = NuevaCaja(rotulos[i].second, longitudes[i]);
    caja->setMaximumWidth(Pixeles(this, 600));
    rejilla->addWidget(caja, 1 + i / 3, (i % 3) * 2 + 1);
  }
  notas_ = new QPlainTextEdit(this);
  notas_->setObjectName("TextoBlock");
  notas_->setFixedHeight(Pixeles(this, 1000));

  auto* aceptar = NuevoBoton("Command1", "Aceptar");
  aceptar->setDefault(true);
  auto* cancelar = NuevoBoton("Command2", "Cancelar");
  auto* imprimir = NuevoBoton("BotonImp", "Imprimir", "Imprime los Datos del Jugador");
  auto* ayuda = NuevoBoton("BotonAyuda", "Ayuda");
  guardar_ = NuevoBoton("BotonGuardar", "Guardar");
  cargar_ = NuevoBoton("BotonCargar", "Cargar");
  auto* botones = new QHBoxLayout;
  for (QPushButton* b : {guardar_, cargar_}) botones->addWidget(b);
  botones->addStretch();
  for (QPushButton* b : {imprimir, ayuda, aceptar, cancelar}) botones->addWidget(b);

  auto* arriba = new QHBoxLayout;
  arriba->addLayout(datos);
  arriba->addWidget(campo_, 0, Qt::AlignTop);
  arriba->addWidget(foto_, 0, Qt::AlignTop);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(arriba);
  principal->addWidget(totales);
  principal->addWidget(notas_);
  principal->addLayout(botones);

  connect(aceptar, &QPushButton::clicked, this, &PantJugador::Aceptar);
  connect(cancelar, &QPushButton::clicked, this, &PantJugador::Cancelar);
  connect(imprimir, &QPushButton::clicked, this, &PantJugador::Imprimir);
  connect(ayuda, &QPushButton::clicked, this, [this] { app_.MostrarAyuda(1044); });
  connect(guardar_, &QPushButton::clicked, this, &PantJugador::GuardarJugador);
  connect(cargar_, &QPushButton::clicked, this, &PantJugador::CargarJugador);
  // clicked comes only from the user, unlike toggled, so setChecked() in Mostrar() neither starts
  // a recount nor marks the box as touched.
  connect(contraste_, &QCheckBox::clicked, this, &PantJugador::PulsarContraste);
  connect(demarcacion_, &QComboBox::currentIndexChanged, this, &PantJugador::PonerImagenCampo);
  // textEdited is not emitted for changes made by code, so clearing the box inside its own handler
  // does not call the handler again.
  for (const char* nombre : kVaciasSiNegativo) {
    QLineEdit* caja = Caja(nombre);
    connect(caja, &QLineEdit::textEdited, this, [caja](const QString& t) {
      if (ValorCaja(S(t)) < 0) caja->clear();
    });
  }
  for (const char* nombre : kCeroSiNegativo) {
    QLineEdit* caja = Caja(nombre);
    connect(caja, &QLineEdit::textEdited, this, [caja](const QString& t) {
      if (ValorCaja(S(t)) < 0) caja->setText("0");
    });
  }
  for (const char* nombre : kSeleccionar) Caja(nombre)->installEventFilter(this);
}

// Only the boxes in kSeleccionar carry this filter. The event is not consumed, so normal focus
// handling goes on, and the timer is tied to the box, so it lapses if the box is destroyed first.
bool PantJugador::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::FocusIn)
    if (auto* caja = qobject_cast<QLineEdit*>(objeto))
      QTimer::singleShot(0, caja, &QLineEdit::selectAll);  // after the click places the cursor
  return QDialog::eventFilter(objeto, evento);
}

// Replaces everything on the card, typed text included. It serves both the opening and a player
// read from a file. A field added here needs its counterpart in Campos(), or accepting the card
// would lose it.
void PantJugador::Mostrar(const CamposFicha& c) {
  PonerTextoCaja(Caja("TextoDorsal"), Q(c.Dorsal));
  PonerTextoCaja(Caja("TextoNombre"), Q(c.Nombre));
  PonerTextoCaja(Caja("TextoApodo"), Q(c.Apodo));
  PonerTextoCaja(Caja("TextoEdad"), Q(c.Nacimiento));
  PonerTextoCaja(Caja("TextoAltura"), Q(c.Altura));
  PonerTextoCaja(Caja("TextoContrato"), Q(c.Contrato));
  PonerTextoCaja(Caja("TextoClausula"), Q(c.Clausula));
  PonerTextoCaja(Caja("TextoFicha"), Q(c.Ficha));
  nacion_->setCurrentIndex(c.Nacionalidad);
  demarcacion_->setCurrentIndex(c.Demarcacion);
  // Called directly because the combo emits nothing when the index it is given is the one it
  // already has, as with position 0 on a newly built card.
  PonerImagenCampo(c.Demarcacion);
  contraste_->setChecked(c.Contrastado);
  MostrarTotales(c);
  TotalesActivos(!c.Contrastado);
  // This value has no control on the card. It is kept only so that Campos() can hand it back
  // unchanged.
  contadorPortero_ = c.ContadorPortero;
  notas_->setPlainText(Q(c.Notas));
  foto_->PonerRuta(Q(c.Foto));
}

// Separate from Mostrar() so that PulsarContraste() can refresh the figures without touching the
// other boxes.
void PantJugador::MostrarTotales(const CamposFicha& c) {
  PonerTextoCaja(Caja("TextoJugados"), Q(c.Jugados));
  PonerTextoCaja(Caja("TextoGoles"), Q(c.Goles));
  PonerTextoCaja(Caja("TextoGolesPP"), Q(c.GolesPP));
  PonerTextoCaja(Caja("TextoAmarillas"), Q(c.Amarillas));
  PonerTextoCaja(Caja("TextoRojas"), Q(c.Rojas));
}

void PantJugador::TotalesActivos(bool activos) {
  for (const char* nombre : kTotales) Caja(nombre)->setEnabled(activos);
}

void PantJugador::PonerImagenCampo(int demarcacion) {
  campo_->setPixmap(IconoDe(Q(ImagenDemarcacion(demarcacion))).pixmap(campo_->size()));
}

// Copies the boxes as typed, with no checking: the text may be empty or not a number. Judging it
// is left to RechazoFicha() and AceptarFicha().
CamposFicha PantJugador::Campos() const {
  CamposFicha c;
  c.Dorsal = S(Caja("TextoDorsal")->text());
  c.Nombre = S(Caja("TextoNombre")->text());
  c.Apodo = S(Caja("TextoApodo")->text());
  c.Nacimiento = S(Caja("TextoEdad")->text());
  c.Altura = S(Caja("TextoAltura")->text());
  c.Contrato = S(Caja("TextoContrato")->text());
  c.Clausula = S(Caja("TextoClausula")->text());
  c.Ficha = S(Caja("TextoFicha")->text());
  c.Nacionalidad = nacion_->currentIndex();
  c.Demarcacion = demarcacion_->currentIndex();
  c.Contrastado = contraste_->isChecked();
  c.Jugados = S(Caja("TextoJugados")->text());
  c.Goles = S(Caja("TextoGoles")->text());
  c.GolesPP = S(Caja("TextoGolesPP")->text());
  c.Amarillas = S(Caja("TextoAmarillas")->text());
  c.Rojas = S(Caja("TextoRojas")->text());
  c.ContadorPortero = contadorPortero_;
  c.Notas = S(notas_->toPlainText());
  c.Foto = S(foto_->Ruta());
  return c;
}

// Ticking replaces the totals with counted ones and locks them. Unticking only unlocks them, and
// the counted figures stay as a starting point for editing by hand.
void PantJugador::PulsarContraste() {
  // Set on unticking too, and never cleared: once a recount may have reached the stored player,
  // Cancelar() has to restore him however the box ends up.
  contrasteTocado_ = true;
  if (!contraste_->isChecked()) {
    TotalesActivos(true);
    return;
  }
  // A new player has no matches to count, so his totals are left blank.
  if (ficha_.jugador < 0) {
    for (const char* nombre : kTotales) Caja(nombre)->clear();
  } else {
    EstadoLiga& e = app_.Estado();
    // The recount starts from the card's present contents, unsaved edits included. Of the result
    // only the totals and the shirt number go back into the boxes.
    CamposFicha c = Campos();
    ContrastarEnFicha(e.liga, e.NumEquipos, ficha_.equipo, ficha_.jugador, c);
    MostrarTotales(c);
    PonerTextoCaja(Caja("TextoDorsal"), Q(c.Dorsal));
  }
  TotalesActivos(false);
}

// A refusal can come before anything is applied, from RechazoFicha(), or from AceptarFicha()
// itself. Either way the message is shown and the card stays open with what was typed.
void PantJugador::Aceptar() {
  const CamposFicha campos = Campos();
  EstadoLiga& e = app_.Estado();
  if (const auto rechazo = RechazoFicha(e.liga, ficha_, campos)) {
    app_.Cuadros().Mensaje(Q(*rechazo), QString());
    return;
  }
  const ResultadoFicha r = AceptarFicha(e, ficha_, campos);
  if (r.error) {
    app_.Cuadros().Mensaje(Q(*r.error), QString());
    return;
  }
  app_.MarcarCambio();
  app_.RefrescarEvoluciones();  // positions and totals feed the players' series
  // Must be set before close(), or closeEvent() would treat the saved card as cancelled.
  terminada_ = true;
  // Uses r.jugador and not ficha_.jugador, which is still negative for a new player. The signal
  // goes out before close(), since closing destroys the card.
  emit Aceptada(r.jugador, e.liga.Equipos[ficha_.equipo].Plantilla[r.jugador].Dorsal);
  close();
}

// The contrast box may have recounted the stored player: he is put back as he was.
void PantJugador::Cancelar() {
  // The whole record is put back, not just the totals. A new player is left out because his
  // negative index points to no place in the squad.
  if (contrasteTocado_ && ficha_.jugador >= 0)
    app_.Estado().liga.Equipos[ficha_.equipo].Plantilla[ficha_.jugador] = guardado_;
  terminada_ = true;
  // Emitted after the player is restored, so a listener that reads the league sees him as he was.
  emit Cancelada();
  close();
}

// Whoever opened the card may be waiting for one of its two signals, so a closing that began in
// neither Aceptar() nor Cancelar() has to become a cancel.
void PantJugador::closeEvent(QCloseEvent* ev) {
  if (!terminada_) {
    Cancelar();  // closes again, now as "Cancelar"
    return;
  }
  // QDialog's own handler is passed over on purpose: it calls reject() on a visible dialog, which
  // would run Cancelar() and emit Cancelada right after Aceptada.
  QWidget::closeEvent(ev);
}

void PantJugador::reject() {
  Cancelar();
}

// Prints the card as it stands, unsaved edits included, except for the name, which comes from the
// stored player. That is why a new player cannot be printed.
void PantJugador::Imprimir() {
  if (ficha_.jugador < 0) {
    app_.Cuadros().Mensaje("No hay jugador", QString());
    return;
  }
  HojaJugador h;
  // Stored names are in Windows-1252 while the box texts are UTF-8, so the name is converted to
  // match the rest of the sheet.
  h.nombreGuardado = Utf8DesdeCp1252(
      app_.Estado().liga.Equipos[ficha_.equipo].Plantilla[ficha_.jugador].Nombre.Texto());
  h.apodo = S(Caja("TextoApodo")->text());
  h.dorsal = S(Caja("TextoDorsal")->text());
  h.nacimiento = S(Caja("TextoEdad")->text());
  h.nacionalidad = S(nacion_->currentText());
  h.demarcacion = S(demarcacion_->currentText());
  h.goles = S(Caja("TextoGoles")->text());
  h.jugados = S(Caja("TextoJugados")->text());
  h.amarillas = S(Caja("TextoAmarillas")->text());
  h.rojas = S(Caja("TextoRojas")->text());
  // Without a photo the path stays empty.
  if (foto_->ConFoto()) h.foto = S(foto_->Ruta());
  const auto r = SalidaInformes::ImprimirPagina(
      app_.Estado(), "DatosJugador",
      [&](Pagina& pagina, bool& impreso) { return ImprimirJugador(h, pagina, impreso); });
  if (r.papel != ResultadoPapel::Correcto) {
    Avisar(app_.Cuadros(), MensajeDe(r.papel));
  } else if (!r.estado.isEmpty()) {
    app_.MostrarEstado(r.estado);  // printer errors are not reported
  }
}

// The player as stored, not the card's unaccepted edits.
void PantJugador::GuardarJugador() {
  if (ficha_.jugador < 0) return;
  const QString ruta = ElegirFichero(app_.Cuadros(), ModoFichero::Guardar, kFiltroJugadores, "dju");
  if (ruta.isEmpty()) return;
  const Jugador& j = app_.Estado().liga.Equipos[ficha_.equipo].Plantilla[ficha_.jugador];
  if (!EscribirFicheroJugador(RutaLocal(ruta), j))
    app_.Cuadros().Mensaje(kNoSePudoGrabar, QString());
}

// Only the card takes the file; the squad gets the player when the card is accepted.
void PantJugador::CargarJugador() {
  if (ficha_.jugador >= 0) return;
  const QString ruta = ElegirFichero(app_.Cuadros(), ModoFichero::Abrir, kFiltroJugadores, "dju");
  if (ruta.isEmpty()) return;
  const std::optional<Jugador> leido = LeerFicheroJugador(RutaLocal(ruta));
  // The card is touched only after a successful read, so a bad file leaves everything typed so far
  // in place.
  if (!leido) {
    app_.Cuadros().Mensaje(kNoSePudoLeer, QString());
    return;
  }
  Mostrar(CamposDeFichero(*leido));
}

}  // namespace tornelo
