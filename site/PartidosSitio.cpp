// Matches as the pages list them (one line each) and as machines read them (JSON-LD).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "people/HojaPartido.h"
#include "site/PaginasSitio.h"

namespace tornelo::sitio {
namespace {

// The result starts with a space because it is glued straight onto "partido" in the class
// attribute: "partido" plus " aplazado" gives two classes. A played match falls to the default and
// adds none.
const char* ClaseSituacion(Situacion s) {
  switch (s) {
    case Situacion::Pendiente:
      return " pendiente";
    case Situacion::Aplazado:
      return " aplazado";
    case Situacion::PorJugar:
      return " porjugar";
    default:
      return "";
  }
}

std::string Marcador(const Partido& p) {
  return Numero(p.Goles[0]) + " - " + Numero(p.Goles[1]);
}

// Builds the coloured letter. Only 'G' and 'E' are tested, so every other sign is titled
// "Perdido". The detail goes into the title attribute as it comes: the caller must have escaped
// it, as Forma does.
std::string Signo(char signo, const std::string& detalle) {
  const char* nombre = signo == 'G' ? "Ganado" : signo == 'E' ? "Empatado" : "Perdido";
  return std::string("<span class=\"signo ") + signo + "\" title=\"" + nombre +
         (detalle.empty() ? "" : ": " + detalle) + "\">" + signo + "</span>";
}

std::string EnlaceNombre(const Contexto& c, int equipo) {
  return "<a href=\"" + PaginaEquipo(equipo) + "\">" + Esc(NombreEquipo(c, equipo)) + "</a>";
}

// "2024-08-17", or with the time of day when the date carries one.
std::string FechaIso(double fecha) {
  using namespace std::chrono;
  // Written as a negation so that NaN is refused too, along with zero and negative dates. The
  // upper limit is 9999-12-31 counted from kOrigen, which keeps the year to four digits.
  if (!(fecha > 0) || fecha > 2958465) return {};
  // The whole part of the date counts days from 1899-12-30 and the fraction is the time of day:
  // 45521.75 gives "2024-08-17T18:00".
  constexpr sys_days kOrigen = year{1899} / December / 30;
  const double entero = std::floor(fecha);
  const year_month_day d{kOrigen + days{static_cast<int>(entero)}};
  char t[32];
  std::snprintf(t, sizeof t, "%04d-%02u-%02u", static_cast<int>(d.year()),
                static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
  std::string iso = t;
  // Rounds the fraction to whole minutes: 0.75 gives 1080, that is 18:00. A result of 0 counts as
  // a date without a time, and 1440 is left out because it would print as "T24:00".
  const int minutos = static_cast<int>(std::lround((fecha - entero) * 24 * 60));
  if (minutos > 0 && minutos < 24 * 60) {
    std::snprintf(t, sizeof t, "T%02d:%02d", minutos / 60, minutos % 60);
    iso += t;
  }
  return iso;
}

}  // namespace

// Slots are numbered within a round, so the anchor is unique only inside one round's page. Slot 2
// gives "partido-3".
std::string AnclaPartido(int hueco) {
  return "partido-" + Numero(hueco + 1);
}

// With o.equipo set, each line shows that team's rival and where it played; with a negative value
// it shows both teams. The classes j, r and f pick the grid in kEstilo with the right number of
// columns, so a new cell here needs a matching template there.
std::string LineasPartidos(const Contexto& c, const std::vector<RefPartido>& partidos,
                           const OpcionesLinea& o) {
  std::string clase = "partidos";
  if (o.jornada) clase += " j";
  if (o.equipo >= 0) clase += " r";
  if (o.signo) clase += " f";
  std::string h = "<ul class=\"" + clase + "\">\n";
  for (const RefPartido ref : partidos) {
    const Partido& p = c.e.liga.Partidos[ref.jornada][ref.hueco];
    const Situacion s = SituacionDe(c.e, c.jornadas, ref);
    h += std::string("<li class=\"partido") + ClaseSituacion(s) + "\">";
    if (o.jornada)
      h += "<span class=\"jornada\"><a href=\"" + PaginaJornada(ref.jornada) +
           "\" title=\"Jornada " + Numero(ref.jornada + 1) + "\">J" + Numero(ref.jornada + 1) +
           "</a></span>";
    const bool enCasa = p.Equipos[0] == o.equipo;
    if (o.equipo >= 0)
      h += "<span class=\"rival\">" + EnlaceNombre(c, p.Equipos[enCasa ? 1 : 0]) + "<small>" +
           (enCasa ? "en casa" : "fuera") + "</small></span>";
    else
      h += "<span class=\"local\">" + EnlaceNombre(c, p.Equipos[0]) + "</span>";
    h += "<span class=\"marcador\">";
    if (s == Situacion::Jugado) {
      // Only a score with details becomes a link. Slot 2 of round index 4 gives
      // "jornada-05.html#partido-3", or just "#partido-3" when the list stands on that page
      // itself.
      if (TieneDetalles(c.e.liga, p))
        h += "<a href=\"" + (o.enLaPagina ? std::string() : PaginaJornada(ref.jornada)) + "#" +
             AnclaPartido(ref.hueco) + "\">" + Marcador(p) + "</a>";
      else
        h += Marcador(p);
    } else if (s == Situacion::Pendiente) {
      h += "<span>pendiente</span>";
    } else if (s == Situacion::Aplazado) {
      h += "<span>aplazado</span>";
    } else {
      h += "-";
    }
    const std::string fecha = TextoDeFecha(p.Fecha);
    if (!fecha.empty()) h += "<small>" + Esc(fecha) + "</small>";
    h += "</span>";
    if (o.equipo < 0) h += "<span class=\"visitante\">" + EnlaceNombre(c, p.Equipos[1]) + "</span>";
    if (o.signo && s == Situacion::Jugado) {
      // The mark is seen from o.equipo's side, so o.signo needs a team set. For an away team in a
      // 1 - 2 match, lado is 1, favor 2 and contra 1, which gives 'G'.
      const int lado = enCasa ? 0 : 1;
      const int favor = p.Goles[lado], contra = p.Goles[1 - lado];
      h += "<span>" + Signo(favor > contra ? 'G' : favor == contra ? 'E' : 'P', {}) + "</span>";
    }
    h += "</li>\n";
  }
  return h + "</ul>\n";
}

// Shows the results in the order FormaDe returns them; the note under the list tells readers that
// this is oldest first.
std::string Forma(const Contexto& c, int equipo) {
  const auto forma = FormaDe(c.e, equipo);
  if (forma.empty()) return "<p class=\"nada\">Todavía no ha jugado.</p>\n";
  std::string h = "<ol class=\"forma\">\n";
  for (const ResultadoForma& r : forma) {
    const Partido& p = c.e.liga.Partidos[r.partido.jornada][r.partido.hueco];
    const std::string detalle = "Jornada " + Numero(r.partido.jornada + 1) + ", " +
                                NombreEquipo(c, p.Equipos[0]) + " " + Marcador(p) + " " +
                                NombreEquipo(c, p.Equipos[1]);
    // The detail holds team names and ends up in an attribute that Signo does not escape, so it is
    // escaped here.
    h += "<li>" + Signo(r.signo, Esc(detalle)) + "</li>\n";
  }
  return h + "</ol>\n<p class=\"nota\">De más antiguo a más reciente. G: ganado, E: empatado, " +
         "P: perdido.</p>\n";
}

std::string DatosEstructurados(const Contexto& c, const std::vector<RefPartido>& partidos) {
  using nlohmann::json;
  json eventos = json::array();
  for (const RefPartido ref : partidos) {
    const Partido& p = c.e.liga.Partidos[ref.jornada][ref.hueco];
    const Situacion s = SituacionDe(c.e, c.jornadas, ref);
    // The names stay unescaped: browsers do not decode HTML entities inside a script, and the JSON
    // writer does its own quoting.
    const std::string local = NombreEquipo(c, p.Equipos[0]);
    const std::string visitante = NombreEquipo(c, p.Equipos[1]);
    json ev = {
        {"@type", "SportsEvent"},
        {"name", local + " - " + visitante},
        {"sport", "Fútbol"},
        {"homeTeam", {{"@type", "SportsTeam"}, {"name", local}}},
        {"awayTeam", {{"@type", "SportsTeam"}, {"name", visitante}}},
        {"superEvent",
         {{"@type", "SportsEvent"}, {"name", c.liga + ", jornada " + Numero(ref.jornada + 1)}}},
        {"eventStatus", s == Situacion::Aplazado ? "https://schema.org/EventPostponed"
                                                 : "https://schema.org/EventScheduled"}};
    const std::string fecha = FechaIso(p.Fecha);
    // Without a usable date the key is left out altogether rather than written empty.
    if (!fecha.empty()) ev["startDate"] = fecha;
    if (s == Situacion::Jugado) {
      ev["name"] = local + " " + Marcador(p) + " " + visitante;
      ev["description"] = "Resultado final: " + Marcador(p);
    }
    eventos.push_back(std::move(ev));
  }
  const json doc = {{"@context", "https://schema.org"}, {"@graph", std::move(eventos)}};
  // No "<" inside the script, so no "</script>" or "<!--" in a name can end or bend it.
  std::string texto;
  for (char ch : doc.dump(-1, ' ', false, json::error_handler_t::replace))
    texto += ch == '<' ? std::string("\\u003c") : std::string(1, ch);
  return "<script type=\"application/ld+json\">" + texto + "</script>\n";
}

}  // namespace tornelo::sitio
