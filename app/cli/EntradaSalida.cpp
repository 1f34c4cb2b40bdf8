/*
 * Shared input and output for the commands: opens a league and hands it to a callback, prints a
 * grid as CSV, and reads the decimal separator and the publication time from the environment.
 * Errors go to stderr, which leaves stdout to the data.
 */
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "app/cli/Comandos.h"
#include "formats/AbrirGuardar.h"
#include "formats/FicheroLiga.h"

namespace tornelo::cli {

int ConLiga(const std::string& ruta, const std::function<int(EstadoLiga&)>& comando) {
  EstadoLiga estado;
  const Aviso aviso = AbrirFicheroLiga(ruta, estado);
  if (aviso != Aviso::Ninguno) {
    std::cerr << TextosDe(aviso).mensaje << ": " << ruta << "\n";
    return 1;
  }
  return comando(estado);
}

void EscribirRejillaCsv(const Rejilla& rejilla,
                        const std::function<std::string(int columna)>& cabecera) {
  // Row 0 is the heading row: `cabecera`, when given, replaces its texts, and an empty function
  // leaves the grid's own.
  for (int f = 0; f < rejilla.Filas(); ++f)
    for (int c = 0; c < rejilla.Columnas(); ++c)
      std::cout << CampoCsv(f == 0 && cabecera ? cabecera(c) : rejilla.En(f, c).Texto)
                << (c + 1 < rejilla.Columnas() ? "," : "\n");
}

std::string SeparadorDelSistema() {
  const char* anterior = std::setlocale(LC_NUMERIC, nullptr);
  // Copied because a later setlocale call may overwrite the string that the pointer refers to.
  const std::string guardado = anterior ? anterior : "C";
  std::setlocale(LC_NUMERIC, "");
  const char* punto = std::localeconv()->decimal_point;
  // Also copied before the old locale returns, since that call may change what localeconv points
  // to.
  std::string separador = punto && *punto ? punto : ".";
  std::setlocale(LC_NUMERIC, guardado.c_str());
  return separador;
}

std::chrono::sys_seconds MomentoDePublicacion() {
  const char* fijo = std::getenv("SOURCE_DATE_EPOCH");
  // Twelve digits at most keep stoll from overflowing; a sign, a space or an empty value falls
  // through to the clock.
  if (fijo && *fijo && std::strlen(fijo) <= 12 &&
      std::all_of(fijo, fijo + std::strlen(fijo), [](char c) { return c >= '0' && c <= '9'; }))
    return std::chrono::sys_seconds(std::chrono::seconds(std::stoll(fijo)));
  return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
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
