/*
 * Builds a league's web site as a list of named files in memory, and then writes that list to a
 * folder. ConstruirSitio works out the standings, zones and rounds once, keeps them in a Contexto,
 * and hands that to the page functions, which share it. The helpers here give those pages their
 * common frame, tables, links and pictures. League text is stored in Windows-1252 and the pages
 * are UTF-8, so names are converted on the way out and escaped where they enter HTML. Nothing
 * touches the disk for writing until EscribirSitio receives the finished list.
 */
#include "site/SitioWeb.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "competition/Clasificacion.h"
#include "league/NombresFichero.h"
#include "league/Texto.h"
#include "reports/ExportacionHTML.h"
#include "site/CalendarioIcs.h"
#include "site/PaginasSitio.h"

namespace tornelo {
namespace fs = std::filesystem;

namespace sitio {
namespace {

// A picture bigger than this is not a crest or a photo; it stays out of the site.
constexpr std::uintmax_t kMaxBytesFoto = 20u << 20;

// The extension of a picture by its first bytes; empty when it is none a browser shows.
std::string_view ClaseImagen(std::string_view b) {
  // substr on a shorter input simply returns fewer bytes, so a tiny file fails these comparisons
  // without any length check. The file's own extension plays no part.
  if (b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) return ".png";
  if (b.substr(0, 3) == "\xFF\xD8\xFF") return ".jpg";
  if (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a") return ".gif";
  // Two letters are a thin signature, so a size above 26 bytes is asked for as well.
  if (b.size() > 26 && b.substr(0, 2) == "BM") return ".bmp";
  return {};
}

// Returns nothing for a missing file, a folder, an empty file or one over kMaxBytesFoto. The size
// is checked before the buffer is allocated, so a huge file costs no memory.
std::optional<std::string> LeerFichero(const fs::path& ruta) {
  std::error_code ec;
  if (!fs::is_regular_file(ruta, ec)) return std::nullopt;
  const auto tamano = fs::file_size(ruta, ec);
  if (ec || tamano == 0 || tamano > kMaxBytesFoto) return std::nullopt;
  std::ifstream f(ruta, std::ios::binary);
  std::string bytes(tamano, '\0');
  // The read fails if fewer bytes arrive than the size announced, so a file that shrank in between
  // is dropped, not padded with zeros.
  if (!f.read(bytes.data(), static_cast<std::streamsize>(tamano))) return std::nullopt;
  return bytes;
}

// The one stylesheet, written as estilo.css. Its class names must match what the code emits: c, d,
// n and fija come from TablaDeRejilla, j, r and f from LineasPartidos, and G, E and P from Signo.
// The two svg.evolucion variants are swapped by screen width: the narrow one shows below 44rem and
// the wide one from there up. Printing hides the menus and lets wide tables overflow instead of
// scrolling.
constexpr std::string_view kEstilo = R"(* { box-sizing: border-box; }
html { -webkit-text-size-adjust: 100%; text-size-adjust: 100%; }
body { margin: 0; font-family: "Liberation Sans", Arial, Helvetica, sans-serif; font-size: 16px;
  line-height: 1.4; color: #1a1a1a; background: #eef1f4; }
a { color: #0a5a8c; }
header { background: #0b3d2e; color: #fff; padding: .5rem 1rem .6rem; }
header .liga { margin: 0; font-size: 1.25rem; font-weight: bold; overflow-wrap: anywhere; }
header a { color: #fff; text-decoration: none; }
header nav ul { list-style: none; margin: .35rem 0 0; padding: 0; display: flex; flex-wrap: wrap;
  gap: .2rem 1rem; }
header nav a { color: #e8f5ee; }
header nav a.actual { color: #fff; font-weight: bold; text-decoration: underline; }
main { max-width: 72rem; margin: 0 auto; padding: .75rem; }
h1 { font-size: 1.5rem; margin: .4rem 0 .75rem; overflow-wrap: anywhere; }
h2 { font-size: 1.15rem; margin: 0 0 .5rem; overflow-wrap: anywhere; }
h3 { font-size: 1rem; margin: .75rem 0 .3rem; }
section { background: #fff; border-radius: 6px; padding: .75rem; margin: 0 0 1rem;
  box-shadow: 0 1px 2px rgba(0, 0, 0, .12); min-width: 0; }
p { margin: .3rem 0; }
.caja { overflow-x: auto; max-width: 100%; }
table { border-collapse: collapse; font-size: .9rem; background: #fff; }
th, td { border: 1px solid #b8c0c8; padding: .15rem .4rem; white-space: nowrap;
  vertical-align: top; }
th { background: #dde3e8; }
caption { text-align: left; font-weight: bold; padding: .2rem 0; }
td[style] a { color: inherit; }
.c { text-align: center; }
.d { text-align: right; }
.n { font-weight: bold; }
.fija { position: sticky; left: 0; z-index: 1; background: #fff; min-width: 8em; }
th.fija { background: #dde3e8; }
.flecha { font-size: .75rem; text-align: center; }
.sube { color: #00a000; }
.igual { color: #0000c8; }
.baja { color: #d20000; }
.zona { display: inline-block; padding: 0 .35rem; margin-right: .2rem; border: 1px solid #777;
  font-size: .8rem; color: #000; }
.leyenda { display: flex; flex-wrap: wrap; gap: .3rem; margin: .5rem 0 0; padding: 0;
  list-style: none; }
.jornadas { display: flex; flex-wrap: wrap; gap: .3rem; list-style: none; padding: 0;
  margin: 0 0 1rem; }
.jornadas a, .jornadas span { display: inline-block; min-width: 2.3em; text-align: center;
  padding: .15rem .3rem; border: 1px solid #b8c0c8; background: #fff; text-decoration: none; }
.jornadas span { background: #0b3d2e; color: #fff; font-weight: bold; }
.pasos { display: flex; gap: 1rem; margin: 0 0 .75rem; }
.pasos .siguiente { margin-left: auto; }
.columnas { display: grid; grid-template-columns: repeat(auto-fit, minmax(18rem, 1fr));
  gap: 0 1rem; }
dl.datos { display: grid; grid-template-columns: max-content minmax(0, 1fr); gap: .15rem 1rem;
  margin: 0; }
dl.datos dt { font-weight: bold; }
dl.datos dd { margin: 0; overflow-wrap: anywhere; }
ul.sucesos { margin: .2rem 0; padding-left: 1.2rem; }
.memo { white-space: pre-wrap; overflow-wrap: anywhere; }
img { max-width: 100%; height: auto; }
figure { margin: 0; }
figcaption { font-size: .85rem; color: #444; }
.escudo { float: right; max-width: 6rem; margin: 0 0 .5rem .75rem; }
.fotos { display: flex; flex-wrap: wrap; gap: .75rem; }
.fotos figure { width: 9rem; }
svg.evolucion { display: block; width: 100%; max-width: 48rem; height: auto; }
.nada { color: #555; font-style: italic; }
.nota { font-size: .9rem; color: #444; }
ul.partidos { list-style: none; margin: 0; padding: 0; }
.partido { display: grid; grid-template-columns: minmax(0, 1fr) 5.5em minmax(0, 1fr);
  gap: .2rem .5rem; align-items: center; padding: .3rem 0; border-top: 1px solid #e3e7ea; }
.partido:first-child { border-top: 0; }
.j .partido { grid-template-columns: 2.2em minmax(0, 1fr) 5.5em minmax(0, 1fr); }
.j.r .partido { grid-template-columns: 2.2em minmax(0, 1fr) 5.5em; }
.j.r.f .partido { grid-template-columns: 2.2em minmax(0, 1fr) 5.5em 1.8em; }
.rival small { display: block; font-size: .75rem; color: #555; }
.partido .local { text-align: right; }
.partido .local, .partido .visitante { overflow-wrap: anywhere; }
.marcador { text-align: center; font-weight: bold; }
.marcador small { display: block; font-weight: normal; font-size: .75rem; color: #555; }
.pendiente .marcador, .aplazado .marcador, .porjugar .marcador { font-weight: normal; }
.pendiente .marcador > span, .aplazado .marcador > span { font-style: italic; font-size: .85rem; }
.aplazado .marcador > span { color: #a03c00; }
ol.forma { display: flex; flex-wrap: wrap; gap: .3rem; list-style: none; padding: 0;
  margin: .2rem 0 .5rem; }
.signo { display: inline-block; min-width: 1.7em; text-align: center; font-weight: bold;
  color: #fff; border-radius: 3px; padding: .05rem .2rem; }
.signo.G { background: #1b6e2f; }
.signo.E { background: #5f6368; }
.signo.P { background: #b3261e; }
table.clasificacion { width: 100%; }
table.clasificacion td.equipo { white-space: normal; overflow-wrap: anywhere; }
svg.evolucion.ancho { display: none; }
footer { text-align: center; font-size: .8rem; color: #555; padding: .5rem 1rem 1rem; }
@media (max-width: 43.99rem) {
  .ancha { display: none; }
  table.plantilla th, table.plantilla td, table.goleadores td { white-space: normal;
    overflow-wrap: break-word; }
  table.plantilla td.c, table.plantilla td.d, table.goleadores td.c { white-space: nowrap; }
}
@media (min-width: 44rem) {
  svg.evolucion.estrecho { display: none; }
  svg.evolucion.ancho { display: block; }
}
@media (max-width: 40rem) {
  main { padding: .5rem; }
  section { padding: .5rem; }
  table { font-size: .85rem; }
  .fija { min-width: 0; }
}
@media print {
  header nav, footer, .jornadas, .pasos { display: none; }
  header { background: none; color: #000; padding: 0; }
  header a { color: #000; }
  body { background: #fff; font-size: 11pt; }
  main { max-width: none; padding: 0; }
  section { box-shadow: none; padding: 0; break-inside: avoid-page; }
  .caja { overflow: visible; }
  .fija { position: static; }
  a { color: inherit; text-decoration: none; }
  * { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
}
)";

// u8string gives char8_t characters, which do not convert to std::string by themselves, so the
// bytes are copied across unchanged.
std::string Utf8(const fs::path& ruta) {
  const std::u8string u = ruta.u8string();
  return std::string(u.begin(), u.end());
}

// Both members are views: the strings behind them must outlive the menu that holds them.
struct Entrada {
  std::string_view archivo;
  std::string_view texto;
};

// Decides which menu entry is highlighted. The "Jornadas" entry links to a single round, yet it
// must light up on every round's page, so two names starting with "jornada-" count as equal:
// "jornada-03.html" matches a link to "jornada-12.html".
bool Actual(std::string_view archivo, std::string_view entrada) {
  if (archivo == entrada) return true;
  auto prefijo = [](std::string_view a, std::string_view p) { return a.substr(0, p.size()) == p; };
  return prefijo(archivo, "jornada-") && prefijo(entrada, "jornada-");
}

}  // namespace

// Reads a picture the league names and adds it to the site's files, returning its name there. The
// file name is built from nombre and the detected type, never from the league's path. Give each
// picture its own nombre: two files with the same name would overwrite each other on writing. On
// any failure nothing is added, so the caller must draw no image.
std::optional<Foto> Contexto::Imagen(std::string_view ruta, const std::string& nombre) {
  // Keeps only what comes before the first NUL. Without one, find returns npos and substr keeps
  // the whole text.
  const std::string texto = Recortar(ruta.substr(0, ruta.find('\0')));
  if (texto.empty()) return std::nullopt;
  fs::path camino = RutaEn(fs::path(), texto);
  // Absolute paths are used as they are. A relative one is looked for in the league's folder, or
  // in the working directory when no folder was given.
  if (camino.is_relative() && !o.carpetaLiga.empty()) camino = o.carpetaLiga / camino;
  auto bytes = LeerFichero(camino);
  if (!bytes) return std::nullopt;
  const std::string_view clase = ClaseImagen(*bytes);
  if (clase.empty()) return std::nullopt;
  // The extension follows the content, so a PNG stored as "foto.jpg" is published as ".png".
  Foto foto{"img/" + nombre + std::string(clase)};
  ficheros.push_back({foto.nombre, std::move(*bytes)});
  return foto;
}

// For text already in UTF-8. Text straight from the league goes through EscCp, since passing it
// here would leave its accents in the wrong encoding.
std::string Esc(std::string_view utf8) {
  return EscaparHTML(utf8);
}
// Converts first and escapes afterwards, so the escaping works on the UTF-8 that reaches the page.
std::string EscCp(std::string_view cp1252) {
  return EscaparHTML(Utf8DesdeCp1252(cp1252));
}
std::string NombreCorto(const Contexto& c, int equipo) {
  return Utf8DesdeCp1252(c.e.liga.NombresCortos[equipo].Texto());
}
// Returns plain UTF-8, not HTML. Whoever puts it in a page must pass it through Esc; the JSON-LD
// code uses it raw.
std::string NombreEquipo(const Contexto& c, int equipo) {
  return Utf8DesdeCp1252(c.e.liga.Nombres[equipo].Texto());
}
std::string EnlaceEquipo(const Contexto& c, int equipo) {
  return "<a href=\"" + PaginaEquipo(equipo) + "\">" + Esc(NombreCorto(c, equipo)) + "</a>";
}
std::string Numero(long long n) {
  return std::to_string(n);
}
std::string EnlaceJornada(int jornada) {
  return "<a href=\"" + PaginaJornada(jornada) + "\">Jornada " + Numero(jornada + 1) + "</a>";
}

// Wraps a page body in the common head, menu and footer. The title is escaped here and used in
// both the title element and the h1, so it must be plain text; the body is inserted untouched and
// must be finished HTML.
std::string Documento(const Contexto& c, std::string_view archivo, std::string_view titulo,
                      const std::string& cuerpo) {
  // The menu leads to the last played round, or to the first one while none has been played. The
  // string is kept in a local because the menu only holds a view of it.
  const std::string jornadas =
      PaginaJornada(c.jornadas.ultimaJugada >= 0 ? c.jornadas.ultimaJugada : 0);
  const std::array<Entrada, 9> menu{{{"index.html", "Clasificación"},
                                     {jornadas, "Jornadas"},
                                     {"tabla.html", "Tabla de Resultados"},
                                     {"partidos.html", "Partidos"},
                                     {"equipos.html", "Equipos"},
                                     {"goleadores.html", "Goleadores"},
                                     {"porteros.html", "Porteros"},
                                     {"tarjetas.html", "Tarjetas"},
                                     {"arbitros.html", "Árbitros"}}};
  std::string h;
  h.reserve(cuerpo.size() + 1500);
  h += "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n"
       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
  h += Esc(titulo);
  h += " · ";
  h += Esc(c.liga);
  h += "</title>\n<link rel=\"stylesheet\" href=\"estilo.css\">\n</head>\n<body>\n<header>\n"
       "<p class=\"liga\"><a href=\"index.html\">";
  h += Esc(c.liga);
  h += "</a></p>\n<nav aria-label=\"Secciones\"><ul>\n";
  for (const Entrada& e : menu) {
    h += "<li><a href=\"";
    h += e.archivo;
    // Both alternatives begin with the quote that closes href, which was left open two steps
    // above.
    h += Actual(archivo, e.archivo) ? "\" class=\"actual\">" : "\">";
    h += e.texto;
    h += "</a></li>\n";
  }
  h += "</ul></nav>\n</header>\n<main>\n<h1>";
  h += Esc(titulo);
  h += "</h1>\n";
  h += cuerpo;
  h += "</main>\n<footer><p>Publicado con Tornelo</p></footer>\n</body>\n</html>\n";
  return h;
}

// Turns a grid into an HTML table. The first estilo.cabecera rows form the head and the rest the
// body. The optional hooks antes and despues add their own HTML at the start and end of each row,
// header rows included, so they must return whole cells and keep the count even.
std::string TablaDeRejilla(const Rejilla& r, const EstiloTabla& estilo) {
  std::string h;
  // One operand is widened before multiplying so the product is not computed in int. The figure is
  // only an estimate that saves reallocations.
  h.reserve(static_cast<std::size_t>(r.Filas()) * r.Columnas() * 48 + 256);
  h += "<table";
  if (!estilo.clase.empty()) h += " class=\"" + estilo.clase + "\"";
  h += ">\n";
  if (!estilo.titulo.empty()) h += "<caption>" + Esc(estilo.titulo) + "</caption>\n";
  for (int f = 0; f < r.Filas(); ++f) {
    const bool cabecera = f < estilo.cabecera;
    if (f == 0 && cabecera) h += "<thead>\n";
    // With one header row, row 0 opens and closes the head and row 1 opens the body. With none,
    // the body opens at row 0 and no head is written.
    if (f == estilo.cabecera) h += "<tbody>\n";
    h += "<tr>";
    if (estilo.antes) h += estilo.antes(f);
    for (int k = 0; k < r.Columnas(); ++k) {
      // A column of width zero is hidden and gets no cell. The hooks still receive the grid's own
      // column number, not the position on the page.
      if (r.AnchoColumna(k) == 0) continue;
      const Celda& celda = r.En(f, k);
      const char* etiqueta = cabecera ? "th" : "td";
      std::string clases;
      if (celda.Alinear == Alineacion::Centro) clases += " c";
      if (celda.Alinear == Alineacion::Derecha) clases += " d";
      if (celda.Negrita && !cabecera) clases += " n";
      if (k == estilo.columnaFija) clases += " fija";
      if (estilo.claseColumna) {
        const std::string extra = estilo.claseColumna(k);
        if (!extra.empty()) clases += " " + extra;
      }
      h += "<";
      h += etiqueta;
      if (cabecera) h += " scope=\"col\"";
      // Each class was added with a space in front, so the first character is dropped: " c n"
      // becomes "c n".
      if (!clases.empty()) h += " class=\"" + clases.substr(1) + "\"";
      if (estilo.colores && !cabecera) {
        std::string css;
        // A background of 0 is taken as no fill and black text as the default. Neither is written,
        // so the stylesheet decides.
        if (celda.ColorFondo != 0) css += "background:" + ColorHTML(celda.ColorFondo) + ";";
        if (celda.ColorTexto != kNegro) css += "color:" + ColorHTML(celda.ColorTexto) + ";";
        if (!css.empty()) h += " style=\"" + css + "\"";
      }
      h += ">";
      // Cell text is trimmed and escaped, but what textoCabecera returns goes in as it is, so it
      // must already be HTML.
      const std::string texto =
          cabecera && estilo.textoCabecera ? estilo.textoCabecera(k) : Esc(Recortar(celda.Texto));
      const std::string destino = estilo.enlace && !cabecera ? estilo.enlace(f, k) : std::string();
      // A cell without text gets no link, since an empty anchor could not be seen or clicked.
      if (!destino.empty() && !texto.empty())
        h += "<a href=\"" + destino + "\">" + texto + "</a>";
      else
        h += texto;
      h += "</";
      h += etiqueta;
      h += ">";
    }
    if (estilo.despues) h += estilo.despues(f);
    h += "</tr>\n";
    if (cabecera && f + 1 == estilo.cabecera) h += "</thead>\n";
  }
  // The body is closed only if a row opened it; a table with nothing but header rows has none.
  if (r.Filas() > estilo.cabecera) h += "</tbody>\n";
  h += "</table>\n";
  return h;
}

// Neither the title nor the content is escaped, so the title may carry markup and the caller must
// escape any name in it. An empty id writes no attribute.
std::string Seccion(const std::string& titulo, const std::string& contenido,
                    const std::string& id) {
  std::string h = id.empty() ? "<section>\n" : "<section id=\"" + id + "\">\n";
  if (!titulo.empty()) h += "<h2>" + titulo + "</h2>\n";
  return h + contenido + "</section>\n";
}

// The box scrolls sideways by itself, so a wide table does not stretch the whole page on a phone.
std::string Caja(const std::string& tabla) {
  return "<div class=\"caja\">\n" + tabla + "</div>\n";
}

// Finds the slot of a team's match in a round, at home or away, looking at half as many slots as
// there are teams: 20 teams give 10. It returns -1 when the team does not appear, so test the
// result before using it as an index.
int HuecoDe(const EstadoLiga& e, int jornada, int equipo) {
  for (int s = 0; s < e.NumEquipos / 2; ++s) {
    const Partido& p = e.liga.Partidos[jornada][s];
    if (p.Equipos[0] == equipo || p.Equipos[1] == equipo) return s;
  }
  return -1;
}

// A blocked match carries its referee's code raised by kBloqueo, which is taken off first.
// Anything outside 0 to kMaxArbitros - 1 becomes -1, meaning no referee.
int CodigoArbitro(const Partido& p) {
  const int a = p.Bloqueado() ? p.Arbitro - kBloqueo : p.Arbitro;
  return a >= 0 && a < kMaxArbitros ? a : -1;
}

// Looks the referee up by code, because the position in the list need not equal the code. A code
// that no entry has gives an empty name, the same as no referee.
std::string NombreArbitro(const Liga& liga, const Partido& p) {
  const int codigo = CodigoArbitro(p);
  if (codigo < 0) return {};
  for (int i = 0; i < liga.Arbitros.Entradas(); ++i)
    if (liga.Arbitros[i].Codigo() == codigo)
      return Utf8DesdeCp1252(liga.Arbitros[i].NombreVisible());
  return {};
}

// A played match has details if any one of the three is present: a sheet, an attendance or a
// referee whose name can be found. LineasPartidos uses this to decide whether a score links to its
// anchor, so the page that draws the anchors has to agree.
bool TieneDetalles(const Liga& liga, const Partido& p) {
  return EsCierto(p.Jugado) &&
         (TieneHoja(p) || p.Asistencia > 0 || !NombreArbitro(liga, p).empty());
}

}  // namespace sitio

// Two digits are a minimum, not a limit: index 99 gives "jornada-100.html". Actual depends on the
// "jornada-" prefix.
std::string PaginaJornada(int jornada) {
  char nombre[32];
  std::snprintf(nombre, sizeof nombre, "jornada-%02d.html", jornada + 1);
  return nombre;
}
std::string PaginaEquipo(int equipo) {
  char nombre[32];
  std::snprintf(nombre, sizeof nombre, "equipo-%02d.html", equipo + 1);
  return nombre;
}
std::string CalendarioEquipo(int equipo) {
  char nombre[32];
  std::snprintf(nombre, sizeof nombre, "equipo-%02d.ics", equipo + 1);
  return nombre;
}

// Only the last extension is removed, so a file called "Copa.2024.ext" gives "Copa.2024".
std::string NombreLiga(const EstadoLiga& estado) {
  const std::string nombre = sitio::Utf8(RutaEn(fs::path(), estado.TituloFichero).stem());
  return nombre.empty() ? "Liga" : nombre;
}

std::vector<FicheroSitio> ConstruirSitio(const EstadoLiga& estado, const OpcionesSitio& opciones) {
  std::vector<FicheroSitio> ficheros;
  sitio::Contexto c{estado, opciones, ficheros, {}, {}, {}, {}};
  c.liga = NombreLiga(estado);
  IniciarClasificacion(estado, c.clas);
  RecalcularClasificacion(estado, OpcionesDe(estado), c.clas);
  // Zones are assigned by position, so the standings must have been recalculated before this.
  c.marcas = MarcarZonas(estado.liga, c.clas.OrdenClasificacion, estado.NumEquipos);
  // Needed before any page is built: Documento reads the last played round for the menu, and the
  // match lists use it to tell each match's situation.
  c.jornadas = CalcularJornadas(estado);
  ficheros.push_back({"estilo.css", std::string(sitio::kEstilo)});
  sitio::PaginaPrincipal(c);
  sitio::PaginasJornadas(c);
  sitio::PaginasTablas(c);
  sitio::PaginasEquipos(c);
  sitio::PaginasJugadores(c);
  sitio::PaginaArbitros(c);
  // Team -1 selects the calendar of the whole league. The same options are then reused with each
  // team's number in turn.
  OpcionesCalendario calendario{c.liga, -1, opciones.ahora};
  ficheros.push_back({"calendario.ics", CalendarioIcs(estado, calendario)});
  for (int t = 0; t < estado.NumEquipos; ++t) {
    calendario.equipo = t;
    ficheros.push_back({CalendarioEquipo(t), CalendarioIcs(estado, calendario)});
  }
  return ficheros;
}

// Stops at the first file that fails. What was written before it stays on disk and is counted in
// ficheros and bytes, while hecho remains false and error names the file.
ResultadoSitio EscribirSitio(const std::vector<FicheroSitio>& ficheros, const fs::path& carpeta) {
  ResultadoSitio r;
  std::error_code ec;
  // Asking for "img" also creates the folder above it, and folders that already exist are no
  // error. It is the only subfolder made, so no file name may use another.
  fs::create_directories(carpeta / "img", ec);
  if (ec) {
    r.error = "No se pudo crear la carpeta " + sitio::Utf8(carpeta);
    return r;
  }
  for (const FicheroSitio& f : ficheros) {
    const fs::path ruta = RutaEn(carpeta, f.nombre);
    std::ofstream salida(ruta, std::ios::binary | std::ios::trunc);
    salida.write(f.contenido.data(), static_cast<std::streamsize>(f.contenido.size()));
    // Closing flushes the buffer, and a full disk may only show at that point, so the check comes
    // after. A failed open leaves the stream in error too and is caught by the same test.
    salida.close();
    if (!salida) {
      r.error = "No se pudo escribir " + sitio::Utf8(ruta);
      return r;
    }
    ++r.ficheros;
    r.bytes += f.contenido.size();
  }
  r.hecho = true;
  return r;
}

ResultadoSitio PublicarSitio(const EstadoLiga& estado, const fs::path& carpeta,
                             const OpcionesSitio& opciones) {
  // The site is complete in memory before the first write, so a league picture that lies inside
  // the target folder is read before it can be replaced.
  return EscribirSitio(ConstruirSitio(estado, opciones), carpeta);
}

}  // namespace tornelo
