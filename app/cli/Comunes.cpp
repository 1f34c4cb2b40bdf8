/*
 * Loads and saves a league for the commands, and turns a failure into one stderr line with the
 * message and the path, plus a false result for the caller to act on.
 */
#include <iostream>

#include "app/cli/Comandos.h"
#include "league/FicheroLiga.h"
#include "league/Procedimientos.h"

namespace tornelo::cli {

bool CargarLiga(const std::string& ruta, EstadoLiga& estado) {
  Aviso aviso = AbrirFicheroLiga(ruta, estado);
  if (aviso == Aviso::Ninguno) return true;
  std::cerr << TextosDe(aviso).mensaje << ": " << ruta << "\n";
  return false;
}

bool GuardarComo(EstadoLiga& estado, const std::string& ruta) {
  if (!EscribirConCopia(
          ruta, EscribirFicheroLiga(estado.liga, estado.NumEquipos, estado.VersionFichero))) {
    std::cerr << TextosDe(Aviso::NoSePudoGuardar).mensaje << ": " << ruta << "\n";
    return false;
  }
  return true;
}

}  // namespace tornelo::cli
