/*
 * Carries out the league file commands on one EstadoLiga, held by reference and shared with its
 * owner. Abrir, Nueva and ImportarTemporada settle a league already open before another takes its
 * place, and stop when the user cancels or its save fails. Saving goes through RutaParaGuardar
 * first, which finds a path for a league that has none. Created and imported leagues are built in
 * a state of their own and moved into estado_ at the end, so giving up halfway leaves estado_
 * alone. Results go out as signals, and questions and errors go through Dialogos.
 */
#include "shell/CicloLiga.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "formats/Temporada.h"
#include "league/Calendario.h"
#include "ui/Dialogos.h"
#include "ui/TextoQt.h"

namespace tornelo {

const char* const kFiltroLigas = "Archivos de ligas (*.mpw);;Archivos Backup (*.mp$);;Todos (*.*)";
const char* const kFiltroTemporadas =
    "Temporadas (*.json *.csv);;football.json (*.json);;Hoja de cálculo CSV (*.csv);;Todos (*.*)";

namespace {

// Dialogs give paths as QString, while the league code takes bytes in the file name encoding;
// QFile::decodeName is the way back.
std::string RutaLocal(const QString& ruta) {
  return QFile::encodeName(ruta).toStdString();
}

// A path without a folder is refused: the file would land wherever the program happens to run.
bool TieneCarpeta(const QString& ruta) {
  return ruta.contains('/') || ruta.contains(QDir::separator());
}

}  // namespace

QString RutaDeLineaDeOrdenes(const QString& linea) {
  // With the quotes, "a b.mpw" has 9 characters, so the 7 from index 1 on are kept.
  if (linea.startsWith('"')) return linea.mid(1, linea.size() - 2);
  return linea;
}

CicloLiga::CicloLiga(EstadoLiga& estado, Dialogos& dialogos, QObject* padre)
    : QObject(padre), estado_(estado), dialogos_(dialogos) {}

void CicloLiga::MostrarAviso(Aviso aviso) {
  Avisar(dialogos_, TextosDe(aviso));
}

// Reads straight into estado_ without settling a league already open: the caller does that first,
// as Abrir does.
bool CicloLiga::IntentarAbrirFichero(const QString& ruta) {
  const Aviso aviso = AbrirFicheroLiga(RutaLocal(ruta), estado_);
  if (aviso != Aviso::Ninguno) {
    MostrarAviso(aviso);
    return false;
  }
  emit LigaLista();
  return true;
}

void CicloLiga::CerrarLiga() {
  // Directly connected slots run inside the emit, so they still find the league in estado_; after
  // CerrarEstado it would be too late for them.
  emit Cerrando();
  CerrarEstado(estado_);
  emit Cerrada();
}

bool CicloLiga::GuardarYCerrarConAviso() {
  // A cancelled path and a failed save both return before CerrarLiga, so no closing signal goes
  // out for a league that was not saved.
  if (!RutaParaGuardar()) return false;
  const Aviso aviso = tornelo::GuardarYCerrar(estado_);
  if (aviso != Aviso::Ninguno) {
    MostrarAviso(aviso);
    return false;
  }
  CerrarLiga();
  return true;
}

bool CicloLiga::SaldarLigaAbierta() {
  if (!estado_.LigaAbierta) return true;
  // Without changes there is nothing to ask, and the league closes at once.
  if (!estado_.Cambiado) {
    CerrarLiga();
    return true;
  }
  switch (
      dialogos_.Pregunta("¿Guardas los cambios?", "Aviso", Botones::SiNoCancelar, Respuesta::Si)) {
    case Respuesta::Si:
      return GuardarYCerrarConAviso();
    case Respuesta::No:
      CerrarLiga();
      return true;
    // Cancelling, like any answer other than yes or no, leaves the league open and stops the
    // command that asked.
    default:
      return false;
  }
}

// The file is chosen first: cancelling the dialog leaves the open league as it was. The open
// league is settled once, when the first file with a folder has been chosen.
void CicloLiga::Abrir() {
  // Remembers that the open league has been dealt with: when the chosen file fails to open, the
  // dialog comes back without settling anything again.
  bool saldada = false;
  for (;;) {
    const QString ruta = dialogos_.FicheroAbrir(kFiltroLigas).trimmed();
    if (ruta.isEmpty()) return;
    if (!TieneCarpeta(ruta)) {
      MostrarAviso(Aviso::DebeIntroducirNombre);
      continue;
    }
    if (!saldada && !SaldarLigaAbierta()) return;
    saldada = true;
    if (IntentarAbrirFichero(ruta)) return;
  }
}

void CicloLiga::Cerrar() {
  // The result can be dropped because no further step depends on it; a cancel just leaves the
  // league open.
  SaldarLigaAbierta();
}

bool CicloLiga::SaldarParaSalir() {
  return SaldarLigaAbierta();
}

void CicloLiga::Guardar() {
  // The path is needed before the save runs; cancelling its dialog ends the command with no save
  // and no signal.
  if (estado_.LigaAbierta && RutaParaGuardar()) GuardarCon(tornelo::GuardarLiga);
}

void CicloLiga::GuardarVersion3x() {
  if (!estado_.LigaAbierta) return;
  if (dialogos_.Pregunta("Estás Seguro ?", QString(), Botones::SiNo, Respuesta::Si) !=
      Respuesta::Si)
    return;
  if (RutaParaGuardar()) GuardarCon(tornelo::GuardarVersion3x);
}

bool CicloLiga::RutaParaGuardar() {
  if (!estado_.RutaFichero.empty()) return true;
  const QString ruta = ElegirRutaNueva(kFiltroLigas, "mpw");
  if (ruta.isEmpty()) return false;
  // The title is derived from the path, so the two are set together, as in CrearFichero.
  estado_.RutaFichero = RutaLocal(ruta);
  estado_.TituloFichero = TituloDe(estado_.RutaFichero);
  return true;
}

// The save dialog until a path with a folder is chosen, and a file already there may be
// replaced; empty when the user cancelled.
QString CicloLiga::ElegirRutaNueva(const QString& filtro, const QString& extension) {
  for (;;) {
    const QString ruta = dialogos_.FicheroGuardar(filtro, extension).trimmed();
    if (ruta.isEmpty()) return ruta;
    if (!TieneCarpeta(ruta)) {
      MostrarAviso(Aviso::DebeIntroducirNombre);
      continue;
    }
    const QFileInfo info(ruta);
    // An existing file of zero bytes is replaced without a question. Refusing to overwrite goes
    // back to the dialog instead of cancelling.
    if (info.exists() && info.size() > 0 &&
        dialogos_.Pregunta("Ya existe. ¿Quieres sobreescribirlo?", "Aviso", Botones::SiNo,
                           Respuesta::Si) != Respuesta::Si)
      continue;
    return ruta;
  }
}

void CicloLiga::GuardarCon(Aviso (*guardar)(EstadoLiga&, const std::function<bool()>& reintentar)) {
  bool reintentado = false;
  // The save function calls this back to ask whether to try again. The flag keeps the last answer:
  // after Cancel the user already knows the save failed, so no second message follows.
  const Aviso aviso = guardar(estado_, [&] {
    reintentado =
        dialogos_.Pregunta("No se pudo guardar el archivo", "Error", Botones::ReintentarCancelar,
                           Respuesta::Reintentar) == Respuesta::Reintentar;
    return reintentado;
  });
  if (aviso == Aviso::Ninguno) {
    emit Guardada();
  } else if (reintentado) {
    // The retry failed as well: say so rather than leave the user thinking it was saved.
    MostrarAviso(Aviso::NoSePudoGuardar);
  }
}

void CicloLiga::Nueva() {
  if (estado_.LigaAbierta) {
    if (estado_.Cambiado) {
      if (dialogos_.Pregunta("Hay un fichero abierto. ¿Continuas?", "Aviso", Botones::SiNo,
                             Respuesta::Si) != Respuesta::Si)
        return;
      // Having agreed to continue, the user is not asked about saving: the changes are saved, and
      // a cancelled path or failed save stops the new league.
      if (!GuardarYCerrarConAviso()) return;
    } else {
      CerrarLiga();
    }
  }
  emit NuevaPedida();
}

void CicloLiga::CrearFichero(const std::vector<std::string>& nombres) {
  // The league is built here and not in estado_, so a cancel or a write error leaves the shared
  // state untouched.
  EstadoLiga nuevo;
  nuevo.liga = CrearLigaNueva(nombres);
  nuevo.NumEquipos = static_cast<uint8_t>(nombres.size());
  nuevo.NumJornadas = static_cast<uint8_t>(JornadasDe(nuevo.NumEquipos));
  nuevo.VersionFichero = kVersionActual;
  for (;;) {
    const QString ruta = ElegirRutaNueva(kFiltroLigas, "mpw");
    if (ruta.isEmpty()) {
      // The unfinished league is dropped; the signal lets the names dialog take over again.
      emit NombresPedidos();
      return;
    }
    nuevo.RutaFichero = RutaLocal(ruta);
    nuevo.TituloFichero = TituloDe(nuevo.RutaFichero);
    const std::string error = EscribirLigaNueva(nuevo);
    if (!error.empty()) {
      dialogos_.Mensaje(QString::fromLocal8Bit(error.c_str()), QString());
      dialogos_.Mensaje("Error en la creación del fichero", "Error");
      // A failed write returns to the save dialog, where another place can be chosen for the same
      // league.
      continue;
    }
    ValoresLigaAbierta(nuevo);
    // Reached only once the file has been written; LigaLista must follow the move, since its
    // receivers look at estado_.
    estado_ = std::move(nuevo);
    emit LigaLista();
    return;
  }
}

std::string CicloLiga::TemporadaElegida(const std::string& datos, bool& seguir) {
  seguir = true;
  const std::vector<std::string> temporadas = TemporadasDelFichero(datos);
  // With no season or just one there is nothing to choose: the result is empty but seguir stays
  // true. Callers must test seguir, not the text, to notice a cancel.
  if (temporadas.size() < 2) return {};
  QStringList lista;
  for (const std::string& t : temporadas) lista << QString::fromStdString(t);
  // The last season listed is offered as the default answer.
  const auto elegida =
      dialogos_.Entrada("El fichero tiene varias temporadas: " + lista.join(", ") + ".\n¿Cuál?",
                        "Temporada", lista.last());
  seguir = elegida.has_value();
  return elegida ? elegida->trimmed().toStdString() : std::string();
}

void CicloLiga::ImportarTemporada() {
  const QString ruta = dialogos_.FicheroAbrir(kFiltroTemporadas).trimmed();
  if (ruta.isEmpty()) return;
  std::string datos, error;
  if (!LeerFicheroTemporada(RutaLocal(ruta), datos, error)) {
    dialogos_.Mensaje(QString::fromStdString(error), "Error");
    return;
  }
  bool seguir = true;
  const std::string temporada = TemporadaElegida(datos, seguir);
  if (!seguir) return;
  ResultadoImportacion r =
      tornelo::ImportarTemporada(datos, RutaLocal(ruta), std::nullopt, 3, temporada);
  if (!r.estado) {
    dialogos_.Mensaje(Q(r.error), "Error");
    return;
  }
  QStringList avisos;
  for (const std::string& a : r.avisos) avisos << Q(a);
  if (!avisos.isEmpty()) dialogos_.Mensaje(avisos.join("\n"), "Aviso");

  // A reference into r, so the choices applied below change the imported state itself; estado_ is
  // not involved yet.
  EstadoLiga& nuevo = *r.estado;
  OpcionesImportar opciones;
  opciones.nombre = QString::fromStdString(r.nombre);
  for (int t = 0; t < nuevo.NumEquipos; ++t) {
    // The league keeps its names in code page 1252, so they are converted to UTF-8 before becoming
    // QString.
    opciones.equipos << Q(Utf8DesdeCp1252(nuevo.liga.Nombres[t].Texto()));
    opciones.cortos << Q(Utf8DesdeCp1252(nuevo.liga.NombresCortos[t].Texto()));
  }
  opciones.puntos = nuevo.liga.PuntosVictoria;
  opciones.particulares = EsCierto(nuevo.liga.Particulares);
  opciones.desempate = QString::fromStdString(r.desempate);
  opciones.resumen = QString::fromStdString(ResumenImportacion(r));
  // The dialog takes its proposals from opciones and leaves the answers there, so after a rejected
  // choice it reopens with what the user entered.
  for (;;) {
    if (!dialogos_.Importacion(opciones)) return;
    EleccionImportacion eleccion;
    for (const QString& c : opciones.cortos) eleccion.nombresCortos.push_back(c.toStdString());
    eleccion.puntosVictoria = static_cast<uint8_t>(opciones.puntos);
    eleccion.particulares = opciones.particulares;
    const std::string rechazo = AplicarEleccion(nuevo, eleccion);
    if (rechazo.empty()) break;
    dialogos_.Mensaje(QString::fromStdString(rechazo), "Error");
  }
  // Only now the open league goes: until here everything could still be cancelled.
  if (!SaldarLigaAbierta()) return;
  // Without a league name the file's name serves, less its last extension: liga.2.json gives
  // liga.2.
  const QString nombre =
      opciones.nombre.isEmpty() ? QFileInfo(ruta).completeBaseName() : opciones.nombre;
  // nuevo is moved from here on and must not be read again.
  estado_ = std::move(nuevo);
  // No file yet: the caption shows the league's name until the first save chooses one.
  estado_.RutaFichero.clear();
  estado_.TituloFichero =
      RutaLocal(QString::fromStdString(NombreDeFichero(nombre.toStdString())) + ".mpw");
  ValoresLigaAbierta(estado_);
  // LigaLista goes first, to announce the open league; Importada then marks it as having unsaved
  // changes.
  emit LigaLista();
  emit Importada();
}

void CicloLiga::ActualizarResultados() {
  if (!estado_.LigaAbierta) return;
  const QString ruta = dialogos_.FicheroAbrir(kFiltroTemporadas).trimmed();
  if (ruta.isEmpty()) return;
  std::string datos, error;
  if (!LeerFicheroTemporada(RutaLocal(ruta), datos, error)) {
    dialogos_.Mensaje(QString::fromStdString(error), "Error");
    return;
  }
  bool seguir = true;
  const std::string temporada = TemporadaElegida(datos, seguir);
  if (!seguir) return;
  // First pass, with the overwrite argument false: differing scores of played matches are only
  // collected in r.distintos, for the question below.
  ResultadoActualizacion r =
      ActualizarTemporada(estado_, datos, RutaLocal(ruta), std::nullopt, false, temporada);
  if (!r.error.empty()) {
    dialogos_.Mensaje(QString::fromStdString(r.error), "Error");
    return;
  }
  if (r.HayCambios()) emit Actualizada();
  dialogos_.Mensaje(QString::fromStdString(ResumenActualizacion(r)), "Actualizar Resultados");
  // A played match whose score differs is changed only when the user says so.
  if (r.distintos.empty()) return;
  // No is the default, so a hasty Enter keeps the scores already entered.
  if (dialogos_.Pregunta(QString("¿Pones el resultado del fichero en %1 partidos ya jugados?")
                             .arg(r.distintos.size()),
                         "Actualizar Resultados", Botones::SiNo, Respuesta::No) != Respuesta::Si)
    return;
  // Second pass over the same data and season, now allowed to replace those scores; r is
  // overwritten and counts this pass alone.
  r = ActualizarTemporada(estado_, datos, RutaLocal(ruta), std::nullopt, true, temporada);
  if (r.HayCambios()) emit Actualizada();
  emit Informe(QString("%1 resultados cambiados desde %2").arg(r.cambiados).arg(ruta));
}

void CicloLiga::ExportarTemporada() {
  if (!estado_.LigaAbierta) return;
  const QString ruta = ElegirRutaNueva(kFiltroTemporadas, "json");
  if (ruta.isEmpty()) return;
  // Letter case does not matter: liga.CSV is written as CSV, while any other extension, or none,
  // gives JSON.
  const FormatoTemporada formato = QFileInfo(ruta).suffix().compare("csv", Qt::CaseInsensitive) == 0
                                       ? FormatoTemporada::Csv
                                       : FormatoTemporada::Json;
  // The exported name is the title without its last extension, so a title liga.2.mpw gives liga.2.
  const std::string nombre =
      RutaLocal(QFileInfo(QFile::decodeName(estado_.TituloFichero.c_str())).completeBaseName());
  const std::string texto = tornelo::ExportarTemporada(estado_, formato, nombre);
  const std::string error =
      EscribirSinCopia(RutaLocal(ruta), std::vector<uint8_t>(texto.begin(), texto.end()));
  if (!error.empty()) {
    dialogos_.Mensaje(QString::fromLocal8Bit(error.c_str()), QString());
    MostrarAviso(Aviso::NoSePudoGuardar);
    return;
  }
  emit Informe("Temporada exportada en " + ruta);
}

}  // namespace tornelo
