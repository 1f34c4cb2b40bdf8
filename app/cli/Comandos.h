// Subcommands of tornelo-cli, one group per file. Each group adds its subcommands to the
// application; `codigo` receives the exit status of the one that ran.
#pragma once

#include <CLI/CLI.hpp>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "competition/ControlesClasificacion.h"
#include "formats/Csv.h"
#include "league/Liga.h"
#include "reports/Rejilla.h"

namespace tornelo::cli {

// Usage errors, help flag and help labels in Spanish; before the subcommands are added, which
// copy these settings from the application.
void EnEspanol(CLI::App& app);
// After the subcommands are added: their help flag among the other options, their group
// heading and the value types ("TEXT:{csv,json}") in Spanish.
void AyudaEnEspanol(CLI::App& app);
// A usage error as the user reads it: the reason in Spanish and where to find help.
std::string MensajeDeUso(const CLI::App* app, const CLI::Error& error);

void RegistrarComandosFichero(CLI::App& app, int& codigo);    // info, json, convert
void RegistrarComandosTemporada(CLI::App& app, int& codigo);  // import, export, update
void RegistrarComandoDemo(CLI::App& app, int& codigo);        // demo
// new, fixtures, standings
void RegistrarComandosClasificacion(CLI::App& app, int& codigo);

// stats
void RegistrarComandosEstadisticas(CLI::App& app, int& codigo);

// players
void RegistrarComandoJugadores(CLI::App& app, int& codigo);

// squad
void RegistrarComandoPlantilla(CLI::App& app, int& codigo);

// evolution
void RegistrarComandoEvolucion(CLI::App& app, int& codigo);

// site
void RegistrarComandoSitio(CLI::App& app, int& codigo);

// calendar
void RegistrarComandoCalendario(CLI::App& app, int& codigo);

// Options shared by standings and evolution. A round interval "A-B" (1-based, within the
// league; otherwise the reason on stderr); the names of the orders; "on", "off" or the default.
std::optional<IntervaloJornadas> LeerJornadas(const std::string& texto, int numJornadas);
std::optional<uint8_t> CriterioDe(const std::string& orden);
bool Activado(const std::string& valor, bool porDefecto);

// The decimal separator of the user's regional settings, as the windows use it.
std::string SeparadorDelSistema();

// When the calendars say they were written: now, or the moment SOURCE_DATE_EPOCH gives (seconds
// since 1970, UTC), so that a site published twice from one league is the same bytes.
std::chrono::sys_seconds MomentoDePublicacion();

// A grid on standard output as CSV, row by row; `cabecera`, when given, gives the first row's
// text of each column instead of the cell's.
void EscribirRejillaCsv(const Rejilla& rejilla,
                        const std::function<std::string(int columna)>& cabecera = {});

// Opens the league file of any version at `ruta` and runs `comando` on it, returning its exit
// status. When the file cannot be opened, prints the message the application shows ("Error en
// la apertura del fichero", or "El fichero no existe") and the path on stderr, and returns 1.
int ConLiga(const std::string& ruta, const std::function<int(EstadoLiga&)>& comando);

// Writes the league to `ruta` as version 9 (the previous file becomes the backup).
bool GuardarComo(EstadoLiga& estado, const std::string& ruta);

}  // namespace tornelo::cli
