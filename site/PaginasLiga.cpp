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

constexpr int kGoleadoresPortada = 10;

std::string AnclaPartido(int hueco) {
  return "partido-" + Numero(hueco + 1);
}

std::string ZonaHtml(Zona zona) {
  const EtiquetaZona& z = EtiquetaDe(zona);
  return "<span class=\"zona\" style=\"background:" + ColorCss(ColorRejilla(z.color)) +
         "\" title=\"" + Esc(z.tooltip) + "\">" + Esc(z.texto) + "</span>";
}

// The standings as the window shows them compressed: zone colours, the arrow of each row and
// its zone labels beside it.
std::string TablaClasificacion(const Contexto& c) {
  const Rejilla r = RejillaDeClasificacion(c.e, c.clas, c.marcas, true, false);
  const bool flechas = EsCierto(c.e.liga.Flechas);
  const bool zonas = std::any_of(c.marcas.begin(), c.marcas.end(),
                                 [](const MarcasFila& m) { return !m.marcas.empty(); });
  EstiloTabla estilo;
  estilo.clase = "clasificacion";
  estilo.columnaFija = 1;
  estilo.enlace = [&c](int f, int k) {
    return k == 1 ? PaginaEquipo(c.clas.OrdenClasificacion[f - 1]) : std::string();
  };
  if (flechas)
    estilo.antes = [&c](int f) -> std::string {
      if (f == 0) return "<th scope=\"col\" class=\"flecha\" title=\"Flechas Indicativas\"></th>";
      const int equipo = c.clas.OrdenClasificacion[f - 1];
      const Flecha fl = FlechaDe(f, PosicionAnterior(equipo, c.Equipos(), c.clas));
      const char* clase = fl == Flecha::Sube ? "sube" : fl == Flecha::Baja ? "baja" : "igual";
      const char* signo = fl == Flecha::Sube ? "▲" : fl == Flecha::Baja ? "▼" : "▬";
      return std::string("<td class=\"flecha ") + clase + "\" title=\"" +
             std::string(TooltipFlecha(fl)) + "\">" + signo + "</td>";
    };
  if (zonas)
    estilo.despues = [&c](int f) -> std::string {
      if (f == 0) return "<th scope=\"col\">Zona</th>";
      std::string h = "<td>";
      for (const MarcaZona& m : c.marcas[f - 1].marcas) h += ZonaHtml(m.zona);
      return h + "</td>";
    };
  std::string h = Caja(TablaDeRejilla(r, estilo));
  if (zonas) {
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
  std::string reglas = "Victoria: " + Numero(c.e.liga.PuntosVictoria) + " puntos.";
  if (EsCierto(c.e.liga.Particulares))
    reglas += EsCierto(c.e.liga.ParticularesCompletos)
                  ? " Empates a puntos resueltos por enfrentamientos particulares completos."
                  : " Empates a puntos resueltos por enfrentamientos particulares.";
  return h + "<p>" + reglas + "</p>\n";
}

// The matches of a round as the round board shows them, each team linked to its page and each
// result with a sheet to its part of the round's page.
std::string TablaJornada(const Contexto& c, int jornada, bool enLaPagina) {
  Rejilla r = RejillaJornada(c.e, jornada + 1);
  const auto& ronda = c.e.liga.Partidos[jornada];
  for (int i = 0; i < r.Filas(); ++i) {
    r.En(i, 0).Texto = Recortar(r.En(i, 0).Texto);
    r.En(i, 0).Alinear = Alineacion::Derecha;
    r.En(i, 3).Alinear = Alineacion::Izquierda;
  }
  EstiloTabla estilo;
  estilo.clase = "jornada";
  estilo.cabecera = 0;
  estilo.colores = false;
  estilo.enlace = [&](int f, int k) -> std::string {
    const Partido& p = ronda[f];
    if (k == 0 || k == 3) return PaginaEquipo(p.Equipos[k == 0 ? 0 : 1]);
    if (EsCierto(p.Jugado) && TieneHoja(c.e.liga, p))
      return (enLaPagina ? std::string() : PaginaJornada(jornada)) + "#" + AnclaPartido(f);
    return {};
  };
  estilo.despues = [&](int f) { return "<td>" + Esc(TextoDeFecha(ronda[f].Fecha)) + "</td>"; };
  return Caja(TablaDeRejilla(r, estilo));
}

std::string NombreJugador(const Jugador& j) {
  const std::string apodo = j.Apodo.Texto();
  return EscCp(apodo.empty() ? j.Nombre.Texto() : apodo);
}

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

std::string Lista(const std::vector<std::string>& elementos) {
  if (elementos.empty()) return "<p class=\"nada\">Ninguno</p>\n";
  std::string h = "<ul class=\"sucesos\">\n";
  for (const std::string& e : elementos) h += "<li>" + e + "</li>\n";
  return h + "</ul>\n";
}

// What the match sheet holds: date, referee, attendance, goals, own goals, cards, line-ups.
std::string HojaDePartido(const Contexto& c, int jornada, int hueco) {
  const Liga& liga = c.e.liga;
  const Partido& p = liga.Partidos[jornada][hueco];
  std::string datos;
  if (p.Fecha != 0) datos += "<dt>Fecha</dt><dd>" + Esc(TextoDeFecha(p.Fecha)) + "</dd>\n";
  const std::string arbitro = NombreArbitro(liga, p);
  if (!arbitro.empty()) datos += "<dt>Árbitro</dt><dd>" + Esc(arbitro) + "</dd>\n";
  if (p.Asistencia > 0) datos += "<dt>Asistencia</dt><dd>" + Numero(p.Asistencia) + "</dd>\n";
  std::vector<std::string> goles, propios, tarjetas;
  std::string alineaciones;
  for (int lado = 0; lado < 2; ++lado) {
    const std::string equipo = Esc(NombreCorto(c, p.Equipos[lado]));
    std::vector<std::string> titulares, suplentes;
    for (int i = 0; i < kEntradasUsadas; ++i) {
      const Jugador* j = JugadorDeFila(liga, p, lado, i);
      if (!j) continue;
      const std::string nombre = NombreJugador(*j);
      (EsTitular(i) ? titulares : suplentes).push_back(Numero(j->Dorsal) + " " + nombre);
      const int g = GolesDeFila(liga, p, lado, i);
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
  std::string h;
  if (!datos.empty()) h += "<dl class=\"datos\">\n" + datos + "</dl>\n";
  h += "<div class=\"columnas\">\n<div><h3>Goles</h3>\n" + Lista(goles) + "</div>\n";
  if (!propios.empty()) h += "<div><h3>Goles en propia puerta</h3>\n" + Lista(propios) + "</div>\n";
  h += "<div><h3>Tarjetas</h3>\n" + Lista(tarjetas) + "</div>\n</div>\n";
  if (!alineaciones.empty()) h += "<div class=\"columnas\">\n" + alineaciones + "</div>\n";
  const std::string titulo = Esc(NombreCorto(c, p.Equipos[0])) + " " + Numero(p.Goles[0]) + " - " +
                             Numero(p.Goles[1]) + " " + Esc(NombreCorto(c, p.Equipos[1]));
  return Seccion(titulo, h, AnclaPartido(hueco));
}

std::string IndiceJornadas(const Contexto& c, int actual) {
  std::string h = "<nav aria-label=\"Jornadas\"><ul class=\"jornadas\">\n";
  for (int r = 0; r < c.Jornadas(); ++r)
    h += r == actual ? "<li><span class=\"actual\">" + Numero(r + 1) + "</span></li>\n"
                     : "<li><a href=\"" + PaginaJornada(r) + "\">" + Numero(r + 1) + "</a></li>\n";
  h += "</ul></nav>\n<div class=\"pasos\">";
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
  Rejilla& t = lista->tabla;
  t.Redimensionar(std::min(t.Filas(), kGoleadoresPortada + 1), t.Columnas());
  EstiloTabla estilo;
  estilo.textoCabecera = [&t](int k) {
    return k == kColCuenta ? std::string("Goles") : Esc(t.En(0, k).Texto);
  };
  estilo.enlace = [&t](int f, int k) {
    return k == kColSegunda ? PaginaEquipo(t.Clave(f).Equipo) : std::string();
  };
  return Caja(TablaDeRejilla(t, estilo)) +
         "<p><a href=\"goleadores.html\">Todos los goleadores</a></p>\n";
}

}  // namespace

void PaginaPrincipal(Contexto& c) {
  std::string h = Seccion("", TablaClasificacion(c));
  std::string jornadas;
  if (c.ultimaJugada >= 0)
    jornadas += Seccion("Última jornada jugada: " + EnlaceJornada(c.ultimaJugada),
                        TablaJornada(c, c.ultimaJugada, false));
  if (c.proxima >= 0)
    jornadas +=
        Seccion("Próxima jornada: " + EnlaceJornada(c.proxima), TablaJornada(c, c.proxima, false));
  if (c.ultimaJugada < 0 && c.proxima < 0)
    jornadas += Seccion("Jornadas", "<p class=\"nada\">No hay jornadas.</p>\n");
  h += "<div class=\"columnas\">\n" + jornadas + "</div>\n";
  h += Seccion("Goleadores", Goleadores(c));
  c.ficheros.push_back({"index.html", Documento(c, "index.html", "Clasificación", h)});
}

void PaginasJornadas(Contexto& c) {
  for (int r = 0; r < c.Jornadas(); ++r) {
    std::string h = IndiceJornadas(c, r);
    h += Seccion("Resultados", TablaJornada(c, r, true));
    for (int s = 0; s < c.Equipos() / 2; ++s) {
      const Partido& p = c.e.liga.Partidos[r][s];
      if (EsCierto(p.Jugado) && TieneHoja(c.e.liga, p)) h += HojaDePartido(c, r, s);
    }
    const std::string archivo = PaginaJornada(r);
    c.ficheros.push_back({archivo, Documento(c, archivo, "Jornada " + Numero(r + 1), h)});
  }
}

void PaginasTablas(Contexto& c) {
  const ContenidoTablaX contenido = ConstruirTablaX(c.e);
  const Rejilla x = RejillaDeTablaX(contenido);
  EstiloTabla estilo;
  estilo.clase = "tablax";
  estilo.columnaFija = 1;
  estilo.enlace = [&](int f, int k) -> std::string {
    const int local = contenido.orden[f - 1];
    if (k == 1) return PaginaEquipo(local);
    if (k < 2) return {};
    const int jornada = JornadaDelPartido(c.e, local, contenido.orden[k - 2]);
    if (jornada == 0) return {};
    const int hueco = HuecoDe(c.e, jornada - 1, local);
    const Partido& p = c.e.liga.Partidos[jornada - 1][hueco];
    return PaginaJornada(jornada - 1) +
           (TieneHoja(c.e.liga, p) ? "#" + AnclaPartido(hueco) : std::string());
  };
  std::string h = Seccion("",
                          "<p>Equipos locales en las filas, visitantes en las columnas, "
                          "por orden alfabético.</p>\n" +
                              Caja(TablaDeRejilla(x, estilo)));
  c.ficheros.push_back({"tabla.html", Documento(c, "tabla.html", "Tabla de Resultados", h)});

  std::string lista;
  for (int r = 0; r < c.Jornadas(); ++r) {
    ListaPartidos partidos;
    for (int s = 0; s < c.Equipos() / 2; ++s)
      if (EsCierto(c.e.liga.Partidos[r][s].Jugado)) partidos.Agregar(r, s);
    if (partidos.Vacia()) continue;
    const Rejilla rejilla = RejillaDeResultados(c.e, partidos);
    EstiloTabla e;
    e.cabecera = 0;
    e.colores = false;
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
  if (lista.empty())
    lista = Seccion("", "<p class=\"nada\">Todavía no se ha jugado ningún partido.</p>\n");
  c.ficheros.push_back({"partidos.html", Documento(c, "partidos.html", "Partidos", lista)});
}

}  // namespace tornelo::sitio
