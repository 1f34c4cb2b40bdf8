// What the pages of the season site share: the figures computed once for the whole site, the
// page frame, links and escaping, and a grid written as an HTML table.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "competition/Clasificacion.h"
#include "competition/Zonas.h"
#include "league/Liga.h"
#include "reports/Rejilla.h"
#include "site/JornadasEnCurso.h"
#include "site/SitioWeb.h"

namespace tornelo::sitio {

// A picture copied into the site: its name there ("img/…").
struct Foto {
  std::string nombre;
};

struct Contexto {
  const EstadoLiga& e;
  const OpcionesSitio& o;
  std::vector<FicheroSitio>& ficheros;
  EstadoClasificacion clas;
  std::vector<MarcasFila> marcas;  // one per ranking position; empty marks while zones are off
  std::string liga;                // the league's name, UTF-8
  EstadoJornadas jornadas;         // last round played, matches to come, postponed matches

  int Equipos() const { return e.NumEquipos; }
  int Jornadas() const { return e.NumJornadas; }
  // Reads the picture the league names at `ruta` (UTF-8, blank-padded) and adds it to the
  // site as "img/" + `nombre` + its kind's extension; nothing when it cannot be read.
  std::optional<Foto> Imagen(std::string_view ruta, const std::string& nombre);
};

// League text (Windows-1252) and UTF-8 text made safe for a page.
std::string Esc(std::string_view utf8);
std::string EscCp(std::string_view cp1252);
std::string NombreCorto(const Contexto& c, int equipo);   // UTF-8, not escaped
std::string NombreEquipo(const Contexto& c, int equipo);  // the full name, UTF-8
std::string EnlaceEquipo(const Contexto& c, int equipo);  // <a> with the short name
std::string Numero(long long n);

// "Jornada 7" linked to its page.
std::string EnlaceJornada(int jornada);

// A whole page: head, the site's menu with `actual` marked, `titulo` as heading, `cuerpo`.
std::string Documento(const Contexto& c, std::string_view archivo, std::string_view titulo,
                      const std::string& cuerpo);

// How a grid becomes a table. Columns of width 0 (hidden in the window) are left out; the first
// `cabecera` rows are header cells; cell colours, bold and alignment are kept.
struct EstiloTabla {
  std::string clase;
  std::string titulo;  // <caption>
  int cabecera = 1;
  bool colores = true;
  int columnaFija = -1;  // stays in view while the table scrolls sideways
  std::function<std::string(int columna)> textoCabecera;     // in place of the cell's
  std::function<std::string(int fila, int columna)> enlace;  // href, or empty
  std::function<std::string(int fila)> antes, despues;       // extra cells of a row
  std::function<std::string(int columna)> claseColumna;      // extra class of a column's cells
};
std::string TablaDeRejilla(const Rejilla& r, const EstiloTabla& estilo);

// A <section> with its heading (`titulo` is markup: escape league text first) and an id.
std::string Seccion(const std::string& titulo, const std::string& contenido,
                    const std::string& id = {});

// A table in a box that scrolls sideways on its own when the page is narrower than the table.
std::string Caja(const std::string& tabla);

// The match of round `jornada` (0-based) that `equipo` plays, or -1.
int HuecoDe(const EstadoLiga& e, int jornada, int equipo);
// Whether a played match has data beyond its score and date (a match sheet, a referee or the
// attendance): it then has its own part of its round's page.
bool TieneDetalles(const Liga& liga, const Partido& p);

// Matches one line each: home, score (or what is known instead) with the date, away; names
// wrap on narrow screens.
struct OpcionesLinea {
  bool jornada = false;     // the round's number first, linked to its page
  int equipo = -1;          // a team's page: only its opponent, with "en casa" or "fuera"
  bool signo = false;       // and the team's result (G, E, P) last
  bool enLaPagina = false;  // the details are on this very page
};
std::string LineasPartidos(const Contexto& c, const std::vector<RefPartido>& partidos,
                           const OpcionesLinea& opciones = {});

// The link to a calendar file with how to subscribe to it.
std::string EnlaceCalendario(const std::string& archivo, const std::string& que);

// A team's last five results as coloured letters with their meaning.
std::string Forma(const Contexto& c, int equipo);

// schema.org SportsEvent data of these matches, as a JSON-LD script.
std::string DatosEstructurados(const Contexto& c, const std::vector<RefPartido>& partidos);

// The match's anchor on its round's page.
std::string AnclaPartido(int hueco);
// The referee code of a match, locked or not; -1 for none.
int CodigoArbitro(const Partido& p);
// The referee of a match (his code in the match, locked or not); empty for none.
std::string NombreArbitro(const Liga& liga, const Partido& p);

// The pages.
void PaginaPrincipal(Contexto& c);
void PaginasJornadas(Contexto& c);
void PaginasTablas(Contexto& c);  // cross-table and results list
void PaginasEquipos(Contexto& c);
void PaginasJugadores(Contexto& c);
void PaginaArbitros(Contexto& c);

}  // namespace tornelo::sitio
