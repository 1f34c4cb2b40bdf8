// The pages of the teams (club data, squad, results, position chart), the player lists and
// the referees.
#include <algorithm>
#include <cstdio>

#include "competition/Evolucion.h"
#include "league/Texto.h"
#include "people/Arbitros.h"
#include "people/DatosEquipo.h"
#include "people/ListasJugadores.h"
#include "people/Plantilla.h"
#include "reports/ExportacionHTML.h"
#include "site/PaginasSitio.h"

namespace tornelo::sitio {
namespace {

// An empty value or "0" gives no row, so number fields left at zero do not show on the page.
// `nombre` is written unescaped and must be plain literal text; `valor` is escaped here.
std::string Dato(std::string_view nombre, const std::string& valor) {
  if (valor.empty() || valor == "0") return {};
  return "<dt>" + std::string(nombre) + "</dt><dd>" + Esc(valor) + "</dd>\n";
}

std::string Figura(const Foto& foto, const std::string& pie) {
  return "<figure><img src=\"" + foto.nombre + "\" alt=\"" + Esc(pie) + "\"><figcaption>" +
         Esc(pie) + "</figcaption></figure>\n";
}

std::string Nombre2(int n) {
  char t[16];
  std::snprintf(t, sizeof t, "%02d", n);
  return t;
}

// The order table goes from place to team, so finding a team's place means searching it. The
// result counts from 1, and 0 means the team is not in the table.
int PuestoDe(const Contexto& c, int equipo) {
  for (int p = 0; p < c.Equipos(); ++p)
    if (c.clas.OrdenClasificacion[p] == equipo) return p + 1;
  return 0;
}

std::string DatosDelClub(Contexto& c, int t) {
  const CamposEquipo campos = CamposDeEquipo(c.e.liga, t);
  std::string h;
  // Prefix of the team's image names, counted from 1: team 0 gives "equipo-01-escudo".
  const std::string base = "equipo-" + Nombre2(t + 1) + "-";
  if (auto escudo = c.Imagen(campos.Fotos[kFotoEscudo], base + "escudo"))
    h += "<img class=\"escudo\" src=\"" + escudo->nombre + "\" alt=\"Escudo\">\n";
  h += "<dl class=\"datos\">\n";
  h += Dato("Nombre oficial", campos.Completo);
  h += Dato("Nombre corto", campos.Parcial);
  // Written by hand because Dato would escape the link.
  h += "<dt>Puesto</dt><dd><a href=\"index.html\">" + Numero(PuestoDe(c, t)) + "º</a></dd>\n";
  h += Dato("Ciudad", campos.Ciudad);
  h += Dato("Fundación", campos.Anio);
  h += Dato("Estadio", campos.Estadio);
  h += Dato("Aforo", campos.Aforo);
  h += Dato("Socios", campos.Socios);
  h += Dato("Presidente", campos.Presidente);
  h += Dato("Entrenador", campos.Entrenador);
  // Value 0 has no row, so the name table is only read for values above it.
  if (campos.Clasificado > 0) h += Dato("Clasificado para", kClasificados[campos.Clasificado]);
  h += Dato("Puntos de sanción", campos.Sancion);
  h += "</dl>\n";
  std::string fotos;
  const std::array<std::pair<FotoEquipo, const char*>, 3> cuales{{{kFotoPresidente, "presidente"},
                                                                  {kFotoEntrenador, "entrenador"},
                                                                  {kFotoEstadio, "estadio"}}};
  // Captions in the same order as `cuales`; the loop below pairs the two arrays by index, so a
  // change in one needs the same change in the other.
  const std::array<const char*, 3> pies{"Presidente", "Entrenador", "Estadio"};
  for (std::size_t i = 0; i < cuales.size(); ++i)
    if (auto foto = c.Imagen(campos.Fotos[cuales[i].first], base + cuales[i].second))
      fotos += Figura(*foto, pies[i]);
  if (!fotos.empty()) h += "<div class=\"fotos\">\n" + fotos + "</div>\n";
  // Notes need both the option and some text: a memo of blanks alone leaves no heading behind.
  if (c.o.notas && !Recortar(campos.Memo).empty())
    h += "<h3>Notas</h3>\n<p class=\"memo\">" + Esc(Recortar(campos.Memo)) + "</p>\n";
  return h;
}

std::string PlantillaDe(Contexto& c, int t) {
  const Liga& liga = c.e.liga;
  // Checked before the grid is built, so a team without players gets one line instead of an empty
  // table.
  if (liga.Equipos[t].Plantilla.Entradas() == 0) return "<p class=\"nada\">Sin jugadores.</p>\n";
  const Rejilla r = TablaPlantilla(c.e, t, true, true, c.o.separador);
  EstiloTabla estilo;
  estilo.clase = "plantilla";
  estilo.columnaFija = kColumnaApodo;
  // On a phone: number, name, position, matches and goals.
  estilo.claseColumna = [](int k) {
    return k == 0 || k == kColumnaApodo || k == 3 || k == 4 || k == kColumnaGoles ? std::string()
                                                                                  : "ancha";
  };
  // The columns from kColumnaGoles up to the first contract column take their heading from the
  // icon names, since the page needs words there; the others use the grid's row 0. The lambda
  // holds `r` by reference, so the style must not be used after the grid is gone.
  estilo.textoCabecera = [&r](int k) {
    if (k >= kColumnaGoles && k < kPrimeraColumnaContrato)
      return Esc(kNombresIconosPlantilla[k - kColumnaGoles]);
    return Esc(r.En(0, k).Texto);
  };
  std::string h = Caja(TablaDeRejilla(r, estilo));
  std::string fotos;
  const auto& plantilla = liga.Equipos[t].Plantilla;
  // The pictures follow the display order, but each file name uses the player's index in the
  // squad. Player 4 of team 0 is "jugador-01-05" wherever the order places him.
  for (int i : OrdenPlantilla(liga, t)) {
    const Jugador& j = plantilla[i];
    const std::string nombre = "jugador-" + Nombre2(t + 1) + "-" + Nombre2(i + 1);
    if (auto foto = c.Imagen(Utf8DesdeCp1252(j.Foto.Texto()), nombre))
      fotos += Figura(*foto, Numero(j.Dorsal) + " " + Utf8DesdeCp1252(j.Apodo.Texto()));
  }
  if (!fotos.empty()) h += "<div class=\"fotos\">\n" + fotos + "</div>\n";
  return h;
}

// A negative slot means the team has no match in that round, which is skipped. The list has at
// most one match a round, in round order, played or not.
std::vector<RefPartido> PartidosDe(const Contexto& c, int t) {
  std::vector<RefPartido> v;
  for (int r = 0; r < c.Jornadas(); ++r)
    if (const int s = HuecoDe(c.e, r, t); s >= 0) v.push_back({r, s});
  return v;
}

// The team's place after each round, drawn as the evolution window's "Puestos" line. Drawn
// twice: for a phone (`ancho` about its width in pixels, so the texts keep their size) and for a
// wider screen; the stylesheet shows one.
std::string GraficoPuestos(const Contexto& c, const GraficoEvolucion& g, int t, int ancho,
                           const char* clase) {
  // The places are stored as negative numbers, so -3 is third place and each use below changes the
  // sign. The caller must make sure that there is a line and at least one category.
  const std::vector<int>& valores = g.lineas[0].valores;
  const int n = c.Equipos(), rondas = static_cast<int>(g.categorias.size());
  // The plot takes 13 units per step between places, with a minimum of 150: 20 teams give 247,
  // while 10 teams would give 117 and get 150.
  const int izq = 30, arriba = 12, alto = std::max(150, 13 * (n - 1));
  // One round or one team would divide by zero, so the step is 0; `x` then puts the single point
  // in the middle of the width.
  const double pasoX = rondas > 1 ? double(ancho) / (rondas - 1) : 0;
  const double pasoY = n > 1 ? double(alto) / (n - 1) : 0;
  auto x = [&](int i) { return izq + (rondas > 1 ? i * pasoX : ancho / 2.0); };
  // First place is at the top. With 20 teams the step is 13, so place 1 is at 12 and place 3 at
  // 38.
  auto y = [&](int puesto) { return arriba + (puesto - 1) * pasoY; };
  auto num = [](double v) {
    char t[16];
    std::snprintf(t, sizeof t, "%.1f", v);
    return std::string(t);
  };
  const std::string nombre = Esc(NombreCorto(c, t));
  std::string h = std::string("<svg class=\"evolucion ") + clase + "\" viewBox=\"0 0 " +
                  Numero(izq + ancho + 12) + " " + Numero(arriba + alto + 30) +
                  "\" role=\"img\" aria-label=\"Puesto de " + nombre + " jornada a jornada\">\n";
  h += "<g stroke=\"#d0d6dc\" stroke-width=\"1\">\n";
  // With more than 14 teams only places 1, 5, 10, 15 and so on are labelled, though each place
  // keeps its grid line.
  const int cadaPuesto = n > 14 ? 5 : 1;
  // The labels are gathered apart because they belong to the next group, which has its own font
  // and colour.
  std::string etiquetas;
  for (int p = 1; p <= n; ++p) {
    h += "<line x1=\"" + Numero(izq) + "\" y1=\"" + num(y(p)) + "\" x2=\"" + Numero(izq + ancho) +
         "\" y2=\"" + num(y(p)) + "\"/>\n";
    if (p == 1 || p % cadaPuesto == 0)
      etiquetas += "<text x=\"" + Numero(izq - 6) + "\" y=\"" + num(y(p) + 4) +
                   "\" text-anchor=\"end\">" + Numero(p) + "</text>\n";
  }
  h += "</g>\n<g font-size=\"12\" fill=\"#333\">\n" + etiquetas;
  const int etiquetasX = std::max(2, ancho / 30);
  // Rounds up so the labels fit. With 38 rounds, width 300 allows 10 labels and gives one every 4
  // rounds; width 600 allows 20 and gives one every 2. The last round is labelled as well, even
  // when it falls outside the step.
  const int cadaRonda = (rondas + etiquetasX - 1) / etiquetasX;
  for (int i = 0; i < rondas; ++i)
    if (i % cadaRonda == 0 || i == rondas - 1)
      h += "<text x=\"" + num(x(i)) + "\" y=\"" + Numero(arriba + alto + 18) +
           "\" text-anchor=\"middle\">" + Numero(g.categorias[i]) + "</text>\n";
  h += "</g>\n";
  std::string puntos;
  for (int i = 0; i < rondas; ++i) puntos += num(x(i)) + "," + num(y(-valores[i])) + " ";
  // The same points are drawn twice. SVG paints in document order, so this wider dark line stays
  // visible as an edge around the coloured one that follows.
  h += "<polyline points=\"" + puntos +
       "\" fill=\"none\" stroke=\"#333\" stroke-width=\"5\" "
       "stroke-linejoin=\"round\"/>\n";
  h += "<polyline points=\"" + puntos + "\" fill=\"none\" stroke=\"" +
       ColorHTML(static_cast<int32_t>(g.lineas[0].color)) +
       "\" stroke-width=\"3\" stroke-linejoin=\"round\"/>\n<g fill=\"#333\">\n";
  // Each round gets a dot whose title browsers show as a tooltip, with the round and the place.
  for (int i = 0; i < rondas; ++i)
    h += "<circle cx=\"" + num(x(i)) + "\" cy=\"" + num(y(-valores[i])) +
         "\" r=\"3\"><title>Jornada " + Numero(g.categorias[i]) + ": " + Numero(-valores[i]) +
         "º</title></circle>\n";
  return h + "</g>\n</svg>\n";
}

std::string GraficosPuestos(const Contexto& c, const EvolucionEquipos& evolucion, int t) {
  // Asks for this team alone, which is why GraficoPuestos can read the first line. The return
  // below protects that read and leaves the section without a chart.
  const GraficoEvolucion g = GraficoEquipos(c.e, evolucion, 0, {t});
  if (g.lineas.empty() || g.categorias.empty()) return {};
  return GraficoPuestos(c, g, t, 300, "estrecho") + GraficoPuestos(c, g, t, 600, "ancho") +
         "<p>Eje horizontal: jornada; eje vertical: puesto en la clasificación.</p>\n";
}

// How many coming matches a team page lists; postponed ones are listed apart and do not use up
// this number.
constexpr int kProximosEquipo = 3;

// Builds one team's page and adds it to `c.ficheros` as a name and its text. `evolucion` is null
// while no match has been played, and the chart section is then left out altogether.
void PaginaDeEquipo(Contexto& c, int t, const EvolucionEquipos* evolucion) {
  const std::vector<RefPartido> proximos = ProximosDe(c.e, c.jornadas, t, kProximosEquipo);
  const std::vector<RefPartido> aplazados = AplazadosDe(c.e, c.jornadas, t);
  // The full list serves twice: for the matches section, where `signo` is switched on, and for the
  // structured data at the end of the page.
  const std::vector<RefPartido> partidos = PartidosDe(c, t);
  std::string h = Seccion("Datos del club", DatosDelClub(c, t));
  std::string ahora =
      "<h3>Forma</h3>\n" + Forma(c, t) + "<h3>Próximos partidos</h3>\n" +
      (proximos.empty() ? "<p class=\"nada\">No le quedan partidos.</p>\n"
                        : LineasPartidos(c, proximos, {.jornada = true, .equipo = t}));
  // The heading appears only when there is something under it, unlike the coming matches, which
  // say that none are left.
  if (!aplazados.empty())
    ahora += "<h3>Partidos aplazados</h3>\n" +
             LineasPartidos(c, aplazados, {.jornada = true, .equipo = t});
  h += Seccion("Temporada", ahora, "temporada");
  h += Seccion("Partidos",
               LineasPartidos(c, partidos, {.jornada = true, .equipo = t, .signo = true}));
  if (evolucion) h += Seccion("Evolución en la clasificación", GraficosPuestos(c, *evolucion, t));
  h += Seccion("Plantilla", PlantillaDe(c, t));
  // NombreEquipo is escaped here because it goes into the link text, while Documento below
  // receives the plain name.
  h += Seccion("Calendario",
               EnlaceCalendario(CalendarioEquipo(t), "Calendario de " + Esc(NombreEquipo(c, t))),
               "calendario");
  h += DatosEstructurados(c, partidos);
  const std::string archivo = PaginaEquipo(t);
  c.ficheros.push_back({archivo, Documento(c, archivo, NombreEquipo(c, t), h)});
}

// What sets one player list apart from another on the page. Both texts go into the HTML unescaped,
// so they must be literals without markup characters.
struct ListaPagina {
  TipoLista tipo;
  const char* cabecera;  // the count column
  const char* vacia;
};

std::string TablaLista(const Contexto& c, const ListaPagina& l) {
  auto lista = ConstruirListaGoles(c.e.liga, c.Equipos(), l.tipo, false, true, c.o.separador);
  // No list means that no player qualifies. The title then comes from the name table, indexed by
  // the list type, because there is no `lista` to take it from.
  if (!lista)
    return Seccion(Esc(kNombresListas[static_cast<int>(l.tipo)]),
                   "<p class=\"nada\">" + std::string(l.vacia) + "</p>\n");
  const Rejilla& t = lista->tabla;
  EstiloTabla estilo;
  estilo.columnaFija = kColPrimera;
  // The count column gets this page's own heading, such as "Rojas"; the others keep the one in the
  // grid's row 0.
  estilo.textoCabecera = [&](int k) {
    return k == kColCuenta ? std::string(l.cabecera) : Esc(t.En(0, k).Texto);
  };
  // Only the second column links, to the page of the team held in the row's key; an empty string
  // means no link.
  estilo.enlace = [&t](int f, int k) {
    return k == kColSegunda ? PaginaEquipo(t.Clave(f).Equipo) : std::string();
  };
  return Seccion(Esc(lista->titulo), Caja(TablaDeRejilla(t, estilo)));
}

}  // namespace

void PaginasEquipos(Contexto& c) {
  // Calculated once and shared by the pages of all the teams. It covers round 0 up to the last one
  // with a played match, and stays empty while `ultimaJugada` is -1.
  std::optional<EvolucionEquipos> evolucion;
  if (c.jornadas.ultimaJugada >= 0)
    evolucion =
        CalcularEvolucion(c.e, OpcionesDe(c.e), c.clas, RangoEvolucion{0, c.jornadas.ultimaJugada});
  std::string filas;
  for (int t = 0; t < c.Equipos(); ++t) {
    // Each pass writes the team's own page and also adds its row to the index table, so both
    // follow the team numbers rather than the standings.
    PaginaDeEquipo(c, t, evolucion ? &*evolucion : nullptr);
    filas += "<tr><td class=\"d\">" + Numero(t + 1) + "</td><td class=\"fija\"><a href=\"" +
             PaginaEquipo(t) + "\">" + Esc(NombreEquipo(c, t)) + "</a></td><td>" +
             Esc(NombreCorto(c, t)) + "</td><td>" +
             Esc(Utf8DesdeCp1252(c.e.liga.Equipos[t].Ciudad.Texto())) + "</td><td class=\"c\">" +
             Numero(PuestoDe(c, t)) + "</td></tr>\n";
  }
  const std::string tabla =
      "<div class=\"caja\">\n<table>\n<thead>\n<tr><th scope=\"col\"></th><th scope=\"col\" "
      "class=\"fija\">Equipo</th><th scope=\"col\">Nombre corto</th><th scope=\"col\">Ciudad</th>"
      "<th scope=\"col\">Puesto</th></tr>\n</thead>\n<tbody>\n" +
      filas + "</tbody>\n</table>\n</div>\n";
  // The index goes in after the team pages it links to.
  c.ficheros.push_back(
      {"equipos.html", Documento(c, "equipos.html", "Equipos", Seccion("", tabla))});
}

void PaginasJugadores(Contexto& c) {
  const ListaPagina goleadores{TipoLista::Goleadores, "Goles", "Todavía no hay goleadores."};
  const ListaPagina porteros{TipoLista::Porteros, "Goles encajados",
                             "Todavía no ha jugado ningún portero."};
  const ListaPagina amonestados{TipoLista::Amonestados, "Amarillas",
                                "Ningún jugador ha visto una tarjeta amarilla."};
  const ListaPagina expulsados{TipoLista::Expulsados, "Rojas", "Ningún jugador ha sido expulsado."};
  c.ficheros.push_back({"goleadores.html",
                        Documento(c, "goleadores.html", "Goleadores", TablaLista(c, goleadores))});
  c.ficheros.push_back({"porteros.html", Documento(c, "porteros.html", "Porteros",
                                                   TablaLista(c, porteros) +
                                                       "<p>Coef.: goles encajados por partido más "
                                                       "los partidos no jugados respecto al "
                                                       "portero más utilizado.</p>\n")});
  // Both card lists share one page, and each shows its own message when it is empty.
  c.ficheros.push_back(
      {"tarjetas.html", Documento(c, "tarjetas.html", "Tarjetas",
                                  TablaLista(c, amonestados) + TablaLista(c, expulsados))});
}

void PaginaArbitros(Contexto& c) {
  const Liga& liga = c.e.liga;
  const auto lista = ListaArbitros(liga);
  std::string h;
  if (lista.empty()) {
    h = Seccion("", "<p class=\"nada\">La liga no tiene árbitros.</p>\n");
  } else {
    std::string filas;
    for (const EntradaArbitro& a : lista) {
      // Matches store the referee's code, not his position in the league's table, so the position
      // from the list is first turned into a code.
      const int codigo = liga.Arbitros[a.posicion].Codigo();
      std::string partidos;
      int cuenta = 0;
      // Goes through the whole grid again for each referee, which gives his matches in round
      // order.
      for (int r = 0; r < c.Jornadas(); ++r)
        for (int s = 0; s < c.Equipos() / 2; ++s) {
          const Partido& p = liga.Partidos[r][s];
          // Appointments for matches still to be played neither count nor appear.
          if (!EsCierto(p.Jugado) || CodigoArbitro(p) != codigo) continue;
          ++cuenta;
          // The link carries the match's anchor only when TieneDetalles says there are details to
          // jump to; otherwise it opens the round's page at the top. The label counts rounds from
          // 1, so round 0 reads "J1".
          partidos += "<li><a href=\"" + PaginaJornada(r) +
                      (TieneDetalles(liga, p) ? "#" + AnclaPartido(s) : std::string()) + "\">J" +
                      Numero(r + 1) + " " + Esc(NombreCorto(c, p.Equipos[0])) + " - " +
                      Esc(NombreCorto(c, p.Equipos[1])) + "</a></li>\n";
        }
      // A referee without played matches keeps his row, with 0 and an empty cell, because an empty
      // list element is not written.
      filas +=
          "<tr><td class=\"fija\">" + Esc(a.texto) + "</td><td class=\"c\">" + Numero(cuenta) +
          "</td><td>" +
          (partidos.empty() ? std::string() : "<ul class=\"sucesos\">\n" + partidos + "</ul>") +
          "</td></tr>\n";
    }
    h = Seccion("",
                "<div class=\"caja\">\n<table>\n<thead>\n<tr><th scope=\"col\" class=\"fija\">"
                "Árbitro</th><th scope=\"col\">Partidos</th><th scope=\"col\">Dirigidos"
                "</th></tr>\n</thead>\n<tbody>\n" +
                    filas + "</tbody>\n</table>\n</div>\n");
  }
  c.ficheros.push_back({"arbitros.html", Documento(c, "arbitros.html", "Árbitros", h)});
}

}  // namespace tornelo::sitio
