/*
 * Builds the card of one team, fills it from the league and writes it back when accepted. The
 * constructor creates the controls and then loads them with Mostrar; Campos reads them back into
 * the same structure, and Aceptar hands that copy to AceptarEquipo. Until then typing changes only
 * the boxes. GrabarEquipo and CargarEquipo bypass the boxes and work on the league itself, while
 * Imprimir prints what the boxes hold. Aceptar, Cancelar and Escape all end in closeEvent, which
 * also closes the squad window opened from here.
 */
#include "people/PantallaInfo.h"

#include <QCloseEvent>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "formats/Intercambio.h"
#include "people/CajaFoto.h"
#include "people/CajaTexto.h"
#include "people/ImpresionFichas.h"
#include "people/PantPlantilla.h"
#include "reports/SalidaInformes.h"
#include "ui/Aplicacion.h"
#include "ui/Companera.h"
#include "ui/Dialogos.h"
#include "ui/ElegirFichero.h"
#include "ui/Encaje.h"
#include "ui/PunteroEspera.h"
#include "ui/TextoQt.h"
#include "ui/UnidadesVista.h"

namespace tornelo {
namespace {

// Longest memo, counted in QString units (UTF-16), not in bytes of the stored text.
constexpr int kLongitudMemo = 1000;
const char* const kFiltroEquipos = "Datos Equipos (*.deq)";

std::string S(const QString& texto) {
  return texto.toStdString();
}
// Goes through UTF-16 because a path built from a narrow string is read in the system code page on
// Windows, which would spoil accented file names.
std::filesystem::path RutaLocal(const QString& ruta) {
  return std::filesystem::path(ruta.toStdU16String());
}

}  // namespace

PantallaInfo::PantallaInfo(Aplicacion& app, int equipo, QWidget* padre)
    : QDialog(padre), app_(app), equipo_(equipo) {
  setObjectName("PantallaInfo");
  setAttribute(Qt::WA_DeleteOnClose);
  // Fixed size, no close box: "Aceptar" or "Cancelar" end it.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  const Liga& liga = app_.Estado().liga;
  setWindowTitle(Q(TituloFichaEquipo(liga, equipo_)));
  // Must come before the tab order, the focus and Mostrar: the box pointers have no initial value
  // in the class and are set only here.
  CrearControles();
  // Down the data boxes, the memo, then the three names under the pictures.
  const QList<QWidget*> orden = {completo_, parcial_,    ciudad_,     anio_,
                                 socios_,   aforo_,      sancion_,    clas_,
                                 memo_,     nombres_[0], nombres_[1], nombres_[2]};
  for (int i = 1; i < orden.size(); ++i) setTabOrder(orden[i - 1], orden[i]);
  completo_->setFocus();
  Mostrar(CamposDeEquipo(liga, equipo_));
  // Ties the window to the layout's size hint, so the user cannot resize it and it still fits its
  // contents.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

PantallaInfo::~PantallaInfo() = default;

// A `longitud` of 0 sets no limit of its own and leaves Qt's default; the year and the ground
// capacity are created that way.
QLineEdit* PantallaInfo::NuevaCaja(const char* nombre, int longitud) {
  auto* caja = new QLineEdit(this);
  caja->setObjectName(nombre);
  if (longitud > 0) caja->setMaxLength(longitud);
  return caja;
}

QPushButton* PantallaInfo::NuevoBoton(const char* nombre, const QString& texto,
                                      const QString& consejo) {
  auto* b = new QPushButton(texto, this);
  b->setObjectName(nombre);
  b->setToolTip(consejo);
  // Without this each button in a QDialog is auto-default, and Enter would press the focused one.
  b->setAutoDefault(false);  // Enter is "Aceptar" wherever the focus is (but in the memo)
  return b;
}

void PantallaInfo::CrearControles() {
  auto* principal = new QVBoxLayout(this);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(CrearDatos());
  arriba->addWidget(CrearFotos());
  principal->addLayout(arriba);
  principal->addWidget(CrearBotones());
}

QWidget* PantallaInfo::CrearDatos() {
  auto* panel = new QWidget(this);
  auto* columna = new QVBoxLayout(panel);
  columna->setContentsMargins(0, 0, 0, 0);
  auto* form = new QFormLayout;
  completo_ = NuevaCaja("TextoCompleto", 50);
  parcial_ = NuevaCaja("TextoParcial", 18);
  ciudad_ = NuevaCaja("TextoCiudad", 25);
  anio_ = NuevaCaja("NombreAño", 0);
  socios_ = NuevaCaja("NombreSocios", 6);
  aforo_ = NuevaCaja("NombreAforo", 0);
  sancion_ = NuevaCaja("NombreSancion", 2);
  clas_ = new QComboBox(this);
  clas_->setObjectName("ListaClas");
  // The item's position is the stored value: Mostrar and Campos pass the index straight through,
  // so the list must keep the order of kClasificados.
  for (const char* item : kClasificados) clas_->addItem(item);
  Encajar(clas_);
  completo_->setMinimumWidth(Pixeles(this, 3600));
  form->addRow("Nombre Oficial", completo_);
  form->addRow("Nombre", parcial_);
  form->addRow("Ciudad", ciudad_);
  auto* numeros = new QHBoxLayout;
  for (auto [rotulo, caja] : {std::pair{"Año", anio_}, {"Socios", socios_}, {"Aforo", aforo_}}) {
    numeros->addWidget(new QLabel(rotulo, this));
    caja->setMaximumWidth(Pixeles(this, 1000));
    numeros->addWidget(caja);
  }
  form->addRow(numeros);
  sancion_->setMaximumWidth(Pixeles(this, 450));
  form->addRow("Puntos de Sanción", sancion_);
  form->addRow("Clasificado para", clas_);
  columna->addLayout(form);
  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName("CampoMemo");
  memo_->setMinimumHeight(Pixeles(this, 1300));
  // Tab moves on to the name boxes, as the constructor's tab order expects, instead of typing a
  // tab into the memo.
  memo_->setTabChangesFocus(true);
  columna->addWidget(memo_);

  // textEdited comes only from the user's typing, so the setText below does not call this again.
  // The comparison leaves a good text alone, because setText would throw the cursor to the end.
  connect(sancion_, &QLineEdit::textEdited, this, [this](const QString& t) {
    const QString corregido = Q(CorregirSancion(S(t)));
    if (corregido != t) sancion_->setText(corregido);
  });
  for (QLineEdit* caja : {anio_, socios_, aforo_}) {
    connect(caja, &QLineEdit::textEdited, this, [caja](const QString& t) {
      const QString corregido = Q(CorregirNoNegativo(S(t)));
      if (corregido != t) caja->setText(corregido);
    });
  }
  for (QLineEdit* caja : {anio_, socios_, aforo_, sancion_}) caja->installEventFilter(this);
  // setPlainText fires textChanged again, and the length test ends the recursion. Pasting up to
  // 1200 characters cuts the text to 1000; the second call sees 1000, which is not above the
  // limit, and does nothing.
  connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
    const QString t = memo_->toPlainText();
    if (t.size() > kLongitudMemo) memo_->setPlainText(t.left(kLongitudMemo));
  });
  return panel;
}

