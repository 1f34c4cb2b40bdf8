// Team files (".deq") and player files (".dju"): one team or one player moved between leagues,
// and the "Cambios" commands that write one for every team or every player of the league.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "league/Liga.h"

namespace tornelo {

// Messages of the team and player card commands.
inline constexpr const char* kNoSePudoGrabar = "No se pudo grabar";
inline constexpr const char* kNoSePudoLeer = "No se pudo leer";

// What a team file holds: the record with its squad and tactics, then both names as stored.
struct EquipoIntercambio {
  Equipo equipo;
  TextoFijo<50> nombre;
  TextoFijo<18> nombreCorto;
  bool operator==(const EquipoIntercambio&) const = default;
};

// The bytes of the team file of team `t`, and of a player file.
std::vector<uint8_t> BytesFicheroEquipo(const Liga& liga, int t);
std::vector<uint8_t> BytesFicheroJugador(const Jugador& jugador);

// Readers take what the layout needs and ignore anything behind it; a short or damaged file
// gives nothing.
std::optional<EquipoIntercambio> LeerBytesEquipo(std::span<const uint8_t> datos);
std::optional<Jugador> LeerBytesJugador(std::span<const uint8_t> datos);

// The card commands' file work. False or nothing: show kNoSePudoGrabar or kNoSePudoLeer.
bool EscribirFicheroEquipo(const std::filesystem::path& ruta, const Liga& liga, int t);
bool EscribirFicheroJugador(const std::filesystem::path& ruta, const Jugador& jugador);
std::optional<EquipoIntercambio> LeerFicheroEquipo(const std::filesystem::path& ruta);
std::optional<Jugador> LeerFicheroJugador(const std::filesystem::path& ruta);

// A loaded team takes the place of team `t`: its whole record and both names.
void PonerEquipo(Liga& liga, int t, const EquipoIntercambio& leido);

// The bulk export folders: base / (file title + ".datos") / "Equipos" or "Jugadores".
inline constexpr const char* kCarpetaEquipos = "Equipos";
inline constexpr const char* kCarpetaJugadores = "Jugadores";
// Both levels are created when missing; nothing when the title is not a safe name or the folder
// cannot be made.
std::optional<std::filesystem::path> CarpetaIntercambio(const std::filesystem::path& base,
                                                        const std::string& tituloFichero,
                                                        const char* subcarpeta);

// The file names of the bulk export, from the Windows-1252 names of the model, in UTF-8.
std::string NombreFicheroEquipo(const Liga& liga, int t);
std::string NombreFicheroJugador(const Liga& liga, int t, const Jugador& jugador);

// What a bulk export did: the folder it wrote into (empty when none could be made) and how many
// files it wrote. Entries whose
// name is not a safe file name, or that fail, are skipped without a word.
struct ResultadoExportacion {
  std::filesystem::path carpeta;
  int escritos = 0;
};

// "Grabar Equipos": a team file for every team of the league.
ResultadoExportacion ExportarEquipos(const EstadoLiga& estado, const std::filesystem::path& base);

// "Grabar Jugadores": a player file for every player, team after team in squad order. Nothing
// is written (only the folders made) when no team has a player.
ResultadoExportacion ExportarJugadores(const EstadoLiga& estado, const std::filesystem::path& base);

}  // namespace tornelo
