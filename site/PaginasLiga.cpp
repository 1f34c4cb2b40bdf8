// The league's pages: standings, rounds with their match sheets, cross-table and results list.
#include <algorithm>

#include "competition/ControlesClasificacion.h"
#include "competition/RejillaClasificacion.h"
#include "competition/RejillasTablas.h"
#include "competition/TablaX.h"
#include "league/Texto.h"
#include "people/HojaPartido.h"
#include "people/ListasJugadores.h"
#include "people/Marca.h"
#include "reports/ExportacionHTML.h"
#include "site/PaginasSitio.h"

namespace tornelo::sitio {
namespace {

// Player rows kept on the front page; Goleadores adds one more for the header row when it cuts the
// list.
constexpr int kGoleadoresPortada = 10;

// Builds a zone's label as a coloured span. The text shows in the page and the tooltip goes into
// the title attribute, so both are escaped here and callers insert the result as it is.
std::string ZonaHtml(Zona zona) {
  const EtiquetaZona& z = EtiquetaDe(zona);
  return "<span class=\"zona\" style=\"background:" + ColorHTML(ColorRejilla(z.color)) +
         "\" title=\"" + Esc(z.tooltip) + "\">" + Esc(z.texto) + "</span>";
}

// The standings as the window shows them compressed, with zone colours, the arrow of each row
// and its zone labels beside it. A phone shows position, team, PJ, DG and points; the rest of
// the columns (class "ancha") appear from 44rem up.
std::string FilasClasificacion(const Contexto& c, const Rejilla& r, bool flechas, bool zonas) {
  // Takes only the look (alignment, bold, colours) from the grid cell at row f, column k. The text
  // comes from the caller and must already be escaped or be markup, which lets a cell show
  // something other than the grid's own text.
  auto celda = [&r](int f, int k, const std::string& texto, std::string clases) {
    const Celda& x = r.En(f, k);
    if (x.Alinear == Alineacion::Centro) clases += " c";
    if (x.Alinear == Alineacion::Derecha) clases += " d";
    if (x.Negrita) clases += " n";
    std::string css;
    // A background of 0 counts as no colour and black text as the default, so neither writes a
    // style and the page's own stylesheet decides.
    if (x.ColorFondo != 0) css += "background:" + ColorHTML(x.ColorFondo) + ";";
    if (x.ColorTexto != kNegro) css += "color:" + ColorHTML(x.ColorTexto) + ";";
    std::string h = "<td";
    // Each added class brings a leading space. With no base class, " c n" loses its first
    // character and becomes "c n"; "ancha d" starts with a letter and is kept whole.
    if (!clases.empty()) h += " class=\"" + clases.substr(clases[0] == ' ') + "\"";
    if (!css.empty()) h += " style=\"" + css + "\"";
    return h + ">" + texto + "</td>";
  };
  std::string h;
  // Row 0 of the grid is its header, so grid row f is ranking position f - 1 in OrdenClasificacion
  // and in c.marcas.
  for (int f = 1; f < r.Filas(); ++f) {
    const int t = c.clas.OrdenClasificacion[f - 1];
    // ClasificacionActual is indexed by team, not by position, so it needs the t just read from
    // the ranking order.
    const FilaClasificacion& fila = c.clas.ClasificacionActual[t];
    h += "<tr>";
    if (flechas) {
      // Compares this row's position, counted from 1, with the team's previous one.
      const Flecha fl = FlechaDe(f, PosicionAnterior(t, c.Equipos(), c.clas));
      const char* clase = fl == Flecha::Sube ? "sube" : fl == Flecha::Baja ? "baja" : "igual";
      const char* signo = fl == Flecha::Sube ? "▲" : fl == Flecha::Baja ? "▼" : "▬";
      h += std::string("<td class=\"flecha ancha ") + clase + "\" title=\"" +
           std::string(TooltipFlecha(fl)) + "\">" + signo + "</td>";
    }
    h += celda(f, 0, Esc(Recortar(r.En(f, 0).Texto)), "");
    // The name is taken from the league instead of the grid cell, which supplies only the styling.
    h += celda(f, 1, "<a href=\"" + PaginaEquipo(t) + "\">" + Esc(NombreEquipo(c, t)) + "</a>",
               "equipo");
    // The cells do not follow the grid's order: matches played (3) come before points (2), and
    // points come after the goal difference. The header in TablaClasificacion lists its columns in
    // this same order, so a change in one needs the same change in the other.
    h += celda(f, 3, Esc(r.En(f, 3).Texto), "");
    for (int k = 4; k <= 8; ++k) h += celda(f, k, Esc(r.En(f, k).Texto), "ancha");
    const int dg = fila.GolesFavor - fila.GolesContra;
    // The goal difference is computed here and borrows the look of column 8, goals against.
    // Positive values get an explicit sign: 15 for and 12 against gives "+3", 12 and 15 gives
    // "-3", and level goals give a plain "0".
    h += celda(f, 8, (dg > 0 ? "+" : "") + Numero(dg), "");
    h += celda(f, 2, Esc(r.En(f, 2).Texto), "");
    for (int k = 9; k <= 13; ++k) h += celda(f, k, Esc(r.En(f, k).Texto), "ancha");
    if (zonas) {
      h += "<td class=\"ancha\">";
      for (const MarcaZona& m : c.marcas[f - 1].marcas) h += ZonaHtml(m.zona);
      h += "</td>";
    }
    h += "</tr>\n";
  }
  return h;
}

// Joins the header, the body rows, the legend of zones, the sanction lines and a sentence on the
// points rules. The arrow and zone switches are decided once here and used for both header and
// rows, so their column counts agree.
std::string TablaClasificacion(const Contexto& c) {
  const Rejilla r = RejillaDeClasificacion(c.e, c.clas, c.marcas, true, false);
  const bool flechas = EsCierto(c.e.liga.Flechas);
  // One marked row is enough to add the zone column and its legend; with no marks at all, both are
  // left out.
  const bool zonas = std::any_of(c.marcas.begin(), c.marcas.end(),
                                 [](const MarcasFila& m) { return !m.marcas.empty(); });
  // Header cell with an abbreviation whose full wording is its title. An empty class leaves the
  // attribute out.
  auto columna = [](const char* abrev, const char* titulo, const char* clase = "") {
    return std::string("<th scope=\"col\"") +
           (*clase ? " class=\"" + std::string(clase) + "\"" : "") + "><abbr title=\"" + titulo +
           "\">" + abrev + "</abbr></th>";
  };
  std::string cabecera = "<tr>";
  if (flechas)
    cabecera += "<th scope=\"col\" class=\"flecha ancha\" title=\"Flechas Indicativas\"></th>";
  cabecera += columna("Pos.", "Puesto") + "<th scope=\"col\">Equipo</th>" +
              columna("PJ", "Partidos jugados") + columna("G", "Ganados", "ancha") +
              columna("E", "Empatados", "ancha") + columna("P", "Perdidos", "ancha") +
              columna("GF", "Goles a favor", "ancha") + columna("GC", "Goles en contra", "ancha") +
              columna("DG", "Diferencia de goles") + columna("Pts", "Puntos");
  // These last headings come from the shared list of column titles, under the same indices 9 to 13
  // that the rows read from the grid.
  for (int k = 9; k <= 13; ++k)
    cabecera += "<th scope=\"col\" class=\"ancha\">" +
                Esc(std::string(CabecerasClasificacion()[k])) + "</th>";
  if (zonas) cabecera += "<th scope=\"col\" class=\"ancha\">Zona</th>";
  cabecera += "</tr>\n";
  const std::string tabla = "<table class=\"clasificacion\">\n<thead>\n" + cabecera +
                            "</thead>\n<tbody>\n" + FilasClasificacion(c, r, flechas, zonas) +
                            "</tbody>\n</table>\n";
  std::string h = Caja(tabla);
  if (zonas) {
    // Collects each zone once, in the order it first appears going down the table. Rows marked A,
    // then A and B, then A give a legend of A, B.
    std::vector<Zona> vistas;
    for (const MarcasFila& f : c.marcas)
      for (const MarcaZona& m : f.marcas)
        if (std::find(vistas.begin(), vistas.end(), m.zona) == vistas.end())
          vistas.push_back(m.zona);
    h += "<ul class=\"leyenda\">\n";
    for (Zona z : vistas) h += "<li>" + ZonaHtml(z) + " " + Esc(EtiquetaDe(z).tooltip) + "</li>\n";
    h += "</ul>\n";
  }
  for (const std::string& linea : LineasSancion(c.e, c.clas)) h += "<p>" + Esc(linea) + "</p>\n";
  // The wording depends on two settings: head-to-head must be on before the choice between full
  // and ordinary head-to-head matters.
  std::string reglas = "Victoria: " + Numero(c.e.liga.PuntosVictoria) + " puntos.";
  if (EsCierto(c.e.liga.Particulares))
    reglas += EsCierto(c.e.liga.ParticularesCompletos)
                  ? " Empates a puntos resueltos por enfrentamientos particulares completos."
                  : " Empates a puntos resueltos por enfrentamientos particulares.";
  return h + "<p>" + reglas + "</p>\n";
}

// Refers to every match slot of a round, played or not. Two teams share a match, so 20 teams give
// slots 0 to 9.
std::vector<RefPartido> PartidosDeJornada(const Contexto& c, int jornada) {
  std::vector<RefPartido> v;
  for (int s = 0; s < c.Equipos() / 2; ++s) v.push_back({jornada, s});
  return v;
}

// The nickname wins over the name when there is one. The result is already escaped and in UTF-8,
// so it must not be escaped again.
std::string NombreJugador(const Jugador& j) {
  const std::string apodo = j.Apodo.Texto();
  return EscCp(apodo.empty() ? j.Nombre.Texto() : apodo);
}

// Any other code gives an empty text, which DetallesDePartido takes as no card to list.
std::string TextoTarjeta(int codigo) {
  switch (codigo) {
    case kAmarilla:
      return "tarjeta amarilla";
    case kDobleAmarilla:
      return "dos amarillas (expulsado)";
    case kRoja:
      return "tarjeta roja";
    case kAmarillaYRoja:
      return "amarilla y roja";
    default:
      return {};
  }
}

// Elements go in as markup, so callers escape names before adding them. An empty list becomes
// "Ninguno" instead of an empty <ul>.
std::string Lista(const std::vector<std::string>& elementos) {
  if (elementos.empty()) return "<p class=\"nada\">Ninguno</p>\n";
  std::string h = "<ul class=\"sucesos\">\n";
  for (const std::string& e : elementos) h += "<li>" + e + "</li>\n";
  return h + "</ul>\n";
}

// What the league knows of a played match beyond its score: date, referee, attendance and, when
// it has a match sheet (line-ups), goals, own goals, cards and line-ups. Without a sheet the
// league does not know who scored or was booked, so those parts are left out, not shown empty.
std::string DetallesDePartido(const Contexto& c, int jornada, int hueco) {
  const Liga& liga = c.e.liga;
  const Partido& p = liga.Partidos[jornada][hueco];
  std::string datos;
  if (const std::string fecha = TextoDeFecha(p.Fecha); !fecha.empty())
    datos += "<dt>Fecha</dt><dd>" + Esc(fecha) + "</dd>\n";
  const std::string arbitro = NombreArbitro(liga, p);
  if (!arbitro.empty()) datos += "<dt>Árbitro</dt><dd>" + Esc(arbitro) + "</dd>\n";
  // An attendance of 0 is treated as not recorded and is not shown.
  if (p.Asistencia > 0) datos += "<dt>Asistencia</dt><dd>" + Numero(p.Asistencia) + "</dd>\n";
  std::vector<std::string> goles, propios, tarjetas;
  std::string alineaciones;
  // One pass over both sides fills all the lists, home side first, so goals and cards come out
  // grouped by team and then in line-up order.
  for (int lado = 0; lado < 2; ++lado) {
    const std::string equipo = Esc(NombreCorto(c, p.Equipos[lado]));
    std::vector<std::string> titulares, suplentes;
    for (int i = 0; i < kEntradasUsadas; ++i) {
      const Jugador* j = JugadorDeFila(liga, p, lado, i);
      // An entry without a player adds nothing to any list.
      if (!j) continue;
      const std::string nombre = NombreJugador(*j);
      (EsTitular(i) ? titulares : suplentes).push_back(Numero(j->Dorsal) + " " + nombre);
      const int g = GolesDeFila(liga, p, lado, i);
      // The count appears only from two goals up: one goal gives the name and team alone, two add
      // "×2". Own goals below follow the same pattern.
      if (g > 0) goles.push_back(nombre + " (" + equipo + ")" + (g > 1 ? " ×" + Numero(g) : ""));
      const int pp = PropiosDeFila(p, lado, i);
      if (pp > 0)
        propios.push_back(nombre + " (" + equipo + ")" + (pp > 1 ? " ×" + Numero(pp) : ""));
      const std::string t = TextoTarjeta(p.Alineacion[lado][i].Tarjeta);
      if (!t.empty()) tarjetas.push_back(nombre + " (" + equipo + "): " + t);
    }
    if (!titulares.empty() || !suplentes.empty())
      alineaciones += "<div><h3>" + equipo + "</h3>\n" + Lista(titulares) +
                      (suplentes.empty() ? "" : "<p>Suplentes:</p>\n" + Lista(suplentes)) +
                      "</div>\n";
  }
  // Goals of the score the sheet gives to nobody: known to exist, scorer unknown.
  const std::array<int, 2> asignados = ContarGolesAsignados(liga, p);
  // Must run before the goals are written out below. A score of 3 with 2 goals assigned adds "1
  // sin goleador anotado"; when the assigned goals reach the score, nothing is added.
  for (int lado = 0; lado < 2; ++lado)
    if (p.Goles[lado] > asignados[lado])
      goles.push_back(Numero(p.Goles[lado] - asignados[lado]) + " sin goleador anotado (" +
                      Esc(NombreCorto(c, p.Equipos[lado])) + ")");
  std::string h;
  if (!datos.empty()) h += "<dl class=\"datos\">\n" + datos + "</dl>\n";
  // The lists are filled whether or not there is a sheet, but only shown with one. Then empty
  // goals and cards say "Ninguno", since the sheet does tell that there were none, while empty own
  // goals and line-ups are dropped with their headings.
  if (TieneHoja(p)) {
    h += "<div class=\"columnas\">\n<div><h3>Goles</h3>\n" + Lista(goles) + "</div>\n";
    if (!propios.empty())
      h += "<div><h3>Goles en propia puerta</h3>\n" + Lista(propios) + "</div>\n";
    h += "<div><h3>Tarjetas</h3>\n" + Lista(tarjetas) + "</div>\n</div>\n";
    if (!alineaciones.empty()) h += "<div class=\"columnas\">\n" + alineaciones + "</div>\n";
  } else {
    h += "<p class=\"nota\">Sin hoja del partido: no constan goleadores ni tarjetas.</p>\n";
  }
  // Seccion takes its heading as markup, so the team names are escaped here.
  const std::string titulo = Esc(NombreEquipo(c, p.Equipos[0])) + " " + Numero(p.Goles[0]) + " - " +
                             Numero(p.Goles[1]) + " " + Esc(NombreEquipo(c, p.Equipos[1]));
  // The id is the anchor that the cross-table links to, so both must get it from AnclaPartido with
  // the same slot.
  return Seccion(titulo, h, AnclaPartido(hueco));
}

// Writes the strip of round numbers, with the current one as plain text instead of a link, and
// then the links to the previous and next rounds.
std::string IndiceJornadas(const Contexto& c, int actual) {
  std::string h = "<nav aria-label=\"Jornadas\"><ul class=\"jornadas\">\n";
  for (int r = 0; r < c.Jornadas(); ++r)
    h += r == actual ? "<li><span class=\"actual\">" + Numero(r + 1) + "</span></li>\n"
                     : "<li><a href=\"" + PaginaJornada(r) + "\">" + Numero(r + 1) + "</a></li>\n";
  h += "</ul></nav>\n<div class=\"pasos\">";
  // Rounds count from 0 inside and from 1 on the page. With actual at 4, the reader's round 5, the
  // previous link opens PaginaJornada(3) as "Jornada 4" and the next opens PaginaJornada(5) as
  // "Jornada 6". The first and last rounds lack the link that would leave the range.
  if (actual > 0)
    h += "<a href=\"" + PaginaJornada(actual - 1) + "\">« Jornada " + Numero(actual) + "</a>";
  if (actual + 1 < c.Jornadas())
    h += "<a class=\"siguiente\" href=\"" + PaginaJornada(actual + 1) + "\">Jornada " +
         Numero(actual + 2) + " »</a>";
  return h + "</div>\n";
}

std::string Goleadores(const Contexto& c) {
  auto lista =
      ConstruirListaGoles(c.e.liga, c.Equipos(), TipoLista::Goleadores, false, true, c.o.separador);
  if (!lista) return "<p class=\"nada\">Todavía no hay goleadores.</p>\n";
  // A reference into lista, which the style functions below also capture; lista has to live until
  // TablaDeRejilla has returned.
  Rejilla& t = lista->tabla;
  // Keeps the header and the first ten players. The minimum stops a shorter list from growing: 6
  // rows stay 6, while 40 become 11. The cut goes by row alone, so a player level with the tenth
  // can be left out.
  t.Redimensionar(std::min(t.Filas(), kGoleadoresPortada + 1), t.Columnas());
  EstiloTabla estilo;
  estilo.clase = "goleadores";
  // On a phone: player, team, goals and matches.
  estilo.claseColumna = [](int k) {
    return k > kColJugados ? std::string("ancha") : std::string();
  };
  estilo.textoCabecera = [&t](int k) {
    return k == kColCuenta ? std::string("Goles") : Esc(t.En(0, k).Texto);
  };
  // Only the team column is linked. The team comes from the row's key, not from the text of the
  // cell.
  estilo.enlace = [&t](int f, int k) {
    return k == kColSegunda ? PaginaEquipo(t.Clave(f).Equipo) : std::string();
  };
  return Caja(TablaDeRejilla(t, estilo)) +
         "<p><a href=\"goleadores.html\">Todos los goleadores</a></p>\n";
}

}  // namespace

// Both arguments are written into the markup unescaped, so callers must pass a file name and a
// text that are ready for the page.
std::string EnlaceCalendario(const std::string& archivo, const std::string& que) {
  return "<p><a href=\"" + archivo + "\" type=\"text/calendar\">" + que +
         " (.ics)</a></p>\n<p class=\"nota\">Ábrelo con tu programa de calendario para añadir "
         "los partidos. Para suscribirte y recibir los cambios de fechas y resultados, copia la "
         "dirección del enlace y añádela en tu programa como calendario por URL (suscripción); "
         "hace falta que el sitio esté publicado en un servidor web.</p>\n";
}

// Builds index.html from the standings, the rounds block, the top scorers and the calendar link,
// and appends it to the site's files. Each part of the rounds block appears only when it has
// matches, or gives way to a short notice.
void PaginaPrincipal(Contexto& c) {
  const EstadoJornadas& j = c.jornadas;
  std::string h = Seccion("", TablaClasificacion(c));
  std::string jornadas;
  // A negative value means no round has been played yet, and the section is left out.
  if (j.ultimaJugada >= 0)
    jornadas += Seccion("Última jornada jugada: " + EnlaceJornada(j.ultimaJugada),
                        LineasPartidos(c, PartidosDeJornada(c, j.ultimaJugada)), "ultima");
  // The heading takes its round from the first match to come, so front() is read only after
  // checking that the list has one. A league with rounds but no matches left gets the notice
  // instead.
  if (!j.proximos.empty())
    jornadas += Seccion("Próximos partidos: " + EnlaceJornada(j.proximos.front().jornada),
                        LineasPartidos(c, j.proximos), "proximos");
  else if (c.Jornadas() > 0)
    jornadas += Seccion("Próximos partidos",
                        "<p class=\"nada\">No quedan partidos por jugar.</p>\n", "proximos");
  // The round number is shown on each line because this heading, unlike the two above, names no
  // round.
  if (!j.aplazados.empty())
    jornadas += Seccion("Partidos aplazados", LineasPartidos(c, j.aplazados, {.jornada = true}),
                        "aplazados");
  if (c.Jornadas() == 0)
    jornadas += Seccion("Jornadas", "<p class=\"nada\">No hay jornadas.</p>\n");
  h += "<div class=\"columnas\">\n" + jornadas + "</div>\n";
  h += Seccion("Goleadores", Goleadores(c));
  h += Seccion("Calendario", EnlaceCalendario("calendario.ics", "Calendario de la liga"),
               "calendario");
  c.ficheros.push_back({"index.html", Documento(c, "index.html", "Clasificación", h)});
}

// Writes one page per round: navigation, results list, a section for each match with details, and
// the structured data. A league without rounds adds no files.
void PaginasJornadas(Contexto& c) {
  for (int r = 0; r < c.Jornadas(); ++r) {
    const std::vector<RefPartido> partidos = PartidosDeJornada(c, r);
    std::string h = IndiceJornadas(c, r);
    h += Seccion("Resultados", LineasPartidos(c, partidos, {.enLaPagina = true}));
    // The same slots as in the results list above, in the same order. Matches that fail
    // TieneDetalles get no section, and so no anchor to link to.
    for (int s = 0; s < c.Equipos() / 2; ++s)
      if (TieneDetalles(c.e.liga, c.e.liga.Partidos[r][s])) h += DetallesDePartido(c, r, s);
    h += DatosEstructurados(c, partidos);
    const std::string archivo = PaginaJornada(r);
    c.ficheros.push_back({archivo, Documento(c, archivo, "Jornada " + Numero(r + 1), h)});
  }
}

// Writes two files: tabla.html with the cross-table, and partidos.html with the played matches
// grouped by round.
void PaginasTablas(Contexto& c) {
  const ContenidoTablaX contenido = ConstruirTablaX(c.e);
  const Rejilla x = RejillaDeTablaX(contenido);
  EstiloTabla estilo;
  estilo.clase = "tablax";
  estilo.columnaFija = 1;
  // Maps a cell to its teams through contenido.orden: row 0 is the header and the first two
  // columns are not opponents. Row 3, column 5 is orden[2] at home to orden[3]. Column 1 links to
  // the home team's page.
  estilo.enlace = [&](int f, int k) -> std::string {
    const int local = contenido.orden[f - 1];
    if (k == 1) return PaginaEquipo(local);
    if (k < 2) return {};
    // This round counts from 1, with 0 for no match between the two, hence the - 1 in each use
    // below. A result of 7 reads Partidos[6] and links to PaginaJornada(6).
    const int jornada = JornadaDelPartido(c.e, local, contenido.orden[k - 2]);
    if (jornada == 0) return {};
    const int hueco = HuecoDe(c.e, jornada - 1, local);
    const Partido& p = c.e.liga.Partidos[jornada - 1][hueco];
    // The anchor is added only under the same test PaginasJornadas uses to write the match's
    // section; otherwise the link goes to the top of the round's page.
    return PaginaJornada(jornada - 1) +
           (TieneDetalles(c.e.liga, p) ? "#" + AnclaPartido(hueco) : std::string());
  };
  std::string h = Seccion("",
                          "<p>Equipos locales en las filas, visitantes en las columnas, "
                          "por orden alfabético.</p>\n" +
                              Caja(TablaDeRejilla(x, estilo)));
  c.ficheros.push_back({"tabla.html", Documento(c, "tabla.html", "Tabla de Resultados", h)});

  std::string lista;
  for (int r = 0; r < c.Jornadas(); ++r) {
    ListaPartidos partidos;
    // Only played matches are added, so the rows of the list can be fewer than the round's slots
    // and a row number is not a slot number.
    for (int s = 0; s < c.Equipos() / 2; ++s)
      if (EsCierto(c.e.liga.Partidos[r][s].Jugado)) partidos.Agregar(r, s);
    // A round with nothing played gets no heading either.
    if (partidos.Vacia()) continue;
    const Rejilla rejilla = RejillaDeResultados(c.e, partidos);
    EstiloTabla e;
    // Without header rows, grid row f is entry f of the list. The link function below relies on
    // this and subtracts nothing, unlike the one for the cross-table.
    e.cabecera = 0;
    e.colores = false;
    // Column 0 links to the round, 1 to the home team and 4 to the away team. It captures this
    // iteration's partidos by reference, so the table must be written before the loop moves on.
    e.enlace = [&](int f, int k) -> std::string {
      const PartidoListado& pl = partidos.Partidos()[f];
      const Partido& p = c.e.liga.Partidos[pl.Jornada][pl.Hueco];
      if (k == 1) return PaginaEquipo(p.Equipos[0]);
      if (k == 4) return PaginaEquipo(p.Equipos[1]);
      if (k == 0) return PaginaJornada(pl.Jornada);
      return {};
    };
    lista += Seccion(EnlaceJornada(r), Caja(TablaDeRejilla(rejilla, e)));
  }
  // Every round was skipped, so the page carries a notice instead of being blank.
  if (lista.empty())
    lista = Seccion("", "<p class=\"nada\">Todavía no se ha jugado ningún partido.</p>\n");
  c.ficheros.push_back({"partidos.html", Documento(c, "partidos.html", "Partidos", lista)});
}

}  // namespace tornelo::sitio