QWidget* PantallaInfo::CrearFotos() {
  // These tables and the arrays nombres_ and cajas_ share one index, the FotoEquipo value. A new
  // picture needs its entry at the same position in each of them.
  static constexpr std::array<const char*, kFotosEquipo> kMarcos = {"Presidente", "Entrenador",
                                                                    "Estadio", "Escudo"};
  static constexpr std::array<const char*, kFotosEquipo> kConsejos = {
      "Foto del Presidente", "Foto del Entrenador", "Foto del Estadio", "Escudo del Equipo"};
  static constexpr std::array<const char*, kFotosEquipo> kCajas = {"CajaPresi", "CajaMister",
                                                                   "CajaEstadio", "CajaEscudo"};
  static constexpr std::array<const char*, kFotosEquipo - 1> kNombres = {
      "NombrePresi", "NombreMister", "NombreEstadio"};
  auto* panel = new QWidget(this);
  auto* rejilla = new QGridLayout(panel);
  rejilla->setContentsMargins(0, 0, 0, 0);
  for (int f = 0; f < kFotosEquipo; ++f) {
    auto* marco = new QGroupBox(kMarcos[f], panel);
    auto* v = new QVBoxLayout(marco);
    cajas_[f] = new CajaFoto(app_, kConsejos[f], marco);
    cajas_[f]->setObjectName(kCajas[f]);
    cajas_[f]->setFixedSize(Pixeles(this, kCajasEquipo[f].ancho),
                            Pixeles(this, kCajasEquipo[f].alto));
    v->addWidget(cajas_[f], 0, Qt::AlignHCenter);
    // The badge has no name box, so its place in nombres_ stays null and Nombre(kFotoEscudo)
    // returns null.
    if (f < kFotoEscudo) {
      nombres_[f] = NuevaCaja(kNombres[f], 25);
      v->addWidget(nombres_[f]);
    }
    v->addStretch();
    // Two pictures to a row: index 2, the stadium, gives row 1 and column 0, below the president.
    rejilla->addWidget(marco, f / 2, f % 2);
  }
  return panel;
}

