// Opening and saving the league file as the File menu does it. The core reports which message
// applies; the window shows it and asks the questions.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "league/Liga.h"
#include "league/TextoAviso.h"

namespace tornelo {

enum class Aviso {
  Ninguno,
  FicheroNoExiste,       // "El fichero no existe"
  DebeIntroducirNombre,  // "Debe introducir un nombre de fichero"
  ErrorApertura,         // "Error en la apertura del fichero"
  NoSePudoGuardar,       // "No se pudo guardar el archivo" (Retry/Cancel)
  ErrorAlCerrar,         // "Error al cerrar el fichero"
  NoHayFicheroAbierto,   // "No hay fichero abierto"
};

// The message box text and title of `aviso`, in UTF-8.
TextoAviso TextosDe(Aviso aviso);

// The backup of a league file: its path with the last character replaced by "$".
std::string RutaCopia(const std::string& ruta);

// The file's name without its folder.
std::string TituloDe(const std::string& ruta);

// Reads the league file at `ruta` (any version, or the version-less format by its length) into
// `estado` and opens it. A missing or empty file gives FicheroNoExiste (an empty file is
// removed); an unreadable one ErrorApertura, leaving `estado` as it was.
Aviso AbrirFicheroLiga(const std::string& ruta, EstadoLiga& estado);

// What becomes true when a league is opened or created: round shown, points per win in use,
// no changes. A saved round outside the league starts on round 1.
void ValoresLigaAbierta(EstadoLiga& estado);

// Writes `datos` to `ruta` keeping the previous file as its backup. The new contents go to a
// temporary file in the same folder first; only when that is complete does the old file become
// the backup. A failed write leaves the league file and the backup as they were.
bool EscribirConCopia(const std::string& ruta, const std::vector<uint8_t>& datos);

// "Guardar": writes the open league as version 9. On a failed write `reintentar` is asked
// (the Retry/Cancel question); Retry writes once more. Success clears `Cambiado`.
Aviso GuardarLiga(EstadoLiga& estado, const std::function<bool()>& reintentar);

// Saves and closes the league; Ninguno on success.
Aviso GuardarYCerrar(EstadoLiga& estado);

// "Versión 3.x": replaces the league file by the version-less block (the model is unchanged).
Aviso GuardarVersion3x(EstadoLiga& estado, const std::function<bool()>& reintentar);

// Writes `datos` to `ruta` through a temporary file in the same folder, replacing a file the
// user agreed to overwrite, with no backup. Empty on success; otherwise the system's
// description of what failed (the previous file then stays as it was).
std::string EscribirSinCopia(const std::string& ruta, const std::vector<uint8_t>& datos);

// Writes the league just created to `RutaFichero`, replacing a file the user agreed to
// overwrite. The contents go to a temporary file in the same folder first. Empty on success;
// otherwise the system's description of what failed.
std::string EscribirLigaNueva(const EstadoLiga& estado);

// Closes the open league without saving.
void CerrarEstado(EstadoLiga& estado);

}  // namespace tornelo
