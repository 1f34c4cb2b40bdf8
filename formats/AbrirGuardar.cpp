/*
 * Opens and saves league files, moving data between the disk and an EstadoLiga. Opening reads the
 * whole file, tries the parsers in turn and touches the state only once one has succeeded. Saving
 * turns the state into bytes, writes them to a temporary file beside the target and renames it
 * into place, with or without a backup of the old file. Results come back as an Aviso, a bool or
 * an error text, and closing only changes flags.
 */
#include "formats/AbrirGuardar.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "formats/Disco.h"
#include "formats/FicheroLiga.h"

namespace tornelo {
namespace fs = std::filesystem;

TextoAviso TextosDe(Aviso aviso) {
  switch (aviso) {
    case Aviso::Ninguno:
      return {"", ""};
    case Aviso::FicheroNoExiste:
      return {"El fichero no existe", "Error"};
    case Aviso::DebeIntroducirNombre:
      return {"Debe introducir un nombre de fichero", ""};
    case Aviso::ErrorApertura:
      return {"Error en la apertura del fichero", "Error"};
    case Aviso::NoSePudoGuardar:
      return {"No se pudo guardar el archivo", "Error"};
    case Aviso::ErrorAlCerrar:
      return {"Error al cerrar el fichero", "Error"};
    case Aviso::NoHayFicheroAbierto:
      return {"No hay fichero abierto", "Error"};
  }
  // Reached only by a value outside the enumeration, since each enumerator returns inside the
  // switch.
  return {"", ""};
}

std::string RutaCopia(const std::string& ruta) {
  // back() needs at least one character, so an empty path comes back as it is. Otherwise the
  // length is kept: "liga.dat" gives "liga.da$".
  if (ruta.empty()) return ruta;
  std::string copia = ruta;
  copia.back() = '$';
  return copia;
}

std::string TituloDe(const std::string& ruta) {
  return fs::path(ruta).filename().string();
}

namespace {

// One read of the whole file: copying it a character at a time through a stream iterator took
// longer than taking the league apart.
bool LeerTodo(const std::string& ruta, std::vector<uint8_t>& datos) {
  // Opening at the end makes tellg() give the size, which is why the seek back to 0 must come
  // before the read.
  std::ifstream f(ruta, std::ios::binary | std::ios::ate);
  if (!f) return false;
  const std::streamoff tamano = f.tellg();
  if (tamano < 0 || !f.seekg(0)) return false;
  datos.resize(static_cast<std::size_t>(tamano));
  f.read(reinterpret_cast<char*>(datos.data()), tamano);
  return f.gcount() == tamano;
}

void Instalar(EstadoLiga& estado, LigaLeida&& leida, const std::string& ruta) {
  estado.liga = std::move(leida.liga);
  estado.NumEquipos = leida.NumEquipos;
  estado.NumJornadas = static_cast<uint8_t>(JornadasDe(leida.NumEquipos));
  estado.VersionFichero = leida.VersionFichero;
  estado.RutaFichero = ruta;
  estado.TituloFichero = TituloDe(ruta);
  // Must come after NumJornadas is set, because the saved round is checked against it.
  ValoresLigaAbierta(estado);
}

}  // namespace

Aviso AbrirFicheroLiga(const std::string& ruta, EstadoLiga& estado) {
  std::error_code ec;
  if (!fs::exists(ruta, ec)) return Aviso::FicheroNoExiste;
  if (fs::is_regular_file(ruta, ec) && fs::file_size(ruta, ec) == 0 && !ec) {
    fs::remove(ruta, ec);
    return Aviso::FicheroNoExiste;
  }
  std::vector<uint8_t> datos;
  if (!fs::is_regular_file(ruta, ec) || !LeerTodo(ruta, datos)) return Aviso::ErrorApertura;
  auto leida = LeerFicheroLiga(datos);
  // The version-less block is tried only after the regular reader declines, and only at one of its
  // two lengths.
  if (!leida && (datos.size() == kTamanoVersion3x || datos.size() == kTamanoVersion3xCorto))
    leida = LeerVersion3x(datos);
  if (!leida) return Aviso::ErrorApertura;
  Instalar(estado, std::move(*leida), ruta);
  return Aviso::Ninguno;
}

void ValoresLigaAbierta(EstadoLiga& estado) {
  estado.LigaAbierta = true;
  const int guardada = estado.liga.JornadaGuardada;
  // In a league of 38 rounds a saved 38 is kept, while 0 or 39 gives round 1.
  estado.JornadaActual =
      guardada >= 1 && guardada <= estado.NumJornadas ? static_cast<uint8_t>(guardada) : 1;
  estado.PuntosVictoriaActual = estado.liga.PuntosVictoria;
  estado.Cambiado = false;
}

namespace {

// Writes `datos` to the temporary file and flushes it to the disk: 0, or the error that stopped
// it (the file is then removed). Only a complete, flushed file is ever renamed into place, so
// neither a killed program nor a power cut can leave a half-written league file.
int EscribirTemporal(const std::string& temporal, const std::vector<uint8_t>& datos) {
  // Cleared so that a stale value from an earlier call is not reported. EIO stands in when a
  // failed open sets no errno, since 0 would mean success.
  errno = 0;
  std::ofstream f(temporal, std::ios::binary | std::ios::trunc);
  if (!f) return errno ? errno : EIO;
  f.write(reinterpret_cast<const char*>(datos.data()), static_cast<std::streamsize>(datos.size()));
  // Closing pushes out the bytes still buffered, so a write error may show only now; the stream is
  // tested after it.
  f.close();
  if (!f || !AsegurarFicheroEnDisco(temporal)) {
    std::error_code ec;
    fs::remove(temporal, ec);
    return EIO;
  }
  return 0;
}

std::string CarpetaDe(const std::string& ruta) {
  return fs::path(ruta).parent_path().string();
}

}  // namespace

bool EscribirConCopia(const std::string& ruta, const std::vector<uint8_t>& datos) {
  const std::string temporal = ruta + ".guardando";
  if (EscribirTemporal(temporal, datos) != 0) return false;
  std::error_code ec;
  const std::string copia = RutaCopia(ruta);
  if (fs::exists(ruta, ec)) {
    fs::remove(copia, ec);
    fs::rename(ruta, copia, ec);
  }
  // The data is already complete under the temporary name, so this step only changes names within
  // one folder and copies nothing.
  fs::rename(temporal, ruta, ec);
  if (ec) {
    // Put the previous file back where it was.
    std::error_code ignorado;
    fs::rename(copia, ruta, ignorado);
    fs::remove(temporal, ignorado);
    return false;
  }
  AsegurarCarpetaEnDisco(CarpetaDe(ruta));
  return true;
}

namespace {

bool EscribirVersion9(const EstadoLiga& estado) {
  return EscribirConCopia(estado.RutaFichero, EscribirFicheroLiga(estado.liga, estado.NumEquipos,
                                                                  estado.VersionFichero));
}

Aviso GuardarCon(EstadoLiga& estado, const std::function<bool()>& reintentar,
                 const std::function<bool(const EstadoLiga&)>& escribir) {
  // The second write happens only if the first fails and reintentar() returns true. When saving
  // fails, Cambiado keeps its value.
  if (!escribir(estado) && !(reintentar() && escribir(estado))) return Aviso::NoSePudoGuardar;
  estado.Cambiado = false;
  return Aviso::Ninguno;
}

}  // namespace

Aviso GuardarLiga(EstadoLiga& estado, const std::function<bool()>& reintentar) {
  return GuardarCon(estado, reintentar, EscribirVersion9);
}

Aviso GuardarVersion3x(EstadoLiga& estado, const std::function<bool()>& reintentar) {
  return GuardarCon(estado, reintentar, [](const EstadoLiga& e) {
    return EscribirConCopia(e.RutaFichero, EscribirVersion3x(e));
  });
}

Aviso GuardarYCerrar(EstadoLiga& estado) {
  if (!estado.LigaAbierta) return Aviso::NoHayFicheroAbierto;
  // No retry is offered here: a failed write returns before CerrarEstado, so the league stays open
  // with its changes.
  if (!EscribirVersion9(estado)) return Aviso::ErrorAlCerrar;
  CerrarEstado(estado);
  return Aviso::Ninguno;
}

std::string EscribirSinCopia(const std::string& ruta, const std::vector<uint8_t>& datos) {
  const std::string temporal = ruta + ".guardando";
  if (const int error = EscribirTemporal(temporal, datos)) {
    return std::generic_category().message(error);
  }
  std::error_code ec;
  // The rename replaces an existing file at ruta, so no separate removal comes first.
  fs::rename(temporal, ruta, ec);
  if (ec) {
    std::error_code ignorado;
    fs::remove(temporal, ignorado);
    return ec.message();
  }
  AsegurarCarpetaEnDisco(CarpetaDe(ruta));
  return {};
}

std::string EscribirLigaNueva(const EstadoLiga& estado) {
  return EscribirSinCopia(estado.RutaFichero, EscribirFicheroLiga(estado.liga, estado.NumEquipos,
                                                                  estado.VersionFichero));
}

// Only the two flags change; the league data and RutaFichero stay in the state.
void CerrarEstado(EstadoLiga& estado) {
  estado.Cambiado = false;
  estado.LigaAbierta = false;
}

}  // namespace tornelo