QWidget* PantallaInfo::CrearBotones() {
  auto* barra = new QWidget(this);
  auto* fila = new QHBoxLayout(barra);
  fila->setContentsMargins(0, 0, 0, 0);
  aceptar_ = NuevoBoton("BotonAceptar", "Aceptar");
  aceptar_->setDefault(true);
  auto* cancelar = NuevoBoton("BotonCancelar", "Cancelar");
  auto* imprimir = NuevoBoton("BotonImp", "Imprimir", "Imprime los Datos del Equipo");
  auto* ayuda = NuevoBoton("BotonAyuda", "Ayuda");
  auto* plantilla = NuevoBoton("Command1", "Plantilla", "Plantilla del Equipo");
  auto* estadisticas = NuevoBoton("Command2", "Estadísticas", "Estadísticas del Equipo en la Liga");
  auto* tacticas = NuevoBoton("BotonTacticas", "Tácticas");
  auto* grabar = NuevoBoton("BotonGrabar", "Grabar");
  auto* cargar = NuevoBoton("BotonCargar", "Cargar");
  for (QPushButton* b : {plantilla, estadisticas, tacticas, grabar, cargar}) fila->addWidget(b);
  fila->addStretch();
  for (QPushButton* b : {imprimir, ayuda, aceptar_, cancelar}) fila->addWidget(b);
  connect(aceptar_, &QPushButton::clicked, this, &PantallaInfo::Aceptar);
  connect(cancelar, &QPushButton::clicked, this, &PantallaInfo::Cancelar);
  connect(imprimir, &QPushButton::clicked, this, &PantallaInfo::Imprimir);
  connect(ayuda, &QPushButton::clicked, this, [this] { app_.MostrarAyuda(1045); });
  connect(plantilla, &QPushButton::clicked, this, &PantallaInfo::AbrirPlantilla);
  // The card only announces the request; the receiver of the signal opens the window.
  connect(estadisticas, &QPushButton::clicked, this, [this] { emit EstadisticasPedidas(equipo_); });
  connect(tacticas, &QPushButton::clicked, this, [this] { emit TacticasPedidas(equipo_); });
  connect(grabar, &QPushButton::clicked, this, &PantallaInfo::GrabarEquipo);
  connect(cargar, &QPushButton::clicked, this, &PantallaInfo::CargarEquipo);
  return barra;
}

// The inverse of Campos. A field added to one must be added to the other, or Aceptar would store
// its default value over the team's data.
void PantallaInfo::Mostrar(const CamposEquipo& c) {
  PonerTextoCaja(completo_, Q(c.Completo));
  PonerTextoCaja(parcial_, Q(c.Parcial));
  PonerTextoCaja(ciudad_, Q(c.Ciudad));
  PonerTextoCaja(anio_, Q(c.Anio));
  PonerTextoCaja(socios_, Q(c.Socios));
  PonerTextoCaja(aforo_, Q(c.Aforo));
  PonerTextoCaja(sancion_, Q(c.Sancion));
  clas_->setCurrentIndex(c.Clasificado);
  memo_->setPlainText(Q(c.Memo));
  PonerTextoCaja(nombres_[kFotoPresidente], Q(c.Presidente));
  PonerTextoCaja(nombres_[kFotoEntrenador], Q(c.Entrenador));
  PonerTextoCaja(nombres_[kFotoEstadio], Q(c.Estadio));
  for (int f = 0; f < kFotosEquipo; ++f) cajas_[f]->PonerRuta(Q(c.Fotos[f]));
}

// Takes the text as it stands, in UTF-8 and without validation; Aceptar and the functions it calls
// judge it. Imprimir uses it too, so it must not change anything.
CamposEquipo PantallaInfo::Campos() const {
  CamposEquipo c;
  c.Completo = S(completo_->text());
  c.Parcial = S(parcial_->text());
  c.Ciudad = S(ciudad_->text());
  c.Anio = S(anio_->text());
  c.Socios = S(socios_->text());
  c.Aforo = S(aforo_->text());
  c.Sancion = S(sancion_->text());
  c.Clasificado = clas_->currentIndex();
  c.Memo = S(memo_->toPlainText());
  c.Presidente = S(nombres_[kFotoPresidente]->text());
  c.Entrenador = S(nombres_[kFotoEntrenador]->text());
  c.Estadio = S(nombres_[kFotoEstadio]->text());
  for (int f = 0; f < kFotosEquipo; ++f) c.Fotos[f] = S(cajas_[f]->Ruta());
  return c;
}

// The number boxes never stay empty.
bool PantallaInfo::eventFilter(QObject* objeto, QEvent* evento) {
  // Sees only the four boxes that installed the filter: year, members, capacity and penalty
  // points. A box holding just blanks counts as empty. The event still goes on to the box, which
  // needs it to finish losing the focus.
  if (evento->type() == QEvent::FocusOut)
    if (auto* caja = qobject_cast<QLineEdit*>(objeto); caja && caja->text().trimmed().isEmpty())
      caja->setText("0");
  return QDialog::eventFilter(objeto, evento);
}

