// The season's web site: plain HTML pages with one stylesheet and inline SVG, made from one
// league with the same figures the windows show (standings with zones and arrows, rounds with
// their match sheets, cross-table, squads, evolution, player lists, referees), and the fixtures
// as calendars (calendario.ics, equipo-NN.ics). No script, no server; every link is relative,
// so the folder works from disk and from any web host.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "league/Liga.h"

namespace tornelo {

struct OpcionesSitio {
  bool notas = false;                 // the team cards' memos ("--notes")
  std::string separador = ",";        // decimal separator of the ratios
  std::filesystem::path carpetaLiga;  // where a relative picture path of the league is looked for
  std::chrono::sys_seconds ahora{};   // when it is published: the calendars' DTSTAMP
};

// One file of the site: its name inside the site's folder ("index.html", "img/…") and bytes.
struct FicheroSitio {
  std::string nombre;
  std::string contenido;
};

// The whole site in memory. Pictures the league names are read here: a file that is not a
// readable PNG, JPEG, GIF or BMP (or is missing) is left out, and no page refers to it.
std::vector<FicheroSitio> ConstruirSitio(const EstadoLiga& estado, const OpcionesSitio& opciones);

// The league's name as the site and the calendars show it: the league file's name without its
// extension ("Liga" when there is none), UTF-8.
std::string NombreLiga(const EstadoLiga& estado);

// Page names, by number only: a team's or a player's name never becomes a path.
std::string PaginaJornada(int jornada);    // 0-based round: "jornada-01.html"
std::string PaginaEquipo(int equipo);      // team number: "equipo-01.html"
std::string CalendarioEquipo(int equipo);  // team number: "equipo-01.ics"

struct ResultadoSitio {
  bool hecho = false;
  std::string error;  // UTF-8, for the user: what could not be written
  int ficheros = 0;
  std::uintmax_t bytes = 0;
};

// Builds the site and writes it into `carpeta` (created when missing); files of the same names
// are replaced, nothing else in the folder is touched.
ResultadoSitio PublicarSitio(const EstadoLiga& estado, const std::filesystem::path& carpeta,
                             const OpcionesSitio& opciones);

// Writes the files into `carpeta`: the folder and "img" made when missing.
ResultadoSitio EscribirSitio(const std::vector<FicheroSitio>& ficheros,
                             const std::filesystem::path& carpeta);

}  // namespace tornelo