void PantallaInfo::Aceptar() {
  // The lambda limits the life of the PunteroEspera object, so it is gone before a refusal opens
  // its message. An empty result means the data were stored.
  const std::optional<std::string> rechazo = [&] {
    const PunteroEspera espera;
    const CamposEquipo campos = Campos();
    // Tested before MarcarCambio, so a name of blanks alone, such as "   ", is refused without
    // marking the league as changed.
    if (Recortar(campos.Completo).empty()) return std::optional<std::string>(kNombreEquipoNoValido);
    app_.MarcarCambio();
    return AceptarEquipo(app_.Estado().liga, equipo_, campos);
  }();
  // A refusal leaves the card open with everything typed, ready to be corrected.
  if (rechazo) {
    app_.Cuadros().Mensaje(Q(*rechazo), QString());
    return;
  }
  // Sent after the league holds the new data, so whoever redraws in response reads the accepted
  // values.
  app_.DatosEquipoCambiados();
  close();
}

void PantallaInfo::Cancelar() {
  close();
}

// Escape reaches QDialog as reject(). Sending it through close() makes closeEvent run, and with it
// the closing of the squad window.
void PantallaInfo::reject() {
  Cancelar();
}

void PantallaInfo::closeEvent(QCloseEvent* ev) {
  // The squad window is a child of app_.Ventana(), not of this card, so it would outlive the card
  // if it were not closed here. The QPointer turns null when that window is destroyed, which makes
  // the test valid at any time.
  if (plantilla_) plantilla_->close();
  QWidget::closeEvent(ev);  // QDialog's would call reject(), which closes again
}

// Prints the boxes, unaccepted edits included, but under the team name stored in the league: a new
// name typed in the card does not reach `nombre` until it is accepted.
void PantallaInfo::Imprimir() {
  const std::string nombre = Utf8DesdeCp1252(app_.Estado().liga.Nombres[equipo_].Texto());
  const CamposEquipo campos = Campos();
  const auto r = SalidaInformes::ImprimirPagina(
      app_.Estado(), "DatosEquipo", [&](Pagina& pagina, bool& impreso) {
        return ImprimirEquipo(nombre, campos, pagina, impreso);
      });
  // A paper result other than Correcto is shown as a warning; otherwise a status text, if there is
  // one, goes to the status line.
  if (r.papel != ResultadoPapel::Correcto) {
    Avisar(app_.Cuadros(), MensajeDe(r.papel));
  } else if (!r.estado.isEmpty()) {
    app_.MostrarEstado(r.estado);  // printer errors are not reported
  }
}

void PantallaInfo::AbrirPlantilla() {
  // A closed window is deleted later, from the event loop, so the pointer may still be set for a
  // moment. Asking for visibility too keeps that dying window from being raised instead of a new
  // one.
  if (plantilla_ && plantilla_->isVisible()) {
    plantilla_->raise();
    return;
  }
  const PunteroEspera espera;
  // Its parent is not this card, because the next call disables the card while the squad is open
  // and a child window would be disabled with it.
  plantilla_ = new PantPlantilla(app_, equipo_, app_.Ventana());
  Companera::Abrir(plantilla_, {this}, this);
}

// The team as stored, not the card's unaccepted edits.
void PantallaInfo::GrabarEquipo() {
  const QString ruta = ElegirFichero(app_.Cuadros(), ModoFichero::Guardar, kFiltroEquipos, "deq");
  // No path chosen: nothing is written and no message appears.
  if (ruta.isEmpty()) return;
  if (!EscribirFicheroEquipo(RutaLocal(ruta), app_.Estado().liga, equipo_))
    app_.Cuadros().Mensaje(kNoSePudoGrabar, QString());
}

// The loaded team takes this team's place (its number and fixtures stay); the card closes
// without storing its boxes, so nothing typed overwrites what was loaded.
void PantallaInfo::CargarEquipo() {
  const QString ruta = ElegirFichero(app_.Cuadros(), ModoFichero::Abrir, kFiltroEquipos, "deq");
  if (ruta.isEmpty()) return;
  // The file is read completely before the league is touched, so a failed read leaves both the
  // league and the card as they were.
  const std::optional<EquipoIntercambio> leido = LeerFicheroEquipo(RutaLocal(ruta));
  if (!leido) {
    app_.Cuadros().Mensaje(kNoSePudoLeer, QString());
    return;
  }
  // Changes the league at once. The Cancelar below only closes the card and does not undo this.
  PonerEquipo(app_.Estado().liga, equipo_, *leido);
  app_.MarcarCambio();
  app_.DatosEquipoCambiados();
  Cancelar();
}

}  // namespace tornelo
